/*
 * Turns the width, height and length indices of a damper type into its B, H and L, and tells how
 * far each index may run. WidthMaxIndex and HeightMaxIndex do more than answer for the modular
 * types and type 30: they fill WidthTable and HeightTable, including a free size that fits no
 * standard step, and SizeFromIndex reads those tables, so they must run first. LengthFromIndex
 * builds on the B and H found that way. Results also depend on the installation, add-on parts and
 * actuator held in DamperSelection and DamperTypeData, so a changed selection calls for asking the
 * limits again.
 */
#include "firedamper/model/SizeSeries.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/DamperState.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

namespace {

using Series = std::vector<std::int32_t>;

// The list lookup of a fixed series: an index outside it raises 9.
std::int32_t At(const Series& series, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(series.size())) vb::Raise(vb::errSubscript);
  return series[static_cast<std::size_t>(index)];
}

// Checks against the capacity N and not against the number of entries filled. For the size tables
// the caller must keep the index within what WidthMaxIndex or HeightMaxIndex returned.
template <std::size_t N>
std::int32_t At(const std::array<std::int32_t, N>& table, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(N)) vb::Raise(vb::errSubscript);
  return table[static_cast<std::size_t>(index)];
}

// A size series fixed when the program is built: a table in the program's
// read-only data, so that nothing of the series is made (nor any memory
// taken) when a program starts.
struct FixedSeries {
  // Entries from count on are 0 and not part of the series. The capacity of 32 covers the longest
  // one, the 29 modular widths.
  std::array<std::int32_t, 32> values{};
  std::size_t count = 0;
  constexpr std::size_t size() const { return count; }
  constexpr std::int32_t operator[](std::size_t i) const { return values[i]; }
};

// The list lookup of a fixed series: an index outside it raises 9.
std::int32_t At(const FixedSeries& series, std::int32_t index) {
  // The bound is count, so the unused zeros at the end can never be returned as a size.
  if (index < 0 || index >= static_cast<std::int32_t>(series.size())) vb::Raise(vb::errSubscript);
  return series[static_cast<std::size_t>(index)];
}

// The values in turn; more than a series holds does not build.
constexpr FixedSeries Fixed(std::initializer_list<std::int32_t> values) {
  FixedSeries s;
  for (std::int32_t v : values) s.values.at(s.count++) = v;
  return s;
}

// For each run from, from + step, ... up to and including to; then the tail.
constexpr FixedSeries Steps(std::initializer_list<std::array<std::int32_t, 3>> runs,
                            std::initializer_list<std::int32_t> tail = {}) {
  // For the modular widths the runs give 9 sizes from 200 to 400 and 18 from 450 to 1300; with the
  // tail of 1400 and 1500 that makes 29.
  FixedSeries s;
  for (const auto& r : runs)
    for (std::int32_t v = r[0]; v <= r[1]; v += r[2]) s.values.at(s.count++) = v;
  for (std::int32_t v : tail) s.values.at(s.count++) = v;
  return s;
}

// The highest indices in WidthMaxIndex and HeightMaxIndex are written out as numbers, one less
// than the length of these series: 17 widths here, 16 there. A size added or removed here has to
// be followed there.
constexpr FixedSeries kW17 = Fixed({201, 252, 318, 357, 400, 450, 503, 560, 634, 711, 797, 894, 1003, 1125, 1262, 1416, 1500});
constexpr FixedSeries kH0to4 = Fixed({201, 252, 318, 357, 400, 450, 503, 560, 634, 711, 797});
constexpr FixedSeries kH7to9 = Fixed({201, 225, 252, 284, 318, 357, 400, 450, 503, 560, 634, 711, 797});
constexpr FixedSeries kH10to12 = Fixed({225, 252, 284, 318, 357, 400, 450, 503, 560, 634, 711, 797});
constexpr FixedSeries kD5 = Fixed({200, 250, 315, 355, 400, 450, 500, 560, 630, 710, 800});
// Type 15 shares this series, but its highest index of 3 ends it at 200.
constexpr FixedSeries kD13 = Fixed({100, 125, 160, 200, 250, 315});
constexpr FixedSeries kD18 = Fixed({100, 125, 160, 200});
constexpr FixedSeries kD25 = Fixed({100, 125, 140, 160, 180, 200, 224, 250, 280, 315, 355, 400, 450, 500, 560, 630, 710, 800});
constexpr FixedSeries kB21 = Fixed({100, 150, 200, 250, 300, 400, 500, 600, 700, 800});
constexpr FixedSeries kH21 = Fixed({100, 125, 150, 175, 200, 225, 250});
constexpr FixedSeries kB26 = Steps({{275, 400, 25}, {450, 1300, 50}}, {1400, 1500});
constexpr FixedSeries kH26 = Steps({{275, 400, 25}, {450, 800, 50}});
// Types of this series have no height index: width and height are picked by the same index, so 400
// goes with 198. Both lists must keep the same length.
constexpr FixedSeries kB17 = Fixed({300, 400, 500, 600});
constexpr FixedSeries kH17 = Fixed({148, 198, 248, 298});

