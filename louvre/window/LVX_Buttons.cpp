// The page and reset buttons.
#include "foundation/modPosNr.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/TypeDocuments.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"

#include "foundation/PageFocus.h"
#include "platform/frontend.h"
#include "platform/vberror.h"

namespace lvx {

// ---- Page and reset buttons ------------------------------------------------------

// Each "Weiter" button turns to the next page and gives the focus to that
// page's first input: the button itself now stands on a hidden page.
void LVX_DIM::cmdGoOn_Click() {
  SSTab1.SetTab(SSTab1.TabEnabled(1) ? 1 : 2);
  FocusPageInput();
}

void LVX_DIM::cmdGoOn2_Click() {
  SSTab1.SetTab(2);
  FocusPageInput();
}

// On the dimensioning page what comes next is the volume flow (its lists
// of air direction and mounting stand before it in the tab order but are
// chosen seldom); on another page its first input.
void LVX_DIM::FocusPageInput() {
  const int page = SSTab1.Tab();
  if (page == 2 && Text1[0].CanFocusNow()) {
    try {
      Text1[0].SetFocus();
      return;
    } catch (const vb::Error&) {
    }
  }
  FocusFirstOnPage(*this, SSTab1, page);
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

// The dimensioning page's reset empties the number and quantity with the
// other inputs: they belong to no stored position any more.
void LVX_DIM::cmdRstPg3_Click() {
  for (int i = 0; i < kInputFieldCount; ++i) Text1[i].SetText("");
  ForgetLoadedPosition();
}

// The inputs cleared belong to no stored position any more: the loaded
// position is forgotten with its number and quantity, so that the store
// window proposes the next free number as after a fresh start and a store
// does not overwrite the position that was loaded.
void LVX_DIM::mnuDelIn_Click() {
  Text1[7].SetText("");
  ForgetLoadedPosition();
  cmdRstPg1_Click();
}

// The number box is emptied: the store proposes the next free number.
void LVX_DIM::ForgetLoadedPosition() {
  gPositionLoaded = gLoadedPositionUnchanged = false;
  gLoadedSection.clear();
  Text1[8].SetText("");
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
