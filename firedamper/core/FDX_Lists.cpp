// The selection lists of the fire damper main window, rebuilt from the
// model's rules with the previous choice kept where it is still offered,
// and the one-line summary of the selection in the status line.
#include <algorithm>
#include <cmath>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

bool In(std::int32_t v, std::initializer_list<std::int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// Captions mark their access key with an ampersand, which would be mere clutter in the status
// line.
std::string WithoutAmpersand(const std::string& s) { return vb::Replace(s, "&", ""); }

}  // namespace

// A list of up to eight entries keeps the drop-down height of the platform;
// a longer one opens with room for its entries, at most `maxEntries`. How
// high that is in pixels is the front end's business.
void FDX_DIM::SetDropDownHeight(ui::ComboBox& combo, int maxEntries) {
  if (combo.ListCount() <= 8) return;
  // The callers here pass the list's own count, so a list of 12 entries opens with 12 lines; a
  // smaller maxEntries would cap it.
  combo.SetDropDownLines(std::min(combo.ListCount(), maxEntries));
}

// A situation is offered if at least one type of the current type group can be installed in it.
// The former situation is selected again if it is still there, otherwise the first entry.
void FDX_DIM::FillSituationList() {
  const std::int32_t prev =
      cmbEinbau.ListIndex() >= 0 ? ListValue(State.SituationByList, cmbEinbau.ListIndex()) : -1;
  cmbEinbau.Clear();
  int d = 0;
  for (std::int32_t p = 0; p <= 15; ++p) {
    std::int32_t s = InstallSituationByListOrder(p);
    bool offered = false;
    // The search ends at the first suitable type, since one is enough.
    for (std::int32_t t = 0; t <= 31 && !offered; ++t)
      offered = TypeInGroup(t, DamperSelection.TypeGroup) && SituationAllowsType(s, t);
    if (!offered) continue;
    // The count before AddItem is the position the new entry is about to get.
    if (s == prev) d = cmbEinbau.ListCount();
    SetListValue(State.SituationByList, cmbEinbau.ListCount(), s);
    cmbEinbau.AddItem(InstallSituationText(s));
  }
  SetDropDownHeight(cmbEinbau, cmbEinbau.ListCount());
  if (cmbEinbau.ListCount() > 0)
    cmbEinbau.SetListIndex(d);
  else
    FillTypeList();
}

// Narrows the types to those in the current group that the stored situation allows, so Einbau has
// to be up to date before the call.
void FDX_DIM::FillTypeList() {
  const std::int32_t prev = cmbTypen.ListIndex() >= 0 ? ListValue(State.TypeByList, cmbTypen.ListIndex()) : -1;
  cmbTypen.Clear();
  int d = 0;
  for (std::int32_t p = 0; p <= 31; ++p) {
    std::int32_t t = TypeByListOrder(p);
    if (!TypeInGroup(t, DamperSelection.TypeGroup) || !SituationAllowsType(DamperSelection.Einbau, t)) continue;
    SetListValue(State.TypeByList, cmbTypen.ListCount(), t);
    if (t == 24 && d == 0) d = cmbTypen.ListCount();
    if (t == prev) d = cmbTypen.ListCount();
    cmbTypen.AddItem(LngText(TypeText(t)));
    cmbTypen.SetItemData(cmbTypen.NewIndex(), t);
  }
  SetDropDownHeight(cmbTypen, cmbTypen.ListCount());
  if (cmbTypen.ListCount() > 0) cmbTypen.SetListIndex(d);
  bool dimensioning = true;
  // Tab 2 is closed only for type 21 with connection code 0 on both sides and a situation other
  // than 0. FillAnbauList applies the same rule when a connection changes, so the two conditions
  // must stay in step.
  if (DamperTypeData.TypeIndex == 21)
    dimensioning = DamperSelection.AnschlussBySide[0] != 0 || DamperSelection.AnschlussBySide[1] != 0 ||
                   DamperSelection.Einbau == 0;
  SSTab1.SetTabEnabled(2, dimensioning);
}