// Standard series of the modular types.
constexpr FixedSeries kModularWidths = Steps({{200, 400, 25}, {450, 1300, 50}}, {1400, 1500});
// Holds 21 heights up to 1000. Only type 27 uses them all; the other modular types stop at index
// 16, which is 800.
constexpr FixedSeries kModularHeights = Steps({{200, 400, 25}, {450, 1000, 50}});
constexpr FixedSeries kType30Widths = Steps({{200, 800, 50}, {900, 1500, 100}});
constexpr FixedSeries kType30Heights = Steps({{200, 800, 50}});

// B, H and L of the ceiling types 16 and 31 by outlet family.
struct CeilingSeries {
  // The three lists run in parallel: one index picks B, H and L together, so they must have equal
  // lengths. Values may repeat where sizes differ in only one of the three.
  Series b, h, l;
};

// Families 1, 2, 5 and 6 share one set of sizes. The tables are static, so the returned pointer
// stays valid; an unknown family gives null. The list lengths have to agree with the limits that
// WidthMaxIndex states for types 16 and 31.
const CeilingSeries* CeilingSeriesFor(std::int32_t type, std::int32_t xeTyp) {
  static const CeilingSeries t16x0{{250, 250, 285, 330, 375, 440, 480},
                                   {100, 100, 125, 160, 200, 250, 315},
                                   {100, 125, 160, 200, 250, 315, 355}};
  static const CeilingSeries t16x1{{330, 430, 530, 630}, {160, 160, 200, 250}, {325, 400, 500, 600}};
  static const CeilingSeries t16x3{{330, 440, 530, 630}, {160, 200, 250, 315}, {300, 400, 500, 600}};
  static const CeilingSeries t16x4{{330, 430, 530, 530, 630, 630, 630},
                                   {160, 160, 200, 200, 250, 250, 250},
                                   {325, 400, 500, 500, 600, 600, 600}};
  static const CeilingSeries t31x0{{325, 325, 400, 500, 600}, {125, 160, 200, 250, 315}, {160, 200, 250, 315, 355}};
  static const CeilingSeries t31x1{{325, 400, 500, 600}, {160, 160, 200, 250}, {325, 400, 500, 600}};
  static const CeilingSeries t31x3{{325, 400, 500, 600}, {160, 200, 250, 315}, {325, 400, 500, 600}};
  static const CeilingSeries t31x4{{325, 400, 500, 500, 600, 600, 600},
                                   {160, 160, 200, 200, 250, 250, 250},
                                   {325, 400, 500, 500, 600, 600, 600}};
  const bool t16 = type == 16;
  switch (xeTyp) {
    case 0: return t16 ? &t16x0 : &t31x0;
    case 1:
    case 2:
    case 5:
    case 6: return t16 ? &t16x1 : &t31x1;
    case 3: return t16 ? &t16x3 : &t31x3;
    case 4: return t16 ? &t16x4 : &t31x4;
    default: return nullptr;
  }
}

bool BothConnectionsNone() {
  return DamperSelection.AnschlussBySide[0] == 0 && DamperSelection.AnschlussBySide[1] == 0;
}

// The narrow mounting of the modular types: no connections, situation 7 or
// 13 and the QG32 inspection opening.
bool NarrowModularMounting() {
  return BothConnectionsNone() && (DamperSelection.Einbau == 7 || DamperSelection.Einbau == 13) &&
         DamperSelection.RevOpen == 4;
}

