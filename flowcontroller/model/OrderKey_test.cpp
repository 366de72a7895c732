// Order codes of every type family and the octave spectrum lines, with the
// short texts of a fixture language file.
#include "flowcontroller/model/OrderKey.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flowcontroller/model/InDuctSound.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/RadiatedSound.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using vcx::ControllerSizeData;

// The expected keys and captions come from the fixture language file, loaded after the base class
// has set up.
class OrderKeyTest : public vcxtest::ModelTest {
 protected:
  void SetUp() override {
    vcxtest::ModelTest::SetUp();
    SetLanguage("de", TESTDATA_DIR "/ORDERKEY.LNG");
  }
  // Fills just the size fields that BuildOrderKey reads, without choosing a real size; the
  // acoustic tests use SelectSize instead.
  void Size(std::int32_t type, std::int32_t b, std::int32_t h, const char* drive, std::int32_t silencer = 0) {
    ControllerSizeData.Type = type;
    ControllerSizeData.B = b;
    ControllerSizeData.H = h;
    ControllerSizeData.Variant = drive;
    ControllerSizeData.Silencer = silencer;
  }
};

// Each row lists lip seal, shell and cover flags, then sleeve, sensor, communication kind and
// silencer. Several rows set options their type does not offer, to show that these leave no trace
// in the key.
TEST_F(OrderKeyTest, TheKeysOfTheTypeFamilies) {
  const struct {
    std::int32_t type, b, h;
    const char* drive;
    std::int16_t lip, shell, cover;
    std::int32_t sleeve, sensor, comm, silencer;
    const char* key;
  } cases[] = {
      {vcx::kXT1, 160, 0, "M1", -1, -1, 0, 0, 0, 0, 0, "XT1-160-A1-LD-DS-..."},
      {vcx::kXT1, 160, 0, "M1", 0, 0, 0, 0, 0, 0, vcx::kQRW600, "XT1-160-A1---...-QRW600"},
      {vcx::kXN2, 400, 200, "M1", 0, 0, 0, 0, 0, 0, vcx::kQLMV, "XN2-400-200-A1--...-QLM-V"},
      {vcx::kXN2, 400, 200, "M1", -1, -1, -1, 0, 0, 0, vcx::kQLMVL, "XN2-400-200-A1-DS-...-QLM-V-L"},
      // A drive without short text leaves its place empty.
      {vcx::kXNE1, 300, 150, "E0", 0, -1, 0, 0, 0, 0, 0, "XNE1-300-150--DS-..."},
      {vcx::kXTE1, 250, 0, "E1", -1, 0, 0, 0, 0, 0, vcx::kQRW900, "XTE1-250--LD--...-QRW900"},
      {vcx::kXTL1, 125, 0, "L1", 0, 0, 0, 1, 0, 0, 0, "XTL1-01-S-125-A1-..."},
      {vcx::kXTL1, 125, 0, "L1", 0, 0, 0, 2, 0, 0, 0, "XTL1-01-R-125-A1-..."},
      {vcx::kXTL1, 125, 0, "L1", 0, 0, 0, 0, 0, 0, 0, "XTL1-01--125-A1-..."},
      {vcx::kXPpro, 200, 0, "FC", 0, 0, 0, 0, 5, 0, 0, "XPpro-200-3SCNC---..."},
      {vcx::kXTpro, 200, 0, "FC", -1, 0, -1, 0, 2, 0, 0, "XTpro-200-3DCNC-LD-BD-..."},
      {vcx::kXTup, 250, 0, "", -1, -1, -1, 0, 0, 2, 0, "XTup-250-A2-LD-DS-..."},
      {vcx::kXTup, 250, 0, "", 0, 0, -1, 0, 0, 2, vcx::kQRW600, "XTup-250-A2--BD-...-QRW600"},
      {vcx::kXZpro, 250, 0, "", -1, -1, -1, 0, 0, 2, 0, "XZpro--..."},
  };
  // Each option global is assigned for each row, so no row depends on the one before it.
  for (const auto& c : cases) {
    Size(c.type, c.b, c.h, c.drive, c.silencer);
    vcx::LipSeal = c.lip;
    vcx::InsulationShell = c.shell;
    vcx::MotorCover = c.cover;
    vcx::SleeveKind = c.sleeve;
    vcx::SensorIndex = c.sensor;
    vcx::CommKindIndex = c.comm;
    EXPECT_EQ(vcx::BuildOrderKey(), c.key) << c.key;
  }
}

TEST_F(OrderKeyTest, XT1HasOnlyItsInDuctSpectrum) {
  vcx::SelectSize(vcx::kXT1, 4, 0, vcx::kNoSilencer);
  vcx::OctaveLevels levels{}, duct{};
  std::string caption = "x";
  // Filled with 7 so that the zeros checked below prove the function clears the levels itself.
  levels.fill(7);
  vcx::OctaveLevelText(5, 200, false, levels, caption);
  EXPECT_EQ(caption, "???");
  for (double level : levels) EXPECT_EQ(level, 0);
  vcx::OctaveLevelText(5, 200, true, levels, caption);
  EXPECT_EQ(caption, "Kanal");
  // The in-duct branch must pass this spectrum through without any shaping of its own.
  vcx::SpectrumInDuct(5, 200, duct);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(levels[i], duct[i]) << i;
}

