// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_arguments.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "ui/button_edit.h"
#include "ui/engine_names.h"
#include "ui/uVeltrano.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include "platform/windows_names.h"
#endif

namespace veltrano {

namespace {

// The names of argv in EngineName's form. Windows hands main the ANSI code page's names, with "?"
// for each letter the code page lacks: the wide command line holds them whole. It is taken where
// argv is what Windows made of it (each argument the wide one in the code page), not an argv of
// the caller's own.
std::vector<std::string> EngineNames(int argc, char** argv) {
  std::vector<std::string> names;
#ifdef _WIN32
  int count = 0;
  if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    bool same = count == argc;
    for (int i = 0; same && i < argc; ++i) {
      same = QString::fromWCharArray(wide[i]).toLocal8Bit() == QByteArray(argv[i]);
    }
    if (same) {
      names = Utf8Arguments(count, wide);
      names.insert(names.begin(), std::string());
    }
    LocalFree(wide);
  }
  if (!names.empty()) return names;
  for (int i = 0; i < argc; ++i) names.push_back(EngineName(QString::fromLocal8Bit(argv[i])));
#else
  for (int i = 0; i < argc; ++i) names.emplace_back(argv[i]);
#endif
  return names;
}

}  // namespace

StartArguments::StartArguments(int argc, char** argv)
    : given_(argv, argv + std::max(argc, 0)), names_(EngineNames(argc, argv)) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      separator_ = i;
      break;
    }
  }
  qtArgc_ = separator_ < 0 ? argc : separator_;
  qtArgv_.assign(argv, argv + qtArgc_);
  qtArgv_.push_back(nullptr);
}

QStringList StartArguments::All() const {
  QStringList all;
  for (std::size_t i = 1; i < names_.size(); ++i) all << NameFromEngine(names_[i]);
  return all;
}

std::string StartArguments::File() const {
  // QApplication moves what it leaves of its part to the front, the pointers as they were.
  for (int i = 1; i < qtArgc_; ++i) {
    const auto given = std::find(given_.begin(), given_.end(), qtArgv_[i]);
    if (given == given_.end()) continue;
    const std::string& name = names_[static_cast<std::size_t>(given - given_.begin())];
    if (!name.empty() && name.front() != '-') return AbsoluteStartName(name);
  }
  if (separator_ >= 0 && static_cast<std::size_t>(separator_) + 1 < names_.size()) {
    return AbsoluteStartName(names_[static_cast<std::size_t>(separator_) + 1]);
  }
  return {};
}

std::string AbsoluteStartName(const std::string& name) {
  if (name.empty()) return {};
#ifdef _WIN32
  return EngineName(QDir::toNativeSeparators(QFileInfo(NameFromEngine(name)).absoluteFilePath()));
#else
  // On bytes: a name that is no UTF-8 would not come back from a QString.
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(name, error);
  if (error) return name;
  path = path.lexically_normal();
  std::string absolute = path.native();
  // As QFileInfo writes a folder: without its closing separator.
  if (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  return absolute;
#endif
}

void ApplyStartArguments(TfrmUserDb& window, const std::string& file) {
  if (!file.empty()) window.edtUserdbauswahl->SetEngineName(file);
}

}  // namespace veltrano
