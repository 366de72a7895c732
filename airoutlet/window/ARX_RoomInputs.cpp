// The room input boxes of the main window: their key filter, the ranges
// that depend on the room, the coupling of air changes, total flow,
// cooling load and temperature difference, and what they pass on to the
// outlet inputs.
#include <algorithm>
#include <cmath>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/window/ListFunctions.h"
#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/window/ARX.h"
#include "foundation/DIVERS.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace {

// Checks the room boxes while they are typed in and keeps their figures consistent. A key passes
// Text2_KeyPress, the changed text reaches Text2_Change, which fills the dependent boxes, and
// Text2_Validate decides whether the box may be left. The limits are computed from the other boxes
// at each call, so they move with the room. Only the box that has the focus starts a coupling;
// texts set by code do not trigger a second one.
constexpr const char* kRoomDecimals = "02020202000001000000";

// Each box has two digits in the string: box 6 reads positions 13 and 14, "01", and so takes one
// decimal.
int RoomDecimals(int i) { return static_cast<int>(vb::Val(vb::Mid(kRoomDecimals, 2 * i + 1, 2))); }

std::string PointText(double v) { return vb::CStr(v); }  // the user's decimal mark

// Besides limiting box 9, it sets the largest cooling load and the fewest air changes that can
// carry an entered load.
constexpr double kTempDiffMax = 12;

}  // namespace

double ARX::RaumEingabeMin(int i) {
  const double V = Raumvolumen();
  const double DA = CalcSettings.DA;
  const double H = CellNumber(Text2[2].Text());
  switch (i) {
    case 0:
    case 1:
      return OutletOptions.ShapeFilter == 4 ? 3 : 2;
    case 2:
      // With DA at 1.8 the height starts at 2.4 m, or at 2.9 m when the suspension box is enabled.
      return DA + 0.6 + (Text2[3].Enabled() ? 0.5 : 0);
    case 3:
      // Low rooms would give a negative limit: 3 - 2.1 - 1.8 = -0.9 is raised to 0.5.
      return std::max(0.5, H - 2.1 - DA);
    case 4:
    case 5:
      return 1;
    case 6: {
      // Without a volume the division below is impossible, so the fixed lower limit applies.
      if (V == 0) return 0.5;
      const double Q = CellNumber(Text2[8].Text());
      // A load of 6000 W needs about 1490 m³/h at 12 K; in 150 m³ that is 9.93, rounded to 9.9 air
      // changes.
      return std::max(0.5, vb::Round(TempDiffFromLoad(Q, kTempDiffMax) / V, 1));
    }
    case 7:
      return V;
    default:
      return 0;
  }
}

double ARX::RaumEingabeMax(int i) {
  const double V = Raumvolumen();
  // 60 is also the upper limit of the air changes in box 6, so 150 m³ allow 9000 m³/h.
  const double Vmax = V * 60;
  const double DA = CalcSettings.DA;
  switch (i) {
    case 0:
    case 1:
      return 80;
    case 2:
      return Text2[3].Enabled() ? 20 : DA + 2.1;
    case 3: {
      // An empty height is replaced by its own upper limit; that case does not read box 3's limit,
      // so the call cannot go round in circles.
      const double H = Text2[2].Text().empty() ? RaumEingabeMax(2) : CellNumber(Text2[2].Text());
      return std::max(0.0, H - 0.6 - DA);
    }
    case 4:
    case 5:
      return 20;
    case 6:
      return 60;
    case 7:
      return Vmax;
    case 8:
      return HeatLoad(kTempDiffMax, Vmax);
    case 9:
      return kTempDiffMax;
    default:
      return 0;
  }
}

void ARX::Text2_GotFocus(int Index) {
  if (Index == 0)
    DrawPlan(6);
  else if (Index == 1)
    DrawPlan(7);
  else if (optAb.Value())
    Picture1.Cls();
  ui::TextBox& box = Text2[Index];
  StatusBar1.Panels(1).SetText(box.ToolTipText() + RangeMessage("lblRANGE", vb::CStr(RaumEingabeMin(Index)),
                                                         vb::CStr(RaumEingabeMax(Index))));
  // The whole text is selected, so the first key typed replaces it.
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
}

