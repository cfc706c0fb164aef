// SPDX-License-Identifier: GPL-3.0-or-later
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

#include <QDir>
#include <QFileInfo>

#include "ui/file_manager.h"

namespace veltrano {

bool ShowInFileManager(const QString& path) {
  // Explorer opens the folder with the file selected; the shell's own call takes a name of any
  // length, where explorer.exe /select would take the command line's quoting.
  const std::wstring name =
      QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  bool shown = false;
  if (PIDLIST_ABSOLUTE item = ILCreateFromPathW(name.c_str())) {
    shown = SUCCEEDED(SHOpenFolderAndSelectItems(item, 0, nullptr, 0));
    ILFree(item);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  if (shown) return true;
  // Where the shell has no such call (Wine), Explorer's own command line does the same.
  const std::wstring arguments = L"/select,\"" + name + L"\"";
  const auto started = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", L"explorer.exe", arguments.c_str(), nullptr, SW_SHOWNORMAL));
  return started > 32;
}

}  // namespace veltrano
