#pragma once
// Small functions of the main window: whether a list entry of a given
// text is selected, and the number texts of its grids and lists.
#include <cstdint>
#include <string>
#include <unordered_set>

#include "foundation/NumberBox.h"
#include "foundation/NumberTexts.h"
#include "platform/controls.h"

// True when at least one item of that exact text (case counts) is selected.
bool IsListItemSelected(const std::string& text, const ui::ListBox& list);
// The texts of a list's selected items, read once: a fill that asks about
// many texts while the list stands asks the set, not the list item by item.
class SelectedTexts {
 public:
  explicit SelectedTexts(const ui::ListBox& list);
  // What IsListItemSelected(text, list) told when the set was made.
  bool Has(const std::string& text) const { return texts_.count(text) > 0; }

 private:
  std::unordered_set<std::string> texts_;
};
// The entry of a variant in the variant list: its letters, or the
// language's word for "none" for the variant without letters (type 15's
// first), which an empty entry would hide from the person.
std::string VariantListText(std::int16_t typeId, std::int16_t variantIndex);
// The leading number of a shown or stored text (the user's decimal mark
// or the point) as "#0.00" in the user's number format: "12.346" ->
// "12,35", "1,5" -> "1,50".
std::string FmtStrDec2(const std::string& text);
// A "," or "." typed into a number box that holds a decimal mark (`mark`
// or the point) outside a whole selection: refused with a beep, as every
// other key the box refuses. True when it was refused.
bool RefuseSecondMark(ui::TextBox& box, int& KeyAscii, const std::string& mark);
