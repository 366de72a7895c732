#pragma once
// Whether a silencer is delivered in parts, and how large its parts are:
// in length (both series), in width and in height (series QLM, splitters
// in a housing: two groups of splitters, two stacked housings), and the
// stacked modules of a splitter column of the series QN. Each function
// gives the size of the first part; callers derive the second. Parts of
// the series QLM are joined with 10 mm, QN modules with 5 mm per joint.
// Lengths, widths and heights in mm.
#include <array>
#include <cstdint>

namespace snx {

// Length of the first part, 0 when the silencer is one piece (up to
// 1500 mm): half the length cut down to a multiple of 250 mm.
std::int32_t LengthSplitPart(std::int32_t length);
// (length \ 500) * 250, without any test.
std::int32_t HalfLengthPart(std::int32_t length);
// Width of the first group of splitters, 0 when not split; splits when
// the width exceeds (KD + 100) * 8, a split in width is forced
// (SilencerOptions.SplitWidth) or there are more than 8 splitters.
std::int32_t WidthSplitPart(std::int32_t width, std::int32_t kd, std::int32_t gap, std::int32_t count);
// Height of the lower housing of a QLM silencer, 0 when not stacked;
// above 600 mm a height of the price list's height list. A list that runs
// out before half the height, or holds a token that is no number, raises
// error 13.
std::int32_t HeightSplitPart(std::int32_t height, std::int32_t kd);

// Heights of the stacked modules of a QN splitter column (at most four).
using ModuleHeightArray = std::array<std::int32_t, 4>;
// Fills `heights` and returns the index of the last module (0: one
// module). In the re-pricing run the heights stored with the position
// being re-priced are taken. A fifth module raises error 9.
std::int16_t ModuleHeights(std::int32_t height, std::int32_t thickness, ModuleHeightArray& heights);

}  // namespace snx
