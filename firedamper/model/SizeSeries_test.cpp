// Size series, free sizes of the modular types, lengths and size checks.
#include "firedamper/model/SizeSeries.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/fdmodel_testutil.h"

namespace {

using fdtest::ErrorOf;

class SizeSeriesTest : public fdtest::ModelTest {
 protected:
  std::vector<std::int32_t> Widths(std::int32_t highest) const {
    return {DamperTypeData.WidthTable.begin(), DamperTypeData.WidthTable.begin() + highest + 1};
  }
  std::vector<std::int32_t> Heights(std::int32_t highest) const {
    return {DamperTypeData.HeightTable.begin(), DamperTypeData.HeightTable.begin() + highest + 1};
  }
};

TEST_F(SizeSeriesTest, FreeWidthOfTheModularTypes) {
  struct Case {
    std::int32_t type, requested, highest, at, value;
  };
  const Case cases[] = {
      {24, 1205, 29, 25, 1205},  // a multiple of 5 is free for 24 and 27
      {27, 1205, 29, 26, 1250},
      {20, 1205, 28, 25, 1250},  // types 20 and 23 need a multiple of 10
      {23, 1210, 29, 25, 1210},
      {20, 1500, 28, 28, 1500},  // the ends of the range are never free
      {20, 200, 28, 0, 200},
      {24, 450, 28, 9, 450},     // a standard width is no free width
      {30, 1205, 20, 17, 1205},  // type 30: 900 to 1500 in steps of 100
      {30, 1500, 19, 19, 1500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.requested);
    DamperTypeData.WidthTable = {};
    EXPECT_EQ(WidthMaxIndex(c.type, c.requested), c.highest);
    EXPECT_EQ(DamperTypeData.WidthTable[c.at], c.value);
  }
  WidthMaxIndex(24, 1205);
  const std::vector<std::int32_t> expected = {200, 225, 250, 275, 300, 325, 350, 375, 400, 450,
                                              500, 550, 600, 650, 700, 750, 800, 850, 900, 950,
                                              1000, 1050, 1100, 1150, 1200, 1205, 1250, 1300, 1400, 1500};
  EXPECT_EQ(Widths(29), expected);
}

TEST_F(SizeSeriesTest, ModularWidthAndHeightLimitsOfTheMounting) {
  DamperSelection.Einbau = 7;
  DamperSelection.RevOpen = 4;
  EXPECT_EQ(WidthMaxIndex(20, 0), 10);
  EXPECT_EQ(DamperTypeData.WidthTable[10], 500);
  EXPECT_EQ(HeightMaxIndex(20, 0), 10);
  DamperSelection.AnschlussBySide = {1, 0};
  EXPECT_EQ(WidthMaxIndex(20, 0), 28);
  EXPECT_EQ(HeightMaxIndex(20, 0), 16);
  DamperSelection = {};
  DamperSelection.EBvar = 28;
  DamperSelection.ActuatorSide = 3;
  EXPECT_EQ(WidthMaxIndex(23, 0), 16);
  DamperSelection = {};
  DamperTypeData.ActuatorCode = "K78";
  EXPECT_EQ(WidthMaxIndex(27, 0), 16);
  EXPECT_EQ(HeightMaxIndex(27, 0), 9);
  EXPECT_EQ(DamperTypeData.HeightTable[9], 450);
  EXPECT_EQ(HeightMaxIndex(27, 445), 10);
  EXPECT_EQ(DamperTypeData.HeightTable[9], 445);
  EXPECT_EQ(DamperTypeData.HeightTable[10], 450);
  DamperTypeData.ActuatorCode = "K01";
  EXPECT_EQ(HeightMaxIndex(27, 0), 20);
  EXPECT_EQ(DamperTypeData.HeightTable[20], 1000);
  EXPECT_EQ(HeightMaxIndex(24, 0), 16);
  EXPECT_EQ(DamperTypeData.HeightTable[16], 800);
  EXPECT_EQ(HeightMaxIndex(24, 805), 16);  // not below the highest height in use
  EXPECT_EQ(HeightMaxIndex(24, 795), 17);
  EXPECT_EQ(HeightMaxIndex(20, 795), 16);  // type 20 needs a multiple of 10
}

TEST_F(SizeSeriesTest, Type30FreeHeight) {
  EXPECT_EQ(HeightMaxIndex(30, 795), 13);
  EXPECT_EQ(DamperTypeData.HeightTable[12], 795);
  EXPECT_EQ(DamperTypeData.HeightTable[13], 800);
  EXPECT_EQ(HeightMaxIndex(30, 805), 12);
  EXPECT_EQ(DamperTypeData.HeightTable[12], 800);
  EXPECT_EQ(HeightMaxIndex(30, 800), 12);
}

TEST_F(SizeSeriesTest, HighestIndicesOfTheFixedSeries) {
  struct Case {
    std::int32_t type, xe, width, height;
  };
  const Case cases[] = {
      {0, 0, 16, 10}, {7, 0, 16, 12},  {10, 0, 16, 11}, {5, 0, 10, -1}, {13, 0, 5, -1},
      {15, 0, 3, -1}, {17, 0, 3, -1},  {21, 0, 9, 6},   {26, 0, 25, 13}, {14, 0, 0, 0},
      {16, 0, 6, -1}, {16, 4, 6, -1},  {16, 3, 3, -1},  {16, 7, 0, -1}, {31, 0, 4, -1},
      {31, 4, 6, -1}, {31, 2, 3, -1},  {25, 0, 17, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " family " << c.xe);
    DamperSelection.XeTyp = c.xe;
    EXPECT_EQ(WidthMaxIndex(c.type, 0), c.width);
    EXPECT_EQ(HeightMaxIndex(c.type, 0), c.height);
  }
  DamperTypeData.ActuatorCode = "K82";
  EXPECT_EQ(WidthMaxIndex(25, 0), 9);
  DamperTypeData.ActuatorCode = "K01";
  DamperSelection.Einbau = 13;
  EXPECT_EQ(WidthMaxIndex(25, 0), 13);
}

TEST_F(SizeSeriesTest, SizesFromTheSeries) {
  struct Case {
    std::int32_t type, xe, w, h, b, hh, l;
  };
  const Case cases[] = {
      {16, 0, 6, 0, 480, 315, 355}, {16, 3, 1, 0, 440, 200, 400}, {31, 4, 6, 0, 600, 250, 600},
      {17, 0, 2, 0, 500, 248, 0},   {26, 0, 25, 13, 1500, 800, -7}, {21, 0, 9, 6, 800, 250, -7},
      {10, 0, 16, 0, 1500, 225, -7}, {5, 0, 10, 0, 800, 0, -7},     {25, 0, 17, 0, 800, 77, -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    DamperSelection.XeTyp = c.xe;
    DamperTypeData = {};
    DamperTypeData.TypeIndex = c.type;
    DamperTypeData.WidthIndex = c.w;
    DamperTypeData.HeightIndex = c.h;
    DamperTypeData.H = 77;  // round types 18, 19, 25 leave H alone
    DamperTypeData.L = -7;
    SizeFromIndex();
    EXPECT_EQ(DamperTypeData.B, c.b);
    EXPECT_EQ(DamperTypeData.H, c.hh);
    EXPECT_EQ(DamperTypeData.L, c.l);
  }
}

TEST_F(SizeSeriesTest, IndexOutsideASeriesRaisesNine) {
  struct Case {
    std::int32_t type, w, h;
  };
  const Case cases[] = {{0, 17, 0}, {0, 0, 11}, {13, 6, 0}, {21, 10, 0}, {26, 0, 14},
                        {17, 4, 0}, {24, 31, 0}, {30, 0, 25}, {16, 7, 0}, {25, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    DamperTypeData.TypeIndex = c.type;
    DamperTypeData.WidthIndex = c.w;
    DamperTypeData.HeightIndex = c.h;
    EXPECT_EQ(ErrorOf([] { SizeFromIndex(); }), 9);
  }
  // Type 10's lengths follow the height index.
  DamperTypeData.TypeIndex = 10;
  DamperTypeData.HeightIndex = 12;
  EXPECT_EQ(ErrorOf([] { LengthFromIndex(-1); }), 9);
}

// The width list of every type and outlet family is the one SizeFromIndex
// takes B from: item for item, and an index behind it raises 9 there.
TEST_F(SizeSeriesTest, TheWidthListIsTheOneOfTheSizes) {
  for (std::int32_t type = 0; type <= 31; ++type) {
    for (std::int32_t xe = 0; xe <= 7; ++xe) {
      SCOPED_TRACE(testing::Message() << type << " " << xe);
      DamperTypeData = {};
      DamperSelection.XeTyp = xe;
      DamperTypeData.TypeIndex = type;
      WidthMaxIndex(type, 450);  // the modular types' table, with a free width
      const std::span<const std::int32_t> widths = WidthSeries();
      if (!widths.data()) continue;
      ASSERT_FALSE(widths.empty());
      for (size_t w = 0; w <= widths.size(); ++w) {
        DamperTypeData.WidthIndex = static_cast<std::int32_t>(w);
        DamperTypeData.HeightIndex = 0;
        if (w == widths.size()) {
          EXPECT_EQ(ErrorOf([] { SizeFromIndex(); }), 9);
        } else {
          SizeFromIndex();
          EXPECT_EQ(DamperTypeData.B, widths[w]) << w;
        }
      }
    }
  }
  // The types without sizes and a ceiling family without a list have none.
  for (std::int32_t type : {14, 22, 28, 29}) {
    DamperTypeData.TypeIndex = type;
    EXPECT_EQ(WidthSeries().data(), nullptr) << type;
  }
  DamperTypeData.TypeIndex = 16;
  DamperSelection.XeTyp = 7;
  EXPECT_EQ(WidthSeries().data(), nullptr);
}

TEST_F(SizeSeriesTest, Type11LengthAndWall) {
  SetupType(11, 0, 8);
  DamperTypeData.H = 634;
  EXPECT_EQ(LengthFromIndex(-1), 700);
  EXPECT_FALSE(SizeAllowedForWall(600, 634));
  EXPECT_TRUE(SizeAllowedForWall(700, 634));
  EXPECT_TRUE(SizeAllowedForWall(800, 797));
  EXPECT_FALSE(SizeAllowedForWall(700, 797));
  EXPECT_TRUE(SizeAllowedForWall(500, 357));
  EXPECT_EQ(LengthMaxIndex(), 3);
  EXPECT_EQ(LengthFromIndex(3), 800);
  DamperTypeData.H = 450;
  EXPECT_EQ(LengthFromIndex(-1), 600);
  DamperTypeData.H = 751;
  EXPECT_EQ(LengthFromIndex(-1), 800);
}

TEST_F(SizeSeriesTest, LengthsOfTheFixedTypes) {
  struct Case {
    std::int32_t type, w, h, index, highest, length;
  };
  const Case cases[] = {
      {0, 0, 0, -1, 1, 500},   {0, 0, 0, 1, 1, 500},   {6, 0, 0, 0, 1, 400},  {7, 0, 0, -1, 4, 400},
      {7, 0, 0, 4, 4, 800},    {10, 0, 11, -1, 0, 770}, {10, 0, 2, 5, 0, 395}, {13, 5, 0, -1, 0, 354},
      {13, 4, 0, 0, 0, 309},   {15, 0, 0, -1, 0, 123},  {19, 0, 0, 0, 0, 205}, {21, 0, 0, -1, -1, 260},
      {25, 10, 0, -1, 0, 340}, {25, 9, 0, 0, 0, 320},   {14, 0, 0, -1, -1, 0}, {18, 0, 0, -1, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.index);
    SetupType(c.type, c.w, c.h);
    EXPECT_EQ(LengthMaxIndex(), c.highest);
    EXPECT_EQ(LengthFromIndex(c.index), c.length);
  }
  DamperTypeData.TypeIndex = 27;
  EXPECT_EQ(LengthFromIndex(-2), 600);
}

TEST_F(SizeSeriesTest, Type26LengthByAirDirectionAndHeight) {
  struct Case {
    std::int32_t air, h, length;
  };
  const Case cases[] = {{1, 300, 500}, {1, 325, 775}, {0, 400, 500}, {0, 450, 725}};
  for (const auto& c : cases) {
    DamperSelection.AirDirection = c.air;
    DamperTypeData.TypeIndex = 26;
    DamperTypeData.H = c.h;
    EXPECT_EQ(LengthFromIndex(-1), c.length) << c.air << " " << c.h;
  }
}

TEST_F(SizeSeriesTest, ModularLengthsByInstallationVariant) {
  struct Case {
    std::int32_t type, einbau, ebvar, revOpen, highest, l0, l1, l2, defaultLength;
  };
  const Case cases[] = {
      {24, 1, 0, 0, 2, 355, 400, 500, 500},
      {24, 1, 22, 0, 0, 355, 400, 500, 355},  // the short variants allow 355
      {23, 1, 35, 0, 0, 346, 400, 500, 346},
      {20, 1, 28, 0, 0, 500, 400, 500, 500},
      {24, 1, 41, 0, 1, 400, 500, 500, 500},
      {24, 1, 0, 4, 1, 400, 500, 500, 500},
      {24, 0, 0, 0, 2, 355, 400, 500, 500},   // not installed: no default of 355
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " variant " << c.ebvar << " opening " << c.revOpen);
    DamperSelection.Einbau = c.einbau;
    DamperSelection.EBvar = c.ebvar;
    DamperSelection.RevOpen = c.revOpen;
    DamperTypeData.TypeIndex = c.type;
    EXPECT_EQ(LengthMaxIndex(), c.highest);
    EXPECT_EQ(LengthFromIndex(0), c.l0);
    EXPECT_EQ(LengthFromIndex(1), c.l1);
    EXPECT_EQ(LengthFromIndex(2), c.l2);
    EXPECT_EQ(LengthFromIndex(3), 0);
    EXPECT_EQ(LengthFromIndex(-1), c.defaultLength);
  }
}

TEST_F(SizeSeriesTest, ModularWallRule) {
  DamperTypeData.TypeIndex = 24;
  DamperSelection.EBvar = 35;
  DamperSelection.Einbau = 1;
  EXPECT_TRUE(SizeAllowedForWall(346, 0));
  EXPECT_FALSE(SizeAllowedForWall(355, 0));
  DamperSelection.EBvar = 0;
  DamperSelection.Einbau = 0;
  EXPECT_TRUE(SizeAllowedForWall(355, 0));
  DamperSelection.RevOpen = 4;
  EXPECT_FALSE(SizeAllowedForWall(355, 0));
  DamperSelection.EBvar = 28;
  EXPECT_FALSE(SizeAllowedForWall(400, 0));
  EXPECT_TRUE(SizeAllowedForWall(500, 0));
  DamperSelection.EBvar = 27;
  EXPECT_FALSE(SizeAllowedForWall(500, 0));
  EXPECT_FALSE(SizeAllowedForWall(450, 0));
}

TEST_F(SizeSeriesTest, Type30PartLengths) {
  DamperTypeData.TypeIndex = 30;
  DamperTypeData.H = 600;
  DamperSelection.AnbauBySide = {1, 1};
  EXPECT_EQ(MinLengthL1(), 425);
  EXPECT_EQ(MinLengthL2Anbau(), 225);
  EXPECT_EQ(MinLengthL2(), 225);
  EXPECT_EQ(LengthFromIndex(-1), 650);
  EXPECT_EQ(BaseLengthL1(), 330);
  EXPECT_EQ(LengthMaxIndex(), 59);  // (850 - 555) / 5
  EXPECT_EQ(LengthFromIndex(2), 225 + 330 + 10);
  EXPECT_TRUE(SizeAllowedForWall(650, 600));
  EXPECT_FALSE(SizeAllowedForWall(649, 600));

  DamperSelection.AnbauBySide = {0, 0};
  DamperTypeData.H = 400;
  EXPECT_EQ(MinLengthL1(), 330);
  EXPECT_EQ(MinLengthL2Anbau(), 170);
  EXPECT_EQ(MinLengthL2(), 120);
  DamperSelection.SchuSiWi = 1;
  EXPECT_EQ(MinLengthL2(), 100);
  DamperSelection.Einbau = 15;
  EXPECT_EQ(MinLengthL2(), 20);
  DamperSelection.BigActuator = -1;
  EXPECT_EQ(BaseLengthL1(), 380);
  EXPECT_EQ(MinLengthL1(), 380);
  EXPECT_EQ(LengthMaxIndex(), 90);  // (850 - (20 + 380)) / 5
}

TEST_F(SizeSeriesTest, RangeOfTypes26And27) {
  DamperTypeData.TypeIndex = 26;
  EXPECT_TRUE(SizeInRange(400, 400));
  EXPECT_FALSE(SizeInRange(400, 450));
  DamperTypeData.TypeIndex = 27;
  EXPECT_TRUE(SizeInRange(1000, 1000));
  EXPECT_TRUE(SizeInRange(1500, 800));
  EXPECT_FALSE(SizeInRange(1050, 850));
  DamperTypeData.TypeIndex = 24;
  EXPECT_TRUE(SizeInRange(1050, 850));
}

}  // namespace
