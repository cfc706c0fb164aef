// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/open_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "reporter/file_dialog.h"

namespace veltrano {

namespace {

constexpr int kMaxLinkHops = 40;

QString ExtensionOf(OpenFileType type) {
  switch (type) {
    case OpenFileType::Bin:
      return QStringLiteral("Bin");
    case OpenFileType::Csv:
      return QStringLiteral("Csv");
    case OpenFileType::All:
      break;
  }
  return {};
}

bool ExtensionKnown(const QString& fileName) {
  static const QMimeDatabase mimeDatabase;
  return !mimeDatabase.mimeTypesForFileName(fileName).isEmpty();
}

// The name as the folder writes it when only the letter case differs; path when it exists as
// given or nothing matches.
QString AsWrittenInFolder(const QString& path) {
  const QFileInfo info(path);
  if (info.exists() || info.isSymLink()) return path;
  const QDir folder = info.dir();
  const QString name = info.fileName();
  const QStringList entries =
      folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  }
  return path;
}

QString LinkTarget(QString path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    const QFileInfo info(path);
    if (!info.isSymLink()) break;
    path = info.symLinkTarget();
  }
  return path;
}

// Qt's detail view cuts a file's size, kind and date at its default widths ("824...tes", in
// German more often still): whenever a folder has been read, those columns widen to their
// contents and headings, never narrower than they are.
void WidenColumnsToContents(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (view == nullptr || model == nullptr) return;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
    // The rows of the folder reach the view after the signal.
    QTimer::singleShot(0, view, [view] {
      QHeaderView& header = *view->header();
      for (int column = 1; column < header.count(); ++column) {
        const int contents = static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column);
        header.resizeSection(column, std::max({header.sectionSize(column), contents,
                                               header.sectionSizeHint(column)}));
      }
    });
  });
}

}  // namespace

QString CompleteTypedName(const QString& folder, const QString& typed, OpenFileType type) {
  QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(typed));
  const QString name = QFileInfo(path).fileName();
  const QString extension = ExtensionOf(type);
  if (!name.isEmpty() && !extension.isEmpty() &&
      !name.endsWith(u'.' + extension, Qt::CaseInsensitive) && !ExtensionKnown(name)) {
    if (!path.endsWith(u'.')) path += u'.';
    path += extension;
  }
  return LinkTarget(AsWrittenInFolder(path));
}

QString OpenDialog::DefaultTitle() {
  return QCoreApplication::translate("veltrano::OpenDialog", "Laden der USERDB.BIN");
}

QString OpenDialog::DefaultFilter() {
  // Today's database comes as user.csv, and a file of another name must be found too.
  return QStringLiteral("BIN|*.Bin|CSV|*.Csv|") +
         QCoreApplication::translate("veltrano::OpenDialog", "All files") + QStringLiteral("|*");
}

int OpenDialog::FilterIndexFor(const QString& file) {
  return file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? 2 : 1;
}

bool OpenDialog::Execute() {
  // The filter comes as caption|pattern pairs; the dialog wants "caption (pattern)".
  const QStringList parts = Filter.split(u'|');
  QStringList nameFilters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    nameFilters << parts[i] + QStringLiteral(" (") + parts[i + 1] + u')';
  }

  // No parent: the dialog stands centred on the screen, modal for the whole program.
  const OwnFileDialog own(nullptr, Title);
  QFileDialog& dialog = *own;
  // A typed name need not exist; its links are followed by CompleteTypedName.
  SetUpOwnFileDialog(dialog, kWindowName, QFileDialog::AcceptOpen,
                     QFileDialog::DontResolveSymlinks);
  // Before the folder is set: a state holds the folder it was left in.
  if (!State.isEmpty()) dialog.restoreState(State);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setLabelText(QFileDialog::Accept,
                      QCoreApplication::translate("veltrano::OpenDialog", "&Open"));
  dialog.setLabelText(QFileDialog::Reject,
                      QCoreApplication::translate("veltrano::OpenDialog", "Cancel"));
  // No QDir::CaseSensitive: *.Bin also lists userdb.bin and USERDB.BIN.
  dialog.setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden |
                   QDir::System);
  dialog.setNameFilters(nameFilters);
  WidenColumnsToContents(dialog);
  if (!nameFilters.isEmpty()) {
    dialog.selectNameFilter(nameFilters.value(FilterIndex - 1, nameFilters.first()));
  }

  // The name field starts with the last pick: the folder must be its folder, or Open would give
  // a file that is not there.
  if (!FileName.isEmpty()) {
    dialog.setDirectory(QFileInfo(FileName).absolutePath());
  } else if (!InitialDir.isEmpty()) {
    dialog.setDirectory(InitialDir);
  } else {
    dialog.setDirectory(QDir::currentPath());
  }
  if (!FileName.isEmpty()) dialog.selectFile(QFileInfo(FileName).fileName());

  const int result = dialog.exec();
  State = dialog.saveState();
  if (result != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;

  const QString folder = dialog.directory().absolutePath();
  const qsizetype selected = nameFilters.indexOf(dialog.selectedNameFilter());
  // By the pattern, not the place: a caller may list the types in another order.
  const QString pattern = parts.value(2 * selected + 1);
  const OpenFileType type = pattern == QStringLiteral("*.Csv") ? OpenFileType::Csv
                            : pattern == QStringLiteral("*")   ? OpenFileType::All
                                                               : OpenFileType::Bin;
  FilterIndex = static_cast<int>(selected < 0 ? 0 : selected) + 1;
  const QFileInfo picked(chosen.first());
  const QString typed = picked.absolutePath() == folder ? picked.fileName() : chosen.first();
  FileName = QDir::toNativeSeparators(CompleteTypedName(folder, typed, type));
  QDir::setCurrent(folder);
  return true;
}

}  // namespace veltrano
