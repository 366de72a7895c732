// Constants of type 14: the worked values of the data sheet, the variant
// without neck, the closed-damper corrections and their coverage.
#include "airoutlet/model/Type14.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/model_testutil.h"

namespace {

using modeltest::ErrorOf;

class Type14Test : public modeltest::ModelTest {};

// The air direction goes in twice, as an option and as an argument, because the type 14 constants
// follow OutletOptions.Supply. The fifth argument stays 0, so a damper can only come from
// OutletOptions. The neck is a neck number, not a diameter in mm.
void Setup14(std::int16_t supply, std::int16_t variant, std::int16_t size, std::int16_t neck) {
  OutletOptions.Supply = supply;
  SetupType(14, variant, size, supply, 0, neck);
}

TEST_F(Type14Test, SingleNeckWorkedValues) {
  struct Case {
    std::int16_t supply;
    double pf, slope, intercept;
  };
  const Case cases[] = {
      {-1, 0.00019614, 58.6588, -114.7898},
      {0, 0.00023969, 57.1956, -107.9730},
  };
  for (const Case& c : cases) {
    Setup14(c.supply, 0, 1, 3);  // 160 mm
    EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, 0.03816);
    // One neck of 160 mm gives pi/4 * 0.16^2 = 0.0201062 m2. The tolerances here are half a unit
    // of the last digit quoted.
    EXPECT_NEAR(TypeConstants.NeckArea, 0.0201062, 5e-8);
    EXPECT_NEAR(TypeConstants.PressureFactor, c.pf, 5e-9) << c.supply;
    EXPECT_NEAR(TypeConstants.SoundSlope, c.slope, 5e-5) << c.supply;
    EXPECT_NEAR(TypeConstants.SoundIntercept, c.intercept, 5e-5) << c.supply;
  }
  // The loop ended on extract air, so supply air is set up again. The drop is the factor times the
  // flow squared: 0.00019614 * 300^2 = 17.65.
  Setup14(-1, 0, 1, 3);
  EXPECT_NEAR(PressureDrop(300), 17.65, 5e-3);
}

TEST_F(Type14Test, DoubleNeckWorkedValues) {
  Setup14(-1, 1, 2, 5);  // 200 mm
  ASSERT_EQ(TypeSelection.NeckDiameterMm, 200);
  EXPECT_NEAR(TypeConstants.PressureFactor, 0.0000327258, 5e-11);
  // After the setup NeckArea holds both necks: 2 * pi/4 * 0.2^2 = 0.0628319 m2.
  EXPECT_NEAR(TypeConstants.NeckArea, 0.0628319, 5e-8);

  // Size 0 of the double neck has a fixed intercept, so two very different diameters must give the
  // same value. The direct call takes a diameter in mm and needs no neck number.
  for (std::int16_t d : {100, 250}) {
    double slope = 0, intercept = 0;
    Type14SoundCoeffs(1, -1, 0, d, slope, intercept);
    EXPECT_DOUBLE_EQ(intercept, -99.5791089) << d;
  }
}

TEST_F(Type14Test, VariantWithoutNeck) {
  // Neck number -1 stands for no neck, and the diameter then reads -1 as well.
  Setup14(-1, 3, 2, -1);
  EXPECT_EQ(TypeSelection.NeckDiameterMm, -1);
  EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, 0.00001788);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundSlope, 59.15351775);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundIntercept, -141.5106045);
  // Its spectrum is rated over the velocity in the effective area.
  std::array<double, 8> s{};
  OctaveSpectrum(s, 2);
  // The first band is log10(2) times one coefficient plus the other, about 18.19.
  EXPECT_NEAR(s[0], std::log10(2.0) * -23.4559 + 25.2556, 1e-12);

  Setup14(0, 3, 3, -1);
  EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, 0.000007259);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundIntercept, -177.504123);
}

TEST_F(Type14Test, MatrixWritesTwoColumns) {
  OctaveMatrix m{};
  // The third column is preset to 3 so that a write beyond columns 0 and 1 would show.
  for (auto& band : m) band = {1, 2, 3};
  Type14Matrix(3, 0, m);
  EXPECT_DOUBLE_EQ(m[3][0], 5.4972);
  EXPECT_DOUBLE_EQ(m[3][1], -6.7125);
  EXPECT_DOUBLE_EQ(m[7][1], -45.6019);
  for (const auto& band : m) EXPECT_EQ(band[2], 3);
  // The same matrix is used again, so old values in both columns must be replaced. Flag 1 has to
  // select supply air just as -1 does.
  Type14Matrix(1, 1, m);
  EXPECT_DOUBLE_EQ(m[0][0], -22.4876);
  EXPECT_DOUBLE_EQ(m[7][1], -54.932);
}

TEST_F(Type14Test, AnyNonZeroSupplyFlagIsSupplyAir) {
  // The direct calls below bypass SetupType, so the two areas that the formulas read have to be
  // set by hand.
  TypeConstants.EffectiveArea = 0.06607;
  TypeConstants.NeckArea = 0.0201062;
  for (std::int16_t variant = 0; variant < 4; ++variant) {
    EXPECT_EQ(Type14PressureFactor(variant, 1, 2, 160), Type14PressureFactor(variant, -1, 2, 160));
    // Without this check a function that ignored the flag would also pass the comparison above.
    EXPECT_NE(Type14PressureFactor(variant, 0, 2, 160), Type14PressureFactor(variant, -1, 2, 160));
  }
}

