// Flow and velocity in the size's cross-section, and the octave-band sums.
#include "flowcontroller/model/LevelArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using vcx::OctaveLevels;

class LevelArithmeticTest : public vcxtest::ModelTest {};

TEST_F(LevelArithmeticTest, FlowAndVelocityInTheNominalCrossSection) {
  vcx::ControllerSizeData.Area = 0.031416;
  EXPECT_NEAR(vcx::FlowFromVelocity(5), 565.4880, 1e-9);
  EXPECT_NEAR(vcx::VelocityFromFlow(565.488), 5, 1e-12);
  vcx::ControllerSizeData.Area = 0.12;
  EXPECT_NEAR(vcx::VelocityFromFlow(2160), 5, 1e-12);
  // A size without a cross-section is the classic division by zero.
  vcx::ControllerSizeData.Area = 0;
  EXPECT_EQ(vcxtest::ErrorOf([] { vcx::VelocityFromFlow(100); }), 11);
}

TEST_F(LevelArithmeticTest, TotalsOfEightBandsOfZeroDecibel) {
  const OctaveLevels zero{};
  // 10 lg of the sum of the eight A-weightings.
  EXPECT_NEAR(vcx::TotalLevelA(zero), 6.987, 0.0005);
  EXPECT_NEAR(vcx::TotalLevelLin(zero), 9.031, 0.0005);
}

TEST_F(LevelArithmeticTest, EqualLevelsAddThreeDecibelAndSubtractionIsBandWise) {
  const OctaveLevels a{40, 50, 60, 70, 80, 90, 100, 10};
  OctaveLevels result{};
  vcx::AddLevelsPerBand(a, a, result);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(result[i], a[i] + 3.0103, 5e-5) << i;
  // The result may be an operand: each band is read before it is written.
  OctaveLevels b{0, 0, 0, 0, 0, 0, 0, 0};
  OctaveLevels same = a;
  vcx::AddLevelsPerBand(same, b, same);
  EXPECT_NEAR(same[0], 10 * std::log10(1e4 + 1), 1e-9);
  EXPECT_NEAR(same[7], 10 * std::log10(10 + 1), 1e-9);

  const OctaveLevels loss{3, 3, 6, 19, 22, 30, 20, 16};
  OctaveLevels less = a;
  vcx::SubtractLevelsPerBand(less, loss, less);
  EXPECT_EQ(less, (OctaveLevels{37, 47, 54, 51, 58, 60, 80, -6}));
}

TEST_F(LevelArithmeticTest, ANormalisedShapeRaisedByALevelTotalsThatLevel) {
  OctaveLevels p{3.8, -1.5, -1.1, -2.4, -5.4, -8.2, -13.5, -17.8};
  const OctaveLevels before = p;
  vcx::NormaliseSpectrumA(p);
  EXPECT_NEAR(vcx::TotalLevelA(p), 0, 1e-12);
  // A shift, not a reshaping.
  for (std::size_t i = 1; i < 8; ++i) EXPECT_NEAR(p[i] - p[0], before[i] - before[0], 1e-12);
  for (double& level : p) level += 42.5;
  EXPECT_NEAR(vcx::TotalLevelA(p), 42.5, 1e-12);
}

}  // namespace
