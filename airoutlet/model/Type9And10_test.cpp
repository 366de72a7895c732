// Constants of types 9 and 10: the worked values of the data sheets, the
// fixed variants, the closed-damper corrections (factor first) and their
// coverage, and what a variant outside the type does.
#include "airoutlet/model/Type9And10.h"

#include <gtest/gtest.h>

#include "airoutlet/model/plenum_testutil.h"

namespace {

using modeltest::ErrorOf;
using plenumtest::QuarterPiDSquaredMm;
using plenumtest::SetUpOutlet;

class Type9And10Test : public modeltest::ModelTest {};

TEST_F(Type9And10Test, NeckVariantWorkedValues) {
  struct Case {
    std::int16_t type, supply, variant, size, neck;
    double area, k;
  };
  // Pressure factors to five significant digits.
  const Case cases[] = {
      {9, -1, 0, 1, 5, 0.0181, 0.00029594},
      {9, -1, 1, 1, 5, 0.0181, 0.00023790},
      {9, 0, 0, 1, 5, 0.03185, 0.00016135},
      {10, -1, 0, 0, 3, 0.0063, 0.0017631},
  };
  for (const Case& c : cases) {
    SetUpOutlet(c.type, c.supply, c.variant, c.size, c.neck);
    EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, c.area);
    // A value rounded to five significant digits can be off by up to 5e-5 of itself, hence this
    // relative tolerance.
    EXPECT_NEAR(TypeConstants.PressureFactor, c.k, c.k * 5e-5)
        << c.type << " " << c.supply << " " << c.variant;
  }
  SetUpOutlet(9, -1, 0, 1, 5);
  // By hand: 36.1451801 * 0.2 = 7.22903602, plus 53.04046087 gives 60.26949689. Neck 5 is the 200
  // mm one.
  EXPECT_DOUBLE_EQ(TypeConstants.SoundSlope, 36.1451801 * 0.2 + 53.04046087);
  EXPECT_NEAR(TypeConstants.SoundSlope, 60.26949689, 1e-8);
  EXPECT_NEAR(TypeConstants.SoundIntercept, -112.7586, 5e-5);
}

// Variant 1 means two necks for type 9 but the fixed neck for type 10. So type 9 stores 2 *
// 0.0314159 for 200 mm, and type 10 keeps the single 0.0314159 for the same diameter.
TEST_F(Type9And10Test, OnlyType9DoublesItsNeckArea) {
  SetUpOutlet(9, -1, 1, 1, 5);
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, 2 * QuarterPiDSquaredMm(200));
  SetUpOutlet(10, -1, 0, 0, 3);
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, QuarterPiDSquaredMm(160));
  SetUpOutlet(10, -1, 1, 2, 1);
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, QuarterPiDSquaredMm(200));
}

TEST_F(Type9And10Test, FixedVariantsDependOnTheSizeOnly) {
  for (std::int16_t d : {160, 200, 315}) {
    // Varying both areas along with the diameter exposes a fixed variant that still reads one of
    // them.
    TypeConstants.EffectiveArea = d / 1000.0;
    TypeConstants.NeckArea = d / 10000.0;
    EXPECT_DOUBLE_EQ(Type10PressureFactor(1, 0, 2, d), 0.0000938);
    double a = 0, b = 0;
    Type10SoundCoeffs(1, 0, 2, d, a, b);
    EXPECT_DOUBLE_EQ(a, 59.5429);
    EXPECT_DOUBLE_EQ(b, -124.5814);
    EXPECT_DOUBLE_EQ(Type9PressureFactor(2, -1, 0, d), 0.00168508);
  }
}

TEST_F(Type9And10Test, ExponentZeroMakesTheInterceptIndependentOfTheNeck) {
  for (std::int16_t d : {100, 125, 160}) {
    double a = 0, b = 0;
    Type9SoundCoeffs(1, -1, 0, d, a, b);
    // A diameter raised to the power 0 is 1, which leaves the bare constant. The slope keeps its
    // linear term: for 100 mm it is 2.584045515 + 56.87332219 = 59.457367705.
    EXPECT_DOUBLE_EQ(b, -87.72344979) << d;
    EXPECT_DOUBLE_EQ(a, 25.84045515 * (d / 1000.0) + 56.87332219) << d;
  }
}

TEST_F(Type9And10Test, MatrixWritesTwoColumnsOfAllBands) {
  OctaveMatrix m{};
  for (auto& band : m) band = {1, 2, 3};
  Type9Matrix(2, 0, m);
  EXPECT_DOUBLE_EQ(m[5][0], 7.98135);  // five decimals, used as listed
  EXPECT_DOUBLE_EQ(m[0][1], 24.7565);
  for (const auto& band : m) {
    // The fill values 1 and 2 must be gone from each band, which catches a loop that stops early.
    // This works as long as no coefficient in the table equals its fill value.
    EXPECT_NE(band[0], 1);
    EXPECT_NE(band[1], 2);
    EXPECT_EQ(band[2], 3);
  }
  Type10Matrix(1, -1, m);
  EXPECT_DOUBLE_EQ(m[7][0], -12.9216);
  EXPECT_DOUBLE_EQ(m[7][1], -12.3186);
}

