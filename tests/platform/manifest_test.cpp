// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/windows_names.h"

namespace veltrano {
namespace {

// The manifest that Windows reads when it starts the program: resource 1 of type RT_MANIFEST.
// Empty when the file has none.
std::string ManifestOf(const std::string& program) {
  const HMODULE module = LoadLibraryExW(WindowsPath(program).c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {};
  std::string text;
  if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (const HGLOBAL loaded = LoadResource(module, found)) {
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return text;
}

// Wine ignores both settings, so what the test can see is that they are embedded, as Windows 10
// and 11 read them.
TEST(Manifest, TheProgramsAskForLongPathsAndTheUtf8CodePage) {
  std::vector<std::string> programs = {VELTRANO_CONVERT};
#ifdef VELTRANO_WINDOW
  programs.push_back(VELTRANO_WINDOW);
#endif
  for (const std::string& program : programs) {
    const std::string manifest = ManifestOf(program);
    ASSERT_FALSE(manifest.empty()) << program << " has no manifest";
    for (const char* setting :
         {"<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true"
          "</longPathAware>",
          "<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8"
          "</activeCodePage>",
          "<requestedExecutionLevel level=\"asInvoker\"",
          "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"}) {
      EXPECT_NE(manifest.find(setting), std::string::npos) << program << " lacks " << setting;
    }
  }
}

#ifdef VELTRANO_WINDOW
// The window's native dialogs draw with version 6 of the common controls.
TEST(Manifest, TheWindowUsesCommonControls6) {
  EXPECT_NE(ManifestOf(VELTRANO_WINDOW)
                .find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos);
}
#endif

}  // namespace
}  // namespace veltrano
