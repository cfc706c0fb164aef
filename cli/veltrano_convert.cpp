// veltrano-convert: the conversion run of the window, from the command line.

#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "conversion/ascii_names.h"
#include "conversion/conversion_lists.h"
#include "conversion/file_io.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "platform/file_system.h"
#include "platform/version_info.h"

#include "cli/download_command.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsageLine =
    "Usage: veltrano-convert [OPTIONS] INPUT\n"
    "   or: veltrano-convert --download [--url URL] [OPTIONS]\n";

constexpr std::string_view kHelp =
    "Usage: veltrano-convert [OPTIONS] INPUT\n"
    "   or: veltrano-convert --download [--url URL] [OPTIONS]\n"
    "Converts the DMR user database INPUT into the contacts file of TYT MD9600/MD2017 radios,\n"
    "written beside it as contacts_users_N.csv (N contacts). The run's log goes to standard\n"
    "output.\n"
    "\n"
    "Input:\n"
    "      --layout LAYOUT   the order of INPUT's fields, one of:\n"
    "                          auto        radioid when the first line is the header of\n"
    "                                      radioid.net's user.csv, userdb otherwise (default)\n"
    "                          userdb      ID, callsign, name, city, region, nickname, country\n"
    "                          radioid     ID, callsign, first name, last name, city, state,\n"
    "                                      country (radioid.net's user.csv)\n"
    "                          md380tools  ID, callsign, name, nickname, city, state, country\n"
    "                                      (the older users.csv of md380tools)\n"
    "\n"
    "Choosing the contacts (the radios take 100000):\n"
    "      --country LIST    keep the records of these countries, comma separated, named as in\n"
    "                        INPUT or by their code in the contacts file (Germany,Austria or\n"
    "                        GER,Austria), letter case ignored\n"
    "      --id-prefix LIST  keep the records whose ID begins with one of these digits, comma\n"
    "                        separated (262,263)\n"
    "      --dedupe          keep only the first record of each ID\n"
    "      --limit N         write at most the first N records that the other choices keep\n"
    "      --countries       print the countries of the records that would be written, with\n"
    "                        their numbers of records, most first, and write nothing\n"
    "\n"
    "Output:\n"
    "      --ascii           write names, cities, regions, nicknames and countries in ASCII\n"
    "                        (transliterated: Muller, Strasse, Moskva); bytes that are not\n"
    "                        UTF-8 are read as Windows-1252 (on Windows this takes the ICU\n"
    "                        of Windows 10 version 1903 and later)\n"
    "      --output-dir DIR  write contacts_users_N.csv into the folder DIR instead\n"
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
    "                        give up when no data comes for SECS seconds (30)\n"
    "      --ca-file FILE    trust the certificate authorities of FILE (PEM) in place of the\n"
    "                        system's (not on Windows)\n"
    "                        A failed or partial download leaves the earlier user.csv as it\n"
    "                        was.\n"
    "\n"
    "  -h, --help            show this help and exit\n"
    "  -V, --version         show the program's version and exit\n"
    "\n"
    "With a choice, the log counts the records left out (\"Lines filtered\") and N is the\n"
    "number of contacts written. More than 100000 contacts give a warning on standard error.\n"
    "\n"
    "Exit status: 0 on success, 1 when INPUT does not exist or the run or the download fails,\n"
    "2 on wrong usage or a wrong option value.\n"
    "Ended by SIGINT, SIGTERM or SIGHUP, it leaves no temporary file and the earlier contacts\n"
    "file and user.csv as they were, and ends by that signal (status 130, 143 or 129 in the\n"
    "shell).\n";

void Print(std::FILE* to, std::string_view text) { std::fwrite(text.data(), 1, text.size(), to); }

// A text bar on standard error, redrawn only when its whole percentage changes.
class TerminalProgress : public veltrano::TransformProgress {
 public:
  ~TerminalProgress() override { EndLine(); }
  // Ends the bar's line, so that what is printed next starts on a line of its own.
  void EndLine() {
    if (!open_) return;
    std::fputc('\n', stderr);
    open_ = false;
  }
  void SetTotalParts(std::uint32_t total) override {
    total_ = total;
    done_ = 0;
    Draw();
  }
  void SetPartsComplete(std::uint32_t done) override {
    done_ = done < total_ ? done : total_;
    Draw();
  }
  std::uint32_t TotalParts() const override { return total_; }

 private:
  void Draw() {
    const int percent = total_ == 0 ? 0 : static_cast<int>(std::uint64_t{done_} * 100 / total_);
    if (percent == shown_) return;
    shown_ = percent;
    constexpr int kWidth = 40;
    std::string bar(kWidth, '.');
    bar.replace(0, static_cast<std::size_t>(percent * kWidth / 100),
                static_cast<std::size_t>(percent * kWidth / 100), '#');
    std::fprintf(stderr, "%s[%s] %3d%%", open_ ? "\r" : "", bar.c_str(), percent);
    std::fflush(stderr);
    open_ = true;
  }

