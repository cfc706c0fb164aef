// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fetch: where it may be sent, and the words of its failures.
#include "ui/database_fetch.h"

#include <QtTest>

#include "fetch/download.h"

using veltrano::DownloadFailure;
using veltrano::FetchOutcome;

class DatabaseFetchTest : public QObject {
  Q_OBJECT

 private slots:
  void address_data();
  void address();
  void failureWords_data();
  void failureWords();
};

void DatabaseFetchTest::address_data() {
  QTest::addColumn<QByteArray>("wanted");
  QTest::addColumn<QByteArray>("fetched");
  const QByteArray standard = "https://radioid.net/static/user.csv";
  QTest::newRow("none") << QByteArray() << standard;
  QTest::newRow("https anywhere") << QByteArray("https://mirror.example/user.csv")
                                  << QByteArray("https://mirror.example/user.csv");
  QTest::newRow("http on loopback") << QByteArray("http://127.0.0.1:8080/user.csv")
                                    << QByteArray("http://127.0.0.1:8080/user.csv");
  QTest::newRow("http on localhost")
      << QByteArray("http://localhost/user.csv") << QByteArray("http://localhost/user.csv");
  QTest::newRow("http elsewhere") << QByteArray("http://radioid.net/static/user.csv") << standard;
  QTest::newRow("http to a loopback look-alike")
      << QByteArray("http://127.0.0.1.example/user.csv") << standard;
  QTest::newRow("ftp") << QByteArray("ftp://127.0.0.1/user.csv") << standard;
  QTest::newRow("no address") << QByteArray("user.csv") << standard;
}

void DatabaseFetchTest::address() {
  QFETCH(QByteArray, wanted);
  QFETCH(QByteArray, fetched);
  if (wanted.isNull()) {
    qunsetenv("VELTRANO_DATABASE_URL");
  } else {
    qputenv("VELTRANO_DATABASE_URL", wanted);
  }
  QCOMPARE(QByteArray::fromStdString(veltrano::FetchAddress()), fetched);
  qunsetenv("VELTRANO_DATABASE_URL");
}

void DatabaseFetchTest::failureWords_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("systemCode");
  QTest::addColumn<QString>("words");
#ifdef _WIN32
  constexpr int kDiskFull = 112;
  constexpr int kDenied = 5;
#else
  constexpr int kDiskFull = ENOSPC;
  constexpr int kDenied = EACCES;
#endif
  QTest::newRow("no connection") << int(DownloadFailure::kConnect) << 0
                                 << "Check the internet connection";
  QTest::newRow("stall") << int(DownloadFailure::kStalled) << 0 << "stopped sending";
  QTest::newRow("certificate") << int(DownloadFailure::kTls) << 0 << "certificate was refused";
  QTest::newRow("status") << int(DownloadFailure::kStatus) << 0
                          << "error (HTTP status 503 (Service Unavailable))";
  QTest::newRow("too large") << int(DownloadFailure::kTooLarge) << 0 << "over 256 MiB";
  QTest::newRow("full disk") << int(DownloadFailure::kStore) << kDiskFull
                             << "The disk of /data/Veltrano is full";
  QTest::newRow("not writable") << int(DownloadFailure::kStore) << kDenied
                                << "cannot be saved in /data/Veltrano";
}

void DatabaseFetchTest::failureWords() {
  QFETCH(int, kind);
  QFETCH(int, systemCode);
  QFETCH(QString, words);
  FetchOutcome outcome;
  outcome.failure = static_cast<DownloadFailure>(kind);
  outcome.systemCode = systemCode;
  outcome.reason = "HTTP status 503 (Service Unavailable)";
  const QString text = veltrano::FetchFailureText(outcome, QStringLiteral("/data/Veltrano"));
  QVERIFY2(text.contains(words), qPrintable(text));
  QVERIFY2(text.endsWith(QStringLiteral("The earlier copy, if any, is unchanged.")),
           qPrintable(text));
}

QTEST_GUILESS_MAIN(DatabaseFetchTest)
#include "database_fetch_test.moc"
