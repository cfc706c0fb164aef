// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/form_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "errors/errors.h"
#include "tests/settings/store_test_support.h"
#include "tests/support/expect_throw.h"

namespace veltrano::testing {
namespace {

// Checks how a window's placement is restored from the settings store and saved back to it.
// FormState is driven through a RegIniFile on a FaultyStore that wraps the FreshStore, so tests
// plant and read values in the inner store while failures are injected above it. On the other
// side, FakeWindow records what FormState asks of the window. Restoring tests plant values before
// they call RestoreFormState; saving tests set the window's fields, call SaveFormState, then look
// at the stored values and the error boxes.
constexpr const char* kSection = "Software\\TYT\\FormPosAndSize";
// The main window as designed: at (286, 242), 519 x 349 pixels.
constexpr Rect kDesigned{286, 242, 805, 591};

// Holds its state in plain fields that tests set and read directly. The current and the normal
// rectangle are separate because a maximized window covers the monitor yet keeps the rectangle to
// return to.
class FakeWindow : public FormWindow {
 public:
  Rect current = kDesigned;
  Rect normal = kDesigned;
  bool maximized = false;
  bool sizeable = true;
  Rect monitor{0, 0, 1920, 1080};
  // Tells a call of SetNormalRect from no call, which the rectangle alone cannot when the one set
  // equals the designed one.
  bool normalRectSet = false;
  bool designedPosition = false;
  bool positionKnown = true;
  std::vector<std::string> boxes;

  Rect CurrentRect() const override { return current; }
  Rect NormalRect() const override { return normal; }
  // While maximized, only the rectangle to return to changes; the window goes on covering the
  // monitor.
  void SetNormalRect(const Rect& rect) override {
    normal = rect;
    normalRectSet = true;
    if (!maximized) current = rect;
  }
  bool IsMaximized() const override { return maximized; }
  // Leaves the normal rectangle alone, so a save made while maximized can still find it.
  void Maximize() override {
    maximized = true;
    current = monitor;
  }
  bool HasSizeableFrame() const override { return sizeable; }
  // The right and bottom edges are exclusive: on the default monitor x = 1919 is inside and x =
  // 1920 is not.
  bool MonitorContains(int x, int y) const override {
    return x >= monitor.left && x < monitor.right && y >= monitor.top && y < monitor.bottom;
  }
  void UseDesignedPosition() override { designedPosition = true; }
  void ShowErrorBox(const std::string& message) override { boxes.push_back(message); }
  bool PositionKnown() const override { return positionKnown; }
  Point DesignedCorner() const override { return {kDesigned.left, kDesigned.top}; }
};

class FormStateTest : public ::testing::Test {
 protected:
  // Writes to the inner store, past the injected failures. A negative edge goes in as its two's
  // complement: -900 is stored as 0xfffffc7c.
  void Store(const char* name, std::int32_t n) {
    Put(fresh.store(), kSection, name, ValueKind::Number, Dword(static_cast<std::uint32_t>(n)));
  }
  void StoreText(const char* name, const char* text) {
    Put(fresh.store(), kSection, name, ValueKind::Text, Sz(text));
  }
  std::optional<StoredValue> Stored(const char* name) { return Get(fresh.store(), kSection, name); }

