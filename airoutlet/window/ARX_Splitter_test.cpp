// The splitter between the room plan and the result grid: Ctrl+Up and
// Ctrl+Down move it a row at a time within its limits, a drag with the
// left button moves it between 450 twips and 1800 twips above the tab's
// bottom, and releasing it leaves the grid a whole number of rows high.
#include <gtest/gtest.h>

#include <cmath>

#include "airoutlet/window/arx_testutil.h"
#include "platform/forms_input.h"
#include "platform/registry.h"

namespace {

class Splitter : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    w = &Start();
    ui::DoEvents();  // the focus moves of the load
    rh = w->FGErgebnis.RowHeight(0);
    ASSERT_GT(rh, 0);
  }
  void TearDown() override {
    os::RegClearTesting();
    ArxTest::TearDown();
  }
  struct Geometry {
    double pictureHeight, splitterTop, gridTop, gridHeight;
    bool operator==(const Geometry&) const = default;
  };
  Geometry Now() const {
    return {w->Picture1.Height(), w->Command4.Top(), w->FGErgebnis.Top(), w->FGErgebnis.Height()};
  }
  // The three controls stay joined whatever moved them.
  void ExpectJoined() const {
    EXPECT_DOUBLE_EQ(w->Command4.Top(), w->Picture1.Top() + w->Picture1.Height());
    EXPECT_DOUBLE_EQ(w->FGErgebnis.Top(), w->Command4.Top() + w->Command4.Height());
  }
  int Key(int keyCode, int shift) {
    int k = keyCode;
    w->Command4_KeyDown(k, shift);
    return k;
  }
  ARX* w = nullptr;
  double rh = 0;
};

TEST_F(Splitter, CtrlUpAndDownMoveTheSplitterOneRow) {
  const Geometry before = Now();
  ASSERT_TRUE(ui::user::Focus(w->Command4));
  ui::user::PressKey(w->Command4, ui::vbKeyUp, ui::vbCtrlMask);
  Geometry up = Now();
  EXPECT_DOUBLE_EQ(up.pictureHeight, before.pictureHeight - rh);
  EXPECT_DOUBLE_EQ(up.splitterTop, before.splitterTop - rh);
  EXPECT_DOUBLE_EQ(up.gridHeight, before.gridHeight + rh);
  ExpectJoined();
  ui::user::PressKey(w->Command4, ui::vbKeyDown, ui::vbCtrlMask);
  EXPECT_EQ(Now(), before);
}

TEST_F(Splitter, KeysWithoutCtrlAloneReachTheButtonUnchanged) {
  const Geometry before = Now();
  for (int shift : {0, ui::vbShiftMask, ui::vbCtrlMask | ui::vbShiftMask, ui::vbAltMask}) {
    EXPECT_EQ(Key(ui::vbKeyUp, shift), ui::vbKeyUp) << shift;
    EXPECT_EQ(Key(ui::vbKeyDown, shift), ui::vbKeyDown) << shift;
  }
  EXPECT_EQ(Now(), before);
}

TEST_F(Splitter, KeyboardStopsAtOneRowOfPlanAndThreeRowsOfGrid) {
  // Up until the drawing box is a single row high: then nothing moves,
  // but the key is still taken.
  for (int i = 0; i < 100 && w->Picture1.Height() > rh; ++i) Key(ui::vbKeyUp, ui::vbCtrlMask);
  w->Picture1.SetHeight(rh);
  w->Command4.SetTop(w->Picture1.Top() + rh);
  w->FGErgebnis.SetTop(w->Command4.Top() + w->Command4.Height());
  Geometry at = Now();
  EXPECT_EQ(Key(ui::vbKeyUp, ui::vbCtrlMask), 0);
  EXPECT_EQ(Now(), at);

  // Down while the grid is more than three rows high.
  for (int i = 0; i < 200 && w->FGErgebnis.Height() > 3 * rh; ++i) Key(ui::vbKeyDown, ui::vbCtrlMask);
  EXPECT_LE(w->FGErgebnis.Height(), 3 * rh);
  EXPECT_GT(w->FGErgebnis.Height(), 2 * rh);
  at = Now();
  EXPECT_EQ(Key(ui::vbKeyDown, ui::vbCtrlMask), 0);
  EXPECT_EQ(Now(), at);
  ExpectJoined();
}

