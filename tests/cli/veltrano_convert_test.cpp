// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-convert as a user runs it: its output streams, exit codes and the contacts file.

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/files.h"

extern char** environ;

namespace {

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

using veltrano::test::ReadFileBytes;

class VeltranoConvert : public testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  std::string WriteInput(const std::string& bytes, const std::string& name = "UserDb.bin") {
    veltrano::test::WriteFileBytes(PathOf(name), bytes);
    return PathOf(name);
  }

  std::vector<char*> Argv(std::vector<std::string>& args) const {
    args.insert(args.begin(), VELTRANO_CONVERT);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
  }

  // Runs the tool with standard output and standard error going to files.
  Outcome Run(std::vector<std::string> args) const {
    const std::string outPath = PathOf(".stdout");
    const std::string errPath = PathOf(".stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv = Argv(args);
    pid_t child = -1;
    Outcome outcome;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(child, &status, 0);
      outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = ReadFileBytes(outPath);
    outcome.err = ReadFileBytes(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return outcome;
  }

  veltrano::test::TempFolder temp_{"veltrano-cli-"};
  const std::filesystem::path folder_ = temp_.path();
};

TEST_F(VeltranoConvert, ConvertsAndLogsToStandardOutput) {
  const std::string input = WriteInput(
      "820\r\n"
      "1234567,DL1ABC,Hans Muster,Mainz,Rheinland-Pfalz,,Germany\r\n"
      "123456,DL1ABC,Hans,Mainz,Hessen,Hans,Germany\r\n");
  const Outcome run = Run({input});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "File name read: " + input +
                         "\nLines found: 3\nLines accepted : 1\nLines ignored  : 1\n"
                         "File written to: " +
                         PathOf("contacts_users_1.csv") + "\n=====> Done <======\n");
  EXPECT_EQ(run.err, "") << "no progress bar when standard error is no terminal";
  EXPECT_EQ(ReadFileBytes(PathOf("contacts_users_1.csv")), "1234567,DL1ABC Hans,Mainz|RLP|GER\r\n");
}

TEST_F(VeltranoConvert, MissingInputExitsWithOne) {
  std::filesystem::create_directory(PathOf("folder.bin"));
  for (const std::string& input :
       {PathOf("gone.bin"), PathOf("folder.bin"), std::string("/dev/null"), std::string()}) {
    const Outcome run = Run({input});
    EXPECT_EQ(run.exitCode, 1) << input;
    EXPECT_EQ(run.out, "") << input;
    EXPECT_EQ(run.err, "File not exists or blocked\n") << input;
  }
}

TEST_F(VeltranoConvert, FailedRunPrintsItsMessageAndExitsWithOne) {
  const std::string input = WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  std::filesystem::create_directory(PathOf("contacts_users_1.csv"));
  const Outcome run = Run({input});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "File name read: " + input +
                         "\nLines found: 1\nLines accepted : 1\nLines ignored  : 0\n");
  EXPECT_EQ(run.err, "Datei \"" + PathOf("contacts_users_1.csv") +
                         "\" kann nicht erstellt werden. Is a directory\n");
}

// A database saved as UTF-16 gave no contacts and exit 0; it is refused before anything is
// written, also when only its countries are asked for.
TEST_F(VeltranoConvert, Utf16InputExitsWithOneAndWritesNothing) {
  const std::string input =
      WriteInput(std::string("\xFF\xFE"
                             "8\0"
                             "2\0"
                             "0\0"
                             "\r\0"
                             "\n\0",
                             12));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{input}, std::vector<std::string>{"--countries", input}}) {
    const Outcome run = Run(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "UTF-16 text is not read: save the database as UTF-8 or ANSI\n");
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder_), {}),
              std::vector<std::filesystem::path>{input});
  }
}

// A CSV saved with ';' between its fields gave an empty contacts file and exit 0; it is refused
// once the counts are printed, and nothing is written. A lone size line still writes
// contacts_users_0.csv.
TEST_F(VeltranoConvert, FileThatIsNoUserDatabaseExitsWithOneAndWritesNothing) {
  const std::string input = WriteInput(
      "1234567;SP9ABC;Jan;Krakow;Malopolskie;;Poland\r\n"
      "2601234;SP9XYZ;Anna;Warszawa;Mazowieckie;;Poland\r\n",
      "users.csv");
  const Outcome run = Run({input});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "File name read: " + input +
                         "\nLines found: 2\nLayout: user database\nLines accepted : 0\n"
                         "Lines ignored  : 0\n");
  EXPECT_EQ(run.err, "Not a user database: its fields are separated by ';'; save it with commas\n");
  EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder_), {}),
            std::vector<std::filesystem::path>{input});

  std::filesystem::remove(input);
  const std::string sizeLine = WriteInput("820\r\n");
  const Outcome lone = Run({sizeLine});
  EXPECT_EQ(lone.exitCode, 0);
  EXPECT_EQ(ReadFileBytes(PathOf("contacts_users_0.csv")), "");
}