// Writes the first `count` standard sizes to the table and inserts the
// free size where it is one; returns the highest index used.
template <std::size_t N>
std::int32_t FillModularTable(std::array<std::int32_t, N>& table, const FixedSeries& standard,
                              std::int32_t count, std::int32_t requested, bool mayBeFree) {
  // The table has room for the standard sizes and one free size.
  if (count < 1 || static_cast<std::size_t>(count) >= N || static_cast<std::size_t>(count) > standard.size())
    vb::Raise(vb::errSubscript);
  // A request that equals a standard size is already in the table and must not be entered twice,
  // so it stops counting as free.
  bool isFree = mayBeFree;
  for (std::int32_t i = 0; i < count; ++i) {
    table[static_cast<std::size_t>(i)] = standard[static_cast<std::size_t>(i)];
    if (standard[static_cast<std::size_t>(i)] == requested) isFree = false;
  }
  std::int32_t last = count - 1;
  if (!isFree) return last;
  std::int32_t i = last;
  // Moves the larger sizes up one place to keep the table ascending. With 430 requested among the
  // modular widths, the entries from 450 on move up, 430 lands at index 9 and the highest index
  // becomes 29 instead of 28.
  while (i >= 0 && table[static_cast<std::size_t>(i)] > requested) {
    table[static_cast<std::size_t>(i + 1)] = table[static_cast<std::size_t>(i)];
    --i;
  }
  table[static_cast<std::size_t>(i + 1)] = requested;
  return last + 1;
}

bool IsMultipleForFreeSize(std::int32_t type, std::int32_t value) {
  // So 435 can be a free size of types 24 and 27 but not of types 20 and 23.
  return value % 10 == 0 || ((type == 24 || type == 27) && value % 5 == 0);
}

bool EBvarIn(std::initializer_list<std::int32_t> values) {
  for (auto v : values)
    if (DamperSelection.EBvar == v) return true;
  return false;
}

std::int32_t LengthOfModular(std::int32_t i) {
  // The selections for which the series starts at 400 instead of 355.
  const bool inS = EBvarIn({20, 21, 41, 42, 43}) || DamperSelection.RevOpen == 4;
  switch (i) {
    case -1:
      // For these types SizeAllowedForWall accepts 355 with an installation only for EBvar 22, 23
      // or 27, so those get 355 as their default. The height passed is 0 because it plays no part
      // for these types.
      if (SizeAllowedForWall(355, 0) && DamperSelection.Einbau != 0) return 355;
      return DamperSelection.EBvar == 35 ? 346 : 500;
    case 0:
      // Index 0 is the only length of EBvar 28, and it is 500.
      if (DamperSelection.EBvar == 28) return 500;
      if (inS) return 400;
      return DamperSelection.EBvar == 35 ? 346 : 355;
    // The series is 400, 500 when it starts late and 355, 400, 500 otherwise, so the same index
    // means different lengths in the two cases.
    case 1: return inS ? 500 : 400;
    case 2: return 500;
    default: return 0;
  }
}

std::int32_t Type15DefaultLength() {
  // The arguments are passed as local copies, so the call cannot alter the selection. The default
  // length is 164 if the selection needs any accessory of kind 18, and 123 if it needs none.
  std::int32_t kind = 18, e = DamperSelection.Einbau, v = DamperSelection.EBvar;
  std::int32_t a0 = DamperSelection.AnbauBySide[0], a1 = DamperSelection.AnbauBySide[1];
  std::int32_t c0 = DamperSelection.AnschlussBySide[0], c1 = DamperSelection.AnschlussBySide[1];
  std::int32_t side = 0, count = 1;
  return AccessoryQuantity(kind, e, v, a0, a1, c0, c1, side, count) > 0 ? 164 : 123;
}

}  // namespace

