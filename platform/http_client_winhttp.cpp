// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http_client.h"
#include "platform/http_client_common.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

// Downloads one address with blocking WinHTTP calls and hands the response to the caller's
// receiver. HttpGet opens one session, then for each address of a redirect chain splits the URL,
// opens a connection and a request, sends it and looks at the status. A redirect is resolved
// against the current URL and starts the next turn; another response goes to the receiver, first
// its head, then its body in pieces. Failed calls become an EHttpError through ThrowLastError,
// which reads the thread's last error and so must directly follow the call that failed. Handles
// belong to InternetHandle objects, closed in reverse order of opening on return, on a throw and
// at each redirect.
class InternetHandle {
 public:
  explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
  // Two owners of one handle would close it twice, so it can be neither copied nor assigned.
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  ~InternetHandle() {
    // A failed open leaves null here, which is why HttpGet tests get() after each construction.
    if (handle_ != nullptr) WinHttpCloseHandle(handle_);
  }
  HINTERNET get() const { return handle_; }

 private:
  HINTERNET handle_;
};

// Converts in two calls, the first measuring and the second writing into a string of that size.
// The length is given explicitly, so text needs no terminator and none is counted: the two UTF-8
// bytes of "é" become one wide character.
std::wstring Widen(std::string_view text) {
  // The conversion call reports an input length of zero as an error, so empty text is answered
  // before it.
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// The reverse of Widen, with the same measuring call first; a character may need up to three bytes
// for one UTF-16 unit, so the size cannot be taken from the input.
std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

// WinHTTP's errors have their texts in winhttp.dll, not in the system's table.
// The wide text, in UTF-8 as every message of the programs.
std::string ErrorText(DWORD code) {
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address in buffer, hence the
  // cast of a pointer to a pointer and the LocalFree below. Inserts are ignored because no
  // arguments are passed to fill them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM |
          FORMAT_MESSAGE_IGNORE_INSERTS,
      GetModuleHandleW(L"winhttp.dll"), code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text;
  if (length != 0 && buffer != nullptr) text = Narrow(std::wstring_view(buffer, length));
  if (buffer != nullptr) LocalFree(buffer);
  // System texts end in a full stop and a line break, which would sit badly inside a longer
  // message. The cast matters where char is signed: bytes of UTF-8 letters from 0x80 up would
  // count as negative and be cut off too.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) <= 0x20 || text.back() == '.'))
    text.pop_back();
  if (!text.empty()) return text;
  // Not every system has the texts (Wine has none): the common ones in a few words.
  text = "WinHTTP error " + std::to_string(code);
  switch (code) {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      return text + " (the server name was not resolved)";
    case ERROR_WINHTTP_CANNOT_CONNECT:
      return text + " (the server would not connect)";
    case ERROR_WINHTTP_CONNECTION_ERROR:
      return text + " (the connection was reset)";
    case ERROR_WINHTTP_SECURE_FAILURE:
      return text + " (the server's certificate was refused)";
    case ERROR_WINHTTP_SECURE_INVALID_CA:
      return text + " (the certificate's authority is not trusted)";
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
      return text + " (the certificate is for another name)";
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
      return text + " (the certificate has expired)";
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
      return text + " (the secure channel failed)";
    default:
      return text;
  }
}

// Lets one error code be told in two ways. HttpGet passes kConnecting up to and including the
// sending of the request, and kReceiving from the wait for the response on.
enum class Phase { kConnecting, kReceiving };

// The cancel flag of the transfer on this thread: a call that failed because the flag closed its
// handle failed as cancelled, whatever error WinHTTP tells then.
thread_local const std::atomic<bool>* currentCancel = nullptr;

void ThrowIfCancelled() {
  if (currentCancel != nullptr && currentCancel->load())
    throw EHttpError(HttpFailure::kCancelled, "the download was interrupted");
}

// WSAETIMEDOUT: Wine's WinHTTP passes the socket's time-out on as it is.
constexpr DWORD kSocketTimedOut = 10060;

[[noreturn]] void ThrowLastError(Phase phase) {
  const DWORD code = GetLastError();
  ThrowIfCancelled();
  HttpFailure failure = HttpFailure::kOther;
  switch (code) {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
    case ERROR_WINHTTP_CANNOT_CONNECT:
      failure = HttpFailure::kConnect;
      break;
    case ERROR_WINHTTP_TIMEOUT:
    case kSocketTimedOut:
      failure = phase == Phase::kConnecting ? HttpFailure::kConnectTimeout : HttpFailure::kStalled;
      break;
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
    case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
      failure = HttpFailure::kTls;
      break;
    case ERROR_WINHTTP_REDIRECT_FAILED:
      failure = HttpFailure::kRedirects;
      break;
    case ERROR_WINHTTP_CONNECTION_ERROR:
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
      failure = phase == Phase::kConnecting ? HttpFailure::kConnect : HttpFailure::kCutShort;
      break;
    case ERROR_WINHTTP_OPERATION_CANCELLED:
      failure = HttpFailure::kCancelled;
      break;
    case ERROR_WINHTTP_HEADER_COUNT_EXCEEDED:
    case ERROR_WINHTTP_HEADER_SIZE_OVERFLOW:
      failure = HttpFailure::kHeaderTooLarge;
      break;
    default:
      break;
  }
  throw EHttpError(failure, ErrorText(code));
}

// A header of the response, or nothing when it has none.
std::string QueryHeader(HINTERNET request, DWORD which) {
  DWORD size = 0;
  // This call is meant to fail: without a buffer it only stores the needed size in bytes. A
  // missing header gives another error and ends in the empty string.
  WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &size,
                      WINHTTP_NO_HEADER_INDEX);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return {};
  std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
  if (!WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, value.data(), &size,
                           WINHTTP_NO_HEADER_INDEX)) {
    return {};
  }
  // The first size counts the terminator and the second does not. For a value of five letters they
  // are 12 and 10 bytes, so the buffer of 7 characters is cut to 5.
  value.resize(size / sizeof(wchar_t));
  return Narrow(value);
}