// The A-weighted total of a spectrum, by hand.
double ATotal(const vcx::OctaveLevels& p) {
  // Carries its own weights, so the checks do not rest on TotalLevelA, which the scaling under
  // test uses.
  const double aWeight[8] = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};
  double e = 0;
  for (std::size_t i = 0; i < 8; ++i) e += std::pow(10.0, (p[i] + aWeight[i]) / 10);
  return 10 * std::log10(e);
}

TEST_F(OrderKeyTest, CasingSpectraKeepTheirShapeAndAddUpToTheRadiatedPower) {
  // XTE1: band i is x e_i + f_i shifted by one amount; at va = 10 (x = 1)
  // the differences of neighbours are those of e + f.
  vcx::SelectSize(vcx::kXTE1, 3, 0, vcx::kNoSilencer);
  vcx::OctaveLevels levels{};
  std::string caption;
  vcx::OctaveLevelText(10, 200, false, levels, caption);
  EXPECT_EQ(caption, "Gehaeuse/ohne");
  // With x = 1 a band is simply e + f, written here from the table figures in band order.
  const double ef[8] = {3.1167 - 5.5363, 3.3483 - 10.643, 6.5411 - 18.3474, 2.0808 - 14.1482,
                        -3.3446 - 5.4594, -0.1256 - 3.3031, 3.6513 - 12.1612, 8.5214 - 23.4005};
  // Measured against band 0, because the common shift drops out of a difference.
  for (std::size_t i = 1; i < 8; ++i) EXPECT_NEAR(levels[i] - levels[0], ef[i] - ef[0], 1e-9) << i;
  // The differences prove the shape only; the total proves that the shift has the right size.
  EXPECT_NEAR(ATotal(levels), vcx::SoundPowerRadiated(10, 200), 0.05);

  // XN2 at va = 10, dp = 100 (x = 1, y = 2): band i is 2 (a_i + b_i) + c_i + d_i, shifted.
  vcx::SelectSize(vcx::kXN2, 2, 2, vcx::kNoSilencer);
  // The shell changes the caption here; the shape expected below uses the same coefficients as
  // without it.
  vcx::InsulationShell = -1;
  vcx::OctaveLevelText(10, 100, false, levels, caption);
  EXPECT_EQ(caption, "Gehaeuse/mit");
  // Works out to 10.235 for the first band and, on the next line, to -23.056 for the last, so the
  // levels must differ by -33.292.
  const double b63 = 2 * (-6.410053 - 1.641999) + 16.297105 + 10.042488;
  const double b8k = 2 * (-19.310758 + 21.29881) + 39.773137 - 66.805533;
  EXPECT_NEAR(levels[7] - levels[0], b8k - b63, 1e-9);
  EXPECT_NEAR(ATotal(levels), vcx::SoundPowerRadiated(10, 100), 0.05);
}

TEST_F(OrderKeyTest, AtAVelocityLogarithmOfZeroTheXN2ShapeFollowsThePressureAlone) {
  // x = 0: band i is b_i y + d_i; at dp = 10 (y = 1) the bands differ by b + d.
  vcx::SelectSize(vcx::kXN2, 2, 2, vcx::kNoSilencer);
  vcx::OctaveLevels levels{};
  std::string caption;
  // The logarithm of va = 1 is 0, which removes the a and c columns. The second band must then lie
  // 10.305432 - 8.400489 = 1.904943 dB above the first.
  vcx::OctaveLevelText(1, 10, false, levels, caption);
  EXPECT_NEAR(levels[1] - levels[0], (-4.728793 + 15.034225) - (-1.641999 + 10.042488), 1e-9);
}

TEST_F(OrderKeyTest, XNE1TakesTheShellTableWithTheShell) {
  vcx::SelectSize(vcx::kXNE1, 1, 1, vcx::kNoSilencer);
  vcx::OctaveLevels levels{}, expected{};
  std::string caption;
  // The shell flag has to be 0 at this point for the plain table to be chosen.
  vcx::OctaveLevelText(6, 150, false, levels, caption);
  vcx::RadiatedSpectrumXNE1(6, 150, 1.204, expected);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(levels[i], expected[i]);
  // Only the flag changes between the two calls, so a different spectrum can come from nothing
  // else.
  vcx::InsulationShell = -1;
  vcx::OctaveLevelText(6, 150, false, levels, caption);
  vcx::RadiatedSpectrumXNE1Shell(6, 150, 1.204, expected);
  // Compared band by band with the direct call: any normalising or shifting in between would show
  // up here.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(levels[i], expected[i]);
  EXPECT_EQ(caption, "Gehaeuse/mit");
}

}  // namespace
