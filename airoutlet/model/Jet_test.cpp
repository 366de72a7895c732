// The jet term, its inverse and the spacing term: the worked values, the
// clamps of the spacing term and the continuity of its pieces.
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
  static double R(double x, double y) { return x * y / std::pow((x * x + y * y) / 4, 0.15); }
};

TEST_F(JetTest, ThrowTermOfTypes7And8IsVelocityOverTheSizeCoefficient) {
  Select(7, 3, 0.0814);
  EXPECT_DOUBLE_EQ(ThrowTerm(2, -1), 2 / 0.7);
  EXPECT_DOUBLE_EQ(ThrowTerm(2, 0), 2 / 1.0);
  Select(8, 0, 0.0175, std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(ThrowTerm(3, 1), std::sqrt(0.5) * 3 / 1.8);
  EXPECT_DOUBLE_EQ(ThrowTerm2(ThrowTerm(3, 1), 1), 3);  // an exact inverse here
}

TEST_F(JetTest, ThrowTermOfTypes9And10IgnoresTheFlag) {
  Select(9, 1, 0.0181, 0.7071067811865476);
  const double expected = 0.7071067811865476 * 3 * 3.24 * std::sqrt(0.0181);
  EXPECT_DOUBLE_EQ(ThrowTerm(3, 0), expected);
  EXPECT_DOUBLE_EQ(ThrowTerm(3, -1), expected);
  EXPECT_NEAR(ThrowTerm2(expected, 0), 3, 1e-14);
}

TEST_F(JetTest, ThrowTermOfType15UsesTheSizeConstant) {
  Select(15, 2, 0.00948, 1);
  EXPECT_DOUBLE_EQ(ThrowTerm(2.5, 0), SizeConstant(2) * 2.5 * 0.00948);
  EXPECT_NEAR(ThrowTerm2(ThrowTerm(2.5, -1), -1), 2.5, 1e-14);
  // Outside the size constants the term is 0 and the inverse divides by it.
  Select(15, 7, 0.00948, 1);
  EXPECT_EQ(ThrowTerm(2.5, 0), 0);
  EXPECT_EQ(ErrorOf([] { ThrowTerm2(1, 0); }), vb::errDivisionByZero);
}

TEST_F(JetTest, ThrowTermOfType6RaisesTheFlowToItsExponent) {
  Select(6, 3, 0.119803);
  const double v = 2.2;
  const double expected = VelocityFromFlow(std::pow(FlowFromVelocity(v), 1.1625)) / 1;
  EXPECT_DOUBLE_EQ(ThrowTerm(v, 0), expected);
  EXPECT_NEAR(ThrowTerm2(ThrowTerm(v, 0), 0), v, 1e-12);
  // The inverse does not divide by the jet factor.
  Select(6, 3, 0.119803, std::sqrt(0.5));
  EXPECT_GT(std::fabs(ThrowTerm2(ThrowTerm(v, -1), -1) - v), 0.1);
  Select(6, 0, 0.026403);
  EXPECT_DOUBLE_EQ(ThrowTerm(v, -1), VelocityFromFlow(std::pow(FlowFromVelocity(v), 1.15)) /
                                         (1.95 / 1.25));
}

TEST_F(JetTest, ThrowTermOfTypes11To13) {
  Select(11, 0, 0.009389);
  EXPECT_DOUBLE_EQ(ThrowTerm(3, 0),
                   VelocityFromFlow(std::pow(FlowFromVelocity(3), 1.1925)) / (4 / 2.3));
  EXPECT_DOUBLE_EQ(ThrowTerm(3, -1), VelocityFromFlow(std::pow(FlowFromVelocity(3), 1.0992)) / 3.4);
  EXPECT_NEAR(ThrowTerm2(ThrowTerm(3, 0), 0), 3, 1e-12);
  // Type 13's inverse skips the conversion between velocity and flow.
  Select(13, 4, 0.12394);
  const double x = 0.8;
  EXPECT_DOUBLE_EQ(ThrowTerm2(x, -1), std::pow((1 / 1.2) * x, 1 / 1.0992));
  EXPECT_DOUBLE_EQ(ThrowTerm(2, 0),
                   VelocityFromFlow(std::pow(FlowFromVelocity(2), 1.1925)) / (1 / 1.15));
}

TEST_F(JetTest, ThrowTermOfType14) {
  Select(14, 1, 0.03816);
  const double k1 = 3.96142e-05, k2 = 0.000249845, r14 = 1.3100518576013;
  const double v = 2;
  EXPECT_DOUBLE_EQ(ThrowTerm(v, 0),
                   (k1 / std::pow(r14, 0.6)) * std::pow(std::sqrt(0.03816) * v * 3600, 1.2));
  EXPECT_DOUBLE_EQ(ThrowTerm(v, -1), (k2 / std::pow(r14, 0.5)) * std::sqrt(0.03816) * v * 3600);
  // The inverse divides by r14 itself.
  EXPECT_DOUBLE_EQ(ThrowTerm2(1, 0), std::pow(1 / (k1 / r14), 1 / 1.2) / std::sqrt(0.03816) / 3600);
  EXPECT_DOUBLE_EQ(ThrowTerm2(1, -1), 1 / (k2 / r14) / std::sqrt(0.03816) / 3600);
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
    EXPECT_DOUBLE_EQ(JetVelocityAt(3, 3, 0), 9 / std::pow(4.5, 0.15)) << id;
    EXPECT_DOUBLE_EQ(JetVelocityAt(6, 9, 0), R(5, 5)) << id;
    EXPECT_EQ(JetVelocityAt(1.5, 0, 0), 0) << id;
    EXPECT_EQ(JetVelocityAt(0, 0, 0), 1e-10) << id;
    // The smaller distance below 2 is the second argument of F.
    EXPECT_DOUBLE_EQ(JetVelocityAt(1.5, 4, 0), JetVelocityAt(4, 1.5, 0)) << id;
  }
  Select(15, 0, 0.01);
  // x >= 5: y is raised to 1 and mirrored around 2.
  EXPECT_DOUBLE_EQ(JetVelocityAt(6, 0.5, 0), R(6, 3));
  EXPECT_DOUBLE_EQ(JetVelocityAt(6, 1.5, 0), R(6, 2.5));
  // 3 <= x < 5: the mirror shrinks towards x = 3.
  EXPECT_DOUBLE_EQ(JetVelocityAt(4, 1.5, 0), R(4, 0.5 * 1 / 2 + 2));
  // 2 < x < 3: y is raised to t.
  {
    const double x = 2.5, t = (x - 2) * x / 3 + 1;
    const double r3 = 3 * t / std::pow((t * t + 9) / 4, 0.15);
    const double r2 = 2 * t / std::pow((t * t + 4) / 4, 0.15);
    EXPECT_DOUBLE_EQ(JetVelocityAt(x, 1.2, 0), (r3 - r2) * (x - 2) + r2);
  }
  // x <= 2.
  EXPECT_DOUBLE_EQ(JetVelocityAt(1.5, 1, 0), 1.5 / std::pow(0.75 * 0.75 + 0.25, 0.15));
}

