// The controller's own sound power and octave spectrum in the duct.
#include "flowcontroller/model/ControllerSound.h"

#include <gtest/gtest.h>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using vcx::OctaveLevels;
using vcxtest::ErrorOf;
using vcxtest::SetSize;

class ControllerSoundTest : public vcxtest::ModelTest {};

TEST_F(ControllerSoundTest, SoundPowerAndSpectrumTotalsOfTheTypes) {
  // Worked values at 5 m/s and 100 Pa (the XN2 value with the area's
  // logarithm in single precision; in double it would be 53.7042779).
  struct Case {
    const char* name;
    std::int32_t type, col, row;
    double lw, tolerance;
  } cases[] = {
      {"XT1 200", vcx::kXT1, 4, 0, 52.18, 0.005},
      {"XN2 400 x 300", vcx::kXN2, 2, 4, 53.7042779, 1e-7},
      {"XTE1 200", vcx::kXTE1, 3, 0, 50.6089, 0.0001},
      {"XPpro 200", vcx::kXPpro, 3, 0, 50.6089, 0.0001},
      {"XTup 200", vcx::kXTup, 3, 0, 50.6089, 0.0001},
      {"XNE1 300 x 200", vcx::kXNE1, 1, 1, 51.3140, 0.0001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vcx::SelectSize(c.type, c.col, c.row, vcx::kNoSilencer);
    EXPECT_NEAR(vcx::SoundPowerController(5, 100), c.lw, c.tolerance);
    OctaveLevels p{};
    vcx::SpectrumController(5, 100, 1.204, p);
    EXPECT_NEAR(vcx::TotalLevelA(p), c.lw, c.tolerance);
  }
}

TEST_F(ControllerSoundTest, TheSinglePrecisionLogarithmOfTheXN2Area) {
  // 0.12 m²: lg 0.12 held as a 32-bit float
  // moves the result by 3e-8 dB.
  SetSize(vcx::kXN2, 400, 300, 0.12);
  EXPECT_NEAR(vcx::SoundPowerController(5, 100), 53.70427790, 5e-9);
  EXPECT_GT(std::abs(vcx::SoundPowerController(5, 100) - 53.70427787), 1.5e-8);
}

TEST_F(ControllerSoundTest, TheRoundSeriesSpectrumBandByBand) {
  vcx::SelectSize(vcx::kXTE1, 3, 0, vcx::kNoSilencer);
  OctaveLevels p{};
  vcx::SpectrumRoundSeries(5, 100, 1.204, p);
  const OctaveLevels want{55.9919, 56.1665, 51.0553, 47.3672, 44.3731, 42.0048, 38.1856, 36.7334};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(p[i], want[i], 0.0001) << i;
  // XTL1 160 at 3 m/s.
  vcx::SelectSize(vcx::kXTL1, 3, 0, vcx::kNoSilencer);
  EXPECT_NEAR(vcx::SoundPowerController(3, 100), 46.1182, 0.0001);
}

TEST_F(ControllerSoundTest, WithACombinedSilencerTheRoundTypesTakeItsPressureDropOff) {
  // XTE1 200 with QRW600: 0.766 Pa of the 100 Pa go to the silencer.
  vcx::SelectSize(vcx::kXTE1, 3, 0, vcx::kQRW600);
  EXPECT_NEAR(vcx::SoundPowerController(5, 100), 50.5355, 0.0001);
  OctaveLevels p{};
  vcx::SpectrumController(5, 100 - vcx::SilencerPressureDrop(5), 1.204, p);
  EXPECT_DOUBLE_EQ(vcx::SoundPowerController(5, 100), vcx::TotalLevelA(p));
  // XT1 takes the pressure difference as its own.
  vcx::SelectSize(vcx::kXT1, 4, 0, vcx::kQRW600);
  EXPECT_NEAR(vcx::SoundPowerController(5, 100), 52.18, 0.005);
}

TEST_F(ControllerSoundTest, TypesWithoutSoundDataAndDiametersWithoutARow) {
  for (std::int32_t type : {vcx::kXZpro, vcx::kXNpro, vcx::kXNup}) {
    SetSize(type, 400, 200, 0.08);
    EXPECT_EQ(vcx::SoundPowerController(5, 100), 0) << type;
    // The spectrum as passed is only normalised.
    OctaveLevels p{};
    vcx::SpectrumController(5, 100, 1.204, p);
    for (double level : p) EXPECT_NEAR(level, -6.987, 0.0005) << type;
  }
  SetSize(vcx::kXT1, 90, 0, 0.0064);
  EXPECT_EQ(vcx::SoundPowerController(5, 100), 0);
  OctaveLevels shape{};
  vcx::ShapeXT1(5, 100, shape);
  EXPECT_EQ(shape, OctaveLevels{});
}

TEST_F(ControllerSoundTest, ALogarithmOfZeroOrLessIsAClassicError) {
  vcx::SelectSize(vcx::kXT1, 4, 0, vcx::kNoSilencer);
  EXPECT_EQ(ErrorOf([] { vcx::SoundPowerController(5, 0); }), 5);
  EXPECT_EQ(ErrorOf([] { vcx::SoundPowerController(0, 100); }), 5);
  // The whole pressure difference taken by the silencer.
  vcx::SelectSize(vcx::kXTE1, 3, 0, vcx::kQRW900);
  EXPECT_EQ(ErrorOf([] { vcx::SoundPowerController(5, vcx::SilencerPressureDrop(5)); }), 5);
  OctaveLevels p{};
  EXPECT_EQ(ErrorOf([&] { vcx::SpectrumController(0, 100, 1.204, p); }), 5);
}

}  // namespace
