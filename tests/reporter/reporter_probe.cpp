// SPDX-License-Identifier: GPL-3.0-or-later
// A small program with the reporter's start and a window that stores a marker when it is closed
// normally, for the tests that need the process's exit code.
//   reporter_probe <folder> continue|restart|close
// The first start moves its working folder, as the window's open dialog does, then fails in a
// handler and answers the failure box with the named button; a restarted instance writes its
// command line to <folder>/restarted, its working folder to <folder>/restarted-in, and ends.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "errors/errors.h"
#include "reporter/program_check.h"
#include "reporter/reporter_application.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// The command line as given; QApplication removes its own options from argv.
QStringList& CommandLine() {
  static QStringList arguments;
  return arguments;
}

QString Folder() { return CommandLine().value(0); }

// Stands for the main window, whose placement is stored when it is closed.
class MarkerWindow : public QWidget {
 protected:
  void closeEvent(QCloseEvent* event) override {
    WriteFile(Folder() + "/placement", "stored");
    QWidget::closeEvent(event);
  }
};

// Answers the boxes of the reporter, in every application object this program creates.
void AnswerBoxes() {
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, [] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    if (box->objectName() == "BitFaultBox") {
      auto* message = static_cast<QMessageBox*>(box);
      WriteFile(Folder() + "/bitfault", (message->windowTitle() + "\n" + message->text() + "\n" +
                                         QString::number(message->icon()))
                                            .toUtf8());
      message->accept();
    } else if (box->objectName() == "FailureBox") {
      const QString action = CommandLine().value(1);
      const QString name = "btn" + action.left(1).toUpper() + action.mid(1);
      if (auto* button = box->findChild<QPushButton*>(name)) button->click();
      // Only "continue" comes back here.
      QTimer::singleShot(0, [] { QApplication::closeAllWindows(); });
    }
  });
  timer->start(10);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(AnswerBoxes)

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) CommandLine().append(QString::fromLocal8Bit(argv[i]));
  if (!veltrano::ProgramFileIntact(argc, argv)) return 0;
  if (QFile::exists(Folder() + "/started")) {
    WriteFile(Folder() + "/restarted-in", QDir::currentPath().toUtf8());
    WriteFile(Folder() + "/restarted", CommandLine().join('\n').toUtf8());
    return 0;
  }
  veltrano::ReporterApplication app(argc, argv);
  WriteFile(Folder() + "/started", "");
  MarkerWindow window;
  window.show();
  QDir::setCurrent(QDir::rootPath());
  QTimer::singleShot(0, &window, [] {
    throw veltrano::EFOpenError("Datei probe.bin kann nicht geöffnet werden. Zugriff verweigert");
  });
  return QApplication::exec();
}
