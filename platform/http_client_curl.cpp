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
#include <string>

#include "platform/http_client.h"
#include "platform/http_client_common.h"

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

std::string HeaderValue(CURL* curl, const char* name) {
  curl_header* header = nullptr;
  if (Curl().header(curl, name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return {};
  return header->value;
}

// What the callbacks share. libcurl is C: nothing may be thrown through it, so a callback's
// exception is kept here, the transfer aborted, and the exception thrown again after it.
struct Transfer {
  using Clock = std::chrono::steady_clock;

  CURL* curl = nullptr;
  HttpReceiver* receiver = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  Clock::duration stallLimit{};
  http_detail::TransferPace pace{std::chrono::seconds(0)};
  bool connected = false;
  curl_off_t lastReceived = 0;
  Clock::time_point lastMoved = Clock::now();
  bool started = false;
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
        http_detail::LowerAscii(HeaderValue(curl, "Transfer-Encoding")).find("chunked") !=
        std::string::npos;
    response.cutLooksWhole = !response.contentLength && !framed && !chunked;
    const char* type = nullptr;
    if (Curl().getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr)
      response.contentType = type;
    response.etag = HeaderValue(curl, "ETag");
    response.lastModified = HeaderValue(curl, "Last-Modified");
    receiver->Start(response);
  }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  try {
    transfer->Start();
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
    case CURLE_TOO_MANY_REDIRECTS:
      return HttpFailure::kRedirects;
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

void HttpGet(const HttpRequest& request, HttpReceiver& receiver) {
  const CurlCalls& curlCalls = Curl();
  const std::unique_ptr<CURL, CurlDeleter> curl(curlCalls.init());
  if (!curl) throw EHttpError(HttpFailure::kOther, "libcurl could not start a transfer");
  CURL* handle = curl.get();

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

  Transfer transfer;
  transfer.curl = handle;
  transfer.receiver = &receiver;
  transfer.cancel = request.cancel;
  transfer.stallLimit = std::chrono::seconds(request.stallTimeoutSeconds);
  transfer.pace = http_detail::TransferPace(std::chrono::seconds(request.stallTimeoutSeconds));
  char message[CURL_ERROR_SIZE] = {};

  Curl().setopt(handle, CURLOPT_URL, request.url.c_str());
  Curl().setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // A secure address is not sent on to a plain one, where anybody on the way could answer.
  std::string scheme = request.url.substr(0, 8);
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const bool secure = scheme == "https://";
  Curl().setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  Curl().setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().setopt(handle, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
  Curl().setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // The authorities of the file, and none besides: no bundle of the system's and no folder of
  // them, which libcurl would otherwise still consult (its built-in CAPATH).
  std::string authorities;
  if (!request.caFile.empty()) {
    authorities = ReadAuthorities(request.caFile);
    curl_blob blob{authorities.data(), authorities.size(), CURL_BLOB_COPY};
    if (Curl().setopt(handle, CURLOPT_CAINFO_BLOB, &blob) != CURLE_OK) {
      throw EHttpError(HttpFailure::kTls,
                       "this libcurl cannot take authorities from a file of one's own");
    }
    Curl().setopt(handle, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    Curl().setopt(handle, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  Curl().setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
  Curl().setopt(handle, CURLOPT_USERAGENT, "veltrano-convert");
  Curl().setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
  Curl().setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
  Curl().setopt(handle, CURLOPT_WRITEDATA, &transfer);
  Curl().setopt(handle, CURLOPT_NOPROGRESS, 0L);
  Curl().setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
  Curl().setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  Curl().setopt(handle, CURLOPT_ERRORBUFFER, message);
  Curl().setopt(handle, CURLOPT_NOSIGNAL, 1L);

  const CURLcode result = curlCalls.perform(handle);
  if (transfer.failure) std::rethrow_exception(transfer.failure);
  if (transfer.cancelled) throw EHttpError(HttpFailure::kCancelled, "the download was interrupted");
  if (transfer.stalled) throw EHttpError(HttpFailure::kStalled, "no data for the stall time-out");
  if (transfer.slow) throw EHttpError(HttpFailure::kTooSlow, "too slow for the stall time-out");
  if (result != CURLE_OK) {
    const std::string text = message[0] != '\0' ? message : curlCalls.strerror(result);
    long status = 0;
    Curl().getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (secure && result == CURLE_UNSUPPORTED_PROTOCOL && status / 100 == 3)
      throw EHttpError(HttpFailure::kPlainRedirect, text);
    throw EHttpError(FailureOf(result, handle), text);
  }
  transfer.Start();
}

}  // namespace veltrano