void FDX_DIM::FillActuatorList() {
  std::string prev = "00";
  // The trailing blanks are cut off because the stored list entry may be padded, while the
  // comparison below uses the bare code.
  if (cmbAntriebe.ListCount() > 0 && cmbAntriebe.ListIndex() >= 0)
    prev = vb::RTrim(ListValue(State.ActuatorByList, cmbAntriebe.ListIndex()));
  cmbAntriebe.Clear();
  int d = 0;
  if (cmbTypen.ListIndex() >= 0) {
    const double tab = TextWidth("\t");
    const double blank = std::round(TextWidth(" "));
    for (std::int32_t i = 0; i <= ActuatorMaxIndex(); ++i) {
      const std::string code = ActuatorCodeList(i);
      const std::string key = "shomot" + code;
      std::string txt = LngText(key);
      // LngText hands back the key itself when it has no text for it; the key must not appear in
      // the list.
      if (txt == key) txt.clear();
      txt = vb::Replace(txt, " - ", "-");
      const float target = static_cast<float>(tab * 1.3);
      const double w = TextWidth(txt);
      if (target > w && blank > 0) {
        // Pads the text with whole blanks up to 1.3 tab widths so that the codes line up roughly
        // in a proportional font. With a tab of 40 the target is 52; a text 30 wide and a blank of
        // 4 give 22 / 4 = 5 blanks. The check for blank > 0 prevents a division by zero.
        const long n = static_cast<long>(std::round(target - w)) / static_cast<long>(blank);
        txt += vb::Space(static_cast<int>(n));
      }
      // A font whose tab has no width pads nothing: the code and the text
      // keep a blank between them all the same.
      if (!txt.empty() && txt.back() != ' ') txt += ' ';
      // Every code gets an entry, so the position in the list equals i. FillEndSwitchList relies
      // on this when it passes the list index to ActuatorCodeList; a filter in this loop would
      // break that.
      if (code == prev) d = i;
      SetListValue(State.ActuatorByList, cmbAntriebe.ListCount(), ActuatorListEntry(code));
      cmbAntriebe.AddItem(txt + ActuatorPrintText(code));
    }
  }
  if (cmbAntriebe.ListCount() > 0)
    cmbAntriebe.SetListIndex(d);
  else
    FillEndSwitchList();
  const bool any = cmbAntriebe.ListCount() > 0;
  cmbAntriebe.SetEnabled(any);
  lblAntriebe.SetEnabled(any);
  SetDropDownHeight(cmbAntriebe, cmbAntriebe.ListCount());
}

// Lists the end switches that fit the selected actuator. Some may be skipped, so EndSwitchByList
// maps the position back to the number; the former number is selected again if it still fits.
void FDX_DIM::FillEndSwitchList() {
  std::int32_t prev = 0;
  if (cmbEnds.ListCount() > 0 && cmbEnds.ListIndex() >= 0) prev = ListValue(State.EndSwitchByList, cmbEnds.ListIndex());
  cmbEnds.Clear();
  int d = 0;
  if (cmbAntriebe.ListIndex() >= 0) {
    std::int32_t index = cmbAntriebe.ListIndex();
    std::string code = ActuatorCodeList(index);
    for (std::int32_t i = 0; i <= EndSwitchMaxIndex(); ++i) {
      if (!EndSwitchFits(code, i)) continue;
      SetListValue(State.EndSwitchByList, cmbEnds.ListCount(), i);
      if (i == prev) d = cmbEnds.ListCount();
      cmbEnds.AddItem(EndSwitchPrintText(i));
    }
    if (cmbEnds.ListCount() > 0) {
      cmbEnds.SetListIndex(d);
    } else {
      // No entry can be selected here, so the values of the previous actuator's end switch are
      // cleared by hand.
      DamperSelection.EndSwitch = -1;
      DamperTypeData.EndSwitchFlags = {0, 0, 0, 0};
    }
  }
  // A single entry is selected but locked, since there is nothing to choose.
  const bool choice = cmbEnds.ListCount() > 1;
  cmbEnds.SetEnabled(choice);
  lblEnds.SetEnabled(choice);
}

