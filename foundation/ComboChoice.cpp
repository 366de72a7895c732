/*
 * Selects a list entry again from a stored value, compared with the entries' ItemData or with a
 * table that runs parallel to the list. The guards for a negative value or an empty code return
 * before the list is touched, so false means that a value was looked for and no entry matched.
 */
#include "foundation/ComboChoice.h"

#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

// Chooses every entry i below the list's count for which `matches(i)`:
// beyond `size` the walk ends, or raises error 9 with `beyondRaises`.
template <class Matches>
bool ChooseMatching(ui::ComboBox& combo, std::size_t size, bool beyondRaises, Matches matches) {
  bool found = false;
  for (int i = 0; i < combo.ListCount(); ++i) {
    if (static_cast<std::size_t>(i) >= size) {
      // The walk goes on after a match, so this can raise with a choice already made: four entries
      // and a table of three raise at i = 3.
      if (beyondRaises) vb::Raise(vb::errSubscript);
      break;
    }
    if (matches(static_cast<std::size_t>(i))) {
      combo.SetListIndex(i);
      found = true;
    }
  }
  return found;
}

}  // namespace

bool ChooseByItemData(std::int32_t value, ui::ComboBox& combo) {
  if (value < 0) return true;
  bool found = false;
  for (int i = 0; i < combo.ListCount(); ++i)
    if (combo.ItemData(i) == value) {
      combo.SetListIndex(i);
      found = true;
    }
  return found;
}

bool ChooseByTable(std::int32_t value, std::span<const std::int32_t> table, ui::ComboBox& combo, bool beyondRaises) {
  if (value < 0) return true;
  return ChooseMatching(combo, table.size(), beyondRaises, [&](std::size_t i) { return table[i] == value; });
}

bool ChooseByCode(const std::string& code, std::span<const std::string> codes, ui::ComboBox& combo,
                  bool beyondRaises) {
  if (code.empty()) return true;
  // Only the table's side is trimmed; a `code` with blanks around it matches nothing.
  return ChooseMatching(combo, codes.size(), beyondRaises, [&](std::size_t i) { return vb::Trim(codes[i]) == code; });
}
