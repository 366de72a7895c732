// The splitter bar between sketch and result grid, the reset question and
// the buttons that need a chosen row.
#include "foundation/SPRACHEN.h"
#include "foundation/frmText.h"
#include "platform/forms_input.h"
#include "silencer/window/snx_testutil.h"

namespace {

using snx::SNX_DIM;

// Checks the splitter's mouse and key handlers by calling them directly on a started window, and
// the reset menu through simulated clicks. The position buttons are called without a chosen row.
// Expected message boxes are announced before the action that raises them, together with the
// answer where it matters.
class Buttons : public SnxTest {};

TEST_F(Buttons, SplitterBarStopsAtItsLimits) {
  SNX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 0);
  const double top = w.cmdSplit.Top();
  struct Case {
    double to, expected;
  };
  for (const Case& c : {Case{100, 450}, Case{w.SSTab1.Height(), w.SSTab1.Height() - 1800}}) {
    w.cmdSplit_MouseDown(1, 0, 10, 0);
    // The grab point is 0, so Y = to - Top makes the handler's new top exactly c.to before the
    // limits apply: 100 becomes 450, the full tab height becomes that height less 1800.
    w.cmdSplit_MouseMove(1, 0, 10, c.to - w.cmdSplit.Top());
    EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), c.expected) << c.to;
    EXPECT_DOUBLE_EQ(w.Picture1.Height(), w.cmdSplit.Top() - w.Picture1.Top());
    EXPECT_DOUBLE_EQ(w.FGErgebnis.Top(), w.cmdSplit.Top() + w.cmdSplit.Height());
    w.cmdSplit_MouseUp(1, 0, 10, 0);
    const int r = static_cast<int>(w.FGErgebnis.RowHeight(0));
    // With a horizontal scroll bar its 240 twips, the handler's fallback width, come off before
    // the height is tested for whole rows.
    const int h = static_cast<int>(w.FGErgebnis.Height());
    if (w.FGErgebnis.ScrollBars() & ui::flexScrollBarHorizontal)
      EXPECT_EQ((h - 240) % r, 0);
    else
      EXPECT_EQ(h % r, 0);
  }
  (void)top;
  // Without the left button nothing moves.
  const double now = w.cmdSplit.Top();
  w.cmdSplit_MouseMove(0, 0, 10, -500);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), now);
}

TEST_F(Buttons, CtrlArrowsMoveTheBarByOneHeaderRow) {
  SNX_DIM& w = Start();
  const double r = w.FGErgebnis.RowHeight(0);
  const double top = w.cmdSplit.Top();
  int key = ui::vbKeyDown;
  w.cmdSplit_KeyDown(key, ui::vbCtrlMask);
  EXPECT_EQ(key, 0);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), top + r);
  // The handler zeroed key through its reference, so it is set again before each press.
  key = ui::vbKeyUp;
  w.cmdSplit_KeyDown(key, ui::vbCtrlMask);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), top);
  // More presses than the way up needs: the last ones must be refused, leaving the picture between
  // zero and one row high.
  for (int i = 0; i < 200; ++i) {
    key = ui::vbKeyUp;
    w.cmdSplit_KeyDown(key, ui::vbCtrlMask);
  }
  EXPECT_LE(w.Picture1.Height(), r);
  EXPECT_GT(w.Picture1.Height(), 0);
  for (int i = 0; i < 400; ++i) {
    key = ui::vbKeyDown;
    w.cmdSplit_KeyDown(key, ui::vbCtrlMask);
  }
  // A step down needs more than three rows and takes one, so the grid ends above two and at most
  // at three.
  EXPECT_GT(w.FGErgebnis.Height(), 2 * r);
  EXPECT_LE(w.FGErgebnis.Height(), 3 * r);
  key = ui::vbKeyUp;
  w.cmdSplit_KeyDown(key, 0);
  EXPECT_EQ(key, ui::vbKeyUp) << "only with Ctrl";
}

TEST_F(Buttons, CancelInTheResetQuestionKeepsTheInputs) {
  SNX_DIM& w = Start();
  w.Text1[8].SetText("4321");
  ui::TestFrontEnd().ExpectMsgBox(LngText("lblSureDI"), ui::vbCancel);
  ui::user::Click(w.mnuDelIn);
  EXPECT_EQ(w.Text1[8].Text(), "4321");
  ui::TestFrontEnd().ExpectMsgBox(LngText("lblSureDI"), ui::vbOK);
  ui::user::Click(w.mnuDelIn);
  EXPECT_EQ(w.Text1[8].Text(), "");
}

TEST_F(Buttons, StoringOrTextWithoutARowSaysSo) {
  SNX_DIM& w = Start();
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNoLine"));
  w.cmdToPos_Click();
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNoLine"));
  // Row 0 is a heading row, below FixedRows, and counts as no choice.
  w.FGPosList.SetRow(0);
  w.cmdText_Click();
  EXPECT_EQ(ui::LoadedDefault<frmText>(), nullptr);
}

}  // namespace
