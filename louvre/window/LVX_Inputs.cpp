// The dimensioning boxes of the main window (what each takes, how it is
// checked, what a change makes stale) and the timer that watches the
// project file and hides the actuator's hint.
#include <string>

#include "foundation/DIVERS.h"
#include "foundation/NumberBox.h"
#include "foundation/RequestBoxes.h"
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

// Boxes 7 and 8 never make the results stale. A true result from CleanRequestBoxText also ends the
// handler before the rows turn grey or gInputsChanged is set.
void LVX_DIM::Text1_Change(int Index) {
  if (Index == 7 || Index == 8) return;
  ui::TextBox& box = Text1[Index];
  if (CleanRequestBoxText(box, Index)) return;
  FGErgebnis.SetForeColor(0xAAAAAA);
  // lblErg may hold fewer labels than there are boxes, so the index is checked first.
  if (Index < static_cast<int>(lblErg.Count())) lblErg[Index].SetFontBold(!box.Text().empty());
  gInputsChanged = true;
}

void LVX_DIM::Text1_GotFocus(int Index) {
  std::string line = Text1[Index].ToolTipText();
  if (Index != 8) {
    const std::string range = FillRange(LngText("lblRANGE"), vb::CStr(InputMin[static_cast<size_t>(Index)]),
                                        vb::CStr(InputMax[static_cast<size_t>(Index)]));
    // A bound that lacks its leading zero gets it here: " .5" becomes " 0.5".
    line += " " + vb::Replace(range, " .", " 0.");
    // Boxes other than 5 and 6 have step 0, which adds no step text.
    const std::int32_t step = Index == 5 ? FreeWidthAllowed() : Index == 6 ? FreeHeightAllowed() : 0;
    if (step >= 1) line += vb::Replace(LngText("txtRaster"), "%i", std::to_string(step));
  }
  // Two bracketed parts that meet become one: "(a)(b)" is shown as "(a, b)".
  lblStatus.SetCaption(vb::Replace(line, ")(", ", "));
  SelectWholeText(Text1[Index]);
  gLastInputIndex = Index;
  cmdCALC.SetDefault(true);
}

void LVX_DIM::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  RequestBoxKeyDown(
      Text1, kInputFieldCount, Index, KeyCode, [this](int i, bool& Cancel) { Text1_Validate(i, Cancel); }, SSTab2,
      FGPoslist, FGErgebnis);
}

void LVX_DIM::Text1_KeyPress(int Index, int& KeyAscii) { RequestBoxKeyPress(Text1[Index], Index, KeyAscii, true); }

void LVX_DIM::Text1_LostFocus(int Index) {
  bool cancel = false;
  // The focus has already gone, so the cancel result is not used.
  Text1_Validate(Index, cancel);
  lblStatus.SetCaption("");
}

void LVX_DIM::Text1_Validate(int Index, bool& Cancel) {
  // The limits are read for box 8 too, so both tables need an entry for it although no range is
  // shown there.
  ValidateRequestBox(Text1[Index], Index != 8, InputMin[static_cast<size_t>(Index)],
                     InputMax[static_cast<size_t>(Index)], Cancel);
}

// ---- Timer --------------------------------------------------------------------

void LVX_DIM::Timer1_Timer() {
  // A negative count means idle. From 2 the ticks see 2, 1 and 0: the third hides the hint and
  // leaves -1.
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