TEST_F(Type14Test, ClosedDamperCorrections) {
  struct Case {
    std::int16_t supply, variant, size, neck;
    double level, factor;
  };
  const Case cases[] = {
      {-1, 1, 3, 3, 21.1, 4.8}, {0, 1, 3, 3, 14.3, 3.5}, {-1, 0, 0, 0, 16.5, 4.5},
      {0, 0, 3, 10, 10.9, 2.4}, {-1, 1, 0, 0, 13, 3.3},  {0, 2, 2, 1, 15.1, 4.4},
      {-1, 2, 3, 2, 18.5, 4.3},
  };
  for (const Case& c : cases) {
    // Clears the damper flags of the previous case, which would otherwise already be in the values
    // taken as the baseline.
    OutletOptions = {};
    Setup14(c.supply, c.variant, c.size, c.neck);
    const double intercept = TypeConstants.SoundIntercept;
    const double pf = TypeConstants.PressureFactor;
    OutletOptions.Damper = -1;
    OutletOptions.DamperClosed = -1;
    // The corrections are applied during setup, so the changed options take effect only when it
    // runs again. It starts from the table values, so the level is added once: the first case
    // gives intercept + 21.1 and factor * 4.8.
    Setup14(c.supply, c.variant, c.size, c.neck);
    EXPECT_NEAR(TypeConstants.SoundIntercept, intercept + c.level, 1e-12)
        << c.variant << "/" << c.size << "/" << c.neck;
    // The tolerance scales with the factor, since an absolute one would mean little for values
    // this small.
    EXPECT_NEAR(TypeConstants.PressureFactor, pf * c.factor, pf * 1e-14);
  }
}

// The table has no entry for the variant without neck: a closed damper
// leaves its constants as the tables gave them.
TEST_F(Type14Test, ClosedDamperLeavesTheVariantWithoutNeck) {
  Setup14(-1, 3, 1, -1);
  const double intercept = TypeConstants.SoundIntercept;
  const double pf = TypeConstants.PressureFactor;
  OutletOptions.Damper = -1;
  OutletOptions.DamperClosed = -1;
  Setup14(-1, 3, 1, -1);
  // Exact comparison, as both setups must yield the same numbers without a correction.
  EXPECT_EQ(TypeConstants.SoundIntercept, intercept);
  EXPECT_EQ(TypeConstants.PressureFactor, pf);
}

TEST_F(Type14Test, DamperOpenOrNotFittedChangesNothing) {
  Setup14(0, 1, 3, 3);
  const double intercept = TypeConstants.SoundIntercept;
  const double pf = TypeConstants.PressureFactor;
  // Each pair sets just one of the two flags: fitted but open, then closed but not fitted. Both
  // flags are needed for a correction.
  for (auto [damper, closed] : {std::pair{-1, 0}, std::pair{0, -1}}) {
    OutletOptions.Damper = static_cast<std::int16_t>(damper);
    OutletOptions.DamperClosed = static_cast<std::int16_t>(closed);
    Setup14(0, 1, 3, 3);
    EXPECT_EQ(TypeConstants.SoundIntercept, intercept);
    EXPECT_EQ(TypeConstants.PressureFactor, pf);
  }
}

TEST_F(Type14Test, CorrectionTableCoversTheOfferedNecks) {
  OutletOptions.Damper = -1;
  OutletOptions.DamperClosed = -1;
  for (std::int16_t supply : {0, -1}) {
    // Variant 3 is left out because it has no neck to look up.
    for (std::int16_t variant = 0; variant <= 2; ++variant) {
      // SizeCount serves as the last size index here, so the loop includes it.
      for (std::int16_t size = 0; size <= SizeCount(14); ++size) {
        const std::int16_t lo = MinNeckNumber(14, variant, size);
        const std::int16_t hi = MaxNeckNumber(14, variant, size);
        for (std::int16_t neck = lo; neck <= hi; ++neck) {
          EXPECT_EQ(ErrorOf([&] { Setup14(supply, variant, size, neck); }), 0)
              << supply << " " << variant << "/" << size << "/" << neck;
        }
        // With a lowest neck of 0 the step down would give -1, the number used for no neck, so the
        // check is skipped.
        if (variant == 0 && lo > 0) {
          EXPECT_EQ(ErrorOf([&] { Setup14(supply, variant, size, lo - 1); }), vb::errSubscript);
        }
        // The step above the highest neck is tested for variant 0 and for variant 1 from size 1
        // on; the other combinations are not asserted.
        if (variant == 0 || (variant == 1 && size > 0)) {
          EXPECT_EQ(ErrorOf([&] { Setup14(supply, variant, size, hi + 1); }), vb::errSubscript)
              << supply << " " << variant << "/" << size;
        }
      }
    }
  }
}

}  // namespace
