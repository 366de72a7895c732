// Loading a stored position back into the main window: the inputs string
// restores types, sizes, options and inputs, the calculation runs again and
// the stored result row is selected.
#include <string>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/PositionSection.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxCalc.h"
#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

constexpr int kSectionColumn = 29;

std::string Value(const std::string& section, const std::string& key) {
  return IniGetValue(section, key, "", 0, gProjectFile);
}

std::int16_t Whole(const std::string& text) {
  try {
    return vb::CInt(vb::Val(text));
  } catch (const vb::Error&) {
    return 0;
  }
}

bool BitSet(double mask, int i) {
  const double bit = static_cast<double>(1LL << i);
  return static_cast<long long>(mask / bit) % 2 != 0;
}

double Less(const std::string& text) { return vb::Val(vb::Replace(text, "<", "")); }

// Whether the stored values no longer meet the current calculation limits.
bool SettingsChanged(ARX& w, const ui::FlexGrid& list, int row) {
  auto cell = [&](int c) { return list.TextMatrix(row, c); };
  const std::string in = cell(24), v1 = cell(18), v2 = cell(19), v3 = cell(20);
  const CalcSettingsRecord& s = CalcSettings;
  if (!in.empty() && vb::Val(in) < s.INmin) return true;
  if (!v1.empty() && Less(v1) < s.V1min && vb::Val(cell(2)) > 1) return true;
  if (!v2.empty() && Less(v2) < s.V2min) return true;
  if (!v3.empty() && Less(v3) < s.V2min) return true;
  if (vb::Val(cell(22)) > s.LWmax && vb::Val(w.Text1[11].Text()) == 0) return true;
  if (vb::Val(v1) > s.V1 && vb::Val(w.Text1[7].Text()) == 0) return true;
  if (vb::Val(v2) > s.V2 && vb::Val(w.Text1[8].Text()) == 0) return true;
  if (vb::Val(v3) > s.V2 && vb::Val(w.Text1[9].Text()) == 0) return true;
  return false;
}

}  // namespace

