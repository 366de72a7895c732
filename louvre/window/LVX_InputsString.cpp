// The inputs string of a louvre position: every input of the main window
// in one text (key Eingaben), written at each calculation and read back
// when a stored position is loaded; the look-ups that choose a list entry
// by a stored value; and whether the single-unit inputs are the module the
// wall page handed over.
#include <algorithm>
#include <string>

#include "foundation/ComboChoice.h"
#include "foundation/DIVERS.h"
#include "foundation/NumberTexts.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modRAL_Farben.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LVX_Wall.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

// RestoreEingaben compares exactly these five characters and reads on from the sixth, so a prefix
// of another length means changing both numbers there.
constexpr const char* kInputsVersion = "V1.0:";

std::string Checked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked ? "1" : "0"; }

// A whole number of a field; an empty or damaged field gives 0.
std::int32_t Whole(const std::string& field) {
  const double v = vb::Val(field);
  // Casting a double outside the 32-bit range is undefined in C++, hence the check before it. The
  // negated form also sends a NaN to 0. A fraction is cut off, so 2.9 gives 2.
  if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
  return static_cast<std::int32_t>(v);
}

void SetCheck(ui::CheckBox& box, const std::string& field) {
  box.SetValue(Whole(field) != 0 ? ui::vbChecked : ui::vbUnchecked);
}

void SetSlider(ui::Slider& slider, const std::string& field) {
  // A stored value outside the slider's present range moves to the nearer end: 12 on a slider from
  // 1 to 8 gives 8.
  slider.SetValue(std::clamp(Whole(field), slider.Min(), slider.Max()));
}

// The item value of the chosen entry; 0 when none is chosen.
std::string ItemValue(const ui::ComboBox& list) {
  const int i = list.ListIndex();
  return std::to_string(i >= 0 ? list.ItemData(i) : 0);
}

}  // namespace

// Writes three blocks, each closed by "*", with a comma after each field, the last one included.
// The fields carry no names, so their order here must match the order of the reads in
// RestoreEingaben. Boxes 7 and 8 are not part of the string.
void LVX_DIM::EingabenSichern() {
  const LouvreSelectionRecord& s = LouvreSelection;
  std::string t = kInputsVersion;
  auto field = [&t](const std::string& v) { t += v + ","; };
  field(std::to_string(s.DimGroup));
  field(std::to_string(s.LouvreType));
  // Two values share this field: a checked chkSoFarb with number 9010 gives "1:9010,".
  field(Checked(chkSoFarb) + ":" + std::to_string(s.RalNumber));
  field(Checked(chkInsSchG));
  field(Checked(chkRahmenB));
  field(std::to_string(s.DamperType));
  field(vb::Trim(s.Actuator));
  field(Checked(chkGegenLam));
  field(Checked(chkGestInnen));
  field(ItemValue(cmbLamLag));
  field(std::to_string(s.DamperLength));
  field(Checked(chkLinksAntrieb));
  t += "*";
  field(std::to_string(s.AirDirection));
  field(std::to_string(s.Mounting));
  field(std::to_string(sliLamSt.Value()));
  // The boxes show the user's decimal comma; the string keeps the point
  // (its fields are separated by commas).
  for (int i = 0; i <= 6; ++i) field(StoredCell(Text1[i].Text()));
  t += "*";
  field(txtGesVol.Text());
  field(txtWidth.Text());
  field(txtHeight.Text());
  // With nothing chosen the index is -1; it is stored as 0, which selects the first entry when
  // read back.
  field(std::to_string(std::max(cmbAnbauart.ListIndex(), 0)));
  field(std::to_string(sliNumB.Value()));
  field(std::to_string(sliNumH.Value()));
  gEingaben = t + "*";
}

