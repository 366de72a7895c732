// The outlet input boxes of the main window and their ranges and states.
#include <cmath>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/ListFunctions.h"
#include "foundation/DIVERS.h"
#include "foundation/NumberBox.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace {

// Guards the numbered input boxes Text1: it filters keys, checks a value when its box is left and
// colours the boxes. UpdateInputRanges takes InputMin and InputMax from the outlet types selected
// in List1, and the checks read them. InputState holds bits per box: Text1_Validate marks a value
// as entered, and CheckColourInputs works out from the entered ones which others follow, then
// paints the result. Changes to boxes other than 15 also grey the result list, and that grey
// doubles as the stale flag.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Box texts carry the user's decimal mark (the key filter makes sure; a
// point set by code counts too).
bool NumericBox(const std::string& t, double& v) {
  // On failure v keeps its old value, so callers must test the result first.
  if (!vb::IsNumeric(ShownCell(StoredCell(t)))) return false;
  v = CellNumber(t);
  return true;
}

// An out-of-range mark alone doesn't count as determined, but an entered value that is also out of
// range does.
bool Determined(int i) { return (InputState[static_cast<size_t>(i)] & (kEntered | kDerived)) != 0; }

}  // namespace

// With room data present, boxes 3 and 4 are limited to half a room dimension instead of the type's
// maximum: 6 in Text2[1] gives box 3 an upper limit of 3. CheckColourInputs repeats this rule, so
// change both together.
void ARX::FieldLimits(int i, double& lower, double& upper) {
  lower = InputMin[static_cast<size_t>(i)];
  upper = InputMax[static_cast<size_t>(i)];
  if (i == 3 && RaumDatenVorhanden()) upper = CellNumber(Text2[1].Text()) / 2;
  if (i == 4 && RaumDatenVorhanden()) upper = CellNumber(Text2[0].Text()) / 2;
}

// Grey text of results that no longer belong to the request (the black of
// a calculation is 1, as 0 is the grid's "not set").
constexpr std::int32_t kStaleGrey = 0xAAAAAA;

void ARX::MarkResultsStale() { FGErgebnis.SetForeColor(kStaleGrey); }

void ARX::MarkStaleWhenRequestChanged() {
  // Results once grey stay grey until the next calculation: a list refill
  // that selects its rows one by one asks only once.
  if (ResultsStale()) return;
  if (arxcalc::RequestOfResults(*this) != CalculatedRequest) MarkResultsStale();
}

// The list's text colour is the only record of staleness; giving the list another colour makes its
// results count as current.
bool ARX::ResultsStale() { return FGErgebnis.ForeColor() == kStaleGrey; }

void ARX::Text1_Change(int Index) {
  // The position number is no input of the results (the store window
  // itself writes the next one into the box).
  if (Index != 15) MarkResultsStale();
  // With a single row, boxes 1 and 2 are coupled: 3 - Index names the partner. A disabled box
  // doesn't write to its partner, which stops the two from setting each other in turn.
  if (chk1reihig.Value() == ui::vbChecked && Text1[Index].Enabled() && (Index == 1 || Index == 2))
    Text1[3 - Index].SetText(vb::CStr(InputMax[static_cast<size_t>(Index)]));
}

void ARX::Text1_GotFocus(int Index) {
  double lower = 0, upper = 0;
  FieldLimits(Index, lower, upper);
  LetztesEingabeFeld = Index;
  // The numbers are the dimension columns of the room plan: 10 is A, 11 B, 12 WA and 13 WB; 0
  // matches none.
  switch (Index) {
    case 1: DrawPlan(10); break;
    case 2: DrawPlan(11); break;
    case 3: DrawPlan(12); break;
    case 4: DrawPlan(13); break;
    default: DrawPlan(0); break;
  }
  ui::TextBox& box = Text1[Index];
  // Box 15 has no range to show, as UpdateInputRanges covers 1 to 14.
  if (Index == 15)
    StatusBar1.Panels(1).SetText(box.ToolTipText());
  else
    StatusBar1.Panels(1).SetText(box.ToolTipText() + RangeMessage("lblRANGE", vb::CStr(lower), vb::CStr(upper)));
  SelectWholeText(box);
}

void ARX::Text1_LostFocus(int Index) {
  (void)Index;
  StatusBar1.Panels(1).SetText("");
  // Runs after the entry has been checked, so the derived marks and colours follow the new state.
  CheckColourInputs();
}

