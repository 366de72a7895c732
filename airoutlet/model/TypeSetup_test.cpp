// SetupType: the common steps, the family constants, the dispatch to the
// family tables and the fields that survive between calls.
#include "airoutlet/model/TypeSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/Type6.h"
#include "airoutlet/model/model_testutil.h"

namespace {

using modeltest::ErrorOf;

class TypeSetupTest : public modeltest::ModelTest {};

// Gives the expected area in m² for a diameter in mm. It multiplies in a different order than
// SetupType, so the results may differ in the last bits; EXPECT_DOUBLE_EQ allows for that.
double QuarterPiDSquared(double d) { return std::atan(1.0) * d * d / 1000000; }

TEST_F(TypeSetupTest, Type6SetsSelectionNeckAndFamilyConstants) {
  OutletOptions.Supply = -1;
  OutletOptions.CeilingInstall = -1;
  SetupType(6, 0, 2, -1, 0, 5);
  EXPECT_EQ(TypeSelection.TypeId, 6);
  EXPECT_EQ(TypeSelection.VariantIndex, 0);
  EXPECT_EQ(TypeSelection.SizeIndex, 2);
  EXPECT_EQ(TypeSelection.NeckNumber, 5);
  EXPECT_EQ(TypeSelection.NeckDiameterMm, 200);
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, QuarterPiDSquared(200));
  // A literal number beside the formula: an error made both in the helper and in SetupType would
  // pass the line above but not this one.
  EXPECT_NEAR(TypeConstants.NeckArea, 0.0314159, 5e-8);
  EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, 0.078058);
  EXPECT_DOUBLE_EQ(TypeConstants.ThrowLow1, 0.5);
  EXPECT_DOUBLE_EQ(TypeConstants.ThrowHigh1, 5);
  EXPECT_DOUBLE_EQ(TypeConstants.ThrowLow2, 0.5);
  EXPECT_DOUBLE_EQ(TypeConstants.ThrowHigh2, 4);
  EXPECT_DOUBLE_EQ(TypeConstants.StepSlope, -0.025);
  EXPECT_DOUBLE_EQ(TypeConstants.StepOffset, 5.5);
  EXPECT_DOUBLE_EQ(TypeConstants.JetFactor, 1.0);
  // Only the sign is checked for the table results here; exact slopes and pressure factors are
  // compared in the test on arguments and options.
  EXPECT_GT(TypeConstants.PressureFactor, 0);
  EXPECT_GT(TypeConstants.SoundSlope, 0);
}

TEST_F(TypeSetupTest, JetFactorFollowsTheInstallation) {
  OutletOptions.CeilingInstall = 0;
  SetupType(15, 0, 3, 0, 0, 3);
  EXPECT_DOUBLE_EQ(TypeConstants.JetFactor, 0.7071067811865476);
  // The flag is 1 here and -1 in the test above; both must count as ceiling installation, because
  // the code tests for nonzero.
  OutletOptions.CeilingInstall = 1;
  SetupType(15, 0, 3, 0, 0, 3);
  EXPECT_DOUBLE_EQ(TypeConstants.JetFactor, 1.0);
}

