/*
 * Helpers for the level rows and the keyboard of the dialogs. One adds octave level texts by
 * energy; the others change the key code passed by reference, where writing 0 swallows the key. A
 * typed point or comma becomes the user's decimal mark if that mark is one byte long.
 */
#include "silencer/window/SnxDialogs.h"

#include "foundation/MATH.h"
#include "platform/vbconvert.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"
#include "foundation/NumberTexts.h"
#include "foundation/SharedHelpers.h"

namespace snx {

std::string LevelSumText(const std::array<std::string, 8>& levels) {
  double sum = 0;
  bool any = false;
  for (const std::string& t : levels) {
    if (t.empty()) continue;
    any = true;
    sum += Pow10(CellNumber(t) / 10);
  }
  // With no text filled the sum stays 0, which has no logarithm. Eight texts of 80 give 89.0.
  return any ? ShownDec1(10 * Log10(sum)) : "";
}

void LevelKeyPress(ui::TextBox& box, int& KeyAscii) {
  if (KeyAscii == 8) return;
  const std::string& mark = vb::UserFormat().decimal;
  if (KeyAscii == '.' || KeyAscii == ',') {
    if (vb::InStr(box.Text(), ".") > 0 || vb::InStr(box.Text(), mark) > 0)
      KeyAscii = 0;
    else if (mark.size() == 1)
      KeyAscii = static_cast<unsigned char>(mark[0]);
    return;
  }
  if (KeyAscii < '0' || KeyAscii > '9') {
    KeyAscii = 0;
    return;
  }
  // The typed digit is not in the box yet: on the last key of 1055 the box holds 105, gets the
  // mark, and the 5 lands behind it.
  if (vb::Len(box.Text()) == 3 && CellNumber(box.Text()) >= 100) {
    box.SetText(box.Text() + mark);
    box.SetSelStart(4);
    box.SetSelLength(0);
  }
}

void DialogKeyPress(int& KeyAscii) {
  const std::string& mark = vb::UserFormat().decimal;
  if ((KeyAscii == ',' || KeyAscii == '.') && mark.size() == 1) KeyAscii = static_cast<unsigned char>(mark[0]);
}

void DialogArrowKey(ui::Form& form, int& KeyCode, int Shift) {
  if (Shift != 0 || (KeyCode != ui::vbKeyDown && KeyCode != ui::vbKeyUp)) return;
  ui::Control* from = form.ActiveControl();
  if (ui::Control* next = form.NextInTabOrder(from, KeyCode == ui::vbKeyUp))
    if (next->CanFocusNow()) next->SetFocus();
  KeyCode = 0;
}

}  // namespace snx
