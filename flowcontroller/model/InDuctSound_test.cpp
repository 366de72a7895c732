// The in-duct spectrum with and without a combined silencer, and the four
// limit searches at their ends and at a limit inside their range.
#include "flowcontroller/model/InDuctSound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerSound.h"
#include "flowcontroller/model/RadiatedSound.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using vcx::ControllerSizeData;

class InDuctSoundTest : public vcxtest::ModelTest {};

TEST_F(InDuctSoundTest, WithoutSilencerTheDuctHearsTheControllerAlone) {
  vcx::SelectSize(vcx::kXTE1, 3, 0, vcx::kNoSilencer);
  vcx::OctaveLevels controller{}, duct{};
  vcx::SpectrumController(5, 200, 1.204, controller);
  vcx::SpectrumInDuct(5, 200, duct);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(duct[i], controller[i]) << i;
}

TEST_F(InDuctSoundTest, ASilencerWithoutLossDataStillTakesItsDropAndAddsItsFlowNoise) {
  // QRW900 has no insertion-loss row for 80 mm.
  vcx::SelectSize(vcx::kXT1, 0, 0, vcx::kQRW900);
  const double va = 6, dp = 300;
  const double drop = vcx::SilencerPressureDrop(va);
  // A drop of 0 would make dp - drop equal to dp, and the test could not show that the controller
  // gets only its share.
  ASSERT_GT(drop, 0);
  vcx::OctaveLevels controller{}, noise{}, duct{};
  vcx::SpectrumController(va, dp - drop, 1.204, controller);
  vcx::SilencerFlowNoise(va, noise);
  vcx::SpectrumInDuct(va, dp, duct);
  for (std::size_t i = 0; i < 8; ++i) {
    const double sum = 10 * std::log10(std::pow(10.0, controller[i] / 10) + std::pow(10.0, noise[i] / 10));
    EXPECT_NEAR(duct[i], sum, 1e-9) << i;
  }
}

// Rebuilds each band from the loss table, the controller and the noise. Taking the loss off after
// adding the noise would damp the noise as well and miss the expected value.
TEST_F(InDuctSoundTest, TheSilencersLossComesOffBandByBandBeforeItsFlowNoise) {
  // QRW600 at 80 mm: 9 5 13 31 38 41 41 23 dB.
  vcx::SelectSize(vcx::kXT1, 0, 0, vcx::kQRW600);
  const double va = 6, dp = 300;
  const double loss[8] = {9, 5, 13, 31, 38, 41, 41, 23};
  vcx::OctaveLevels controller{}, noise{}, duct{};
  vcx::SpectrumController(va, dp - vcx::SilencerPressureDrop(va), 1.204, controller);
  vcx::SilencerFlowNoise(va, noise);
  vcx::SpectrumInDuct(va, dp, duct);
  double energy = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const double band = 10 * std::log10(std::pow(10.0, (controller[i] - loss[i]) / 10) +
                                         std::pow(10.0, noise[i] / 10));
    EXPECT_NEAR(duct[i], band, 1e-9) << i;
    // The standard A-weights of the octaves from 63 Hz to 8 kHz, applied to each band before the
    // energies are summed.
    const double aWeight[8] = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};
    energy += std::pow(10.0, (band + aWeight[i]) / 10);
  }
  EXPECT_NEAR(vcx::SoundPowerInDuct(va, dp), 10 * std::log10(energy), 0.05);
}

TEST_F(InDuctSoundTest, VelocitySearchesAtTheirEnds) {
  vcx::SelectSize(vcx::kXTE1, 6, 0, vcx::kNoSilencer);
  const double top = ControllerSizeData.VMaxVelocity;
  ASSERT_GT(top, 0);
  // 18 halvings leave an interval of top / 2^18, and its midpoint lies half of that, top / 2^19,
  // from the end the search ran into.
  const double keepAll = top * (1 - std::ldexp(1.0, -19));
  const double keepNone = top * std::ldexp(1.0, -19);
  EXPECT_DOUBLE_EQ(vcx::MaxVelocityForLw(1e6, 500), keepAll);
  EXPECT_DOUBLE_EQ(vcx::MaxVelocityForLw(-1e6, 500), keepNone);
  EXPECT_DOUBLE_EQ(vcx::MaxVelocityForLx(1e6, 500), keepAll);
  EXPECT_DOUBLE_EQ(vcx::MaxVelocityForLx(-1e6, 500), keepNone);
  // Below dPmin the controller cannot work, whatever the limit.
  ControllerSizeData.dPmin = 600;
  // A total of 500 Pa is under the 600 needed, so each probe fails and even a limit of 1e6 gives
  // the lowest answer.
  EXPECT_DOUBLE_EQ(vcx::MaxVelocityForLw(1e6, 500), keepNone);
}

