#include "silencer/engine/HousingSplit.h"

#include "foundation/modIniIO.h"
#include "silencer/engine/engine_testutil.h"

namespace {

using snx::SilencerOptions;
using testsupport::ErrorOf;

class HousingSplit : public enginetest::EngineTest {};

TEST_F(HousingSplit, LengthIsSplitAboveOneAndAHalfMetres) {
  struct Case {
    std::int32_t length, first;
  } cases[] = {{500, 0}, {1500, 0}, {1501, 750}, {1750, 750}, {2750, 1250}, {3000, 1500}};
  for (const Case& c : cases) EXPECT_EQ(snx::LengthSplitPart(c.length), c.first) << c.length;
  EXPECT_EQ(snx::HalfLengthPart(1000), 500);
  EXPECT_EQ(snx::HalfLengthPart(1499), 500);
}

TEST_F(HousingSplit, WidthIsSplitWhenTooWideForcedOrWithMoreThanEightSplitters) {
  // (KD + 100) * 8 is the widest single housing: 1600 mm for 100 mm splitters.
  EXPECT_EQ(snx::WidthSplitPart(1600, 100, 100, 8), 0);
  EXPECT_EQ(snx::WidthSplitPart(1610, 100, 100, 8), 800);
  // Nine splitters split whatever the width: four splitters and four gaps first.
  EXPECT_EQ(snx::WidthSplitPart(900, 100, 0, 9), 400);
  EXPECT_EQ(snx::WidthSplitPart(1800, 100, 100, 9), 800);
  SilencerOptions.SplitWidth = -1;
  EXPECT_EQ(snx::WidthSplitPart(1000, 200, 50, 4), 500);
}

TEST_F(HousingSplit, HeightOfTheLowerQlmHousing) {
  UsePriceList("[QLM100QPZ]\nH=150 300 600 995 1000 1500 1800\n[QLM200QPZ]\nH=150 300 1200\n");
  EXPECT_EQ(snx::HeightSplitPart(1800, 100), 0);
  EXPECT_EQ(snx::HeightSplitPart(2000, 100), 995);
  EXPECT_EQ(snx::HeightSplitPart(3610, 100), 1800);
  SilencerOptions.SplitHeight = -1;
  EXPECT_EQ(snx::HeightSplitPart(500, 100), 245);
  EXPECT_EQ(snx::HeightSplitPart(300, 100), 0);
  EXPECT_EQ(snx::HeightSplitPart(1000, 100), 600);
  // A list that ends before half the height cannot split it.
  EXPECT_EQ(ErrorOf([] { snx::HeightSplitPart(3000, 200); }), 13);
  EXPECT_EQ(ErrorOf([] { snx::HeightSplitPart(3000, 150); }), 13);  // no section at all
}

TEST_F(HousingSplit, HeightListWithATokenThatIsNoNumber) {
  UsePriceList("[QLM100QPZ]\nH=150 300 high 1800\n");
  EXPECT_EQ(ErrorOf([] { snx::HeightSplitPart(2000, 100); }), 13);
  // A height found before the bad token is taken.
  SilencerOptions.SplitHeight = -1;
  EXPECT_EQ(snx::HeightSplitPart(610, 100), 300);
  // Behind such a token the list goes on as the number format reads it.
  UsePriceList("[QLM100QPZ]\nH=150  300 1E3 1800 x\n");
  SilencerOptions.SplitHeight = 0;
  EXPECT_EQ(snx::HeightSplitPart(1990, 100), 1000);
  EXPECT_EQ(snx::HeightSplitPart(3610, 100), 1800);
  EXPECT_EQ(ErrorOf([] { snx::HeightSplitPart(3620, 100); }), 13);
}

TEST_F(HousingSplit, ModulesOfAQnColumn) {
  struct Case {
    std::int32_t height;
    std::int16_t last;
    std::vector<std::int32_t> modules;
  } cases[] = {
      {150, 0, {150}},
      {1800, 0, {1800}},
      {2000, 1, {1200, 805}},
      {3595, 1, {1800, 1800}},
      {3600, 2, {1500, 1200, 910}},
      {5390, 2, {1800, 1800, 1800}},
  };
  for (const Case& c : cases) {
    snx::ModuleHeightArray heights{};
    ASSERT_EQ(snx::ModuleHeights(c.height, 100, heights), c.last) << c.height;
    for (std::size_t i = 0; i < c.modules.size(); ++i) EXPECT_EQ(heights[i], c.modules[i]) << c.height;
  }
  snx::ModuleHeightArray heights{};
  EXPECT_EQ(ErrorOf([&] { snx::ModuleHeights(7186, 100, heights); }), 9);
}

TEST_F(HousingSplit, RepricingTakesTheStoredModules) {
  UseProject(
      "[SNXD000]\nKH=450, 450, 440 mm\n[SNXD001]\nKH=nicht geteilt\n[SNXD002]\n"
      "[SNXD003]\nKH=600, 590 mm\n[SNXD004]\nKH=600, 590\n");
  snx::gRepricing = -1;
  struct Case {
    const char* section;
    std::int16_t last;
    std::vector<std::int32_t> modules;
  } cases[] = {
      {"SNXD000", 2, {450, 450, 440}},
      {"SNXD001", 0, {1340}},
      {"SNXD002", 0, {1340}},
      {"SNXD003", 1, {600, 590}},
      // Without the unit behind the list its last module still counts.
      {"SNXD004", 1, {600, 590}},
  };
  for (const Case& c : cases) {
    snx::gPositionSection = c.section;
    snx::ModuleHeightArray heights{-1, -1, -1, -1};
    ASSERT_EQ(snx::ModuleHeights(1340, 100, heights), c.last) << c.section;
    for (std::size_t i = 0; i < c.modules.size(); ++i) EXPECT_EQ(heights[i], c.modules[i]) << c.section;
    // The same from the position's lines as the run has read them.
    IniSectionView lines;
    IniReadSection(c.section, gProjectFile, lines);
    snx::gRepricingPosition = &lines;
    snx::ModuleHeightArray fromLines{-1, -1, -1, -1};
    EXPECT_EQ(snx::ModuleHeights(1340, 100, fromLines), c.last) << c.section;
    EXPECT_EQ(fromLines, heights) << c.section;
    snx::gRepricingPosition = nullptr;
  }
}

}  // namespace