// The family constants of every family, at its first and last size. For
// ids 7 to 13 they are set before the call stops at the missing tables.
TEST_F(TypeSetupTest, FamilyConstantsByTypeSizeAndAirDirection) {
  struct Case {
    std::int16_t typeId, size, supply;
    double area, low1, high1, low2, high2, stepSlope, stepOffset;
  };
  // Some rows differ in direction alone: type 13 at size 4 has 0.12394 m² for supply and 0.21168
  // m² for extract air, while its bounds and step constants stay equal.
  const Case cases[] = {
      {15, 0, 0, 0.00398, 0.5, 5, 1, 4, -0.982, 25},
      {15, 6, -1, 0.04212, 0.5, 5, 1, 4, -0.091, 13},
      {14, 0, 0, 0.02072, 1.5, 10, 1.5, 10, -0.18, 8},
      {14, 3, -1, 0.10625, 1.5, 10, 1.5, 10, -0.045361, 12},
      {6, 0, 0, 0.026403, 0.5, 5, 0.5, 4, -0.068, 5},
      {6, 3, -1, 0.119803, 0.5, 5, 0.5, 4, -0.02, 6},
      {7, 0, -1, 0.0175, 0.5, 5, 0.5, 4, -0.1889, 5},
      {8, 3, 0, 0.0814, 0.5, 5, 0.5, 4, -0.0427, 8.5},
      {9, 0, -1, 0.0063, 0.5, 5, 0.5, 4, -0.8 / 3, 8},
      {10, 0, 0, 0.0141, 0.5, 5, 0.5, 4, -0.8 / 3, 8},
      {9, 4, -1, 0.09119, 0.5, 5, 0.5, 4, -0.010999, 5.5},
      {10, 4, 0, 0.16047, 0.5, 5, 0.5, 4, -0.010999, 5.5},
      {13, 4, -1, 0.12394, 0.5, 5, 0.5, 4, -0.0255, 8},
      {13, 4, 0, 0.21168, 0.5, 5, 0.5, 4, -0.0255, 8},
      {13, 1, 0, 0.046872, 0.5, 5, 0.5, 4, -0.2286, 20},
      {11, 0, -1, 0.009389, 0.5, 5, 0.5, 4, -0.256, 20},
      {12, 8, 0, 0.19152, 0.5, 5, 0.5, 4, -0.0144, 11},
      {11, 8, -1, 0.112672, 0.5, 5, 0.5, 4, -0.0144, 11},
  };
  for (const Case& c : cases) {
    // Zeroing the record first keeps a value left over from the previous row from satisfying the
    // checks.
    TypeConstants = {};
    OutletOptions.Supply = c.supply;
    // The neck does not enter into any field compared below; it only has to be a number that
    // NeckDiameter accepts for this type.
    const std::int16_t neck = MinNeckNumber(c.typeId, 0, c.size);
    const int error = ErrorOf([&] { SetupType(c.typeId, 0, c.size, c.supply, 0, neck); });
    EXPECT_EQ(error, 0) << c.typeId;
    EXPECT_DOUBLE_EQ(TypeConstants.EffectiveArea, c.area) << c.typeId << " " << c.size;
    EXPECT_DOUBLE_EQ(TypeConstants.ThrowLow1, c.low1) << c.typeId;
    EXPECT_DOUBLE_EQ(TypeConstants.ThrowHigh1, c.high1) << c.typeId;
    EXPECT_DOUBLE_EQ(TypeConstants.ThrowLow2, c.low2) << c.typeId;
    EXPECT_DOUBLE_EQ(TypeConstants.ThrowHigh2, c.high2) << c.typeId;
    EXPECT_DOUBLE_EQ(TypeConstants.StepSlope, c.stepSlope) << c.typeId << " " << c.size;
    EXPECT_DOUBLE_EQ(TypeConstants.StepOffset, c.stepOffset) << c.typeId << " " << c.size;
  }
}