// The flag is optional and is only polled between blocking calls, so a cancellation is noticed
// once the call under way has returned.
bool Cancelled(const HttpRequest& request) {
  return request.cancel != nullptr && request.cancel->load();
}

// An address as WinHTTP reads it.
struct Address {
  std::string scheme;  // http or https
  std::wstring host;
  INTERNET_PORT port = 0;
  std::wstring path;  // with the query
  std::string origin;
};

// Returns the parts of url, or nothing when it is no http or https address WinHTTP can read.
std::optional<Address> ReadUrl(const std::string& url) {
  const std::wstring wide = Widen(url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof(parts);
  // A length of -1 with a null pointer asks for a pointer into the given string instead of a copy.
  // The parts thus point into wide, have no terminators of their own, and are copied below by
  // length while wide is still alive.
  parts.dwSchemeLength = static_cast<DWORD>(-1);
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(wide.c_str(), static_cast<DWORD>(wide.size()), 0, &parts) ||
      (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)) {
    return std::nullopt;
  }
  Address address;
  address.scheme = parts.nScheme == INTERNET_SCHEME_HTTPS ? "https" : "http";
  address.host.assign(parts.lpszHostName, parts.dwHostNameLength);
  // The port is filled in even when the URL names none: 80 for http, 443 for https.
  address.port = parts.nPort;
  address.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
  address.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (address.path.empty()) address.path = L"/";
  address.origin = http_detail::Origin(address.scheme, Narrow(address.host), address.port);
  return address;
}

// The scheme of an absolute address, lower case; empty for a relative one.
std::string SchemeOf(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == 0 || colon == std::string_view::npos) return {};
  const std::string_view scheme = url.substr(0, colon);
  constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.";
  if (scheme.find_first_not_of(kLetters) != std::string_view::npos) return {};
  return ascii::LowerCased(scheme);
}

