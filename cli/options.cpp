// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstddef>
#include <system_error>
#include <utility>
#include <vector>

#include "conversion/ascii_names.h"
#include "conversion/input_layout.h"
#include "platform/file_system.h"

namespace veltrano {
namespace {

constexpr std::string_view kUsageLines =
    "Usage: veltrano-convert [OPTIONS] INPUT\n"
    "   or: veltrano-convert --download [--url URL] [OPTIONS]\n";

constexpr std::string_view kHelpAfterUsage =
    "Converts the DMR user database INPUT into the contacts file of TYT MD9600/MD2017 radios,\n"
    "written beside it as contacts_users_N.csv (N contacts). The run's log goes to standard\n"
    "output.\n"
    "\n"
    "Input:\n"
    // help2man makes the manual page from this text: an option's description is one block of
    // lines indented alike, without a table or a paragraph of its own inside it.
    "      --layout LAYOUT   the order of INPUT's fields: auto (the default) reads INPUT as\n"
    "                        radioid when its first line is the header of radioid.net's\n"
    "                        user.csv, as userdb otherwise; userdb is ID, callsign, name, city,\n"
    "                        region, nickname, country; radioid is ID, callsign, first name,\n"
    "                        last name, city, state, country (radioid.net's user.csv);\n"
    "                        md380tools is ID, callsign, name, nickname, city, state, country\n"
    "                        (the older users.csv of md380tools)\n"
    "\n"
    "Choosing the contacts (the radios take 100000):\n"
    "      --country LIST    keep the records of these countries and regions, comma separated,\n"
    "                        most wanted first: a country named as in INPUT or by its code in\n"
    "                        the contacts file (Germany,Austria or GER,Austria), or one region\n"
    "                        of it as COUNTRY/REGION (\"United States/North Carolina,United\n"
    "                        States\"; COUNTRY/ alone for its records without a region), letter\n"
    "                        case ignored; a backslash takes the next character as it is (\\,\n"
    "                        \\/ \\\\); each item takes only records that no earlier item took\n"
    "      --fill            fill the radio's 100000 places (N with --limit N): first the\n"
    "                        records of --country in its order, then the other records of the\n"
    "                        countries whose regions were chosen, then the others by how near\n"
    "                        their ID's first three digits are to those of the chosen records;\n"
    "                        without --country the first records of INPUT\n"
    "      --add FILE        write the contacts of FILE (own contacts, in any layout that INPUT\n"
    "                        may have) first, in their order, in place of INPUT's records of\n"
    "                        the same IDs; they count against --limit and --fill's places;\n"
    "                        given more than once, the files in their order, an ID of an\n"
    "                        earlier file left out of a later one\n"
    "      --id-prefix LIST  keep the records whose ID begins with one of these digits, comma\n"
    "                        separated (262,263)\n"
    "      --dedupe          keep only the first record of each ID (with --country, the first\n"
    "                        in its order)\n"
    "      --limit N         write at most N records: the first that the other choices keep,\n"
    "                        with --country those of its first items\n"
    "      --countries       print the countries of the records that would be written, with\n"
    "                        their numbers of records, most first, each with its regions\n"
    "                        under it, and write nothing\n"
    "\n"
    "Output:\n"
    "      --ascii           write names, cities, regions, nicknames and countries in ASCII\n"
    "                        (transliterated: Muller, Strasse, Moskva); bytes that are not\n"
    "                        UTF-8 are read as Windows-1252 (on Windows this takes the ICU\n"
    "                        of Windows 10 version 1903 and later)\n"
    "      --output-dir DIR  write contacts_users_N.csv into the folder DIR instead; a missing\n"
    "                        DIR is made when the folder it would be in exists\n"
    "\n"
    "Fetching the database (in place of INPUT):\n"
    "      --download        fetch the database into user.csv in the current folder, then\n"
    "                        convert user.csv as INPUT with the other options; an unchanged\n"
    "                        database is not fetched again (\"user.csv is up to date\")\n"
    "      --download-only   fetch user.csv and do not convert it\n"
    "      --url URL         fetch from URL (default " VELTRANO_DATABASE_URL
    ")\n"
    "      --connect-timeout SECS\n"
    "                        give up when no connection is made within SECS seconds (30)\n"
    "      --stall-timeout SECS\n"
    "                        give up when no data comes for SECS seconds, or less than\n"
    "                        1 KiB a second over SECS seconds (30)\n"
    "      --max-size MIB    refuse a copy larger than MIB mebibytes (256)\n"
    "      --ca-file FILE    trust the certificate authorities of FILE (PEM) in place of the\n"
    "                        system's (not on Windows)\n"
    "\n"
    "  -h, --help            show this help and exit\n"
    "  -V, --version         show the program's version and exit\n"
    "\n"
    "With a choice, the log counts the records left out (\"Lines filtered\") and N is the\n"
    "number of contacts written. More than 100000 contacts give a warning on standard error.\n"
    "Whatever the order of --country, the contacts file keeps the order of INPUT.\n"
    "\n"
    "A failed, partial or oversized download leaves the earlier user.csv as it was.\n"
    "\n"
    "Exit status: 0 on success, 1 when INPUT does not exist or the run or the download fails,\n"
    "2 on wrong usage or a wrong option value.\n"
    "Ended by SIGINT, SIGTERM or SIGHUP, it leaves no temporary file and the earlier contacts\n"
    "file and user.csv as they were, and ends by that signal (status 130, 143 or 129 in the\n"
    "shell).\n";

// A wrong option value, found before anything is read, fetched or written.
struct WrongValue {
  std::string message;
};

// The arguments as CLI11 took them, before their values are checked.
struct GivenArguments {
  bool help = false;
  bool version = false;
  bool downloadOnly = false;
  std::string layout = "auto";
  std::vector<std::string> countries;
  std::vector<std::string> idPrefixes;
  std::optional<std::string> limit;
  std::string connectTimeout;  // empty: the default
  std::string stallTimeout;
  std::string maxSize;
  bool inputGiven = false;
  bool outputDirGiven = false;
  std::string downloadSettingGiven;  // the first of --url ... --ca-file given, if any
};

// Returns the message for an option written "--name=" with nothing after the '='. CLI11 would
// take it for "--name" and the next argument for its value.
std::optional<std::string> ValueMissingAfterEquals(std::span<const std::string> args) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg.starts_with("--") && arg.find('=') == arg.size() - 1)
      return arg.substr(0, arg.size() - 1) + " takes a value after '='";
  }
  return std::nullopt;
}