void ARX::Text1_KeyPress(int Index, int& KeyAscii) {
  ui::TextBox& box = Text1[Index];
  const int k = KeyAscii;
  // The position number takes any character, a "," as the point; its
  // digits and control keys go through the filter as every field's do.
  if (Index == 15 && !(k >= 0 && k <= 31) && !(k >= '0' && k <= '9')) {
    PrefixLeadingPoint(box);
    if (k == ',' || k == '.') KeyAscii = '.';
    return;
  }
  // Only fields with decimals need this test; a refused second mark must not reach the general
  // filter.
  if (FieldDecimals(Index) > 0 && RefuseSecondMark(box, KeyAscii, vb::UserFormat().decimal)) return;
  NumberKeyPress(box, FieldDecimals(Index), true, KeyAscii, vb::UserFormat().decimal);
}

void ARX::Text1_Validate(int Index, bool& Cancel) {
  double lower = 0, upper = 0;
  FieldLimits(Index, lower, upper);
  ui::TextBox& box = Text1[Index];
  if (box.Text().empty() || Index == 15) return;
  // A box the person cannot reach (exhaust air, a room given) keeps its
  // text for a later change back; it is neither checked nor used.
  if (!box.Enabled()) return;
  const double v = CellNumber(box.Text());
  auto& state = InputState[static_cast<size_t>(Index)];
  // Too small a value is refused every time. One above the limit is refused once: the refusal
  // leaves state at exactly kOutOfRange, so a repeated attempt passes and counts as entered. With
  // a limit of 3, a 4 brings the message first and is then accepted, and CheckColourInputs paints
  // it red.
  if (v < lower || (v > upper && state != kOutOfRange)) {
    state = kOutOfRange;
    SSTab2.SetTab(2);
    ShowInfo(RangeMessage("txtRANGE", ShownStr(lower), ShownStr(upper)));
    SelectWholeText(box);
    Cancel = true;
    return;
  }
  state = box.Text().empty() ? 0 : kEntered;
}

void ARX::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  // Plus and multiply jump to the list of the visible tab; zeroing KeyCode swallows the key.
  if (KeyCode == ui::vbKeyAdd || KeyCode == ui::vbKeyMultiply) {
    KeyCode = 0;
    if (SSTab1.Tab() == 0)
      FGErgebnis.SetFocus();
    else
      FGPosList.SetFocus();
    return;
  }
  if (KeyCode == ui::vbKeyDown) {
    bool cancel = false;
    Text1_Validate(Index, cancel);
    if (cancel) return;
    // Wraps from 15 to 1. The search for an enabled box ends at 15, which is taken without a test,
    // so it can't run past the last box.
    int next = Index % 15 + 1;
    while (next <= 14 && !Text1[next].Enabled()) ++next;
    Text1[next].SetFocus();
    KeyCode = 0;
    return;
  }
  if (KeyCode == ui::vbKeyUp) {
    bool cancel = false;
    Text1_Validate(Index, cancel);
    if (cancel) return;
    // Goes backwards with 1 followed by 15, and stops at the starting box when no other is
    // enabled.
    int previous = Index == 1 ? 15 : Index - 1;
    while (previous != Index && !Text1[previous].Enabled()) previous = previous == 1 ? 15 : previous - 1;
    Text1[previous].SetFocus();
    KeyCode = 0;
  }
}

// ---- Ranges and states -----------------------------------------------------

void ARX::UpdateInputRanges() {
  bool selected[16] = {};
  bool any = false;
  for (int t = 1; t <= 15; ++t) {
    selected[t] = IsListItemSelected(TypeCode(static_cast<std::int16_t>(t)), List1);
    any = any || selected[t];
  }
  // Without a selection the old ranges stay; otherwise the 1e100 start values below would become
  // the limits.
  if (!any) return;
  for (int i = 1; i <= 14; ++i) {
    // The range spans all selected types: 1 to 5 and 3 to 8 give 1 to 8, so a value may still be
    // outside for one of them.
    double lo = 1e100, hi = -1e100;
    for (int t = 1; t <= 15; ++t) {
      if (!selected[t]) continue;
      double mn = 0, mx = 0;
      InputRangeDefaults(static_cast<std::int16_t>(t), static_cast<std::int16_t>(i), mn, mx);
      if (mn < lo) lo = mn;
      if (mx > hi) hi = mx;
    }
    InputMin[static_cast<size_t>(i)] = lo;
    InputMax[static_cast<size_t>(i)] = hi;
  }
  for (int i = 1; i <= 14; ++i) {
    double v = 0;
    if (!NumericBox(Text1[i].Text(), v)) continue;
    if (v < InputMin[static_cast<size_t>(i)] || v > InputMax[static_cast<size_t>(i)])
      InputState[static_cast<size_t>(i)] |= kOutOfRange;
  }
}

