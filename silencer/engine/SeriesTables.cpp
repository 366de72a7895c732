#include "silencer/engine/SeriesTables.h"

#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"
#include "silencer/engine/DampingTables.h"

namespace snx {

std::array<std::array<std::int16_t, 10>, 28> DampingRows{};
std::array<SplitterKindRecord, 2> SplitterKindTable{};
std::array<SeriesRecord, 4> SeriesTable{};

std::int16_t DampingTableRow(int column, int row) {
  if (row < 1 || row > 27 || column < 0 || column > 9) return 0;
  // Rows 1..15 are kind 1 (200 mm), rows 16..27 kind 0 (100 mm).
  const std::int16_t kind = row <= 15 ? 1 : 0;
  const int r = row <= 15 ? row - 1 : row - 16;
  const std::int16_t gapIndex = static_cast<std::int16_t>(r / 3);
  const std::int16_t lengthPosition = static_cast<std::int16_t>(r % 3);
  if (column == 0) return static_cast<std::int16_t>(GapWidth(kind, gapIndex));
  if (column == 1) return static_cast<std::int16_t>(LengthFromIndex(GivenLengthIndex(lengthPosition)));
  const std::string packed = PackedDampingText(kind);
  const int at = ((gapIndex * 3 + lengthPosition) * 8 + (column - 2)) * 3;
  return static_cast<std::int16_t>(vb::CInt(vb::Val(vb::Mid(packed, at + 1, 3))));
}

void InitSeriesTables() {
  try {
    for (int r = 1; r <= 27; ++r)
      for (int c = 0; c <= 9; ++c)
        DampingRows[static_cast<size_t>(r)][static_cast<size_t>(c)] = DampingTableRow(c, r);
    SplitterKindTable[0] = {4, 1, 15, 200, 50, 400, 500, 3000};
    SplitterKindTable[1] = {3, 16, 27, 100, 50, 200, 500, 3000};
    SeriesTable[0] = {3, -1, 150, 1600, 150, 1800, 1, 8, 19};
    SeriesTable[1] = {4, -1, 250, 2400, 150, 1800, 1, 8, 19};
    SeriesTable[2] = {3, 0, 150, 9000, 150, 5390, 1, 30, 19};
    SeriesTable[3] = {4, 0, 250, 24000, 150, 5390, 1, 40, 19};
  } catch (const vb::Error&) {
    ui::MsgBox("Unerwarteter Fehler", ui::vbOKOnly);
  }
}

}  // namespace snx
