// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_drop.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "ui/engine_names.h"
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

// The link's path as the system names the file. toLocalFile reads the percent-encoded bytes as
// UTF-8 and turns every byte that is none into a replacement character; the bytes themselves
// come from the encoded path. Windows' names are UTF-16, which a link holds whole.
std::string LocalName(const QUrl& url) {
#ifndef _WIN32
  if (url.host().isEmpty()) {
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
  }
#endif
  const QString path = url.toLocalFile();
  return path.isEmpty() ? std::string() : EngineName(QDir::toNativeSeparators(path));
}

}  // namespace

std::string DroppedLocalFile(const QMimeData& data) {
  if (!data.hasUrls()) return {};
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) continue;
    std::string name = LocalName(url);
    if (!name.empty()) return name;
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
  const std::string path = DroppedLocalFile(*data);
  const Qt::DropAction action = NameTakingAction(drop->possibleActions());
  if (path.empty() || action == Qt::IgnoreAction) {
    drop->ignore();
    return true;
  }
  drop->setDropAction(action);
  drop->accept();
  if (type == QEvent::Drop) RunHandler([this, &path] { receiver_(path); });
  return true;
}

}  // namespace veltrano
