// Constants of types 7 and 8: the worked values of the data sheets, the
// fixed variants, the closed-damper corrections and their coverage.
#include "airoutlet/model/Type7And8.h"

#include <gtest/gtest.h>

#include "airoutlet/model/plenum_testutil.h"

namespace {

using modeltest::ErrorOf;
using plenumtest::QuarterPiDSquaredMm;
using plenumtest::SetUpOutlet;

class Type7And8Test : public modeltest::ModelTest {};

// Each row runs the whole setup. The pressure factor gets a relative tolerance because it lies
// below 0.001, where the fixed 5e-6 used for the sound values would be far too coarse.
TEST_F(Type7And8Test, NeckVariantWorkedValues) {
  struct Case {
    std::int16_t type, supply, variant, size, neck, diameter;
    double k, a, b;
  };
  const Case cases[] = {
      {7, -1, 0, 0, 3, 160, 0.00046851105, 57.8559833516, -99.651264},
      {8, 0, 0, 3, 10, 315, 0.000026575335, 59.614160, -139.553501},
  };
  for (const Case& c : cases) {
    SetUpOutlet(c.type, c.supply, c.variant, c.size, c.neck);
    ASSERT_EQ(TypeSelection.NeckDiameterMm, c.diameter);
    EXPECT_NEAR(TypeConstants.PressureFactor, c.k, c.k * 1e-7) << c.type;
    EXPECT_NEAR(TypeConstants.SoundSlope, c.a, 5e-6) << c.type;
    EXPECT_NEAR(TypeConstants.SoundIntercept, c.b, 5e-6) << c.type;
  }
  // Supply air of type 7: a is exact, 15.03222951 * 0.16 + 55.45082663.
  SetUpOutlet(7, -1, 0, 0, 3);
  // By hand: 15.03222951 * 0.16 = 2.4051567216, plus 55.45082663 gives 57.8559833516, the slope in
  // the first row. The 160 mm neck enters in metres.
  EXPECT_DOUBLE_EQ(TypeConstants.SoundSlope, 15.03222951 * 0.16 + 55.45082663);
}

// The factor calculation doubles the neck area itself, so the stored area must still be that of
// one neck when it runs; doubled earlier, it would count four necks. Afterwards 2 * 0.0314159 =
// 0.0628319 is stored.
TEST_F(Type7And8Test, DoubleNeckUsesTheSingleAreaAndDoublesItAfterwards) {
  SetUpOutlet(7, 0, 1, 2, 5);  // 200 mm
  EXPECT_NEAR(TypeConstants.PressureFactor, 0.000054885185, 0.000054885185 * 1e-7);
  EXPECT_NEAR(TypeConstants.NeckArea, 0.062831853, 1e-9);
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, 2 * QuarterPiDSquaredMm(200));
  // Type 8 has no double neck: its variant 1 is the fixed one.
  SetUpOutlet(8, 0, 1, 2, 1);
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, QuarterPiDSquaredMm(200));
}

TEST_F(Type7And8Test, DoubleNeckSizeZeroIgnoresTheNeckInItsPlenumTerm) {
  // Exponent 0: the plenum term is 7.739527405 / t² for every diameter.
  TypeConstants.EffectiveArea = 0.0175;
  for (std::int16_t d : {100, 160, 200}) {
    TypeConstants.NeckArea = QuarterPiDSquaredMm(d);
    const double x = d / 1000.0;
    const double t = (x + 0.09) * 0.26;
    const double an = 2 * TypeConstants.NeckArea;
    const double n = (1 - an / t) / an;
    // For 100 mm, t = 0.19 * 0.26 = 0.0494, an = 0.015708 and n = (1 - 0.31798) / 0.015708 =
    // 43.42. That makes s about 12356 and the factor about 5.72e-4.
    const double s = 2.235412088 / (0.0175 * 0.0175) + 7.739527405 / (t * t) + n * n;
    EXPECT_NEAR(Type7PressureFactor(1, -1, 0, d), 0.6 * s / (3600.0 * 3600.0), 1e-15) << d;
    double a = 0, b = 0;
    Type7SoundCoeffs(1, -1, 0, d, a, b);
    EXPECT_DOUBLE_EQ(b, -93.30881978) << d;
  }
}

TEST_F(Type7And8Test, FixedVariantsDependOnTheSizeOnly) {
  for (std::int16_t d : {160, 200, 315}) {
    // Both areas change with d, so a fixed variant that read an area or the diameter would miss
    // its constant in at least one round.
    TypeConstants.EffectiveArea = d / 1000.0;
    TypeConstants.NeckArea = d / 10000.0;
    EXPECT_DOUBLE_EQ(Type7PressureFactor(2, 0, 1, d), 0.00026908);
    double a = 0, b = 0;
    Type7SoundCoeffs(2, 0, 1, d, a, b);
    EXPECT_DOUBLE_EQ(a, 61.1797);
    EXPECT_DOUBLE_EQ(b, -117.4039);
    EXPECT_DOUBLE_EQ(Type8PressureFactor(1, -1, 3, d), 0.00004035);
    Type8SoundCoeffs(1, -1, 3, d, a, b);
    EXPECT_DOUBLE_EQ(a, 64.5223);
    EXPECT_DOUBLE_EQ(b, -151.2801);
  }
}

