#pragma once
// The measured octave-band insertion loss of the two splitter kinds and
// what the program derives from it: the loss of any length and gap, the
// widest gap that meets a requirement, the octave correction of an
// A-weighted level, the length index, and the newest catalogue documents.
//
// Kind 0 is the splitter thickness 100 mm, kind 1 the thickness 200 mm.
// Lengths run from 500 to 3000 mm in steps of 250 mm (length index 0 to
// 10); only 500, 2000 and 3000 mm are measured, the lengths between lie on
// a straight line. Bands 0 to 7 are the octaves 63 Hz to 8 kHz.
#include <array>
#include <cstdint>
#include <string>

namespace snx {

using Octaves = std::array<double, 8>;

// Loss in dB by kind, length index, gap index and band; filled once by
// InitDampingTables and read-only afterwards. Gap index 4 of kind 0 stays 0.
extern double DampingTable[2][11][5][8];

// Builds DampingTable from the packed measurements.
void InitDampingTables();

// The loss of kind and length at a gap in mm, interpolated linearly in
// 1/gap between the neighbouring measured gaps (extrapolated outside).
void DampingSpectrum(std::int16_t kind, std::int16_t lengthIndex, std::int32_t gap, Octaves& loss);
// The widest gap (mm) that meets every band with a positive requirement to
// within 0.4 dB; 0 when one band cannot be met even with the narrowest gap.
std::int32_t GapForRequirement(std::int16_t kind, std::int16_t lengthIndex, const Octaves& requirement);
// The same for one band and one required loss (no tolerance).
std::int32_t GapForBand(std::int16_t kind, std::int16_t lengthIndex, double required, std::int16_t band);
// Lower gap index of the pair of measured gaps used at this gap.
std::int16_t GapIndexBelow(std::int16_t kind, std::int32_t gap);

// Gap width in mm of a gap index 0 .. MaxGapIndex(kind); another index
// raises error 9.
std::int32_t GapWidth(std::int16_t kind, std::int16_t gapIndex);
std::int16_t MaxGapIndex(std::int16_t kind);
// Length index of the p-th measured length (0, 6, 10 for p = 0, 1, 2).
std::int16_t GivenLengthIndex(std::int16_t position);
// The measurements of one kind as digits, three per value in 0.1 dB: gap
// index outermost, then the measured length, then the band.
std::string PackedDampingText(std::int16_t kind);

// Correction of band 0 .. 7 that spreads an A-weighted total over the
// octaves and keeps its A-weighted sum.
double OctaveSpectrumCorr(std::int16_t band);

std::int32_t LengthFromIndex(std::int16_t index);
// (length - 500) \ 250, truncating.
std::int16_t LengthIndex(std::int32_t length);

// The file name (without folder) of the newest document of the program
// folder's KATALOG folder whose name starts with the prefix: names of the
// form prefix_YYYY_MM.pdf are compared as texts, the first match counts
// when no such name follows; the search pattern (prefix + "*.pdf") when
// nothing matches.
std::string FindCatalogFile(const std::string& prefix);
// The silencer program's manual.
std::string HandbookFile();
// The hygiene certificate of the two silencer series.
std::string HygieneFile();

}  // namespace snx
