// The judgement of one size: the request and limits read from the boxes,
// the operating point found on each road, and the class and the reasons
// of a size that misses.
#include "flowcontroller/model/SizeEvaluation.h"

#include <cmath>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/SETTINGS.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using namespace vcx;

class SizeEvaluationTest : public vcxtest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // dPa, Vaa, Lwa, Lxa and their tolerances.
    ControllerLimits.Values = {300, 10, 60, 60, 5, 2, 5, 5};
  }
  void TearDown() override {
    ControllerLimits = {};
    ModelTest::TearDown();
  }
  // Judges the size at (col, row) with a request typed into the boxes.
  SizeCellStatus Judge(std::int32_t type, std::int32_t col, std::int32_t row, const std::array<std::string, 7>& boxes,
                       std::int32_t silencer = 0) {
    SelectSize(type, 0, 0, 0);
    limits = ReadCalcRequest(boxes);
    ControllerSizeData.Type = type;
    ControllerSizeData.Col = col;
    ControllerSizeData.Row = row;
    ControllerSizeData.Silencer = silencer;
    flags.fill(0);
    return BewerteGroesse(limits, evaluated, flags);
  }
  std::string Raised() const {
    std::string s;
    for (int n = 0; n < 16; ++n)
      if (flags[static_cast<size_t>(n)] != 0) s += std::to_string(n) + " ";
    return s;
  }
  CalcRequest limits;
  CalcValues evaluated;
  CalcErrorFlagSet flags{};
};

TEST_F(SizeEvaluationTest, TheRequestAndItsLimitsComeFromTheBoxesAndTheSettings) {
  SelectSize(kXT1, 0, 0, 0);  // highest velocity 16 m/s
  CalcRequest r = ReadCalcRequest({"1200.6", "", "", "35", "", "200=", ""});
  EXPECT_EQ(r.Request.V, 1201);
  EXPECT_DOUBLE_EQ(r.Request.Lw, 35);
  EXPECT_DOUBLE_EQ(r.UpperLimit.dP, 300.1);
  EXPECT_DOUBLE_EQ(r.UpperLimit.Lw, 60.04);
  EXPECT_DOUBLE_EQ(r.UpperLimit.va, 10.04);
  EXPECT_EQ(r.UpperLimit.B, 200);
  EXPECT_EQ(r.LowerLimit.B, 200);  // fixed
  EXPECT_EQ(r.UpperLimit.H, 99999);
  EXPECT_EQ(r.LowerLimit.H, 0);
  EXPECT_DOUBLE_EQ(r.UpperBand.dP, 305.1);
  EXPECT_DOUBLE_EQ(r.LowerBand.dP, -5);
  EXPECT_DOUBLE_EQ(r.LowerBand.va, -2);
  EXPECT_DOUBLE_EQ(r.UpperBand.va, 12.04);

  // A request above the user's limit raises the limit; the velocity band
  // stops at the type's highest velocity; a width without "=" is a maximum.
  r = ReadCalcRequest({"", "450", "15.5", "", "", "400", "300="});
  EXPECT_DOUBLE_EQ(r.UpperLimit.dP, 450);
  EXPECT_DOUBLE_EQ(r.UpperLimit.va, 15.5);
  EXPECT_DOUBLE_EQ(r.UpperBand.va, 16);
  EXPECT_EQ(r.UpperLimit.B, 400);
  EXPECT_EQ(r.LowerLimit.B, 0);
  EXPECT_EQ(r.LowerLimit.H, 300);
}

