// SPDX-License-Identifier: GPL-3.0-or-later
// libcurl is loaded when the first download starts, not linked: every other run of
// veltrano-convert is a conversion, which would otherwise start with libcurl and the two dozen
// libraries it brings (TLS, IDN, LDAP, Kerberos...), several milliseconds and most of the
// program's memory. Its calls are reached through a table, so the macros that curl.h lays over
// curl_easy_setopt and curl_easy_getinfo do not apply; the options are passed with the types
// libcurl documents for them (long, a string, a callback, a pointer).

#include <curl/curl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/http_client.h"
#include "platform/http_client_common.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

// The soname of libcurl 7.16 and later; curl_easy_header (7.83) is the newest call used.
constexpr const char* kCurlLibrary = "libcurl.so.4";

struct CurlCalls {
  decltype(&::curl_global_init) globalInit;
  decltype(&::curl_easy_strerror) strerror;
  decltype(&::curl_easy_init) init;
  decltype(&::curl_easy_cleanup) cleanup;
  decltype(&::curl_easy_perform) perform;
  decltype(&::curl_easy_header) header;
  decltype(&::curl_slist_append) slistAppend;
  decltype(&::curl_slist_free_all) slistFreeAll;
  decltype(&::curl_url) url;
  decltype(&::curl_url_set) urlSet;
  decltype(&::curl_url_get) urlGet;
  decltype(&::curl_url_cleanup) urlCleanup;
  decltype(&::curl_free) free;
  CURLcode (*setopt)(CURL*, CURLoption, ...);
  CURLcode (*getinfo)(CURL*, CURLINFO, ...);
};

template <class Fn>
void Bind(void* library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(::dlsym(library, name));
  if (fn == nullptr) {
    throw EHttpError(HttpFailure::kOther,
                     std::string(kCurlLibrary) + " has no " + name + " (libcurl 7.83 or later)");
  }
}

CurlCalls LoadCurl() {
  // Loaded once and kept to the end, as its global state is.
  void* const library = ::dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* const why = ::dlerror();
    throw EHttpError(
        HttpFailure::kOther,
        "libcurl cannot be loaded (" + std::string(why != nullptr ? why : kCurlLibrary) + ")");
  }
  CurlCalls calls{};
  Bind(library, "curl_global_init", calls.globalInit);
  Bind(library, "curl_easy_strerror", calls.strerror);
  Bind(library, "curl_easy_init", calls.init);
  Bind(library, "curl_easy_cleanup", calls.cleanup);
  Bind(library, "curl_easy_perform", calls.perform);
  Bind(library, "curl_easy_header", calls.header);
  Bind(library, "curl_slist_append", calls.slistAppend);
  Bind(library, "curl_slist_free_all", calls.slistFreeAll);
  Bind(library, "curl_url", calls.url);
  Bind(library, "curl_url_set", calls.urlSet);
  Bind(library, "curl_url_get", calls.urlGet);
  Bind(library, "curl_url_cleanup", calls.urlCleanup);
  Bind(library, "curl_free", calls.free);
  Bind(library, "curl_easy_setopt", calls.setopt);
  Bind(library, "curl_easy_getinfo", calls.getinfo);
  // libcurl's global state is set up once, before the first transfer, and kept until the end.
  const CURLcode ready = calls.globalInit(CURL_GLOBAL_DEFAULT);
  if (ready != CURLE_OK) throw EHttpError(HttpFailure::kOther, calls.strerror(ready));
  return calls;
}

