#include "cli/download.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "conversion/file_io.h"
#include "conversion/path_folder.h"
#include "platform/file_replacement.h"
#include "platform/http_client.h"

namespace veltrano {

namespace {

constexpr std::string_view kRadioIdHeader =
    "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY";
// The first line is judged once it is complete or this long.
constexpr std::size_t kFirstLineLimit = 64 * 1024;
constexpr int kMaxRedirects = 5;
constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  }
  return true;
}

std::string_view FirstLine(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  bytes = bytes.substr(0, bytes.find_first_of("\r\n"));
  return bytes;
}

bool LooksLikeHtml(std::string_view bytes, std::string_view contentType) {
  if (StartsWithNoCase(contentType, "text/html") ||
      StartsWithNoCase(contentType, "application/xhtml"))
    return true;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes[start] == '<';
}

// The status line's wording of the statuses a download meets.
std::string_view ReasonPhrase(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 408:
      return "Request Timeout";
    case 410:
      return "Gone";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    default:
      return {};
  }
}

std::string StatusText(int status) {
  std::string text = "HTTP status " + std::to_string(status);
  const std::string_view reason = ReasonPhrase(status);
  if (!reason.empty()) text.append(" (").append(reason).append(")");
  return text;
}

// What is kept beside the copy of the last whole fetch, one "Name: value" a line.
struct FetchRecord {
  std::string url;     // as asked for, without credentials
  std::string origin;  // where the validators came from (HttpResponse::origin)
  std::string etag;    // validators: sent back only to origin
  std::string lastModified;
  std::uint64_t size = 0;  // of the copy it describes
};

// A record file larger than this is no record of the download's and is passed over.
constexpr std::size_t kMostRecordBytes = 4096;

// A value taken from a response or the record file goes back into a request header only when it
// cannot end that header or start another.
bool SafeHeaderValue(std::string_view value) {
  for (const char c : value) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return !value.empty();
}

std::optional<FetchRecord> ParseFetchRecord(std::string_view text) {
  FetchRecord record;
  bool haveSize = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, colon);
    const std::string value(line.substr(colon + 2));
    if (name == "URL") {
      record.url = value;
    } else if (name == "Origin") {
      record.origin = value;
    } else if (name == "ETag") {
      record.etag = value;
    } else if (name == "Last-Modified") {
      record.lastModified = value;
    } else if (name == "Size" && !value.empty() && value.size() < 20 &&
               value.find_first_not_of("0123456789") == std::string::npos) {
      record.size = std::stoull(value);
      haveSize = true;
    }
  }
  if (!haveSize) return std::nullopt;
  return record;
}

std::string FormatFetchRecord(const FetchRecord& record) {
  std::string text;
  const auto add = [&text](std::string_view name, std::string_view value) {
    if (SafeHeaderValue(value)) text.append(name).append(": ").append(value).append("\n");
  };
  add("URL", record.url);
  add("Origin", record.origin);
  add("ETag", record.etag);
  add("Last-Modified", record.lastModified);
  add("Size", std::to_string(record.size));
  return text;
}

// Whether the record file at path is one the download may read, replace and remove: a regular
// file that is not write-protected (a record that could not be replaced would soon be wrong), or
// nothing at all. Whatever else stands there is left alone.
bool RecordIsOurs(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  if (error || status.type() != std::filesystem::file_type::regular) return false;
  using std::filesystem::perms;
  return (status.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) !=
         perms::none;
}

// The record at path, read without waiting for anything (a pipe under the name) and only when
// it is small enough to be one.
std::optional<FetchRecord> ReadFetchRecord(const std::string& path) {
  try {
    InputFile file(path);
    if (file.SizeAtOpen() > kMostRecordBytes) return std::nullopt;
    std::string text(kMostRecordBytes, '\0');
    text.resize(file.Read(text.data(), text.size()));
    return ParseFetchRecord(text);
  } catch (const EFOpenError&) {
    return std::nullopt;
  }
}

