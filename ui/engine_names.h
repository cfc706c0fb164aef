// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace veltrano {

// Returns the name of a file or folder as the Qt-free layers (the engine, the platform layer, the
// settings) take it. On Windows that is UTF-8, which they hand to the wide API as UTF-16, so that
// a name outside the ANSI code page (C:\Radio\Ελένη\) arrives whole; elsewhere the bytes that Qt
// itself gives the system for the name (QFile::encodeName). Throws std::bad_alloc only.
inline std::string EngineName(const QString& name) {
#ifdef _WIN32
  return name.toUtf8().toStdString();
#else
  return QFile::encodeName(name).toStdString();
#endif
}

// Returns the name that those layers give back (EngineName's form) for showing or editing it.
// Throws std::bad_alloc only.
inline QString NameFromEngine(std::string_view name) {
  const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
#ifdef _WIN32
  return QString::fromUtf8(bytes);
#else
  return QFile::decodeName(bytes);
#endif
}

}  // namespace veltrano
