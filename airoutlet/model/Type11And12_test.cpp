// Constants and closed-damper corrections of types 11 and 12: the worked
// values of the data sheets, the fixed-neck variants and the coverage of
// the correction tables.
#include "airoutlet/model/Type11And12.h"

#include <gtest/gtest.h>

#include <cmath>

#include "airoutlet/model/plenum_testutil.h"

namespace {

using modeltest::ErrorOf;
using plenumtest::QuarterPiDSquaredMm;
using plenumtest::SetUpOutlet;

// Checks both types in two ways: through SetUpOutlet, which fills TypeConstants and TypeSelection
// for a chosen outlet, and through direct calls, for which the test sets the areas, options or
// selection itself. The damper tests take an uncorrected result as a baseline and compare a second
// setup with it. All of this works on global records, so the order of assignments within a test
// matters.
class Type11And12Test : public modeltest::ModelTest {};

TEST_F(Type11And12Test, FormulaVariantWorkedValues) {
  SetUpOutlet(11, -1, 0, 0, 0);  // 100 mm
  EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, 0.009389);
  EXPECT_NEAR(TypeConstants.NeckArea, 0.00785398163, 1e-11);
  EXPECT_NEAR(TypeConstants.PressureFactor, 0.00150967, 5e-9);
  EXPECT_NEAR(TypeConstants.SoundSlope, 58.545536752, 1e-9);
  EXPECT_NEAR(TypeConstants.SoundIntercept, -91.4684, 5e-5);

  // Same neck with extract air: the effective area and the coefficients both follow the air
  // direction, and the factor drops from 0.00150967 to 0.00127822.
  SetUpOutlet(11, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, 0.017136);
  EXPECT_NEAR(TypeConstants.PressureFactor, 0.00127822, 5e-9);
  EXPECT_NEAR(TypeConstants.SoundSlope, 56.780686909, 1e-9);
  EXPECT_NEAR(TypeConstants.SoundIntercept, -89.3734, 5e-5);
}

TEST_F(Type11And12Test, InterceptTakesTheLogarithmOfTheSingleDiameter) {
  // 0.1 in single precision: log10 is about -0.9999999935, not -1.
  double a = 0, b = 0;
  Type11SoundCoeffs(0, -1, 0, 100, a, b);
  // The float is widened only after rounding, so the logarithm is off by about 6.5e-9. Multiplied
  // by the coefficient 25.339, this moves the intercept by about 1.6e-7, far more than
  // EXPECT_DOUBLE_EQ tolerates.
  const double lg = std::log10(static_cast<double>(0.1f));
  EXPECT_NEAR(lg, -0.9999999935, 1e-10);
  EXPECT_DOUBLE_EQ(b, -25.33906832 * lg + -116.807478);
  EXPECT_NE(b, -25.33906832 * -1.0 + -116.807478);
}

TEST_F(Type11And12Test, DoubleNeckVariant) {
  SetUpOutlet(11, -1, 1, 0, 0);
  EXPECT_NEAR(TypeConstants.NeckArea, 0.01570796, 1e-8);
  // The stored area covers both necks, 2 x 0.00785398 m² for 100 mm, although the pressure factor
  // is worked out from the single one.
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, 2 * QuarterPiDSquaredMm(100));
  EXPECT_NEAR(TypeConstants.PressureFactor, 0.00106987, 5e-9);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundIntercept, -91.20951432);
  // e = 0 and m = 0: the cross-section term is c2 / Ab², b is n.
  SetUpOutlet(11, -1, 1, 0, 0);
  const double withNeck0 = TypeConstants.SoundIntercept;
  double a = 0, b = 0;
  Type11SoundCoeffs(1, -1, 0, 125, a, b);
  // Exact equality holds because a zero coefficient removes the logarithm of the diameter, so 125
  // mm gives the same intercept as 100 mm.
  EXPECT_EQ(b, withNeck0);
}

