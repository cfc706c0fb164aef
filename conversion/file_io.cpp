// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/file_io.h"

#include <utility>

#include "conversion/file_io_detail.h"
#include "errors/errors.h"

namespace veltrano {

namespace {

std::function<void(const std::string&)>& BeforeInputOpenHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path)
    : path_(path), file_(path, ReplacementOptions{}) {
  if (file_.failure()) ThrowFailure();
}

AtomicFileWriter::AtomicFileWriter(const std::string& folder, std::string_view namePrefix,
                                   NameAtCommit)
    : nameAtCommit_(true),
      file_(folder, namePrefix, ReplacementOptions{}, FileReplacement::NameAtCommit{}) {}

AtomicFileWriter::~AtomicFileWriter() = default;

void AtomicFileWriter::Write(std::string_view data) {
  if (!file_.Write(data) && !nameAtCommit_) ThrowFailure();
}

void AtomicFileWriter::Commit() {
  if (!file_.Commit()) ThrowFailure();
}

void AtomicFileWriter::Commit(const std::string& path) {
  path_ = path;
  if (!file_.Commit(path)) ThrowFailure();
}

void AtomicFileWriter::ThrowFailure() const {
  const ReplacementFailure& failure = file_.failure();
  if (failure.step == ReplacementFailure::Step::Create) ThrowCreateError(path_, failure.code);
  throw EWriteError("Stream-Schreibfehler", path_, failure.code);
}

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

namespace {

[[noreturn]] void ThrowOpenError(const std::string& path, std::string_view reason, int code) {
  throw EFOpenError("Datei " + path + " kann nicht geöffnet werden. " + std::string(reason), path,
                    code);
}

}  // namespace

void ThrowOpenError(const std::string& path, int code) {
  ThrowOpenError(path, SystemErrorText(code), code);
}

void ThrowOpenError(const std::string& path, std::string_view reason) {
  ThrowOpenError(path, reason, 0);
}

void ThrowCreateError(const std::string& path, int code) {
  throw EFCreateError("Datei \"" + path + "\" kann nicht erstellt werden. " + SystemErrorText(code),
                      path, code);
}

void ThrowChangedError(const std::string& path) {
  ThrowOpenError(path, "The file was changed while it was read");
}

void SetBeforeInputOpenHook(std::function<void(const std::string& path)> hook) {
  BeforeInputOpenHook() = std::move(hook);
}

// The current place is this object's own, so that ReadAt, which each platform implements, may go
// on meanwhile on another thread.
std::size_t InputFile::Read(char* into, std::size_t size) {
  const std::size_t got = ReadAt(position_, into, size);
  position_ += got;
  return got;
}

namespace detail {

void RunBeforeInputOpenHook(const std::string& path) {
  if (const auto& hook = BeforeInputOpenHook()) hook(path);
}

}  // namespace detail

}  // namespace veltrano
