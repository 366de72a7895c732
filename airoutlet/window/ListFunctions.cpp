/*
 * Matches list entries by their text, not their index, and handles the number texts and typed
 * decimal marks of grids and boxes.
 */
#include "airoutlet/window/ListFunctions.h"

#include "airoutlet/model/TypeTexts.h"
#include "foundation/SPRACHEN.h"

#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

bool IsListItemSelected(const std::string& text, const ui::ListBox& list) {
  bool result = false;
  // The search runs on past an unselected match, because a later item with the same text may be
  // selected.
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == text) result = result || list.Selected(i);
  return result;
}

SelectedTexts::SelectedTexts(const ui::ListBox& list) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.Selected(i)) texts_.insert(list.List(i));
}

std::string VariantListText(std::int16_t typeId, std::int16_t variantIndex) {
  const std::string letters = VariantText(typeId, variantIndex);
  return letters.empty() ? LngText("txtVarNone") : letters;
}

std::string FmtStrDec2(const std::string& text) { return vb::Format(CellNumber(text), "#0.00"); }

bool RefuseSecondMark(ui::TextBox& box, int& KeyAscii, const std::string& mark) {
  if (KeyAscii != ',' && KeyAscii != '.') return false;
  const std::string& text = box.Text();
  if (vb::InStr(text, ".") == 0 && vb::InStr(text, mark) == 0) return false;
  // The typed key replaces a full selection, old mark included: with mark "," and text "1,5", a
  // comma passes at SelLength 3 but is refused at 2.
  if (box.SelLength() > 0 && box.SelLength() == vb::Len(text)) return false;
  KeyAscii = 0;
  ui::Beep();
  return true;
}