TEST_F(Type7And8Test, MatrixWritesTwoColumnsOfTheVariantAndDirection) {
  OctaveMatrix m{};
  // Marks the three columns: the first two must be overwritten, and the 3 left in the last shows
  // that the matrix functions keep out of it.
  for (auto& band : m) band = {1, 2, 3};
  Type7Matrix(2, 0, m);
  EXPECT_DOUBLE_EQ(m[0][0], -17.5823);
  EXPECT_DOUBLE_EQ(m[7][1], -27.3297);
  for (const auto& band : m) EXPECT_EQ(band[2], 3);
  Type8Matrix(1, -1, m);
  EXPECT_DOUBLE_EQ(m[3][0], -8.62);
  EXPECT_DOUBLE_EQ(m[3][1], 5.2673);
  Type8Matrix(0, 1, m);  // any non-zero flag is supply air
  EXPECT_DOUBLE_EQ(m[6][0], 22.2842);
  // SetupType runs the matrix of the air direction in the options.
  SetUpOutlet(7, -1, 1, 1, 1);
  EXPECT_DOUBLE_EQ(TypeConstants.OctaveCoefficients[5][1], -26.6314);
}

TEST_F(Type7And8Test, ClosedDamperCorrections) {
  struct Case {
    std::int16_t type, supply, variant, size, neck;
    double level, factor;
  };
  const Case cases[] = {
      {7, -1, 0, 3, 10, 6.1, 2.3}, {7, 0, 0, 0, 0, 13.4, 3},    {7, -1, 1, 0, 0, 9.1, 3},
      {7, 0, 1, 3, 6, 7.6, 1.9},   {7, -1, 2, 2, 1, 17.2, 4},   {8, 0, 1, 0, 0, 9.7, 2},
      {8, -1, 0, 1, 6, 2.9, 2.1},  {8, 0, 0, 3, 2, 17.2, 3.4},  {8, -1, 1, 3, 3, 16, 3.5},
  };
  for (const Case& c : cases) {
    // The previous row left both damper flags at -1. Without this reset the baseline b and k would
    // already contain a correction.
    OutletOptions = {};
    SetUpOutlet(c.type, c.supply, c.variant, c.size, c.neck);
    const double b = TypeConstants.SoundIntercept;
    const double k = TypeConstants.PressureFactor;
    OutletOptions.Damper = -1;
    OutletOptions.DamperClosed = -1;
    SetUpOutlet(c.type, c.supply, c.variant, c.size, c.neck);
    EXPECT_NEAR(TypeConstants.SoundIntercept, b + c.level, 1e-12)
        << c.type << " " << c.variant << "/" << c.size << "/" << c.neck;
    EXPECT_NEAR(TypeConstants.PressureFactor, k * c.factor, k * 1e-14);
  }
}

TEST_F(Type7And8Test, DamperOpenOrNotFittedChangesNothing) {
  SetUpOutlet(7, -1, 0, 3, 10);
  const double b = TypeConstants.SoundIntercept;
  const double k = TypeConstants.PressureFactor;
  // A correction needs both flags, so each pair sets just one. The comparison is exact because an
  // uncorrected setup repeats the same arithmetic.
  for (auto [damper, closed] : {std::pair{-1, 0}, std::pair{0, -1}}) {
    OutletOptions.Damper = static_cast<std::int16_t>(damper);
    OutletOptions.DamperClosed = static_cast<std::int16_t>(closed);
    SetUpOutlet(7, -1, 0, 3, 10);
    EXPECT_EQ(TypeConstants.SoundIntercept, b);
    EXPECT_EQ(TypeConstants.PressureFactor, k);
  }
}

TEST_F(Type7And8Test, CorrectionOfANeckOutsideTheRowFailsBeforeAnyChange) {
  OutletOptions.Supply = -1;
  OutletOptions.Damper = -1;
  OutletOptions.DamperClosed = -1;
  TypeSelection = {7, 0, 3, 11, 355};
  double b = -100, k = 0.001;
  // The lookup has to fail before either argument is written, or the caller would keep a raised
  // intercept beside an uncorrected pressure factor.
  EXPECT_EQ(ErrorOf([&] { Type7Corrections(b, k); }), vb::errSubscript);
  EXPECT_EQ(b, -100);
  EXPECT_EQ(k, 0.001);
}

TEST_F(Type7And8Test, CorrectionTablesCoverTheOfferedNecks) {
  // The second argument is the highest variant index, 2 for type 7 and 1 for type 8. An offered
  // neck without a correction would raise a subscript error once its damper is closed.
  plenumtest::ExpectCorrectionsCoverOfferedNecks(7, 2);
  plenumtest::ExpectCorrectionsCoverOfferedNecks(8, 1);
}

TEST_F(Type7And8Test, VariantOrSizeOutsideTheTablesIsRefused) {
  TypeConstants.EffectiveArea = 0.0287;
  TypeConstants.NeckArea = 0.0201062;
  double a, b;
  OctaveMatrix m{};
  // These inputs lie just outside the tables: variant 3 where type 7 ends at 2, variant 2 where
  // type 8 ends at 1, size 4, and variant -1.
  EXPECT_EQ(ErrorOf([] { Type7PressureFactor(3, -1, 1, 160); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([] { Type8PressureFactor(2, -1, 1, 160); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([&] { Type7SoundCoeffs(0, -1, 4, 160, a, b); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([&] { Type8Matrix(-1, 0, m); }), vb::errSubscript);
}

}  // namespace
