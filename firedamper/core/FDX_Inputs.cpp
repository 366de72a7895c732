// The allowed input ranges, the input reset and the inputs string of the
// fire damper main window: the string written after every calculation
// and the restore of a stored request through the window's own lists.
#include "firedamper/core/FDX_DIM.h"

#include <algorithm>

#include "firedamper/core/DamperInputs.h"
#include "firedamper/core/FDX_Zubeh.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/ComboChoice.h"
#include "foundation/DIVERS.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/forms.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

bool In(std::int32_t v, std::initializer_list<std::int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// Every "%s" after the first.
std::string FillNames(const std::string& text, const std::string& first, const std::string& further) {
  const std::string once = vb::Replace(text, "%s", first, 1, 1);
  const size_t at = once.find(first);
  if (at == std::string::npos) return vb::Replace(once, "%s", further);
  const size_t tail = at + first.size();
  return once.substr(0, tail) + vb::Replace(once.substr(tail), "%s", further);
}

// A list position set from a stored number: one the list does not have
// leaves the entry as it is and counts as not restored.
bool SetListIndexIfThere(ui::ComboBox& combo, std::int32_t index) {
  if (index < 0 || index >= combo.ListCount()) return false;
  combo.SetListIndex(index);
  return true;
}

// A check box value of the string (0, 1 or 2); anything else unticks it.
void SetCheck(ui::CheckBox& box, std::int32_t value) {
  box.SetValue(value >= 0 && value <= 2 ? value : 0);
}

}  // namespace

void FDX_DIM::SetInputLimits() {
  SetFixedInputBounds(State, DamperSelection.TypeGroup);
  const std::int32_t t = DamperTypeData.TypeIndex;
  SetupType(t, 0, 0);
  State.InputMin[6] = DamperTypeData.B;
  State.InputMin[7] = DamperTypeData.H;
  State.InputMin[8] = LengthFromIndex(0);
  const std::int32_t w = WidthMaxIndex(t, 0);
  const std::int32_t h = HeightMaxIndex(t, 0);
  SetupType(t, std::max(0, w), std::max(0, h));
  State.InputMax[6] = DamperTypeData.B;
  State.InputMax[7] = DamperTypeData.H;
  State.InputMax[8] = LengthFromIndex(LengthMaxIndex());
  State.InputMax[0] = DamperTypeData.MaxFlow;
  State.InputMax[2] = DamperTypeData.MaxV0;
  State.InputMax[3] = DamperTypeData.MaxVa;
}

void FDX_DIM::ResetInputs() {
  DamperSelection.AllowRound = -1;
  DamperSelection.AllowRect = -1;
  LeereGrid(FGErgebnis);
  for (int i : Text1.Indexes()) Text1[i].SetText("");
  Text1_Change(0);
  if (optKx0[2].Value())
    optKx0_Click(2);
  else
    optKx0[2].SetValue(true);
  SSTab1.SetTab(0);
}

// ---- Selection by a stored value -----------------------------------------

bool FDX_DIM::SetValue(std::int32_t value, std::span<const std::int32_t> values, ui::ComboBox& combo) {
  return ChooseByTable(value, values, combo);
}

bool FDX_DIM::SetValue1(std::int32_t value, ui::ComboBox& combo) { return ChooseByItemData(value, combo); }

bool FDX_DIM::SetValueStr(const std::string& code, std::span<const std::string> codes, ui::ComboBox& combo) {
  return ChooseByCode(code, codes, combo);
}

bool FDX_DIM::SetValue2(std::int32_t value, const std::array<std::array<std::int32_t, 16>, 2>& values, int column,
                        ui::ComboBox& combo) {
  if (value < 0 || !combo.Enabled()) return true;
  if (column < 0 || column > 1) return false;
  const auto& side = values[static_cast<size_t>(column)];
  bool found = false;
  for (int i = 0; i < combo.ListCount() && static_cast<size_t>(i) < side.size(); ++i)
    if (side[static_cast<size_t>(i)] == value) {
      combo.SetListIndex(i);
      found = true;
    }
  return found;
}

