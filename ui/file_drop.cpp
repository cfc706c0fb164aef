// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_drop.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "ui/veltrano_application.h"

namespace veltrano {

namespace {

// Copy where the source offers it, else a link: a move would have the source delete its file
// once the drop is done, and only the file's name is taken here.
Qt::DropAction NameTakingAction(Qt::DropActions offered) {
  if (offered & Qt::CopyAction) return Qt::CopyAction;
  if (offered & Qt::LinkAction) return Qt::LinkAction;
  return Qt::IgnoreAction;
}

}  // namespace

QString DroppedLocalFile(const QMimeData& data) {
  if (!data.hasUrls()) return {};
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (!path.isEmpty()) return QDir::toNativeSeparators(path);
  }
  return {};
}

FileDropFilter::FileDropFilter(Receiver receiver, QObject* parent)
    : QObject(parent), receiver_(std::move(receiver)) {}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return QObject::eventFilter(watched, event);
  }
  // The enter and move events derive from the drop event.
  auto* drop = static_cast<QDropEvent*>(event);
  const QMimeData* data = drop->mimeData();
  if (data == nullptr || !data->hasUrls()) return false;
  const QString path = DroppedLocalFile(*data);
  const Qt::DropAction action = NameTakingAction(drop->possibleActions());
  if (path.isEmpty() || action == Qt::IgnoreAction) {
    drop->ignore();
    return true;
  }
  drop->setDropAction(action);
  drop->accept();
  if (type == QEvent::Drop) RunHandler([this, &path] { receiver_(path); });
  return true;
}

}  // namespace veltrano