TEST_F(JetTest, RoundJetSpacingIsContinuousAtThePieceBounds) {
  Select(10, 0, 0.01);
  // x = 3: the 3 <= x < 5 piece gives R(3, 2), the limit of the 2 < x < 3
  // piece, whose y is max(1.5, t) with t -> 2.
  EXPECT_DOUBLE_EQ(JetVelocityAt(3, 1.5, 0), R(3, 2));
  EXPECT_NEAR(JetVelocityAt(3 - 1e-9, 1.5, 0), R(3, 2), 1e-7);
  // x = 2: the 2 < x < 3 piece tends to r2 of y = max(y, 1).
  EXPECT_NEAR(JetVelocityAt(2 + 1e-9, 1.5, 0), JetVelocityAt(2, 1.5, 0), 1e-7);
  // y = 2: F(x, 2 - 0) meets R(x, 2) of the last piece.
  EXPECT_NEAR(JetVelocityAt(4, 2 - 1e-9, 0), JetVelocityAt(4, 2, 0), 1e-7);
}

TEST_F(JetTest, RoundJetSpacingTowardsAWallClampsBothDistances) {
  Select(9, 0, 0.0063);
  auto wall = [](double p1, double p2) {
    return (p1 * p2 / 0.65) / std::pow((p1 * p1 / 0.4425 + p2 * p2) / 4, 0.15);
  };
  EXPECT_DOUBLE_EQ(JetVelocityAt(2, 2, -1), wall(2, 2));
  EXPECT_DOUBLE_EQ(JetVelocityAt(0.2, 9, -1), wall(1, 3));
  EXPECT_DOUBLE_EQ(JetVelocityAt(7, 0, 1), wall(4, 1));
}