// The records after a NUL byte are not read, and the output says so.
TEST_F(VeltranoConvert, NulByteIsNamedAfterTheCount) {
  const std::string input =
      WriteInput(std::string("1234567,DL1ABC,Hans,Mainz,,,Germany\n\0"
                             "7654321,DL9XYZ,Uwe,Berlin,Berlin,,Germany\n",
                             79));
  const Outcome run = Run({input});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "File name read: " + input +
                         "\nLines found: 1\nReading stopped at a NUL byte in line 2 (byte 36); "
                         "the rest of the file is not read.\nLines accepted : 1\n"
                         "Lines ignored  : 0\nFile written to: " +
                         PathOf("contacts_users_1.csv") + "\n=====> Done <======\n");
}

TEST_F(VeltranoConvert, WrongUsageExitsWithTwoAndWritesNothing) {
  const std::string input = WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n");
  // Each with the start of its message.
  const std::vector<std::pair<std::vector<std::string>, std::string>> wrong = {
      {{}, "no INPUT given"},
      {{"--"}, "no INPUT given"},
      {{"a.bin", "b.bin"}, "The following argument was not expected: b.bin"},
      {{"--bogus", input}, "The following argument was not expected: --bogus"},
      {{"-x", input}, "The following argument was not expected: -x"},
      {{"--layout", "csv", input}, "--layout takes auto, userdb, radioid or md380tools, not 'csv'"},
      {{"--layout=", input}, "--layout takes a value after '='"},
      {{input, "--limit"}, "--limit"},
      {{"--limit", "0", input}, "--limit takes a positive whole number, not '0'"},
      {{"--limit=-3", input}, "--limit takes a positive whole number, not '-3'"},
      {{"--limit", "5x", input}, "--limit takes a positive whole number, not '5x'"},
      {{"--limit", "99999999999999999999999", input}, "--limit takes a positive whole number"},
      {{"--country", "", input}, "--country takes a comma-separated list without empty entries"},
      {{"--country", "GER,,AUT", input},
       "--country takes a comma-separated list without empty entries, not 'GER,,AUT'"},
      {{"--country=", input}, "--country takes a value after '='"},
      {{"--id-prefix", " , ", input}, "--id-prefix takes a comma-separated list"},
      {{"--id-prefix", "26x", input},
       "--id-prefix takes the first digits of radio IDs (at most 7), not '26x'"},
      {{"--id-prefix", "12345678", input}, "--id-prefix takes the first digits of radio IDs"},
      {{"--output-dir", PathOf("missing/radio"), input},
       "--output-dir: no folder " + PathOf("missing/radio") + " and no folder " +
           PathOf("missing/") + " to make it in"},
      {{"--output-dir", input, input}, "--output-dir: no folder " + input},
      {{"--output-dir", "", input}, "--output-dir takes a folder, not ''"}};
  for (const auto& [args, message] : wrong) {
    SCOPED_TRACE(testing::PrintToString(args));
    const Outcome run = Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("veltrano-convert: " + message, 0), 0u) << run.err;
    EXPECT_NE(run.err.find("\nUsage: veltrano-convert [OPTIONS] INPUT\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(PathOf("contacts_users_1.csv")));
  }
}

// The options' forms as users write them, and what each keeps of the database.
TEST_F(VeltranoConvert, OptionsChooseTheContacts) {
  const std::string input = WriteInput(
      "2620001,DL1ABC,Hans,Mainz,Rheinland-Pfalz,,Germany\n"
      "2320002,OE1ABC,Franz,Wien,,,Austria\n"
      "2620001,DL1ABC,Hans,Bonn,,,Germany\n"
      "3100004,K4SWL,Thomas,Swannanoa,,,United States\n");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--limit", "1"}, "2620001,DL1ABC Hans,Mainz|RLP|GER\r\n"},
      {{"--limit=1"}, "2620001,DL1ABC Hans,Mainz|RLP|GER\r\n"},
      {{"--country", "austria, USA"},
       "2320002,OE1ABC Franz,Wien|Austria\r\n3100004,K4SWL Thomas,Swannanoa|USA\r\n"},
      {{"--country=AUSTRIA", "--country", "united states"},
       "2320002,OE1ABC Franz,Wien|Austria\r\n3100004,K4SWL Thomas,Swannanoa|USA\r\n"},
      {{"--id-prefix=262", "--dedupe"}, "2620001,DL1ABC Hans,Mainz|RLP|GER\r\n"},
      {{"--id-prefix", "232,31", "--limit", "1"}, "2320002,OE1ABC Franz,Wien|Austria\r\n"}};
  for (auto [args, contacts] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const std::size_t written = std::count(contacts.begin(), contacts.end(), '\n');
    args.push_back(input);
    const Outcome run = Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Lines ignored  : 0\nLines filtered : " + std::to_string(4 - written) +
                           "\nFile written to: "),
              std::string::npos)
        << run.out;
    const std::string output = PathOf("contacts_users_" + std::to_string(written) + ".csv");
    EXPECT_EQ(ReadFileBytes(output), contacts);
    std::filesystem::remove(output);
  }
}