TEST_F(Type11And12Test, FixedNeckVariants) {
  // The loop changes diameter and neck area while the expected values stay the same, so a neck
  // value that entered a fixed-neck result would show here.
  for (std::int16_t neck = 0; neck <= 3; ++neck) {
    OutletOptions.Supply = -1;
    TypeConstants.NeckArea = QuarterPiDSquaredMm(100 + 50 * neck);
    EXPECT_DOUBLE_EQ(Type12PressureFactor(1, -1, 8, 100 + 50 * neck), 0.000015117);
    double a = 0, b = 0;
    Type12SoundCoeffs(1, -1, 8, 160 + 50 * neck, a, b);
    EXPECT_DOUBLE_EQ(a, 63.8412);
    EXPECT_DOUBLE_EQ(b, -158.6182);
  }
  SetUpOutlet(12, -1, 1, 8, 3);
  EXPECT_EQ(TypeSelection.NeckDiameterMm, 315);
  EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, 0.000015117);
  EXPECT_NEAR(TypeConstants.NeckArea, 0.0779311, 5e-8);  // never doubled for type 12
  SetUpOutlet(11, 0, 2, 4, 2);
  EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, 0.00003766);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundSlope, 62.8103);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundIntercept, -146.9087);
}

TEST_F(Type11And12Test, MatrixFollowsTheOptionsAirDirection) {
  OctaveMatrix m{};
  // The three start values are markers: column 2 must still hold 3 after the call, which shows
  // that only columns 0 and 1 are written.
  for (auto& band : m) band = {1, 2, 3};
  OutletOptionsRecord options{};
  options.Supply = -1;
  Type11Matrix(1, options, m);
  EXPECT_DOUBLE_EQ(m[3][0], 1.67);
  EXPECT_DOUBLE_EQ(m[3][1], -5.5518);
  for (const auto& band : m) EXPECT_EQ(band[2], 3);
  options.Supply = 0;
  Type12Matrix(1, options, m);
  EXPECT_DOUBLE_EQ(m[0][0], -30.6794);
  EXPECT_DOUBLE_EQ(m[7][1], -18.3047);
  SetUpOutlet(12, -1, 0, 3, 4);
  EXPECT_DOUBLE_EQ(TypeConstants.OctaveCoefficients[7][0], 7.4794);
}

TEST_F(Type11And12Test, ClosedDamperCorrections) {
  struct Case {
    std::int16_t type, supply, variant, size, neck;
    double level, factor;
  };
  const Case cases[] = {
      {11, 0, 0, 0, 0, 14.6, 3.4},  {12, -1, 0, 0, 5, -0.2, 1.3}, {11, 0, 1, 0, 0, 13.4, 2.8},
      {11, -1, 1, 0, 0, 3.4, 2.0},  {11, 0, 2, 0, 0, 12.5, 2.5},  {11, -1, 2, 8, 3, 9.5, 3.3},
      {12, 0, 1, 4, 2, 13.2, 3.1},  {11, -1, 0, 8, 11, 6.3, 2.3}, {12, 0, 0, 7, 5, 18.9, 3.9},
      {11, 0, 1, 7, 2, 1.9, 1.4},   {12, -1, 0, 6, 10, 3.9, 2.4},
  };
  for (const Case& c : cases) {
    // Clears the damper flags left by the previous case. Otherwise the baseline would already
    // contain a correction and the comparison below would fail.
    OutletOptions = {};
    SetUpOutlet(c.type, c.supply, c.variant, c.size, c.neck);
    const double b = TypeConstants.SoundIntercept;
    const double k = TypeConstants.PressureFactor;
    OutletOptions.Damper = -1;
    OutletOptions.DamperClosed = -1;
    SetUpOutlet(c.type, c.supply, c.variant, c.size, c.neck);
    // For the first case the intercept rises from -89.3734 by 14.6 to -74.7734, and the factor
    // grows from 0.00127822 to 0.00434595, which is 3.4 times as much.
    EXPECT_NEAR(TypeConstants.SoundIntercept, b + c.level, 1e-12)
        << c.type << " " << c.supply << " " << c.variant << "/" << c.size << "/" << c.neck;
    // The tolerance scales with the factor, because factors can be as small as 1e-5 and a fixed
    // limit such as 1e-12 would be loose for them.
    EXPECT_NEAR(TypeConstants.PressureFactor, k * c.factor, k * 1e-14);
  }
}