// Binds every option to given or options and parses args. Throws CLI::ParseError.
void ReadArguments(std::span<const std::string> args, GivenArguments& given,
                   ConvertOptions& options) {
  CLI::App app("veltrano-convert");
  app.set_help_flag();  // the help is HelpText(), written for people
  // On Windows CLI11 would take /name for an option: a path such as /data/UserDb.bin (under
  // Wine, or with forward slashes) is an INPUT.
  app.allow_windows_style_options(false);
  app.add_flag("-h,--help", given.help);
  app.add_flag("-V,--version", given.version);
  app.add_option("--layout", given.layout);
  app.add_option("--country", given.countries)->allow_extra_args(false);
  app.add_option("--id-prefix", given.idPrefixes)->allow_extra_args(false);
  app.add_flag("--dedupe", options.run.selection.dedupe);
  app.add_flag("--fill", options.fill);
  app.add_option("--add", options.ownFiles)->allow_extra_args(false);
  std::string limit;
  CLI::Option* const limitOption = app.add_option("--limit", limit);
  app.add_flag("--ascii", options.run.ascii);
  CLI::Option* const outputDirOption = app.add_option("--output-dir", options.run.outputDir);
  app.add_flag("--countries", options.listCountries);
  CLI::Option* const inputOption = app.add_option("INPUT", options.input);
  DownloadCommand& download = options.download;
  app.add_flag("--download", download.wanted);
  app.add_flag("--download-only", given.downloadOnly);
  const CLI::Option* const downloadSettings[] = {
      app.add_option("--url", download.url),
      app.add_option("--connect-timeout", given.connectTimeout),
      app.add_option("--stall-timeout", given.stallTimeout),
      app.add_option("--max-size", given.maxSize),
      app.add_option("--ca-file", download.caFile),
  };
  app.parse(std::vector<std::string>(args.rbegin(), args.rend()));  // CLI11 takes them last first

  if (limitOption->count() != 0) given.limit = std::move(limit);
  given.inputGiven = inputOption->count() != 0;
  given.outputDirGiven = outputDirOption->count() != 0;
  for (const CLI::Option* setting : downloadSettings) {
    if (setting->count() != 0) {
      given.downloadSettingGiven = setting->get_name();
      break;
    }
  }
}

