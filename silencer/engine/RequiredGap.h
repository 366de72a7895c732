#pragma once
// The gap width each splitter kind and silencer length must have before
// sizes are evaluated: the widest gap whose insertion loss still meets the
// octave requirement of the main window, or the gap the user typed, with
// the losses at that gap, interpolated from the measured rows.
#include <array>
#include <cstdint>

namespace snx {

// Rows 0 to 21 (row offset of the kind + length index), columns 0 to 8:
// the gap in mm (0: this length is not offered), then the loss of the
// bands 63 Hz to 8 kHz at that gap in 0.1 dB.
extern std::array<std::array<std::int16_t, 9>, 22> RequiredGapTable;
// The losses (0.1 dB) that InterpolateRows writes at their band index.
extern std::array<float, 11> LossBuffer;

// The losses at CurrentLength and CurrentGap of the bands first..last.
void InterpolateRows(int firstBand, int lastBand);
// Searches the gap of every length of the current kind for one band and a
// required loss in 0.1 dB; writes column 0 of the kind's rows.
void GapSearch(int band, int required);
// Fills the whole table from the octave requirement fields 0 to 7.
void FillFromRequirement();
// Fills the whole table from the gap field 13.
void FillFromGivenGap();
// Fills columns 1 to 8 of the current kind's rows.
void FillRequiredLosses();

}  // namespace snx
