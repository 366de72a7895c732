// Loading a stored position back into the main window: the inputs string
// restores types, sizes, options and inputs, the calculation runs again and
// the stored result row is selected.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/PositionSection.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/window/ListFunctions.h"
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

// A whole number of a stored text, as the classic Integer: a text beyond
// its range is an overflow (error 6), which makes the position unreadable.
std::int16_t Whole(const std::string& text) { return vb::CInt(vb::Val(text)); }

// A list selection mask: a whole number of up to 53 bits (the writer sums
// it as a double); anything else is no mask.
double Mask(const std::string& text) {
  const double m = vb::Val(text);
  if (!(m >= 0 && m < 9007199254740992.0)) vb::Raise(vb::errOverflow);
  return std::floor(m);
}

bool BitSet(double mask, int i) { return std::fmod(std::floor(mask / std::ldexp(1.0, i)), 2.0) != 0; }

// Everything a stored position's inputs string sets in the window, read
// and checked before anything changes: a string that does not decode
// leaves the window as it was.
struct StoredInputs {
  int option = 3;  // optXeTypen index
  int installation = 0;
  int gridIndex = 0;
  bool gridSnapping = false;
  std::int32_t frontKind = 1;
  bool white = false;
  bool supply = false;
  int damper = 0, lipSeal = 0;
  int frontRal = 1000, boxKind = 0, boxRal = 1000;
  bool oldLayout = false;  // V1.0: RAL 1000, box kind 0 and neck choice 1
  bool damperOpen = false;
  std::int16_t typeId = 0;
  bool oldProduct = false;
  double typeMask = 0, variantMask = 0, sizeMask = 0;
  bool hasNeck = false;
  int neckChoice = 0;
  std::string neckValue;
  std::vector<std::string> room, outlet;
  std::int32_t flags = 0;
};

StoredInputs DecodeStoredInputs(std::string inputs, bool v11, const std::string& typ) {
  StoredInputs d;
  auto field = [&inputs] { return SplitFirst(inputs, ","); };
  // 1. Shape option; a V1.0 string reads on with its fields 2 and 3.
  if (v11) {
    d.option = Whole(field()) - 1;
  } else {
    const std::string flag = field();
    const std::string installation = field();
    const std::string grid = field();
    const std::string shape = field();
    d.option = vb::Val(flag) != 0 ? Whole(shape) : 3;
    inputs = installation + "," + grid + "," + inputs;
  }
  // 2. Installation and grid.
  d.installation = Whole(field());
  const double grid = vb::Val(field());
  d.gridIndex = vb::CInt(std::fabs(grid));
  d.gridSnapping = grid < 0;  // "-0" is no snapping
  // 3. Front colour and blades.
  std::string front = field();
  if (vb::InStr(front, "*") > 0) {
    d.frontKind = vb::CLng(vb::Val(SplitFirst(front, "*")));
    d.white = vb::Val(front) == 1;
  } else {
    const std::int32_t code = vb::CLng(vb::Val(front));
    if (v11) {
      d.frontKind = code;
      if (code == 2 || code == 4) {
        d.frontKind = code - 1;
        d.white = true;
      }
    } else {
      d.frontKind = code == 0 ? 1 : code == 1 ? 3 : code == 2 ? 6 : code;
    }
  }
  // 4. Air direction.
  d.supply = field() == "ZU";
  // 5. Options; the rest of the field is the neck choice of step 10.
  std::string options = field();
  d.damper = Whole(SplitFirst(options, "*"));
  d.lipSeal = Whole(SplitFirst(options, "*"));
  d.oldLayout = !v11;
  if (v11) {
    d.frontRal = vb::CLng(vb::Val(SplitFirst(options, "*")));
    d.boxKind = vb::CLng(vb::Val(SplitFirst(options, "*")));
    d.boxRal = vb::CLng(vb::Val(SplitFirst(options, "*")));
  }
  // 6. Damper position. 7. Types, 8. variants, 9. sizes.
  d.damperOpen = field() == "OP";
  d.typeId = Whole(typ);
  d.oldProduct = IsOldTypeId(d.typeId) != 0;
  if (d.oldProduct) d.typeId = ConvertOldTypeId(d.typeId);
  d.typeMask = Mask(field());
  d.variantMask = Mask(field());
  d.sizeMask = Mask(field());
  // 10. Neck choice.
  d.hasNeck = !options.empty();
  if (d.hasNeck) {
    d.neckChoice = Whole(SplitFirst(options, "*"));
    d.neckValue = SplitFirst(options, "*");
  }
  // 11. Room boxes, 12. outlet boxes, 13. flags.
  for (int i = 0; i < (v11 ? 10 : 8); ++i) d.room.push_back(field());
  for (int i = 1; i <= 14; ++i) d.outlet.push_back(field());
  d.flags = vb::CLng(vb::Val(field()));
  return d;
}