// Reads type and indices from DamperTypeData and writes the size back there. An index outside the
// series raises error 9; if it is the height index, B has already been changed by then.
void SizeFromIndex() {
  auto& d = DamperTypeData;
  const std::int32_t w = d.WidthIndex;
  const std::int32_t h = d.HeightIndex;
  switch (d.TypeIndex) {
    case 0: case 1: case 2: case 3: case 4:
      d.B = At(kW17, w);
      d.H = At(kH0to4, h);
      break;
    case 7: case 8: case 9:
      d.B = At(kW17, w);
      d.H = At(kH7to9, h);
      break;
    case 10: case 11: case 12:
      d.B = At(kW17, w);
      d.H = At(kH10to12, h);
      break;
    case 5: case 6:
      d.B = At(kD5, w);
      d.H = 0;
      break;
    case 13: case 15:
      d.B = At(kD13, w);
      d.H = 0;
      break;
    case 18: case 19: d.B = At(kD18, w); break;
    case 25: d.B = At(kD25, w); break;
    case 21:
      d.B = At(kB21, w);
      d.H = At(kH21, h);
      break;
    case 26:
      d.B = At(kB26, w);
      d.H = At(kH26, h);
      break;
    case 17:
      d.B = At(kB17, w);
      d.H = At(kH17, w);
      d.L = 0;
      break;
    case 20: case 23: case 24: case 27: case 30:
      // The tables hold what the last calls of WidthMaxIndex and HeightMaxIndex put there, so both
      // must have run for this type and the requested size.
      d.B = At(d.WidthTable, w);
      d.H = At(d.HeightTable, h);
      break;
    case 16: case 31:
      // The width index picks all three dimensions. With a family that has no series, B, H and L
      // stay as they were.
      if (const CeilingSeries* s = CeilingSeriesFor(d.TypeIndex, DamperSelection.XeTyp)) {
        d.B = At(s->b, w);
        d.H = At(s->h, w);
        d.L = At(s->l, w);
      }
      break;
    default: break;  // 14, 22, 28, 29 have no sizes
  }
}

// Returns the highest width index. For the modular types and type 30 it also rewrites WidthTable,
// so it is more than a query; a requested width of 0 enters standard sizes only.
std::int32_t WidthMaxIndex(std::int32_t type, std::int32_t requestedWidth) {
  auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  const std::int32_t w = requestedWidth;
  switch (type) {
    case 0: case 1: case 2: case 3: case 4:
    case 7: case 8: case 9: case 10: case 11: case 12: return 16;
    case 5: case 6: return 10;
    case 13: return 5;
    case 15: case 17: case 18: case 19: return 3;
    case 16:
      switch (sel.XeTyp) {
        case 0: case 4: return 6;
        case 1: case 2: case 3: case 5: case 6: return 3;
        default: return 0;
      }
    case 31: return sel.XeTyp == 0 ? 4 : (sel.XeTyp == 4 ? 6 : 3);
    case 21: return 9;
    case 26: return 25;
    case 25:
      // Index 9 ends the series at 315. This limit is tested first and so wins over the one below,
      // which ends at index 13, or 500; without either the series runs to 800.
      if (d.ActuatorCode == "K82" || d.ActuatorCode == "K83" || sel.EBvar == 29 || sel.EBvar == 33) return 9;
      if (BothConnectionsNone() && (sel.Einbau == 7 || sel.Einbau == 13)) return 13;
      return 17;
    case 20: case 23: case 24: case 27: {
      const bool mayBeFree = IsMultipleForFreeSize(type, w) && w > 200 && w < 1500;
      std::int32_t highest = FillModularTable(d.WidthTable, kModularWidths, 29, w, mayBeFree);
      if (NarrowModularMounting()) {
        // Only the index is limited; the table stays completely filled. From 28 this leaves 10,
        // which is width 500. With a free 430 in the table it leaves 11, which is again 500.
        highest -= 18;
      } else if (sel.EBvar == 28 && sel.ActuatorSide == 3) {
        // Leaves 16 of 28, which is width 800 when no free size was entered.
        highest -= 12;
      }
      // Lowers the limit but never raises it, so the 10 of the narrow mounting stands.
      if ((d.ActuatorCode == "K78" || d.ActuatorCode == "K79") && highest > 16) highest = 16;
      return highest;
    }
    case 30: {
      const bool mayBeFree = w % 5 == 0 && w > 200 && w < 1500;
      return FillModularTable(d.WidthTable, kType30Widths, 20, w, mayBeFree);
    }
    default: return 0;  // 14, 22, 28, 29
  }
}

