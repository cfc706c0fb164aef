// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-stamp-crc <program file>: gives the program file the CRC trailer that the program
// checks at start. Runs after every link of the program and after its installation.
// veltrano-stamp-crc --check <program file>: the program's own check; exit code 0 for an intact
// file, 1 for a damaged one, 2 for one that cannot be read.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "conversion/file_io.h"
#include "errors/errors.h"
#include "reporter/file_crc.h"

#ifdef _WIN32
#include "platform/windows_names.h"
#endif

namespace {

int Run(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "--check") {
    switch (veltrano::CheckFileCrc(args[1])) {
      case veltrano::FileCrcState::Intact:
        return 0;
      case veltrano::FileCrcState::Damaged:
        std::cerr << "veltrano-stamp-crc: " << args[1] << " is damaged\n";
        return 1;
      case veltrano::FileCrcState::Unreadable:
        break;
    }
    std::cerr << "veltrano-stamp-crc: cannot read " << args[1] << '\n';
    return 2;
  }
  if (args.size() != 1) {
    std::cerr << "usage: veltrano-stamp-crc [--check] <program file>\n";
    return 2;
  }
  const std::string& path = args[0];
  std::ifstream in = veltrano::OpenForReading(path);
  if (!in) {
    std::cerr << "veltrano-stamp-crc: cannot open " << path << ": " << std::strerror(errno) << '\n';
    return 1;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  bytes = veltrano::StampCrc(std::move(bytes));

  // A half-written program file must never stay under the real name: the engine's writer puts the
  // stamped file in place only once all of it is on the disk, with the permissions of the file it
  // replaces.
  try {
    veltrano::WriteFileAtomically(path, bytes);
  } catch (const veltrano::Exception& error) {
    std::cerr << "veltrano-stamp-crc: cannot replace " << path << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

#ifdef _WIN32
// Windows hands the arguments over as UTF-16.
int wmain(int argc, wchar_t** argv) { return Run(veltrano::Utf8Arguments(argc, argv)); }
#else
int main(int argc, char** argv) {
  return Run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
#endif