// The address a Location leads to from base, an absolute http(s) address.
std::string Resolve(const std::string& base, const std::string& location) {
  if (!SchemeOf(location).empty()) return location;
  const std::size_t authority = base.find("://") + 3;
  if (location.starts_with("//")) return base.substr(0, authority - 2) + location;
  const std::size_t pathStart = std::min(base.find_first_of("/?#", authority), base.size());
  if (location.starts_with("/")) return base.substr(0, pathStart) + location;
  const std::size_t pathEnd = std::min(base.find_first_of("?#", pathStart), base.size());
  if (location.starts_with("?")) return base.substr(0, pathEnd) + location;
  const std::size_t folderEnd = base.rfind('/', pathEnd);
  const std::string folder = folderEnd == std::string::npos || folderEnd < pathStart
                                 ? base.substr(0, pathStart) + "/"
                                 : base.substr(0, folderEnd + 1);
  return folder + location;
}

// The user's proxy settings as WinHTTP reads them for the current user (those of the system's
// Internet options): a proxy named there, or a configuration script found automatically or at
// its address. Read once for each fetch, since the user may change them while the program runs.
class UserProxy {
 public:
  UserProxy() { haveConfig_ = WinHttpGetIEProxyConfigForCurrentUser(&config_) != FALSE; }
  UserProxy(const UserProxy&) = delete;
  UserProxy& operator=(const UserProxy&) = delete;
  ~UserProxy() {
    for (wchar_t* text : {config_.lpszAutoConfigUrl, config_.lpszProxy, config_.lpszProxyBypass})
      if (text != nullptr) GlobalFree(text);
  }

  // The session's handle: with the proxy the user named, directly when the user named none, and
  // with the system's WinHTTP default where the user's settings cannot be read.
  HINTERNET Open() const {
    if (!haveConfig_) {
      return WinHttpOpen(L"veltrano-convert", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                         WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
    }
    if (config_.lpszProxy != nullptr && config_.lpszProxy[0] != L'\0') {
      return WinHttpOpen(L"veltrano-convert", WINHTTP_ACCESS_TYPE_NAMED_PROXY, config_.lpszProxy,
                         config_.lpszProxyBypass != nullptr && config_.lpszProxyBypass[0] != L'\0'
                             ? config_.lpszProxyBypass
                             : WINHTTP_NO_PROXY_BYPASS,
                         0);
    }
    return WinHttpOpen(L"veltrano-convert", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                       WINHTTP_NO_PROXY_BYPASS, 0);
  }

  // Gives request the proxy that the user's configuration script chooses for url, where the user
  // has one; a script that cannot be found or run leaves the session's proxy in place.
  void Choose(HINTERNET session, HINTERNET request, const std::wstring& url) const {
    if (!haveConfig_ || (!config_.fAutoDetect && config_.lpszAutoConfigUrl == nullptr)) return;
    WINHTTP_AUTOPROXY_OPTIONS options{};
    if (config_.lpszAutoConfigUrl != nullptr) {
      options.dwFlags |= WINHTTP_AUTOPROXY_CONFIG_URL;
      options.lpszAutoConfigUrl = config_.lpszAutoConfigUrl;
    }
    if (config_.fAutoDetect) {
      options.dwFlags |= WINHTTP_AUTOPROXY_AUTO_DETECT;
      options.dwAutoDetectFlags = WINHTTP_AUTO_DETECT_TYPE_DHCP | WINHTTP_AUTO_DETECT_TYPE_DNS_A;
    }
    options.fAutoLogonIfChallenged = TRUE;
    WINHTTP_PROXY_INFO info{};
    if (!WinHttpGetProxyForUrl(session, url.c_str(), &options, &info)) return;
    WinHttpSetOption(request, WINHTTP_OPTION_PROXY, &info, sizeof(info));
    if (info.lpszProxy != nullptr) GlobalFree(info.lpszProxy);
    if (info.lpszProxyBypass != nullptr) GlobalFree(info.lpszProxyBypass);
  }

 private:
  bool haveConfig_ = false;
  WINHTTP_CURRENT_USER_IE_PROXY_CONFIG config_{};
};

// A request's handle that the cancel flag closes from a thread of its own: WinHTTP's synchronous
// calls wait for the server up to the stall time-out, and a closed handle ends that wait at once.
class CancellableRequest {
 public:
  CancellableRequest(HINTERNET handle, const std::atomic<bool>* cancel) : handle_(handle) {
    if (cancel == nullptr || handle == nullptr) return;
    watcher_ = std::thread([this, cancel] {
      std::unique_lock lock(mutex_);
      while (!done_) {
        if (cancel->load()) {
          WinHttpCloseHandle(handle_);
          closed_ = true;
          return;
        }
        woken_.wait_for(lock, std::chrono::milliseconds(50));
      }
    });
  }
  CancellableRequest(const CancellableRequest&) = delete;
  CancellableRequest& operator=(const CancellableRequest&) = delete;
  ~CancellableRequest() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    woken_.notify_all();
    if (watcher_.joinable()) watcher_.join();
    if (!closed_ && handle_ != nullptr) WinHttpCloseHandle(handle_);
  }
  HINTERNET get() const { return handle_; }

