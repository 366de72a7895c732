/*
 * Filters the keys, text and values of a window's numbered request boxes. RequestBoxKeyPress
 * judges a character before it goes in, while CleanRequestBoxText, run from the Change handler,
 * applies similar rules to the whole text and so covers pasted text too. The arrow keys in
 * RequestBoxKeyDown run the caller's validation before the focus moves. No state is kept here: the
 * outcome goes back through KeyCode, KeyAscii and Cancel, and a key set to 0 is swallowed.
 */
#include "foundation/RequestBoxes.h"

#include <string>

#include "foundation/DIVERS.h"
#include "foundation/NumberBox.h"
#include "foundation/NumberTexts.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace {

constexpr int kNumberBox = 8;

bool FixedDimension(int Index) { return Index == 5 || Index == 6; }

}  // namespace

bool RequestBoxTakesPoint(int Index) { return Index >= 1 && Index <= 4; }

void RequestBoxKeyDown(ui::ControlArray<ui::TextBox>& boxes, int count, int Index, int& KeyCode,
                       const std::function<void(int Index, bool& Cancel)>& validate, const ui::SSTab& pages,
                       ui::Control& positionList, ui::Control& results) {
  switch (KeyCode) {
    case ui::vbKeyDown: {
      KeyCode = 0;
      bool cancel = false;
      validate(Index, cancel);
      if (cancel) return;
      for (int i = Index + 1; i < count; ++i)
        if (boxes[i].Enabled()) return boxes[i].SetFocus();
      // Wraps round: from box 8 of 9 the loop above has nothing to visit, so the search restarts
      // at 0. It can end on the starting box when no other is enabled.
      for (int i = 0; i < count; ++i)
        if (boxes[i].Enabled()) return boxes[i].SetFocus();
      return;
    }
    case ui::vbKeyUp: {
      KeyCode = 0;
      bool cancel = false;
      validate(Index, cancel);
      if (cancel) return;
      const int previous = Index == 0 ? kNumberBox : Index - 1;
      // Up looks one box back and no further: from 3 with 2 disabled it goes to 8, not to 1.
      boxes[boxes[previous].Enabled() ? previous : kNumberBox].SetFocus();
      return;
    }
    case ui::vbKeyAdd:
    case ui::vbKeyMultiply:
      KeyCode = 0;
      if (pages.Tab() == 1)
        positionList.SetFocus();
      else
        results.SetFocus();
      return;
    case ui::vbKeySpace:
      // KeyCode stays set, so the space still reaches the KeyPress filter, which lets it into box
      // 8 and refuses it elsewhere.
      boxes[Index].SetSelText("");
      return;
    default:
      return;
  }
}

void RequestBoxKeyPress(ui::TextBox& box, int Index, int& KeyAscii, bool emptyGivesZeroPoint) {
  const std::string first = vb::Left(box.Text(), 1);
  if ((first == "." || first == ",") && box.SelStart() >= 2) PrefixLeadingPoint(box);
  if (KeyAscii < 32 || (KeyAscii >= '0' && KeyAscii <= '9')) {
    const std::string text = box.Text();
    // At the end of "500=" the caret steps from 4 to 3, so a typed 1 gives "5001=". Control keys
    // are left out, so Backspace there still acts on the "=".
    if (KeyAscii >= 32 && vb::InStr(text, "=") > 0 && box.SelStart() == static_cast<int>(text.size()))
      box.SetSelStart(box.SelStart() - 1);
    return;
  }
  if (KeyAscii == '#' || KeyAscii == '-' || KeyAscii == '=') {
    if (FixedDimension(Index)) {
      if (vb::InStr(box.Text(), "=") > 0) {
        KeyAscii = 0;
        return;
      }
      box.SetSelStart(static_cast<int>(box.Text().size()));
      KeyAscii = '=';
      return;
    }
    if (Index != kNumberBox) KeyAscii = 0;
    return;
  }
  if (KeyAscii == ',' || KeyAscii == '.') {
    if (Index == kNumberBox) {
      KeyAscii = '.';
      return;
    }
    // An empty box counts as wholly selected: the mark gives "0,".
    if (emptyGivesZeroPoint && RequestBoxTakesPoint(Index) && box.Text().empty()) {
      box.SetText("0" + vb::UserFormat().decimal);
      box.SetSelStart(2);
      KeyAscii = 0;
      return;
    }
    DecimalPointKey(box, RequestBoxTakesPoint(Index) ? 1 : 0, KeyAscii, false, vb::UserFormat().decimal);
    return;
  }
  if (Index == kNumberBox) return;
  ui::Beep();
  KeyAscii = 0;
}

bool CleanRequestBoxText(ui::TextBox& box, int Index) {
  // Digits, one decimal mark (written as the user's, which the box's
  // readers and the inputs string convert) and the "=" of a fixed size; a
  // "*" would shift the fields of the inputs string.
  const std::string text = box.Text();
  std::string kept;
  bool point = false;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      kept += ch;
    } else if ((ch == '.' || ch == ',') && RequestBoxTakesPoint(Index) && !point) {
      kept += vb::UserFormat().decimal;
      point = true;
    } else if (ch == '=' && FixedDimension(Index) && kept.find('=') == std::string::npos) {
      kept += '=';
    }
  }
  // The fixed-dimension mark stays last.
  if (const auto eq = kept.find('='); eq != std::string::npos && eq + 1 != kept.size()) {
    kept.erase(eq, 1);
    kept += '=';
  }
  // Ends the recursion: SetText below comes back here through Change, and the cleaned text then
  // passes unchanged.
  if (kept == text) return false;
  box.SetText(kept);  // runs the Change handler again with the clean text
  box.SetSelStart(static_cast<int>(kept.size()));
  return true;
}

void ValidateRequestBox(ui::TextBox& box, bool checked, double lower, double upper, bool& Cancel) {
  if (box.Text() == "=") box.SetText("");
  if (!checked || box.Text().empty()) return;
  const double v = CellNumber(box.Text());
  if (v >= lower && v <= upper) return;
  ShowInfo(RangeMessage("txtRANGE", ShownStr(lower), ShownStr(upper)));
  // Cancel is set on refusal and otherwise left alone, so the caller has to pass it in as false.
  Cancel = true;
  SelectWholeText(box);
}