double Less(const std::string& text) { return CellNumber(vb::Replace(text, "<", "")); }

// Whether the stored values no longer meet the current calculation limits.
// The list shows them in the user's number format.
bool SettingsChanged(ARX& w, const ui::FlexGrid& list, int row) {
  auto cell = [&](int c) { return list.TextMatrix(row, c); };
  const std::string in = cell(24), v1 = cell(18), v2 = cell(19), v3 = cell(20);
  const CalcSettingsRecord& s = CalcSettings;
  if (!in.empty() && CellNumber(in) < s.INmin) return true;
  if (!v1.empty() && Less(v1) < s.V1min && CellNumber(cell(2)) > 1) return true;
  if (!v2.empty() && Less(v2) < s.V2min) return true;
  if (!v3.empty() && Less(v3) < s.V2min) return true;
  if (CellNumber(cell(22)) > s.LWmax && CellNumber(w.Text1[11].Text()) == 0) return true;
  if (Less(v1) > s.V1 && CellNumber(w.Text1[7].Text()) == 0) return true;
  if (Less(v2) > s.V2 && CellNumber(w.Text1[8].Text()) == 0) return true;
  if (Less(v3) > s.V2 && CellNumber(w.Text1[9].Text()) == 0) return true;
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
  // So is the inputs string: one that does not decode (a number beyond its
  // range, a mask that is none) is reported and changes nothing.
  const std::string inputs = Value(section, "Eingaben");
  StoredInputs in;
  try {
    const int versionNumber = vb::CInt(vb::Val(vb::Mid(vb::Replace(version, ".", ""), 2)));
    in = DecodeStoredInputs(inputs, versionNumber >= 11, Value(section, "TYP"));
  } catch (const vb::Error&) {
    ShowInfo("txtPosCorrupt");
    return;
  }

  auto restore = [&] {
    gPositionSection.clear();
    gEingaben = inputs;
    txtRaumName.SetText(Value(section, "RaumName"));
    Text1[14].SetText(Value(section, "Anzahl"));
    const std::string position = Value(section, "Position");
    Text1[15].SetText(position.substr(0, position.find('^')));

    // 1. Shape option.
    if (in.option >= 0 && optXeTypen.Exists(in.option)) optXeTypen[in.option].SetValue(true);
    // 2. Installation and grid.
    if (in.installation >= 0 && in.installation < Combo1.ListCount()) Combo1.SetListIndex(in.installation);
    if (in.gridIndex < Combo2.ListCount()) Combo2.SetListIndex(in.gridIndex);
    chkraster.SetValue(in.gridSnapping ? ui::vbChecked : ui::vbUnchecked);
    // 3. Front colour and blades.
    OutletOptions.FrontColourKind = in.frontKind;
    if (in.white)
      optWhite.SetValue(true);
    else
      optBlack.SetValue(true);
    bool found = false;
    SetValue(OutletOptions.FrontColourKind, cboSoFarb, found);
    // 4. Air direction.
    if (in.supply)
      optZu.SetValue(true);
    else
      optAb.SetValue(true);
    // 5. Options.
    Check1.SetValue(in.damper != 0 ? ui::vbChecked : ui::vbUnchecked);
    chkLipDicht.SetValue(in.lipSeal != 0 ? ui::vbChecked : ui::vbUnchecked);
    SetImgValue(in.frontRal, imgCmbRAL, found);
    SetValue(in.boxKind, cboKasFarb, found);
    SetImgValue(in.boxRal, imgcmbKastRal, found);
    if (in.oldLayout) SetValue(1, cmbStutzen, found);
    // 6. Damper position; the type list again.
    if (in.damperOpen)
      rdoOpen.SetValue(true);
    else
      rdoClose.SetValue(true);
    ui::DoEvents();
    arxcalc::FillTypeList(*this);
    ui::DoEvents();
    // 7. Types.
    bool any = false;
    for (int i = 0; i < List1.ListCount(); ++i) {
      const bool select = List1.ItemData(i) == in.typeId || BitSet(in.typeMask, i);
      List1.SetSelected(i, select);
      any = any || select;
      ui::DoEvents();
    }
    if (!any)
      for (int i = 0; i < List1.ListCount(); ++i) List1.SetSelected(i, true);
    // 8. Variants, 9. sizes and necks.
    arxcalc::FillVariantList(*this);
    for (int i = 0; i < List2.ListCount(); ++i) List2.SetSelected(i, BitSet(in.variantMask, i));
    for (int i = 0; i < List3.ListCount(); ++i) List3.SetSelected(i, BitSet(in.sizeMask, i));
    UpdateStutzenCombo();
    // 10. Neck choice; a nominal size the list does not offer is dropped.
    if (in.hasNeck) {
      SetValue(in.neckChoice, cmbStutzen, found);
      const int choice = cmbStutzen.ListIndex() >= 0 ? cmbStutzen.ItemData(cmbStutzen.ListIndex()) : 0;
      if (choice == 2) {
        bool offered = cmbStutzenDN.Style() != ui::vbComboDropdownList;
        for (int i = 0; i < cmbStutzenDN.ListCount() && !offered; ++i)
          offered = cmbStutzenDN.List(i) == in.neckValue;
        if (offered) cmbStutzenDN.SetText(in.neckValue);
      }
      if (choice == 3) txtCeilHeight.SetText(in.neckValue);
    }
    // 11. Room boxes, 12. outlet boxes.
    chk1reihig.SetValue(ui::vbChecked);
    // The string keeps the point, the boxes show the user's decimal mark.
    for (size_t i = 0; i < 10; ++i) Text2[static_cast<int>(i)].SetText(i < in.room.size() ? ShownCell(in.room[i]) : "");
    for (int i = 1; i <= 14; ++i) Text1[i].SetText(ShownCell(in.outlet[static_cast<size_t>(i - 1)]));
    // 13. Flags.
    const std::int32_t flags = in.flags;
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
    if (!Text1[1].Text().empty() && CellNumber(Text1[1].Text()) < InputMin[1]) Text1[2].SetEnabled(false);
    if (!Text1[2].Text().empty() && CellNumber(Text1[2].Text()) < InputMin[2]) Text1[1].SetEnabled(false);
    // 15.
    gPositionSection = section;
    SSTab2_Click(SSTab2.Tab());

    if (in.oldProduct) {
      std::string text = vb::Replace(LngText("txtOldProduct"), "%o", list.TextMatrix(row, 3));
      ui::MsgBox(vb::Replace(text, "%n", TypeCode(in.typeId)), ui::vbInformation, LngText("lblInfo"));
    }
    const bool changed = RaumDatenVorhanden() && SettingsChanged(*this, list, row);
    if (changed) ShowInfo("txtChgSet");

    gLoadingPosition = true;
    gPositionLoaded = true;
    cmdCALC_Click();
    gLoadingPosition = true;
    gPositionLoaded = true;

    // The stored row: type, variant, size and neck as stored, the values
    // the list shows, and of those rows the one with the stored order code,
    // which carries the options. A row that is only like it (another
    // variant, another neck) is never taken for it: a store after the load
    // would replace the position with that other article.
    int taken = -1;
    if (!changed) {
      const bool supply = OutletOptions.Supply != 0;
      const bool measured = RaumMasseVorhanden();
      const std::string storedCode = Value(section, "BEST");
      bool exact = false;
      for (int r = 2; r < FGErgebnis.Rows(); ++r) {
        // Both show the user's decimal mark; compared as the file keeps them.
        auto res = [&](int c) { return StoredCell(FGErgebnis.TextMatrix(r, c)); };
        auto pos = [&](int c) { return StoredCell(list.TextMatrix(row, c)); };
        bool match = true;
        if (supply)
          match = res(rcA) == pos(12) && res(rcB) == pos(13) && res(rcWA) == pos(14) && res(rcWB) == pos(15);
        if (measured) match = match && res(rcNum) == pos(2);
        match = match && res(rcVol) == pos(17) && Whole(res(rcTyp)) == in.typeId && res(rcVar) == pos(4) &&
                res(rcSiz) == pos(5) && (pos(6).empty() || res(rcStutNR) == pos(6)) && res(rcStut) == pos(11);
        if (!match) continue;
        const bool same = FGErgebnis.TextMatrix(r, rcBest) == storedCode;
        if (exact && !same) continue;
        if (same && !exact) {
          exact = true;
          taken = r;
          continue;
        }
        if (taken < 0 || vb::Len(res(rcBest)) > vb::Len(FGErgebnis.TextMatrix(taken, rcBest))) taken = r;
      }
    }
    if (taken < 0) {
      // Nothing is selected, so that no other row is stored in its place;
      // a calculation without rows has said why already.
      FGErgebnis.SetRow(1);
      FGErgebnis_SelChange();
      for (int i = 1; i <= 12; ++i) Label2[i].SetCaption("");
      if (!changed && FGErgebnis.Rows() >= 3) ShowInfo("txtRowNotFound");
      return;
    }
    FGErgebnis.SetRow(taken);
    FGErgebnis_SelChange();
  };
  try {
    restore();
  } catch (const vb::Error&) {
    // A value the window or the calculation refuses after all: the
    // position is not loaded, so a store after this makes a new position.
    gPositionSection.clear();
    gPositionLoaded = false;
    gLoadingPosition = false;
    ShowInfo("txtPosCorrupt");
  }
}