std::int32_t HeightMaxIndex(std::int32_t type, std::int32_t requestedHeight) {
  auto& d = DamperTypeData;
  const std::int32_t h = requestedHeight;
  switch (type) {
    case 0: case 1: case 2: case 3: case 4: return 10;
    case 7: case 8: case 9: return 12;
    case 10: case 11: case 12: return 11;
    case 21: return 6;
    case 26: return 13;
    // -1 tells the caller that there is no height to choose; H is 0, unused or fixed by the width
    // index.
    case 5: case 6: case 13: case 15: case 18: case 19: case 25:
    case 16: case 17: case 31: return -1;
    case 20: case 23: case 24: case 27: {
      // Index 20 is height 1000 and 16 is 800. The narrow mounting lowers this to 10, which is
      // 500, and the actuators K78 and K79 to 9, which is 450; the actuator is tested last and so
      // decides when both apply.
      std::int32_t m = type == 27 ? 20 : 16;
      if (NarrowModularMounting()) m = 10;
      if (d.ActuatorCode == "K79" || d.ActuatorCode == "K78") m = 9;
      // The upper bound of a free height is the highest standard height in use.
      const bool mayBeFree = IsMultipleForFreeSize(type, h) && h > 200 && h < kModularHeights[static_cast<std::size_t>(m)];
      // Unlike the widths, the table is filled only as far as the limit. With m = 9 it takes ten
      // standard heights, and a free 430 goes in before 450 and makes 10 the highest index.
      return FillModularTable(d.HeightTable, kModularHeights, m + 1, h, mayBeFree);
    }
    case 30: {
      const bool mayBeFree = h % 5 == 0 && h > 200 && h < 800;
      return FillModularTable(d.HeightTable, kType30Heights, 13, h, mayBeFree);
    }
    default: return 0;  // 14, 22, 28, 29
  }
}

// Highest index that LengthFromIndex takes for the current type; 0 means one length only, -1 that
// no length can be chosen.
std::int32_t LengthMaxIndex() {
  switch (DamperTypeData.TypeIndex) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 27: return 1;
    case 7: case 8: case 9: return 4;
    case 11: case 12: return 3;
    case 10: case 13: case 15: case 19: case 25: case 26: return 0;
    case 21: return -1;
    case 20: case 23: case 24:
      // A single length remains: 355 for 22, 23 and 27, 500 for 28 and 346 for 35, as long as
      // RevOpen is not 4. This test comes before RevOpen, so these variants never offer more than
      // index 0.
      if (EBvarIn({22, 23, 27, 28, 35})) return 0;
      if (EBvarIn({41, 42, 43}) || DamperSelection.RevOpen == 4) return 1;
      return 2;
    // Lengths rise in steps of 5 up to 850. With the shortest parts 120 and 330 the first length
    // is 450 and the highest index (850 - 450) / 5 = 80.
    case 30: return vb::CLng((850 - (MinLengthL2() + BaseLengthL1())) / 5.0);
    default: return -1;  // 14, 16, 17, 18, 22, 28, 29, 31
  }
}