void ARX::CheckColourInputs() {
  const bool room = RaumDatenVorhanden();
  for (int i = 1; i <= 13; ++i) {
    auto& state = InputState[static_cast<size_t>(i)];
    // Derived marks are rebuilt from the entries on each call; keeping old ones would let a value
    // count as determined after its source had gone.
    state &= static_cast<std::int16_t>(~(kDerived | kOutOfRange));
    double lower = InputMin[static_cast<size_t>(i)];
    double upper = InputMax[static_cast<size_t>(i)];
    if (room && i == 3) upper = CellNumber(Text2[1].Text()) / 2;
    if (room && i == 4) upper = CellNumber(Text2[0].Text()) / 2;
    double v = 0;
    if (NumericBox(Text1[i].Text(), v) && (state & kEntered) && (v < lower || v > upper))
      state |= kOutOfRange;
  }

  // Fields bound together: once all but one are determined, the last follows. Groups marked
  // supplyOnly apply only while optZu is set.
  struct Group {
    int fields[5];
    int count;
    bool supplyOnly;
  };
  static const Group kGroups[] = {
      {{1, 2, 5, 6, 7}, 5, true}, {{1, 3, 5, 6, 8}, 5, true}, {{2, 4, 5, 6, 9}, 5, true},
      {{6, 10}, 2, false},        {{6, 11}, 2, false},       {{6, 12}, 2, false},
      {{15, 13}, 2, false},
  };
  const bool supply = optZu.Value();
  // Repeats because one derived field can complete a group already passed. With 1, 2, 5 and 10
  // entered, the first pass derives 6 from 10, and only the second derives 7 from 1, 2, 5 and 6.
  // It ends because marks are only added here.
  for (bool changed = true; changed;) {
    changed = false;
    for (const Group& g : kGroups) {
      if (g.supplyOnly && !supply) continue;
      int determined = 0, open = 0;
      for (int k = 0; k < g.count; ++k) {
        if (Determined(g.fields[k]))
          ++determined;
        else
          open = g.fields[k];
      }
      if (determined == g.count - 1) {
        InputState[static_cast<size_t>(open)] |= kDerived;
        changed = true;
      }
    }
    // Fields 5, 6 and 7 together settle both 1 and 2, which the group rule can't do with two
    // fields open.
    if (Determined(7) && Determined(5) && Determined(6)) {
      for (int i : {1, 2}) {
        if (!Determined(i)) {
          InputState[static_cast<size_t>(i)] |= kDerived;
          changed = true;
        }
      }
    }
  }

  for (int i = 1; i <= 13; ++i) {
    ui::TextBox& box = Text1[i];
    const auto state = InputState[static_cast<size_t>(i)];
    // The order sets the priority: disabled, out of range, derived, then plain white.
    if (!box.Enabled())
      box.SetBackColor(Rgb(128, 128, 128));
    else if (state & kOutOfRange)
      box.SetBackColor(Rgb(255, 0, 0));
    else if (state & kDerived)
      box.SetBackColor(Rgb(170, 170, 170));
    else
      box.SetBackColor(Rgb(255, 255, 255));
  }
}

bool ARX::RaumDatenVorhanden() {
  // The combo entry decides how many boxes must be filled: entry 0 needs boxes 0 to 2, each
  // further entry one more, up to box 9.
  const int k = Combo1.ListIndex() + 2;
  for (int i = 0; i <= k && i <= 9; ++i)
    if (Text2[i].Text().empty()) return false;
  return true;
}

// Stricter than RaumDatenVorhanden for the first three boxes: they must hold numbers above zero,
// not just text.
bool ARX::RaumMasseVorhanden() {
  return CellNumber(Text2[0].Text()) > 0 && CellNumber(Text2[1].Text()) > 0 && CellNumber(Text2[2].Text()) > 0;
}

// Gives 0 when a dimension is unusable, so callers must not divide by it unchecked; 5, 4 and 3
// give 60.
double ARX::Raumvolumen() {
  if (!RaumMasseVorhanden()) return 0;
  return CellNumber(Text2[0].Text()) * CellNumber(Text2[1].Text()) * CellNumber(Text2[2].Text());
}