// Adjusts the list in place instead of clearing it, so an execution that stays allowed keeps its
// entry. The entries are kept in ascending order of their number, which the comparison by position
// depends on.
void FDX_DIM::FillExecutionList() {
  const bool shown = In(DamperTypeData.TypeIndex, {20, 23, 24, 25, 27});
  cmbAusf.SetVisible(shown);
  lblKblAusf.SetVisible(shown);
  if (!shown) return;
  // Everything before pos is already right for the numbers handled so far. If the list holds 0 and
  // 2 and now 1 is allowed as well, 1 is inserted at position 1 and 2 is then found at position 2.
  // After a removal pos stays, because the next entry moves up.
  int pos = 0;
  for (std::int32_t i = 0; i <= 4; ++i) {
    if (ExecutionAllowed(i)) {
      if (pos >= cmbAusf.ListCount() || cmbAusf.ItemData(pos) != i) {
        // AFText takes the execution from DamperSelection, so the number is set just for this call
        // and then put back.
        const std::int32_t keep = DamperSelection.Ausf;
        DamperSelection.Ausf = i;
        const std::string text = AFText();
        DamperSelection.Ausf = keep;
        cmbAusf.AddItem(text, pos);
        cmbAusf.SetItemData(pos, i);
      }
      ++pos;
    } else if (pos < cmbAusf.ListCount() && cmbAusf.ItemData(pos) == i) {
      cmbAusf.RemoveItem(pos);
    }
  }
  // Nothing is selected when the list was just filled or the chosen entry was removed; the first
  // entry then takes over.
  if (cmbAusf.ListIndex() < 0 && cmbAusf.ListCount() > 0) cmbAusf.SetListIndex(0);
}

void FDX_DIM::ShowSelectionSummary() {
  const std::int32_t type = DamperTypeData.TypeIndex;
  const DamperSelectionRecord& s = DamperSelection;
  std::string t = (s.TypeGroup == 1 || s.TypeGroup == 3) ? LngText(TypeCode(type)) : LngText(TypeText(type));
  t += ", " + ActuatorPrintText(DamperTypeData.ActuatorCode);
  const std::string ends = WithoutAmpersand(cmbEnds.Text());
  if (!vb::Trim(ends).empty()) t += ", " + ends;
  if (s.Opt90VW != 0) t += ", " + WithoutAmpersand(chk90VW.Caption());
  // The second motor is named only while tab 2 is open, as are the variant, connections and air
  // direction further down.
  if (SSTab1.Tab() == 2 && s.Mot2 != 0 && Mot2Allowed()) t += ", " + LngText("txtMot2");
  if (s.KoLot != 0) t += ", " + WithoutAmpersand(chkKoLot.Caption());
  if (s.KoGeh != 0 && !In(type, {20, 23, 24, 25, 27})) t += ", " + WithoutAmpersand(chkKoGeh.Caption());
  if (s.ESR != 0) t += ", " + WithoutAmpersand(chkESR.Caption());
  if (In(type, {20, 23, 24, 27}))
    t += ", " + cmbAusf.Text() + ", " + WithoutAmpersand(lblRevOpen.Caption()) + ": " + cmbRevOpen.Text();
  if (type == 25) {
    t += ", " + cmbAusf.Text();
    const std::int32_t v = s.EBvar;
    std::int32_t k71 = 71, k72 = 72, k73 = 73;
    if (v == 29 || v == 33)
      t += ", " + LngText(AccessoryKey(k71));
    else if (v == 30 || v == 34)
      t += " " + LngText(AccessoryKey(k72));
    else if (v == 31)
      t += " " + LngText(AccessoryKey(k73));
    else if (v == 38)
      t += ", " + LngText("ABTeil_VE");
  }
  if (SSTab1.Tab() == 2) {
    // A type without installation variants has none to name.
    if (!vb::Trim(cmbEBvar.Text()).empty())
      t += ", " + WithoutAmpersand(lblEBvar.Caption()) + ": " + cmbEBvar.Text();
    // Side 0 is shown as X and side 1 as Y. Connection and add-on part each carry the letter, so a
    // side with both appears twice; empty texts are left out.
    const char* names[2] = {", X: ", ", Y: "};
    for (int side = 0; side < 2; ++side) {
      if (!cmbAnsch[side].Text().empty()) t += names[side] + cmbAnsch[side].Text();
      if (!cmbAnbau[side].Text().empty()) t += names[side] + cmbAnbau[side].Text();
    }
    // Visibility is set in FillAnbauList, so the summary names the air direction just when the
    // user can see it.
    if (cmbLuRi.Visible()) t += ", " + WithoutAmpersand(lblLuRi.Caption()) + ": " + cmbLuRi.Text();
  }
  lblStatus.SetCaption(t);
}
