/*
 * Answers three questions about an outlet: which neck numbers its type, variant and size can take,
 * what diameter and box height a neck number stands for, and which combinations are offered. A
 * neck number is an index into the diameter and height lists, not a dimension. For ids 6 to 14 the
 * size caption gives a size class, the class picks a bounds row and the variant picks the column;
 * type 15 goes by size index instead. Ids 1 to 5 have no neck data and get 0. The tables are
 * constant, but a neck number means something only with the type and variant it was obtained for.
 */
#include "airoutlet/model/SizesNecks.h"

#include <span>

#include "airoutlet/model/ModelFlags.h"
#include "airoutlet/model/TypeTexts.h"
#include "foundation/PARALIST.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

using outlet_model::Flag;
using outlet_model::kTrue;

namespace {

bool IsSquareFamily(std::int16_t id) {
  return id == 6 || id == 7 || id == 9 || id == 11 || id == 13 || id == 14;
}

// Round types lack the middle variant of the square ones: their variant 1 uses the large-neck
// lists that square types use for variant 2.
bool IsRoundFamily(std::int16_t id) {
  return id == 8 || id == 10 || id == 12;
}

// Index of a type id into the lists by id 1 to 15. Computed as the classic
// 16-bit subtraction would, so the lookup, not a wrap-around, reports the
// id out of range.
std::int16_t IdIndex(std::int16_t typeId) {
  if (typeId == INT16_MIN) vb::Raise(vb::errOverflow);
  return static_cast<std::int16_t>(typeId - 1);
}

// Nominal size class: the leading number of the size caption over 100,
// truncated (325 -> 3, "500(24)" -> 5).
int SizeClass(std::int16_t typeId, std::int16_t sizeIndex, std::int16_t variantIndex) {
  return static_cast<int>(vb::Fix(vb::Val(SizeText(typeId, sizeIndex, variantIndex, kTrue)) / 100));
}

// The values index the first dimension of the bounds tables, so their order must match the order
// of the inner rows there.
enum Bound { kMinimum, kMaximum, kPreferred };

// Neck number bounds by size class, one value per variant index.
struct SquareBounds {
  int sizeClass;
  double values[3][3];  // [bound][variant 0..2]
};
// Example: class 6, variant 0 has minimum 2, maximum 10 and preferred 7, which kPlenumDiameters
// turns into 150, 315 and 250.
constexpr SquareBounds kSquareBounds[] = {
    {3, {{0, 0, 0}, {5, 0, 0}, {3, 0, 0}}},
    {4, {{1, 0, 1}, {6, 1, 1}, {5, 1, 1}}},
    {5, {{2, 1, 1}, {8, 4, 1}, {5, 4, 1}}},
    {6, {{2, 1, 2}, {10, 6, 2}, {7, 6, 2}}},
    {8, {{5, 2, 3}, {11, 7, 3}, {10, 7, 3}}},
};

struct RoundBounds {
  int sizeClass;
  double values[3][2];  // [bound][variant 0..1]
};
// Repeats columns 0 and 2 of kSquareBounds, since those variants share their diameter lists; a
// changed bound there usually concerns this table too.
constexpr RoundBounds kRoundBounds[] = {
    {3, {{0, 0}, {5, 0}, {3, 0}}},
    {4, {{1, 1}, {6, 1}, {5, 1}}},
    {5, {{2, 1}, {8, 1}, {5, 1}}},
    {6, {{2, 2}, {10, 2}, {7, 2}}},
    {8, {{5, 3}, {11, 3}, {10, 3}}},
};

// Type 15, variant 8, by size index.
constexpr double kType15MinNeck[] = {0, 0, 0, 1, 2, 3, 4};
constexpr double kType15MaxNeck[] = {0, 1, 1, 2, 3, 4, 6};

// The square, round and type 15 branches exclude each other. A size class without a row gives 0.
std::int16_t NeckBound(std::int16_t typeId, std::int16_t variant, std::int16_t size, Bound bound) {
  if (IsSquareFamily(typeId)) {
    const int cls = SizeClass(typeId, size, variant);
    for (const SquareBounds& row : kSquareBounds) {
      if (row.sizeClass != cls) continue;
      if (variant > 2) return -1;  // variant 3 has no neck
      return ParaInt(variant, row.values[bound]);
    }
    return 0;
  }
  if (IsRoundFamily(typeId)) {
    const int cls = SizeClass(typeId, size, variant);
    for (const RoundBounds& row : kRoundBounds) {
      if (row.sizeClass == cls) return ParaInt(variant, row.values[bound]);
    }
    return 0;
  }
  if (typeId == 15) {
    // Variants 0 to 7 have the one neck of their size.
    if (variant < 8) return size;
    // Example: size 6 has minimum 4, maximum 6 and preferred 5, so 250, 315 and 280 in
    // kType15Diameters8. The preferred number is one below the size index, except at size 0, where
    // that would be -1.
    switch (bound) {
      case kMinimum:
        return ParaInt(size, kType15MinNeck);
      case kMaximum:
        return ParaInt(size, kType15MaxNeck);
      case kPreferred:
        return size == 0 ? 0 : static_cast<std::int16_t>(size - 1);
    }
  }
  return 0;
}

// Each diameter list runs parallel to the height list for the same variants, so an entry added to
// one needs its partner at the same position in the other.
constexpr double kPlenumDiameters[] = {100, 125, 150, 160, 180, 200, 224, 250, 280, 300, 315, 355};
constexpr double kLargeNeckDiameters[] = {160, 200, 250, 315};
constexpr double kType15Diameters01[] = {100, 125, 160, 200, 250, 315, 355};
constexpr double kType15Diameters27[] = {100, 100, 125, 180, 200, 250, 280};
constexpr double kType15Diameters8[] = {100, 125, 160, 200, 250, 280, 315};

constexpr double kPlenumHeights[] = {190, 215, 240, 250, 270, 290, 314, 340, 370, 390, 405, 445};
constexpr double kLargeNeckHeights[] = {190, 190, 200, 287};
// The -1 at index 0 here and in the next list belongs to size 0, which SizeAllowed refuses for
// variants 2 and 3.
constexpr double kType15Heights2[] = {-1, 141, 145, 133, 153, 162, 167};
constexpr double kType15Heights3[] = {-1, 128, 134, 124, 140, 149, 154};
constexpr double kType15Heights47[] = {130, 130, 155, 210, 230, 280, 310};
constexpr double kType15Heights8[] = {195, 220, 255, 295, 345, 375, 410};

}  // namespace

