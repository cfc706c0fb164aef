// veltrano-stamp-crc <program file>: gives the program file the CRC trailer that the program
// checks at start. Runs after every link of the program and after its installation.
// veltrano-stamp-crc --check <program file>: the program's own check; exit code 0 for an intact
// file, 1 for a damaged one, 2 for one that cannot be read.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "reporter/file_crc.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--check") {
    switch (veltrano::CheckFileCrc(argv[2])) {
      case veltrano::FileCrcState::Intact:
        return 0;
      case veltrano::FileCrcState::Damaged:
        std::cerr << "veltrano-stamp-crc: " << argv[2] << " is damaged\n";
        return 1;
      case veltrano::FileCrcState::Unreadable:
        break;
    }
    std::cerr << "veltrano-stamp-crc: cannot read " << argv[2] << '\n';
    return 2;
  }
  if (argc != 2) {
    std::cerr << "usage: veltrano-stamp-crc [--check] <program file>\n";
    return 2;
  }
  const std::string path = argv[1];
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "veltrano-stamp-crc: cannot open " << path << ": " << std::strerror(errno) << '\n';
    return 1;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  bytes = veltrano::StampCrc(std::move(bytes));

  // A half-written program file must never stay under the real name.
  std::error_code error;
  const auto permissions = std::filesystem::status(path, error).permissions();
  const bool havePermissions = !error;
  const std::string temp = path + ".crc-tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::cerr << "veltrano-stamp-crc: cannot write " << temp << '\n';
      std::remove(temp.c_str());
      return 1;
    }
  }
  if (havePermissions) std::filesystem::permissions(temp, permissions, error);
  // std::filesystem::rename replaces an existing file on Windows too, where std::rename refuses.
  std::filesystem::rename(temp, path, error);
  if (error) {
    std::cerr << "veltrano-stamp-crc: cannot replace " << path << ": " << error.message() << '\n';
    std::remove(temp.c_str());
    return 1;
  }
  return 0;
}