void ARX::FGPosList_DblClick() {
  ui::FlexGrid& list = FGPosList;
  list.SetRedraw(true);
  const int row = list.Row();
  if (row < list.FixedRows() || row >= list.Rows()) return;
  if (FGErgebnis.Rows() >= 3) {
    FGErgebnis.SetRow(2);
    FGErgebnis.Refresh();
  }
  const std::string section = list.TextMatrix(row, kSectionColumn);
  if (vb::Left(section, 3) != kPositionPrefix) {
    ShowInfo("txtNotHere");
    return;
  }

  // The version is checked before anything of the window changes: a
  // refused position must not leave its inputs, number or quantity behind
  // for the next store of the current result.
  const std::string version = Value(section, "Version");
  if (vb::StrComp(version, "V1.1", vb::vbTextCompare) > 0) {
    ShowInfo("txtNewVer");
    return;
  }
  if (vb::StrComp(version, "V1.0", vb::vbTextCompare) < 0) {
    ShowInfo("txtOldPos");
    return;
  }
  const int versionNumber = static_cast<int>(vb::Val(vb::Mid(vb::Replace(version, ".", ""), 2)));
  const bool v11 = versionNumber >= 11;

  gPositionSection.clear();
  std::string inputs = Value(section, "Eingaben");
  gEingaben = inputs;
  txtRaumName.SetText(Value(section, "RaumName"));
  Text1[14].SetText(Value(section, "Anzahl"));
  const std::string position = Value(section, "Position");
  Text1[15].SetText(position.substr(0, position.find('^')));

  auto field = [&inputs] { return SplitFirst(inputs, ","); };

  // 1. Shape option; a V1.0 string reads on with its fields 2 and 3.
  if (v11) {
    const int option = Whole(field()) - 1;
    if (option >= 0 && optXeTypen.Exists(option)) optXeTypen[option].SetValue(true);
  } else {
    const std::string flag = field();
    const std::string installation = field();
    const std::string grid = field();
    const std::string shape = field();
    const int option = vb::Val(flag) != 0 ? Whole(shape) : 3;
    if (optXeTypen.Exists(option)) optXeTypen[option].SetValue(true);
    inputs = installation + "," + grid + "," + inputs;
  }
  // 2. Installation and grid.
  const int installation = Whole(field());
  if (installation >= 0 && installation < Combo1.ListCount()) Combo1.SetListIndex(installation);
  const double grid = vb::Val(field());
  const int gridIndex = static_cast<int>(grid < 0 ? -grid : grid);
  if (gridIndex < Combo2.ListCount()) Combo2.SetListIndex(gridIndex);
  chkraster.SetValue(grid < 0 ? ui::vbChecked : ui::vbUnchecked);
  // 3. Front colour and blades.
  std::string front = field();
  if (vb::InStr(front, "*") > 0) {
    OutletOptions.FrontColourKind = Whole(SplitFirst(front, "*"));
    if (vb::Val(front) == 1)
      optWhite.SetValue(true);
    else
      optBlack.SetValue(true);
  } else {
    optBlack.SetValue(true);
    const int code = Whole(front);
    if (v11) {
      OutletOptions.FrontColourKind = code;
      if (code == 2 || code == 4) {
        OutletOptions.FrontColourKind = code - 1;
        optWhite.SetValue(true);
      }
    } else {
      OutletOptions.FrontColourKind = code == 0 ? 1 : code == 1 ? 3 : code == 2 ? 6 : code;
    }
  }
  bool found = false;
  SetValue(OutletOptions.FrontColourKind, cboSoFarb, found);
  // 4. Air direction.
  if (field() == "ZU")
    optZu.SetValue(true);
  else
    optAb.SetValue(true);
  // 5. Options.
  std::string options = field();
  Check1.SetValue(Whole(SplitFirst(options, "*")) != 0 ? ui::vbChecked : ui::vbUnchecked);
  chkLipDicht.SetValue(Whole(SplitFirst(options, "*")) != 0 ? ui::vbChecked : ui::vbUnchecked);
  if (v11) {
    SetImgValue(Whole(SplitFirst(options, "*")), imgCmbRAL, found);
    SetValue(Whole(SplitFirst(options, "*")), cboKasFarb, found);
    SetImgValue(Whole(SplitFirst(options, "*")), imgcmbKastRal, found);
  } else {
    SetImgValue(1000, imgCmbRAL, found);
    SetValue(0, cboKasFarb, found);
    SetImgValue(1000, imgcmbKastRal, found);
    SetValue(1, cmbStutzen, found);
  }
  // 6. Damper position; the type list again.
  if (field() == "OP")
    rdoOpen.SetValue(true);
  else
    rdoClose.SetValue(true);
  ui::DoEvents();
  arxcalc::FillTypeList(*this);
  ui::DoEvents();
  // 7. Types.
  std::int16_t typeId = Whole(Value(section, "TYP"));
  const bool oldProduct = IsOldTypeId(typeId) != 0;
  if (oldProduct) typeId = ConvertOldTypeId(typeId);
  const double typeMask = vb::Val(field());
  bool any = false;
  for (int i = 0; i < List1.ListCount(); ++i) {
    const bool select = List1.ItemData(i) == typeId || BitSet(typeMask, i);
    List1.SetSelected(i, select);
    any = any || select;
    ui::DoEvents();
  }
  if (!any)
    for (int i = 0; i < List1.ListCount(); ++i) List1.SetSelected(i, true);
  // 8. Variants, 9. sizes and necks.
  arxcalc::FillVariantList(*this);
  const double variantMask = vb::Val(field());
  for (int i = 0; i < List2.ListCount(); ++i) List2.SetSelected(i, BitSet(variantMask, i));
  const double sizeMask = vb::Val(field());
  for (int i = 0; i < List3.ListCount(); ++i) List3.SetSelected(i, BitSet(sizeMask, i));
  UpdateStutzenCombo();
  // 10. Neck choice.
  if (!options.empty()) {
    SetValue(Whole(SplitFirst(options, "*")), cmbStutzen, found);
    const std::string neckValue = SplitFirst(options, "*");
    const int choice = cmbStutzen.ListIndex() >= 0 ? cmbStutzen.ItemData(cmbStutzen.ListIndex()) : 0;
    if (choice == 2) cmbStutzenDN.SetText(neckValue);
    if (choice == 3) txtCeilHeight.SetText(neckValue);
  }
  // 11. Room boxes, 12. outlet boxes.
  chk1reihig.SetValue(ui::vbChecked);
  const int roomBoxes = v11 ? 10 : 8;
  for (int i = 0; i < roomBoxes; ++i) Text2[i].SetText(field());
  for (int i = roomBoxes; i < 10; ++i) Text2[i].SetText("");
  for (int i = 1; i <= 14; ++i) Text1[i].SetText(field());
  // 13. Flags.
  const long flags = static_cast<long>(vb::Val(field()));
  chkSymm.SetValue((flags & 1) ? ui::vbUnchecked : ui::vbChecked);
  if (!chk1reihig.Visible()) chkActivateFilter.SetValue((flags & 4) ? ui::vbChecked : ui::vbUnchecked);
  if (!(flags & 2)) {
    chk1reihig.SetValue(ui::vbUnchecked);
    LeereGrid1(FGErgebnis);
    AdjustFGErgebnis();
    AdjustText1();
    CheckColourInputs();
    DrawPlan(14);
  }
  chk1reihig.SetVisible(true);
  // 14. A box below its lowest value disables its partner.
  if (!Text1[1].Text().empty() && vb::Val(Text1[1].Text()) < InputMin[1]) Text1[2].SetEnabled(false);
  if (!Text1[2].Text().empty() && vb::Val(Text1[2].Text()) < InputMin[2]) Text1[1].SetEnabled(false);
  // 15.
  gPositionSection = section;
  SSTab2_Click(SSTab2.Tab());

  if (oldProduct) {
    std::string text = vb::Replace(LngText("txtOldProduct"), "%o", list.TextMatrix(row, 3));
    ui::MsgBox(vb::Replace(text, "%n", TypeCode(typeId)), ui::vbInformation, LngText("lblInfo"));
  }
  const bool changed = RaumDatenVorhanden() && SettingsChanged(*this, list, row);
  if (changed) ShowInfo("txtChgSet");

  gLoadingPosition = true;
  gPositionLoaded = true;
  cmdCALC_Click();
  gLoadingPosition = true;
  gPositionLoaded = true;

  int taken = -1;
  if (!changed) {
    const bool supply = OutletOptions.Supply != 0;
    const bool measured = RaumMasseVorhanden();
    for (int r = 2; r < FGErgebnis.Rows(); ++r) {
      auto res = [&](int c) { return FGErgebnis.TextMatrix(r, c); };
      auto pos = [&](int c) { return list.TextMatrix(row, c); };
      bool match = true;
      if (supply)
        match = res(rcA) == pos(12) && res(rcB) == pos(13) && res(rcWA) == pos(14) && res(rcWB) == pos(15);
      if (measured) match = match && res(rcNum) == pos(2);
      match = match && res(rcVol) == pos(17) && TypeCode(Whole(res(rcTyp))) == pos(3) && res(rcVar) == pos(4) &&
              res(rcSiz) == pos(5) && res(rcStut) == pos(11);
      if (!match) continue;
      if (taken < 0 || vb::Len(res(rcBest)) > vb::Len(FGErgebnis.TextMatrix(taken, rcBest))) taken = r;
    }
  }
  if (taken < 0) taken = FGErgebnis.Rows() >= 3 ? 2 : 1;
  FGErgebnis.SetRow(taken);
  FGErgebnis_SelChange();
}
