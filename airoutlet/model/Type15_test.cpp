// Constants of type 15: the coefficient table with its neck rows, the
// closed-damper table of variant 8 and the size constants.
#include "airoutlet/model/Type15.h"

#include <gtest/gtest.h>

#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/model_testutil.h"

namespace {

using modeltest::ErrorOf;

class Type15Test : public modeltest::ModelTest {};

TEST_F(Type15Test, WorkedValuesOfVariant0) {
  // Type 15 takes the air direction from the fourth argument, so OutletOptions need not be set.
  SetupType(15, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundSlope, 54.603892);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundIntercept, -64.6575259);
  EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, 0.00754194);
  // The flow enters squared: 0.00754194 * 100^2 = 75.4194.
  EXPECT_NEAR(PressureDrop(100), 75.4194, 5e-5);
  // The flow enters as log10(100) = 2: 54.603892 * 2 - 64.6575259 = 44.5503.
  EXPECT_NEAR(SoundPower(100), 44.5503, 5e-5);
}

TEST_F(Type15Test, CoefficientsByVariantSizeAndNeck) {
  struct Case {
    std::int16_t supply, variant, size, neck;  // neck number
    double slope, intercept, pf;
  };
  // The variant 8 cases cover both kinds of row. In size 6, supply air, 250 and 280 mm have rows
  // of their own while 315 mm falls back to the general one; in size 1, 100 mm has its own and 125
  // mm falls back.
  const Case cases[] = {
      {-1, 0, 6, 6, 67.9961365, -163.294752, 0.000041525},
      {0, 1, 3, 3, 59.732021, -100.24086, 0.000893},
      {-1, 2, 2, 2, 60.5142174, -94.58821846, 0.00141484},
      {0, 3, 6, 6, 67.5294297, -149.280612, 0.00012054},
      {-1, 8, 6, 5, 62.55324148, -135.5046558, 0.00006244},  // 280 mm
      {-1, 8, 6, 6, 66.26216847, -148.044206, 0.00005466},   // 315 mm: other
      {-1, 8, 6, 4, 58.78715097, -122.2730904, 0.00007033},  // 250 mm
      {0, 8, 1, 0, 57.7366696, -77.89426742, 0.00423865},    // 100 mm
      {0, 8, 1, 1, 58.70431174, -80.25503624, 0.00356351},   // 125 mm: other
      {0, 8, 0, 0, 54.6358101, -62.12065115, 0.00807146},
      {-1, 8, 3, 1, 63.21458457, -106.9644537, 0.0008661},   // 125 mm
  };
  for (const Case& c : cases) {
    // The last argument is the neck number. SetupType has to turn it into the diameter before the
    // lookup, otherwise the variant 8 cases would find the wrong row.
    SetupType(15, c.variant, c.size, c.supply, 0, c.neck);
    EXPECT_DOUBLE_EQ(TypeConstants.SoundSlope, c.slope) << c.variant << "/" << c.size;
    EXPECT_DOUBLE_EQ(TypeConstants.SoundIntercept, c.intercept) << c.variant << "/" << c.size;
    EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, c.pf) << c.variant << "/" << c.size;
  }
}

TEST_F(Type15Test, Variants2And3ShareTheirValues) {
  // Starts at size 1, because size 0 has no constants for these two variants and would raise an
  // error.
  for (std::int16_t size = 1; size <= 6; ++size) {
    for (std::int16_t supply : {0, -1}) {
      SetupType(15, 2, size, supply, 0, size);
      // A copy is needed, as the next setup overwrites the shared TypeConstants.
      const TypeConstantsRecord v2 = TypeConstants;
      SetupType(15, 3, size, supply, 0, size);
      EXPECT_EQ(TypeConstants.SoundSlope, v2.SoundSlope);
      EXPECT_EQ(TypeConstants.SoundIntercept, v2.SoundIntercept);
      EXPECT_EQ(TypeConstants.PressureFactor, v2.PressureFactor);
    }
  }
}

// Variants 4 to 7 and size 0 of variants 2 and 3 have no constants: they
// are refused instead of keeping the previous outlet's values.
TEST_F(Type15Test, ConfigurationsWithoutConstantsAreRefused) {
  for (std::int16_t variant : {2, 3}) {
    EXPECT_EQ(ErrorOf([&] { SetupType(15, variant, 0, 0, 0, 0); }), vb::errSubscript) << variant;
  }
  // Size 3 with neck 3 gives constants for variant 2, so it is the variant that causes the refusal
  // here.
  for (std::int16_t variant = 4; variant <= 7; ++variant) {
    EXPECT_EQ(ErrorOf([&] { SetupType(15, variant, 3, -1, 0, 3); }), vb::errSubscript)
        << variant;
  }
}

