// The page and reset buttons, the wall page's handlers, and the members
// that stand for the calculation, the result grid, the position store, the
// wall division and the limits dialog until those are built: each does
// the least its job allows and names itself in LastStandIn.
#include "foundation/modPosNr.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/TypeDocuments.h"
#include "louvre/window/LVX_DIM.h"
#include "platform/frontend.h"

namespace lvx {

void LVX_DIM::StandIn(const char* what) { LastStandIn = what; }

// ---- Page and reset buttons ------------------------------------------------------

void LVX_DIM::cmdGoOn_Click() { SSTab1.SetTab(SSTab1.TabEnabled(1) ? 1 : 2); }

void LVX_DIM::cmdGoOn2_Click() { SSTab1.SetTab(2); }

void LVX_DIM::cmdRstPg1_Click() {
  if (cmbWSGTyp.ListCount() > 0) cmbWSGTyp.SetListIndex(0);
  ui::ProcessEvents();
  chkSoFarb.SetValue(ui::vbUnchecked);
  chkInsSchG.SetValue(ui::vbUnchecked);
  chkLinksAntrieb.SetValue(ui::vbUnchecked);
  chkRahmenB.SetValue(chkRahmenB.Enabled() ? ui::vbChecked : ui::vbUnchecked);
  if (cmbJALTyp.ListCount() > 0) cmbJALTyp.SetListIndex(0);
}

void LVX_DIM::cmdRstPg2_Click() {
  txtGesVol.SetText("");
  txtWidth.SetText("");
  txtHeight.SetText("");
}

void LVX_DIM::cmdRstPg3_Click() {
  for (int i = 0; i < kInputFieldCount; ++i) Text1[i].SetText("");
}

void LVX_DIM::NeueOptimierung() {
  cmdRstPg3_Click();
  cmdRstPg2_Click();
  cmdRstPg1_Click();
  SSTab1.SetTab(0);
}

// ---- Wall page ----------------------------------------------------------------------

void LVX_DIM::sliNumB_Click() {
  lblNumB.SetCaption(std::to_string(sliNumB.Value()));
  DivideWall();
}

void LVX_DIM::sliNumH_Click() {
  lblNumH.SetCaption(std::to_string(sliNumH.Value()));
  DivideWall();
}

void LVX_DIM::cmbAnbauart_Click() {
  FrameInOpening = cmbAnbauart.ListIndex() == 1;
  SetWallSliderLimits();
  DivideWall();
}

void LVX_DIM::txtWidth_Change() {
  SetWallSliderLimits();
  DivideWall();
}

void LVX_DIM::txtHeight_Change() {
  SetWallSliderLimits();
  DivideWall();
}

void LVX_DIM::txtGesVol_Change() { DivideWall(); }

void LVX_DIM::WallBox_KeyPress(int& KeyAscii) {
  if (KeyAscii < 32 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
  ui::Beep();
  KeyAscii = 0;
}

void LVX_DIM::UpdateFramePlacement() {
  const bool frame = HasMountingFrame(LouvreSelection.Mounting) != 0;
  cmbAnbauart.SetEnabled(!frame);
  if (frame || cmbAnbauart.ListIndex() < 0) cmbAnbauart.SetListIndex(0);
  SetWallSliderLimits();
}

// The slider limits, the division and the drawing come with the wall
// design; until then the sliders keep their range and the picture box
// stays empty.
void LVX_DIM::SetWallSliderLimits() { StandIn("SetWallSliderLimits"); }

void LVX_DIM::DivideWall() {
  StandIn("DivideWall");
  cmdCALC1.SetEnabled(true);
  cmdCALC1.SetVisible(true);
  if (SSTab1.Tab() == 1) cmdCALC1.SetDefault(true);
  cmdGoOn2.SetVisible(false);
  cmdGoOn2.SetEnabled(false);
}

void LVX_DIM::DrawWall() {
  StandIn("DrawWall");
  Picture1.Cls();
}

// ---- Calculation, results, positions, limits --------------------------------------

void LVX_DIM::FGPoslist_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = GaebPositionCompare(FGPoslist, Row1, Row2, 15);
}

void LVX_DIM::ShowLimitsDialog() { StandIn("EINSTELL"); }

}  // namespace lvx