  std::uint32_t total_ = 0;
  std::uint32_t done_ = 0;
  int shown_ = -1;
  bool open_ = false;
};

class NoProgress : public veltrano::TransformProgress {
 public:
  void SetTotalParts(std::uint32_t total) override { total_ = total; }
  void SetPartsComplete(std::uint32_t) override {}
  std::uint32_t TotalParts() const override { return total_; }

 private:
  std::uint32_t total_ = 0;
};

class StdoutLog : public veltrano::TransformLog {
 public:
  explicit StdoutLog(TerminalProgress* bar) : bar_(bar) {}
  void AddLine(std::string_view line) override {
    if (bar_ != nullptr) bar_->EndLine();
    Print(stdout, line);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }

 private:
  TerminalProgress* bar_;
};

#ifndef _WIN32
// Takes the run's temporary file away, then lets the signal end the process as it would have
// (SA_RESETHAND put its default action back; it is delivered once the handler returns), so that
// the shell sees a run ended by that signal.
extern "C" void EndOnSignal(int signal) {
  veltrano::RemoveTemporaryFilesOnSignal();
  ::raise(signal);
}

void EndCleanlyOnSignals() {
  constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : kSignals) {
    // A signal ignored from the start (nohup, a background job) stays ignored.
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}
#endif

// A wrong command line: its message and the usage line on standard error, exit code 2.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "veltrano-convert: %s\n", message.c_str());
  Print(stderr, kUsageLine);
  Print(stderr, "Try 'veltrano-convert --help' for more information.\n");
  return kExitUsage;
}

// A wrong option value, found before anything is read or written.
struct WrongValue {
  std::string message;
};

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

struct CommandLine {
  std::string input;
  veltrano::RunOptions options;
  bool listCountries = false;
};

// Checks the values of the options and puts them into line.options. Throws WrongValue.
void TakeValues(const std::string& layout, const std::vector<std::string>& countries,
                const std::vector<std::string>& idPrefixes, const std::string* limit,
                CommandLine& line) {
  veltrano::RunOptions& options = line.options;
  const auto parsed = veltrano::ParseInputLayout(layout);
  if (!parsed) {
    throw WrongValue{"--layout takes auto, userdb, radioid or md380tools, not '" + layout + "'"};
  }
  options.layout = *parsed;
  options.selection.countries = ListEntries("--country", countries);
  options.selection.idPrefixes = ListEntries("--id-prefix", idPrefixes);
  for (const std::string& prefix : options.selection.idPrefixes) {
    // A radio ID has 7 digits: anything else begins none.
    if (prefix.size() > 7 || prefix.find_first_not_of("0123456789") != std::string::npos) {
      throw WrongValue{"--id-prefix takes the first digits of radio IDs (at most 7), not '" +
                       prefix + "'"};
    }
  }
  if (limit != nullptr) options.selection.limit = PositiveNumber("--limit", *limit);
  if (!options.outputDir.empty()) {
    if (!veltrano::IsExistingFolder(options.outputDir))
      throw WrongValue{"--output-dir: no folder " + options.outputDir};
  }
  if (options.ascii) {
    try {
      veltrano::OpenAsciiTransliterator();
    } catch (const veltrano::EAsciiUnavailable& e) {
      throw WrongValue{std::string("--ascii is not available here: ") + e.what()};
    }
  }
}