TEST_F(Type9And10Test, VariantOutsideTheTypeIsIgnored) {
  OctaveMatrix m{};
  for (auto& band : m) band = {1, 2, 3};
  Type10Matrix(2, -1, m);
  Type9Matrix(3, 0, m);
  // The extra parentheses keep the preprocessor from splitting the macro argument at the commas of
  // the array type and its braces.
  for (const auto& band : m) EXPECT_EQ(band, (std::array<double, 3>{1, 2, 3}));
  // Real areas are set so that the zeros below come from the unknown variant and not from missing
  // input.
  TypeConstants.EffectiveArea = 0.0181;
  TypeConstants.NeckArea = 0.0314;
  EXPECT_EQ(Type9PressureFactor(3, -1, 1, 200), 0);
  EXPECT_EQ(Type10PressureFactor(-1, -1, 1, 200), 0);
  double a = 7, b = 8;
  Type10SoundCoeffs(2, 0, 1, 200, a, b);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
}

TEST_F(Type9And10Test, ClosedDamperCorrections) {
  struct Case {
    std::int16_t type, supply, variant, size, neck;
    double factor, level;  // as the data sheets give them
  };
  // Factor before level, the reverse of the cases for types 7 and 8. A level of 0 is a real entry:
  // the third-last supply row of type 9 aside, variant 2 raises the factor by 1.5 and leaves the
  // intercept alone.
  const Case cases[] = {
      {9, -1, 0, 1, 5, 1.6, 3.4},   {9, -1, 1, 0, 0, 1.6, 1.6},   {9, 0, 1, 0, 0, 2.3, 12},
      {9, -1, 2, 0, 0, 1.5, 0},     {9, 0, 0, 0, 4, 1.3, 4.8},    {9, 0, 0, 0, 5, 1.4, 3.9},
      {9, 0, 1, 4, 7, 4.5, 12.3},   {10, -1, 0, 4, 11, 2.5, 3.6}, {10, 0, 0, 3, 10, 2.7, 13.7},
      {10, 0, 1, 4, 3, 3.5, 9.5},   {10, -1, 0, 0, 5, 1.1, 0},
  };
  for (const Case& c : cases) {
    // Clears the damper flags left by the previous row, so that b and k are taken without a
    // correction.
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

TEST_F(Type9And10Test, DamperVariantOneSizeZeroIsTheSameForEveryNeck) {
  OutletOptions.Damper = -1;
  OutletOptions.DamperClosed = -1;
  OutletOptions.Supply = -1;
  TypeSelection = {9, 1, 0, 0, 100};
  for (std::int16_t neck : {0, 1, 5, 11}) {
    TypeSelection.NeckNumber = neck;
    // Starting from 0 and 1 makes the results the bare level and factor of the table. The
    // correction is found through NeckNumber in TypeSelection, which is the field changed in each
    // round.
    double b = 0, k = 1;
    Type9Corrections(b, k);
    EXPECT_DOUBLE_EQ(b, 1.6) << neck;
    EXPECT_DOUBLE_EQ(k, 1.6) << neck;
  }
}

TEST_F(Type9And10Test, DamperOpenOrNotFittedChangesNothing) {
  SetUpOutlet(9, -1, 0, 1, 5);
  const double b = TypeConstants.SoundIntercept;
  const double k = TypeConstants.PressureFactor;
  for (auto [damper, closed] : {std::pair{-1, 0}, std::pair{0, -1}}) {
    OutletOptions.Damper = static_cast<std::int16_t>(damper);
    OutletOptions.DamperClosed = static_cast<std::int16_t>(closed);
    SetUpOutlet(9, -1, 0, 1, 5);
    EXPECT_EQ(TypeConstants.SoundIntercept, b);
    EXPECT_EQ(TypeConstants.PressureFactor, k);
  }
}

TEST_F(Type9And10Test, CorrectionOfANeckOutsideTheRowFails) {
  OutletOptions.Supply = -1;
  OutletOptions.Damper = -1;
  OutletOptions.DamperClosed = -1;
  // Neck 11 of this size is corrected in the cases above, and 12 lies past the row. Ignoring
  // unknown variants does not extend to necks: this still raises an error, with both arguments
  // untouched.
  TypeSelection = {10, 0, 4, 12, 355};
  double b = -100, k = 0.001;
  EXPECT_EQ(ErrorOf([&] { Type10Corrections(b, k); }), vb::errSubscript);
  EXPECT_EQ(b, -100);
  EXPECT_EQ(k, 0.001);
}

TEST_F(Type9And10Test, CorrectionTablesCoverTheOfferedNecks) {
  plenumtest::ExpectCorrectionsCoverOfferedNecks(9, 2);
  plenumtest::ExpectCorrectionsCoverOfferedNecks(10, 1);
}

}  // namespace
