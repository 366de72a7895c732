#pragma once
// The engine's fixed data: the measured insertion-loss rows, the two
// splitter kinds and the four silencer series (QLM and QN, each with 100
// and 200 mm splitters) with their size ranges.
#include <array>
#include <cstdint>

namespace snx {

// Rows 1 to 27, columns 0 to 9: gap (mm), length (mm), the loss of the
// bands 63 Hz to 8 kHz in 0.1 dB. Rows 1 to 15 are the 200 mm splitters
// (gaps 50, 100, 150, 200, 400), rows 16 to 27 the 100 mm splitters (gaps
// 50, 80, 125, 200); within a gap the lengths 500, 2000 and 3000 mm.
extern std::array<std::array<std::int16_t, 10>, 28> DampingRows;

struct SplitterKindRecord {
  std::int16_t KindCode = 0, FirstRow = 0, LastRow = 0, Thickness = 0;
  std::int16_t MinGap = 0, MaxGap = 0, MinLength = 0, MaxLength = 0;
};
extern std::array<SplitterKindRecord, 2> SplitterKindTable;

struct SeriesRecord {
  std::int16_t KindCode = 0;
  std::int16_t SeriesFlag = 0;  // -1 series QLM, 0 series QN
  std::int32_t MinWidth = 0, MaxWidth = 0;
  std::int16_t MinHeight = 0, MaxHeight = 0, MinSplitters = 0, MaxSplitters = 0;
  std::int16_t GapVelocityLimit = 0;  // m/s
};
extern std::array<SeriesRecord, 4> SeriesTable;

inline constexpr std::int16_t kFirstKindCode = 3;
inline constexpr std::int16_t kLastKindCode = 4;

// One value of the measured rows; 0 for a row outside 1 to 27.
std::int16_t DampingTableRow(int column, int row);
// Fills DampingRows and the two tables. A failure shows "Unerwarteter
// Fehler".
void InitSeriesTables();

}  // namespace snx
