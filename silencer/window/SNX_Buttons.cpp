// The splitter bar between the sketch and the result grid, and the
// position text button.
#include "foundation/DIVERS.h"
#include "foundation/DimMainWindow.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "foundation/frmText.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "silencer/window/SNX_DIM.h"

namespace snx {

namespace {

// Moves the splitter bar between the sketch above it and the result grid below it, by mouse or by
// Ctrl with the arrow keys, and opens the text window for a stored position. MouseDown keeps the
// grab point in the bar's Tag, MouseMove works out the new top from it, and MouseUp trims the grid
// to whole rows. The keys move picture, bar and grid together by one header row.
constexpr int kSplitTopLimit = 450;
constexpr int kSplitBottomMargin = 1800;

// The user's scroll-bar size as Windows stores it: negative twips.
double ScrollBarSize() {
  return RegGetLong(os::HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth", -240);
}

}  // namespace

void SNX_DIM::WireButtonEvents() {
  WireSplitterEvents(*this);
  cmdText.Click = [this] { cmdText_Click(); };
}

void SNX_DIM::cmdSplit_KeyDown(int& KeyCode, int Shift) {
  if (Shift != ui::vbCtrlMask) return;
  const double r = FGErgebnis.RowHeight(0);
  bool moved = false;
  // The key is swallowed even when the bar can't move further. The picture must be higher than one
  // row, so its height stays above zero after the step.
  if (KeyCode == ui::vbKeyUp) {
    KeyCode = 0;
    if (Picture1.Height() > r) {
      Picture1.SetHeight(Picture1.Height() - r);
      cmdSplit.SetTop(cmdSplit.Top() - r);
      FGErgebnis.SetTop(FGErgebnis.Top() - r);
      FGErgebnis.SetHeight(FGErgebnis.Height() + r);
      moved = true;
    }
  } else if (KeyCode == ui::vbKeyDown) {
    KeyCode = 0;
    // Down stops once the grid is at most three rows high, so it keeps more than two.
    if (FGErgebnis.Height() > 3 * r) {
      Picture1.SetHeight(Picture1.Height() + r);
      cmdSplit.SetTop(cmdSplit.Top() + r);
      FGErgebnis.SetTop(FGErgebnis.Top() + r);
      FGErgebnis.SetHeight(FGErgebnis.Height() - r);
      moved = true;
    }
  }
  if (moved) {
    RefreshSketch();
    FitGridColumns(FGErgebnis);
  }
}

void SNX_DIM::cmdSplit_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button, (void)Shift, (void)X;
  cmdSplit.SetTag(vb::CStr(Y));
}

void SNX_DIM::cmdSplit_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Shift, (void)X;
  // DoEvents below can deliver another mouse move while this one is still running; the depth
  // counter drops it.
  if (Button != 1 || splitMoveDepth_ > 0) return;
  ++splitMoveDepth_;
  // The grab point follows the mouse.
  double t = Y - vb::Val(cmdSplit.Tag()) + cmdSplit.Top();
  if (t < kSplitTopLimit) t = kSplitTopLimit;
  // Applied after the top limit, so this one wins when the tab is lower than 2250 (450 + 1800).
  if (t > SSTab1.Height() - kSplitBottomMargin) t = SSTab1.Height() - kSplitBottomMargin;
  if (t != cmdSplit.Top()) {
    cmdSplit.SetTop(t);
    Picture1.SetHeight(cmdSplit.Top() - Picture1.Top());
    FGErgebnis.SetTop(t + cmdSplit.Height());
    FGErgebnis.SetHeight(std::max(0.0, cmdToPos.Top() - FGErgebnis.Top() + ScrollBarSize()));
    ui::DoEvents();
    RefreshSketch();
  }
  --splitMoveDepth_;
}

void SNX_DIM::cmdSplit_MouseUp(int Button, int Shift, double X, double Y) {
  (void)Button, (void)Shift, (void)X, (void)Y;
  ui::FlexGrid& g = FGErgebnis;
  const double r = g.RowHeight(0);
  double h = std::max(0.0, cmdToPos.Top() - g.Top() - 15);
  // ScrollBarSize is negative, so adding it leaves the space for rows. With h 5000, r 300 and
  // -240, 4760 % 300 = 260 goes and h becomes 4740: 15 rows plus the bar.
  if (r > 0) {
    // Whole rows only (above the horizontal scroll bar when there is one).
    if (g.ScrollBars() & ui::flexScrollBarHorizontal)
      h -= vb::CLng(h + ScrollBarSize()) % vb::CLng(r);
    else
      h -= vb::CLng(h) % vb::CLng(r);
  }
  g.SetHeight(h);
  FitGridColumns(g);
}

void SNX_DIM::cmdText_Click() {
  // Checked before ui::Default, so a refused click doesn't load the text window.
  if (FGPosList.Row() < FGPosList.FixedRows()) {
    ShowInfo("txtNoLine");
    return;
  }
  ui::Default<frmText>().Show();
}

}  // namespace snx