  // The order of these members matters: each is built on a reference to an earlier one, and they
  // are destroyed in reverse.
  FreshStore fresh;
  FaultyStore faulty{fresh.store()};
  RegIniFile ini{faulty, "Software\\TYT"};
  FakeWindow window;
  FormState state{ini, window};
};

TEST_F(FormStateTest, FirstStartKeepsTheDesignedPlacementAndCreatesOnlyTheBase) {
  state.ApplySavedFlag();
  state.RestoreFormState();
  EXPECT_FALSE(window.designedPosition);
  EXPECT_EQ(window.normal, kDesigned);
  EXPECT_FALSE(window.maximized);
  EXPECT_TRUE(Exists(fresh.store(), "Software\\TYT"));
  // Reading must not leave an empty section behind.
  EXPECT_FALSE(Exists(fresh.store(), kSection));
}

TEST_F(FormStateTest, ASavedPlacementAsksForTheDesignedPositioning) {
  StoreText("Saved", "1");
  state.ApplySavedFlag();
  EXPECT_TRUE(window.designedPosition);
}

TEST_F(FormStateTest, RestoresTheStoredRectangleAndMaximizes) {
  Store("Left", 100);
  Store("Top", 50);
  // One edge is text among numbers, and Maximized below is a number although a save writes it as
  // text: both kinds must be readable.
  StoreText("Right", "700");
  Store("Bottom", 450);
  Store("Maximized", 1);
  state.RestoreFormState();
  EXPECT_EQ(window.normal, (Rect{100, 50, 700, 450}));
  EXPECT_TRUE(window.maximized);
}

// The size comes from the stored edges before the move: -300 - (-900) = 600 wide and -500 - (-900)
// = 400 high.
TEST_F(FormStateTest, APlacementOffEveryMonitorMovesToTheOriginWithItsSize) {
  Store("Left", -900);
  Store("Top", -900);
  Store("Right", -300);
  Store("Bottom", -500);
  state.RestoreFormState();
  EXPECT_EQ(window.normal, (Rect{0, 0, 600, 400}));
}

// The corner (1800, 1000) is on the 1920 x 1080 monitor, so the rectangle is neither moved nor
// shrunk, though it ends at (2400, 1400).
TEST_F(FormStateTest, OnlyTheCornerIsTestedAgainstTheMonitors) {
  Store("Left", 1800);
  Store("Top", 1000);
  Store("Right", 2400);
  Store("Bottom", 1400);
  state.RestoreFormState();
  EXPECT_EQ(window.normal, (Rect{1800, 1000, 2400, 1400}));
}

// The corner is asked for as x, then y: on a screen wider than high, a corner whose x is larger
// than the screen's height is on it.
TEST_F(FormStateTest, TheCornerIsTestedAsXThenY) {
  // With x and y swapped, 900 would be held against the height of 768 and the rectangle would move
  // to the origin.
  window.monitor = {0, 0, 1024, 768};
  Store("Left", 900);
  Store("Top", 100);
  Store("Right", 1400);
  Store("Bottom", 500);
  state.RestoreFormState();
  EXPECT_EQ(window.normal, (Rect{900, 100, 1400, 500}));
}

// A stored rectangle that no window can have leaves the designed placement, so that the window
// is shown at all; the edges are 32-bit, their differences not.
struct StoredRectCase {
  const char* label;
  // Unsigned, so that the table can spell edges such as 0x80000000 without a narrowing error; the
  // test casts them to signed.
  std::uint32_t left;
  std::uint32_t top;
  std::optional<std::uint32_t> right;  // nothing: not stored
  std::uint32_t bottom;
  std::optional<Rect> expected;  // nothing: the designed placement stays
  friend void PrintTo(const StoredRectCase& c, std::ostream* out) { *out << c.label; }
};

class StoredRectTest : public FormStateTest,
                       public ::testing::WithParamInterface<StoredRectCase> {};

// Both limits are inclusive: 200 - 100 = 100 is applied and 199 - 100 = 99 is not; 32867 - 100 =
// 32767 is applied and 32868 - 100 = 32768 is not.
TEST_P(StoredRectTest, IsAppliedOnlyWithSidesFrom100To32767) {
  const StoredRectCase& c = GetParam();
  Store("Left", static_cast<std::int32_t>(c.left));
  Store("Top", static_cast<std::int32_t>(c.top));
  if (c.right) Store("Right", static_cast<std::int32_t>(*c.right));
  Store("Bottom", static_cast<std::int32_t>(c.bottom));
  state.RestoreFormState();
  // Checked besides the rectangle, because setting the designed rectangle again would otherwise
  // look the same as leaving it alone.
  EXPECT_EQ(window.normalRectSet, c.expected.has_value());
  EXPECT_EQ(window.normal, c.expected.value_or(kDesigned));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, StoredRectTest,
    ::testing::Values(
        StoredRectCase{"RightZero", 100, 50, 0, 450, {}},
        StoredRectCase{"RightAtLeft", 100, 50, 100, 450, {}},
        StoredRectCase{"BottomAboveTop", 100, 50, 700, 40, {}},
        StoredRectCase{"RightSmallestInteger", 100, 50, 0x80000000, 450, {}},
        StoredRectCase{"RightMinusOne", 100, 50, 0xffffffff, 450, {}},
        StoredRectCase{"LeftSmallestRightLargest", 0x80000000, 50, 0x7fffffff, 450, {}},
        StoredRectCase{"Wide99", 100, 50, 199, 450, {}},
        StoredRectCase{"Wide100", 100, 50, 200, 450, Rect{100, 50, 200, 450}},
        StoredRectCase{"Wide32767", 100, 50, 32867, 450, Rect{100, 50, 32867, 450}},
        StoredRectCase{"Wide32768", 100, 50, 32868, 450, {}},
        StoredRectCase{"High99", 100, 50, 700, 149, {}},
        StoredRectCase{"High32768", 100, 50, 700, 32818, {}},
        // The window's own width at a corner this far right ends past the largest edge.
        StoredRectCase{"MissingRightPastTheLargestEdge", 0x7fffff00, 50, {}, 450, {}}),
    CaseLabel<StoredRectCase>);

// The designed window is 805 - 286 = 519 wide and 591 - 242 = 349 high, and that size is carried
// to the stored corner.
TEST_F(FormStateTest, MissingRightAndBottomKeepTheCurrentSize) {
  Store("Left", 10);
  Store("Top", 20);
  state.RestoreFormState();
  EXPECT_EQ(window.normal, (Rect{10, 20, 10 + 519, 20 + 349}));
}

// The stored edges would make the window 990 x 980; only the corner is taken from the store.
TEST_F(FormStateTest, AFixedFrameKeepsItsSizeWhateverIsStored) {
  window.sizeable = false;
  Store("Left", 10);
  Store("Top", 20);
  Store("Right", 1000);
  Store("Bottom", 1000);
  state.RestoreFormState();
  EXPECT_EQ(window.normal, (Rect{10, 20, 10 + 519, 20 + 349}));
}

// Left is readable, yet it is not applied either: the window is touched only after the edges have
// been read. The exception reaches the caller, unlike a failure in SaveFormState, which ends in an
// error box.
TEST_F(FormStateTest, AFailingEdgeLeavesTheDesignedPlacement) {
  Store("Left", 10);
  Put(fresh.store(), kSection, "Top", ValueKind::Binary, "ab");
  EXPECT_THROW_MSG(state.RestoreFormState(), ERegistryException, "Ungültiger Datentyp für 'Top'");
  EXPECT_FALSE(window.normalRectSet);
  EXPECT_EQ(window.normal, kDesigned);
}

// The rectangle is applied before Maximized is read, so a failure there comes too late to hold it
// back. The missing Right and Bottom give 10 + 519 = 529 and 20 + 349 = 369.
TEST_F(FormStateTest, AFailingMaximizedLeavesTheRectangleAppliedAndTheWindowNormal) {
  Store("Left", 10);
  Store("Top", 20);
  Put(fresh.store(), kSection, "Maximized", ValueKind::Number64, std::string(8, '\1'));
  EXPECT_THROW_MSG(state.RestoreFormState(), ERegistryException,
                   "Fehler beim Holen der Daten für 'Maximized'");
  EXPECT_EQ(window.normal, (Rect{10, 20, 529, 369}));
  EXPECT_FALSE(window.maximized);
}

TEST_F(FormStateTest, SavesTheSixValuesFlagsAsTextEdgesAsNumbers) {
  // Set directly, so the current rectangle stays the designed one; saving that one by mistake
  // would store 286 for Left.
  window.normal = {100, 50, 700, 450};
  state.SaveFormState();
  EXPECT_TRUE(window.boxes.empty());
  EXPECT_EQ(Stored("Maximized"), (StoredValue{ValueKind::Text, Sz("0")}));
  EXPECT_EQ(Stored("Left"), (StoredValue{ValueKind::Number, Dword(100)}));
  EXPECT_EQ(Stored("Top"), (StoredValue{ValueKind::Number, Dword(50)}));
  EXPECT_EQ(Stored("Right"), (StoredValue{ValueKind::Number, Dword(700)}));
  EXPECT_EQ(Stored("Bottom"), (StoredValue{ValueKind::Number, Dword(450)}));
  EXPECT_EQ(Stored("Saved"), (StoredValue{ValueKind::Text, Sz("1")}));
}

// The kind already stored decides how an edge is written, even when the old text is no number:
// Left stays text, while Top, not stored before, becomes a number.
TEST_F(FormStateTest, EdgesStoredAsTextAreSavedAsTextAndAFixedFrameSavesNoSize) {
  window.sizeable = false;
  window.normal = {-5, 7, 100, 100};
  StoreText("Left", "abc");
  state.SaveFormState();
  EXPECT_EQ(Stored("Left"), (StoredValue{ValueKind::Text, Sz("-5")}));
  EXPECT_EQ(Stored("Top"), (StoredValue{ValueKind::Number, Dword(7)}));
  EXPECT_FALSE(Stored("Right"));
  EXPECT_FALSE(Stored("Bottom"));
}

// Closing maximized keeps the rectangle to restore to; the next start shows it maximized over
// that rectangle.
TEST_F(FormStateTest, AMaximizedCloseComesBackMaximizedOverItsNormalRectangle) {
  window.normal = {100, 50, 700, 450};
  // The current rectangle is now the whole monitor, so the 100 expected for Left can only come
  // from the normal one.
  window.Maximize();
  state.SaveFormState();
  EXPECT_EQ(Stored("Maximized"), (StoredValue{ValueKind::Text, Sz("1")}));
  EXPECT_EQ(Stored("Left"), (StoredValue{ValueKind::Number, Dword(100)}));

  // A second store on the same place plays the next start, with a new window that knows nothing of
  // the first.
  auto store = fresh.Reopen();
  RegIniFile nextIni(*store, "Software\\TYT");
  FakeWindow next;
  FormState nextState(nextIni, next);
  nextState.ApplySavedFlag();
  nextState.RestoreFormState();
  EXPECT_TRUE(next.designedPosition);
  EXPECT_TRUE(next.maximized);
  EXPECT_EQ(next.normal, (Rect{100, 50, 700, 450}));
}

// Where the window system does not tell the window's place (Wayland), the window reports its
// corner at 0,0: a close there keeps the stored corner for the next start elsewhere, and stores
// the window's new size at it.
struct UnknownPositionCase {
  const char* label;
  std::optional<StoredValue> left;  // as stored before; nothing: not stored
  std::optional<StoredValue> top;
  bool maximized;
  Rect stored;  // Left, Top, Right, Bottom after the close
  friend void PrintTo(const UnknownPositionCase& c, std::ostream* out) { *out << c.label; }
};

class UnknownPositionTest : public FormStateTest,
                            public ::testing::WithParamInterface<UnknownPositionCase> {};

// Only the size of the reported rectangle counts, 600 x 400 here. It is added to the stored
// corner: 150 + 600 = 750 and 130 + 400 = 530. Where no stored corner can be used, the designed
// one serves: 286 + 600 = 886 and 242 + 400 = 642.
TEST_P(UnknownPositionTest, KeepsTheStoredCornerAndStoresTheNewSize) {
  const UnknownPositionCase& c = GetParam();
  if (c.left) Put(fresh.store(), kSection, "Left", c.left->kind, c.left->data);
  if (c.top) Put(fresh.store(), kSection, "Top", c.top->kind, c.top->data);
  window.positionKnown = false;
  window.normal = {0, 0, 600, 400};
  window.maximized = c.maximized;
  state.SaveFormState();
  EXPECT_TRUE(window.boxes.empty());
  auto number = [](int n) {
    return StoredValue{ValueKind::Number, Dword(static_cast<std::uint32_t>(n))};
  };
  EXPECT_EQ(Stored("Left"), number(c.stored.left));
  EXPECT_EQ(Stored("Top"), number(c.stored.top));
  EXPECT_EQ(Stored("Right"), number(c.stored.right));
  EXPECT_EQ(Stored("Bottom"), number(c.stored.bottom));
  EXPECT_EQ(Stored("Maximized"), (StoredValue{ValueKind::Text, Sz(c.maximized ? "1" : "0")}));
  EXPECT_EQ(Stored("Saved"), (StoredValue{ValueKind::Text, Sz("1")}));
}

const StoredValue kLeft150{ValueKind::Number, Dword(150)};
const StoredValue kTop130{ValueKind::Number, Dword(130)};

// A missing edge is replaced by itself, so a stored Left of 150 goes with the designed Top of 242.
// An unreadable Left, or one too far right for the new size, drops the whole corner, including the
// good Top of 130.
INSTANTIATE_TEST_SUITE_P(
    Closes, UnknownPositionTest,
    ::testing::Values(
        UnknownPositionCase{"StoredCorner", kLeft150, kTop130, false, {150, 130, 750, 530}},
        UnknownPositionCase{"Maximized", kLeft150, kTop130, true, {150, 130, 750, 530}},
        UnknownPositionCase{"NothingStored", {}, {}, false, {286, 242, 886, 642}},
        UnknownPositionCase{"OnlyLeftStored", kLeft150, {}, false, {150, 242, 750, 642}},
        UnknownPositionCase{"UnreadableCorner",
                            StoredValue{ValueKind::Binary, "ab"},
                            kTop130,
                            false,
                            {286, 242, 886, 642}},
        // The new size at this corner would end past the largest edge.
        UnknownPositionCase{"CornerAtTheLargestEdge",
                            StoredValue{ValueKind::Number, Dword(0x7fffff00)},
                            kTop130,
                            false,
                            {286, 242, 886, 642}}),
    CaseLabel<UnknownPositionCase>);

TEST_F(FormStateTest, ASectionThatCannotBeCreatedShowsTheBoxAndSavesNothing) {
  // Runs before the failure is switched on, so that it meets a store in which creating still
  // works.
  state.ApplySavedFlag();
  faulty.failCreatingOpens = true;
  state.SaveFormState();
  EXPECT_EQ(window.boxes,
            std::vector<std::string>{"Erzeugung von Schlüssel FormPosAndSize misslungen"});
  EXPECT_FALSE(Exists(fresh.store(), kSection));
}

// The values are written one after another, Maximized and Left before Top, and the first failure
// stops the rest. Nothing is rolled back: Left is already the new 100 while Top is still the old
// 3.
TEST_F(FormStateTest, AFailedSetEndsTheSaveAndKeepsWhatWasWrittenBefore) {
  StoreText("Saved", "1");
  Store("Top", 3);
  faulty.failSetOf = "Top";
  window.normal = {100, 50, 700, 450};
  state.SaveFormState();
  EXPECT_EQ(window.boxes, std::vector<std::string>{"Fehler beim Setzen der Daten für 'Top'"});
  EXPECT_EQ(Stored("Maximized"), (StoredValue{ValueKind::Text, Sz("0")}));
  EXPECT_EQ(Stored("Left"), (StoredValue{ValueKind::Number, Dword(100)}));
  EXPECT_EQ(Stored("Top"), (StoredValue{ValueKind::Number, Dword(3)}));
  EXPECT_FALSE(Stored("Right"));
  EXPECT_FALSE(Stored("Bottom"));
}

// Saved is written after the edges, so a save that breaks off at Bottom does not mark the
// placement as saved, although Right is already stored.
TEST_F(FormStateTest, AFailedSaveLeavesSavedUnwrittenNeverZero) {
  faulty.failSetOf = "Bottom";
  state.SaveFormState();
  EXPECT_EQ(window.boxes, std::vector<std::string>{"Fehler beim Setzen der Daten für 'Bottom'"});
  EXPECT_FALSE(Stored("Saved"));
  EXPECT_TRUE(Stored("Right"));
}

}  // namespace
}  // namespace veltrano::testing
