// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/form_state.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "errors/errors.h"

namespace veltrano {
namespace {

// The sides a stored rectangle may have. A window system maps no window of size 0: the program
// would run on out of sight, and since a killed program stores nothing, every later start too.
// Below 100 pixels the window is of no use, and X11 holds coordinates in 16 bits. Anything else
// comes from a file edited by hand or a broken save, and is no placement at all.
constexpr std::int64_t kSmallestSide = 100;
constexpr std::int64_t kLargestSide = 32767;

bool UsableSide(std::int64_t side) { return side >= kSmallestSide && side <= kLargestSide; }

bool FitsEdge(std::int64_t edge) {
  return edge >= std::numeric_limits<int>::min() && edge <= std::numeric_limits<int>::max();
}

}  // namespace

FormState::FormState(RegIniFile& ini, FormWindow& window, std::string section)
    : ini_(ini), window_(window), section_(std::move(section)) {}

void FormState::ApplySavedFlag() {
  if (ini_.ReadStoredFlag(section_, "Saved", false)) window_.UseDesignedPosition();
}

void FormState::RestoreFormState() {
  const Rect current = window_.CurrentRect();
  const std::int32_t left = ini_.ReadStoredInteger(section_, "Left", current.left);
  const std::int32_t top = ini_.ReadStoredInteger(section_, "Top", current.top);
  // Missing edges keep the current size at the stored corner.
  std::int64_t right = left + current.Width();
  std::int64_t bottom = top + current.Height();
  if (window_.HasSizeableFrame()) {
    if (auto stored = ini_.ReadStoredIntegerIfAny(section_, "Right")) right = *stored;
    if (auto stored = ini_.ReadStoredIntegerIfAny(section_, "Bottom")) bottom = *stored;
  }
  if (UsableSide(right - left) && UsableSide(bottom - top) && FitsEdge(right) && FitsEdge(bottom)) {
    Rect rect{left, top, static_cast<int>(right), static_cast<int>(bottom)};
    // A window whose corner lies on no monitor (one since unplugged) would be out of reach.
    if (!window_.MonitorContains(rect.left, rect.top)) {
      rect = Rect{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    }
    window_.SetNormalRect(rect);
  }
  if (ini_.ReadStoredFlag(section_, "Maximized", false)) window_.Maximize();
}

Rect FormState::RectToSave() {
  const Rect normal = window_.NormalRect();
  if (window_.PositionKnown()) return normal;
  // The window system keeps the window's place to itself (Wayland, where Qt reports 0,0): the
  // stored corner stays for the next start on a system that tells it.
  const Point designed = window_.DesignedCorner();
  Point corner = designed;
  try {
    corner = {ini_.ReadStoredInteger(section_, "Left", designed.x),
              ini_.ReadStoredInteger(section_, "Top", designed.y)};
  } catch (const ERegistryException&) {
    // A corner that cannot be read is written anew, as the designed one; a box at every close
    // would never mend it.
  }
  if (!FitsEdge(corner.x + normal.Width()) || !FitsEdge(corner.y + normal.Height())) {
    corner = designed;
  }
  return {corner.x, corner.y, static_cast<int>(corner.x + normal.Width()),
          static_cast<int>(corner.y + normal.Height())};
}

void FormState::SaveFormState() {
  const Rect normal = RectToSave();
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
