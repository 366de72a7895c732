// Constants of type 6: the worked values of the data sheet, the closed
// damper corrections and the coverage of the correction table.
#include "airoutlet/model/Type6.h"

#include <gtest/gtest.h>

#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/model_testutil.h"

namespace {

using modeltest::ErrorOf;

class Type6Test : public modeltest::ModelTest {};

// Type 6 takes its air direction for the damper correction from OutletOptions, so the flag is set
// there as well as passed on. The fifth argument stays 0; tests that need a damper set the option
// flags.
void Setup6(std::int16_t supply, std::int16_t variant, std::int16_t size, std::int16_t neck) {
  OutletOptions.Supply = supply;
  SetupType(6, variant, size, supply, 0, neck);
}

TEST_F(Type6Test, SingleNeckWorkedValues) {
  Setup6(-1, 0, 1, 3);  // 160 mm
  EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, 0.045188);
  // One neck of 160 mm: pi/4 * 0.16^2 = 0.0201062 m2.
  EXPECT_NEAR(TypeConstants.NeckArea, 0.0201062, 5e-8);
  EXPECT_NEAR(TypeConstants.PressureFactor, 0.00020198, 5e-9);
  // The drop grows with the square of the flow: 0.00020198 * 300^2 = 18.18.
  EXPECT_NEAR(PressureDrop(300), 18.18, 5e-3);
  EXPECT_NEAR(TypeConstants.SoundSlope, 58.6335, 5e-5);
  EXPECT_NEAR(TypeConstants.SoundIntercept, -113.0713, 5e-5);

  // Same outlet with extract air, which must give a different pressure factor.
  Setup6(0, 0, 1, 3);
  EXPECT_NEAR(TypeConstants.PressureFactor, 0.00024464, 5e-9);
}

TEST_F(Type6Test, DoubleNeckWorkedValues) {
  Setup6(-1, 1, 2, 5);  // 200 mm
  // Stops the test if neck number 5 is not 200 mm, since the values below hold for that diameter
  // only.
  ASSERT_EQ(TypeSelection.NeckDiameterMm, 200);
  EXPECT_NEAR(TypeConstants.PressureFactor, 0.0000306917, 5e-11);
  // The area counts both necks: 2 * pi/4 * 0.2^2 = 0.0628319 m2.
  EXPECT_NEAR(TypeConstants.NeckArea, 0.0628319, 5e-8);
}

TEST_F(Type6Test, DoubleNeckSizeZeroInterceptIgnoresTheNeck) {
  for (std::int16_t d : {100, 160, 355}) {
    double slope = 0, intercept = 0;
    Type6SoundCoeffs(1, -1, 0, d, slope, intercept);
    EXPECT_DOUBLE_EQ(intercept, -101.3645417) << d;
    // Only the slope follows the neck here, with the diameter in metres: 160 mm gives 39.80570906
    // * 0.16 + 53.27409383, about 59.643.
    EXPECT_DOUBLE_EQ(slope, 39.80570906 * d / 1000 + 53.27409383) << d;
  }
}

TEST_F(Type6Test, PlainVariantIgnoresTheNeck) {
  TypeConstants.EffectiveArea = 0.119803;
  for (std::int16_t d : {160, 200, 315}) {
    // The neck area changes along with the diameter, so a formula that read either one would give
    // differing results.
    TypeConstants.NeckArea = 0.0001 * d;
    EXPECT_DOUBLE_EQ(Type6PressureFactor(2, -1, 3, d), 0.00002866);
    double slope = 0, intercept = 0;
    Type6SoundCoeffs(2, -1, 3, d, slope, intercept);
    EXPECT_DOUBLE_EQ(slope, 64.5302);
    EXPECT_DOUBLE_EQ(intercept, -154.528);
  }
  // The full setup must deliver the same table value as the direct call, so nothing on the way may
  // scale it.
  Setup6(-1, 2, 3, 2);
  EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, 0.00002866);
}

TEST_F(Type6Test, AnyNonZeroSupplyFlagIsSupplyAir) {
  // The functions are called without SetupType, so the areas used by the neck formulas are filled
  // in first.
  TypeConstants.EffectiveArea = 0.045188;
  TypeConstants.NeckArea = 0.0201062;
  for (std::int16_t variant = 0; variant < 3; ++variant) {
    EXPECT_EQ(Type6PressureFactor(variant, 1, 1, 160), Type6PressureFactor(variant, -1, 1, 160));
    // Guards against a flag that is ignored, which the equality above would not notice.
    EXPECT_NE(Type6PressureFactor(variant, 0, 1, 160), Type6PressureFactor(variant, -1, 1, 160));
    double s1, i1, s2, i2;
    Type6SoundCoeffs(variant, 1, 1, 160, s1, i1);
    Type6SoundCoeffs(variant, -1, 1, 160, s2, i2);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(i1, i2);
    // Both matrices start at zero, so the column that is not written compares equal too.
    OctaveMatrix m1{}, m2{};
    Type6Matrix(variant, 1, m1);
    Type6Matrix(variant, -1, m2);
    EXPECT_EQ(m1, m2);
  }
}

TEST_F(Type6Test, MatrixWritesTwoColumns) {
  OctaveMatrix m{};
  // Fills the third column with 3 to detect a write outside columns 0 and 1.
  for (auto& band : m) band = {1, 2, 3};
  Type6Matrix(2, 0, m);
  EXPECT_DOUBLE_EQ(m[2][0], -1.18);
  EXPECT_DOUBLE_EQ(m[2][1], -0.1774);
  EXPECT_DOUBLE_EQ(m[0][0], -24.8903);
  EXPECT_DOUBLE_EQ(m[7][1], -19.0301);
  for (const auto& band : m) EXPECT_EQ(band[2], 3);
  // Writes a different variant and air direction over the same matrix, so values left from the
  // first call would show.
  Type6Matrix(0, -1, m);
  EXPECT_DOUBLE_EQ(m[0][0], -19.4838);
  EXPECT_DOUBLE_EQ(m[7][1], -38.1551);
}

