/*
 * Puts a zero before a leading point and turns a typed "," or "." into the box's single point;
 * KeyAscii set to 0 drops the key.
 */
#include "foundation/NumberKeys.h"

#include "platform/frontend.h"
#include "platform/vbstring.h"

void PrefixLeadingPoint(ui::TextBox& box) {
  if (vb::Left(box.Text(), 1) != ".") return;
  const int start = box.SelStart(), length = box.SelLength();
  box.SetText("0" + box.Text());
  box.SetSelStart(start + 1);
  box.SetSelLength(length);
}

void DecimalPointKey(ui::TextBox& box, int decimals, int& KeyAscii) {
  if (decimals == 0) {
    KeyAscii = 0;
    ui::Beep();
    return;
  }
  KeyAscii = '.';
  if (vb::InStr(box.Text(), ".") > 0) {
    KeyAscii = 0;
    return;
  }
  if (box.SelLength() > 0 && box.SelLength() == vb::Len(box.Text())) {
    box.SetText("0.");
    box.SetSelStart(2);
    box.SetSelLength(0);
    // "0." is already in the text, so the key itself must not add another point.
    KeyAscii = 0;
  }
}
