// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store's share of a start of the window, on the settings file given: the reads
// that the window's creation and first show make, in their order, through the classes that the
// window uses. bench/settings_start.sh times it on hostile files.
//
//   settings_start FILE

#include <cstdio>
#include <exception>
#include <string>

#include "settings/form_state.h"
#include "settings/hive_file.h"
#include "settings/reg_ini_file.h"
#include "settings/userbin_path.h"

namespace {

// A window that is only a rectangle: the store's reads are what is measured.
class PlainWindow : public veltrano::FormWindow {
 public:
  veltrano::Rect CurrentRect() const override { return rect_; }
  veltrano::Rect NormalRect() const override { return rect_; }
  void SetNormalRect(const veltrano::Rect& rect) override { rect_ = rect; }
  bool IsMaximized() const override { return false; }
  void Maximize() override {}
  bool HasSizeableFrame() const override { return true; }
  bool MonitorContains(int, int) const override { return true; }
  void UseDesignedPosition() override {}
  void ShowErrorBox(const std::string&) override {}

 private:
  veltrano::Rect rect_{286, 242, 789, 553};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: settings_start FILE\n");
    return 2;
  }
  auto store = veltrano::hive::OpenHiveFileStore(argv[1]);
  veltrano::RegIniFile ini(*store, "Software\\TYT");
  PlainWindow window;
  veltrano::FormState state(ini, window);
  try {
    state.ApplySavedFlag();
    const std::string folder = veltrano::ReadDefaultUserbinPath(*store);
    state.RestoreFormState();
    std::printf("folder \"%s\", rectangle %d,%d,%d,%d\n", folder.c_str(), window.NormalRect().left,
                window.NormalRect().top, window.NormalRect().right, window.NormalRect().bottom);
  } catch (const std::exception& e) {
    std::printf("failure: %s\n", e.what());
  }
  return 0;
}
