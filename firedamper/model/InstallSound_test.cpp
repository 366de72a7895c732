// Sound data of the installation variants: the choice of the data set,
// the relative spectrum and the level it is raised to.
#include "firedamper/model/InstallSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/FlowPressure.h"
#include "firedamper/model/fdmodel_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"

namespace {

using fdtest::ModularSize;

// Fixture for dampers with and without an installation. The helpers work on shared model state, so
// InstallVariantSound answers for whatever setup and selection were made last.
class InstallSoundTest : public fdtest::ModelTest {
 protected:
  static void SetupModular(std::int32_t type, std::int32_t b, std::int32_t h) {
    const auto size = ModularSize(type, b, h);
    SetupType(type, size.width, size.height);
    SetupType(type, size.width, size.height);
  }
  // The damper's own level at the duct velocity, as the data set is raised to.
  static double OwnLevel(double va) {
    // The flow is rounded to a whole number before the level is computed, so the expected level
    // belongs to the rounded flow and not exactly to va.
    std::int32_t flow = vb::CLng(FlowFromVa(va));
    return SoundPower(flow);
  }
  // A damper of the type, set up without an installation.
  static void SetupAny(std::int32_t type) {
    // Clears what an earlier case selected; otherwise its connections or add-on parts would decide
    // the next case's data set.
    DamperSelection = {};
    // These three types have size series of their own, so their sizes are given directly instead
    // of being looked up through ModularSize.
    if (type == 21 || type == 25 || type == 26) {
      SetupType(type, 2, 2);
      SetupType(type, 2, 2);
    } else {
      SetupModular(type, 600, 400);
    }
  }
  static std::string SetText() {
    OctaveSpectrum spectrum{};
    std::string text;
    InstallVariantSound(5, spectrum, text);
    return text;
  }
};

TEST_F(InstallSoundTest, DuctSetAt10MetresPerSecond) {
  SetupModular(24, 600, 400);
  OctaveSpectrum spectrum{};
  std::string text;
  InstallVariantSound(10, spectrum, text);
  EXPECT_EQ(text, LngText("txtEBKan"));
  const double lwa = OwnLevel(10);
  ASSERT_GT(lwa, 20);
  // With the A weights added, these eight offsets sum to 0 dB; the fourth, for example, counts as
  // -3.01 - 3.2 = -6.21. That is why the whole spectrum totals lwa. The table has two decimals,
  // hence the tolerance of 0.005.
  const double relative[] = {3.68, 4.63, 0.35, -3.01, -5.92, -7.92, -13.28, -20.96};
  for (std::size_t k = 0; k < 8; ++k) EXPECT_NEAR(spectrum[k] - lwa, relative[k], 0.005) << k;
  EXPECT_NEAR(TotalLevelA(spectrum), lwa, 1e-9);
}

TEST_F(InstallSoundTest, RelativeSpectrumOfTheDuctSetAtZero) {
  // At va = 0 the raw levels are the intercepts, T = 2.81 dB.
  double levels[] = {16.8583808627424, 16.585565167252, 3.63380393482939, -5.0589631262413,
                     -7.47405343255644, -17.3169123989712, -30.1440098075729, -31.2252241944724};
  const double first = levels[0];
  // Works in place, which is why the first level was saved above. The levels start positive, so
  // the A weights are added before summing: the total is 2.81 dB and the first line drops from
  // 16.86 to 14.05.
  RelativeSpectrum(levels);
  EXPECT_NEAR(first - levels[0], 2.81, 0.005);
  OctaveSpectrum check;
  for (std::size_t k = 0; k < 8; ++k) check[k] = levels[k];
  EXPECT_NEAR(TotalLevelA(check), 0, 1e-9);
}

TEST_F(InstallSoundTest, ASpectrumStartingNegativeIsTakenAsWeighted) {
  // QA90K open at 20 m/s: the 63 Hz line starts below 0.
  const double weights[] = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};
  double levels[] = {-1, 2, 3, 4, 5, 4, 3, 2};
  // Decibels are summed as powers. The eight levels give 16.14, so the total is 12.08 dB, with no
  // A weight applied.
  double weighted = 0;
  for (double l : levels) weighted += std::pow(10, l / 10);
  const double total = 10 * std::log10(weighted);
  double shifted[8];
  for (std::size_t k = 0; k < 8; ++k) shifted[k] = levels[k];
  RelativeSpectrum(shifted);
  // A weighted input has its weights taken off again after the shift. The first line becomes -1 -
  // 12.08 + 26.2 = 13.12.
  for (std::size_t k = 0; k < 8; ++k) EXPECT_NEAR(shifted[k], levels[k] - total - weights[k], 1e-9) << k;

