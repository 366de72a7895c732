// Constants of type 13: the worked values of the data sheet, the fixed
// variant, the closed-damper corrections and their coverage.
#include "airoutlet/model/Type13.h"

#include <gtest/gtest.h>

#include "airoutlet/model/plenum_testutil.h"

namespace {

using modeltest::ErrorOf;
using plenumtest::QuarterPiDSquaredMm;
using plenumtest::SetUpOutlet;

// Checks type 13 against worked values, partly through SetUpOutlet and partly by direct calls with
// areas set by hand. Direct calls read whatever areas TypeConstants holds at that moment, and some
// tests use this to show which inputs enter a result. The correction tests compare a setup with
// closed damper against one without, and also check that a failed lookup leaves its arguments
// unchanged.
class Type13Test : public modeltest::ModelTest {};

TEST_F(Type13Test, NeckVariantWorkedValues) {
  struct Case {
    std::int16_t supply, variant, size, neck, diameter;
    double area, k, a, b;
  };
  const Case cases[] = {
      {-1, 0, 4, 11, 355, 0.12394, 0.000010935735, 63.522756, -162.772023},
      {0, 0, 0, 0, 100, 0.020664, 0.0012029033, 57.577022, -91.281898},
  };
  for (const Case& c : cases) {
    SetUpOutlet(13, c.supply, c.variant, c.size, c.neck);
    // A wrong diameter ends the test here, because the expected constants below apply only to that
    // neck.
    ASSERT_EQ(TypeSelection.NeckDiameterMm, c.diameter);
    EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, c.area);
    EXPECT_NEAR(TypeConstants.PressureFactor, c.k, c.k * 1e-7);
    EXPECT_NEAR(TypeConstants.SoundSlope, c.a, 5e-6);
    EXPECT_NEAR(TypeConstants.SoundIntercept, c.b, 5e-6);
  }
}

TEST_F(Type13Test, DoubleNeckUsesTheSingleAreaAndDoublesItAfterwards) {
  SetUpOutlet(13, -1, 1, 3, 6);  // 224 mm
  EXPECT_NEAR(TypeConstants.PressureFactor, 0.000024345352, 0.000024345352 * 1e-7);
  // The doubled area is 2 x 0.039408 = 0.078816 m². The factor checked above was computed before
  // the doubling, so doubling earlier would change it.
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, 2 * QuarterPiDSquaredMm(224));
}

TEST_F(Type13Test, DoubleNeckSizeZeroIgnoresTheNeckInItsPlenumTerm) {
  TypeConstants.EffectiveArea = 0.020664;
  for (std::int16_t d : {100, 125}) {
    TypeConstants.NeckArea = QuarterPiDSquaredMm(d);
    const double x = d / 1000.0;
    // The cross-section still grows with the neck: 0.19 x 0.26 = 0.0494 for 100 mm and 0.215 x
    // 0.26 = 0.0559 for 125 mm. Only the coefficient 22.47101339 stays the same for both.
    const double t = (x + 0.09) * 0.26;
    const double an = 2 * TypeConstants.NeckArea;
    const double n = (1 / 0.75 - 1) * (1 / 0.75 - 1) * (1 - an / t) / (an * an);
    // For 100 mm the three terms are about 1224.6, 9208.1 and 307.1, together 10739.8, which gives
    // a factor of about 0.000497.
    const double s = 0.5229 / (0.020664 * 0.020664) + 22.47101339 / (t * t) + n;
    EXPECT_NEAR(Type13PressureFactor(1, 0, 0, d), 0.6 * s / (3600.0 * 3600.0), 1e-15) << d;
    double a = 0, b = 0;
    Type13SoundCoeffs(1, 0, 0, d, a, b);
    EXPECT_DOUBLE_EQ(b, -97.94220843) << d;
  }
}

TEST_F(Type13Test, FixedVariantDependsOnTheSizeOnly) {
  for (std::int16_t d : {160, 315}) {
    // Both areas are arbitrary values that change with d. The factor must stay at 0.00001159, so
    // neither area can be part of it.
    TypeConstants.EffectiveArea = d / 1000.0;
    TypeConstants.NeckArea = d / 10000.0;
    EXPECT_DOUBLE_EQ(Type13PressureFactor(2, 0, 4, d), 0.00001159);
    double a = 0, b = 0;
    Type13SoundCoeffs(2, 0, 4, d, a, b);
    EXPECT_DOUBLE_EQ(a, 59.3451);
    EXPECT_DOUBLE_EQ(b, -147.06);
  }
}