bool FDX_DIM::SetAdjustingPosition(std::int32_t position) {
  // The list shows the positions from the type's first one on, each entry
  // beginning with its number: the stored number chooses the entry.
  for (int i = 0; i < cmbVStell.ListCount(); ++i)
    if (vb::CLng(vb::Val(cmbVStell.List(i))) == position) {
      cmbVStell.SetListIndex(i);
      return true;
    }
  return !cmbVStell.Visible();
}

// ---- Older codes ------------------------------------------------------------

std::int32_t FDX_DIM::ReplaceOldType(std::int32_t oldType, std::int32_t value, std::int32_t newType) {
  if (value != oldType) return value;
  ui::MsgBox(FillNames(LngTextML("infTypRep"), TypeText(oldType), TypeText(newType)), ui::vbOKOnly);
  return newType;
}

std::string FDX_DIM::ReplaceOldActuatorCode(const std::string& code, const std::string& oldCodes,
                                            const std::string& newCode) {
  // Whole codes only: "67" of a type that has it is no part of "K67".
  if (!IsOneOfCodes(code, oldCodes)) return code;
  ui::MsgBox(FillNames(LngTextML("infMotRep"), ActuatorShowText(code), ActuatorShowText(newCode)), ui::vbOKOnly);
  return newCode;
}

// ---- The inputs string ------------------------------------------------------

void FDX_DIM::EingabenSichern() {
  const std::int32_t t = DamperTypeData.TypeIndex;
  DamperSelectionRecord& s = DamperSelection;
  if (In(t, {20, 23, 24, 27})) s.XeTyp = s.Ausf;
  StoredDamperInputs in;
  in.TypeGroup = s.TypeGroup;
  in.Einbau = s.Einbau;
  in.TypeIndex = t;
  in.WandArt = s.WandArt;
  in.WallRest = {s.XeTyp, s.RevOpen, s.Ausf};
  in.WallThickness = std::to_string(s.WallThickness);
  in.Kx0 = s.Kx0;
  in.ActuatorCode = DamperTypeData.ActuatorCode;
  in.EndValue = t == 30 ? s.SchuSiWi : s.EndSwitch;
  in.HasOptions = true;
  in.Options = {chk90VW.Value(), chkESR.Value(), chkKoGeh.Value(),  chkKoLot.Value(),
                chkMot2.Value(), chkBefARX.Value(), s.RAdir + 1,
                t == 30 ? cmbMotZub.ListIndex() : chkLippD.Value()};
  in.EBvar = s.EBvar;
  in.Sides = {s.AnschlussBySide[0], s.AnbauBySide[0], s.AnschlussBySide[1], s.AnbauBySide[1]};
  in.SideRest = {s.AirDirection, s.VStell, s.ActuatorSide, s.ProfSt};
  for (int i = 0; i < 10; ++i) in.Fields[static_cast<size_t>(i)] = Text1[i].Text();
  CurrentEingaben = BuildDamperInputs(in);
}

