#include "settings/form_state.h"

#include <utility>

#include "errors/errors.h"

namespace veltrano {

FormState::FormState(RegIniFile& ini, FormWindow& window, std::string section)
    : ini_(ini), window_(window), section_(std::move(section)) {}

void FormState::ApplySavedFlag() {
  if (ini_.ReadStoredFlag(section_, "Saved", false)) window_.UseDesignedPosition();
}

void FormState::RestoreFormState() {
  const Rect current = window_.CurrentRect();
  Rect rect;
  rect.left = ini_.ReadStoredInteger(section_, "Left", current.left);
  rect.top = ini_.ReadStoredInteger(section_, "Top", current.top);
  // Missing edges keep the current size at the stored corner.
  if (window_.HasSizeableFrame()) {
    rect.right = ini_.ReadStoredInteger(section_, "Right", rect.left + current.Width());
    rect.bottom = ini_.ReadStoredInteger(section_, "Bottom", rect.top + current.Height());
  } else {
    rect.right = rect.left + current.Width();
    rect.bottom = rect.top + current.Height();
  }
  // A window whose corner lies on no monitor (one since unplugged) would be out of reach.
  if (!window_.MonitorContains(rect.left, rect.top)) {
    rect = Rect{0, 0, rect.Width(), rect.Height()};
  }
  window_.SetNormalRect(rect);
  if (ini_.ReadStoredFlag(section_, "Maximized", false)) window_.Maximize();
}

void FormState::SaveFormState() {
  const Rect normal = window_.NormalRect();
  try {
    ini_.WriteStoredFlag(section_, "Maximized", window_.IsMaximized());
    ini_.WriteStoredInteger(section_, "Left", normal.left);
    ini_.WriteStoredInteger(section_, "Top", normal.top);
    if (window_.HasSizeableFrame()) {
      ini_.WriteStoredInteger(section_, "Right", normal.right);
      ini_.WriteStoredInteger(section_, "Bottom", normal.bottom);
    }
    ini_.WriteStoredFlag(section_, "Saved", true);
  } catch (const ERegistryException& e) {
    // The close goes ahead; the user learns that the placement was not kept.
    window_.ShowErrorBox(e.what());
  }
}

}  // namespace veltrano