void ARX::Text2_KeyPress(int Index, int& KeyAscii) {
  ui::TextBox& box = Text2[Index];
  const int d = RoomDecimals(Index);
  if (box.SelStart() >= 2) PrefixLeadingPoint(box);
  const int k = KeyAscii;
  // Control keys such as Backspace pass here; further down they would be refused with a beep.
  if (k >= 0 && k <= 31) return;
  // The mark goes in as the user's decimal mark ("1,5" stays as typed).
  const std::string& mark = vb::UserFormat().decimal;
  if (k == ',' || k == '.') {
    if (d > 0 && RefuseSecondMark(box, KeyAscii, mark)) return;
    DecimalPointKey(box, d, KeyAscii, false, mark);
    return;
  }
  if (k >= '0' && k <= '9') {
    // The text may hold either the user's mark or a point, so both are looked for.
    int point = vb::InStr(box.Text(), mark);
    if (point == 0) point = vb::InStr(box.Text(), ".");
    // Applies only with the caret behind the mark and nothing selected: a 7 at the end of "1,25"
    // is refused, in front of it the text becomes "71,25".
    if (point > 0 && box.SelStart() >= point && box.SelLength() == 0 && vb::Len(box.Text()) - point >= d) {
      // The places behind the mark are full: the digit is refused audibly,
      // so that "1.200" does not pass for 1,20 unnoticed.
      KeyAscii = 0;
      ui::Beep();
    }
    return;
  }
  KeyAscii = 0;
  ui::Beep();
}

void ARX::Text2_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode == ui::vbKeyReturn) {
    KeyCode = 0;
    return;
  }
  if (KeyCode == ui::vbKeyDown || KeyCode == ui::vbKeyUp) {
    bool cancel = false;
    // The check runs before the focus moves; a refused value ends the handler and the focus stays
    // in the box.
    Text2_Validate(Index, cancel);
    if (cancel) return;
    ui::SendKeys(KeyCode == ui::vbKeyDown ? "{TAB}" : "+{TAB}");
    KeyCode = 0;
  }
}

// The temperature difference that carries the cooling load with the total
// flow, both taken as whole numbers.
void ARX::RoomTempDiff() {
  // CLng rounds halves to the even number, so a flow of 0.5 also becomes 0.
  const double Q = vb::CLng(CellNumber(Text2[8].Text()));
  const double Vt = vb::CLng(CellNumber(Text2[7].Text()));
  // A flow that rounds to nothing carries no load: the box stays empty, as
  // the other derived boxes do, rather than dividing by zero.
  if (Vt == 0) {
    Text2[9].SetText("");
    return;
  }
  Text2[9].SetText(vb::Format(TempDiffFromLoad(Q, Vt), "#0.0"));
}

void ARX::Text2_Change(int Index) {
  // Results belong to the old inputs, so any change empties the grid.
  LeereGrid1(FGErgebnis);
  if (RaumDatenVorhanden()) chk1reihig.SetValue(ui::vbUnchecked);
  ui::Control* active = ActiveControl();
  bool activeIsRoomBox = false;
  for (int i : Text2.Indexes()) activeIsRoomBox = activeIsRoomBox || active == &Text2[i];
  const bool coupled =
      (!Text2[6].Text().empty() || !Text2[7].Text().empty()) && activeIsRoomBox && RaumMasseVorhanden();
  if (!coupled) {
    // Without the coupling the flow can no longer be derived, so changing a dimension or the air
    // changes removes the old one.
    if (Index == 0 || Index == 1 || Index == 2 || Index == 6) Text2[7].SetText("");
    return;
  }
  // When code fills box 7 from box 6, the changed box is not the active one and this part is
  // skipped; otherwise the two would keep overwriting each other with rounded values.
  if (active == &Text2[Index]) {
    const double V = Raumvolumen();
    // A value outside its box's range is refused when the box is left; no
    // other box takes a figure from it meanwhile.
    auto inRange = [this](int i) {
      const double v = CellNumber(Text2[i].Text());
      return v >= RaumEingabeMin(i) - 0.001 && v <= RaumEingabeMax(i) + 0.001;
    };
    switch (Index) {
      case 0:
      case 1:
      case 2:
      case 6: {
        const double changes = CellNumber(Text2[6].Text());
        if (!inRange(0) || !inRange(1) || !inRange(2) || !inRange(6)) {
          Text2[7].SetText("");
          if (!Text2[8].Text().empty()) Text2[9].SetText("");
        } else if (changes == 0) {
          Text2[7].SetText("");
        } else {
          // 4 air changes in 150 m³ give 600 m³/h. RoomTempDiff reads this box, so it has to be
          // filled first.
          Text2[7].SetText(PointText(changes * V));
          if (!Text2[8].Text().empty()) RoomTempDiff();
        }
        break;
      }
      case 7: {
        const double flow = CellNumber(Text2[7].Text());
        if (flow == 0 || !inRange(7)) {
          Text2[6].SetText("");
          if (!Text2[8].Text().empty()) Text2[9].SetText("");
        } else {
          // Rounded to the one decimal that box 6 takes: 500 / 150 gives 3.3.
          Text2[6].SetText(PointText(std::nearbyint(flow / V * 10) / 10));
          if (!Text2[8].Text().empty()) RoomTempDiff();
        }
        break;
      }
      case 8:
        if (CellNumber(Text2[8].Text()) == 0 || !inRange(8))
          Text2[9].SetText("");
        else
          RoomTempDiff();
        break;
      default:
        break;
    }
  }
  // Comes last, so that the outlet inputs get the temperature difference just computed, or its
  // empty text.
  Text1[13].SetText(Text2[9].Text());
}