namespace {

constexpr const char* kThicknessRefused =
    "Die Position kann nicht geladen werden: die gespeicherte Wanddicke \"%s\" ist keine Zahl, die das Feld "
    "Wanddicke aufnehmen kann.";

// Digits alone, at most `length` of them (empty: no thickness given).
bool StoredThicknessFits(const std::string& text, int length) {
  if (length > 0 && static_cast<int>(text.size()) > length) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool FDX_DIM::RestoreEingaben() {
  StoredDamperInputs in;
  // 1. A string of a later version is left alone.
  if (!ParseDamperInputs(CurrentEingaben, in)) {
    ShowInfo("txtNewVer");
    return false;
  }
  // The string is consumed from here on, whatever the outcome.
  CurrentEingaben.clear();
  if (SSTab1.Tab() != 0)
    SSTab1.SetTab(0);
  else
    SSTab1_Click(1);

  // 2. Type group.
  const std::int32_t group = CurrentTypeGroup(in.TypeGroup);
  if (group > 3) {
    ui::MsgBox(LngText("txtNewVer"), ui::vbOKOnly);
    return false;
  }
  // 3.
  DamperSelection.AllowRound = -1;
  DamperSelection.AllowRect = -1;
  cmdRstPg1_Click();
  bool ok = SetValue(group, State.GroupByList, cmbGruppe);
  // 4. Installation situation.
  ok = SetValue(in.Einbau, State.SituationByList, cmbEinbau) && ok;
  // 5. Type, with the codes of older versions.
  const bool check90VW = in.TypeIndex == 1;
  std::int32_t t = check90VW ? 0 : in.TypeIndex;
  t = ReplaceOldType(23, t, 24);
  t = ReplaceOldType(16, t, 31);
  if (t == 28) t = 24;
  if (t == 29) t = 25;
  // 6.
  if (!TypeInGroup(t, DamperSelection.TypeGroup)) {
    ui::MsgBox(LngTextML("txtOldTyp"), ui::vbOKOnly | ui::vbInformation, LngText("lblInfo"));
    return false;
  }
  // 7.
  if (!SituationAllowsType(DamperSelection.Einbau, t)) {
    std::int32_t none = 0;
    const std::string text = FillNames(LngTextML("infEinbRep"), InstallSituationText(DamperSelection.Einbau),
                                       InstallSituationText(none));
    ok = ui::MsgBox(text, ui::vbYesNo) == ui::vbYes;
    if (ok) SetValue(0, State.SituationByList, cmbEinbau);
  }
  // 8.
  ok = SetValue(t, State.TypeByList, cmbTypen) && ok;
  if (check90VW) chk90VW.SetValue(ui::vbChecked);

  // 9. Wall type and the values behind it.
  ok = SetValue(in.WandArt, State.WallTypeByList, cmbWandArt) && ok;
  const std::int32_t type = DamperTypeData.TypeIndex;
  if (!in.WallRest.empty()) {
    const auto& w = in.WallRest;
    const auto at = [&](size_t i) { return i < w.size() ? w[i] : 0; };
    if (cmbXeTyp.Visible()) {
      SetListIndexIfThere(cmbXeTyp, at(0));
    } else if (cmbAusf.Visible()) {
      if (type == 25) {
        chkQG32.SetValue(at(1) / 4 != 0 ? ui::vbChecked : ui::vbUnchecked);
        if (w.size() > 2) SetValue1(at(2), cmbAusf);
      } else {
        SetListIndexIfThere(cmbAusf, at(0));
        if (w.size() > 1) SetListIndexIfThere(cmbRevOpen, at(1));
      }
    }
  }
  // 10. Wall thickness. A stored text the box cannot hold (more digits
  // than its length, a sign, text) is no thickness this program wrote:
  // its handler would read it beyond a Long. The position is refused and
  // the reason named.
  const bool thicknessClass = In(type, {20, 21, 23, 24, 27});
  if (!StoredThicknessFits(in.WallThickness, txtWaDi.MaxLength())) {
    ui::MsgBox(vb::Replace(kThicknessRefused, "%s", in.WallThickness), ui::vbExclamation);
    return false;
  }
  if (thicknessClass)
    SetListIndexIfThere(cmbWaDiQA90, StoredNumber(in.WallThickness) >= 100 ? 1 : 0);
  else
    txtWaDi.SetText(in.WallThickness);
  // 11. Fire resistance class.
  const std::int32_t k = in.Kx0 / 30 - 1;
  if (k >= 0 && k <= 2 && optKx0[k].Enabled())
    optKx0[k].SetValue(true);
  else
    ok = false;
  // The list shows the class of the stored thickness; the thickness itself
  // stays as stored (the wall type and the class above write thicknesses
  // of their own), so that the request is written again as it was.
  if (thicknessClass) DamperSelection.WallThickness = StoredNumber(in.WallThickness);
  // 12. Actuator code of an older version.
  std::string code = in.ActuatorCode;
  const bool ut2 = type == 31 && code == "UT2";
  for (const auto& r : ActuatorCodeReplacements(type)) code = ReplaceOldActuatorCode(code, r.oldCodes, r.newCode);
  // 13., 14. End switch and options.
  const std::int32_t n = in.EndValue;
  if (!in.HasOptions) {
    ok = SetValueStr(code, State.ActuatorByList, cmbAntriebe) && ok;
    ok = SetValue(n, State.EndSwitchByList, cmbEnds) && ok;
    SetListIndexIfThere(cmbSchuSiWi, 0);
  } else {
    const auto& o = in.Options;
    SetCheck(chk90VW, o[0]);
    if (check90VW) chk90VW.SetValue(ui::vbChecked);
    ok = SetValueStr(code, State.ActuatorByList, cmbAntriebe) && ok;
    if (type != 30) ok = SetValue(n, State.EndSwitchByList, cmbEnds) && ok;
    SetCheck(chkESR, o[1]);
    if (o[2] == 1 && DamperSelection.Ausf == 0 && type == 25)
      SetListIndexIfThere(cmbAusf, 2);
    else
      SetCheck(chkKoGeh, o[2]);
    if (type == 30) {
      chkKoLot.SetValue(ui::vbUnchecked);
      chkMot2.SetValue(ui::vbUnchecked);
    } else {
      SetCheck(chkKoLot, ut2 ? 1 : o[3]);
      SetCheck(chkMot2, o[4]);
    }
    SetCheck(chkBefARX, o[5]);
    if (type == 30) {
      chkLippD.SetValue(ui::vbUnchecked);
      SetListIndexIfThere(cmbMotZub, o[7]);
      SetListIndexIfThere(cmbSchuSiWi, n);
    } else {
      SetCheck(chkLippD, o[7]);
      SetListIndexIfThere(cmbMotZub, 0);
    }
  }

  // 15. The installation page: its handler builds the variant list of the
  // restored type, in which the stored variant is looked for.
  SSTab1.SetTab(1);
  // 16. Installation variant.
  std::int32_t variant = in.EBvar;
  if (In(type, {20, 23, 24, 27}) && !InstallVariantAllowed(DamperSelection.Einbau, DamperTypeData.TypeIndex, variant)) {
    if (variant == 13 || variant == 22) {
      if (cmbWaDiQA90.ListIndex() == 0) {
        cmbWaDiQA90.SetListIndex(1);
        ui::DoEvents();
      }
      if (variant == 13) variant = 0;
    }
  }
  if (DamperSelection.Einbau != 0) ok = SetValue(variant, State.VariantByList, cmbEBvar) && ok;
  // 17. Connections and add-on parts of both sides.
  ok = SetValue2(in.Sides[0], State.AnschlussByList, 0, cmbAnsch[0]) && ok;
  ok = SetValue2(in.Sides[1], State.AnbauByList, 0, cmbAnbau[0]) && ok;
  ok = SetValue2(in.Sides[2], State.AnschlussByList, 1, cmbAnsch[1]) && ok;
  ok = SetValue2(in.Sides[3], State.AnbauByList, 1, cmbAnbau[1]) && ok;
  // 18. Air direction, adjusting position, actuator side, profile.
  const auto& r = in.SideRest;
  if (r.size() > 0) SetListIndexIfThere(cmbLuRi, r[0]);
  if (r.size() > 1) ok = SetAdjustingPosition(r[1]) && ok;
  if (r.size() > 2) {
    ok = SetValue1(r[2], cmbMotLag) && ok;
    ui::DoEvents();
  }
  if (r.size() > 3) ok = SetValue1(r[3], cmbProfSt) && ok;

  // 19. An accessory position restores its dialog instead of the fields.
  if (!CurrentEinga2.empty()) return ShowStoredAccessoryPosition();
  // The string keeps the point, the boxes show the user's decimal mark.
  for (int i = 0; i < 10; ++i) Text1[i].SetText(ShownCell(in.Fields[static_cast<size_t>(i)]));
  CurrentEinga2.clear();
  return ok;
}