TEST_F(Type11And12Test, CorrectionsByNeckOrBySize) {
  OutletOptions.Damper = -1;
  OutletOptions.DamperClosed = -1;
  auto pairOf = [](std::int16_t type, std::int16_t supply, std::int16_t variant,
                   std::int16_t size, std::int16_t neck) {
    OutletOptions.Supply = supply;
    TypeSelection = {type, variant, size, neck, 0};
    // Starting from 0 and 1 makes the returned pair the table entry itself: 0 + 7.8 and 1 x 2.8
    // give {7.8, 2.8}, which can be compared exactly.
    double b = 0, k = 1;
    if (type == 11) {
      Type11Corrections(b, k);
    } else {
      Type12Corrections(b, k);
    }
    return std::pair{b, k};
  };
  // The fixed-neck variants and extract air of type 11 variant 1 at size 0
  // read no neck number.
  for (std::int16_t neck : {0, 3, 7, 11}) {
    EXPECT_EQ(pairOf(11, -1, 2, 5, neck), (std::pair{7.8, 2.8}));
    EXPECT_EQ(pairOf(12, 0, 1, 0, neck), (std::pair{11.6, 2.3}));
    EXPECT_EQ(pairOf(11, 0, 1, 0, neck), (std::pair{13.4, 2.8}));
  }
  // Supply air of that size holds neck 0 only.
  EXPECT_EQ(pairOf(11, -1, 1, 0, 0), (std::pair{3.4, 2.0}));
  EXPECT_EQ(ErrorOf([&] { pairOf(11, -1, 1, 0, 1); }), vb::errSubscript);
  // Neck rows hold the necks of the size only.
  EXPECT_EQ(ErrorOf([&] { pairOf(12, -1, 0, 7, 4); }), vb::errSubscript);
  // A row is bounded on both sides: neck 4 is too low for size 7, and neck 6 is too high for size
  // 0.
  EXPECT_EQ(ErrorOf([&] { pairOf(12, -1, 0, 0, 6); }), vb::errSubscript);
}

TEST_F(Type11And12Test, DamperOpenOrNotFittedChangesNothing) {
  SetUpOutlet(12, 0, 0, 2, 5);
  const double b = TypeConstants.SoundIntercept;
  const double k = TypeConstants.PressureFactor;
  // Each pair sets just one of the two flags, as a correction needs both. The results must match
  // exactly, since no arithmetic may touch them.
  for (auto [damper, closed] : {std::pair{-1, 0}, std::pair{0, -1}}) {
    OutletOptions.Damper = static_cast<std::int16_t>(damper);
    OutletOptions.DamperClosed = static_cast<std::int16_t>(closed);
    SetUpOutlet(12, 0, 0, 2, 5);
    EXPECT_EQ(TypeConstants.SoundIntercept, b);
    EXPECT_EQ(TypeConstants.PressureFactor, k);
  }
}

TEST_F(Type11And12Test, CorrectionTablesCoverTheOfferedNecks) {
  // The second argument equals the highest variant index of the type, 2 here and 1 for type 12. It
  // has to grow with a new variant, or that variant's corrections stay unchecked.
  plenumtest::ExpectCorrectionsCoverOfferedNecks(11, 2);
  plenumtest::ExpectCorrectionsCoverOfferedNecks(12, 1);
}

}  // namespace
