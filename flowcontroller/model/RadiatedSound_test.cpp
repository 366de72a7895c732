// The sound power radiated by the casing, with and without the insulation
// shell.
#include "flowcontroller/model/RadiatedSound.h"

#include <gtest/gtest.h>

#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using vcx::OctaveLevels;
using vcxtest::ErrorOf;

class RadiatedSoundTest : public vcxtest::ModelTest {};

TEST_F(RadiatedSoundTest, RadiatedSoundPowerWithoutAndWithTheShell) {
  // 5 m/s and 100 Pa.
  struct Case {
    const char* name;
    std::int32_t type, col, row;
    double without, with;
  } cases[] = {
      {"XT1 200", vcx::kXT1, 4, 0, 38.40, 20.40},
      {"XTE1 200", vcx::kXTE1, 3, 0, 34.35, 16.35},
      {"XTpro 200", vcx::kXTpro, 3, 0, 34.35, 16.35},
      {"XTE1 400", vcx::kXTE1, 6, 0, 43.606, 25.606},
      // XN2 at 0.12 m²; its shell takes 6 dB off.
      {"XN2 400 x 300", vcx::kXN2, 2, 4, 45.0961, 39.0961},
      // XNE1 with the shell through a table of its own.
      {"XNE1 300 x 200", vcx::kXNE1, 1, 1, 40.1787, 35.8252},
      {"XTL1 160", vcx::kXTL1, 3, 0, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vcx::SelectSize(c.type, c.col, c.row, vcx::kNoSilencer);
    vcx::InsulationShell = 0;
    EXPECT_NEAR(vcx::SoundPowerRadiated(5, 100), c.without, 0.005);
    vcx::InsulationShell = -1;
    EXPECT_NEAR(vcx::SoundPowerRadiated(5, 100), c.with, 0.005);
  }
}

TEST_F(RadiatedSoundTest, TheSinglePrecisionLogarithmOfTheXN2Area) {
  // lg 0.12 held as a 32-bit float; in double the result would be
  // 45.09608968 dB(A).
  vcxtest::SetSize(vcx::kXN2, 400, 300, 0.12);
  EXPECT_NEAR(vcx::SoundPowerRadiated(5, 100), 45.09608971, 5e-9);
}

TEST_F(RadiatedSoundTest, TheXNE1ShellActsThroughItsTableAlone) {
  vcx::SelectSize(vcx::kXNE1, 1, 1, vcx::kNoSilencer);
  vcx::InsulationShell = -1;
  EXPECT_EQ(vcx::InsulationReduction(), 0);
  OctaveLevels p{};
  vcx::RadiatedSpectrumXNE1Shell(5, 100, 1.204, p);
  EXPECT_DOUBLE_EQ(vcx::SoundPowerRadiated(5, 100), vcx::TotalLevelA(p));
  vcx::InsulationShell = 0;
  vcx::RadiatedSpectrumXNE1(5, 100, 1.204, p);
  EXPECT_DOUBLE_EQ(vcx::SoundPowerRadiated(5, 100), vcx::TotalLevelA(p));
}

TEST_F(RadiatedSoundTest, ARoundDiameterWithoutCorrectionAndTypesWithoutData) {
  // A round-series regression at 80 mm, which has no diameter correction.
  vcxtest::SetSize(vcx::kXTE1, 80, 0, 0.0050265);
  EXPECT_NEAR(vcx::SoundPowerRadiated(5, 100), 40.633, 0.001);
  // XT1 at a diameter without coefficients: only the shell's reduction.
  vcxtest::SetSize(vcx::kXT1, 90, 0, 0.0064);
  vcx::InsulationShell = -1;
  EXPECT_EQ(vcx::SoundPowerRadiated(5, 100), -18);
  for (std::int32_t type : {vcx::kXZpro, vcx::kXNpro, vcx::kXNup}) {
    vcxtest::SetSize(type, 400, 200, 0.08);
    EXPECT_EQ(vcx::SoundPowerRadiated(5, 100), 0) << type;
  }
}

TEST_F(RadiatedSoundTest, ALogarithmOfZeroOrLessIsAClassicError) {
  vcx::SelectSize(vcx::kXT1, 4, 0, vcx::kNoSilencer);
  EXPECT_EQ(ErrorOf([] { vcx::SoundPowerRadiated(5, 0); }), 5);
  EXPECT_EQ(ErrorOf([] { vcx::SoundPowerRadiated(5, -10); }), 5);
  vcx::SelectSize(vcx::kXN2, 2, 4, vcx::kNoSilencer);
  EXPECT_EQ(ErrorOf([] { vcx::SoundPowerRadiated(0, 100); }), 5);
}

}  // namespace
