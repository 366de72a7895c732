// The tab pages of the main window and what each page switch enables, the
// outlet shape filter, the timer that keeps the position list current while
// other programs write to the same project, the position list's focus
// colours, the RAL swatches that pass the focus on, and the new request of
// the automation class.
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/window/ARX.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/os.h"
#include "platform/vberror.h"

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kGrey = 0x808080;
constexpr std::int32_t kHighlight = static_cast<std::int32_t>(0x8000000D);
constexpr std::int32_t kUnfocusedSelection = 0xDD4444;

// A control that cannot take the focus now (hidden or disabled, or the
// window not shown yet) keeps the focus where it is instead of stopping
// the handler with an error.
void FocusIfPossible(ui::Control& c) {
  if (c.CanFocusNow()) c.SetFocus();
}

}  // namespace

// ---- Shape filter -------------------------------------------------------------

void ARX::optXeTypen_Click(int Index) {
  OutletOptions.ShapeFilter = static_cast<std::int16_t>(Index + 1);
  OutletOptions.RoundShape = OutletOptions.ShapeFilter == 1 ? -1 : 0;
  // The grid sizes 800 and 825 do not exist for the fourth shape.
  if (OutletOptions.ShapeFilter != 4 && Combo2.ListCount() < 4) {
    Combo2.AddItem(LngText("txt800"));
    Combo2.SetItemData(Combo2.NewIndex(), 3);
    Combo2.AddItem(LngText("txt825"));
    Combo2.SetItemData(Combo2.NewIndex(), 4);
  } else if (OutletOptions.ShapeFilter == 4 && Combo2.ListCount() > 2) {
    if (Combo2.ListCount() > 4) Combo2.RemoveItem(4);
    if (Combo2.ListCount() > 3) Combo2.RemoveItem(3);
    if (Combo2.ListIndex() < 0) Combo2.SetListIndex(0);
  }
  if (OutletOptions.ShapeFilter == 1) Combo2.SetListIndex(0);
  if (OutletOptions.ShapeFilter == 4) Combo1.SetListIndex(0);
  Combo1.SetEnabled(OutletOptions.ShapeFilter != 4);
  Combo2.SetEnabled(Combo1.ListIndex() == 0 && OutletOptions.ShapeFilter != 1);

  FillTypeList();
  DrawPlan(14);
}

// ---- Tabs ---------------------------------------------------------------------

void ARX::SSTab2_Click(int PreviousTab) {
  (void)PreviousTab;
  if (ActiveControl() != &SSTab2) FocusIfPossible(SSTab2);
  const bool p0 = SSTab2.Tab() == 0;
  const bool p1 = SSTab2.Tab() == 1;
  const bool p2 = SSTab2.Tab() == 2;
  const int shape = OutletOptions.ShapeFilter;

  // Page 0: types and options.
  for (int i : optXeTypen.Indexes()) optXeTypen[i].SetEnabled(p0);
  Combo1.SetEnabled(p0 && shape != 4);
  Combo2.SetEnabled(p0 && Combo1.ListIndex() == 0 && shape != 1);
  chkraster.SetEnabled(p0 && Combo2.ListIndex() > 0);
  Frame1.SetEnabled(p0);
  Check1.SetEnabled(p0);
  Frame2.SetEnabled(p0 && Check1.Value() == ui::vbChecked);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&List1, &List2, &List3, &cmbStutzen, &cboSoFarb,
                                                             &cboKasFarb, &chkLipDicht, &cmdRstPg1})
    c->SetEnabled(p0);
  imgCmbRAL.SetTabStop(p0 && imgCmbRAL.Visible());
  imgcmbKastRal.SetTabStop(p0 && imgcmbKastRal.Visible());

  // Page 1: the room.
  txtRaumName.SetEnabled(p1);
  for (int i = 0; i <= 6; ++i) Text2[i].SetEnabled(p1);
  const bool dimensions = RaumMasseVorhanden();
  Text2[7].SetEnabled(p1 && dimensions);
  Text2[8].SetEnabled(p1 && dimensions);
  Text2[9].SetEnabled(false);  // only ever computed
  if (p1) AdjustText2();
  Combo3.SetEnabled(p1);
  cmdRstPg2.SetEnabled(p1);
  Text2[3].SetEnabled(p1 && Combo1.ListIndex() == 1);
  if (OutletOptions.Supply != 0) {
    for (int i : {4, 5}) Text2[i].SetBackColor(kWhite);
    lblNumL.SetEnabled(true);
    lblNumW.SetEnabled(true);
  } else {
    // Extract air is laid out without outlet counts.
    for (int i : {4, 5}) {
      Text2[i].SetEnabled(false);
      Text2[i].SetBackColor(kGrey);
    }
    lblNumL.SetEnabled(false);
    lblNumW.SetEnabled(false);
  }

  // Page 2: the request.
  chk1reihig.SetEnabled(p2 && shape != 4 && !dimensions);
  Command1.SetEnabled(p2);

  AdjustText1();
  CheckColourInputs();
}

void ARX::SSTab1_Click(int PreviousTab) {
  (void)PreviousTab;
  const bool r0 = SSTab1.Tab() == 0;
  const bool r1 = SSTab1.Tab() == 1;
  FGErgebnis.SetTabStop(r0);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Picture1, &Command3, &Command4, &cmdPrint})
    c->SetEnabled(r0);
  FGPosList.SetTabStop(r1);
  FGPosList.SetRedraw(r1);
  cmddelpos.SetEnabled(r1);
  cmdpripos.SetEnabled(r1);
}

// ---- Project file poll --------------------------------------------------------

void ARX::Timer1_Timer() {
  TipTick();
  if (!Timer1.Enabled()) return;
  PollProjectFile();
}

// ---- Focus --------------------------------------------------------------------

void ARX::FGPosList_GotFocus() { FGPosList.SetBackColorSel(kHighlight); }

void ARX::FGPosList_LostFocus() {
  FGPosList.SetBackColorSel(kUnfocusedSelection);
  cmdCALC.SetDefault(true);
}

void ARX::picKastRAL_GotFocus() { FocusIfPossible(imgcmbKastRal); }

void ARX::picRALfarbe_GotFocus() { FocusIfPossible(imgCmbRAL); }

// ---- New request --------------------------------------------------------------

void ARX::NeueOptimierung() {
  cmdRstPg2_Click();
  cmdRstPg1_Click();
  SSTab1.SetTab(0);
}

void ARX::WireTabs() {
  // The timer also counts down the front option's tool tip (TipTick).
  Timer1.Tick = [this] { Timer1_Timer(); };
  FGPosList.GotFocus = [this] { FGPosList_GotFocus(); };
  FGPosList.LostFocus = [this] { FGPosList_LostFocus(); };
  picKastRAL.GotFocus = [this] { picKastRAL_GotFocus(); };
  picRALfarbe.GotFocus = [this] { picRALfarbe_GotFocus(); };
}
