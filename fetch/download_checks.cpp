// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/download_checks.h"

#include <algorithm>

#include "conversion/input_layout.h"
#include "text/ascii_case.h"

namespace veltrano {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

bool IsHtmlType(std::string_view contentType) {
  return ascii::StartsWithIgnoringCase(contentType, "text/html") ||
         ascii::StartsWithIgnoringCase(contentType, "application/xhtml");
}

// Whether the first line of bytes (which may be only the file's beginning) is the header of
// radioid.net's user.csv or a record that the conversion takes, by the conversion's own rule. A
// byte order mark before a record does not make the copy something else.
bool LooksLikeUserDatabase(std::string_view bytes) {
  bytes = WithoutByteOrderMark(bytes);
  return BeginsUserDatabase(bytes.substr(0, bytes.find_first_of("\r\n")));
}

// Whether text holds a byte that ends a line of the record file.
bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

bool IsScheme(std::string_view text) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return !text.empty() && kLetters.find(text.front()) != std::string_view::npos &&
         text.find_first_not_of(std::string(kLetters) + "0123456789+-.") == std::string_view::npos;
}

CopyVerdict CopyJudge::Feed(std::string_view piece) {
  if (verdict_ != CopyVerdict::kPending) return verdict_;
  head_.append(piece.substr(0, kFirstLineLimit - head_.size()));
  return Judge(head_.size() >= kFirstLineLimit);
}

CopyVerdict CopyJudge::End() {
  if (verdict_ != CopyVerdict::kPending) return verdict_;
  return Judge(true);
}

// Decides only on what no later byte can change, so that the verdict is the same however the
// copy was cut into pieces: a page shows by its first byte that is no blank, which may come
// lines after the first; a database by its first line.
CopyVerdict CopyJudge::Judge(bool atEnd) {
  const std::string_view head = WithoutByteOrderMark(head_);
  const std::size_t firstByte = head.find_first_not_of(" \t\r\n");
  const bool lineEnded = head.find_first_of("\r\n") != std::string_view::npos;
  if (IsHtmlType(contentType_) || (firstByte != std::string_view::npos && head[firstByte] == '<')) {
    verdict_ = CopyVerdict::kHtml;
  } else if ((firstByte != std::string_view::npos && lineEnded) || atEnd) {
    verdict_ = LooksLikeUserDatabase(head) ? CopyVerdict::kDatabase : CopyVerdict::kOther;
  } else {
    return verdict_;
  }
  head_.clear();
  head_.shrink_to_fit();
  return verdict_;
}

std::optional<std::string> WhyNotWhole(const BodyEnd& end) {
  if (end.announced) {
    if (end.received == *end.announced) return std::nullopt;
    return "the transfer ended after " + std::to_string(end.received) + " of " +
           std::to_string(*end.announced) + " bytes";
  }
  if (end.cutLooksWhole && end.received > 0 && end.lastByte != '\n' && end.lastByte != '\r')
    return "the copy ends in the middle of a line";
  return std::nullopt;
}

std::optional<FetchRecord> ParseFetchRecord(std::string_view text) {
  if (text.size() > kMostRecordBytes) return std::nullopt;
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
    const std::string_view value = line.substr(colon + 2);
    if (name == "URL") {
      record.url = value;
    } else if (name == "Origin") {
      record.origin = value;
    } else if (name == "ETag") {
      record.etag = value;
    } else if (name == "Last-Modified") {
      record.lastModified = value;
    } else if (name == "Size" && !value.empty() && value.size() < 20 &&
               value.find_first_not_of("0123456789") == std::string_view::npos) {
      record.size = std::stoull(std::string(value));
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

bool SafeHeaderValue(std::string_view value) { return !value.empty() && !HasControl(value); }

std::string WithoutCredentials(std::string_view url) {
  std::string stripped(url);
  // What is left may read as an address with credentials again (no real one does): taken out
  // until none are left.
  for (;;) {
    // The host begins after "scheme://"; an address without a scheme begins with it.
    std::size_t host = 0;
    const std::size_t schemeEnd = stripped.find("://");
    if (schemeEnd != std::string::npos && IsScheme(std::string_view(stripped).substr(0, schemeEnd)))
      host = schemeEnd + 3;
    const std::size_t hostEnd = std::min(stripped.find_first_of("/?#", host), stripped.size());
    // The last '@' before the path, as the readers of addresses take it.
    const std::size_t at = std::string_view(stripped).substr(host, hostEnd - host).rfind('@');
    if (at == std::string_view::npos) return stripped;
    stripped.erase(host, at + 1);
  }
}

}  // namespace veltrano
