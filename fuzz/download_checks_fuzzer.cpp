// SPDX-License-Identifier: GPL-3.0-or-later
// The download's judgements of a received copy and of its record file on arbitrary bytes: no
// crash, no sanitizer report, a verdict on a copy that does not depend on how the copy was cut
// into pieces on its way, and a record that reads back as it was written.
//
// The input: a byte of flags (how the body's end was told, which Content-Type came), a byte for
// the size of the pieces, then the body, which is the record file's text too.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fetch/download_checks.h"

namespace {

using veltrano::BodyEnd;
using veltrano::CopyJudge;
using veltrano::CopyVerdict;
using veltrano::FetchRecord;

void Require(bool holds) {
  if (!holds) std::abort();
}

constexpr std::string_view kContentTypes[] = {"text/csv", "", "text/html; charset=utf-8",
                                              "application/octet-stream"};

// The verdict on body as the receiver reaches it, in pieces of piece bytes (0: all at once).
CopyVerdict Judge(std::string_view contentType, std::string_view body, std::size_t piece) {
  CopyJudge judge{std::string(contentType)};
  CopyVerdict verdict = CopyVerdict::kPending;
  std::size_t at = 0;
  do {
    const std::size_t size = piece == 0 ? body.size() : piece;
    const CopyVerdict now = judge.Feed(body.substr(at, size));
    // Once given, a verdict stays.
    Require(verdict == CopyVerdict::kPending || now == verdict);
    verdict = now;
    at += size;
  } while (at < body.size());
  const CopyVerdict end = judge.End();
  Require(end != CopyVerdict::kPending);
  Require(verdict == CopyVerdict::kPending || end == verdict);
  return end;
}

void CheckCopy(std::uint8_t flags, std::size_t piece, std::string_view body) {
  const std::string_view contentType = kContentTypes[flags & 3];
  Require(Judge(contentType, body, piece) == Judge(contentType, body, 0));

  BodyEnd end;
  end.cutLooksWhole = (flags & 4) != 0;
  if ((flags & 8) != 0) end.announced = body.size() - (flags >> 6);
  end.received = body.size();
  end.lastByte = body.empty() ? '\0' : body.back();
  const std::optional<std::string> why = veltrano::WhyNotWhole(end);
  if (end.announced) {
    Require(why.has_value() == (*end.announced != end.received));
  } else if (!why) {
    Require(!end.cutLooksWhole || body.empty() || body.back() == '\n' || body.back() == '\r');
  }
}

bool HasControl(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

void CheckRecord(std::string_view text) {
  const std::optional<FetchRecord> record = veltrano::ParseFetchRecord(text);
  if (!record) return;
  Require(text.size() <= veltrano::kMostRecordBytes);
  const std::string written = veltrano::FormatFetchRecord(*record);
  // Lines of "Name: value" whose values could go into a request header as they are.
  std::string_view rest = written;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    Require(end != std::string_view::npos);
    const std::string_view line = rest.substr(0, end);
    Require(line.find(": ") != std::string_view::npos && !HasControl(line));
    rest.remove_prefix(end + 1);
  }
  const std::optional<FetchRecord> read = veltrano::ParseFetchRecord(written);
  Require(read.has_value());
  // What was written reads back as it was; what was left out comes back empty.
  Require(veltrano::FormatFetchRecord(*read) == written);
  const auto kept = [](const std::string& value) {
    return veltrano::SafeHeaderValue(value) ? value : std::string();
  };
  Require(*read == FetchRecord{kept(record->url), kept(record->origin), kept(record->etag),
                               kept(record->lastModified), record->size});
}

// Where the host of an address begins and ends, as WithoutCredentials finds it.
std::pair<std::size_t, std::size_t> HostPart(std::string_view url) {
  std::size_t host = 0;
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd != std::string_view::npos && veltrano::IsScheme(url.substr(0, schemeEnd)))
    host = schemeEnd + 3;
  return {host, std::min(url.find_first_of("/?#", host), url.size())};
}

void CheckAddress(std::string_view url) {
  const std::string stripped = veltrano::WithoutCredentials(url);
  const auto [host, end] = HostPart(stripped);
  Require(std::string_view(stripped).substr(host, end - host).find('@') == std::string_view::npos);
  Require(veltrano::WithoutCredentials(stripped) == stripped);
  // What follows the host stays as it was.
  Require(stripped.size() <= url.size() && url.ends_with(std::string_view(stripped).substr(end)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t flags = data[0];
  const std::size_t piece = data[1] % 64;
  const std::string_view body(reinterpret_cast<const char*>(data) + 2, size - 2);
  CheckCopy(flags, piece, body);
  CheckRecord(body);
  CheckAddress(body);
  return 0;
}