// Returns true when the version fits and the checked look-ups succeed. A failed look-up only
// clears the result and the remaining fields are still read, whereas a version or type that is
// refused ends the reading at once and leaves the controls set so far as they are.
bool LVX_DIM::RestoreEingaben() {
  if (vb::Left(gEingaben, 5) != kInputsVersion) {
    ShowInfo("txtNewVer");
    return false;
  }
  std::string rest = vb::Mid(gEingaben, 6);
  SSTab1.SetTab(0);
  std::string block = SplitFirst(rest, "*");
  // Each call takes one field off the front of the current block, so a call left out or added
  // shifts every later field of that block. The lambda holds block by reference and therefore
  // reads the next block as soon as block is reassigned.
  auto next = [&block] { return SplitFirst(block, ","); };

  const std::int32_t group = Whole(next());
  if (group >= 0 && group < static_cast<std::int32_t>(optDimGrp.Count())) {
    // If the stored group is already on, its click handler is called directly instead of setting
    // the option again, so the group's handling runs in this case too.
    if (optDimGrp[group].Value())
      optDimGrp_Click(group);
    else
      optDimGrp[group].SetValue(true);
  }
  const std::string louvreField = next();
  if (Whole(louvreField) >= 10) {
    ui::MsgBox(LngText("txtNewVer"), ui::vbOKOnly);
    return false;
  }
  // Whole turns a damaged field into 0, so the field is tested as a number first; otherwise it
  // would be looked up as type 0.
  bool all = vb::IsNumeric(louvreField) &&
             SetValue(Whole(louvreField), LouvreTypeOfEntry.data(), LouvreTypeOfEntry.size(), cmbWSGTyp);

  std::string colour = next();
  // SplitFirst takes the check mark off and leaves the number: "1:9010" sets the box from "1" and
  // colour is then "9010".
  SetCheck(chkSoFarb, SplitFirst(colour, ":"));
  // An empty number leaves the colour list as it is and does not count as a failure.
  if (!colour.empty()) {
    if (!vb::IsNumeric(colour)) {
      all = false;
    } else {
      const std::int32_t number = Whole(colour);
      for (int i = 0; i < static_cast<int>(RalTable.size()); ++i)
        if (RalTable[static_cast<size_t>(i)].Number == number) {
          // ComboItems counts from 1 and RalTable from 0, hence i + 1. The test covers a list with
          // fewer entries than the table.
          if (i + 1 <= imgCmbRAL.ItemCount()) imgCmbRAL.SetSelectedItem(&imgCmbRAL.ComboItems(i + 1));
          break;
        }
    }
  }
  SetCheck(chkInsSchG, next());
  SetCheck(chkRahmenB, next());
  const std::string damperField = next();
  if (Whole(damperField) >= 10) {
    ui::MsgBox(LngText("txtNewVer"), ui::vbOKOnly);
    return false;
  }
  if (!(vb::IsNumeric(damperField) &&
        SetValue(Whole(damperField), DamperTypeOfEntry.data(), DamperTypeOfEntry.size(), cmbJALTyp)))
    all = false;
  if (!SetValueStr(next(), ActuatorCodeOfEntry.data(), ActuatorCodeOfEntry.size(), cmbAntriebe)) all = false;
  SetCheck(chkGegenLam, next());
  SetCheck(chkGestInnen, next());
  if (!SetListItemValue(next(), cmbLamLag)) all = false;
  if (!SetListItemValue(next(), cmbLaenge)) all = false;
  SetCheck(chkLinksAntrieb, next());

  block = SplitFirst(rest, "*");
  SSTab1.SetTab(2);
  // Lets waiting events run before the fields of the second block are set.
  ui::ProcessEvents();
  if (!SetListItemValue(next(), cmbLuRi)) all = false;
  if (!SetListItemValue(next(), cmbAnbaut)) all = false;
  SetSlider(sliLamSt, next());
  // Turns the stored decimal point back into the form the boxes show, the reverse of StoredCell in
  // EingabenSichern.
  for (int i = 0; i <= 6; ++i) Text1[i].SetText(ShownCell(next()));

  block = SplitFirst(rest, "*");
  // A string without a wall block is accepted, and the wall page then keeps its values.
  if (!block.empty()) {
    txtGesVol.SetText(next());
    txtWidth.SetText(next());
    txtHeight.SetText(next());
    // The wall page's two lists follow the choices restored from the second block, so these lines
    // must come after it.
    if (cmbLuRi.ListIndex() < cmbLuRi2.ListCount()) cmbLuRi2.SetListIndex(cmbLuRi.ListIndex());
    if (cmbAnbaut.ListIndex() < cmbAnbau2.ListCount()) cmbAnbau2.SetListIndex(cmbAnbaut.ListIndex());
    const std::int32_t placement = Whole(next());
    if (placement >= 0 && placement < cmbAnbauart.ListCount()) cmbAnbauart.SetListIndex(placement);
    // Both fields are read into variables first because the order in which C++ evaluates call
    // arguments is not fixed; across must be taken before up.
    const std::string across = next(), up = next();
    RestoreWallSliders(Whole(across), Whole(up));
  }
  return all;
}

bool LVX_DIM::SetValue(std::int32_t value, const std::int32_t* table, std::size_t tableSize, ui::ComboBox& list) {
  return ChooseByTable(value, {table, tableSize}, list);
}

bool LVX_DIM::SetValueStr(const std::string& value, const std::string* table, std::size_t tableSize,
                          ui::ComboBox& list) {
  // A disabled list counts as restored and its choice stays, so the stored code cannot make the
  // whole reading fail.
  if (!list.Enabled()) return true;
  return ChooseByCode(value, {table, tableSize}, list);
}

bool LVX_DIM::SetListItemValue(const std::string& value, ui::ComboBox& list) {
  // A field that is no number (a damaged file) finds nothing and changes
  // nothing.
  if (!vb::IsNumeric(value)) return false;
  // The comparison is made in double, so a stored "2.5" matches no whole item value. The first of
  // several equal entries is chosen.
  const double wanted = vb::Val(value);
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.ItemData(i) == wanted) {
      list.SetListIndex(i);
      return true;
    }
  return false;
}


}  // namespace lvx
