// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_title.h"

#include <algorithm>

#include "platform/program_file.h"
#include "ui/engine_names.h"

namespace veltrano {

QString ProgramTitleFromPath(const QString& programFilePath) {
#ifdef _WIN32
  // Windows paths may mix both separators, so whichever comes last ends the folder.
  const qsizetype folderEnd =
      std::max(programFilePath.lastIndexOf(u'\\'), programFilePath.lastIndexOf(u'/'));
#else
  const qsizetype folderEnd = programFilePath.lastIndexOf(u'/');
#endif
  // Without a separator folderEnd is -1, and mid(0) keeps the whole text.
  QString name = programFilePath.mid(folderEnd + 1);
  const qsizetype dot = name.indexOf(u'.');
  // The first dot counts: "a.b.exe" gives "a", and ".tool" leaves nothing.
  if (dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ProgramTitle() { return ProgramTitleFromPath(NameFromEngine(ProgramFilePath())); }

}  // namespace veltrano