TEST_F(JetTest, Type7And8SpacingClamps) {
  Select(7, 0, 0.0175);
  TypeConstants.ThrowHigh1 = 5;
  auto between = [](double s, double l) {
    return (l / s) / (((0.0019 * s - 0.0183) * s + 0.0049) * s + 0.2183);
  };
  EXPECT_DOUBLE_EQ(JetVelocityAt(0.2, 8, 0), between(1, 5));
  EXPECT_DOUBLE_EQ(JetVelocityAt(8, 0.2, 0), between(1, 5));
  EXPECT_DOUBLE_EQ(JetVelocityAt(2, 3, 0), between(2, 3));
  auto g = [](double z) { return ((-0.004 * z + 0.0427) * z - 0.1842) * z; };
  auto wall = [&](double s, double l) { return 4 / (3 * g(l) + g(s) + 1.5088); };
  EXPECT_DOUBLE_EQ(JetVelocityAt(2, 3, -1), wall(2, 3));
  // p1 is clamped to [0.5, 4], p2 to [0.75, 4], before they are ordered.
  EXPECT_DOUBLE_EQ(JetVelocityAt(0.1, 0.1, -1), wall(0.5, 0.75));
  EXPECT_DOUBLE_EQ(JetVelocityAt(9, 1, -1), wall(1, 4));
}

TEST_F(JetTest, PlenumSpacingClampsAndOrders) {
  struct Fit {
    std::int16_t id;
    bool wall;
    double c3, c2, c1, c0, n;
  };
  const Fit fits[] = {
      {6, true, -6.091e-07, 7.4317e-06, -3.29465e-05, 6.10713e-05, 0.85},
      {6, false, 5.019e-07, -4.2019e-06, 1.1451e-06, 4.08195e-05, 0.7},
      {12, true, -1.2241e-06, 1.27142e-05, -4.99184e-05, 8.85194e-05, 0.85},
      {13, false, 1.809e-07, -1.8958e-06, 2.5062e-06, 1.39042e-05, 0.7},
  };
  for (const Fit& f : fits) {
    Select(f.id, 0, 0.02);
    auto term = [&](double u, double w) {
      const double k = (((f.c3 * u + f.c2) * u + f.c1) * u + f.c0) * 3600;
      return 1 / (std::pow(u / w, f.n) * k);
    };
    const std::int16_t wall = f.wall ? -1 : 0;
    EXPECT_DOUBLE_EQ(JetVelocityAt(3, 2, wall), term(2, 3)) << f.id;
    if (f.wall) {
      EXPECT_DOUBLE_EQ(JetVelocityAt(0.1, 9, wall), term(0.75, 4)) << f.id;
    } else {
      EXPECT_DOUBLE_EQ(JetVelocityAt(0.1, 9, wall), term(1, 5)) << f.id;
      EXPECT_DOUBLE_EQ(JetVelocityAt(0, 0, wall), term(1, 1)) << f.id;
    }
  }
}

}  // namespace
