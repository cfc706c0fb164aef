// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

// The one way the programs' Qt-free code replaces a file: a temporary file in the target's folder,
// flushed, then put under the target's name in one step, so that a crash, a kill or a full disk
// never leaves a half-written file under the real name. The engine's contacts file and the
// settings file differ only in the rules of ReplacementOptions. One implementation per platform
// (file_replacement_posix.cpp, file_replacement_win.cpp).

namespace veltrano {

// How the temporary files beside a target are named. The name carries the process id of the
// writer, so that a later writer tells a leftover of an ended process from a file still written.
enum class TemporaryNaming {
  // <target>.~<process id>-<n>.tmp: any number of writers of one target at once in a process.
  PerWriter,
  // <target>.~<process id>.tmp: one writer of a target at a time in a process, as under a lock
  // that its caller holds; a file of that name left by an earlier process of the same id is
  // replaced.
  PerProcess,
};

// The rules in which the callers of FileReplacement differ.
struct ReplacementOptions {
  // The permissions of a file that replaces none, before the umask (POSIX). A file that replaces
  // one gets the permissions of the file it replaces, as truncating that file would have kept.
  unsigned newFileMode = 0666;
  // Whether a target that nobody may write, or this process may not (a read-only file on
  // Windows), is refused and left as it is, as the user who write-protects a file means.
  bool refuseWriteProtected = true;
  // Whether symbolic links at the target's name are followed (POSIX): the file they lead to is
  // replaced in its own folder and the links stay. Otherwise a link is replaced by the new file.
  bool followLinks = false;
  TemporaryNaming naming = TemporaryNaming::PerWriter;
  // Whether the writer first removes the temporary files of its target's name that ended
  // processes left (RemoveAbandonedTemporaryFiles), under whatever lock its caller holds. The
  // engine sweeps once at the start of a run instead, for every contacts file of the folder.
  bool sweepLeftovers = false;
  // Whether the file is created without a name where the system can (Linux: O_TMPFILE, linked in
  // through /proc), so that a process killed before Commit leaves nothing under any name.
  // Elsewhere, and without it, the temporary file has its name from the start.
  bool unnamed = true;
};

// Why a FileReplacement failed: at which step, with the system's error code (errno on POSIX,
// GetLastError on Windows).
struct ReplacementFailure {
  enum class Step {
    None,
    // The file could not be created, or not be put in place; a write-protected target.
    Create,
    // Not all of the data could be written, or flushed to the disk.
    Write,
  };
  Step step = Step::None;
  int code = 0;
  explicit operator bool() const { return step != Step::None; }
};

// A file written anew, in one or more pieces, that takes its target's place only at Commit, when
// the whole of it is on the disk: until then the earlier file of that name stays as it was, and a
// replacement ended uncommitted (a failure) takes its temporary file away again. Nothing throws
// beyond std::bad_alloc: each step returns whether it succeeded and keeps the first failure.
class FileReplacement {
 public:
  // Begins the file for path. A write-protected target (when refused) fails before anything is
  // created.
  FileReplacement(const std::string& path, const ReplacementOptions& options);
  // Begins a file in folder (a folder of a path, ending in its separator; empty for the current
  // folder) whose target is told only to Commit and whose name begins with namePrefix (a named
  // temporary file is <folder><namePrefix>.~<process id>-<n>.tmp).
  struct NameAtCommit {};
  FileReplacement(const std::string& folder, std::string_view namePrefix,
                  const ReplacementOptions& options, NameAtCommit);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // Appends data and starts writing it to the disk. False once any step has failed; the data
  // is then dropped.
  bool Write(std::string_view data);
  // Flushes the file to the disk and puts it in place under the target's name (links followed
  // where the options say so), replacing the earlier file; the new name is flushed too. False on
  // failure, the earlier file then as it was.
  bool Commit();
  // Commit for a replacement whose target is told now: fails with a failure to create the file
  // first, then with a refused write-protected target, then with a failed write.
  bool Commit(const std::string& path);

  // The first failure, if any.
  const ReplacementFailure& failure() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Returns the file that path names once the symbolic links at its end are followed, with its
// folder's own name (no "..", no links on the way): the name to tell a user. A chain too long to
// follow gives its last link. Path itself where it is no link, and always on Windows.
std::string FollowLinks(const std::string& path);

// Removes, in folder (a folder of a path, ending in its separator; empty for the current folder),
// the temporary files of naming whose target's name begins with namePrefix and whose process has
// ended: what a killed writer leaves where its file could not be created without a name. Only
// regular files of this user (POSIX) or without the read-only attribute (Windows) are removed;
// files of processes that still run, and files that cannot be removed, stay. Throws nothing.
void RemoveAbandonedTemporaryFiles(const std::string& folder, std::string_view namePrefix,
                                   TemporaryNaming naming = TemporaryNaming::PerWriter);

// Removes the named temporary files of this process's replacements that are not yet in place.
// Async-signal-safe: for a handler of SIGINT or SIGTERM that then ends the process. Does nothing
// on Windows, where an open file cannot be deleted (a later sweep removes it).
void RemoveTemporaryFilesOnSignal() noexcept;

namespace detail {

// The temporary name beside path of naming for the process processId, unique within the process
// for PerWriter.
std::string TemporaryNameFor(const std::string& path, unsigned long processId,
                             TemporaryNaming naming);

// Parses name (a bare file name) as a temporary name of naming for a target whose name begins
// with namePrefix, or, with wholeName, is namePrefix; returns the process id in it, or 0 when it
// is none.
unsigned long TemporaryFileProcess(std::string_view name, std::string_view namePrefix,
                                   TemporaryNaming naming, bool wholeName = false);

}  // namespace detail

}  // namespace veltrano
