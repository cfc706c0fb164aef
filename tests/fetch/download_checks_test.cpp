// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/download_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using veltrano::CopyJudge;
using veltrano::CopyVerdict;

struct Beginning {
  std::string_view what;
  std::string_view contentType;
  std::string_view bytes;
  CopyVerdict verdict;
};

// The verdict on bytes as they come in pieces of piece bytes, 0 for all at once.
CopyVerdict Judge(const Beginning& beginning, std::size_t piece) {
  CopyJudge judge{std::string(beginning.contentType)};
  const std::string_view bytes = beginning.bytes;
  for (std::size_t at = 0; at < bytes.size(); at += piece == 0 ? bytes.size() : piece)
    judge.Feed(bytes.substr(at, piece == 0 ? bytes.size() : piece));
  return judge.End();
}

// The verdict stands however the copy was cut on its way, also where the line that decides it is
// not the first one.
TEST(CopyJudge, JudgesTheBeginningAlikeInEveryPiecing) {
  const Beginning beginnings[] = {
      {"the header", "text/csv", "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n1,",
       CopyVerdict::kDatabase},
      {"a record after a byte order mark", "",
       "\xEF\xBB\xBF"
       "1234567,DL1ABC,Hans,Mainz\r\n",
       CopyVerdict::kDatabase},
      // The conversion's own rule: an ID of 7 bytes and more than three fields as it splits them.
      {"a record of an ID of 7 letters", "", "ABCDEFG,DL1ABC,Hans,Mainz\n", CopyVerdict::kDatabase},
      {"a record of an ID of 8 digits", "", "12345678,DL1ABC,Hans,Mainz\n", CopyVerdict::kOther},
      {"three fields", "", "1234567,DL1ABC,Hans\n", CopyVerdict::kOther},
      {"commas inside quotes", "", "1234567,\"DL1ABC,Hans,Mainz\"\n", CopyVerdict::kOther},
      {"fields apart by blanks", "", "1234567 DL1ABC Hans Mainz\n", CopyVerdict::kOther},
      {"a page after blank lines", "", "\n \r\n<!DOCTYPE html>\n<html>", CopyVerdict::kHtml},
      {"a page after a byte order mark", "", "\xEF\xBB\xBF<html>\n", CopyVerdict::kHtml},
      {"a page by its type", "text/html; charset=utf-8", "1234567,DL1ABC,Hans,Mainz\n",
       CopyVerdict::kHtml},
      {"text, then a page", "text/plain", "Hello\n<html>", CopyVerdict::kOther},
      {"blank lines alone", "", "\n\n \n", CopyVerdict::kOther},
  };
  for (const Beginning& beginning : beginnings) {
    for (const std::size_t piece : {0, 1, 2, 3, 5}) {
      EXPECT_EQ(Judge(beginning, piece), beginning.verdict)
          << beginning.what << ", pieces of " << piece;
    }
  }
}

TEST(WhyNotWhole, ACutThatWouldLookWholeMustEndALine) {
  struct Case {
    veltrano::BodyEnd end;
    std::optional<std::string> why;
  };
  const Case cases[] = {
      {{20, true, 20, 'x'}, std::nullopt},  // the announced length arrived
      {{20, false, 10, '\n'}, "the transfer ended after 10 of 20 bytes"},
      {{std::nullopt, true, 10, '\n'}, std::nullopt},
      {{std::nullopt, true, 10, '\r'}, std::nullopt},
      {{std::nullopt, true, 10, ','}, "the copy ends in the middle of a line"},
      {{std::nullopt, false, 10, ','}, std::nullopt},  // the client tells a cut itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(veltrano::WhyNotWhole(c.end), c.why)
        << c.end.received << " bytes, last '" << c.end.lastByte << "'";
  }
}

TEST(ParseFetchRecord, ReadsNoTextOverFourKibibytes) {
  const std::string record =
      "URL: http://127.0.0.1/user.csv\nOrigin: http://127.0.0.1:80\n"
      "ETag: \"e\"\nSize: 12\n";
  const std::string filler = "X-Note: \n";
  for (const auto& [size, read] : {std::pair{4096, true}, std::pair{4097, false}}) {
    const std::string text =
        record + std::string(size - record.size() - filler.size(), 'x') + filler;
    ASSERT_EQ(text.size(), static_cast<std::size_t>(size));
    EXPECT_EQ(veltrano::ParseFetchRecord(text).has_value(), read) << size;
  }
}

TEST(WithoutCredentials, LeavesNoUserNameOrPasswordBeforeTheHost) {
  const std::pair<std::string_view, std::string_view> addresses[] = {
      {"http://alice:s3cret@127.0.0.1:8080/user.csv", "http://127.0.0.1:8080/user.csv"},
      {"HTTPS://alice@radioid.net", "HTTPS://radioid.net"},
      {"alice:s3cret@radioid.net/user.csv", "radioid.net/user.csv"},  // no scheme: http
      {"http://a@b:c@host?q=d@e", "http://host?q=d@e"},
      {"http://host/static/a@b.csv#x@y", "http://host/static/a@b.csv#x@y"},
  };
  for (const auto& [given, told] : addresses) EXPECT_EQ(veltrano::WithoutCredentials(given), told);
}

}  // namespace
