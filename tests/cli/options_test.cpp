// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-convert's command line as ParseCommandLine reads it: the forms of every option, the
// defaults, the wrong usages with their messages, and what wins when several answers apply.

#include "cli/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/files.h"

namespace veltrano {
void PrintTo(InputLayout layout, std::ostream* out) {
  *out << "layout " << static_cast<int>(layout);
}
}  // namespace veltrano

namespace {

using veltrano::CommandLine;
using veltrano::ConvertOptions;
using veltrano::InputLayout;
using Action = CommandLine::Action;
using Args = std::vector<std::string>;

CommandLine Parse(const Args& args) { return veltrano::ParseCommandLine(args); }

// The rows as "country" or "country|region", so that a failure shows them.
Args RowTexts(const std::vector<veltrano::RowItem>& rows) {
  Args texts;
  for (const veltrano::RowItem& row : rows)
    texts.push_back(row.country + (row.region ? "|" + *row.region : std::string()));
  return texts;
}

// Every field of the options, so that a case shows all that its command line set.
auto Fields(const ConvertOptions& o) {
  const veltrano::RecordSelection& s = o.run.selection;
  const veltrano::DownloadCommand& d = o.download;
  return std::make_tuple(o.input, o.run.layout, RowTexts(o.rows), s.countries, s.idPrefixes,
                         s.dedupe, s.limit, o.run.ascii, o.run.outputDir, o.listCountries, o.fill,
                         d.wanted, d.convert, d.url, d.connectTimeout, d.stallTimeout, d.caFile,
                         d.maxSizeMebibytes);
}

TEST(ParseCommandLine, DefaultsOfAPlainInput) {
  const CommandLine line = Parse({"UserDb.bin"});
  ASSERT_EQ(line.action, Action::kConvert) << line.error;
  EXPECT_EQ(line.exitCode, 0);
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(Fields(line.options),
            std::make_tuple(std::string("UserDb.bin"), InputLayout::kAuto, Args{}, Args{}, Args{},
                            false, std::size_t{0}, false, std::string(), false, false, false, true,
                            std::string(VELTRANO_DATABASE_URL), 30, 30, std::string(), 256));
}

struct Accepted {
  Args args;
  std::function<void(ConvertOptions&)> set;  // what the command line changes from the defaults
};

TEST(ParseCommandLine, TakesEveryOptionInEachOfItsForms) {
  const auto input = [](ConvertOptions& o) { o.input = "in.bin"; };
  const auto with = [input](std::function<void(ConvertOptions&)> set) {
    return [input, set](ConvertOptions& o) {
      input(o);
      set(o);
    };
  };
  const std::vector<Accepted> cases = {
      {{"in.bin", "--layout", "userdb"},
       with([](auto& o) { o.run.layout = InputLayout::kUserDb; })},
      {{"--layout=radioid", "in.bin"}, with([](auto& o) { o.run.layout = InputLayout::kRadioId; })},
      {{"--layout", "md380tools", "in.bin"},
       with([](auto& o) { o.run.layout = InputLayout::kMd380Tools; })},
      {{"--layout", "auto", "in.bin"}, input},
      {{"--country", "austria, USA", "in.bin"}, with([](auto& o) {
         o.rows = {{"austria", std::nullopt}, {"USA", std::nullopt}};
       })},
      {{"--country=AUSTRIA", "--country", "\tunited states ", "in.bin"}, with([](auto& o) {
         o.rows = {{"AUSTRIA", std::nullopt}, {"united states", std::nullopt}};
       })},
      // Regions, their order, and a backslash before what would end a name.
      {{"--country", "United States/North Carolina,United States,Germany/", "in.bin"},
       with([](auto& o) {
         o.rows = {
             {"United States", "North Carolina"}, {"United States", std::nullopt}, {"Germany", ""}};
       })},
      {{"--country", "A\\,B/C\\/D\\\\", "in.bin"}, with([](auto& o) {
         o.rows = {{"A,B", "C/D\\"}};
       })},
      {{"--fill", "in.bin"}, with([](auto& o) { o.fill = true; })},
      {{"--id-prefix", "262,263", "--id-prefix=1234567", "in.bin"}, with([](auto& o) {
         o.run.selection.idPrefixes = {"262", "263", "1234567"};
       })},
      {{"--dedupe", "in.bin"}, with([](auto& o) { o.run.selection.dedupe = true; })},
      {{"--limit", "5", "in.bin"}, with([](auto& o) { o.run.selection.limit = 5; })},
      {{"in.bin", "--limit=100000"}, with([](auto& o) { o.run.selection.limit = 100000; })},
      {{"--ascii", "in.bin"}, with([](auto& o) { o.run.ascii = true; })},
      {{"--output-dir", "out/", "in.bin"}, with([](auto& o) { o.run.outputDir = "out/"; })},
      {{"--output-dir=out", "in.bin"}, with([](auto& o) { o.run.outputDir = "out"; })},
      {{"--countries", "in.bin"}, with([](auto& o) { o.listCountries = true; })},
      {{"--", "-db.bin"}, [](auto& o) { o.input = "-db.bin"; }},
      {{"--", "--x="}, [](auto& o) { o.input = "--x="; }},
      {{"--limit", "2", "--", "--ascii"},
       [](auto& o) {
         o.input = "--ascii";
         o.run.selection.limit = 2;
       }},
      // Not an option on Windows either: CLI11 would read /name as one there.
      {{"/data/UserDb.bin"}, [](auto& o) { o.input = "/data/UserDb.bin"; }},
      // A string, not the literal: MinGW's GCC 12 takes the assignment of a one-byte literal
      // here for an overlapping copy (-Wrestrict), a false alarm that -Werror makes an error.
      {{"-"}, [](auto& o) { o.input = std::string("-"); }},
      {{"--download"}, [](auto& o) { o.download.wanted = true; }},
      {{"--download-only"},
       [](auto& o) {
         o.download.wanted = true;
         o.download.convert = false;
       }},
      {{"--download", "--url", "http://127.0.0.1/u.csv", "--connect-timeout", "1",
        "--stall-timeout=86400", "--ca-file", "ca.pem"},
       [](auto& o) {
         o.download.wanted = true;
         o.download.url = "http://127.0.0.1/u.csv";
         o.download.connectTimeout = 1;
         o.download.stallTimeout = 86400;
         o.download.caFile = "ca.pem";
       }},
      {{"--download-only", "--url=https://example.org/x.csv", "--stall-timeout", "00007"},
       [](auto& o) {
         o.download.wanted = true;
         o.download.convert = false;
         o.download.url = "https://example.org/x.csv";
         o.download.stallTimeout = 7;
       }},
      {{"--download", "--max-size", "1"},
       [](auto& o) {
         o.download.wanted = true;
         o.download.maxSizeMebibytes = 1;
       }},
      {{"--download-only", "--max-size=1048576"},
       [](auto& o) {
         o.download.wanted = true;
         o.download.convert = false;
         o.download.maxSizeMebibytes = 1048576;
       }},
      // Only a value that is nothing but "=" is missing.
      {{"--download", "--url=http://127.0.0.1/?a="},
       [](auto& o) {
         o.download.wanted = true;
         o.download.url = "http://127.0.0.1/?a=";
       }},
      {{"--country", "GER", "--download", "--ascii", "--limit", "9"},
       [](auto& o) {
         o.download.wanted = true;
         o.rows = {{"GER", std::nullopt}};
         o.run.ascii = true;
         o.run.selection.limit = 9;
       }},
  };
  for (const Accepted& accepted : cases) {
    SCOPED_TRACE(testing::PrintToString(accepted.args));
    const CommandLine line = Parse(accepted.args);
    ASSERT_EQ(line.action, Action::kConvert) << line.error;
    ConvertOptions expected;
    accepted.set(expected);
    EXPECT_EQ(Fields(line.options), Fields(expected));
  }
}

TEST(ParseCommandLine, WrongUsageTellsWhatIsWrong) {
  const std::vector<std::pair<Args, std::string>> cases = {
      {{}, "no INPUT given"},
      {{"--"}, "no INPUT given"},
      {{"--dedupe", "--limit", "3"}, "no INPUT given"},
      {{"a.bin", "b.bin"}, "The following argument was not expected: b.bin"},
      {{"--bogus", "in.bin"}, "The following argument was not expected: --bogus"},
      {{"-x", "in.bin"}, "The following argument was not expected: -x"},
      {{"--help", "--bogus"}, "The following argument was not expected: --bogus"},
      {{"in.bin", "--limit"}, "--limit: 1 required TEXT missing"},
      {{"--layout"}, "--layout: 1 required TEXT missing"},
      {{"--layout", "csv", "in.bin"},
       "--layout takes auto, userdb, radioid or md380tools, not 'csv'"},
      {{"--layout", "AUTO", "in.bin"},
       "--layout takes auto, userdb, radioid or md380tools, not 'AUTO'"},
      // CLI11 would take the next argument for the value of "--name=".
      {{"--layout=", "in.bin"}, "--layout takes a value after '='"},
      {{"--country=", "in.bin"}, "--country takes a value after '='"},
      {{"--help", "--url="}, "--url takes a value after '='"},
      {{"--limit", "0", "in.bin"}, "--limit takes a positive whole number, not '0'"},
      {{"--limit=-3", "in.bin"}, "--limit takes a positive whole number, not '-3'"},
      {{"--limit", "5x", "in.bin"}, "--limit takes a positive whole number, not '5x'"},
      {{"--limit", " 5", "in.bin"}, "--limit takes a positive whole number, not ' 5'"},
      {{"--limit", "", "in.bin"}, "--limit takes a positive whole number, not ''"},
      {{"--limit", "99999999999999999999999", "in.bin"},
       "--limit takes a positive whole number, not '99999999999999999999999'"},
      {{"--country", "", "in.bin"},
       "--country takes a comma-separated list without empty entries, not ''"},
      {{"--country", "GER,,AUT", "in.bin"},
       "--country takes a comma-separated list without empty entries, not 'GER,,AUT'"},
      {{"--country", "GER,", "in.bin"},
       "--country takes a comma-separated list without empty entries, not 'GER,'"},
      {{"--country", "GER,A/B/C", "in.bin"},
       "--country takes COUNTRY or COUNTRY/REGION, with a backslash before a comma, slash or "
       "backslash of a name, not 'A/B/C'"},
      {{"--country", "GER\\", "in.bin"},
       "--country takes COUNTRY or COUNTRY/REGION, with a backslash before a comma, slash or "
       "backslash of a name, not 'GER\\'"},
      {{"--id-prefix", " , ", "in.bin"},
       "--id-prefix takes a comma-separated list without empty entries, not ' , '"},
      {{"--id-prefix", "262,26x", "in.bin"},
       "--id-prefix takes the first digits of radio IDs (at most 7), not '26x'"},
      {{"--id-prefix", "12345678", "in.bin"},
       "--id-prefix takes the first digits of radio IDs (at most 7), not '12345678'"},
      {{"--output-dir", "", "in.bin"}, "--output-dir takes a folder, not ''"},
      {{"--download", "in.bin"}, "INPUT cannot be given with --download: user.csv is the INPUT"},
      {{"in.bin", "--download-only"},
       "INPUT cannot be given with --download: user.csv is the INPUT"},
      {{"--url", "http://127.0.0.1/", "in.bin"}, "--url goes with --download"},
      {{"--connect-timeout", "5", "in.bin"}, "--connect-timeout goes with --download"},
      {{"in.bin", "--stall-timeout", "5"}, "--stall-timeout goes with --download"},
      {{"in.bin", "--ca-file", "ca.pem"}, "--ca-file goes with --download"},
      {{"in.bin", "--max-size", "300"}, "--max-size goes with --download"},
      {{"--download", "--max-size", "0"},
       "--max-size takes whole mebibytes from 1 to 1048576, not '0'"},
      {{"--download", "--max-size", "1048577"},
       "--max-size takes whole mebibytes from 1 to 1048576, not '1048577'"},
      {{"--download-only", "--max-size=1G"},
       "--max-size takes whole mebibytes from 1 to 1048576, not '1G'"},
      {{"--download-only", "--max-size", "-1"},
       "--max-size takes whole mebibytes from 1 to 1048576, not '-1'"},
      {{"--download", "--url"}, "--url: 1 required TEXT missing"},
      {{"--download", "--url", ""}, "--url takes an address, not ''"},
      {{"--download", "--connect-timeout", "0"},
       "--connect-timeout takes whole seconds from 1 to 86400, not '0'"},
      {{"--download", "--connect-timeout", "86401"},
       "--connect-timeout takes whole seconds from 1 to 86400, not '86401'"},
      {{"--download", "--connect-timeout", "+5"},
       "--connect-timeout takes whole seconds from 1 to 86400, not '+5'"},
      {{"--download-only", "--stall-timeout=5s"},
       "--stall-timeout takes whole seconds from 1 to 86400, not '5s'"},
      {{"--download-only", "--stall-timeout", "000001"},
       "--stall-timeout takes whole seconds from 1 to 86400, not '000001'"},
      // The other options are checked before anything is fetched.
      {{"--download", "--layout", "csv"},
       "--layout takes auto, userdb, radioid or md380tools, not 'csv'"},
      // The first wrong thing is the one told, in this order.
      {{"--url", "x"}, "--url goes with --download"},
      {{"--ca-file", "ca.pem", "--stall-timeout", "5", "in.bin"},
       "--stall-timeout goes with --download"},
      {{"--download", "in.bin", "--url", ""},
       "INPUT cannot be given with --download: user.csv is the INPUT"},
      {{"--download", "--connect-timeout", "0", "--url", ""},
       "--connect-timeout takes whole seconds from 1 to 86400, not '0'"},
      {{"--download", "--url", "", "--layout", "csv"}, "--url takes an address, not ''"},
      {{"--layout", "csv", "--output-dir", "", "in.bin"}, "--output-dir takes a folder, not ''"},
      {{"--limit", "0", "--id-prefix", "x", "--country", ",", "--layout", "csv", "in.bin"},
       "--layout takes auto, userdb, radioid or md380tools, not 'csv'"},
      {{"--limit", "0", "--id-prefix", "x", "--country", ",", "in.bin"},
       "--country takes a comma-separated list without empty entries, not ','"},
      {{"--limit", "0", "--id-prefix", "x", "in.bin"},
       "--id-prefix takes the first digits of radio IDs (at most 7), not 'x'"},
  };
  for (const auto& [args, error] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CommandLine line = Parse(args);
    EXPECT_EQ(line.action, Action::kWrongUsage);
    EXPECT_EQ(line.error, error);
    EXPECT_EQ(line.exitCode, 2);
  }
}

// Help and version answer whatever else the command line holds, once CLI11 could read it.
TEST(ParseCommandLine, HelpAndVersionWinOverTheRest) {
  const std::vector<std::pair<Args, Action>> cases = {
      {{"--help"}, Action::kShowHelp},
      {{"-h"}, Action::kShowHelp},
      {{"--version"}, Action::kShowVersion},
      {{"-V"}, Action::kShowVersion},
      {{"-V", "--help"}, Action::kShowHelp},
      {{"-hV"}, Action::kShowHelp},
      {{"in.bin", "--limit", "0", "-h"}, Action::kShowHelp},
      {{"--download", "in.bin", "--version"}, Action::kShowVersion},
      {{"--layout", "csv", "-V"}, Action::kShowVersion},
  };
  for (const auto& [args, action] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CommandLine line = Parse(args);
    EXPECT_EQ(line.action, action) << line.error;
    EXPECT_EQ(line.exitCode, 0);
  }
}

TEST(ParseCommandLine, WrongUsageTextNamesTheProgramTheUsageAndTheHelp) {
  EXPECT_EQ(veltrano::WrongUsageText("no INPUT given"),
            "veltrano-convert: no INPUT given\n"
            "Usage: veltrano-convert [OPTIONS] INPUT\n"
            "   or: veltrano-convert --download [--url URL] [OPTIONS]\n"
            "Try 'veltrano-convert --help' for more information.\n");
}

// Every option that the help lists (at the start of a line, as help2man reads them) is one that
// the command line takes; the help tells the address that a download fetches by default.
TEST(ParseCommandLine, TheHelpListsOptionsThatAreTaken) {
  const std::string help(veltrano::HelpText());
  EXPECT_TRUE(help.starts_with("Usage: veltrano-convert [OPTIONS] INPUT\n"));
  EXPECT_NE(help.find("--url URL         fetch from URL (default " VELTRANO_DATABASE_URL ")\n"),
            std::string::npos);
  // "  -h, --help  ..." and "      --layout LAYOUT  ...": a short name, then the long one.
  const std::regex optionLine("^ {2,6}(?:(-[A-Za-z]), )?(--[a-z-]+)");
  std::vector<std::string> listed;
  std::istringstream lines(help);
  for (std::string text; std::getline(lines, text);) {
    std::smatch names;
    if (!std::regex_search(text, names, optionLine)) continue;
    if (names[1].matched) listed.push_back(names[1]);
    listed.push_back(names[2]);
  }
  EXPECT_THAT(listed, testing::IsSupersetOf({"-h", "--help", "-V", "--version", "--layout",
                                             "--country", "--id-prefix", "--dedupe", "--limit",
                                             "--countries", "--ascii", "--output-dir", "--download",
                                             "--download-only", "--url", "--connect-timeout",
                                             "--stall-timeout", "--max-size", "--ca-file"}));
  for (const std::string& option : listed) {
    const CommandLine line = Parse({option, "1", "--download"});
    EXPECT_THAT(line.error, testing::Not(testing::HasSubstr("not expected"))) << option;
  }
}

TEST(CheckOptionsOnThisSystem, OutputDirMustNameAFolder) {
  veltrano::test::TempFolder temp("veltrano-options-");
  veltrano::test::WriteFileBytes(temp.PathOf("file"), "x");
  ConvertOptions options;
  options.input = "in.bin";
  // A missing last part is made by the run; nothing is made by the check.
  for (const std::string& folder :
       {temp.PathOf(""), temp.path().string(), std::string(), temp.PathOf("missing"),
        temp.PathOf("missing/"), std::string("missing")}) {
    options.run.outputDir = folder;
    EXPECT_EQ(veltrano::CheckOptionsOnThisSystem(options), std::nullopt) << folder;
  }
  EXPECT_FALSE(std::filesystem::exists(temp.PathOf("missing")));
  options.run.outputDir = temp.PathOf("file");
  EXPECT_EQ(veltrano::CheckOptionsOnThisSystem(options),
            "--output-dir: no folder " + temp.PathOf("file"));
  for (const std::string last : {"radio", "radio/"}) {
    options.run.outputDir = temp.PathOf("missing/") + last;
    EXPECT_EQ(veltrano::CheckOptionsOnThisSystem(options),
              "--output-dir: no folder " + options.run.outputDir + " and no folder " +
                  temp.PathOf("missing/") + " to make it in");
  }
}

}  // namespace
