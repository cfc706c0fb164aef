#include "conversion/file_io.h"

#include <atomic>
#include <cstdint>
#include <utility>

#include "conversion/file_io_detail.h"
#include "errors/errors.h"

namespace veltrano {

namespace {

std::function<void(const std::string&)>& BeforeInputOpenHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

constexpr std::string_view kTemporaryMark = ".~";
constexpr std::string_view kTemporaryEnd = ".tmp";

// Takes a run of decimal digits from the back of text; returns false when there is none or it
// is too long to be a counter or a process id.
bool TakeNumberFromBack(std::string_view& text, unsigned long& value) {
  std::size_t digits = 0;
  while (digits < text.size() && text[text.size() - 1 - digits] >= '0' &&
         text[text.size() - 1 - digits] <= '9') {
    ++digits;
  }
  if (digits == 0 || digits > 10) return false;
  std::uint64_t number = 0;
  for (const char c : text.substr(text.size() - digits)) number = number * 10 + (c - '0');
  if (number > 0xFFFFFFFFu) return false;
  value = static_cast<unsigned long>(number);
  text.remove_suffix(digits);
  return true;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view data) {
  AtomicFileWriter writer(path);
  writer.Write(data);
  writer.Commit();
}

std::string SystemErrorText(int code) {
  std::string text = SystemMessage(code);
  while (!text.empty() && (static_cast<unsigned char>(text.back()) <= 0x20 || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}

void ThrowOpenError(const std::string& path, int code) {
  ThrowOpenError(path, SystemErrorText(code));
}

void ThrowOpenError(const std::string& path, std::string_view reason) {
  throw EFOpenError("Datei " + path + " kann nicht geöffnet werden. " + std::string(reason));
}

void ThrowCreateError(const std::string& path, int code) {
  throw EFCreateError("Datei \"" + path + "\" kann nicht erstellt werden. " +
                      SystemErrorText(code));
}

void ThrowChangedError(const std::string& path) {
  ThrowOpenError(path, "The file was changed while it was read");
}

void SetBeforeInputOpenHook(std::function<void(const std::string& path)> hook) {
  BeforeInputOpenHook() = std::move(hook);
}

namespace detail {

std::string TemporaryNameFor(const std::string& path, unsigned long processId) {
  static std::atomic<unsigned> counter{0};
  return path + std::string(kTemporaryMark) + std::to_string(processId) + "-" +
         std::to_string(counter++ % 1000000000u) + std::string(kTemporaryEnd);
}

unsigned long TemporaryFileProcess(std::string_view name, std::string_view namePrefix) {
  if (name.size() <= namePrefix.size() || name.substr(0, namePrefix.size()) != namePrefix ||
      !name.ends_with(kTemporaryEnd)) {
    return 0;
  }
  name.remove_suffix(kTemporaryEnd.size());
  unsigned long counter = 0;
  unsigned long process = 0;
  if (!TakeNumberFromBack(name, counter) || !name.ends_with('-')) return 0;
  name.remove_suffix(1);
  if (!TakeNumberFromBack(name, process) || !name.ends_with(kTemporaryMark)) return 0;
  name.remove_suffix(kTemporaryMark.size());
  // The target's own name must be left, and it must go on from the prefix.
  if (name.size() < namePrefix.size()) return 0;
  return process;
}

void RunBeforeInputOpenHook(const std::string& path) {
  if (const auto& hook = BeforeInputOpenHook()) hook(path);
}

}  // namespace detail

}  // namespace veltrano
