// Variant and size counts, neck bounds, diameters, heights and the rules
// that admit variants and sizes.
#include "airoutlet/model/SizesNecks.h"

#include <gtest/gtest.h>

#include <vector>

#include "airoutlet/model/model_testutil.h"

namespace {

using modeltest::ErrorOf;

// Pins the lookups for each outlet type against literal rows of expected results, with one test
// per group of functions. The counts are highest indices, not numbers of entries, so a loop over
// sizes has to include the count itself: type 6 has sizes 0 to 3. No state passes between the
// calls, so rows can be added in any order. The neck tests keep three outcomes apart: a real
// value, a 0 or -1 in its place, and the subscript error, which ErrorOf turns into a code to
// compare.
TEST(SizesNecksTest, CountsById) {
  const std::int16_t variants[] = {7, 5, 5, 6, 6, 2, 2, 1, 2, 1, 2, 1, 2, 3, 8};
  const std::int16_t sizes[] = {6, 4, 6, 11, 11, 3, 3, 3, 4, 4, 8, 8, 4, 3, 6};
  for (std::int16_t id = 1; id <= 15; ++id) {
    EXPECT_EQ(VariantCount(id), variants[id - 1]) << id;
    EXPECT_EQ(SizeCount(id), sizes[id - 1]) << id;
  }
  // 0 and 16 are the nearest ids outside 1 to 15, and -1 stands for a negative id; each must raise
  // the error and not return a count.
  for (std::int16_t id : {0, 16, -1}) {
    EXPECT_EQ(ErrorOf([&] { VariantCount(id); }), vb::errSubscript) << id;
    EXPECT_EQ(ErrorOf([&] { SizeCount(id); }), vb::errSubscript) << id;
  }
}

// A row of three zeros has two meanings. For type 15 variant 8 size 0 it is the real neck number
// 0, a 100 mm neck, while for type 2 it says that the rules do not cover the id.
struct NeckCase {
  std::int16_t id, variant, size;
  std::int16_t min, max, preferred;
};

TEST(SizesNecksTest, NeckBounds) {
  const NeckCase cases[] = {
      {6, 0, 2, 2, 8, 5},        // caption 500
      {6, 0, 0, 0, 5, 3},        // 325
      {6, 1, 2, 1, 4, 4},        {6, 2, 3, 2, 2, 2},
      {7, 0, 4, 5, 11, 10},      // 800
      {14, 3, 2, -1, -1, -1},    // no neck
      {14, 1, 1, 0, 1, 1},       {9, 2, 4, 3, 3, 3},
      {11, 0, 3, 2, 8, 5},       // "500(24)"
      {11, 1, 6, 1, 6, 6},       // "600(32)"
      {12, 1, 8, 3, 3, 3},       // "800(64)"
      {8, 0, 1, 1, 6, 5},        {10, 1, 0, 0, 0, 0},
      {15, 8, 0, 0, 0, 0},       {15, 8, 6, 4, 6, 5},       {15, 8, 3, 1, 2, 2},
      {15, 0, 4, 4, 4, 4},       {15, 3, 6, 6, 6, 6},
      {2, 0, 1, 0, 0, 0},        // ids outside the rules
      {6, 0, 5, 0, 0, 0},        // no caption: no size class
  };
  for (const NeckCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.id << " " << c.variant << "/" << c.size);
    EXPECT_EQ(MinNeckNumber(c.id, c.variant, c.size), c.min);
    EXPECT_EQ(MaxNeckNumber(c.id, c.variant, c.size), c.max);
    EXPECT_EQ(PreferredNeckNumber(c.id, c.variant, c.size), c.preferred);
  }
  // A round family has two variants only.
  EXPECT_EQ(ErrorOf([] { MinNeckNumber(8, 2, 1); }), vb::errSubscript);
  // Type 15 ends at size index 6, which still gives necks 4 to 6 above, so 7 is the first index
  // past the end.
  EXPECT_EQ(ErrorOf([] { MaxNeckNumber(15, 8, 7); }), vb::errSubscript);
}

