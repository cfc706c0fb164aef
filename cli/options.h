// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/fill_plan.h"
#include "conversion/run_options.h"

#include "cli/download_command.h"

// The command line of veltrano-convert: what it asks for, its help and its usage messages.

namespace veltrano {

// The exit code of a wrong command line or a wrong option value.
inline constexpr int kExitUsage = 2;

// What a well-formed command line asks the program to do.
struct ConvertOptions {
  std::string input;  // INPUT; empty with --download, whose user.csv takes its place
  RunOptions run;     // run.selection.countries stays empty: --country gives rows
  // --country: the rows of the fill, most wanted first (countries, and regions COUNTRY/REGION).
  std::vector<RowItem> rows;
  // --fill: fill the places that the rows leave with the nearest records.
  bool fill = false;
  // --add: the user's own contact files, in their order, written first.
  std::vector<std::string> ownFiles;
  bool listCountries = false;  // --countries: count the records, write nothing
  DownloadCommand download;
};

// A command line read: what to do, with what, or why it is wrong.
struct CommandLine {
  enum class Action { kConvert, kShowHelp, kShowVersion, kWrongUsage };
  Action action = Action::kConvert;
  ConvertOptions options;  // with kConvert
  std::string error;       // with kWrongUsage: what is wrong ("no INPUT given")
  int exitCode = 0;        // where the program ends without a run: 0, or kExitUsage
};

// Reads the arguments after the program's name. Checks every option value that can be checked
// without asking the system (see CheckOptionsOnThisSystem), so that a wrong one costs no
// download and no read. Prints nothing and throws nothing beyond std::bad_alloc.
CommandLine ParseCommandLine(std::span<const std::string> args);

// Returns the message of the first option that this system cannot serve (--output-dir naming a
// file, or a missing folder whose parent folder is missing too; --ascii without ICU's
// transliterator), or nothing. A wrong usage too, exit code kExitUsage.
std::optional<std::string> CheckOptionsOnThisSystem(const ConvertOptions& options);

// Makes the folder of --output-dir when it is missing (only its last part: its parent folder must
// exist), with the mode 0777 less the umask, for a run that writes into it. Returns the message
// when it cannot be made, or nothing. Throws nothing beyond std::bad_alloc.
std::optional<std::string> MakeOutputFolder(const RunOptions& run);

// Returns the text of --help, for standard output.
std::string_view HelpText();

// Returns the text of --version, for standard output: the program's name with version, and its
// licence.
std::string VersionText(std::string_view version);

// Returns what standard error gets for a wrong usage: error, the usage lines and the pointer to
// --help.
std::string WrongUsageText(std::string_view error);

}  // namespace veltrano
