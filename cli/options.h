#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "conversion/run_options.h"

#include "cli/download_command.h"

// The command line of veltrano-convert: what it asks for, its help and its usage messages.

namespace veltrano {

// The exit code of a wrong command line or a wrong option value.
inline constexpr int kExitUsage = 2;

// What a well-formed command line asks the program to do.
struct ConvertOptions {
  std::string input;  // INPUT; empty with --download, whose user.csv takes its place
  RunOptions run;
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

// Returns the message of the first option that this system cannot serve (--output-dir naming no
// folder, --ascii without ICU's transliterator), or nothing. A wrong usage too, exit code
// kExitUsage.
std::optional<std::string> CheckOptionsOnThisSystem(const ConvertOptions& options);

// Returns the text of --help, for standard output.
std::string_view HelpText();

// Returns what standard error gets for a wrong usage: error, the usage lines and the pointer to
// --help.
std::string WrongUsageText(std::string_view error);

}  // namespace veltrano
