// The page and reset buttons.
#include "foundation/modPosNr.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/TypeDocuments.h"
#include "louvre/window/LVX_DIM.h"

#include "foundation/PageFocus.h"
#include "platform/frontend.h"

namespace lvx {

// ---- Page and reset buttons ------------------------------------------------------

// Each "Weiter" button turns to the next page and gives the focus to that
// page's first input: the button itself now stands on a hidden page.
void LVX_DIM::cmdGoOn_Click() {
  SSTab1.SetTab(SSTab1.TabEnabled(1) ? 1 : 2);
  FocusFirstOnPage(*this, SSTab1, SSTab1.Tab());
}

void LVX_DIM::cmdGoOn2_Click() {
  SSTab1.SetTab(2);
  FocusFirstOnPage(*this, SSTab1, 2);
}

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

// ---- Positions --------------------------------------

void LVX_DIM::FGPoslist_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = GaebPositionCompare(FGPoslist, Row1, Row2, 15);
}

}  // namespace lvx