 private:
  HINTERNET handle_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  bool closed_ = false;
  std::thread watcher_;
};

// The transfer itself, on a thread of its own (see HttpGet).
void Transfer(const HttpRequest& request, HttpReceiver& receiver) {
  if (!request.caFile.empty()) {
    throw EHttpError(HttpFailure::kOther,
                     "a file of trusted authorities cannot be given on Windows; the system's "
                     "certificate store is used");
  }
  struct CancelOfThisThread {
    explicit CancelOfThisThread(const std::atomic<bool>* cancel) { currentCancel = cancel; }
    ~CancelOfThisThread() { currentCancel = nullptr; }
  } const cancelOfThisThread(request.cancel);
  const UserProxy proxy;
  const InternetHandle session(proxy.Open());
  if (session.get() == nullptr) ThrowLastError(Phase::kConnecting);
  const int connectMs = request.connectTimeoutSeconds * 1000;
  const int stallMs = request.stallTimeoutSeconds * 1000;
  WinHttpSetTimeouts(session.get(), connectMs, connectMs, stallMs, stallMs);

  std::string url = request.url;
  for (int redirects = 0;; ++redirects) {
    const std::optional<Address> address = ReadUrl(url);
    if (!address) throw EHttpError(HttpFailure::kOther, "not an http or https address");
    const InternetHandle connection(
        WinHttpConnect(session.get(), address->host.c_str(), address->port, 0));
    if (connection.get() == nullptr) ThrowLastError(Phase::kConnecting);
    const DWORD flags = address->scheme == "https" ? WINHTTP_FLAG_SECURE : 0;
    const CancellableRequest handle(
        WinHttpOpenRequest(connection.get(), L"GET", address->path.c_str(), nullptr,
                           WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, flags),
        request.cancel);
    if (handle.get() == nullptr) ThrowLastError(Phase::kConnecting);
    proxy.Choose(session.get(), handle.get(), Widen(url));
    // Redirects are followed here, one at a time, so that the headers go to their origin alone.
    DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    WinHttpSetOption(handle.get(), WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof(never));
    DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
    WinHttpSetOption(handle.get(), WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects,
                     sizeof(noRedirects));
    // Windows refuses a larger header itself (Wine takes any, and is asked afterwards).
    DWORD mostHeader = http_detail::kMostHeaderBytes;
    WinHttpSetOption(handle.get(), WINHTTP_OPTION_MAX_RESPONSE_HEADER_SIZE, &mostHeader,
                     sizeof(mostHeader));

    std::wstring headers;
    if (!address->origin.empty() && address->origin == request.headersFor) {
      for (const std::string& header : request.headers) headers += Widen(header) + L"\r\n";
    }
    if (!WinHttpSendRequest(handle.get(),
                            headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
                            static_cast<DWORD>(headers.size()), WINHTTP_NO_REQUEST_DATA, 0, 0, 0)) {
      ThrowLastError(Phase::kConnecting);
    }
    if (!WinHttpReceiveResponse(handle.get(), nullptr)) ThrowLastError(Phase::kReceiving);
    DWORD headerSize = 0;
    WinHttpQueryHeaders(handle.get(), WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX,
                        WINHTTP_NO_OUTPUT_BUFFER, &headerSize, WINHTTP_NO_HEADER_INDEX);
    if (headerSize / sizeof(wchar_t) > http_detail::kMostHeaderBytes)
      throw EHttpError(HttpFailure::kHeaderTooLarge, "the response's header is too large");

    HttpResponse response;
    DWORD status = 0;
    DWORD size = sizeof(status);
    WinHttpQueryHeaders(handle.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                        WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
    response.status = static_cast<int>(status);
    const std::string location = QueryHeader(handle.get(), WINHTTP_QUERY_LOCATION);
    if (http_detail::IsRedirectStatus(status) && !location.empty()) {
      if (redirects == request.maxRedirects) {
        throw EHttpError(HttpFailure::kRedirects,
                         "more than " + std::to_string(request.maxRedirects) + " redirects");
      }
      const std::string next = Resolve(url, location);
      const std::string scheme = SchemeOf(next);
      if (!http_detail::RedirectAllowed(address->scheme, scheme))
        throw EHttpError(HttpFailure::kRefusedRedirect,
                         "from " + address->scheme + " to " + scheme);
      if (Cancelled(request))
        throw EHttpError(HttpFailure::kCancelled, "the download was interrupted");
      url = next;
      continue;
    }
    const std::string length = QueryHeader(handle.get(), WINHTTP_QUERY_CONTENT_LENGTH);
    if (!length.empty() && length.find_first_not_of("0123456789") == std::string::npos &&
        length.size() < 20) {
      response.contentLength = std::stoull(length);
    }
    // WinHTTP speaks HTTP/1 here, and its reads end alike at the close and after a missing last
    // chunk: only a body of an announced length is known to be whole.
    response.cutLooksWhole = !response.contentLength;
    response.contentType = QueryHeader(handle.get(), WINHTTP_QUERY_CONTENT_TYPE);
    response.etag = QueryHeader(handle.get(), WINHTTP_QUERY_ETAG);
    response.lastModified = QueryHeader(handle.get(), WINHTTP_QUERY_LAST_MODIFIED);
    response.origin = address->origin;
    receiver.Start(response);

    // No byte for the stall time-out ends a wait (the receive time-out); a trickle is measured.
    // What is there is asked for first: WinHTTP's read would wait until the buffer is full.
    http_detail::TransferPace pace{std::chrono::seconds(request.stallTimeoutSeconds)};
    std::vector<char> buffer(64 * 1024);
    std::uint64_t received = 0;
    for (;;) {
      if (Cancelled(request))
        throw EHttpError(HttpFailure::kCancelled, "the download was interrupted");
      DWORD available = 0;
      if (!WinHttpQueryDataAvailable(handle.get(), &available)) ThrowLastError(Phase::kReceiving);
      if (available == 0) break;
      DWORD got = 0;
      const DWORD ask = std::min(available, static_cast<DWORD>(buffer.size()));
      if (!WinHttpReadData(handle.get(), buffer.data(), ask, &got))
        ThrowLastError(Phase::kReceiving);
      if (got == 0) break;
      received += got;
      receiver.Receive(std::string_view(buffer.data(), got));
      if (pace.TooSlow(http_detail::TransferPace::Clock::now(), received))
        throw EHttpError(HttpFailure::kTooSlow, "too slow for the stall time-out");
    }
    if (response.contentLength && received < *response.contentLength) {
      throw EHttpError(HttpFailure::kCutShort, "the connection closed before the end of the body");
    }
    return;
  }
}

// What HttpGet and the thread of its transfer share: the response's head and pieces as they
// arrive, the transfer's end, and whether HttpGet gave it up.
struct Channel {
  std::mutex mutex;
  std::condition_variable changed;
  std::optional<HttpResponse> head;
  std::deque<std::string> pieces;
  bool ended = false;
  std::exception_ptr failure;
  std::atomic<bool> abandoned{false};
  HttpRequest request;  // the transfer's own copy; its cancel flag is abandoned
};

// Hands what the transfer receives to HttpGet's thread, waiting while many pieces are not taken
// yet, so that a slow disk holds the transfer back rather than fills the memory.
class ChannelReceiver : public HttpReceiver {
 public:
  explicit ChannelReceiver(Channel& channel) : channel_(channel) {}
  void Start(const HttpResponse& response) override {
    const std::lock_guard lock(channel_.mutex);
    channel_.head = response;
    channel_.changed.notify_all();
  }
  void Receive(std::string_view bytes) override {
    std::unique_lock lock(channel_.mutex);
    channel_.changed.wait(
        lock, [this] { return channel_.pieces.size() < kMostPieces || channel_.abandoned.load(); });
    if (channel_.abandoned)
      throw EHttpError(HttpFailure::kCancelled, "the download was interrupted");
    channel_.pieces.emplace_back(bytes);
    channel_.changed.notify_all();
  }

 private:
  static constexpr std::size_t kMostPieces = 64;
  Channel& channel_;
};

}  // namespace