  DamperSelection.Einbau = 1;
  SetupType(21, 4, 2);
  OctaveSpectrum spectrum{};
  std::string text;
  InstallVariantSound(20, spectrum, text);
  EXPECT_EQ(text, LngText("txtEBAbSG"));
  EXPECT_NEAR(TotalLevelA(spectrum), OwnLevel(20), 1e-9);
}

TEST_F(InstallSoundTest, DataSetByConnectionsAndAddOnParts) {
  struct Case {
    std::int32_t type, einbau, c0, c1, a0, a1, airDirection;
    const char* key;
  };
  // With one side connected, types 23, 26 and 27 expect an Ab set for air direction 1 and a Zu set
  // for 0, and an add-on part on the connected side turns Fr into SG. Type 21 expects txtEBAbSG
  // even with direction 0 and no part.
  const Case cases[] = {
      {23, 1, 0, 0, 0, 0, 0, "txtEBKan"},
      {23, 1, 0, 0, 1, 0, 0, "txtEBQA91Ue"},
      {24, 0, 0, 0, 1, 0, 0, "txtEBKan"},
      {23, 1, 0, 1, 0, 1, 1, "txtEBAbSG"},
      {27, 1, 1, 0, 0, 0, 1, "txtEBAbFr"},
      {26, 1, 1, 0, 1, 0, 0, "txtEBZuSG"},
      {27, 1, 0, 2, 0, 0, 0, "txtEBZuFr"},
      {24, 0, 1, 0, 0, 0, 1, "txtEBKan"},  // not installed: never open
      {23, 1, 1, 1, 1, 0, 0, "txtEBQA91Ue"},
      {21, 1, 1, 0, 0, 0, 0, "txtEBAbSG"},
      {21, 0, 1, 0, 0, 0, 0, "txtEBKan"},
      {21, 1, 1, 1, 0, 0, 0, "txtEBKan"},
      {25, 1, 1, 1, 0, 0, 0, "txtEBKan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.key);
    // Has to come before the assignments below, because it resets the whole selection.
    SetupAny(c.type);
    DamperSelection.Einbau = c.einbau;
    DamperSelection.AnschlussBySide = {c.c0, c.c1};
    DamperSelection.AnbauBySide = {c.a0, c.a1};
    DamperSelection.AirDirection = c.airDirection;
    std::string expected = LngText(c.key);
    if (std::string(c.key) == "txtEBQA91Ue") expected += " fehlen noch!";
    EXPECT_EQ(SetText(), expected);
  }
}

TEST_F(InstallSoundTest, TheMissingSetHasNoLines) {
  SoundDataCoefficients c;
  // A stale value, so that the loop below proves the coefficients are cleared and not merely left
  // at zero.
  c.slope[3] = 7;
  std::string text;
  DamperSelection.Einbau = 1;
  DamperSelection.AnbauBySide = {1, 0};
  InstallVariantTexts(c, text);
  EXPECT_EQ(text, LngText("txtEBQA91Ue") + " fehlen noch!");
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(c.slope[k], 0);
    EXPECT_EQ(c.intercept[k], 0);
  }
}

TEST_F(InstallSoundTest, TypesWithoutData) {
  SetupType(5, 3, 0);
  OctaveSpectrum spectrum{};
  std::string text;
  InstallVariantSound(6, spectrum, text);
  // With eight equal levels of 0 dB the A-weighted powers sum to about 5.0, which is 6.99 dB.
  // Raising that set to the damper's level therefore puts each band 6.99 dB below it.
  EXPECT_EQ(text, "???");
  // An all-zero set: every band 6.99 dB below the level.
  for (double l : spectrum) EXPECT_NEAR(l, OwnLevel(6) - 6.99, 0.005);
}

TEST_F(InstallSoundTest, QE92IsItsOwnBandModel) {
  SetupModular(30, 600, 400);
  OctaveSpectrum spectrum{}, own{};
  std::string text;
  double va = 7.5;
  InstallVariantSound(va, spectrum, text);
  // The comparison below is exact, without a tolerance, because both spectra have to come from the
  // same band calculation.
  OctaveBandLevels(va, own);
  EXPECT_EQ(text, LngText("txtEBKan"));
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(spectrum[k], own[k]) << k;
}

}  // namespace
