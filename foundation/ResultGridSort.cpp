/*
 * Maps a press to its caption column and puts that column first in SortSettings.
 */
#include "foundation/ResultGridSort.h"

#include <cstdint>

#include "foundation/ProgramContext.h"

int PressedCaptionColumn(ui::FlexGrid& g, double X) {
  g.SetRow(0);
  double right = 0;
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetCol(c);
    if (g.ColIsVisible(c)) right += g.ColWidth(c);
    // An unshown column leaves the sum unchanged, so the press falls through to the next.
    if (X < right) return c;
  }
  return -1;
}

void SortFirstByPressedColumn(int column) {
  auto& key = SortSettings.SortKey;
  auto& dir = SortSettings.SortDir;
  if (column == key[0]) {
    dir[0] = static_cast<std::int16_t>(-dir[0]);
    return;
  }
  // Copies from the bottom up, before overwriting: keys 4, 2, 7 with 5 pressed become 5, 4, 2.
  for (size_t level = 2; level > 0; --level) {
    key[level] = key[level - 1];
    dir[level] = dir[level - 1];
  }
  key[0] = static_cast<std::int16_t>(column);
  dir[0] = 1;
}