// Returns the whole number text from 1 to most, written with digits alone and at most as many
// as most has (no sign, no blank, no overflow), or nothing.
std::optional<int> WholeNumber(const std::string& text, int most) {
  int number = 0;
  if (!text.empty() && text.size() <= std::to_string(most).size() &&
      text.find_first_not_of("0123456789") == text.npos)
    std::from_chars(text.data(), text.data() + text.size(), number);
  if (number < 1 || number > most) return std::nullopt;
  return number;
}

// Returns a time-out in whole seconds from 1 to a day. Throws WrongValue.
int TimeoutSeconds(std::string_view option, const std::string& text) {
  if (const std::optional<int> seconds = WholeNumber(text, 86400)) return *seconds;
  throw WrongValue{std::string(option) + " takes whole seconds from 1 to 86400, not '" + text +
                   "'"};
}

// Either INPUT or --download, whose settings go with it alone. Throws WrongValue.
void CheckInputOrDownload(const GivenArguments& given, DownloadCommand& download) {
  if (given.downloadOnly) {
    download.wanted = true;
    download.convert = false;
  }
  if (!download.wanted) {
    if (!given.downloadSettingGiven.empty())
      throw WrongValue{given.downloadSettingGiven + " goes with --download"};
    if (!given.inputGiven) throw WrongValue{"no INPUT given"};
    return;
  }
  if (given.inputGiven)
    throw WrongValue{"INPUT cannot be given with --download: user.csv is the INPUT"};
  if (!given.connectTimeout.empty())
    download.connectTimeout = TimeoutSeconds("--connect-timeout", given.connectTimeout);
  if (!given.stallTimeout.empty())
    download.stallTimeout = TimeoutSeconds("--stall-timeout", given.stallTimeout);
  if (!given.maxSize.empty()) {
    // Up to a tebibyte: a hundred thousand times today's database.
    const std::optional<int> mebibytes = WholeNumber(given.maxSize, 1 << 20);
    if (!mebibytes) {
      throw WrongValue{"--max-size takes whole mebibytes from 1 to 1048576, not '" + given.maxSize +
                       "'"};
    }
    download.maxSizeMebibytes = *mebibytes;
  }
  if (download.url.empty()) throw WrongValue{"--url takes an address, not ''"};
}

// Returns the entries of the comma-separated lists values (an option given more than once adds
// its lists), without the blanks around each. Throws WrongValue for an empty entry.
std::vector<std::string> ListEntries(const std::string& option,
                                     const std::vector<std::string>& values) {
  std::vector<std::string> entries;
  for (const std::string& value : values) {
    std::size_t from = 0;
    for (;;) {
      const std::size_t comma = value.find(',', from);
      const std::string entry =
          value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      const auto first = entry.find_first_not_of(" \t");
      if (first == std::string::npos) {
        throw WrongValue{option + " takes a comma-separated list without empty entries, not '" +
                         value + "'"};
      }
      entries.push_back(entry.substr(first, entry.find_last_not_of(" \t") - first + 1));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
  }
  return entries;
}

// Returns the positive whole number text. Throws WrongValue.
std::size_t PositiveNumber(const std::string& option, const std::string& text) {
  std::size_t number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end || number == 0) {
    throw WrongValue{option + " takes a positive whole number, not '" + text + "'"};
  }
  return number;
}

// Returns the rows of the --country values (an option given more than once adds its lists).
// Throws WrongValue for an empty entry or one that does not read.
std::vector<RowItem> RowEntries(const std::vector<std::string>& values) {
  std::vector<RowItem> rows;
  for (const std::string& value : values) {
    for (const std::string_view entry : SplitRowList(value)) {
      if (entry.find_first_not_of(" \t") == std::string_view::npos) {
        throw WrongValue{"--country takes a comma-separated list without empty entries, not '" +
                         value + "'"};
      }
      std::optional<RowItem> item = ParseRowItem(entry);
      if (!item) {
        throw WrongValue{
            "--country takes COUNTRY or COUNTRY/REGION, with a backslash before a comma, slash "
            "or backslash of a name, not '" +
            std::string(entry) + "'"};
      }
      rows.push_back(std::move(*item));
    }
  }
  return rows;
}

