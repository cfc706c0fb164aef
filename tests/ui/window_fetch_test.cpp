// SPDX-License-Identifier: GPL-3.0-or-later
// The window's "Fetch today's database" against a server of the test's own on 127.0.0.1 (plain
// HTTP, which the window takes on loopback alone): the log's lines, the path field, the focus,
// the remembered folder, the states of the buttons while it runs, and the failures' box.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "settings/userbin_path.h"
#include "tests/support/modal_answer.h"
#include "ui/button_edit.h"
#include "ui/database_fetch.h"
#include "ui/engine_names.h"
#include "ui/gradient_progress_bar.h"
#include "ui/uVeltrano.h"
#include "ui/veltrano_application.h"

using veltrano::TfrmUserDb;
using veltrano::test::ModalAnswer;

namespace {

const QByteArray kDatabase =
    "RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n"
    "2620001,DL1ABC,Hans,Muster,Mainz,Rheinland-Pfalz,Germany\n"
    "2620002,DL2ABC,Erika,Muster,Bonn,Nordrhein-Westfalen,Germany\n";
const QByteArray kEtag = "\"db-1\"";

// One answer per request, as the test sets it: the database (or "not modified" for its ETag), a
// status of error, or a head and half a body and then nothing until the test lets it go.
class Server : public QObject {
 public:
  enum class Mode { kServe, kUnavailable, kHalfThenWait };

  Server() {
    QVERIFY(server_.listen(QHostAddress::LocalHost));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(*socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString Url() const {
    return QStringLiteral("http://127.0.0.1:%1/user.csv").arg(server_.serverPort());
  }
  Mode mode = Mode::kServe;
  int requests = 0;
  bool waiting = false;  // a half body is out and the rest held back

 private:
  void Answer(QTcpSocket& socket) {
    QByteArray& head = heads_[&socket];
    head += socket.readAll();
    if (!head.contains("\r\n\r\n")) return;
    ++requests;
    if (mode == Mode::kUnavailable) {
      socket.write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
    } else if (mode == Mode::kHalfThenWait) {
      socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kDatabase.size()) +
                   "\r\n\r\n" + kDatabase.left(kDatabase.size() / 2));
      waiting = true;
      return;
    } else if (head.contains("If-None-Match: " + kEtag)) {
      socket.write("HTTP/1.1 304 Not Modified\r\nETag: " + kEtag + "\r\n\r\n");
    } else {
      socket.write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nETag: " + kEtag +
                   "\r\nContent-Length: " + QByteArray::number(kDatabase.size()) + "\r\n\r\n" +
                   kDatabase);
    }
    socket.disconnectFromHost();
  }

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> heads_;
};

// What reached the application's failure handling (nothing should).
QStringList failures;

QStringList MemoLines(const TfrmUserDb& window) {
  return window.Memo->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

class WindowFetchTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n'))); }
  void fetchFillsThePathFieldAndASecondIsUpToDate();
  void whileItRunsTransformWaitsAndEscapeCancels();
  void failureShowsTheWindowsBox_data();
  void failureShowsTheWindowsBox();

 private:
  // On Linux the documents folder of the test's user-dirs.dirs; on Windows the Documents folder
  // of the test's Wine prefix.
  QString Target() const { return veltrano::FetchFolder() + QDir::separator() + "user.csv"; }
  bool Ends(TfrmUserDb& window) {
    return QTest::qWaitFor([&window] { return !window.Fetching(); }, 20000);
  }

  QTemporaryDir home_;
  Server server_;
};

void WindowFetchTest::init() {
  failures.clear();
  home_.~QTemporaryDir();
  new (&home_) QTemporaryDir();
  QVERIFY(home_.isValid());
  server_.mode = Server::Mode::kServe;
  server_.waiting = false;
  qputenv("VELTRANO_DATABASE_URL", server_.Url().toUtf8());
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + "/config"));
  qputenv("HOME", QFile::encodeName(home_.path()));
  QDir().mkpath(home_.path() + "/config");
  // The documents folder as the user-dirs rules name it; neither it nor Veltrano exists yet.
  QFile dirs(home_.path() + "/config/user-dirs.dirs");
  QVERIFY(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Docs \xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7\"\n");
  dirs.close();
  // Windows' Documents folder outlives a test: its copy of an earlier test goes.
  QFile::remove(Target());
  QFile::remove(Target() + ".meta");
}