void ARX::Text2_LostFocus(int Index) {
  StatusBar1.Panels(1).SetText("");
  if (Index == 2 || Index == 3) {
    // The distance left above the occupied zone: 3.0 - 1.8 = 1.2 m, and 0.7 m with a suspension of
    // 0.5. A result of 0 or less leaves the outlet box as it was.
    double y = CellNumber(Text2[2].Text()) - CalcSettings.DA;
    if (Combo1.ListIndex() == 1) y -= CellNumber(Text2[3].Text());
    if (y > 0) Text1[5].SetText(PointText(y));
  }
  DrawPlan(0);
  AdjustText2();
}

void ARX::Text2_Validate(int Index, bool& Cancel) {
  ui::TextBox& box = Text2[Index];
  if (box.Text().empty()) return;
  // The limits of box 3 depend on the height, so a missing height is filled in before they are
  // read: 1.8 + 0.5 + 1.0 gives 3.30.
  if (Index == 3 && Text2[2].Text().empty())
    Text2[2].SetText(
        vb::Format(CalcSettings.DA + CellNumber(box.Text()) + 1.0, "0.00"));
  const double lower = RaumEingabeMin(Index), upper = RaumEingabeMax(Index);
  const double v = CellNumber(box.Text());
  // The 0.001 keeps values exactly on a limit from failing through floating-point error.
  if (v < lower - 0.001 || v > upper + 0.001) {
    const std::string message = RangeMessage("txtRANGE", ShownStr(lower), ShownStr(upper));
    SSTab2.SetTab(1);
    ShowInfo(message);
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
    Cancel = true;
  }
}

void ARX::txtCeilHeight_GotFocus() {
  StatusBar1.Panels(1).SetText(txtCeilHeight.ToolTipText() + RangeMessage("lblRANGE", "71", "500"));
}

void ARX::txtCeilHeight_LostFocus() { StatusBar1.Panels(1).SetText(""); }

void ARX::WireRoomInputs() {
  // One handler serves all room boxes and tells them apart by the index.
  Text2.Change = [this](int Index) { Text2_Change(Index); };
  Text2.GotFocus = [this](int Index) { Text2_GotFocus(Index); };
  Text2.KeyDown = [this](int Index, int& KeyCode, int Shift) { Text2_KeyDown(Index, KeyCode, Shift); };
  Text2.KeyPress = [this](int Index, int& KeyAscii) { Text2_KeyPress(Index, KeyAscii); };
  Text2.LostFocus = [this](int Index) { Text2_LostFocus(Index); };
  Text2.Validate = [this](int Index, bool& Cancel) { Text2_Validate(Index, Cancel); };
  txtCeilHeight.GotFocus = [this] { txtCeilHeight_GotFocus(); };
  txtCeilHeight.LostFocus = [this] { txtCeilHeight_LostFocus(); };
}