TEST_F(TypeSetupTest, DoubleNeckVariantDoublesTheAreaAfterThePressureFactor) {
  OutletOptions.Supply = -1;
  SetupType(6, 1, 2, -1, 0, 4);  // neck 4 of variant 1 is 180 mm
  ASSERT_EQ(TypeSelection.NeckDiameterMm, 180);
  // Kept for comparison, because the area in the record is changed by hand below.
  const double pf = TypeConstants.PressureFactor;
  const double single = QuarterPiDSquared(180);
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, 2 * single);
  // The pressure factor is the table's value for the single neck area.
  TypeConstants.NeckArea = single;
  // The function reads the area from the global record, so putting the single area back reproduces
  // the value SetupType saw. The equality also needs Type6Corrections to leave the factor
  // unchanged under these options.
  EXPECT_DOUBLE_EQ(Type6PressureFactor(1, -1, 2, 180), pf);
  TypeConstants.NeckArea = 2 * single;
  // With the doubled area the same call gives another factor, which shows that the order of the
  // steps in SetupType matters.
  EXPECT_NE(Type6PressureFactor(1, -1, 2, 180), pf);

  struct Case {
    std::int16_t typeId, variant, size, neck;
    bool doubled;
  };
  // Variant 1 appears for ids that double and for ids that do not (8, 10, 12 and 15). Types 6, 13
  // and 14 also appear with other variants, which must keep the single area.
  const Case cases[] = {
      {14, 1, 2, 4, true},  {6, 0, 2, 4, false}, {6, 2, 2, 2, false},
      {14, 0, 2, 4, false}, {14, 2, 1, 1, false}, {15, 1, 4, 4, false},
      {15, 8, 4, 3, false}, {7, 1, 2, 3, true},   {8, 1, 2, 1, false},
      {9, 1, 2, 3, true},   {10, 1, 2, 1, false}, {11, 1, 2, 3, true},
      {12, 1, 2, 1, false}, {13, 1, 2, 3, true},  {13, 0, 2, 3, false},
  };
  for (const Case& c : cases) {
    SetupType(c.typeId, c.variant, c.size, -1, 0, c.neck);
    // The expected area is built from the diameter that the call itself stored, so the rows need
    // not list diameters.
    const double area = QuarterPiDSquared(TypeSelection.NeckDiameterMm);
    EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, c.doubled ? 2 * area : area)
        << c.typeId << " variant " << c.variant;
  }
}

TEST_F(TypeSetupTest, SizeOutsideTheFamilyFailsAfterTheCommonSteps) {
  OutletOptions.CeilingInstall = 0;
  SetupType(6, 0, 2, 0, 0, 5);
  // The successful type 6 call before this fills the record with real values, so the equality
  // checks below can tell untouched fields from overwritten ones.
  const TypeConstantsRecord before = TypeConstants;
  // Type 15 has sizes 0 to 6, so 7 is the first index past its lists. Neck 6 does exist, which
  // lets the call get through the common steps before it fails.
  EXPECT_EQ(ErrorOf([] { SetupType(15, 0, 7, 0, 0, 6); }), vb::errSubscript);
  EXPECT_EQ(TypeSelection.TypeId, 15);
  EXPECT_EQ(TypeSelection.SizeIndex, 7);
  EXPECT_EQ(TypeSelection.NeckNumber, 6);
  EXPECT_EQ(TypeSelection.NeckDiameterMm, 355);
  EXPECT_DOUBLE_EQ(TypeConstants.NeckArea, QuarterPiDSquared(355));
  EXPECT_DOUBLE_EQ(TypeConstants.JetFactor, std::sqrt(0.5));
  // Nothing of the family was set.
  EXPECT_EQ(TypeConstants.EffectiveArea, before.EffectiveArea);
  EXPECT_EQ(TypeConstants.StepSlope, before.StepSlope);
  EXPECT_EQ(TypeConstants.PressureFactor, before.PressureFactor);
  EXPECT_EQ(TypeConstants.OctaveCoefficients, before.OctaveCoefficients);

  EXPECT_EQ(ErrorOf([] { SetupType(6, 0, -1, 0, 0, 0); }), vb::errSubscript);
  // Type 14 ends at size 3, so 4 is the first index that must fail, although other families do
  // have a size 4.
  EXPECT_EQ(ErrorOf([] { SetupType(14, 0, 4, 0, 0, 5); }), vb::errSubscript);
}

TEST_F(TypeSetupTest, NeckNumberBeyondTheListFailsAtTheNeck) {
  EXPECT_EQ(ErrorOf([] { SetupType(6, 0, 0, 0, 0, 12); }), vb::errSubscript);
  // The number was stored before the diameter lookup raised the error, so the rejected value
  // remains in the selection.
  EXPECT_EQ(TypeSelection.NeckNumber, 12);
}

