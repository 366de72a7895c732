// The combined silencer: pressure drop, insertion loss and flow noise.
#include "flowcontroller/model/CombinedSilencer.h"

#include <gtest/gtest.h>

#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using vcx::OctaveLevels;
using vcxtest::ErrorOf;
using vcxtest::SetSize;

class CombinedSilencerTest : public vcxtest::ModelTest {};

TEST_F(CombinedSilencerTest, SplitterSilencerAtWidth400) {
  // XN2 400 x 200: Col 2 gives two splitters, gaps of 100 mm, half the
  // width free.
  vcx::SelectSize(vcx::kXN2, 2, 2, vcx::kQLMV);
  ASSERT_EQ(vcx::ControllerSizeData.B, 400);
  ASSERT_DOUBLE_EQ(vcx::ControllerSizeData.SilencerFreeArea, 0.5);
  // The gap is (400 - 200) / 2 = 100 mm, so the two terms are 56.331 / 100^1.203, about 0.221, and
  // 1.1 / 2 = 0.55.
  EXPECT_NEAR(vcx::SplitterZeta(), 0.77118, 5e-6);
  // Half the width is free, so 5 m/s in the duct is 10 m/s in the gap, and 0.77118 / 1.7 * 10²
  // gives 45.36 Pa.
  EXPECT_NEAR(vcx::SilencerPressureDrop(5), 45.36, 0.005);
  // The longer build has the same pressure drop.
  vcx::ControllerSizeData.Silencer = vcx::kQLMVL;
  EXPECT_NEAR(vcx::SilencerPressureDrop(5), 45.36, 0.005);
}

