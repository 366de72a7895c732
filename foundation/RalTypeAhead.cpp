/*
 * Both searches walk the 1-based entries in a ring from the selected one, at most once round, and
 * without a match the selection stays where the search began.
 */
#include "foundation/RalTypeAhead.h"

#include <algorithm>

#include "platform/controls_common.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vbstring.h"

void RalTypeAhead(ui::ImageCombo& combo, RalTypeAheadState& state, int KeyAscii) {
  const int count = combo.ItemCount();
  if (count == 0) return;
  // A fresh state's lastIndex of 0 is raised to 1, the first entry.
  if (!combo.SelectedItem()) combo.SetSelectedIndex(std::clamp(state.lastIndex, 1, count));
  const int start = combo.SelectedItem() ? combo.SelectedItem()->Index() : 1;
  auto next = [count](int i) { return i % count + 1; };
  if (KeyAscii >= '0' && KeyAscii <= '9') {
    const double now = vb::Timer();
    if (now - state.keyTime > 1.5 || vb::Len(state.digits) >= 4) state.digits = "0";
    // The starting "0" drops out: 7 gives "7", then 0 gives "70".
    state.digits = vb::CStr(static_cast<std::int64_t>(vb::Val(state.digits) * 10 + (KeyAscii - '0')));
    const int n = vb::Len(state.digits);
    int i = start;
    // Tests the selected entry first, so it stays while the longer number still fits.
    do {
      if (vb::Left(combo.ComboItems(i).Tag(), n) == state.digits) {
        combo.SetSelectedIndex(i);
        break;
      }
      i = next(i);
    } while (i != start);
    state.keyTime = now;
  } else {
    state.digits = "0";
    state.keyTime = 0;
    const std::string letter = vb::UCase(std::string(1, static_cast<char>(KeyAscii)));
    // Starts one past the selection, so repeating a letter steps through its matches.
    for (int i = next(start); i != start; i = next(i)) {
      if (vb::Left(combo.ComboItems(i).Text(), 1) == letter) {
        combo.SetSelectedIndex(i);
        break;
      }
    }
  }
  state.lastIndex = combo.SelectedItem() ? combo.SelectedItem()->Index() : start;
}
