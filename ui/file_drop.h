// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QMimeData;

namespace veltrano {

// Returns the first local file among the links that data carries, in EngineName's form
// (ui/engine_names.h) and the system's separators: on POSIX the bytes of the link's path, so that
// a name that is no UTF-8 (file:///data/db%FF%FE.bin) still names its file. Empty when it carries
// none (no links, or only links to other machines' resources). Throws std::bad_alloc only.
std::string DroppedLocalFile(const QMimeData& data);

// Takes drags of local files for the widgets it watches (installEventFilter): such a drag is
// accepted as a copy, and its drop hands the file to the receiver. A drag of links that holds no
// local file is refused; every other drag goes on to the widget itself, so that a text edit still
// takes dragged text but never the text of a dragged file's link.
class FileDropFilter : public QObject {
 public:
  // Takes the file's name in EngineName's form.
  using Receiver = std::function<void(const std::string& name)>;

  FileDropFilter(Receiver receiver, QObject* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Receiver receiver_;
};

}  // namespace veltrano
