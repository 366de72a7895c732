/*
 * Filters the keys typed into number boxes, builds the range messages and holds the focus on a
 * field whose value is out of range. KeyAscii carries the verdict back: 0 drops the key, another
 * value is the character that goes in. NumberKeyPress judges digits itself and hands "," and "."
 * to DecimalPointKey.
 */
#include "foundation/NumberBox.h"

#include "foundation/NumberTexts.h"
#include "foundation/SPRACHEN.h"
#include "platform/vblocale.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

void PrefixLeadingPoint(ui::TextBox& box) {
  const std::string first = vb::Left(box.Text(), 1);
  if (first != "." && first != ",") return;
  // Saved before the text is replaced; with the caret behind ",5" at 2, it returns to 3 in "0,5".
  // A second run finds the "0" and does nothing, so a Change handler may call this.
  const int start = box.SelStart(), length = box.SelLength();
  box.SetText("0" + box.Text());
  box.SetSelStart(start + 1);
  box.SetSelLength(length);
}

void DecimalPointKey(ui::TextBox& box, int decimals, int& KeyAscii, bool limitPlaces, const std::string& mark) {
  if (decimals == 0) {
    KeyAscii = 0;
    ui::Beep();
    return;
  }
  // The cast keeps a mark above 127 from turning negative.
  KeyAscii = static_cast<unsigned char>(mark.empty() ? '.' : mark[0]);
  // A box of the user's mark may still hold a point (a value set by code).
  if (vb::InStr(box.Text(), ".") > 0 || vb::InStr(box.Text(), mark) > 0) {
    KeyAscii = 0;
    return;
  }
  if (limitPlaces && vb::Len(box.Text()) - box.SelStart() > decimals) {
    KeyAscii = 0;
    ui::Beep();
    return;
  }
  if (box.SelLength() > 0 && box.SelLength() == vb::Len(box.Text())) {
    box.SetText("0" + mark);
    box.SetSelStart(2);
    box.SetSelLength(0);
    // The mark already stands in the text; letting the key through would enter it twice.
    KeyAscii = 0;
  }
}

void NumberKeyPress(ui::TextBox& box, int decimals, bool limitPlaces, int& KeyAscii, const std::string& mark) {
  PrefixLeadingPoint(box);
  const int k = KeyAscii;
  if (k >= 0 && k < 32) return;
  if (k >= '0' && k <= '9') {
    // InStr counts from 1, so length less position is the number of places: "1.25" gives 4 - 2 =
    // 2, full for two decimals, while two selected characters bring it to 0.
    int point = vb::InStr(box.Text(), mark);
    if (point == 0) point = vb::InStr(box.Text(), ".");
    if (limitPlaces && decimals > 0 && point > 0 &&
        vb::Len(box.Text()) - point - box.SelLength() >= decimals) {
      KeyAscii = 0;
      ui::Beep();
    }
    return;
  }
  if (k == ',' || k == '.') {
    DecimalPointKey(box, decimals, KeyAscii, limitPlaces, mark);
    return;
  }
  KeyAscii = 0;
  ui::Beep();
}

namespace {

// "zwischen%d" keeps the value's own blank: " 1,5" gives "zwischen 1,5". A text without "%d" comes
// back unchanged.
std::string FillFirst(const std::string& text, const std::string& value) {
  const int at = vb::InStr(text, "%d");
  if (at == 0) return text;
  // A number laid out with its sign's blank (" 1,5") behind a blank of the
  // text ("von %d") takes one blank, not two.
  const bool blankBefore = at > 1 && vb::Mid(text, at - 1, 1) == " ";
  const std::string shown = blankBefore && vb::Left(value, 1) == " " ? vb::Mid(value, 2) : value;
  return vb::Left(text, at - 1) + shown + vb::Mid(text, at + 2);
}

}  // namespace

std::string FillRange(const std::string& text, const std::string& lower, const std::string& upper) {
  return FillFirst(FillFirst(text, lower), upper);
}

std::string RangeMessage(const std::string& key, const std::string& lower, const std::string& upper) {
  return vb::Replace(FillRange(LngText(key), lower, upper), " .", " 0.");
}

std::string OutOfRangeMessage(double lower, double upper) {
  return RangeMessage("txtRANGE", ShownStr(lower), ShownStr(upper));
}

void SelectWholeText(ui::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
}

void SettingsFieldKeyPress(ui::TextBox& box, int decimals, int& KeyAscii) {
  NumberKeyPress(box, decimals, false, KeyAscii, vb::UserFormat().decimal);
}

void ValidateSettingsField(ui::Form& dialog, ui::TextBox& box, double lower, double upper, bool& checking,
                           bool& Cancel) {
  if (checking) {
    Cancel = true;
    return;
  }
  // The passing paths leave Cancel as the caller set it.
  if (box.Text().empty()) return;
  const double v = CellNumber(box.Text());
  if (v >= lower && v <= upper) return;
  // Must be set before the message and cleared only after the last DoEvents, since both can run
  // events that check the field again.
  checking = true;
  ui::MsgBox(OutOfRangeMessage(lower, upper), ui::vbInformation, LngText("lblInfo"));
  ui::DoEvents();
  if (!dialog.Visible()) dialog.SetVisible(true);
  ui::DoEvents();
  checking = false;
  SelectWholeText(box);
  Cancel = true;
}