TEST_F(InDuctSoundTest, PressureSearchesAtTheirEnds) {
  vcx::SelectSize(vcx::kXTE1, 6, 0, vcx::kNoSilencer);
  // The last interval sums to about 1999.996, which rounds to 2000 and halves to 1000; at the
  // other end about 0.004 rounds to 0.
  EXPECT_EQ(vcx::MaxPressureForLw(1e6, 5), 1000);
  EXPECT_EQ(vcx::MaxPressureForLw(-1e6, 5), 0);
  EXPECT_EQ(vcx::MaxPressureForLx(1e6, 5), 1000);
  EXPECT_EQ(vcx::MaxPressureForLx(-1e6, 5), 0);
}

TEST_F(InDuctSoundTest, ALimitInsideTheRangeIsMetAtTheFoundPoint) {
  vcx::SelectSize(vcx::kXTE1, 6, 0, vcx::kNoSilencer);
  const double dp = 200;
  // The level at a known velocity serves as the limit, so the search must lead back to that
  // velocity.
  const double lw = vcx::SoundPowerInDuct(4, dp);
  const double va = vcx::MaxVelocityForLw(lw, dp);
  EXPECT_NEAR(va, 4, 1e-3);
  const double lx = vcx::SoundPowerRadiated(3, dp);
  EXPECT_NEAR(vcx::MaxVelocityForLx(lx, dp), 3, 1e-3);
  // Pressure: the answer is the whole Pa the limit lies in.
  const double lwAt400 = vcx::SoundPowerController(5, 400.5);
  // The interval closes on 400.5, its sum rounds to 801, and the halving drops the remainder: 400.
  EXPECT_EQ(vcx::MaxPressureForLw(lwAt400, 5), 400);
  const double lxAt250 = vcx::SoundPowerRadiated(5, 250.5);
  EXPECT_EQ(vcx::MaxPressureForLx(lxAt250, 5), 250);
}

TEST_F(InDuctSoundTest, TheSilencerMustLeaveTheControllerItsLowestPressure) {
  vcx::SelectSize(vcx::kXT1, 0, 0, vcx::kQRW600);
  // The silencer takes all but dPmin of the total at half the top velocity.
  const double half = ControllerSizeData.VMaxVelocity / 2;
  // With a limit of 1e6 the dPmin check is what stops the search. The first probe is exactly half;
  // whichever way rounding decides it, the later steps close in on the same point.
  const double dp = ControllerSizeData.dPmin + vcx::SilencerPressureDrop(half);
  const double va = vcx::MaxVelocityForLw(1e6, dp);
  EXPECT_NEAR(va, half, half * 1e-4);
  // The margin of 1e-4 is wider than the search's last interval, so dPmin is kept just below the
  // answer and missed just above it.
  EXPECT_GE(dp - vcx::SilencerPressureDrop(va * (1 - 1e-4)), ControllerSizeData.dPmin);
  EXPECT_LT(dp - vcx::SilencerPressureDrop(va * (1 + 1e-4)), ControllerSizeData.dPmin);
}

// 302.5 and 303.5 show halves going to the even neighbour, 302 / 2 = 151 and 304 / 2 = 152, while
// 301.4 becomes 301 and drops to 150.
TEST_F(InDuctSoundTest, ThePressureIsHalfTheRoundedIntervalSum) {
  const struct {
    double sum;
    std::int32_t pa;
  } cases[] = {{301.4, 150}, {302.5, 151}, {303.5, 152}, {301.5, 151}, {1999.996, 1000}, {0.004, 0}};
  for (const auto& c : cases) EXPECT_EQ(vcx::detail::PressureFromIntervalSum(c.sum), c.pa) << c.sum;
}

}  // namespace