// Rows of countries and regions in the order wanted, the fill of the places left, the escapes
// of a name; the contacts file keeps the database's order whatever the order of the rows.
TEST_F(VeltranoConvert, CountryRowsAndTheFillChooseTheContacts) {
  const std::string input = WriteInput(
      "3100001,K1,A,Raleigh,North Carolina,,United States\n"
      "3100002,K2,B,Richmond,Virginia,,United States\n"
      "2620003,K3,C,Mainz,Rheinland-Pfalz,,Germany\n"
      "3110004,K4,D,Durham, north carolina ,,United States\n"
      "3020005,K5,E,Toronto,Ontario,,Canada\n"
      "2620006,K6,F,Bonn,,,GER\n"
      "3100007,K7,G,Here,A/B,,United States\n"
      "2320008,K8,H,Wien,,,Back\\Land\n");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--country", "United States/North Carolina", "--fill", "--limit", "3"}, "124"},
      {{"--country", "Canada", "--fill", "--limit", "2"}, "15"},
      {{"--country", "United States,Canada", "--limit", "2"}, "12"},
      {{"--country", "Canada,United States", "--limit", "2"}, "15"},
      {{"--country", "United States/A\\/B"}, "7"},
      {{"--country", "Back\\\\Land"}, "8"},
      {{"--country", "Germany/"}, "6"},
      // The record whose country is the code GER is Germany's.
      {{"--country", "germany"}, "36"},
      {{"--fill", "--limit", "2"}, "12"},
      {{"--country", "Nowhere", "--fill", "--limit", "1"}, "1"},
      {{"--country", "Nowhere"}, ""}};
  for (auto [args, kept] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    args.push_back(input);
    const Outcome run = Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string output = PathOf("contacts_users_" + std::to_string(kept.size()) + ".csv");
    const std::string contacts = ReadFileBytes(output);
    std::string written;
    for (std::size_t at = 0; at < contacts.size(); at = contacts.find('\n', at) + 1)
      written += contacts[at + 6];
    EXPECT_EQ(written, kept);
    std::filesystem::remove(output);
  }

  const Outcome listed = Run({"--countries", input});
  EXPECT_EQ(listed.exitCode, 0) << listed.err;
  EXPECT_EQ(listed.out,
            "4  United States (USA)\n"
            "    2  North Carolina\n"
            "    1  A/B\n"
            "    1  Virginia\n"
            "2  Germany (GER)\n"
            "    1  (no region)\n"
            "    1  Rheinland-Pfalz (RLP)\n"
            "1  Back\\Land\n"
            "1  Canada (CAN)\n"
            "    1  Ontario\n");
  // What the choice writes.
  EXPECT_EQ(Run({"--countries", "--country", "Canada", "--fill", "--limit", "2", input}).out,
            "1  Canada (CAN)\n"
            "    1  Ontario\n"
            "1  United States (USA)\n"
            "    1  North Carolina\n");
}

