// The request options of the main window (air direction, damper,
// installation and ceiling grid, lip seal, single row, symmetric layout,
// layout filter, neck choice), the resets of the type and room pages, the
// button that empties the outlet inputs and the one that opens a
// position's free text.
#include "airoutlet/core/CalcState.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ListFunctions.h"
#include "foundation/DIVERS.h"
#include "foundation/frmText.h"
#include "foundation/SharedHelpers.h"

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kGrey = 0x808080;

// Neck choice entries by their item data.
constexpr std::int32_t kNecksOfSize = 2;  // "txtInSize": a nominal size from the list
constexpr std::int32_t kNecksForBoxHeight = 3;  // "txtForBoxH": by the ceiling height

// Chooses an entry of a combo box as a user would; an empty list stays
// without a choice.
void ChooseFirst(ui::ComboBox& c) {
  if (c.ListCount() > 0) c.SetListIndex(0);
}

}  // namespace

// ---- Air direction and damper -------------------------------------------------

void ARX::optZu_Click() {
  if (OutletOptions.Supply != 0) return;
  OutletOptions.Supply = -1;
  FillFrontColourCombo();
  AdjustText1();
  CheckColourInputs();
  LeereGrid1(FGErgebnis);
  AdjustFGErgebnis();
}

void ARX::optAb_Click() {
  if (OutletOptions.Supply == 0) return;
  OutletOptions.Supply = 0;
  FillFrontColourCombo();
  AdjustText1();
  CheckColourInputs();
  LeereGrid1(FGErgebnis);
  AdjustFGErgebnis();
  // Extract air is laid out without outlet counts.
  Text2[4].SetText("");
  Text2[5].SetText("");
}

void ARX::Check1_Click() {
  const bool damper = Check1.Value() == ui::vbChecked;
  Frame2.SetEnabled(damper);
  rdoClose.SetEnabled(damper);
  rdoOpen.SetEnabled(damper);
  MarkStaleWhenRequestChanged();
}

// ---- Installation and ceiling grid --------------------------------------------

void ARX::Combo1_Click() {
  const bool freeHanging = Combo1.ListIndex() == 1;
  lblAbhang.SetEnabled(freeHanging);
  OutletOptions.CeilingInstall = Combo1.ListIndex() == 0 ? -1 : 0;
  if (freeHanging) {
    Text2[3].SetEnabled(true);
    Text2[3].SetBackColor(kWhite);
    // A free-hanging outlet sits in no ceiling grid.
    Combo2.SetListIndex(0);
    Combo2.SetEnabled(false);
  } else {
    Text2[3].SetEnabled(false);
    Text2[3].SetBackColor(kGrey);
    Combo2.SetEnabled(OutletOptions.ShapeFilter != 1);
  }
  FillVariantList();
}

void ARX::Combo2_Click() {
  if (Combo2.ListIndex() > 0) {
    chkraster.SetEnabled(true);
  } else {
    chkraster.SetValue(ui::vbUnchecked);
    chkraster.SetEnabled(false);
  }
  FillTypeList();
  DrawPlan(0);
}

// ---- Check boxes --------------------------------------------------------------

void ARX::chkLipDicht_Click() {
  OutletOptions.LipSeal = chkLipDicht.Value() == ui::vbChecked ? -1 : 0;
  RefreshRowPrice();
}

void ARX::chk1reihig_Click() {
  // While the position loader hides the box it sets it without these
  // consequences.
  if (!chk1reihig.Visible()) return;
  if (chk1reihig.Value() == ui::vbChecked) {
    Text1[1].SetEnabled(false);
    Text1[2].SetEnabled(false);
    Text1[1].SetText("");
    Text1[2].SetText("5");
  } else {
    Text1[2].SetText("");
  }
  LeereGrid1(FGErgebnis);
  AdjustFGErgebnis();
  AdjustText1();
  CheckColourInputs();
  DrawPlan(14);
}

void ARX::chkSymm_Click() {
  MarkStaleWhenRequestChanged();
  if (chkSymm.Value() == ui::vbUnchecked) ShowInfo("hlpSymm");
}

void ARX::chkActivateFilter_Click() {
  FilterActive = chkActivateFilter.Value() != ui::vbUnchecked;
  MarkStaleWhenRequestChanged();
}

// ---- Neck choice --------------------------------------------------------------

