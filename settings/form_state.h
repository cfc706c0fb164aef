// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "settings/reg_ini_file.h"

namespace veltrano {

// A window rectangle in screen pixels; right and bottom lie just outside the window. Its sides
// are 64-bit: the edges of a stored rectangle are any 32-bit integers.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  std::int64_t Width() const { return std::int64_t{right} - left; }
  std::int64_t Height() const { return std::int64_t{bottom} - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A point in screen pixels.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// What the placement keeper needs of a window. The main window implements it on Qt; tests
// implement it with no window at all.
class FormWindow {
 public:
  virtual ~FormWindow() = default;
  // The window's current outer rectangle (its frame).
  virtual Rect CurrentRect() const = 0;
  // The rectangle the window has when neither maximized nor minimized, as the window system
  // holds it.
  virtual Rect NormalRect() const = 0;
  virtual void SetNormalRect(const Rect& rect) = 0;
  virtual bool IsMaximized() const = 0;
  virtual void Maximize() = 0;
  virtual bool HasSizeableFrame() const = 0;
  virtual bool MonitorContains(int x, int y) const = 0;
  // Makes the window stand where its own coordinates put it.
  virtual void UseDesignedPosition() = 0;
  // A modal error box: caption "Fehler", error icon, one button "OK".
  virtual void ShowErrorBox(const std::string& message) = 0;
  // Whether the window system tells the window where it stands. Wayland does not: there the
  // corner of NormalRect is no place on the screen. A window that knows its place needs neither
  // this nor DesignedCorner.
  virtual bool PositionKnown() const { return true; }
  // The frame's corner as designed; asked only where the position is not known.
  virtual Point DesignedCorner() const { return {}; }
};

// The window placement keeper: restores and saves a window's placement in one section of a
// settings file.
class FormState {
 public:
  FormState(RegIniFile& ini, FormWindow& window, std::string section = "FormPosAndSize");

  // Window creation. Throws ERegistryException from the Saved read.
  void ApplySavedFlag();
  // Window shown. A stored rectangle narrower or lower than 100 pixels, wider or higher than
  // 32,767, or whose missing edge (the current size at the stored corner) lies beyond 32 bits
  // counts as none: the window keeps its designed placement; a stored Maximized still applies.
  // Throws ERegistryException from the reads; what was applied before stays.
  void RestoreFormState();
  // Window closed. Where the window's position is not known, the stored corner stays (the
  // designed one where none can be read, or where the new size would reach past 32 bits) and
  // the window's new size is stored at it. Catches store failures and shows them in the
  // window's error box.
  void SaveFormState();

 private:
  // The rectangle that the close stores.
  Rect RectToSave();

  RegIniFile& ini_;
  FormWindow& window_;
  std::string section_;
};

}  // namespace veltrano
