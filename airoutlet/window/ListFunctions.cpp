#include "airoutlet/window/ListFunctions.h"

#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

bool IsListItemSelected(const std::string& text, const ui::ListBox& list) {
  bool result = false;
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == text) result = result || list.Selected(i);
  return result;
}

std::string FmtStrDec2(const std::string& text) {
  return vb::Replace(vb::Format(vb::Val(text), "#0.00"), ",", ".");
}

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
    KeyAscii = 0;
  }
}