// Puts record in place at path. A record that cannot be written only costs a needless fetch next
// time, so it goes away rather than stays wrong.
void KeepFetchRecord(const std::string& path, const FetchRecord& record) {
  const std::string text = FormatFetchRecord(record);
  if (text.size() <= kMostRecordBytes) {
    FileReplacement file(path, ReplacementOptions{});
    if (file.Write(text) && file.Commit()) return;
  }
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// The validators to send: those of the last fetch from the same address, while the file it gave
// is still there as it came, for the origin that gave them.
void AddConditionalHeaders(const DownloadOptions& options, const std::string& recordPath,
                           HttpRequest& request) {
  if (!RecordIsOurs(recordPath)) return;
  const std::optional<FetchRecord> record = ReadFetchRecord(recordPath);
  if (!record || record->url != WithoutCredentials(options.url) || record->origin.empty()) return;
  std::error_code error;
  const std::filesystem::path target(options.target);
  if (!std::filesystem::is_regular_file(target, error)) return;
  const std::uintmax_t size = std::filesystem::file_size(target, error);
  if (error || size != record->size) return;
  if (SafeHeaderValue(record->etag)) request.headers.push_back("If-None-Match: " + record->etag);
  if (SafeHeaderValue(record->lastModified))
    request.headers.push_back("If-Modified-Since: " + record->lastModified);
  if (!request.headers.empty()) request.headersFor = record->origin;
}

// Whether the first line of bytes (which may be only the file's beginning) is the header of
// radioid.net's user.csv or a record of a user database.
bool LooksLikeUserDatabase(std::string_view bytes) {
  const std::string_view line = FirstLine(bytes);
  if (StartsWithNoCase(line, kRadioIdHeader) &&
      (line.size() == kRadioIdHeader.size() || line[kRadioIdHeader.size()] == ',')) {
    return true;
  }
  // A record: a radio ID of digits, then more than three fields in all, as the conversion takes.
  const std::size_t comma = line.find(',');
  if (comma == 0 || comma == std::string_view::npos || comma > 10) return false;
  if (line.substr(0, comma).find_first_not_of("0123456789") != std::string_view::npos) return false;
  std::size_t commas = 0;
  for (const char c : line) commas += c == ',' ? 1 : 0;
  return commas >= 3;
}

bool Interrupted(const DownloadOptions& options) {
  return options.cancel != nullptr && options.cancel->load();
}

void ThrowIfInterrupted(const DownloadOptions& options) {
  if (Interrupted(options)) throw EDownloadError("interrupted", true);
}

class DatabaseReceiver : public HttpReceiver {
 public:
  DatabaseReceiver(const DownloadOptions& options, bool conditional, DownloadProgress* progress)
      : options_(options), conditional_(conditional), progress_(progress) {}

  void Start(const HttpResponse& response) override {
    response_ = response;
    if (response.status == 304 && conditional_) {
      upToDate_ = true;
      return;
    }
    if (response.status != 200) throw EDownloadError(StatusText(response.status));
    if (response.contentLength && *response.contentLength > MaxBytes()) throw TooLarge();
    file_ = std::make_unique<FileReplacement>(options_.target, ReplacementOptions{});
    if (file_->failure()) throw StoreFailure();
    if (progress_ != nullptr) progress_->Update(0, response.contentLength);
  }

  void Receive(std::string_view bytes) override {
    if (!file_ || bytes.empty()) return;  // the body of a 304
    if (bytes.size() > MaxBytes() - received_) throw TooLarge();
    if (!judged_) {
      head_.append(bytes.substr(0, kFirstLineLimit - std::min(head_.size(), kFirstLineLimit)));
      if (head_.find('\n') != std::string::npos || head_.size() >= kFirstLineLimit) Judge();
    }
    if (!file_->Write(bytes)) throw StoreFailure();
    received_ += bytes.size();
    lastByte_ = bytes.back();
    if (progress_ != nullptr) progress_->Update(received_, response_.contentLength);
  }

  // After the transfer: the copy is put in place when whole; returns its size.
  std::uint64_t Finish() {
    if (received_ == 0) throw EDownloadError("not a user database: the server sent an empty file");
    if (!judged_) Judge();
    if (response_.contentLength && received_ != *response_.contentLength) throw CutShort();
    // The database's lines end so; a cut that falls on a line end is not told from a whole copy.
    if (response_.cutLooksWhole && lastByte_ != '\n' && lastByte_ != '\r')
      throw EDownloadError("the copy ends in the middle of a line");
    ThrowIfInterrupted(options_);
    if (!file_->Commit()) throw StoreFailure();
    return received_;
  }

  EDownloadError CutShort() const {
    if (response_.contentLength) {
      return EDownloadError("the transfer ended after " + std::to_string(received_) + " of " +
                            std::to_string(*response_.contentLength) + " bytes");
    }
    return EDownloadError("the transfer broke off after " + std::to_string(received_) + " bytes");
  }

  bool upToDate() const { return upToDate_; }
  const HttpResponse& response() const { return response_; }

 private:
  std::uint64_t MaxBytes() const { return options_.maxMebibytes * kMebibyte; }

  EDownloadError TooLarge() const {
    return EDownloadError("the copy is larger than " + std::to_string(options_.maxMebibytes) +
                          " MiB (--max-size raises the bound)");
  }

  EDownloadError StoreFailure() const {
    return EDownloadError(options_.target +
                          " cannot be written: " + SystemErrorText(file_->failure().code));
  }

  void Judge() {
    judged_ = true;
    if (LooksLikeHtml(head_, response_.contentType))
      throw EDownloadError("not a user database: got an HTML page");
    if (!LooksLikeUserDatabase(head_)) {
      throw EDownloadError(
          "not a user database: its first line is neither the radioid.net header nor a record");
    }
  }

  const DownloadOptions& options_;
  bool conditional_;
  DownloadProgress* progress_;
  HttpResponse response_;
  std::unique_ptr<FileReplacement> file_;
  std::string head_;
  bool judged_ = false;
  bool upToDate_ = false;
  std::uint64_t received_ = 0;
  char lastByte_ = '\0';
};

std::string Seconds(int seconds) { return std::to_string(seconds) + " s"; }

}  // namespace

