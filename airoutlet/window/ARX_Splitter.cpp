// The thin button between the room plan and the result grid works as a
// splitter: dragged with the mouse or moved a row at a time with Ctrl+Up
// and Ctrl+Down, it shares the results tab's height between the two.
#include "airoutlet/window/ARX.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

// The height of a horizontal scroll bar, as the window metrics store it
// (negative twips).
double ScrollWidth() {
  return RegGetLong(HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth", -240);
}

// The row height of the result grid, a whole number of twips.
double RowUnit(const ui::FlexGrid& grid) { return static_cast<double>(vb::CLng(grid.RowHeight(0))); }

}  // namespace

void ARX::WireSplitter() {
  Command4.KeyDown = [this](int& KeyCode, int Shift) { Command4_KeyDown(KeyCode, Shift); };
  Command4.MouseDown = [this](int Button, int Shift, double X, double Y) { Command4_MouseDown(Button, Shift, X, Y); };
  Command4.MouseMove = [this](int Button, int Shift, double X, double Y) { Command4_MouseMove(Button, Shift, X, Y); };
  Command4.MouseUp = [this](int Button, int Shift, double X, double Y) { Command4_MouseUp(Button, Shift, X, Y); };
}

void ARX::Command4_KeyDown(int& KeyCode, int Shift) {
  if (Shift != ui::vbCtrlMask) return;
  const double rh = RowUnit(FGErgebnis);
  if (KeyCode == ui::vbKeyUp) {
    KeyCode = 0;
    if (Picture1.Height() > rh) {
      Picture1.SetHeight(Picture1.Height() - rh);
      Command4.SetTop(Command4.Top() - rh);
      FGErgebnis.SetTop(FGErgebnis.Top() - rh);
      FGErgebnis.SetHeight(FGErgebnis.Height() + rh);
      DrawPlan(0);
      FitGridColumns(FGErgebnis);
    }
  } else if (KeyCode == ui::vbKeyDown) {
    KeyCode = 0;
    if (FGErgebnis.Height() > 3 * rh) {
      Picture1.SetHeight(Picture1.Height() + rh);
      Command4.SetTop(Command4.Top() + rh);
      FGErgebnis.SetTop(FGErgebnis.Top() + rh);
      FGErgebnis.SetHeight(FGErgebnis.Height() - rh);
      DrawPlan(0);
      FitGridColumns(FGErgebnis);
    }
  }
}

void ARX::Command4_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button, (void)Shift, (void)X;
  // Where the button was grabbed, kept as text with a point as decimal mark.
  Command4.SetTag(vb::Trim(vb::Str(Y)));
}

void ARX::Command4_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Shift, (void)X;
  if (splitterBusy_ || Command4.Tag().empty() || Button != ui::vbLeftButton) return;
  splitterBusy_ = true;
  double t = Command4.Top() + Y - vb::Val(Command4.Tag());
  if (t < 450) t = 450;
  if (t > SSTab1.Height() - 1800) t = SSTab1.Height() - 1800;
  // A tab too small for both (a tiny window) cannot give the drawing box
  // any height: the splitter stays where it is then.
  if (t != Command4.Top() && t > Picture1.Top()) {
    Command4.SetTop(t);
    Picture1.SetHeight(t - Picture1.Top());
    DrawPlan(0);
    ui::DoEvents();
    FGErgebnis.SetTop(t + Command4.Height());
    const double h = Command3.Top() - FGErgebnis.Top() + ScrollWidth();
    if (h > 0) FGErgebnis.SetHeight(h);
  }
  splitterBusy_ = false;
}

void ARX::Command4_MouseUp(int Button, int Shift, double X, double Y) {
  (void)Button, (void)Shift, (void)X, (void)Y;
  const double rh = RowUnit(FGErgebnis);
  const double h = Command3.Top() - FGErgebnis.Top() - 15;
  double height = h;
  if (rh > 0) {
    if (FGErgebnis.ScrollBars() & ui::flexScrollBarHorizontal)
      height = h - vb::Mod(h + ScrollWidth(), rh);
    else
      height = h - vb::Mod(h, rh);
  }
  if (height > 0) FGErgebnis.SetHeight(height);
  FitGridColumns(FGErgebnis);
}
