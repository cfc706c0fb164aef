// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_replacement.h"

#include <atomic>
#include <cstdint>

#include "platform/file_replacement_state.h"

namespace veltrano {

namespace {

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

FileReplacement::FileReplacement(const std::string& path, const ReplacementOptions& options)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.options = options;
  s.path = options.followLinks ? FollowLinks(path) : path;
  if (options.sweepLeftovers) {
    const std::size_t name = detail::NameStart(s.path);
    detail::RemoveAbandoned(s.path.substr(0, name), std::string_view(s.path).substr(name),
                            options.naming, true);
  }
  // A write-protected target is refused before anything is created.
  int code = s.TakeOver(s.path);
  if (code == 0) code = s.Create(s.path);
  if (code == 0) code = s.TakeOver(s.path);
  if (code != 0) s.failure = {ReplacementFailure::Step::Create, code};
}

FileReplacement::FileReplacement(const std::string& folder, std::string_view namePrefix,
                                 const ReplacementOptions& options, NameAtCommit)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.options = options;
  if (const int code = s.Create(folder + std::string(namePrefix))) {
    s.failure = {ReplacementFailure::Step::Create, code};
  }
}

FileReplacement::~FileReplacement() {
  if (!state_->committed) state_->Discard();
}

bool FileReplacement::Write(std::string_view data) {
  State& s = *state_;
  if (s.failure) return false;
  if (const int code = s.WriteData(data)) {
    s.failure = {ReplacementFailure::Step::Write, code};
    return false;
  }
  s.written += data.size();
  return true;
}

bool FileReplacement::Commit(const std::string& path) {
  State& s = *state_;
  if (s.failure.step == ReplacementFailure::Step::Create) return false;
  s.path = s.options.followLinks ? FollowLinks(path) : path;
  if (const int code = s.TakeOver(s.path)) {
    s.failure = {ReplacementFailure::Step::Create, code};
    return false;
  }
  return Commit();
}

bool FileReplacement::Commit() {
  State& s = *state_;
  if (s.failure) return false;
  // Until the file is in place the target still holds the earlier file; a failure only has to
  // take the temporary file away again, which the destructor does.
  s.failure = s.PutInPlace();
  s.committed = !s.failure;
  return s.committed;
}

const ReplacementFailure& FileReplacement::failure() const { return state_->failure; }

void RemoveAbandonedTemporaryFiles(const std::string& folder, std::string_view namePrefix,
                                   TemporaryNaming naming) {
  detail::RemoveAbandoned(folder, namePrefix, naming, false);
}

namespace detail {

// No separator: npos + 1 is 0.
std::size_t NameStart(std::string_view path) {
#ifdef _WIN32
  return path.find_last_of("\\/:") + 1;
#else
  return path.rfind('/') + 1;
#endif
}

std::string TemporaryNameFor(const std::string& path, unsigned long processId,
                             TemporaryNaming naming) {
  std::string name = path + std::string(kTemporaryMark) + std::to_string(processId);
  if (naming == TemporaryNaming::PerWriter) {
    static std::atomic<unsigned> counter{0};
    name += '-';
    name += std::to_string(counter++ % 1000000000u);
  }
  return name + std::string(kTemporaryEnd);
}

unsigned long TemporaryFileProcess(std::string_view name, std::string_view namePrefix,
                                   TemporaryNaming naming, bool wholeName) {
  if (name.size() <= namePrefix.size() || name.substr(0, namePrefix.size()) != namePrefix ||
      !name.ends_with(kTemporaryEnd)) {
    return 0;
  }
  name.remove_suffix(kTemporaryEnd.size());
  if (naming == TemporaryNaming::PerWriter) {
    unsigned long counter = 0;
    if (!TakeNumberFromBack(name, counter) || !name.ends_with('-')) return 0;
    name.remove_suffix(1);
  }
  unsigned long process = 0;
  if (!TakeNumberFromBack(name, process) || !name.ends_with(kTemporaryMark)) return 0;
  name.remove_suffix(kTemporaryMark.size());
  // The target's own name must be left, and it must go on from the prefix.
  if (wholeName ? name.size() != namePrefix.size() : name.size() < namePrefix.size()) return 0;
  return process;
}

}  // namespace detail

}  // namespace veltrano