TEST_F(Splitter, DragFollowsTheGrabPointWithinItsLimits) {
  ui::CommandButton& s = w->Command4;
  const double tab = w->SSTab1.Height();
  struct Case {
    double moveTo;  // Y of the move, relative to the button; grabbed at 40
    double top;
  } cases[] = {
      {40 + 600, 0},  // filled below: the current top + 600
      {40 - 100000, 450},
      {40 + 100000, tab - 1800},
  };
  for (Case c : cases) {
    const double start = s.Top();
    ui::user::MouseDown(s, ui::vbLeftButton, 0, 10, 40);
    ui::user::MouseMove(s, ui::vbLeftButton, 0, 10, c.moveTo);
    const double expected = c.top == 0 ? start + 600 : c.top;
    EXPECT_DOUBLE_EQ(s.Top(), expected) << c.moveTo;
    ExpectJoined();
    EXPECT_DOUBLE_EQ(w->FGErgebnis.Height(), w->Command3.Top() - w->FGErgebnis.Top() - 240) << c.moveTo;
  }
}

TEST_F(Splitter, OnAVerySmallTabTheLowerLimitWinsOverTheUpperOne) {
  ui::CommandButton& s = w->Command4;
  // 1800 twips above the bottom lies above 450: that limit is the one kept.
  w->SSTab1.SetHeight(w->Picture1.Top() + 1800 + 10);
  ui::user::MouseDown(s, ui::vbLeftButton, 0, 10, 40);
  ui::user::MouseMove(s, ui::vbLeftButton, 0, 10, 40 - 100000);
  EXPECT_DOUBLE_EQ(s.Top(), w->Picture1.Top() + 10);
  EXPECT_DOUBLE_EQ(w->Picture1.Height(), 10);
  ExpectJoined();

  // A tab too small to leave the drawing box any height: the splitter
  // stays where it is rather than give the box a negative height.
  const Geometry before = Now();
  w->SSTab1.SetHeight(w->Picture1.Top() + 1800 - 200);
  ui::user::MouseMove(s, ui::vbLeftButton, 0, 10, 40 + 600);
  EXPECT_EQ(Now(), before);
}

TEST_F(Splitter, MovesWithoutTheLeftButtonOrBeforeAPressChangeNothing) {
  ui::CommandButton& s = w->Command4;
  const Geometry before = Now();
  ui::user::MouseMove(s, ui::vbLeftButton, 0, 10, 900);  // no press yet
  EXPECT_EQ(Now(), before);
  ui::user::MouseDown(s, ui::vbRightButton, 0, 10, 40);
  for (int button : {0, ui::vbRightButton, ui::vbMiddleButton, ui::vbLeftButton | ui::vbRightButton})
    ui::user::MouseMove(s, button, 0, 10, 900);
  EXPECT_EQ(Now(), before);
}

TEST_F(Splitter, ReleaseLeavesTheGridAWholeNumberOfRows) {
  ui::CommandButton& s = w->Command4;
  ui::user::MouseDown(s, ui::vbLeftButton, 0, 10, 40);
  ui::user::MouseMove(s, ui::vbLeftButton, 0, 10, 40 + 333);
  ui::user::MouseUp(s, ui::vbLeftButton, 0, 10, 40 + 333);
  const double h = w->Command3.Top() - w->FGErgebnis.Top() - 15;
  const double height = w->FGErgebnis.Height();
  EXPECT_DOUBLE_EQ(std::fmod(height, rh), 0);
  EXPECT_LE(height, h);
  EXPECT_GT(height, h - rh);
  EXPECT_FALSE(s.Tag().empty());  // the grab point stays until the next press
}

TEST_F(Splitter, ReleaseWithAHorizontalScrollBarLeavesRoomForIt) {
  os::RegSetForTesting(os::HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth",
                       {.type = os::REG_SZ, .data = "-300"});
  w->FGErgebnis.SetScrollBars(ui::flexScrollBarBoth);
  ui::CommandButton& s = w->Command4;
  ui::user::MouseDown(s, ui::vbLeftButton, 0, 10, 40);
  ui::user::MouseMove(s, ui::vbLeftButton, 0, 10, 40 + 333);
  EXPECT_DOUBLE_EQ(w->FGErgebnis.Height(), w->Command3.Top() - w->FGErgebnis.Top() - 300);
  ui::user::MouseUp(s, ui::vbLeftButton, 0, 10, 40 + 333);
  const double h = w->Command3.Top() - w->FGErgebnis.Top() - 15;
  const double height = w->FGErgebnis.Height();
  EXPECT_DOUBLE_EQ(std::fmod(height - 300, rh), 0);  // whole rows and the scroll bar
  EXPECT_LE(height, h);
  EXPECT_GT(height, h - rh);
}

}  // namespace