// libcurl's calls, loaded on the first use; a failed load is tried again on the next.
const CurlCalls& Curl() {
  static const CurlCalls calls = LoadCurl();
  return calls;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { Curl().cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { Curl().slistFreeAll(list); }
};

struct UrlDeleter {
  void operator()(CURLU* url) const { Curl().urlCleanup(url); }
};

std::string HeaderValue(CURL* curl, const char* name) {
  curl_header* header = nullptr;
  if (Curl().header(curl, name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return {};
  return header->value;
}

// An address as libcurl reads it: its scheme and its origin.
struct UrlParts {
  std::string scheme;
  std::string origin;
};

// Returns the parts of url, read as a transfer reads it (an address without a scheme is taken
// for http), or nothing when libcurl cannot read it. Schemes that libcurl does not serve are
// read too, so that a redirect to one can be told by its name.
std::optional<UrlParts> ReadUrl(const std::string& url) {
  const std::unique_ptr<CURLU, UrlDeleter> parsed(Curl().url());
  if (!parsed || Curl().urlSet(parsed.get(), CURLUPART_URL, url.c_str(),
                               CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  const auto part = [&parsed](CURLUPart which, unsigned flags) -> std::optional<std::string> {
    char* text = nullptr;
    if (Curl().urlGet(parsed.get(), which, &text, flags) != CURLUE_OK || text == nullptr)
      return std::nullopt;
    std::string value(text);
    Curl().free(text);
    return value;
  };
  const std::optional<std::string> scheme = part(CURLUPART_SCHEME, 0);
  if (!scheme) return std::nullopt;
  UrlParts parts{ascii::LowerCased(*scheme), {}};
  const std::optional<std::string> host = part(CURLUPART_HOST, 0);
  const std::optional<std::string> port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (host && port && port->size() <= 5 && port->find_first_not_of("0123456789") == port->npos) {
    parts.origin =
        http_detail::Origin(parts.scheme, *host, static_cast<unsigned>(std::stoul(*port)));
  }
  return parts;
}

// One request of a chain of redirects, and what its callbacks share. libcurl is C: nothing may be
// thrown through it, so a callback's exception is kept here, the transfer aborted, and the
// exception thrown again after it.
struct Transfer {
  using Clock = std::chrono::steady_clock;

  Transfer(CURL* handle, HttpReceiver& to, const HttpRequest& request, std::string from)
      : curl(handle),
        receiver(&to),
        cancel(request.cancel),
        stallLimit(std::chrono::seconds(request.stallTimeoutSeconds)),
        pace(std::chrono::seconds(request.stallTimeoutSeconds)),
        origin(std::move(from)) {}

  CURL* curl;
  HttpReceiver* receiver;
  const std::atomic<bool>* cancel;
  Clock::duration stallLimit;
  http_detail::TransferPace pace;
  std::string origin;
  bool connected = false;
  curl_off_t lastReceived = 0;
  Clock::time_point lastMoved = Clock::now();
  std::size_t headerBytes = 0;
  bool headerDone = false;
  bool headerTooLarge = false;
  bool started = false;
  std::optional<std::string> redirect;  // where a redirect leads, not yet followed
  bool cancelled = false;
  bool stalled = false;
  bool slow = false;
  std::exception_ptr failure;

  void Start() {
    if (started) return;
    started = true;
    HttpResponse response;
    long status = 0;
    Curl().getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (http_detail::IsRedirectStatus(status)) {
      const char* location = nullptr;
      if (Curl().getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
          location != nullptr) {
        redirect = location;
        return;
      }
    }
    response.status = static_cast<int>(status);
    curl_off_t length = -1;
    if (Curl().getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length >= 0) {
      response.contentLength = static_cast<std::uint64_t>(length);
    }
    long version = 0;
    Curl().getinfo(curl, CURLINFO_HTTP_VERSION, &version);
    const bool framed = version == CURL_HTTP_VERSION_2_0 || version == CURL_HTTP_VERSION_3;
    const bool chunked =
        ascii::LowerCased(HeaderValue(curl, "Transfer-Encoding")).find("chunked") !=
        std::string::npos;
    response.cutLooksWhole = !response.contentLength && !framed && !chunked;
    const char* type = nullptr;
    if (Curl().getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr)
      response.contentType = type;
    response.etag = HeaderValue(curl, "ETag");
    response.lastModified = HeaderValue(curl, "Last-Modified");
    response.origin = origin;
    receiver->Start(response);
  }
};

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // An interim response (100 Continue) ends with a header of its own before the real one.
  if (line.starts_with("HTTP/")) {
    transfer->headerBytes = 0;
    transfer->headerDone = false;
  }
  transfer->headerBytes += line.size();
  if (transfer->headerBytes > http_detail::kMostHeaderBytes) {
    transfer->headerTooLarge = true;
    return 0;
  }
  if (line == "\r\n" || line == "\n") transfer->headerDone = true;
  return line.size();
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  try {
    transfer->Start();
    // The body of a redirect is of no use; the next request goes on a connection of its own.
    if (transfer->redirect) return CURL_WRITEFUNC_ERROR;
    transfer->receiver->Receive(std::string_view(data, size * count));
  } catch (...) {
    transfer->failure = std::current_exception();
    return CURL_WRITEFUNC_ERROR;
  }
  return size * count;
}

// libcurl calls it about once a second while nothing arrives, and more often while bytes come.
int OnProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  if (transfer->cancel != nullptr && transfer->cancel->load()) {
    transfer->cancelled = true;
    return 1;
  }
  // The stall clock runs from the connection on (the connect has its own time-out) and starts
  // again with every byte. libcurl's own low-speed check averages over several seconds, so that a
  // transfer that stops after a first burst would be given up only much later; the pace is
  // measured here too, so that a stall is told as one.
  const Transfer::Clock::time_point now = Transfer::Clock::now();
  if (!transfer->connected) {
    curl_off_t connectTime = 0;
    Curl().getinfo(transfer->curl, CURLINFO_CONNECT_TIME_T, &connectTime);
    if (connectTime == 0) return 0;
    transfer->connected = true;
    transfer->lastMoved = now;
  }
  if (received != transfer->lastReceived) {
    transfer->lastReceived = received;
    transfer->lastMoved = now;
  } else if (now - transfer->lastMoved >= transfer->stallLimit) {
    transfer->stalled = true;
    return 1;
  }
  if (transfer->pace.TooSlow(now, static_cast<std::uint64_t>(received))) {
    transfer->slow = true;
    return 1;
  }
  return 0;
}

// A bundle of authorities is a few hundred kilobytes; more is no such file.
constexpr off_t kMostAuthorityBytes = 16 << 20;

// Returns the content of the file of trusted authorities. Read here, not by the TLS library: a
// pipe put under the name would keep its open waiting where no signal ends it, so the name is
// opened without waiting and only a regular file is taken.
std::string ReadAuthorities(const std::string& path) {
  const auto fail = [&path](const std::string& why) {
    return EHttpError(HttpFailure::kOther, "the file of trusted authorities " + path + " " + why);
  };
  struct Descriptor {
    int fd;
    ~Descriptor() {
      if (fd >= 0) ::close(fd);
    }
  } const file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  const int fd = file.fd;
  if (fd < 0) throw fail(std::string("cannot be opened: ") + std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw fail(std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw fail("is not a regular file");
  if (info.st_size > kMostAuthorityBytes) throw fail("is too large to be a bundle of authorities");
  std::string content(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t have = 0;
  while (have < content.size()) {
    const ssize_t got = ::read(fd, content.data() + have, content.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw fail(std::string("cannot be read: ") + std::strerror(errno));
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  content.resize(have);
  return content;
}

HttpFailure FailureOf(CURLcode code, CURL* curl) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::kConnect;
    case CURLE_OPERATION_TIMEDOUT: {
      curl_off_t connected = 0;
      Curl().getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
      return connected == 0 ? HttpFailure::kConnectTimeout : HttpFailure::kStalled;
    }
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
      return HttpFailure::kTls;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2_STREAM:
      return HttpFailure::kCutShort;
    default:
      return HttpFailure::kOther;
  }
}

}  // namespace

namespace {

// Performs the request of one address of a chain of redirects, at origin, with headers (or none).
// Returns where a redirect leads; else the response went to receiver. Throws as HttpGet.
std::optional<std::string> Request(const HttpRequest& request, HttpReceiver& receiver,
                                   const std::string& url, const std::string& origin,
                                   curl_slist* headers, const std::string& authorities) {
  const CurlCalls& curlCalls = Curl();
  // A handle of its own for each address, so that the connect time tells this one's connection.
  const std::unique_ptr<CURL, CurlDeleter> curl(curlCalls.init());
  if (!curl) throw EHttpError(HttpFailure::kOther, "libcurl could not start a transfer");
  CURL* handle = curl.get();
  Transfer transfer(handle, receiver, request, origin);
  char message[CURL_ERROR_SIZE] = {};

  Curl().setopt(handle, CURLOPT_URL, url.c_str());
  Curl().setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one at a time, so that the headers go to their origin alone.
  Curl().setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  Curl().setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // The authorities of the file, and none besides: no bundle of the system's and no folder of
  // them, which libcurl would otherwise still consult (its built-in CAPATH).
  if (!request.caFile.empty()) {
    curl_blob blob{const_cast<char*>(authorities.data()), authorities.size(), CURL_BLOB_COPY};
    if (Curl().setopt(handle, CURLOPT_CAINFO_BLOB, &blob) != CURLE_OK) {
      throw EHttpError(HttpFailure::kTls,
                       "this libcurl cannot take authorities from a file of one's own");
    }
    Curl().setopt(handle, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    Curl().setopt(handle, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  Curl().setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
  Curl().setopt(handle, CURLOPT_USERAGENT, "veltrano-convert");
  Curl().setopt(handle, CURLOPT_HTTPHEADER, headers);
  Curl().setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
  Curl().setopt(handle, CURLOPT_HEADERDATA, &transfer);
  Curl().setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
  Curl().setopt(handle, CURLOPT_WRITEDATA, &transfer);
  Curl().setopt(handle, CURLOPT_NOPROGRESS, 0L);
  Curl().setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
  Curl().setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  Curl().setopt(handle, CURLOPT_ERRORBUFFER, message);
  Curl().setopt(handle, CURLOPT_NOSIGNAL, 1L);

  const CURLcode result = curlCalls.perform(handle);
  if (transfer.failure) std::rethrow_exception(transfer.failure);
  if (transfer.redirect) return transfer.redirect;
  if (transfer.cancelled) throw EHttpError(HttpFailure::kCancelled, "the download was interrupted");
  if (transfer.stalled) throw EHttpError(HttpFailure::kStalled, "no data for the stall time-out");
  if (transfer.slow) throw EHttpError(HttpFailure::kTooSlow, "too slow for the stall time-out");
  // A single header line longer than libcurl's own bound fails as if memory were short.
  if (transfer.headerTooLarge || (result == CURLE_OUT_OF_MEMORY && !transfer.headerDone))
    throw EHttpError(HttpFailure::kHeaderTooLarge, "the response's header is too large");
  if (result != CURLE_OK) {
    const std::string text = message[0] != '\0' ? message : curlCalls.strerror(result);
    throw EHttpError(FailureOf(result, handle), text);
  }
  transfer.Start();
  return transfer.redirect;
}

}  // namespace

void HttpGet(const HttpRequest& request, HttpReceiver& receiver) {
  const CurlCalls& curlCalls = Curl();
  curl_slist* headers = nullptr;
  for (const std::string& header : request.headers) {
    curl_slist* longer = curlCalls.slistAppend(headers, header.c_str());
    if (longer == nullptr) {
      curlCalls.slistFreeAll(headers);
      throw std::bad_alloc();
    }
    headers = longer;
  }
  const std::unique_ptr<curl_slist, ListDeleter> headerList(headers);
  const std::string authorities = request.caFile.empty() ? "" : ReadAuthorities(request.caFile);

  std::string url = request.url;
  UrlParts here = ReadUrl(url).value_or(UrlParts{});
  for (int redirects = 0;; ++redirects) {
    const bool theirs = !here.origin.empty() && here.origin == request.headersFor;
    const std::optional<std::string> next = Request(
        request, receiver, url, here.origin, theirs ? headerList.get() : nullptr, authorities);
    if (!next) return;
    if (redirects == request.maxRedirects) {
      throw EHttpError(HttpFailure::kRedirects,
                       "more than " + std::to_string(request.maxRedirects) + " redirects");
    }
    const UrlParts there = ReadUrl(*next).value_or(UrlParts{"an address it cannot read", {}});
    if (!http_detail::RedirectAllowed(here.scheme, there.scheme))
      throw EHttpError(HttpFailure::kRefusedRedirect,
                       "from " + here.scheme + " to " + there.scheme);
    if (request.cancel != nullptr && request.cancel->load())
      throw EHttpError(HttpFailure::kCancelled, "the download was interrupted");
    url = *next;
    here = there;
  }
}

}  // namespace veltrano