void ARX::cmbStutzen_Click() {
  const std::int32_t mode =
      cmbStutzen.ListCount() > 0 && cmbStutzen.ListIndex() >= 0 ? cmbStutzen.ItemData(cmbStutzen.ListIndex()) : 0;
  if (mode == kNecksOfSize) {
    // Every nominal neck size of the chosen types, variants and sizes, once.
    cmbStutzenDN.Clear();
    for (std::int16_t t = 0; t <= 15; ++t) {
      if (!IsListItemSelected(TypeCode(t), List1)) continue;
      const std::int16_t variants = VariantCount(t);
      for (std::int16_t v = 0; v <= variants; ++v) {
        if (!IsListItemSelected(VariantListText(t, v), List2)) continue;
        const std::int16_t sizes = SizeCount(t);
        for (std::int16_t s = 0; s <= sizes; ++s) {
          if (!SizeAllowed(t, v, s, OutletOptions.Supply, OutletOptions.GridSize)) continue;
          if (!IsListItemSelected(SizeText(t, s, v, OutletOptions.Supply), List3)) continue;
          const std::int16_t last = MaxNeckNumber(t, v, s);
          for (std::int16_t n = MinNeckNumber(t, v, s); n <= last; ++n) {
            const std::string dn = std::to_string(NeckDiameter(t, v, n));
            if (!IsInList(dn, cmbStutzenDN)) cmbStutzenDN.AddItem(dn);
          }
        }
      }
    }
    ChooseFirst(cmbStutzenDN);
  }
  cmbStutzenDN.SetVisible(mode == kNecksOfSize);
  txtCeilHeight.SetVisible(mode == kNecksForBoxHeight);
  lblCeilmm.SetVisible(mode == kNecksForBoxHeight);
  MarkStaleWhenRequestChanged();
}

// ---- Buttons ------------------------------------------------------------------

void ARX::cmdText_Click() {
  // The text window edits the text of the current position row; without
  // one it would write a text section for no position into the project.
  if (FGPosList.Row() < FGPosList.FixedRows()) {
    ShowInfo("txtNoPosRow");
    return;
  }
  ui::Default<frmText>().SetVisible(true);
}

void ARX::Command1_Click() {
  chk1reihig.SetValue(ui::vbUnchecked);
  // The quantity (14) and the position number (15) stay.
  for (int i = 1; i <= 13; ++i) {
    Text1[i].SetText("");
    InputState[static_cast<size_t>(i)] = 0;
  }
  CheckColourInputs();
}

void ARX::cmdRstPg2_Click() {
  for (int i : Text2.Indexes()) Text2[i].SetText("");
  txtRaumName.SetText("");
  chkSymm.SetValue(ui::vbChecked);
  DrawPlan(0);
}

void ARX::ChooseFirstShapeAndInstallation() {
  // A choice that changes runs the handler through the control's Click.
  if (optXeTypen[1].Value())
    optXeTypen_Click(1);
  else
    optXeTypen[1].SetValue(true);
  if (Combo1.ListIndex() == 0)
    Combo1_Click();
  else
    Combo1.SetListIndex(0);
}

void ARX::cmdRstPg1_Click() {
  // Each choice runs its control's handler as a user's choice would; the
  // shape and installation handlers run also when the choice stands already.
  ChooseFirstShapeAndInstallation();
  ChooseFirst(Combo2);
  ChooseFirst(cboSoFarb);
  ChooseFirst(cboKasFarb);
  ChooseFirst(cmbStutzen);
  optZu.SetValue(true);
  // The damper ends up off with "open" chosen.
  Check1.SetValue(ui::vbChecked);
  rdoOpen.SetValue(true);
  Check1.SetValue(ui::vbUnchecked);
  for (int i = 0; i < List1.ListCount(); ++i) List1.SetSelected(i, true);
  ChooseFirst(cmbStutzen);
}

void ARX::WireOptions() {
  optZu.Click = [this] { optZu_Click(); };
  optAb.Click = [this] { optAb_Click(); };
  Check1.Click = [this] { Check1_Click(); };
  Combo2.Click = [this] { Combo2_Click(); };
  chkLipDicht.Click = [this] { chkLipDicht_Click(); };
  chk1reihig.Click = [this] { chk1reihig_Click(); };
  chkSymm.Click = [this] { chkSymm_Click(); };
  chkActivateFilter.Click = [this] { chkActivateFilter_Click(); };
  cmbStutzen.Click = [this] { cmbStutzen_Click(); };
  cmdRstPg1.Click = [this] { cmdRstPg1_Click(); };
  cmdRstPg2.Click = [this] { cmdRstPg2_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  cmdText.Click = [this] { cmdText_Click(); };
  // Choices the calculation reads and no handler of their own passes on:
  // a change after a calculation greys its results.
  for (ui::OptionButton* o : {&rdoOpen, &rdoClose}) o->Click = [this] { MarkStaleWhenRequestChanged(); };
  chkraster.Click = [this] { MarkStaleWhenRequestChanged(); };
  cmbStutzenDN.Click = [this] { MarkStaleWhenRequestChanged(); };
  txtCeilHeight.Change = [this] { MarkStaleWhenRequestChanged(); };
  List3.Click = [this] { MarkStaleWhenRequestChanged(); };
}
