#pragma once
// The size series of every damper type (widths or diameters, heights,
// lengths), the free sizes of the modular types 20, 23, 24, 27 and 30, the
// part lengths of the two-part type 30 and the two size checks of the
// calculation run. All work on DamperTypeData and read DamperSelection.
// An index outside a fixed series raises 9.
#include <cstdint>
#include <span>

// Sets B and H (and L for the types 16, 17 and 31) of DamperTypeData from
// its TypeIndex, WidthIndex and HeightIndex.
void SizeFromIndex();
// The list SizeFromIndex takes B from for the current type (for the
// types 16 and 31 their outlet family's): B at width index i is its item
// i, and an index beyond it raises 9 there. Empty, with no data, for a
// type whose B is not taken from a list.
std::span<const std::int32_t> WidthSeries();
// The highest width index of the type; for the modular types it first
// fills DamperTypeData.WidthTable, with the requested width (mm) as a free
// width where the rules allow one.
std::int32_t WidthMaxIndex(std::int32_t type, std::int32_t requestedWidth);
// The highest height index, -1 for types without a height series; for the
// modular types it first fills DamperTypeData.HeightTable.
std::int32_t HeightMaxIndex(std::int32_t type, std::int32_t requestedHeight);
// The highest length index of the current type; -1: no length choice.
std::int32_t LengthMaxIndex();
// The length in mm at the index; -1 gives the type's default length.
std::int32_t LengthFromIndex(std::int32_t lengthIndex);
// Lengths of the first section of a two-section type 30 damper, in mm.
std::int32_t BaseLengthL1();
std::int32_t MinLengthL1();
std::int32_t MinLengthL2Anbau();
std::int32_t MinLengthL2();
// False when the size lies outside the type's range (types 26 and 27).
bool SizeInRange(std::int32_t b, std::int32_t h);
// False when the length does not suit the type's installation.
bool SizeAllowedForWall(std::int32_t l, std::int32_t h);
