// How the damper is built in: installation situation, wall type with its
// thickness and fire resistance class, installation variant, connection
// and add-on part per side, air direction, actuator side and stud profile.
#include <algorithm>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/vbstring.h"

namespace {

bool In(std::int32_t v, std::initializer_list<std::int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// The low byte is red, the next green and the third blue, so 256 * 255 = 65280 is full green with
// no red or blue.
constexpr std::int32_t kGreen = 0 + 256 * 255;

}  // namespace

// The situation decides which types are offered, so it is stored first and the type list is
// rebuilt before the type is examined below. An index of -1 means that nothing is chosen and
// leaves the selection untouched.
void FDX_DIM::cmbEinbau_Click() {
  if (cmbEinbau.ListIndex() < 0) return;
  DamperSelection.Einbau = ListValue(State.SituationByList, cmbEinbau.ListIndex());
  FillTypeList();
  if (In(DamperTypeData.TypeIndex, {20, 23, 24, 27})) {
    FillConnectionLists(0);
    FillConnectionLists(1);
    // Each side that still offers a choice goes back to connection code 1. The code has to be
    // searched for because its position varies: with codes 0, 1, 4 it is at position 1, with 1, 4
    // at position 0. A side with fewer than two entries was disabled by FillConnectionLists and is
    // passed over.
    for (int side = 0; side < 2; ++side) {
      if (!cmbAnsch[side].Enabled()) continue;
      for (int p = 0; p < cmbAnsch[side].ListCount(); ++p)
        if (State.AnschlussByList[static_cast<size_t>(side)][static_cast<size_t>(p)] == 1) {
          cmbAnsch[side].SetListIndex(p);
          break;
        }
    }
  }
}

// Position and wall type code drift apart as soon as a code is skipped, so WallTypeByList records
// the code behind each position: with 0, 3 and 7 allowed, position 2 stands for 7. The first entry
// is chosen afresh; unlike in the connection lists, the earlier choice is not searched for.
void FDX_DIM::FillWallTypeList() {
  cmbWandArt.Clear();
  for (std::int32_t w = 0; w <= 38; ++w) {
    if (!WallTypeAllowed(w)) continue;
    SetListValue(State.WallTypeByList, cmbWandArt.ListCount(), w);
    cmbWandArt.AddItem(WallTypeText(w));
  }
  if (cmbWandArt.ListCount() > 0) cmbWandArt.SetListIndex(0);
}

void FDX_DIM::cmbWandArt_Click() {
  if (cmbWandArt.ListIndex() < 0) return;
  DamperSelection.WandArt = ListValue(State.WallTypeByList, cmbWandArt.ListIndex());
  DamperSelection.WallThickness = 0;
  // Options with a positive thickness are enabled and chosen in turn, so the highest such k wins.
  // If k = 0, 1, 2 gave 100, 120, 0, option 1 would end up chosen with 120 and option 2 disabled.
  // If none is positive, the thickness stays at the 0 set above.
  for (int k = 0; k <= 2; ++k) {
    const std::int32_t thickness = WallTypeOptions(DamperSelection.WandArt, static_cast<std::int16_t>(k));
    if (thickness > 0) {
      optKx0[k].SetEnabled(true);
      optKx0[k].SetValue(true);
      optKx0_Click(k);  // also when it was chosen already
      // This comes after optKx0_Click so that the thickness of the wall type stands, whatever the
      // handler stored.
      DamperSelection.WallThickness = thickness;
    } else {
      optKx0[k].SetEnabled(false);
    }
  }
  txtWaDi.SetText(std::to_string(DamperSelection.WallThickness));
  txtWaDi_Change();
  txtWaDi_LostFocus();
  if (In(DamperSelection.Einbau, {4, 5, 6, 7, 8}))
    txtWaDi.SetEnabled(false);
  else if (txtWaDi.Visible())
    txtWaDi.SetEnabled(true);
  lblDicke.SetEnabled(txtWaDi.Enabled());
  lblWaDimm.SetEnabled(txtWaDi.Enabled());
  if (DamperSelection.WandArt == 0 || DamperSelection.WandArt == 11) txtWaDi.SetText("100");
  if (ActiveControl() == &cmbWandArt) cmbWandArt_GotFocus();
  txtWaDi.SetVisible(false);
  const std::int32_t t = DamperTypeData.TypeIndex;
  if (In(t, {16, 17, 31}))
    lblWaDimm.SetCaption(t == 16 ? "30-60mm" : "");
  else if (DamperSelection.WandArt == 28)
    lblWaDimm.SetCaption("");
}

void FDX_DIM::cmbWaDiQA90_Click() {
  if (cmbWaDiQA90.ListIndex() < 0) return;
  // The entries stand for thicknesses in steps of 20 from 90: index 0 gives 90, index 1 gives 110
  // and index 2 gives 130. Entries must therefore keep this order and spacing.
  DamperSelection.WallThickness = cmbWaDiQA90.ListIndex() * 20 + 90;
  // The wall decides which add-on parts and accessories fit.
  InputChange();
}

// Offers the variants allowed for the current situation and type, in display order. The current
// EBvar is chosen again if it is still offered; otherwise variant 24 is taken, or the first entry
// if 24 is missing too.
void FDX_DIM::FillInstallVariantList() {
  txtEinBau.SetCaption(cmbEinbau.Text());
  cmbEBvar.Clear();
  int remembered = 0;
  bool chosen = false;
  for (std::int32_t p = 0; p <= 47; ++p) {
    std::int32_t v = InstallVariantByListOrder(p);
    if (!InstallVariantAllowed(DamperSelection.Einbau, DamperTypeData.TypeIndex, v)) continue;
    const int position = cmbEBvar.ListCount();
    // The code must be recorded before the entry is selected, because cmbEBvar_Click reads it back
    // from VariantByList, and selection can happen inside this loop.
    SetListValue(State.VariantByList, position, v);
    cmbEBvar.AddItem(InstallVariantText(v));
    if (v == 24) remembered = position;
    if (v == DamperSelection.EBvar && !chosen) {
      chosen = true;
      cmbEBvar.SetListIndex(position);
    }
  }
  const bool choice = cmbEBvar.ListCount() >= 2;
  cmbEBvar.SetEnabled(choice);
  lblEBvar.SetEnabled(choice);
  if (cmbEBvar.ListCount() == 0) {
    // With no variant to choose, -1 marks the selection as empty, the same value cmbEBvar_Click
    // stores when no entry is selected.
    DamperSelection.EBvar = -1;
    return;
  }
  if (cmbEBvar.ListIndex() < 0)
    cmbEBvar.SetListIndex(remembered);
  else
    DamperSelection.EBvar = ListValue(State.VariantByList, cmbEBvar.ListIndex());
}

void FDX_DIM::cmbEBvar_Click() {
  // Both limits are read before EBvar changes, so that RefreshSizeMatrix receives the values that
  // belonged to the old variant.
  const std::int32_t w0 = WidthMaxIndex(DamperTypeData.TypeIndex, 0);
  const std::int32_t h0 = HeightMaxIndex(DamperTypeData.TypeIndex, 0);
  DamperSelection.EBvar = cmbEBvar.ListIndex() >= 0 ? ListValue(State.VariantByList, cmbEBvar.ListIndex()) : -1;
  RefreshSizeMatrix(w0, h0);
  FillConnectionLists(0);
  if (cmdAufdopp.Visible()) cmdAufdopp.SetEnabled(DamperSelection.EBvar != 28);
  if (ActiveControl() == &cmbEBvar) ShowFullTextTip(cmbEBvar);
  SetInputLimits();
  const std::int32_t v = DamperSelection.EBvar;
  // Decides whether the actuator side is shown. The stud profile below needs the same condition,
  // but also RevOpen under 4 and a variant other than 47: variant 28 with RevOpen 0 shows both,
  // while variant 47 or RevOpen 4 shows the actuator side alone.
  const bool s = DamperSelection.RevOpen == 4 || In(v, {28, 36, 37, 47});
  if (v == 36 || v == 47) {
    // The entry count tells whether the middle entry is present, so repeated clicks neither remove
    // a second entry nor add it twice. When it is put back it needs its item data 3, because
    // cmbMotLag_Click stores the item data and not the position.
    if (cmbMotLag.ListCount() == 3) cmbMotLag.RemoveItem(1);
  } else if (cmbMotLag.ListCount() == 2) {
    cmbMotLag.AddItem(LngText("txtButtom"), 1);
    cmbMotLag.SetItemData(1, 3);
  }
  lblMotLag.SetVisible(s);
  cmbMotLag.SetVisible(s);
  const bool stud = s && v != 47 && DamperSelection.RevOpen < 4;
  lblProfSt.SetVisible(stud);
  cmbProfSt.SetVisible(stud);
  // The installation variant is part of the order code, the weight and the
  // sound of the position, also where no add-on part list passes a change on.
  InputChange();
}

// Starts at firstSide and always runs through side 1, since a change on side 0 can alter what side
// 1 may offer. The former connection is kept where it is still allowed; otherwise code 1 is
// preferred, then the first entry.
void FDX_DIM::FillConnectionLists(int firstSide) {
  for (int side = firstSide; side <= 1; ++side) {
    ui::ComboBox& combo = cmbAnsch[side];
    auto& byList = State.AnschlussByList[static_cast<size_t>(side)];
    // The former code has to be read before the list is cleared and its code table overwritten.
    const std::int32_t prev = combo.ListIndex() >= 0 ? ListValue(byList, combo.ListIndex()) : -1;
    combo.SetEnabled(false);
    combo.Clear();
    int remembered = 0;
    std::int32_t s = side;
    for (std::int32_t j = 0; j <= 8; ++j) {
      if (!ConnectionAllowed(s, j, DamperSelection.Einbau)) continue;
      const int position = combo.ListCount();
      SetListValue(byList, position, j);
      combo.AddItem(ConnectionCodeText(j));
      if (j == 1) remembered = position;
    }
    const bool choice = combo.ListCount() >= 2;
    combo.SetEnabled(choice);
    lblAnsch[side].SetEnabled(choice);
    if (combo.ListCount() == 0) {
      // An empty list has no entry whose selection could refresh the add-on parts, so their list
      // is refilled directly.
      FillAnbauList(side);
      continue;
    }
    int wanted = remembered;
    if (prev < 0) {
      DamperSelection.AnschlussBySide[static_cast<size_t>(side)] = ListValue(byList, remembered);
    } else {
      for (int p = 0; p < combo.ListCount(); ++p)
        if (ListValue(byList, p) == prev) {
          wanted = p;
          DamperSelection.AnschlussBySide[static_cast<size_t>(side)] = prev;
          break;
        }
    }
    combo.SetListIndex(wanted);
  }
}

void FDX_DIM::cmbAnsch_Click(int Index) {
  if (cmbAnsch[Index].ListIndex() < 0) return;
  const std::int32_t w0 = WidthMaxIndex(DamperTypeData.TypeIndex, 0);
  const std::int32_t h0 = HeightMaxIndex(DamperTypeData.TypeIndex, 0);
  DamperSelection.AnschlussBySide[static_cast<size_t>(Index)] =
      ListValue(State.AnschlussByList[static_cast<size_t>(Index)], cmbAnsch[Index].ListIndex());
  // Side 1 is refilled only after the new connection of side 0 is stored. A click on side 1 does
  // not touch side 0, which keeps the two handlers from calling each other in a circle.
  if (Index == 0) FillConnectionLists(1);
  FillAnbauList(Index);
  RefreshSizeMatrix(w0, h0);
  const DamperSelectionRecord& s = DamperSelection;
  // The wall condition is an alternative to the two situations: a wall of 90 brings the notice in
  // any situation, a wall of 100 only in situations 2 and 9.
  if (s.AnschlussBySide[0] == 1 && DamperTypeData.TypeIndex == 19 &&
      (s.Einbau == 2 || s.Einbau == 9 || s.WallThickness < 100) && vb::UCase(GetLanguage()) == "DE")
    ShowNotice("txtQDmet", "hlpQDmet", "ShowQDmet");
  mnuRelPg.SetEnabled(HasInstallSound());
  // The connection counts in the order code also without an add-on list.
  InputChange();
}

// Rebuilds the add-on parts of one side from its connection, the situation and the variant, so
// these must be stored before the call. It also sets up the air direction, which depends on the
// connections of both sides.
void FDX_DIM::FillAnbauList(int side) {
  ui::ComboBox& combo = cmbAnbau[side];
  auto& byList = State.AnbauByList[static_cast<size_t>(side)];
  std::int32_t prev = combo.ListIndex() >= 0 ? ListValue(byList, combo.ListIndex()) : -1;
  combo.Clear();
  bool prevOffered = false;
  std::int32_t s = side;
  for (std::int32_t a = 0; a <= 10; ++a) {
    if (!AnbauAllowed(s, a, DamperSelection.AnschlussBySide[static_cast<size_t>(side)], DamperSelection.Einbau,
                      DamperSelection.EBvar))
      continue;
    SetListValue(byList, combo.ListCount(), a);
    combo.AddItem(ConnectionPartText(a));
    // Code 0 takes precedence over the former choice whenever it is offered: with parts 0, 3, 5
    // and a former 3, part 0 is chosen; with 3, 5 the former 3 stays.
    if (a == 0) prev = 0;
    if (a == prev) prevOffered = true;
  }
  // The -1 serves as a marker: if it is still there after an entry was selected, the click handler
  // has not run and is called directly. Afterwards it remains only if the list is empty.
  DamperSelection.AnbauBySide[static_cast<size_t>(side)] = -1;
  if (prev >= 0 && prevOffered)
    for (int p = 0; p < combo.ListCount(); ++p)
      if (ListValue(byList, p) == prev) {
        combo.SetListIndex(p);
        if (DamperSelection.AnbauBySide[static_cast<size_t>(side)] == -1) cmbAnbau_Click(side);
        break;
      }
  if (DamperSelection.AnbauBySide[static_cast<size_t>(side)] == -1 && combo.ListCount() > 0) {
    // Selecting the index that is already current may raise no click, so the handler is called by
    // hand in that case.
    if (combo.ListIndex() == 0)
      cmbAnbau_Click(side);
    else
      combo.SetListIndex(0);
  }
  const bool choice = combo.ListCount() >= 2;
  lblAnbau[side].SetEnabled(choice);
  combo.SetEnabled(choice);

  // Type 26 replaces both texts, and types 21 and 26 can lock the list, so texts and lock are
  // reset before the type is examined.
  cmbLuRi.SetList(0, LngText("lblLuRiZu"));
  cmbLuRi.SetList(1, LngText("lblLuRiAb"));
  cmbLuRi.SetEnabled(true);
  const std::int32_t t = DamperTypeData.TypeIndex;
  const auto& c = DamperSelection.AnschlussBySide;
  // True if exactly one side has connection code 0: codes 0 and 1 give true, 0 and 0 or 1 and 2
  // give false.
  const bool oneSided = (c[0] == 0) != (c[1] == 0);
  const std::int32_t e = DamperSelection.Einbau;
  if (In(t, {13, 14, 20, 23, 24, 27})) {
    lblLuRi.SetVisible(oneSided);
    cmbLuRi.SetVisible(oneSided);
  } else if (t == 15) {
    lblLuRi.SetVisible(e != 0 && oneSided);
    cmbLuRi.SetVisible(e != 0 && oneSided);
  } else if (t == 21) {
    lblLuRi.SetVisible(e != 0 && oneSided);
    cmbLuRi.SetVisible(e != 0 && oneSided);
    SSTab1.SetTabEnabled(2, c[0] != 0 || c[1] != 0 || e == 0);
    cmbLuRi.SetListIndex(1);
    cmbLuRi.SetEnabled(false);
  } else if (t == 26) {
    cmbLuRi.SetList(0, LngText("txtLR1QAKUE"));
    cmbLuRi.SetList(1, LngText("txtLR2QAKUE"));
    if (e == 6) {
      cmbLuRi.SetListIndex(0);
      cmbLuRi.SetEnabled(false);
    }
  }
}

void FDX_DIM::cmbAnbau_Click(int Index) {
  if (cmbAnbau[Index].ListIndex() < 0) return;
  DamperSelection.AnbauBySide[static_cast<size_t>(Index)] =
      ListValue(State.AnbauByList[static_cast<size_t>(Index)], cmbAnbau[Index].ListIndex());
  UpdateAccessoryButton();
  InputChange();
}

void FDX_DIM::cmbLuRi_Click() {
  DamperSelection.AirDirection = cmbLuRi.ListIndex();
  InputChange();
}

void FDX_DIM::cmbMotLag_Click() {
  if (cmbMotLag.ListIndex() < 0) return;
  // The item data is stored because positions shift when cmbEBvar_Click removes the middle entry.
  DamperSelection.ActuatorSide = cmbMotLag.ItemData(cmbMotLag.ListIndex());
  // While the list is hidden the side is only stored; the sizes are left alone.
  if (!cmbMotLag.Visible()) return;
  // The side is part of the order code and limits the sizes.
  InputChange();
  BuildSizeMatrix();
  const std::int32_t t = DamperTypeData.TypeIndex;
  // The indices are looked up again for the current width and height once the matrix is rebuilt.
  // InputMax takes B and H only after SizeFromIndex, so it gets the sizes that belong to these
  // indices.
  DamperTypeData.WidthIndex = WidthMaxIndex(t, DamperTypeData.B);
  DamperTypeData.HeightIndex = HeightMaxIndex(t, DamperTypeData.H);
  SizeFromIndex();
  State.InputMax[6] = DamperTypeData.B;
  State.InputMax[7] = DamperTypeData.H;
  if (FGSizes.Visible()) FitGridColumns(FGSizes);
}

void FDX_DIM::cmbProfSt_Click() {
  if (cmbProfSt.ListIndex() < 0) return;
  DamperSelection.ProfSt = cmbProfSt.ItemData(cmbProfSt.ListIndex());
  // The stud width is part of the order code and the weight.
  InputChange();
}

void FDX_DIM::UpdateAccessoryButton() {
  std::int32_t colour = cmdCALC.BackColor();
  bool applies = false;
  const DamperSelectionRecord& s = DamperSelection;
  // One accessory with a quantity above 0 is enough for green, so the search stops there. If
  // accessories exist for the type but none has a quantity, the button is enabled in the colour of
  // cmdCALC.
  for (std::int32_t k = 0; k <= 93; ++k) {
    if (!AccessoryForType(k)) continue;
    applies = true;
    // Fresh copies for each accessory keep anything the call changes in its arguments away from
    // DamperSelection and from the next pass.
    std::int32_t e = s.Einbau, v = s.EBvar, a0 = s.AnbauBySide[0], a1 = s.AnbauBySide[1], c0 = s.AnschlussBySide[0],
                 c1 = s.AnschlussBySide[1], f = 0, n = 1;
    if (AccessoryQuantity(k, e, v, a0, a1, c0, c1, f, n) > 0) {
      colour = kGreen;
      break;
    }
  }
  cmdZubeh.SetEnabled(applies);
  cmdZubeh.SetBackColor(colour);
}