void PrintCountries(const std::vector<veltrano::CountryCount>& counts) {
  const int width =
      counts.empty() ? 1 : static_cast<int>(std::to_string(counts.front().records).size());
  for (const veltrano::CountryCount& count : counts) {
    std::string name = count.country.empty() ? std::string("(no country)") : count.country;
    if (!count.code.empty()) name += " (" + count.code + ")";
    std::printf("%*zu  %s\n", width, count.records, name.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("veltrano-convert");
  app.set_help_flag();  // the help is kHelp, written for people
  // On Windows CLI11 would take /name for an option: a path such as /data/UserDb.bin (under
  // Wine, or with forward slashes) is an INPUT.
  app.allow_windows_style_options(false);
  bool help = false;
  bool version = false;
  CommandLine line;
  std::string layout = "auto";
  std::vector<std::string> countries;
  std::vector<std::string> idPrefixes;
  std::string limit;
  app.add_flag("-h,--help", help);
  app.add_flag("-V,--version", version);
  app.add_option("--layout", layout);
  app.add_option("--country", countries)->allow_extra_args(false);
  app.add_option("--id-prefix", idPrefixes)->allow_extra_args(false);
  app.add_flag("--dedupe", line.options.selection.dedupe);
  CLI::Option* const limitOption = app.add_option("--limit", limit);
  app.add_flag("--ascii", line.options.ascii);
  CLI::Option* const outputDirOption = app.add_option("--output-dir", line.options.outputDir);
  app.add_flag("--countries", line.listCountries);
  CLI::Option* const inputOption = app.add_option("INPUT", line.input);
  veltrano::DownloadCommand download;
  bool downloadOnly = false;
  std::string connectTimeout;
  std::string stallTimeout;
  app.add_flag("--download", download.wanted);
  app.add_flag("--download-only", downloadOnly);
  CLI::Option* const downloadSettings[] = {
      app.add_option("--url", download.url),
      app.add_option("--connect-timeout", connectTimeout),
      app.add_option("--stall-timeout", stallTimeout),
      app.add_option("--ca-file", download.caFile),
  };
  // CLI11 reads "--limit=" as "--limit" and takes the next argument for its value.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg.starts_with("--") && arg.find('=') == arg.size() - 1)
      return UsageError(std::string(arg.substr(0, arg.size() - 1)) + " takes a value after '='");
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what());
  }
  if (help) {
    Print(stdout, kHelp);
    return 0;
  }
  if (version) {
    const veltrano::VersionInfo info;
    std::printf("veltrano-convert %s\n", info.String("ProductVersion").c_str());
    return 0;
  }
  if (downloadOnly) {
    download.wanted = true;
    download.convert = false;
  }
  if (download.wanted && inputOption->count() != 0)
    return UsageError("INPUT cannot be given with --download: user.csv is the INPUT");
  if (download.wanted) {
    const std::pair<const char*, std::pair<const std::string*, int*>> timeouts[] = {
        {"--connect-timeout", {&connectTimeout, &download.connectTimeout}},
        {"--stall-timeout", {&stallTimeout, &download.stallTimeout}}};
    for (const auto& [option, value] : timeouts) {
      if (value.first->empty()) continue;
      const std::optional<int> seconds = veltrano::ParseTimeoutSeconds(*value.first);
      if (!seconds) {
        return UsageError(std::string(option) + " takes whole seconds from 1 to 86400, not '" +
                          *value.first + "'");
      }
      *value.second = *seconds;
    }
    if (download.url.empty()) return UsageError("--url takes an address, not ''");
  } else {
    for (const CLI::Option* setting : downloadSettings) {
      if (setting->count() != 0) return UsageError(setting->get_name() + " goes with --download");
    }
    if (inputOption->count() == 0) return UsageError("no INPUT given");
  }
  if (outputDirOption->count() != 0 && line.options.outputDir.empty())
    return UsageError("--output-dir takes a folder, not ''");
  try {
    TakeValues(layout, countries, idPrefixes, limitOption->count() != 0 ? &limit : nullptr, line);
  } catch (const WrongValue& wrong) {
    return UsageError(wrong.message);
  }

  if (download.wanted) {
    // The other options were checked first: a wrong value costs no download.
    if (const std::optional<int> failure = veltrano::RunDownload(download)) return *failure;
    if (!download.convert) return 0;
    line.input = std::string(veltrano::kDownloadTarget);
  }

  // The window's test: whatever else than a regular file stands there counts as missing.
  if (!veltrano::IsExistingFile(line.input)) {
    std::fprintf(stderr, "File not exists or blocked\n");
    return kExitFailure;
  }

#ifndef _WIN32
  EndCleanlyOnSignals();
#endif
  auto lists = std::make_unique<veltrano::ConversionLists>();
  veltrano::FillRegionTable(*lists);
  if (line.listCountries) {
    try {
      PrintCountries(veltrano::CountCountries(line.input, *lists, line.options));
    } catch (const std::exception& e) {
      std::fflush(stdout);
      std::fprintf(stderr, "%s\n", e.what());
      return kExitFailure;
    }
    return std::fflush(stdout) == 0 ? 0 : kExitFailure;
  }

  std::unique_ptr<veltrano::TransformProgress> progress;
  TerminalProgress* bar = nullptr;
  if (veltrano::StandardErrorIsTerminal()) {
    auto terminal = std::make_unique<TerminalProgress>();
    bar = terminal.get();
    progress = std::move(terminal);
  } else {
    progress = std::make_unique<NoProgress>();
  }
  StdoutLog log(bar);
  std::uint64_t written = 0;
  try {
    written = veltrano::RunTransform(line.input, *lists, log, *progress, line.options);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    progress.reset();  // ends the bar's line before the message
    std::fprintf(stderr, "%s\n", e.what());
    return kExitFailure;
  }
  progress.reset();
  if (std::fflush(stdout) != 0) return kExitFailure;
  if (written > veltrano::kRadioContactCapacity) {
    std::fprintf(stderr, "%s\n", veltrano::CapacityWarning(written).c_str());
  }
  return 0;
}
