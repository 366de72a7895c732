// The jet term, its inverse and the spacing term: the worked values, the
// clamps of the spacing term and the continuity of its pieces. Expected
// values were worked out by hand from the formulas and constants of the
// jet law and are written here as numbers.
#include "airoutlet/model/Jet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/Type15.h"
#include "airoutlet/model/model_testutil.h"

namespace {

using modeltest::ErrorOf;

class JetTest : public modeltest::ModelTest {
 protected:
  // A configuration as SetupType leaves it, without running the tables.
  static void Select(std::int16_t typeId, std::int16_t sizeIndex, double effectiveArea,
                     double jetFactor = 1) {
    TypeSelection.TypeId = typeId;
    TypeSelection.SizeIndex = sizeIndex;
    TypeConstants.EffectiveArea = effectiveArea;
    TypeConstants.JetFactor = jetFactor;
    TypeConstants.ThrowLow1 = 0.5;
    TypeConstants.ThrowHigh1 = 5;
    TypeConstants.ThrowLow2 = 0.5;
    TypeConstants.ThrowHigh2 = 4;
  }
};

constexpr double kTol = 1e-12;

TEST_F(JetTest, ThrowTermOfTypes7And8IsVelocityOverTheSizeCoefficient) {
  Select(7, 3, 0.0814);
  EXPECT_NEAR(ThrowTerm(2, -1), 2.857142857142857, kTol);
  EXPECT_DOUBLE_EQ(ThrowTerm(2, 0), 2);
  Select(8, 0, 0.0175, std::sqrt(0.5));
  EXPECT_NEAR(ThrowTerm(3, 1), 1.1785113019775793, kTol);
  EXPECT_DOUBLE_EQ(ThrowTerm2(ThrowTerm(3, 1), 1), 3);  // an exact inverse here
}

TEST_F(JetTest, ThrowTermOfTypes9And10IgnoresTheFlag) {
  Select(9, 1, 0.0181, 0.7071067811865476);
  const double expected = 0.924678062895406;
  EXPECT_NEAR(ThrowTerm(3, 0), expected, kTol);
  EXPECT_NEAR(ThrowTerm(3, -1), expected, kTol);
  EXPECT_NEAR(ThrowTerm2(expected, 0), 3, 1e-14);
}

TEST_F(JetTest, ThrowTermOfType15UsesTheSizeConstant) {
  Select(15, 2, 0.00948, 1);
  EXPECT_NEAR(ThrowTerm(2.5, 0), 0.873582, kTol);  // 36.86 x 2.5 x 0.00948
  EXPECT_NEAR(ThrowTerm2(ThrowTerm(2.5, -1), -1), 2.5, 1e-14);
  // Outside the size constants the term is 0 and the inverse divides by it.
  Select(15, 7, 0.00948, 1);
  EXPECT_EQ(ThrowTerm(2.5, 0), 0);
  EXPECT_EQ(ErrorOf([] { ThrowTerm2(1, 0); }), vb::errDivisionByZero);
}

TEST_F(JetTest, ThrowTermOfType6RaisesTheFlowToItsExponent) {
  Select(6, 3, 0.119803);
  const double v = 2.2;
  EXPECT_NEAR(ThrowTerm(v, 0), 6.702186721328593, kTol);
  EXPECT_NEAR(ThrowTerm2(ThrowTerm(v, 0), 0), v, 1e-12);
  // The inverse does not divide by the jet factor.
  Select(6, 3, 0.119803, std::sqrt(0.5));
  EXPECT_NEAR(ThrowTerm2(ThrowTerm(v, -1), -1), 1.6275714909557804, kTol);
  Select(6, 0, 0.026403);
  EXPECT_NEAR(ThrowTerm(v, -1), 3.1430757728926584, kTol);
}

TEST_F(JetTest, ThrowTermOfTypes11To13) {
  Select(11, 0, 0.009389);
  EXPECT_NEAR(ThrowTerm(3, 0), 4.197129749207795, kTol);
  EXPECT_NEAR(ThrowTerm(3, -1), 1.395217171493043, kTol);
  EXPECT_NEAR(ThrowTerm2(ThrowTerm(3, 0), 0), 3, 1e-12);
  // Type 13's inverse skips the conversion between velocity and flow.
  Select(13, 4, 0.12394);
  const double x = 0.8;
  EXPECT_NEAR(ThrowTerm2(x, -1), 0.6915132858699418, kTol);
  EXPECT_NEAR(ThrowTerm(2, 0), 8.505650897857407, kTol);
}

TEST_F(JetTest, ThrowTermOfType14) {
  Select(14, 1, 0.03816);
  EXPECT_NEAR(ThrowTerm(2, 0), 0.20194904921836943, kTol);
  EXPECT_NEAR(ThrowTerm(2, -1), 0.30701747697107096, kTol);
  // The inverse divides by r14 itself.
  EXPECT_NEAR(ThrowTerm2(1, 0), 8.300252689403823, kTol);
  EXPECT_NEAR(ThrowTerm2(1, -1), 7.456089988049307, kTol);
}

TEST_F(JetTest, TypesOutsideTheCalculationHaveNoJet) {
  for (std::int16_t id : {0, 3, 5, 16}) {
    Select(id, 0, 0.02);
    EXPECT_EQ(ThrowTerm(2, 0), 0) << id;
    EXPECT_EQ(ThrowTerm2(2, -1), 0) << id;
    EXPECT_EQ(JetVelocityAt(2, 3, 0), 0) << id;
  }
}

TEST_F(JetTest, SizeOutsideTheListAndInvalidArithmeticAreErrors) {
  Select(7, 5, 0.0814);
  EXPECT_EQ(ErrorOf([] { ThrowTerm(2, 0); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([] { ThrowTerm2(2, -1); }), vb::errSubscript);
  Select(11, 9, 0.1);
  EXPECT_EQ(ErrorOf([] { ThrowTerm(2, 0); }), vb::errSubscript);
  Select(6, 1, 0);
  EXPECT_EQ(ErrorOf([] { ThrowTerm(2, 0); }), vb::errDivisionByZero);
  Select(9, 1, 0.0181, 0);
  EXPECT_EQ(ErrorOf([] { ThrowTerm2(2, 0); }), vb::errDivisionByZero);
  Select(6, 1, 0.045188);
  EXPECT_EQ(ErrorOf([] { ThrowTerm(-2, 0); }), vb::errInvalidCall);  // negative base
}

TEST_F(JetTest, Type14SpacingIsTheClampedDistance) {
  Select(14, 0, 0.02072);
  TypeConstants.ThrowLow1 = 1.5;
  TypeConstants.ThrowHigh1 = 10;
  EXPECT_EQ(JetVelocityAt(0.5, 20, 0), 1.5);
  EXPECT_EQ(JetVelocityAt(12, 3, -1), 10);
  EXPECT_EQ(JetVelocityAt(7, 3, 0), 3);  // the smaller one between outlets
  EXPECT_EQ(JetVelocityAt(7, 3, -1), 7);  // the wall distance towards a wall
}

TEST_F(JetTest, RoundJetSpacingBetweenOutlets) {
  for (std::int16_t id : {9, 10, 15}) {
    Select(id, 0, 0.01);
    EXPECT_NEAR(JetVelocityAt(3, 3, 0), 7.182251891635249, kTol) << id;    // R(3, 3)
    EXPECT_NEAR(JetVelocityAt(6, 9, 0), 17.116048432655607, kTol) << id;  // R(5, 5)
    EXPECT_EQ(JetVelocityAt(1.5, 0, 0), 0) << id;
    EXPECT_EQ(JetVelocityAt(0, 0, 0), 1e-10) << id;
    // The smaller distance below 2 is the second argument of F.
    EXPECT_NEAR(JetVelocityAt(1.5, 4, 0), 7.014957115562317, kTol) << id;  // F(4, 1.5)
  }
  Select(15, 0, 0.01);
  // x >= 5: y is raised to 1 and mirrored around 2.
  EXPECT_NEAR(JetVelocityAt(6, 0.5, 0), 12.519864445775461, kTol);  // R(6, 3)
  EXPECT_NEAR(JetVelocityAt(6, 1.5, 0), 10.53237347729928, kTol);   // R(6, 2.5)
  // 3 <= x < 5: the mirror shrinks towards x = 3.
  EXPECT_NEAR(JetVelocityAt(4, 1.5, 0), 7.014957115562317, kTol);  // R(4, 2.25)
  // 2 < x < 3: y is raised to t = 1.41666...
  EXPECT_NEAR(JetVelocityAt(2.5, 1.2, 0), 3.158493546073301, kTol);
  // x <= 2.
  EXPECT_NEAR(JetVelocityAt(1.5, 1, 0), 1.5474540201998206, kTol);
}

TEST_F(JetTest, RoundJetSpacingIsContinuousAtThePieceBounds) {
  Select(10, 0, 0.01);
  // x = 3: the 3 <= x < 5 piece gives R(3, 2), the limit of the 2 < x < 3
  // piece, whose y is max(1.5, t) with t -> 2.
  const double r32 = 5.027692944633579;  // R(3, 2)
  EXPECT_NEAR(JetVelocityAt(3, 1.5, 0), r32, kTol);
  EXPECT_NEAR(JetVelocityAt(3 - 1e-9, 1.5, 0), r32, 1e-7);
  // x = 2: the 2 < x < 3 piece tends to the x <= 2 piece, 2 x 1.5 / 1.5625^0.15.
  EXPECT_NEAR(JetVelocityAt(2, 1.5, 0), 2.805745343467864, kTol);
  EXPECT_NEAR(JetVelocityAt(2 + 1e-9, 1.5, 0), 2.805745343467864, 1e-7);
  // y = 2: F(x, 2 - 0) meets R(4, 2) of the last piece.
  EXPECT_NEAR(JetVelocityAt(4, 2, 0), 6.284120241854115, kTol);
  EXPECT_NEAR(JetVelocityAt(4, 2 - 1e-9, 0), 6.284120241854115, 1e-7);
}

TEST_F(JetTest, RoundJetSpacingTowardsAWallClampsBothDistances) {
  Select(9, 0, 0.0063);
  EXPECT_NEAR(JetVelocityAt(2, 2, -1), 5.154259174849762, kTol);
  EXPECT_NEAR(JetVelocityAt(0.2, 9, -1), 3.951725704744669, kTol);  // as (1, 3)
  EXPECT_NEAR(JetVelocityAt(7, 0, 1), 4.405015562377357, kTol);     // as (4, 1)
}

TEST_F(JetTest, Type7And8SpacingClamps) {
  Select(7, 0, 0.0175);
  TypeConstants.ThrowHigh1 = 5;
  EXPECT_NEAR(JetVelocityAt(0.2, 8, 0), 24.177949709864606, kTol);  // s 1, l 5
  EXPECT_NEAR(JetVelocityAt(8, 0.2, 0), 24.177949709864606, kTol);
  EXPECT_NEAR(JetVelocityAt(2, 3, 0), 8.818342151675486, kTol);
  EXPECT_NEAR(JetVelocityAt(2, 3, -1), 8.882966910948259, kTol);
  // p1 is clamped to [0.5, 4], p2 to [0.75, 4], before they are ordered.
  EXPECT_NEAR(JetVelocityAt(0.1, 0.1, -1), 3.7056980898284384, kTol);  // as (0.5, 0.75)
  EXPECT_NEAR(JetVelocityAt(9, 1, -1), 9.205983889528195, kTol);        // as (1, 4)
}

TEST_F(JetTest, PlenumSpacingClampsAndOrders) {
  struct Case {
    std::int16_t id, wall;
    double at32, at01and9, at00;  // (3, 2), (0.1, 9) and (0, 0); -1: not asked
  };
  const Case cases[] = {
      {6, -1, 19.572407711343036, 28.609172105408724, -1},  // clamped to (0.75, 4)
      {6, 0, 12.169447440014395, 22.396457195423793, 7.259393219262132},  // (1, 5), (1, 1)
      {12, -1, 13.180677556290041, 19.9687460008015, -1},
      {13, 0, 28.8675640324514, 58.31659188186949, 18.902233865998284},
  };
  for (const Case& c : cases) {
    Select(c.id, 0, 0.02);
    EXPECT_NEAR(JetVelocityAt(3, 2, c.wall), c.at32, 1e-11) << c.id;
    EXPECT_NEAR(JetVelocityAt(0.1, 9, c.wall), c.at01and9, 1e-11) << c.id;
    if (c.at00 > 0) {
      EXPECT_NEAR(JetVelocityAt(0, 0, c.wall), c.at00, 1e-11) << c.id;
    }
  }
}

}  // namespace
