// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace veltrano {

class TfrmUserDb;

// The program's command line, divided at its first "--": what comes before it is Qt's to read
// (QApplication takes its own options, such as -platform, -reverse or -stylesheet, out of it),
// what follows is the program's alone, so that a file named like one of Qt's options is taken as
// the file and never applied.
class StartArguments {
 public:
  // argc, argv: main's. Keeps the arguments' names in EngineName's form (ui/engine_names.h): the
  // bytes on POSIX, UTF-8 of the wide command line on Windows. Throws std::bad_alloc only.
  StartArguments(int argc, char** argv);
  StartArguments(const StartArguments&) = delete;
  StartArguments& operator=(const StartArguments&) = delete;

  // The part for the application object: the program and the arguments before "--", ended by a
  // null pointer. QApplication changes both as it takes its options out.
  int& QtArgc() { return qtArgc_; }
  char** QtArgv() { return qtArgv_.data(); }

  // Every argument after the program, "--" and what follows included, for a restart with the
  // same command line. Throws std::bad_alloc only.
  QStringList All() const;

  // The input file in EngineName's form: the first argument that the application object left of
  // its part and that does not begin with '-', else the one right after "--"; empty when there is
  // none. Made absolute against the working folder, because the open dialog changes that folder
  // and because a Transform remembers the input's folder for the next start, which may run
  // anywhere. Throws std::bad_alloc only.
  std::string File() const;

 private:
  std::vector<char*> given_;        // main's argv[0 .. argc)
  std::vector<std::string> names_;  // the same arguments in EngineName's form
  std::vector<char*> qtArgv_;
  int qtArgc_ = 0;
  int separator_ = -1;  // the index of "--" in given_, or -1
};

// Returns name (EngineName's form) made absolute against the working folder, "." and ".."
// resolved as written, in the system's separators; empty for an empty name. Throws
// std::bad_alloc only.
std::string AbsoluteStartName(const std::string& name);

// Puts file (EngineName's form, as StartArguments::File gives it) into the window's path field,
// in place of what the creation put there, keeping its bytes for the run; an empty file leaves the
// window as it is. Never throws beyond std::bad_alloc.
void ApplyStartArguments(TfrmUserDb& window, const std::string& file);

}  // namespace veltrano