void WindowFetchTest::fetchFillsThePathFieldAndASecondIsUpToDate() {
#ifndef _WIN32
  QCOMPARE(veltrano::FetchFolder(), home_.path() + QStringLiteral("/Docs Ελένη/Veltrano"));
#endif
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::mouseClick(window.btnFetch, Qt::LeftButton);
  QVERIFY(Ends(window));
  const QStringList lines = MemoLines(window);
  QCOMPARE(lines.size(), 2);
  QCOMPARE(lines[0], "Fetching today's database from " + server_.Url());
  QVERIFY2(
      QRegularExpression(QStringLiteral("^Fetched %1 bytes in \\d+\\.\\d s$").arg(kDatabase.size()))
          .match(lines[1])
          .hasMatch(),
      qPrintable(lines[1]));
  QFile copy(Target());
  QVERIFY(copy.open(QIODevice::ReadOnly));
  QCOMPARE(copy.readAll(), kDatabase);
  QCOMPARE(window.edtUserdbauswahl->text(), Target());
  QCOMPARE(window.focusWidget(), window.btnWeiter);
  QVERIFY(window.btnWeiter->isEnabled());
  QCOMPARE(window.btnFetch->text(), QStringLiteral("&Fetch today's database"));
  // The next start opens where the copy is, as after a Transform on a chosen file.
  QCOMPARE(veltrano::NameFromEngine(veltrano::ReadDefaultUserbinPath()),
           veltrano::FetchFolder() + QDir::separator());

  // The second fetch sends the validators and keeps the copy.
  QTest::mouseClick(window.btnFetch, Qt::LeftButton);
  QVERIFY(Ends(window));
  QCOMPARE(MemoLines(window).mid(2), QStringList({"Fetching today's database from " + server_.Url(),
                                                  QStringLiteral("user.csv is up to date")}));
  QCOMPARE(server_.requests >= 2, true);
  QCOMPARE(window.edtUserdbauswahl->text(), Target());
}

void WindowFetchTest::whileItRunsTransformWaitsAndEscapeCancels() {
  server_.mode = Server::Mode::kHalfThenWait;
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.edtUserdbauswahl->setText(QStringLiteral("kept as the user typed it"));
  QTest::mouseClick(window.btnFetch, Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([this] { return server_.waiting; }, 20000));
  QVERIFY(window.Fetching());
  QVERIFY(!window.btnWeiter->isEnabled());
  QCOMPARE(window.btnFetch->text(), QStringLiteral("&Cancel"));
  QCOMPARE(window.btnFetch->accessibleName(), QStringLiteral("Cancel the fetch"));
  // The bar shows the bytes against the announced length.
  QVERIFY(QTest::qWaitFor(
      [&window] { return window.ProgressBar->TotalParts() == std::uint32_t(kDatabase.size()); },
      5000));
  QCOMPARE(window.ProgressBar->PartsComplete(), std::uint32_t(kDatabase.size() / 2));
  QTest::keyClick(&window, Qt::Key_Escape);
  QVERIFY(Ends(window));
  QCOMPARE(MemoLines(window).last(),
           QStringLiteral("The fetch was cancelled. The earlier copy, if any, is unchanged."));
  QVERIFY(!QFile::exists(Target()));
  QVERIFY(window.btnWeiter->isEnabled());
  QCOMPARE(window.btnFetch->text(), QStringLiteral("&Fetch today's database"));
  QCOMPARE(window.edtUserdbauswahl->text(), QStringLiteral("kept as the user typed it"));
}

void WindowFetchTest::failureShowsTheWindowsBox_data() {
  QTest::addColumn<bool>("unreachable");
  QTest::addColumn<QString>("words");
  QTest::newRow("server error") << false
                                << "The server answered with an error (HTTP status 503 (Service "
                                   "Unavailable)). Try again later. The earlier copy, if any, "
                                   "is unchanged.";
  QTest::newRow("nobody listens")
      << true
      << "The server of the database could not be reached. Check the internet connection and "
         "try again. The earlier copy, if any, is unchanged.";
}

void WindowFetchTest::failureShowsTheWindowsBox() {
  QFETCH(bool, unreachable);
  QFETCH(QString, words);
  server_.mode = Server::Mode::kUnavailable;
  if (unreachable) {
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    qputenv("VELTRANO_DATABASE_URL",
            QStringLiteral("http://127.0.0.1:%1/user.csv").arg(port).toUtf8());
  }
  TfrmUserDb window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QString shown;
  ModalAnswer answer(TfrmUserDb::kFetchFailedBoxName, [&shown](QWidget& modal) {
    auto& box = static_cast<QMessageBox&>(modal);
    shown = box.text();
    box.button(QMessageBox::Ok)->click();
  });
  QTest::mouseClick(window.btnFetch, Qt::LeftButton);
  QVERIFY(Ends(window));
  QVERIFY(QTest::qWaitFor([&answer] { return answer.Answered(); }, 5000));
  QCOMPARE(shown, words);
  QCOMPARE(MemoLines(window).last(), words);
  QVERIFY(window.btnWeiter->isEnabled());
  QCOMPARE(window.btnFetch->text(), QStringLiteral("&Fetch today's database"));
  // A later try works.
  server_.mode = Server::Mode::kServe;
  qputenv("VELTRANO_DATABASE_URL", server_.Url().toUtf8());
  QTest::mouseClick(window.btnFetch, Qt::LeftButton);
  QVERIFY(Ends(window));
  QVERIFY2(MemoLines(window).last().startsWith(QStringLiteral("Fetched ")),
           qPrintable(MemoLines(window).last()));
}

int main(int argc, char** argv) {
  veltrano::VeltranoApplication app(argc, argv);
  app.SetFailureSink([](const QString& message) { failures << message; });
  WindowFetchTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_fetch_test.moc"
