// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/download.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "conversion/file_io.h"
#include "conversion/path_folder.h"
#include "fetch/download_checks.h"
#include "platform/file_replacement.h"
#include "platform/http_client.h"
#ifdef _WIN32
#include "platform/windows_names.h"
#endif

namespace veltrano {

namespace {

constexpr int kMaxRedirects = 5;
constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20;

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

// The name as std::filesystem takes it: on Windows the wide one, since a narrow name goes through
// the ANSI code page there.
std::filesystem::path FileSystemPath(const std::string& path) {
#ifdef _WIN32
  return WindowsPath(path);
#else
  return path;
#endif
}

// Whether the record file at path is one the download may read, replace and remove: a regular
// file that is not write-protected (a record that could not be replaced would soon be wrong), or
// nothing at all. Whatever else stands there is left alone.
bool RecordIsOurs(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::symlink_status(FileSystemPath(path), error);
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
  std::filesystem::remove(FileSystemPath(path), ignored);
}

// The validators to send: those of the last fetch from the same address, while the file it gave
// is still there as it came, for the origin that gave them.
void AddConditionalHeaders(const DownloadOptions& options, const std::string& recordPath,
                           HttpRequest& request) {
  if (!RecordIsOurs(recordPath)) return;
  const std::optional<FetchRecord> record = ReadFetchRecord(recordPath);
  if (!record || record->url != WithoutCredentials(options.url) || record->origin.empty()) return;
  std::error_code error;
  const std::filesystem::path target = FileSystemPath(options.target);
  if (!std::filesystem::is_regular_file(target, error)) return;
  const std::uintmax_t size = std::filesystem::file_size(target, error);
  if (error || size != record->size) return;
  if (SafeHeaderValue(record->etag)) request.headers.push_back("If-None-Match: " + record->etag);
  if (SafeHeaderValue(record->lastModified))
    request.headers.push_back("If-Modified-Since: " + record->lastModified);
  if (!request.headers.empty()) request.headersFor = record->origin;
}

bool Interrupted(const DownloadOptions& options) {
  return options.cancel != nullptr && options.cancel->load();
}

void ThrowIfInterrupted(const DownloadOptions& options) {
  if (Interrupted(options)) throw EDownloadError("interrupted", DownloadFailure::kInterrupted);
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
    if (response.status != 200)
      throw EDownloadError(StatusText(response.status), DownloadFailure::kStatus, response.status);
    if (response.contentLength && *response.contentLength > MaxBytes()) throw TooLarge();
    file_ = std::make_unique<FileReplacement>(options_.target, ReplacementOptions{});
    if (file_->failure()) throw StoreFailure();
    judge_ = std::make_unique<CopyJudge>(response.contentType);
    if (progress_ != nullptr) progress_->Update(0, response.contentLength);
  }

  void Receive(std::string_view bytes) override {
    if (!file_ || bytes.empty()) return;  // the body of a 304
    if (bytes.size() > MaxBytes() - received_) throw TooLarge();
    Judge(judge_->Feed(bytes));
    if (!file_->Write(bytes)) throw StoreFailure();
    received_ += bytes.size();
    lastByte_ = bytes.back();
    if (progress_ != nullptr) progress_->Update(received_, response_.contentLength);
  }

  // After the transfer: the copy is put in place when whole; returns its size.
  std::uint64_t Finish() {
    if (received_ == 0)
      throw EDownloadError("not a user database: the server sent an empty file",
                           DownloadFailure::kNotDatabase);
    Judge(judge_->End());
    if (const std::optional<std::string> why = WhyNotWhole(BodyEnd()))
      throw EDownloadError(*why, DownloadFailure::kCutShort);
    ThrowIfInterrupted(options_);
    if (!file_->Commit()) throw StoreFailure();
    return received_;
  }

  EDownloadError CutShort() const {
    if (response_.contentLength)
      return EDownloadError(*WhyNotWhole(BodyEnd()), DownloadFailure::kCutShort);
    return EDownloadError("the transfer broke off after " + std::to_string(received_) + " bytes",
                          DownloadFailure::kCutShort);
  }

  bool upToDate() const { return upToDate_; }
  const HttpResponse& response() const { return response_; }

 private:
  std::uint64_t MaxBytes() const { return options_.maxMebibytes * kMebibyte; }

  veltrano::BodyEnd BodyEnd() const {
    return {response_.contentLength, response_.cutLooksWhole, received_, lastByte_};
  }

  EDownloadError TooLarge() const {
    return EDownloadError("the copy is larger than " + std::to_string(options_.maxMebibytes) +
                              " MiB (--max-size raises the bound)",
                          DownloadFailure::kTooLarge);
  }

  EDownloadError StoreFailure() const {
    return EDownloadError(
        options_.target + " cannot be written: " + SystemErrorText(file_->failure().code),
        DownloadFailure::kStore, 0, file_->failure().code);
  }

  static void Judge(CopyVerdict verdict) {
    switch (verdict) {
      case CopyVerdict::kHtml:
        throw EDownloadError("not a user database: got an HTML page",
                             DownloadFailure::kNotDatabase);
      case CopyVerdict::kOther:
        throw EDownloadError(
            "not a user database: its first line is neither the radioid.net header nor a record",
            DownloadFailure::kNotDatabase);
      case CopyVerdict::kPending:
      case CopyVerdict::kDatabase:
        break;
    }
  }

  const DownloadOptions& options_;
  bool conditional_;
  DownloadProgress* progress_;
  HttpResponse response_;
  std::unique_ptr<FileReplacement> file_;
  std::unique_ptr<CopyJudge> judge_;
  bool upToDate_ = false;
  std::uint64_t received_ = 0;
  char lastByte_ = '\0';
};

std::string Seconds(int seconds) { return std::to_string(seconds) + " s"; }

}  // namespace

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
        throw EDownloadError("could not connect: " + std::string(e.what()),
                             DownloadFailure::kConnect);
      case HttpFailure::kConnectTimeout:
        throw EDownloadError(
            "time-out: no connection within " + Seconds(options.connectTimeoutSeconds),
            DownloadFailure::kConnect);
      case HttpFailure::kStalled:
        throw EDownloadError("time-out: no data for " + Seconds(options.stallTimeoutSeconds),
                             DownloadFailure::kStalled);
      case HttpFailure::kTooSlow:
        throw EDownloadError(
            "time-out: less than 1 KiB a second for " + Seconds(options.stallTimeoutSeconds),
            DownloadFailure::kStalled);
      case HttpFailure::kTls:
        throw EDownloadError("TLS failure: " + std::string(e.what()), DownloadFailure::kTls);
      case HttpFailure::kRedirects:
        throw EDownloadError("more than " + std::to_string(kMaxRedirects) + " redirects",
                             DownloadFailure::kRedirects);
      case HttpFailure::kRefusedRedirect:
        throw EDownloadError("refused a redirect " + std::string(e.what()),
                             DownloadFailure::kRedirects);
      case HttpFailure::kHeaderTooLarge:
        throw EDownloadError("the server's header is too large", DownloadFailure::kOther);
      case HttpFailure::kCutShort:
        throw receiver.CutShort();
      case HttpFailure::kCancelled:
        throw EDownloadError("interrupted", DownloadFailure::kInterrupted);
      case HttpFailure::kOther:
        break;
    }
    throw EDownloadError(e.what(), DownloadFailure::kOther);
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
    std::filesystem::remove(FileSystemPath(recordPath), ignored);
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