// Own contacts first, in their files' order, in place of the database's records of their IDs;
// a file that is missing stops the run before anything is written, naming it.
TEST_F(VeltranoConvert, AddWritesOwnContactsFirst) {
  const std::string input = WriteInput(
      "3100001,K1,A,Raleigh,North Carolina,,United States\n"
      "3100002,K2,B,Richmond,Virginia,,United States\n"
      "2620003,K3,C,Mainz,Rheinland-Pfalz,,Germany\n");
  const std::string own = WriteInput("3100002,O1,Own,Here,,,Friend\n", "own.csv");
  const std::string more = WriteInput("9990001,O2,Own,There,,,Friend\n", "more.csv");
  Outcome run = Run({"--add", own, "--add=" + more, "--limit", "3", input});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFileBytes(PathOf("contacts_users_3.csv")),
            "3100002,O1 Own,Here|Friend\r\n9990001,O2 Own,There|Friend\r\n"
            "3100001,K1 A,Raleigh|North Carolina|USA\r\n");
  EXPECT_NE(run.out.find("Own contacts   : 1 from " + own + "\nOwn contacts   : 1 from " + more +
                         "\nFile written to: "),
            std::string::npos)
      << run.out;
  std::filesystem::remove(PathOf("contacts_users_3.csv"));

  const std::string missing = PathOf("missing.csv");
  run = Run({"--add", own, "--add", missing, input});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Own contacts file not exists or blocked: " + missing + "\n");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"UserDb.bin", "more.csv", "own.csv"}));
}

TEST_F(VeltranoConvert, OutputDirTakesTheContactsFile) {
  const std::string input = WriteInput("2620001,DL1ABC,Hans,Mainz,,,Germany\n");
  std::filesystem::create_directory(PathOf("out"));
  for (const std::string& dir : {PathOf("out"), PathOf("out") + "/"}) {
    const Outcome run = Run({"--output-dir", dir, input});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\nFile written to: " + PathOf("out/contacts_users_1.csv") + "\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(ReadFileBytes(PathOf("out/contacts_users_1.csv")),
              "2620001,DL1ABC Hans,Mainz|GER\r\n");
    EXPECT_FALSE(std::filesystem::exists(PathOf("contacts_users_1.csv")));
  }
}

// A missing last folder is made for the run, with the mode 0777 less the umask; a listing of the
// countries writes nothing and makes nothing.
TEST_F(VeltranoConvert, OutputDirIsMadeWhenOnlyItsLastFolderIsMissing) {
  const std::string input = WriteInput("2620001,DL1ABC,Hans,Mainz,,,Germany\n");
  const struct {
    mode_t umask;
    unsigned mode;
  } cases[] = {
      {022, 0755},
      {027, 0750},
      {077, 0700},
      // Write kept for the group or all: only here does a mode that lacks it (0755) differ.
      {002, 0775},
      {000, 0777}};
  for (const auto& [mask, mode] : cases) {
    const std::string dir = PathOf("radio-" + std::to_string(mask));
    SCOPED_TRACE(dir);
    const mode_t before = ::umask(mask);  // the child takes it over
    const Outcome listed = Run({"--countries", "--output-dir", dir, input});
    const Outcome run = Run({"--output-dir", dir + "/", input});
    ::umask(before);
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(static_cast<unsigned>(std::filesystem::status(dir).permissions()), mode);
    EXPECT_EQ(ReadFileBytes(dir + "/contacts_users_1.csv"), "2620001,DL1ABC Hans,Mainz|GER\r\n");
  }
  const std::string listOnly = PathOf("listed");
  EXPECT_EQ(Run({"--countries", "--output-dir", listOnly, input}).exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(listOnly));
}

// A folder that cannot be made (a name longer than any file system takes, which fails for root
// too) fails the run with the system's reason, and writes nothing.
TEST_F(VeltranoConvert, OutputDirThatCannotBeMadeFailsTheRun) {
  const std::string input = WriteInput("2620001,DL1ABC,Hans,Mainz,,,Germany\n");
  const std::string dir = PathOf(std::string(300, 'r'));
  const Outcome run = Run({"--output-dir", dir, input});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "--output-dir: the folder " + dir + " cannot be made: File name too long\n");
}

TEST_F(VeltranoConvert, CountriesArePrintedMostFirstAndNothingIsWritten) {
  const std::string input = WriteInput(
      "2620001,DL1ABC,Hans,Mainz,,,Germany\n"
      "2320002,OE1ABC,Franz,Wien,,,Austria\n"
      "2620003,DL3ABC,Eva,Bonn,,,germany\n"
      "3100004,K4SWL,Thomas,Swannanoa,,,\n");
  Outcome run = Run({"--countries", input});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "2  Germany (GER)\n1  (no country)\n1  Austria\n");
  EXPECT_EQ(run.err, "");
  run = Run({"--countries", "--id-prefix", "26", input});
  EXPECT_EQ(run.out, "2  Germany (GER)\n");
  std::filesystem::remove(input);
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

