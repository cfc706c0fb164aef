// What the run costs without converting anything: the engine's own read of the whole input and
// its own write of the contacts file (temporary file, flush, rename), with as many bytes as the
// contacts file has, copied into a fresh buffer as the contact lines would be.
// Usage: io_floor INPUT OUTPUT BYTES

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "conversion/file_io.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: io_floor INPUT OUTPUT BYTES\n");
    return 2;
  }
  try {
    const std::string bytes = veltrano::ReadWholeFile(argv[1]);
    std::string out;
    out.reserve(std::strtoul(argv[3], nullptr, 10));
    while (out.size() < out.capacity() && !bytes.empty())
      out.append(bytes, 0, std::min(bytes.size(), out.capacity() - out.size()));
    veltrano::WriteFileAtomically(argv[2], out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