TEST_F(CombinedSilencerTest, RoundSilencersSwitchTheirFormulaAbove200mm) {
  struct Case {
    std::int32_t kind, b;
    double area, va, pa, tolerance;
  } cases[] = {
      // 200 mm at 5 m/s (565.5 m³/h): the first pair of constants.
      {vcx::kQRW600, 200, 0.031416, 5, 0.766, 0.0006},
      {vcx::kQRW900, 200, 0.031416, 5, 1.149, 0.0006},
      // 250 mm: the second pair, f * V² * 1401925.882 * 250^-4.972414008
      // with V = 5 * 3600 * 0.0490874 = 883.573 m³/h.
      {vcx::kQRW600, 250, 0.0490874, 5, 0.78309, 0.00001},
      {vcx::kQRW900, 250, 0.0490874, 5, 1.17463, 0.00001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    // The width index and free area stay at 0 and unused here, because the round formulas read
    // only the diameter and the volume flow, which follows from velocity and area.
    SetSize(vcx::kXT1, c.b, 0, c.area, 0, c.kind);
    EXPECT_NEAR(vcx::SilencerPressureDrop(c.va), c.pa, c.tolerance);
  }
}

// Col and the free area hold usable splitter values, so the zero comes from the silencer kind
// alone. Velocity 0 is harmless on this path because no logarithm or division is reached.
TEST_F(CombinedSilencerTest, NoSilencerHasNoPressureDropAtAnyVelocity) {
  SetSize(vcx::kXN2, 400, 200, 0.08, 2, vcx::kNoSilencer, 0.5);
  for (double va : {0.0, 1.0, 5.0, 30.0}) EXPECT_EQ(vcx::SilencerPressureDrop(va), 0) << va;
}

// With Col 2 the gap is (200 - 2 * 100) / 2 = 0, its power is 0 and the division raises 11. With
// Col 4 there are three splitters, the gap is (200 - 300) / 3, and a negative base with a
// fractional exponent raises 5.
TEST_F(CombinedSilencerTest, ASplitterGapOfZeroOrLessIsAClassicError) {
  // 200 mm with two splitters leaves no gap; with three a negative one.
  SetSize(vcx::kXN2, 200, 200, 0.04, 2, vcx::kQLMV, 0.5);
  EXPECT_EQ(ErrorOf([] { vcx::SilencerPressureDrop(5); }), 11);
  SetSize(vcx::kXN2, 200, 200, 0.04, 4, vcx::kQLMV, 0.5);
  EXPECT_EQ(ErrorOf([] { vcx::SilencerPressureDrop(5); }), 5);
}

// The splitter rows with Col 0, 2 and 6 expect the same spectrum, which pins the fallback to the
// last table row. Their widths vary as well, to show that only the width index picks the row.
TEST_F(CombinedSilencerTest, InsertionLossByKindDiameterAndWidthIndex) {
  struct Case {
    std::int32_t kind, b, col;
    OctaveLevels loss;
  } cases[] = {
      {vcx::kQRW600, 80, 0, {9, 5, 13, 31, 38, 41, 41, 23}},
      {vcx::kQRW600, 315, 6, {1, 2, 4, 12, 16, 19, 15, 14}},
      {vcx::kQRW900, 100, 0, {11, 9, 17, 39, 44, 47, 45, 29}},
      {vcx::kQRW900, 400, 6, {2, 2, 6, 20, 22, 21, 18, 15}},
      {vcx::kQRW900, 200, 3, {7, 5, 9, 26, 29, 42, 27, 20}},
      // Splitter silencers in tenths of a dB: rows 1, 3, 5 and one row
      // for every other width index.
      {vcx::kQLMV, 300, 1, {0.5, 2.0, 7.6, 12.0, 9.8, 9.0, 6.6, 5.4}},
      {vcx::kQLMVL, 500, 3, {0.9, 2.6, 9.2, 15.4, 13.7, 10.7, 8.7, 7.3}},
      {vcx::kQLMV, 700, 5, {1.1, 2.9, 10.0, 17.2, 15.8, 11.7, 9.7, 8.3}},
      {vcx::kQLMV, 200, 0, {1.6, 3.7, 12.3, 21.3, 21.3, 16.3, 12.5, 10.6}},
      {vcx::kQLMV, 400, 2, {1.6, 3.7, 12.3, 21.3, 21.3, 16.3, 12.5, 10.6}},
      {vcx::kQLMVL, 800, 6, {1.6, 3.7, 12.3, 21.3, 21.3, 16.3, 12.5, 10.6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " B " << c.b << " Col " << c.col);
    SetSize(c.kind >= vcx::kQRW600 ? vcx::kXT1 : vcx::kXN2, c.b, 200, 0.1, c.col, c.kind);
    OctaveLevels p{};
    vcx::SilencerAttenuation(p);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(p[i], c.loss[i], 1e-12) << i;
  }
}

// The first two pairs name a round silencer at a diameter its table lacks; the third has no
// silencer and enters neither branch. The input differs in each band, so an overwritten or shifted
// band would show.
TEST_F(CombinedSilencerTest, ASizeWithoutLossDataLeavesTheBandsAsPassed) {
  const OctaveLevels passed{1, 2, 3, 4, 5, 6, 7, 8};
  for (auto [kind, b] : {std::pair{vcx::kQRW900, 80}, std::pair{vcx::kQRW600, 400}, std::pair{vcx::kNoSilencer, 200}}) {
    SetSize(vcx::kXT1, b, 0, 0.1, 0, kind);
    OctaveLevels p = passed;
    vcx::SilencerAttenuation(p);
    EXPECT_EQ(p, passed) << kind << " " << b;
  }
}

// The totals follow from the formulas at 5 m/s: 50 lg 5 + 7 + 10 lg 0.031416 = 26.92 for the round
// type, and 10 lg 0.12 + 70 lg 10 - 25 = 35.79 for the rectangular one, whose gap velocity is 5 /
// 0.5.
TEST_F(CombinedSilencerTest, FlowNoiseOfARoundAndARectangularType) {
  struct Case {
    std::int32_t type;
    double area, freeArea, total;
    OctaveLevels bands;
  } cases[] = {
      {vcx::kXTE1, 0.031416, 1, 26.92, {34.70, 32.85, 29.84, 25.51, 19.95, 13.45, 6.35, -1.09}},
      {vcx::kXN2, 0.12, 0.5, 35.79, {39.76, 34.46, 34.86, 33.56, 30.56, 27.76, 22.46, 18.16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The silencer kind plays no part: the controller's shape decides.
    SetSize(c.type, 200, 0, c.area, 0, vcx::kNoSilencer, c.freeArea);
    OctaveLevels p{};
    vcx::SilencerFlowNoise(5, p);
    // This holds only if the band shape is normalised before the total is added, so it guards the
    // order of those two steps.
    EXPECT_NEAR(vcx::TotalLevelA(p), c.total, 0.005);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(p[i], c.bands[i], 0.005) << i;
  }
}

// Both shapes take the logarithm of a velocity while forming the total, so the error comes before
// any band is written. The round type uses the duct velocity, the rectangular one the gap
// velocity, which is also 0.
TEST_F(CombinedSilencerTest, NoVelocityIsAClassicErrorNotANumberThatIsNone) {
  SetSize(vcx::kXT1, 200, 0, 0.031416);
  OctaveLevels p{};
  EXPECT_EQ(ErrorOf([&] { vcx::SilencerFlowNoise(0, p); }), 5);
  SetSize(vcx::kXN2, 400, 200, 0.08, 2, vcx::kQLMV, 0.5);
  EXPECT_EQ(ErrorOf([&] { vcx::SilencerFlowNoise(0, p); }), 5);
}

}  // namespace