TEST_F(SizeEvaluationTest, AnyTwoOfTheThreeInputGroupsSuffice) {
  struct Case {
    std::array<std::string, 7> boxes;
    int empty;
  } cases[] = {
      {{"1200", "", "", "35", "", "", ""}, 1},
      {{"1200", "", "", "", "", "", ""}, 2},
      {{"", "", "4", "", "", "", ""}, 2},
      {{"", "100", "", "", "30", "", ""}, 1},
      {{"", "", "", "", "", "", ""}, 3},
      {{"", "100", "4", "35", "", "", ""}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(EmptyInputGroups(ReadCalcRequest(c.boxes).Request), c.empty) << c.boxes[0];
}

TEST_F(SizeEvaluationTest, ACellThatFormsNoSizeIsInoperableBeforeAnyFlowIsComputed) {
  // XN2: 200 wide and 250 high, and 400 wide and 100 high, do not exist.
  struct Case {
    std::int32_t col, row;
  } cases[] = {{0, 3}, {2, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Judge(kXN2, c.col, c.row, {"1000", "100", "", "", "", "", ""}), 4) << c.col;
    EXPECT_EQ(Raised(), "11 ");
    EXPECT_EQ(evaluated.V, 0);
    EXPECT_EQ(evaluated.L, ControllerSizeData.L);
  }
}

TEST_F(SizeEvaluationTest, ASilencerNeedsAFlowAndAPressureDifference) {
  // No flow and no velocity; a flow without a pressure difference.
  for (const std::array<std::string, 7>& boxes :
       {std::array<std::string, 7>{"", "100", "", "35", "", "", ""},
        std::array<std::string, 7>{"800", "", "", "35", "", "", ""}}) {
    for (std::int32_t col = 0; col <= MaxSizeColumn(kXT1); ++col) {
      EXPECT_EQ(Judge(kXT1, col, 0, boxes, kQRW600), 4) << col;
      EXPECT_EQ(Raised(), "14 ") << col;
    }
  }
}

TEST_F(SizeEvaluationTest, WithFlowAndVelocityTheSmallerFlowGoverns) {
  // XT1 80 mm: 0.005027 m², 4 m/s carry 72.4 m³/h, less than the 100
  // asked for. XT1 125 mm: 0.01227 m², 4 m/s carry 176.7 m³/h, so the 150
  // asked for govern at 150 / 3600 / 0.01227 = 3.395 m/s.
  Judge(kXT1, 0, 0, {"100", "100", "4", "", "", "", ""});
  EXPECT_EQ(evaluated.V, 72);
  EXPECT_DOUBLE_EQ(evaluated.va, 4);
  Judge(kXT1, 2, 0, {"150", "100", "4", "", "", "", ""});
  EXPECT_EQ(evaluated.V, 150);
  EXPECT_NEAR(evaluated.va, 3.3953, 1e-4);
}

TEST_F(SizeEvaluationTest, AGivenSoundPowerPassesWithinATenthAndMissesBeyond) {
  // XT1 200 mm at 800 m³/h and 100 Pa: its in-duct sound power, then the
  // same size asked for 0.05 dB and 0.2 dB less.
  ASSERT_LT(Judge(kXT1, 4, 0, {"800", "100", "", "", "", "", ""}), 4);
  const double lw = evaluated.Lw;
  ASSERT_GT(lw, 25);
  const std::string justBelow = std::to_string(lw - 0.05), below = std::to_string(lw - 0.2);
  EXPECT_NE(Judge(kXT1, 4, 0, {"800", "100", "", justBelow, "", "", ""}), 1);
  EXPECT_EQ(flags[2], 0);
  EXPECT_EQ(Judge(kXT1, 4, 0, {"800", "100", "", below, "", "", ""}), 1);
  EXPECT_EQ(Raised(), "2 ");
}

TEST_F(SizeEvaluationTest, AComputedPressureWithinItsToleranceReachesTheLimitBeyondItLeavesTheBand) {
  // No pressure difference given: the size works at the highest one that
  // keeps 55 dB(A), a whole number of Pa, whatever the limit.
  ControllerLimits.Values = {999, 16, 80, 80, 5, 2, 5, 5};
  ASSERT_LT(Judge(kXT1, 4, 0, {"800", "", "", "55", "", "", ""}), 4);
  const double dp = evaluated.dP;
  ASSERT_EQ(dp, std::round(dp));
  ControllerLimits.Values[0] = static_cast<std::int32_t>(dp) - 2;
  EXPECT_EQ(Judge(kXT1, 4, 0, {"800", "", "", "55", "", "", ""}), 3);
  EXPECT_EQ(Raised(), "");
  ControllerLimits.Values[0] = static_cast<std::int32_t>(dp) - 6;
  EXPECT_EQ(Judge(kXT1, 4, 0, {"800", "", "", "55", "", "", ""}), 2);
  EXPECT_EQ(Raised(), "1 ");
}

TEST_F(SizeEvaluationTest, AFixedWidthRefusesTheNarrowerAndTheWiderSizes) {
  // XN2 400 mm wide fixed, height open: 300 and 500 wide miss it.
  struct Case {
    std::int32_t col;
    const char* flag;
  } cases[] = {{1, "6 "}, {3, "7 "}};
  for (const Case& c : cases) {
    EXPECT_EQ(Judge(kXN2, c.col, 4, {"1500", "150", "", "", "", "400=", ""}), 1) << c.col;
    EXPECT_EQ(Raised(), c.flag) << c.col;
  }
  EXPECT_EQ(limits.UpperLimit.H, 99999);
  EXPECT_EQ(limits.LowerLimit.H, 0);
}

TEST_F(SizeEvaluationTest, TheControllerWorksWithWhatTheSilencerLeavesOfTheGivenPressure) {
  Judge(kXT1, 4, 0, {"800", "100", "", "", "", "", ""}, kQRW600);
  const double drop = SilencerPressureDrop(evaluated.va);
  ASSERT_GT(drop, 0);
  EXPECT_DOUBLE_EQ(evaluated.dP, 100 - drop);
}

TEST_F(SizeEvaluationTest, ASizeTooSmallForTheFlowNamesTheVelocityOrTheFlow) {
  // XT1 80 mm takes at most 280 m³/h and 16 m/s: 300 m³/h are 16.6 m/s.
  EXPECT_EQ(Judge(kXT1, 0, 0, {"300", "100", "", "", "", "", ""}), 4);
  EXPECT_EQ(Raised(), "3 ");
}

}  // namespace