// WinHTTP's synchronous calls wait for the server up to the stall time-out, and not every WinHTTP
// (Wine's) ends that wait when the handle is closed. The transfer runs on a thread of its own,
// and this one gives it up at once when the cancel flag is set: the receiver is called here
// alone, so that what it holds (a temporary file) goes now; the abandoned thread touches nothing
// but the channel and ends with its next wait, or with the process.
void HttpGet(const HttpRequest& request, HttpReceiver& receiver) {
  auto channel = std::make_shared<Channel>();
  channel->request = request;
  channel->request.cancel = &channel->abandoned;
  std::thread([channel] {
    ChannelReceiver forward(*channel);
    std::exception_ptr failure;
    try {
      Transfer(channel->request, forward);
    } catch (...) {
      failure = std::current_exception();
    }
    const std::lock_guard lock(channel->mutex);
    channel->failure = failure;
    channel->ended = true;
    channel->changed.notify_all();
  }).detach();
  const auto giveUp = [&channel] {
    channel->abandoned = true;
    channel->changed.notify_all();
  };
  bool started = false;
  try {
    for (;;) {
      std::optional<HttpResponse> head;
      std::deque<std::string> pieces;
      bool ended = false;
      std::exception_ptr failure;
      {
        std::unique_lock lock(channel->mutex);
        channel->changed.wait_for(lock, std::chrono::milliseconds(100), [&channel, started] {
          return (!started && channel->head) || !channel->pieces.empty() || channel->ended;
        });
        if (!started) head = channel->head;
        pieces.swap(channel->pieces);
        ended = channel->ended;
        failure = channel->failure;
        channel->changed.notify_all();
      }
      if (Cancelled(request))
        throw EHttpError(HttpFailure::kCancelled, "the download was interrupted");
      if (head) {
        started = true;
        receiver.Start(*head);
      }
      for (const std::string& piece : pieces) receiver.Receive(piece);
      if (ended) {
        if (failure) std::rethrow_exception(failure);
        return;
      }
    }
  } catch (...) {
    giveUp();
    throw;
  }
}

}  // namespace veltrano
