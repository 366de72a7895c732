#include "foundation/NumberBox.h"

#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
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
    KeyAscii = 0;
  }
}

namespace {

std::string FillFirst(const std::string& text, const std::string& value) {
  const int at = vb::InStr(text, "%d");
  if (at == 0) return text;
  return vb::Left(text, at - 1) + value + vb::Mid(text, at + 2);
}

}  // namespace

std::string FillRange(const std::string& text, const std::string& lower, const std::string& upper) {
  return FillFirst(FillFirst(text, lower), upper);
}

std::string RangeMessage(const std::string& key, const std::string& lower, const std::string& upper) {
  return vb::Replace(FillRange(LngText(key), lower, upper), " .", " 0.");
}

void SelectWholeText(ui::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
}

void SettingsFieldKeyPress(ui::TextBox& box, int decimals, int& KeyAscii) {
  PrefixLeadingPoint(box);
  const int k = KeyAscii;
  if ((k >= '0' && k <= '9') || (k >= 0 && k < 32)) return;
  if (k == ',' || k == '.') {
    DecimalPointKey(box, decimals, KeyAscii);
    return;
  }
  KeyAscii = 0;
  ui::Beep();
}

void ValidateSettingsField(ui::Form& dialog, ui::TextBox& box, double lower, double upper, bool& checking,
                           bool& Cancel) {
  if (checking) {
    Cancel = true;
    return;
  }
  if (box.Text().empty()) return;
  const double v = vb::Val(box.Text());
  if (v >= lower && v <= upper) return;
  checking = true;
  ui::MsgBox(RangeMessage("txtRANGE", vb::Str(lower), vb::Str(upper)), ui::vbInformation, LngText("lblInfo"));
  ui::DoEvents();
  if (!dialog.Visible()) dialog.SetVisible(true);
  ui::DoEvents();
  checking = false;
  SelectWholeText(box);
  Cancel = true;
}