TEST_F(Type15Test, ClosedDamperOfVariant8) {
  struct Case {
    std::int16_t supply, size, neck;  // neck number
    double added, factor;
  };
  // The levels include halves on both sides of an even number: 2.5 goes down to 2 and 5.5 goes up
  // to 6, which ordinary rounding up of halves would not give. The necks include diameters with
  // their own damper row and ones that use the general row.
  const Case cases[] = {
      {-1, 4, 3, 2, 1.9},   // 200 mm, the row marked other: level 2.5 adds 2
      {-1, 2, 1, 6, 2.3},   // 125 mm, other: level 5.5 adds 6
      {0, 0, 0, 0, 1.4},    // level 0.1 adds nothing
      {-1, 4, 2, 6, 2.6},   // 160 mm: 6.2
      {0, 5, 3, 12, 2.5},   // 200 mm: 11.7
      {0, 6, 5, 5, 1.7},    // 280 mm: 5
      {-1, 1, 0, 5, 2.4},   // 100 mm: 4.9
      {-1, 5, 4, 2, 1.9},   // 250 mm, other: 2.5 adds 2
  };
  for (const Case& c : cases) {
    // The fifth argument is the closed damper of type 15. This first setup leaves it at 0 to get
    // the baseline.
    SetupType(15, 8, c.size, c.supply, 0, c.neck);
    const double intercept = TypeConstants.SoundIntercept;
    const double pf = TypeConstants.PressureFactor;
    SetupType(15, 8, c.size, c.supply, -1, c.neck);
    // The correction is a whole number added to the same baseline, so the sums can be compared
    // exactly.
    EXPECT_EQ(TypeConstants.SoundIntercept, intercept + c.added) << c.size << "/" << c.neck;
    EXPECT_NEAR(TypeConstants.PressureFactor, pf * c.factor, pf * 1e-14);
  }
}

TEST_F(Type15Test, DamperCorrectionOnlyForVariant8AndTheArgument) {
  SetupType(15, 2, 3, -1, 0, 3);
  const TypeConstantsRecord open = TypeConstants;
  // The damper functions raise an error for any variant other than 8, so this setup succeeds only
  // if SetupType does not call them for variant 2.
  SetupType(15, 2, 3, -1, -1, 3);
  EXPECT_EQ(TypeConstants.SoundIntercept, open.SoundIntercept);
  EXPECT_EQ(TypeConstants.PressureFactor, open.PressureFactor);

  // The options' damper fields do not count for type 15.
  OutletOptions.Damper = -1;
  OutletOptions.DamperClosed = -1;
  // Both option flags are set but the argument is 0, so the intercept must stay at its table
  // value.
  SetupType(15, 8, 3, -1, 0, 2);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundIntercept, -110.8933226);
}

TEST_F(Type15Test, MatrixSets) {
  OctaveMatrix m{};
  // The third column holds a marker value that all four writes below have to leave alone.
  for (auto& band : m) band = {1, 2, 3};
  Type15Matrix(3, -1, m);
  EXPECT_DOUBLE_EQ(m[0][0], -32.354);
  EXPECT_DOUBLE_EQ(m[7][1], -19.624);
  // Variant 8 switches to the second octave set; variants 3 and 0 read the first.
  Type15Matrix(8, -1, m);
  EXPECT_DOUBLE_EQ(m[0][0], -31.6506);
  EXPECT_DOUBLE_EQ(m[7][1], -26.6528);
  Type15Matrix(8, 0, m);
  EXPECT_DOUBLE_EQ(m[4][0], -18.2531);
  EXPECT_DOUBLE_EQ(m[4][1], 9.5848);
  // Going back to the first set checks that nothing of the variant 8 values remains in the two
  // columns.
  Type15Matrix(0, 0, m);
  EXPECT_DOUBLE_EQ(m[6][0], 41.53);
  EXPECT_DOUBLE_EQ(m[6][1], -50.973);
  for (const auto& band : m) EXPECT_EQ(band[2], 3);
}

TEST_F(Type15Test, SizeConstant) {
  const double expected[] = {66.5, 49.4, 36.86, 29.45, 24.32, 22.23, 20.9};
  // The table values are returned without arithmetic, so exact comparison holds.
  for (std::int16_t size = 0; size < 7; ++size) EXPECT_EQ(SizeConstant(size), expected[size]);
  // The indexes just past either end give 0 and raise no error.
  EXPECT_EQ(SizeConstant(7), 0);
  EXPECT_EQ(SizeConstant(-1), 0);
}

}  // namespace
