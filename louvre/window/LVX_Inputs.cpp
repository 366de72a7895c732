// The dimensioning boxes of the main window (what each takes, how it is
// checked, what a change makes stale) and the timer that watches the
// project file and hides the actuator's hint.
#include <string>

#include "foundation/DIVERS.h"
#include "foundation/NumberBox.h"
#include "foundation/NumberTexts.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modPosNr.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

// The boxes that take a decimal point: the limits 1 to 4 and the position
// number.
bool TakesPoint(int i) { return (i >= 1 && i <= 4) || i == 8; }

}  // namespace

void LVX_DIM::Text1_Change(int Index) {
  if (Index == 7 || Index == 8) return;
  // Text that came without the key filter (pasted, set by code) keeps only
  // what the filter would have let in: digits, one decimal mark (written as
  // the user's, which the box's readers and the inputs string convert) and
  // the "=" of a fixed size.
  ui::TextBox& box = Text1[Index];
  const std::string text = box.Text();
  std::string kept;
  bool point = false;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      kept += ch;
    } else if ((ch == '.' || ch == ',') && TakesPoint(Index) && !point) {
      kept += vb::UserFormat().decimal;
      point = true;
    } else if (ch == '=' && (Index == 5 || Index == 6) && kept.find('=') == std::string::npos) {
      kept += '=';
    }
  }
  if (const auto eq = kept.find('='); eq != std::string::npos && eq + 1 != kept.size()) {
    kept.erase(eq, 1);
    kept += '=';
  }
  if (kept != text) {
    box.SetText(kept);  // runs this handler again with the clean text
    box.SetSelStart(static_cast<int>(kept.size()));
    return;
  }
  FGErgebnis.SetForeColor(0xAAAAAA);
  if (Index < static_cast<int>(lblErg.Count())) lblErg[Index].SetFontBold(!text.empty());
  gInputsChanged = true;
}

void LVX_DIM::Text1_GotFocus(int Index) {
  std::string line = Text1[Index].ToolTipText();
  if (Index != 8) {
    const std::string range = FillRange(LngText("lblRANGE"), vb::CStr(InputMin[static_cast<size_t>(Index)]),
                                        vb::CStr(InputMax[static_cast<size_t>(Index)]));
    line += " " + vb::Replace(range, " .", " 0.");
    const std::int32_t step = Index == 5 ? FreeWidthAllowed() : Index == 6 ? FreeHeightAllowed() : 0;
    if (step >= 1) line += vb::Replace(LngText("txtRaster"), "%i", std::to_string(step));
  }
  lblStatus.SetCaption(vb::Replace(line, ")(", ", "));
  SelectWholeText(Text1[Index]);
  gLastInputIndex = Index;
  cmdCALC.SetDefault(true);
}

void LVX_DIM::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  switch (KeyCode) {
    case ui::vbKeyDown: {
      KeyCode = 0;
      bool cancel = false;
      Text1_Validate(Index, cancel);
      if (cancel) return;
      for (int i = Index + 1; i < kInputFieldCount; ++i)
        if (Text1[i].Enabled()) return Text1[i].SetFocus();
      for (int i = 0; i < kInputFieldCount; ++i)
        if (Text1[i].Enabled()) return Text1[i].SetFocus();
      return;
    }
    case ui::vbKeyUp: {
      KeyCode = 0;
      bool cancel = false;
      Text1_Validate(Index, cancel);
      if (cancel) return;
      const int previous = Index == 0 ? 8 : Index - 1;
      Text1[Text1[previous].Enabled() ? previous : 8].SetFocus();
      return;
    }
    case ui::vbKeyAdd:
    case ui::vbKeyMultiply:
      KeyCode = 0;
      if (SSTab2.Tab() == 1)
        FGPoslist.SetFocus();
      else
        FGErgebnis.SetFocus();
      return;
    case ui::vbKeySpace:
      Text1[Index].SetSelText("");
      return;
    default:
      return;
  }
}

void LVX_DIM::Text1_KeyPress(int Index, int& KeyAscii) {
  ui::TextBox& box = Text1[Index];
  const std::string first = vb::Left(box.Text(), 1);
  if ((first == "." || first == ",") && box.SelStart() >= 2) PrefixLeadingPoint(box);
  if (KeyAscii < 32 || (KeyAscii >= '0' && KeyAscii <= '9')) {
    const std::string text = box.Text();
    if (KeyAscii >= 32 && vb::InStr(text, "=") > 0 && box.SelStart() == static_cast<int>(text.size()))
      box.SetSelStart(box.SelStart() - 1);
    return;
  }
  if (KeyAscii == '#' || KeyAscii == '-' || KeyAscii == '=') {
    if (Index == 5 || Index == 6) {
      if (vb::InStr(box.Text(), "=") > 0) {
        KeyAscii = 0;
        return;
      }
      box.SetSelStart(static_cast<int>(box.Text().size()));
      KeyAscii = '=';
      return;
    }
    if (Index != 8) KeyAscii = 0;
    return;
  }
  if (KeyAscii == ',' || KeyAscii == '.') {
    if (Index == 8) {
      KeyAscii = '.';
      return;
    }
    // An empty box counts as wholly selected: the mark gives "0,".
    if (TakesPoint(Index) && box.Text().empty()) {
      box.SetText("0" + vb::UserFormat().decimal);
      box.SetSelStart(2);
      KeyAscii = 0;
      return;
    }
    DecimalPointKey(box, TakesPoint(Index) ? 1 : 0, KeyAscii, false, vb::UserFormat().decimal);
    return;
  }
  if (Index == 8) return;
  ui::Beep();
  KeyAscii = 0;
}

void LVX_DIM::Text1_LostFocus(int Index) {
  bool cancel = false;
  Text1_Validate(Index, cancel);
  lblStatus.SetCaption("");
}

void LVX_DIM::Text1_Validate(int Index, bool& Cancel) {
  ui::TextBox& box = Text1[Index];
  if (box.Text() == "=") box.SetText("");
  if (Index == 8 || box.Text().empty()) return;
  const double v = CellNumber(box.Text());
  const double lower = InputMin[static_cast<size_t>(Index)];
  const double upper = InputMax[static_cast<size_t>(Index)];
  if (v >= lower && v <= upper) return;
  ShowInfo(RangeMessage("txtRANGE", ShownStr(lower), ShownStr(upper)));
  Cancel = true;
  SelectWholeText(box);
}

// ---- Timer --------------------------------------------------------------------

void LVX_DIM::Timer1_Timer() {
  if (ActuatorTipTicks >= 0) {
    if (ActuatorTipTicks == 0) txtTLT.SetVisible(false);
    --ActuatorTipTicks;
  }
  // A project file whose time cannot be read is waited for without a word.
  PollProjectFile();
}

void LVX_DIM::txtTLT_Click() {
  ActuatorTipTicks = -1;
  txtTLT.SetVisible(false);
}

}  // namespace lvx