TEST_F(Type6Test, ClosedDamperCorrections) {
  struct Case {
    std::int16_t supply, variant, size, neck;
    double level, factor;
  };
  const Case cases[] = {
      {-1, 0, 3, 10, 10, 2.6},  {0, 0, 3, 10, 12.3, 2.7}, {-1, 0, 0, 0, 18.9, 4.3},
      {0, 0, 2, 8, 10, 2.5},    {-1, 1, 0, 0, 14.1, 3.9}, {0, 1, 3, 6, 11, 2.4},
      {-1, 1, 1, 1, 16.5, 5.1}, {-1, 2, 2, 1, 17, 4.5},   {0, 2, 1, 1, 9.2, 2.4},
  };
  for (const Case& c : cases) {
    // Without this reset the damper flags of the last case would stay set and the baseline would
    // already be corrected.
    OutletOptions = {};
    Setup6(c.supply, c.variant, c.size, c.neck);
    const double intercept = TypeConstants.SoundIntercept;
    const double pf = TypeConstants.PressureFactor;
    OutletOptions.Damper = -1;
    OutletOptions.DamperClosed = -1;
    // A second setup is needed because the damper is evaluated there. It begins again from the
    // tables, so the first case ends at intercept + 10 and factor * 2.6, not at a sum over several
    // runs.
    Setup6(c.supply, c.variant, c.size, c.neck);
    EXPECT_NEAR(TypeConstants.SoundIntercept, intercept + c.level, 1e-12)
        << c.variant << "/" << c.size << "/" << c.neck;
    EXPECT_NEAR(TypeConstants.PressureFactor, pf * c.factor, pf * 1e-14);
  }
}

TEST_F(Type6Test, DamperOpenOrNotFittedChangesNothing) {
  Setup6(-1, 0, 3, 10);
  const double intercept = TypeConstants.SoundIntercept;
  const double pf = TypeConstants.PressureFactor;
  // One flag alone must have no effect, whichever of the two it is. The pairs hold plain ints,
  // hence the casts to the 16-bit fields.
  for (auto [damper, closed] : {std::pair{-1, 0}, std::pair{0, -1}}) {
    OutletOptions.Damper = static_cast<std::int16_t>(damper);
    OutletOptions.DamperClosed = static_cast<std::int16_t>(closed);
    Setup6(-1, 0, 3, 10);
    EXPECT_EQ(TypeConstants.SoundIntercept, intercept);
    EXPECT_EQ(TypeConstants.PressureFactor, pf);
  }
}

// The correction table has exactly one entry for every neck the neck rules
// offer, in both air directions; a neck outside them is refused.
TEST_F(Type6Test, CorrectionTableCoversTheOfferedNecks) {
  // The damper has to be fitted and closed, as the correction table is not searched otherwise.
  OutletOptions.Damper = -1;
  OutletOptions.DamperClosed = -1;
  for (std::int16_t supply : {0, -1}) {
    // VariantCount and SizeCount are used as last indexes, so both loops include them.
    for (std::int16_t variant = 0; variant <= VariantCount(6); ++variant) {
      for (std::int16_t size = 0; size <= SizeCount(6); ++size) {
        const std::int16_t lo = MinNeckNumber(6, variant, size);
        const std::int16_t hi = MaxNeckNumber(6, variant, size);
        for (std::int16_t neck = lo; neck <= hi; ++neck) {
          EXPECT_EQ(ErrorOf([&] { Setup6(supply, variant, size, neck); }), 0)
              << supply << " " << variant << "/" << size << "/" << neck;
          // Also catches an offered neck that passes without an error but leaves a zero or
          // negative factor.
          EXPECT_GT(TypeConstants.PressureFactor, 0);
        }
        // The test takes the neck list to have 4 entries for variant 2 and 12 for the others, and
        // uses this to keep the step upward inside the list.
        const int listLength = variant == 2 ? 4 : 12;
        // A lowest neck of 0 has no neck below it to try.
        if (variant != 2 && lo > 0) {
          EXPECT_EQ(ErrorOf([&] { Setup6(supply, variant, size, lo - 1); }), vb::errSubscript);
        }
        // With 12 entries the highest neck number is 11, so hi + 1 is tried only up to that. Size
        // 0 of variant 1 and all of variant 2 are left out of this check.
        if (!(variant == 1 && size == 0) && variant != 2 && hi + 1 < listLength) {
          EXPECT_EQ(ErrorOf([&] { Setup6(supply, variant, size, hi + 1); }), vb::errSubscript)
              << supply << " " << variant << "/" << size;
        }
      }
    }
  }
}

TEST_F(Type6Test, VariantOrSizeOutsideTheTablesIsRefused) {
  TypeConstants.EffectiveArea = 0.045188;
  TypeConstants.NeckArea = 0.0201062;
  // The two doubles can stay unset: the index checks come before the outputs are written, and the
  // values are not read.
  double s, i;
  OctaveMatrix m{};
  // Variant 3 is one past the last. The next lines try a negative variant, size 4 just past the
  // last size, and the octave table, which has its own check.
  EXPECT_EQ(ErrorOf([] { Type6PressureFactor(3, -1, 1, 160); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([&] { Type6SoundCoeffs(-1, -1, 1, 160, s, i); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([&] { Type6SoundCoeffs(0, -1, 4, 160, s, i); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([&] { Type6Matrix(3, 0, m); }), vb::errSubscript);
}

}  // namespace