// The radios take 100000 contacts: one more gives the advice, as many do not.
TEST_F(VeltranoConvert, WarnsWhenTheRadioCannotTakeAllContacts) {
  std::string bytes;
  for (int i = 0; i < 100001; ++i) bytes += std::to_string(1000000 + i) + ",DL1ABC,Hans,,,,x\n";
  const std::string input = WriteInput(bytes);
  Outcome run = Run({input});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err,
            "warning: 100001 contacts written; MD9600 and MD2017 radios take 100000: choose with "
            "--country, --id-prefix or --limit\n");
  EXPECT_TRUE(run.out.ends_with("\n=====> Done <======\n")) << "the warning goes to standard error";
  run = Run({"--limit", "100000", input});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
}

TEST_F(VeltranoConvert, HelpAndVersion) {
  for (const std::string option : {"--help", "-h"}) {
    const Outcome help = Run({option});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: veltrano-convert [OPTIONS] INPUT\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
  }
  for (const std::string option : {"--version", "-V"}) {
    const Outcome version = Run({option});
    EXPECT_EQ(version.exitCode, 0);
    // The first line is what help2man and scripts read; the copyright and the licence follow.
    EXPECT_EQ(version.out, "veltrano-convert " VELTRANO_VERSION
                           "\n"
                           "Copyright (C) 2026 The Veltrano developers.\n"
                           "License GPL-3.0-or-later: GNU GPL version 3 or later "
                           "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n");
  }
}

TEST_F(VeltranoConvert, DoubleDashLetsAnInputBeginWithADash) {
  WriteInput("1234567,DL1ABC,Hans,Mainz,,,Germany\n", "-db.bin");
  const Outcome run = Run({"--", PathOf("-db.bin")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(PathOf("contacts_users_1.csv")));
}

// Whether the process has a file open in folder other than the one named input: the contacts
// file being written, with or without a name.
bool WritesInto(pid_t process, const std::filesystem::path& folder, const std::string& input) {
  std::error_code error;
  const std::filesystem::path descriptors = "/proc/" + std::to_string(process) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(descriptors, error)) {
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (target.rfind(folder.string() + "/", 0) == 0 && target != input) return true;
  }
  return false;
}

class KilledRun : public VeltranoConvert, public testing::WithParamInterface<int> {};

// Killed while it writes the contacts file, the run leaves the earlier file as it was and no
// other file; a signal it can catch ends it by that signal all the same.
TEST_P(KilledRun, LeavesTheFolderAsItWas) {
  const int signal = GetParam();
  std::string bytes;
  for (int i = 0; i < 400000; ++i)
    bytes += std::to_string(1000000 + i) + ",DL1ABC,Hans Muster,Mainz,Rheinland-Pfalz,,Germany\n";
  const std::string input = WriteInput(bytes);
  const std::string earlier = "earlier contacts\r\n";
  WriteInput(earlier, "contacts_users_400000.csv");

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);  // not ignored, whatever ctest does
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = {input};
  std::vector<char*> argv = Argv(args);
  pid_t child = -1;
  ASSERT_EQ(posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);

  // Waits for the write to begin; a run that ends first has written the file whole.
  bool caught = false;
  int status = 0;
  while (!(caught = WritesInto(child, folder_, input))) {
    if (waitpid(child, &status, WNOHANG) == child) break;
    std::this_thread::yield();
  }
  if (!caught) GTEST_SKIP() << "the run ended before it could be caught writing";
  kill(child, signal);
  ASSERT_EQ(waitpid(child, &status, 0), child);

  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), signal);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"UserDb.bin", "contacts_users_400000.csv"}));
  EXPECT_EQ(ReadFileBytes(PathOf("contacts_users_400000.csv")), earlier);
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledRun, testing::Values(SIGKILL, SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

TEST_F(VeltranoConvert, DrawsTheBarWhenStandardErrorIsATerminal) {
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += std::to_string(1000000 + i) + ",DL1ABC,Hans,Mainz,,,x\n";
  const std::string input = WriteInput(bytes);
  const std::string outPath = PathOf(".stdout");

  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0) << "no pseudo terminal";
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    execl(VELTRANO_CONVERT, VELTRANO_CONVERT, input.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string screen;
  char chunk[4096];
  for (;;) {
    const ssize_t got = read(terminal, chunk, sizeof chunk);
    if (got <= 0) break;  // EIO once the child has closed the terminal
    screen.append(chunk, static_cast<std::size_t>(got));
  }
  close(terminal);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(screen.find("] 100%"), std::string::npos) << screen;
  EXPECT_NE(screen.find("[" + std::string(40, '#') + "] 100%"), std::string::npos) << screen;
  EXPECT_EQ(ReadFileBytes(outPath).rfind("File name read: " + input + "\n", 0), 0u);
}

}  // namespace