TEST_F(TypeSetupTest, IdOutsideTheCalculationChangesOnlyTheCommonFields) {
  OutletOptions.Supply = -1;
  OutletOptions.CeilingInstall = -1;
  SetupType(6, 0, 2, -1, 0, 5);
  const TypeConstantsRecord before = TypeConstants;
  // Switched after the snapshot, so that the jet factor must move from 1 to sqrt(0.5) and its
  // update becomes visible.
  OutletOptions.CeilingInstall = 0;
  SetupType(4, 0, 1, -1, 0, 3);
  EXPECT_EQ(TypeSelection.TypeId, 4);
  EXPECT_EQ(TypeSelection.SizeIndex, 1);
  EXPECT_EQ(TypeSelection.NeckDiameterMm, 0);  // id 4 has no neck list
  // Follows from the diameter of 0; the area is recomputed even for an id without a family.
  EXPECT_EQ(TypeConstants.NeckArea, 0);
  EXPECT_DOUBLE_EQ(TypeConstants.JetFactor, std::sqrt(0.5));
  // Everything else is the previous outlet's.
  EXPECT_EQ(TypeConstants.EffectiveArea, before.EffectiveArea);
  EXPECT_EQ(TypeConstants.ThrowHigh1, before.ThrowHigh1);
  EXPECT_EQ(TypeConstants.StepOffset, before.StepOffset);
  EXPECT_EQ(TypeConstants.SoundSlope, before.SoundSlope);
  EXPECT_EQ(TypeConstants.SoundIntercept, before.SoundIntercept);
  EXPECT_EQ(TypeConstants.PressureFactor, before.PressureFactor);
  EXPECT_EQ(TypeConstants.OctaveCoefficients, before.OctaveCoefficients);
}

TEST_F(TypeSetupTest, Type15FollowsTheArgumentsOtherTypesTheOptions) {
  // Type 15: the supply argument decides, whatever the options say.
  OutletOptions.Supply = 0;
  // Argument and option contradict each other on purpose in these calls, so the coefficient found
  // shows which of the two was used.
  SetupType(15, 0, 0, -1, 0, 0);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundSlope, 60.1095193);  // supply air
  OutletOptions.Supply = -1;
  SetupType(15, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(TypeConstants.SoundSlope, 54.603892);  // extract air

  // Type 6: the options decide, whatever the argument says.
  OutletOptions.Supply = -1;
  SetupType(6, 2, 3, 0, 0, 3);
  EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, 0.00002866);  // supply air
  OutletOptions.Supply = 0;
  SetupType(6, 2, 3, -1, 0, 3);
  EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, 0.00005452);  // extract air

  // The damper argument counts for type 15 only; the other families read
  // OutletOptions.Damper and DamperClosed.
  OutletOptions = {};
  OutletOptions.Supply = -1;
  SetupType(6, 2, 3, -1, -1, 3);
  EXPECT_DOUBLE_EQ(TypeConstants.PressureFactor, 0.00002866);
}

TEST_F(TypeSetupTest, OctaveColumnTwoSurvives) {
  // 7.5 serves as a marker in the third column; if a table wrote to that column, the marker would
  // be gone afterwards.
  for (auto& band : TypeConstants.OctaveCoefficients) band[2] = 7.5;
  OutletOptions.Supply = -1;
  // The two calls cover both ways of filling the matrix: type 14 through RunNeckFamilyTables, type
  // 15 directly in SetupType.
  SetupType(14, 0, 1, -1, 0, 3);
  SetupType(15, 8, 6, 0, 0, 5);
  for (const auto& band : TypeConstants.OctaveCoefficients) EXPECT_EQ(band[2], 7.5);
}

}  // namespace