// Gives the highest variant index, not the number of variants: type 15 gives 8 for variants 0 to
// 8, so loops must include the result.
std::int16_t VariantCount(std::int16_t typeId) {
  return ParaInt(IdIndex(typeId), {7, 5, 5, 6, 6, 2, 2, 1, 2, 1, 2, 1, 2, 3, 8});
}

// Likewise the highest size index: 6 for type 15, whose lists by size hold seven entries.
std::int16_t SizeCount(std::int16_t typeId) {
  return ParaInt(IdIndex(typeId), {6, 4, 6, 11, 11, 3, 3, 3, 4, 4, 8, 8, 4, 3, 6});
}

std::int16_t MinNeckNumber(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex) {
  return NeckBound(typeId, variantIndex, sizeIndex, kMinimum);
}

std::int16_t MaxNeckNumber(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex) {
  return NeckBound(typeId, variantIndex, sizeIndex, kMaximum);
}

std::int16_t PreferredNeckNumber(std::int16_t typeId, std::int16_t variantIndex,
                                 std::int16_t sizeIndex) {
  return NeckBound(typeId, variantIndex, sizeIndex, kPreferred);
}

std::int16_t NeckDiameter(std::int16_t typeId, std::int16_t variantIndex, std::int16_t neckNumber) {
  if (IsSquareFamily(typeId)) {
    switch (variantIndex) {
      case 0:
      case 1:
        return ParaInt(neckNumber, kPlenumDiameters);
      case 2:
        return ParaInt(neckNumber, kLargeNeckDiameters);
      case 3:
        // Answered without a lookup, because the neck number of this variant is itself -1 and no
        // list index.
        return -1;
      default:
        return 0;
    }
  }
  if (IsRoundFamily(typeId)) {
    switch (variantIndex) {
      case 0:
        return ParaInt(neckNumber, kPlenumDiameters);
      case 1:
        return ParaInt(neckNumber, kLargeNeckDiameters);
      default:
        return 0;
    }
  }
  if (typeId == 15) {
    if (variantIndex == 0 || variantIndex == 1) return ParaInt(neckNumber, kType15Diameters01);
    if (variantIndex >= 2 && variantIndex <= 7) return ParaInt(neckNumber, kType15Diameters27);
    if (variantIndex == 8) return ParaInt(neckNumber, kType15Diameters8);
  }
  return 0;
}