// Index -1 asks for the default length, which need not be the first of the series. B, H and the
// selection must already be set, because several types derive the length from them.
std::int32_t LengthFromIndex(std::int32_t i) {
  const auto& d = DamperTypeData;
  switch (d.TypeIndex) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: return i == -1 ? 500 : 400 + 100 * i;
    case 27: return i == -1 ? 500 : 400 + 100 * std::abs(i);
    case 7: case 8: case 9: return i == -1 ? 400 : 400 + 100 * i;
    case 11: case 12:
      if (i != -1) return 500 + 100 * i;
      // These defaults pass SizeAllowedForWall for every height of the series: 450 gets 600, 711
      // gets 700 and 797 gets 800.
      return d.H < 500 ? 600 : (d.H <= 750 ? 700 : 800);
    case 10: {
      // One length for each of the twelve heights of types 10 to 12, so it is read by the height
      // index and not by i.
      static const Series byHeight = {380, 380, 395, 410, 430, 450, 475, 505, 530, 610, 690, 770};
      return At(byHeight, d.HeightIndex);
    }
    case 13: {
      static const Series byWidth = {294, 294, 294, 294, 309, 354};
      return At(byWidth, d.WidthIndex);
    }
    case 15: return Type15DefaultLength();
    case 19: return 205;
    case 21: return 260;
    case 25: return d.B >= 355 ? 340 : 320;
    case 26:
      if (DamperSelection.AirDirection != 0) return d.H <= 300 ? 500 : 775;
      return d.H <= 400 ? 500 : 725;
    case 20: case 23: case 24: return LengthOfModular(i);
    case 30:
      // The default allows for the height and add-on parts, while the steps below start from the
      // base length. At height 300 without parts the default is 170 + 330 = 500, which the steps
      // reach at index 10 from 450.
      if (i == -1) return MinLengthL2Anbau() + MinLengthL1();
      return MinLengthL2() + BaseLengthL1() + 5 * i;
    default: return 0;  // 14, 16, 17, 18, 22, 28, 29, 31
  }
}

std::int32_t BaseLengthL1() { return DamperSelection.BigActuator != 0 ? 380 : 330; }

std::int32_t MinLengthL1() {
  const std::int32_t h = DamperTypeData.H;
  const bool big = DamperSelection.BigActuator != 0;
  if (DamperSelection.AnbauBySide[0] == 1) {
    // The division drops the remainder, so the length grows by 25 for each full 50 of height: 600
    // gives 25 x 13 + 100 = 425. Above 500 the big actuator makes no difference.
    if (h > 500) return 25 * (h / 50 + 1) + 100;
    if (h > 400) return 380;
    return big ? 380 : 330;
  }
  return (h > 450 || big) ? 380 : 330;
}

std::int32_t MinLengthL2Anbau() {
  const std::int32_t h = DamperTypeData.H;
  if (DamperSelection.AnbauBySide[1] != 1) return 170;
  if (h <= 400) return 120;
  if (h <= 500) return 170;
  // Same steps as in MinLengthL1 but 200 shorter: height 600 gives 25 x 13 - 100 = 225.
  return 25 * (h / 50 + 1) - 100;
}

std::int32_t MinLengthL2() {
  // A part on side 1 decides first. Only without one do situation 15 and SchuSiWi count, and 170
  // from MinLengthL2Anbau is then replaced by a shorter length.
  if (DamperSelection.AnbauBySide[1] == 1) return MinLengthL2Anbau();
  if (DamperSelection.Einbau == 15) return 20;
  return DamperSelection.SchuSiWi != 1 ? 120 : 100;
}

bool SizeInRange(std::int32_t b, std::int32_t h) {
  switch (DamperTypeData.TypeIndex) {
    case 26: return b >= h;
    // Width above 1000 and height above 800 exclude each other: 1000 x 850 is in range, 1100 x 850
    // is not.
    case 27: return b <= 1000 || h <= 800;
    default: return true;
  }
}

// Tells whether length l can be used with the current selection. The height counts only for types
// 11 and 12; type 30 takes its height from DamperTypeData.
bool SizeAllowedForWall(std::int32_t l, std::int32_t h) {
  const auto& sel = DamperSelection;
  switch (DamperTypeData.TypeIndex) {
    case 11:
    case 12:
      // The higher the damper, the longer it must be: height 400 needs at least 600, and heights
      // above 711 need exactly 800.
      return l == 800 || (l >= 700 && h <= 711) || (l >= 600 && h <= 560) || (l >= 500 && h <= 357);
    case 20:
    case 23:
    case 24:
      switch (l) {
        case 346: return sel.EBvar == 35;
        case 355: return EBvarIn({22, 23, 27}) || (sel.RevOpen != 4 && sel.Einbau == 0);
        case 400: return !EBvarIn({22, 23, 27, 28});
        case 500: return !EBvarIn({22, 23, 27});
        default: return false;
      }
    // The first lengths of the series can fail here. At height 500 without add-on parts 120 + 380
    // = 500 is needed, so the indices 0 to 9, lengths 450 to 495, are refused.
    case 30: return l >= MinLengthL2() + MinLengthL1();
    default: return true;
  }
}