// The effective area of this family follows the air direction, so the
// same variant and size give different pressure factors through it too.
TEST_F(Type13Test, AirDirectionChangesTheAreaAndTheCoefficients) {
  SetUpOutlet(13, -1, 0, 2, 5);
  const double supplyK = TypeConstants.PressureFactor;
  EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, 0.047573);
  SetUpOutlet(13, 0, 0, 2, 5);
  EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, 0.079632);
  EXPECT_NE(TypeConstants.PressureFactor, supplyK);
  // With the supply coefficients but the extract area the factor is a
  // third value: the area enters on its own.
  OutletOptions.Supply = -1;
  // No new setup runs before this call, so TypeConstants still holds the extract area 0.079632,
  // not the supply area 0.047573.
  EXPECT_NE(Type13PressureFactor(0, -1, 2, 200), supplyK);
}

TEST_F(Type13Test, MatrixWritesTwoColumns) {
  OctaveMatrix m{};
  for (auto& band : m) band = {1, 2, 3};
  Type13Matrix(2, -1, m);
  EXPECT_DOUBLE_EQ(m[7][0], -11.5004);
  EXPECT_DOUBLE_EQ(m[7][1], -10.8305);
  for (const auto& band : m) EXPECT_EQ(band[2], 3);
  // The same matrix is used again, so the values expected below also show that a call replaces the
  // two columns and does not add to them.
  Type13Matrix(1, 0, m);
  EXPECT_DOUBLE_EQ(m[0][0], -30.3612);
  EXPECT_DOUBLE_EQ(m[0][1], 31.9643);
}

TEST_F(Type13Test, ClosedDamperCorrections) {
  struct Case {
    std::int16_t supply, variant, size, neck;
    double level, factor;
  };
  const Case cases[] = {
      {-1, 0, 4, 11, 5.9, 2.3}, {0, 1, 0, 0, 14, 3.1},   {-1, 1, 0, 0, 5.6, 2.3},
      {0, 0, 3, 2, 15.3, 3.4},  {-1, 1, 4, 7, 10.3, 3.3}, {0, 1, 1, 1, 17, 4.1},
      {-1, 2, 1, 1, 7.6, 2.5},  {0, 2, 4, 3, 11.2, 4},
  };
  for (const Case& c : cases) {
    // Without this reset the flags set further down would carry over, and the next baseline would
    // already be corrected.
    OutletOptions = {};
    SetUpOutlet(13, c.supply, c.variant, c.size, c.neck);
    const double b = TypeConstants.SoundIntercept;
    const double k = TypeConstants.PressureFactor;
    OutletOptions.Damper = -1;
    OutletOptions.DamperClosed = -1;
    SetUpOutlet(13, c.supply, c.variant, c.size, c.neck);
    EXPECT_NEAR(TypeConstants.SoundIntercept, b + c.level, 1e-12)
        << c.variant << "/" << c.size << "/" << c.neck;
    // The limit is relative to the factor, which for the first case is only about 1.1e-5 before
    // the correction multiplies it by 2.3.
    EXPECT_NEAR(TypeConstants.PressureFactor, k * c.factor, k * 1e-14);
  }
}

TEST_F(Type13Test, DamperOpenOrNotFittedChangesNothing) {
  SetUpOutlet(13, 0, 0, 1, 3);
  const double b = TypeConstants.SoundIntercept;
  const double k = TypeConstants.PressureFactor;
  // One flag is set at a time, so a correction that looked at only one of them would change the
  // result and be noticed.
  for (auto [damper, closed] : {std::pair{-1, 0}, std::pair{0, -1}}) {
    OutletOptions.Damper = static_cast<std::int16_t>(damper);
    OutletOptions.DamperClosed = static_cast<std::int16_t>(closed);
    SetUpOutlet(13, 0, 0, 1, 3);
    EXPECT_EQ(TypeConstants.SoundIntercept, b);
    EXPECT_EQ(TypeConstants.PressureFactor, k);
  }
}

TEST_F(Type13Test, CorrectionOfANeckOutsideTheRowFailsBeforeAnyChange) {
  OutletOptions.Supply = -1;
  OutletOptions.Damper = -1;
  OutletOptions.DamperClosed = -1;
  // Neck 11 is valid for this size, and 12 is not. The plausible diameter of 355 does not help,
  // because the row is searched by neck number.
  TypeSelection = {13, 0, 4, 12, 355};
  double b = -100, k = 0.001;
  EXPECT_EQ(ErrorOf([&] { Type13Corrections(b, k); }), vb::errSubscript);
  // Both values must be intact after the error. A level added before the failure would leave the
  // intercept corrected and the factor not.
  EXPECT_EQ(b, -100);
  EXPECT_EQ(k, 0.001);
}

TEST_F(Type13Test, CorrectionTableCoversTheOfferedNecks) {
  // The 2 is the highest variant index of type 13, so the fixed-neck variant is included.
  plenumtest::ExpectCorrectionsCoverOfferedNecks(13, 2);
}

}  // namespace
