#include "conversion/file_io.h"

#include "conversion/errors.h"

namespace veltrano {

std::string SystemErrorText(int code) {
  std::string text = SystemMessage(code);
  while (!text.empty() && (static_cast<unsigned char>(text.back()) <= 0x20 || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}

void ThrowOpenError(const std::string& path, int code) {
  throw EFOpenError("Datei " + path + " kann nicht geöffnet werden. " + SystemErrorText(code));
}

void ThrowCreateError(const std::string& path, int code) {
  throw EFCreateError("Datei \"" + path + "\" kann nicht erstellt werden. " +
                      SystemErrorText(code));
}

}  // namespace veltrano