// Checks the values of the conversion's options and puts them into options. Throws WrongValue.
void TakeValues(const GivenArguments& given, ConvertOptions& options) {
  RunOptions& run = options.run;
  if (given.outputDirGiven && run.outputDir.empty())
    throw WrongValue{"--output-dir takes a folder, not ''"};
  const auto layout = ParseInputLayout(given.layout);
  if (!layout) {
    throw WrongValue{"--layout takes auto, userdb, radioid or md380tools, not '" + given.layout +
                     "'"};
  }
  run.layout = *layout;
  options.rows = RowEntries(given.countries);
  run.selection.idPrefixes = ListEntries("--id-prefix", given.idPrefixes);
  for (const std::string& prefix : run.selection.idPrefixes) {
    // A radio ID has 7 digits: anything else begins none.
    if (prefix.size() > 7 || prefix.find_first_not_of("0123456789") != std::string::npos) {
      throw WrongValue{"--id-prefix takes the first digits of radio IDs (at most 7), not '" +
                       prefix + "'"};
    }
  }
  if (given.limit) run.selection.limit = PositiveNumber("--limit", *given.limit);
}

// Returns the folder that holds the last part of folder, "." for the current one. On Windows
// both slashes separate, as a user may write either, and a drive's name ends in ':'.
std::string ParentFolder(std::string folder) {
#ifdef _WIN32
  constexpr std::string_view kSeparators = "\\/";
  constexpr std::string_view kFolderEnds = "\\/:";
#else
  constexpr std::string_view kSeparators = "/";
  constexpr std::string_view kFolderEnds = "/";
#endif
  while (folder.size() > 1 && kSeparators.find(folder.back()) != std::string_view::npos)
    folder.pop_back();
  const std::size_t end = folder.find_last_of(kFolderEnds);
  return end == std::string::npos ? std::string(".") : folder.substr(0, end + 1);
}

// A command line that ends the program without a run.
CommandLine NoRun(CommandLine::Action action, std::string error = {}) {
  CommandLine line;
  line.action = action;
  line.error = std::move(error);
  line.exitCode = action == CommandLine::Action::kWrongUsage ? kExitUsage : 0;
  return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
  using Action = CommandLine::Action;
  if (std::optional<std::string> error = ValueMissingAfterEquals(args))
    return NoRun(Action::kWrongUsage, std::move(*error));
  GivenArguments given;
  CommandLine line;
  try {
    ReadArguments(args, given, line.options);
  } catch (const CLI::ParseError& e) {
    return NoRun(Action::kWrongUsage, e.what());
  }
  // Help and version answer whatever else the command line holds.
  if (given.help) return NoRun(Action::kShowHelp);
  if (given.version) return NoRun(Action::kShowVersion);
  try {
    CheckInputOrDownload(given, line.options.download);
    TakeValues(given, line.options);
  } catch (const WrongValue& wrong) {
    return NoRun(Action::kWrongUsage, wrong.message);
  }
  return line;
}

std::optional<std::string> CheckOptionsOnThisSystem(const ConvertOptions& options) {
  const std::string& outputDir = options.run.outputDir;
  if (!outputDir.empty() && !IsExistingFolder(outputDir)) {
    if (IsExistingFile(outputDir)) return "--output-dir: no folder " + outputDir;
    // Made when the run writes; only its last part: a missing parent is more likely a typing
    // error than a tree to make.
    const std::string parent = ParentFolder(outputDir);
    if (!IsExistingFolder(parent))
      return "--output-dir: no folder " + outputDir + " and no folder " + parent + " to make it in";
  }
  if (options.run.ascii) {
    try {
      OpenAsciiTransliterator();
    } catch (const EAsciiUnavailable& e) {
      return std::string("--ascii is not available here: ") + e.what();
    }
  }
  return std::nullopt;
}

std::optional<std::string> MakeOutputFolder(const RunOptions& run) {
  if (run.outputDir.empty() || IsExistingFolder(run.outputDir)) return std::nullopt;
  if (const std::optional<std::string> reason = MakeFolder(run.outputDir))
    return "--output-dir: the folder " + run.outputDir + " cannot be made: " + *reason;
  return std::nullopt;
}

std::string_view HelpText() {
  static const std::string text = std::string(kUsageLines) + std::string(kHelpAfterUsage);
  return text;
}

std::string VersionText(std::string_view version) {
  return "veltrano-convert " + std::string(version) +
         "\n"
         "Copyright (C) 2026 The Veltrano developers.\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string WrongUsageText(std::string_view error) {
  return "veltrano-convert: " + std::string(error) + "\n" + std::string(kUsageLines) +
         "Try 'veltrano-convert --help' for more information.\n";
}

}  // namespace veltrano
