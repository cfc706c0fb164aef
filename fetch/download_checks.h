// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The download's judgements of what it received and of what it keeps beside the copy. They touch
// no file and no connection, so that the fuzz target holds them to any bytes.

namespace veltrano {

// The first line of a copy is judged once it is complete or this long.
inline constexpr std::size_t kFirstLineLimit = 64 * 1024;

// What the beginning of a copy shows.
enum class CopyVerdict {
  kPending,   // its first line is not complete yet
  kDatabase,  // the radioid.net header or a record of a user database
  kHtml,      // a web page (an error or maintenance page)
  kOther,     // anything else
};

// Judges a copy by its first line as its pieces arrive, however they are cut.
class CopyJudge {
 public:
  // Takes the response's Content-Type, which tells an HTML page before its first byte.
  explicit CopyJudge(std::string contentType) : contentType_(std::move(contentType)) {}

  // Takes the copy's next piece; returns the verdict once the copy's beginning (its first line,
  // at most kFirstLineLimit bytes) decides it, the same for every later piece, and kPending
  // before.
  CopyVerdict Feed(std::string_view piece);
  // Returns the verdict at the copy's end, when its beginning never decided it.
  CopyVerdict End();

 private:
  CopyVerdict Judge(bool atEnd);

  std::string contentType_;
  std::string head_;  // the copy's beginning, up to kFirstLineLimit
  CopyVerdict verdict_ = CopyVerdict::kPending;
};

// How a body ended.
struct BodyEnd {
  std::optional<std::uint64_t> announced;  // the Content-Length, if there was one
  bool cutLooksWhole = false;              // as HttpResponse tells it
  std::uint64_t received = 0;
  char lastByte = '\0';  // of a body of at least one byte
};

// Returns why a body is not a whole copy ("the transfer ended after 10 of 20 bytes", "the copy
// ends in the middle of a line"), or nothing when it is: its announced length arrived, or, where
// a cut would look whole, its last byte ends a line. The database's lines end so; a cut that
// happens to fall on a line end is not told from a whole copy.
std::optional<std::string> WhyNotWhole(const BodyEnd& end);

// What is kept beside the copy of the last whole fetch, one "Name: value" a line.
struct FetchRecord {
  std::string url;     // as asked for, without credentials
  std::string origin;  // where the validators came from (HttpResponse::origin)
  std::string etag;    // validators: sent back only to origin
  std::string lastModified;
  std::uint64_t size = 0;  // of the copy it describes
  bool operator==(const FetchRecord&) const = default;
};

// A record file larger than this is no record of the download's and is passed over.
inline constexpr std::size_t kMostRecordBytes = 4096;

// Returns the record that text holds, or nothing when it is larger than kMostRecordBytes or
// tells no size. Unknown lines are passed over; of a name given twice the last counts.
std::optional<FetchRecord> ParseFetchRecord(std::string_view text);

// Returns the text of record, which ParseFetchRecord reads back as it is but for the values that
// SafeHeaderValue refuses: those are left out.
std::string FormatFetchRecord(const FetchRecord& record);

// Whether a value taken from a response or a record file may go back into a request header:
// not empty, and nothing in it that could end that header or start another.
bool SafeHeaderValue(std::string_view value);

// Whether text is the name of a scheme (a letter, then letters, digits, "+", "-" or ".").
bool IsScheme(std::string_view text);

// Returns url without the user name and password it may carry before its host
// ("http://alice:s3cret@host/x" gives "http://host/x"), as it may be stored and printed.
std::string WithoutCredentials(std::string_view url);

}  // namespace veltrano