std::string WithoutCredentials(std::string_view url) {
  // The host begins after "scheme://"; an address without a scheme begins with it.
  std::size_t host = 0;
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd != std::string_view::npos && schemeEnd > 0 &&
      url.substr(0, schemeEnd).find_first_of("/?#@") == std::string_view::npos) {
    host = schemeEnd + 3;
  }
  const std::size_t hostEnd = std::min(url.find_first_of("/?#", host), url.size());
  // The last '@' before the path, as the readers of addresses take it.
  const std::size_t at = url.substr(host, hostEnd - host).rfind('@');
  std::string stripped(url);
  if (at != std::string_view::npos) stripped.erase(host, at + 1);
  return stripped;
}

DownloadOutcome DownloadDatabase(const DownloadOptions& options, DownloadProgress* progress) {
  const std::string recordPath = options.target + ".meta";
  // What a killed fetch left where its copy could not be written without a name.
  RemoveAbandonedTemporaryFiles(FolderOfPath(options.target),
                                options.target.substr(FolderOfPath(options.target).size()));
  HttpRequest request;
  request.url = options.url;
  AddConditionalHeaders(options, recordPath, request);
  request.connectTimeoutSeconds = options.connectTimeoutSeconds;
  request.stallTimeoutSeconds = options.stallTimeoutSeconds;
  request.maxRedirects = kMaxRedirects;
  request.caFile = options.caFile;
  request.cancel = options.cancel;

  DatabaseReceiver receiver(options, !request.headers.empty(), progress);
  try {
    HttpGet(request, receiver);
  } catch (const EHttpError& e) {
    switch (e.failure()) {
      case HttpFailure::kConnect:
        throw EDownloadError("could not connect: " + std::string(e.what()));
      case HttpFailure::kConnectTimeout:
        throw EDownloadError("time-out: no connection within " +
                             Seconds(options.connectTimeoutSeconds));
      case HttpFailure::kStalled:
        throw EDownloadError("time-out: no data for " + Seconds(options.stallTimeoutSeconds));
      case HttpFailure::kTooSlow:
        throw EDownloadError("time-out: less than 1 KiB a second for " +
                             Seconds(options.stallTimeoutSeconds));
      case HttpFailure::kTls:
        throw EDownloadError("TLS failure: " + std::string(e.what()));
      case HttpFailure::kRedirects:
        throw EDownloadError("more than " + std::to_string(kMaxRedirects) + " redirects");
      case HttpFailure::kRefusedRedirect:
        throw EDownloadError("refused a redirect " + std::string(e.what()));
      case HttpFailure::kHeaderTooLarge:
        throw EDownloadError("the server's header is too large");
      case HttpFailure::kCutShort:
        throw receiver.CutShort();
      case HttpFailure::kCancelled:
        throw EDownloadError("interrupted", true);
      case HttpFailure::kOther:
        break;
    }
    throw EDownloadError(e.what());
  }
  ThrowIfInterrupted(options);

  DownloadOutcome outcome;
  if (receiver.upToDate()) {
    outcome.upToDate = true;
    return outcome;
  }
  outcome.bytes = receiver.Finish();

  // The new copy is in place. An interrupt from here on keeps it but stops the run, and leaves
  // out the record, which would cost its own flush to the disk: the earlier one, which tells of
  // the earlier copy, goes, and the next fetch is a whole one.
  if (!RecordIsOurs(recordPath)) {
    outcome.interrupted = Interrupted(options);
    return outcome;
  }
  if (Interrupted(options)) {
    std::error_code ignored;
    std::filesystem::remove(recordPath, ignored);
    outcome.interrupted = true;
    return outcome;
  }
  KeepFetchRecord(recordPath, FetchRecord{WithoutCredentials(options.url),
                                          receiver.response().origin, receiver.response().etag,
                                          receiver.response().lastModified, outcome.bytes});
  outcome.interrupted = Interrupted(options);
  return outcome;
}

}  // namespace veltrano