// Groups the variants as NeckDiameter does, except that type 15 splits further. Example: type 6,
// variant 0, neck 7 has diameter 250 and height 340.
std::int16_t BoxHeight(std::int16_t typeId, std::int16_t variantIndex, std::int16_t neckNumber) {
  if (IsSquareFamily(typeId)) {
    switch (variantIndex) {
      case 0:
      case 1:
        return ParaInt(neckNumber, kPlenumHeights);
      case 2:
        return ParaInt(neckNumber, kLargeNeckHeights);
      case 3:
        return -1;
      default:
        return 0;
    }
  }
  if (IsRoundFamily(typeId)) {
    switch (variantIndex) {
      case 0:
        return ParaInt(neckNumber, kPlenumHeights);
      case 1:
        return ParaInt(neckNumber, kLargeNeckHeights);
      default:
        return 0;
    }
  }
  if (typeId == 15) {
    switch (variantIndex) {
      case 0:
      case 1:
        // One fixed height for every size; the neck number is not looked at.
        return 71;
      case 2:
        return ParaInt(neckNumber, kType15Heights2);
      case 3:
        return ParaInt(neckNumber, kType15Heights3);
      case 4:
      case 5:
      case 6:
      case 7:
        return ParaInt(neckNumber, kType15Heights47);
      case 8:
        return ParaInt(neckNumber, kType15Heights8);
      default:
        return 0;
    }
  }
  return 0;
}

// Gathers the reasons to refuse and returns the opposite; 0 means not offered. Indexes beyond
// VariantCount or SizeCount are not refused as such, so callers must keep to those limits.
std::int16_t SizeAllowed(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex,
                         std::int16_t supply, std::int16_t gridSize) {
  const int v = variantIndex;
  const int s = sizeIndex;
  const bool supplyAir = supply != 0;
  const int gridClass = gridSize / 100;  // 600 and 625 give 6, 800 and 825 give 8
  bool refused = false;
  switch (typeId) {
    case 15:
      refused = ((v == 2 || v == 3) && s == 0) || gridSize > 625 ||
                (gridSize > 0 && (v == 6 || v == 7));
      break;
    case 2:
      refused = (s == 3 && (v >= 2 || supplyAir)) || gridSize > 625;
      break;
    case 3:
      // Sizes 4 and 5 go with the 800 grids only, the other sizes with the 600 class only; without
      // a grid neither rule applies.
      refused = ((s == 3 || s == 5) && (v >= 2 || supplyAir)) ||
                (gridSize >= 800 && s != 4 && s != 5) || (gridClass == 6 && (s == 4 || s == 5));
      break;
    case 4:
    case 5:
      refused = (v < 3 && s != 1 && s != 3 && s != 5 && s != 9) ||
                (supplyAir && (v == 0 || v == 3 || v == 4)) ||
                (!supplyAir && (v == 2 || v >= 5)) || (gridSize > 0 && s < 7) ||
                gridSize > 625;
      break;
    case 6:
    case 14:
      // A grid of 600 or 625 leaves size 3 alone; grid 0 passes every size.
      refused = gridSize > 625 || (gridSize >= 1 && gridSize <= 625 && s != 3);
      break;
    case 11:
      // Splits the sizes by grid: 0 to 6 for the 600 class, 7 and 8 for the 800 class.
      refused = (gridClass == 6 && s > 6) || (gridClass == 8 && s < 7);
      break;
    case 7:
    case 9:
    case 13:
      // Type 7 ends at size 3, so an 800 class grid leaves it no size at all.
      refused = (gridClass == 6 && s > 3) || (gridClass == 8 && s != 4);
      break;
    default:
      break;
  }
  return Flag(!refused);
}

std::int16_t VariantAllowed(std::int16_t typeId, std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t damper, std::int16_t ceiling) {
  const int v = variantIndex;
  const bool withDamper = damper != 0;
  const bool supplyAir = supply != 0;
  switch (typeId) {
    case 15:
      if (ceiling != 0) return Flag(v == 0 || v == 1 || v == 2 || v == 3 || v == 8);
      return Flag(v == 2 || v == 8);
    // Example: with a damper and no ceiling, variants 3 and 5 remain.
    case 2:
    case 3:
      // Odd variants carry the damper; the first two are the ceiling ones.
      return Flag(((v % 2) != 0) == withDamper && (v < 2) == (ceiling != 0));
    case 4:
    case 5:
      if (withDamper && !supplyAir) return Flag(v == 1 || v == 4);
      if (withDamper) return Flag(v == 1 || v == 6);
      if (!supplyAir) return Flag(v == 0 || v == 2 || v == 3);
      return Flag(v == 2 || v == 5);
    default:
      return Flag(true);
  }
}