TEST(SizesNecksTest, DiametersAndHeights) {
  struct Case {
    std::int16_t id, variant, neck, diameter, height;
  };
  // Variant 3 of type 14 has no neck, and it answers -1 even for neck number -1, so the number is
  // not checked there. For a variant with necks the same -1 raises the error, as the last check
  // shows.
  const Case cases[] = {
      {6, 0, 5, 200, 290},   {6, 1, 11, 355, 445}, {14, 2, 3, 315, 287},
      {14, 3, 0, -1, -1},    {14, 3, -1, -1, -1},  {13, 4, 0, 0, 0},
      {8, 0, 0, 100, 190},   {10, 1, 2, 250, 200}, {12, 2, 0, 0, 0},
      {15, 0, 6, 355, 71},   {15, 1, 2, 160, 71},  {15, 2, 0, 100, -1},
      {15, 3, 6, 280, 154},  {15, 5, 3, 180, 210}, {15, 8, 5, 280, 375},
      {15, 8, 0, 100, 195},  {4, 0, 0, 0, 0},      {16, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.id << " " << c.variant << "/" << c.neck);
    EXPECT_EQ(NeckDiameter(c.id, c.variant, c.neck), c.diameter);
    // A known diameter does not imply a known height: variant 2 of type 15 has a 100 mm neck but
    // height -1. In the rows of type 6 the height is the diameter plus 90 mm, as in 200 to 290 and
    // 355 to 445.
    EXPECT_EQ(BoxHeight(c.id, c.variant, c.neck), c.height);
  }
  // A neck number beyond its list.
  EXPECT_EQ(ErrorOf([] { NeckDiameter(6, 0, 12); }), vb::errSubscript);
  // The lists differ by variant: neck 11 is valid for variant 1 of type 6, while 4 is already too
  // high for variant 2.
  EXPECT_EQ(ErrorOf([] { NeckDiameter(6, 2, 4); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([] { BoxHeight(15, 8, 7); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([] { NeckDiameter(15, 2, -1); }), vb::errSubscript);
}

// The allowed sizes of a type as a string of '+' and '-' by size index.
std::string Allowed(std::int16_t id, std::int16_t variant, std::int16_t supply, std::int16_t grid,
                    int sizes) {
  std::string s;
  for (std::int16_t size = 0; size < sizes; ++size) {
    // Only the exact value -1 counts as allowed, so a result of 1 for true would show up as '-'
    // and fail the row.
    s += SizeAllowed(id, variant, size, supply, grid) == -1 ? '+' : '-';
  }
  return s;
}

TEST(SizesNecksTest, SizeAllowed) {
  struct Case {
    std::int16_t id, variant, supply, grid;
    const char* allowed;
  };
  // With grid 0 a refusal comes from type, variant, size and air direction alone. A real grid
  // narrows the choice: variant 0 of type 11 takes sizes 0 to 6 at 600, but only 7 and 8 at 800.
  const Case cases[] = {
      {6, 0, -1, 0, "++++"},      {6, 0, -1, 600, "---+"},   {6, 0, -1, 625, "---+"},
      {6, 0, -1, 800, "----"},    {14, 3, 0, 600, "---+"},   {12, 1, 0, 825, "+++++++++"},
      {15, 2, -1, 0, "-++++++"},  {15, 0, -1, 0, "+++++++"}, {15, 0, -1, 800, "-------"},
      {15, 6, 0, 600, "-------"}, {15, 6, 0, 0, "+++++++"},  {15, 8, 0, 625, "+++++++"},
      {11, 0, 0, 600, "+++++++--"}, {11, 0, 0, 800, "-------++"},
      {7, 0, 0, 600, "++++-"},    {9, 0, 0, 825, "----+"},   {13, 2, -1, 0, "+++++"},
      {2, 0, 0, 0, "+++++"},      {2, 0, -1, 0, "+++-+"},    {2, 2, 0, 0, "+++-+"},
      {2, 0, 0, 800, "-----"},
      {3, 0, 0, 0, "+++++++"},    {3, 0, -1, 0, "+++-+-+"},  {3, 0, 0, 800, "----++-"},
      {3, 0, 0, 600, "++++--+"},
      {4, 3, 0, 0, "++++++++++++"}, {4, 0, 0, 0, "-+-+-+---+--"}, {4, 0, -1, 0, "------------"},
      {4, 2, 0, 0, "------------"}, {4, 5, -1, 600, "-------+++++"},
      {5, 5, -1, 800, "------------"},
  };
  for (const Case& c : cases) {
    // The length of the expected string decides how many sizes are asked, so a string that is too
    // short would leave the last sizes untested without failing.
    const int sizes = static_cast<int>(std::string(c.allowed).size());
    EXPECT_EQ(Allowed(c.id, c.variant, c.supply, c.grid, sizes), c.allowed)
        << c.id << " variant " << c.variant << " supply " << c.supply << " grid " << c.grid;
  }
}

TEST(SizesNecksTest, VariantAllowed) {
  // Allowed variants of a type as '+'/'-' by variant index 0 to 8.
  auto allowed = [](std::int16_t id, std::int16_t supply, std::int16_t damper,
                    std::int16_t ceiling) {
    std::string s;
    // Nine indices are asked whatever the type. Type 6 ends at variant 2, yet its row is all
    // pluses, so a '+' does not prove that the variant exists.
    for (std::int16_t v = 0; v <= 8; ++v) {
      s += VariantAllowed(id, v, supply, damper, ceiling) ? '+' : '-';
    }
    return s;
  };
  struct Case {
    std::int16_t id, supply, damper, ceiling;
    const char* allowed;
  };
  // The damper flag can swap the variant: for type 2 with supply 0 and ceiling -1, damper 0 admits
  // variant 0 only and damper -1 admits variant 1 only.
  const Case cases[] = {
      {15, 0, 0, -1, "++++----+"}, {15, 0, 0, 0, "--+-----+"},  {15, -1, -1, 0, "--+-----+"},
      {2, 0, 0, -1, "+--------"},  {2, 0, -1, -1, "-+-------"}, {3, 0, 0, 0, "--+-+-+-+"},
      {3, 0, -1, 0, "---+-+-+-"},
      {4, 0, -1, 0, "-+--+----"},  {4, -1, -1, 0, "-+----+--"}, {5, 0, 0, -1, "+-++-----"},
      {5, -1, 0, 0, "--+--+---"},
      {6, 0, -1, 0, "+++++++++"},  {14, -1, 0, -1, "+++++++++"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(allowed(c.id, c.supply, c.damper, c.ceiling), c.allowed)
        << c.id << " supply " << c.supply << " damper " << c.damper << " ceiling " << c.ceiling;
  }
  EXPECT_EQ(VariantAllowed(15, 8, 0, 0, 0), -1);  // true is -1
  EXPECT_EQ(VariantAllowed(15, 0, 0, 0, 0), 0);
}

}  // namespace
