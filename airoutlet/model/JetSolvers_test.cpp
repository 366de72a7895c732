// The residual velocity law, its inverses, the Temp terms and the
// bisection solvers: their step counts, comparisons and results.
#include "airoutlet/model/JetSolvers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "airoutlet/model/Jet.h"
#include "airoutlet/model/model_testutil.h"

namespace {

using modeltest::ErrorOf;

class JetSolversTest : public modeltest::ModelTest {
 protected:
  static void Select(std::int16_t typeId, double low1 = 0.5, double high1 = 5, double low2 = 0.5,
                     double high2 = 4) {
    TypeSelection.TypeId = typeId;
    TypeSelection.SizeIndex = 0;
    TypeConstants.EffectiveArea = 0.02;
    TypeConstants.JetFactor = 1;
    TypeConstants.ThrowLow1 = low1;
    TypeConstants.ThrowHigh1 = high1;
    TypeConstants.ThrowLow2 = low2;
    TypeConstants.ThrowHigh2 = high2;
  }
};

TEST_F(JetSolversTest, DecayLawAndItsInverses) {
  Select(15);
  for (std::int16_t wall : {0, -1}) {
    EXPECT_DOUBLE_EQ(DecayRatioAt(2, 1, 1, wall), std::pow(2, 1.08));
    EXPECT_NEAR(DistanceForDecay(1, 1, std::pow(2, 1.08), wall), 2, 1e-14);
    EXPECT_NEAR(DistanceForDecay2(2, std::pow(2, 1.08), 1, wall), 1, 1e-14);
  }
  Select(10);
  EXPECT_DOUBLE_EQ(DecayRatioAt(3, 2, 1.5, 0), std::pow(3.0 / 2 / 1.5, 1.19));
  Select(14);
  const double a = 0.37, c = 1.8;
  EXPECT_DOUBLE_EQ(DecayRatioAt(a, 2, c, 0), a / c);
  EXPECT_NEAR(DistanceForDecay2(a, a / c, c, 0), 2, 1e-14);
  EXPECT_DOUBLE_EQ(DecayRatioAt(a, 2, c, -1), a / std::pow(2, 0.625) / c);
  EXPECT_NEAR(DistanceForDecay2(a, DecayRatioAt(a, 2.5, c, -1), c, -1), 2.5, 1e-13);
  EXPECT_NEAR(DistanceForDecay(2.5, c, DecayRatioAt(a, 2.5, c, 0), 0), a, 1e-14);
  Select(7);
  EXPECT_DOUBLE_EQ(DecayRatioAt(1, 1, 2, -1), 1 / std::pow(2, 0.644127));
  EXPECT_DOUBLE_EQ(DecayRatioAt(1, 1, 2, 0), 1 / std::pow(2, 0.82344));
}

TEST_F(JetSolversTest, LawExponentsOfThePlenumFamilies) {
  struct Case {
    std::int16_t id;
    double between, wall;
  };
  const Case cases[] = {{6, 0.9875, 0.6134},  {8, 0.82344, 0.644127}, {11, 0.9214, 0.5209},
                        {12, 0.9214, 0.5209}, {13, 0.9214, 0.5209}};
  for (const Case& c : cases) {
    Select(c.id);
    EXPECT_DOUBLE_EQ(DecayRatioAt(3, 1.5, 2.2, 0), (3 / 1.5) / std::pow(2.2, c.between)) << c.id;
    EXPECT_DOUBLE_EQ(DecayRatioAt(3, 1.5, 2.2, 1), (3 / 1.5) / std::pow(2.2, c.wall)) << c.id;
    EXPECT_DOUBLE_EQ(DistanceForDecay(1.5, 2.2, 0.4, 0), std::pow(2.2, c.between) * (1.5 * 0.4));
    EXPECT_DOUBLE_EQ(DistanceForDecay2(3, 0.4, 2.2, -1), 3 / (std::pow(2.2, c.wall) * 0.4));
  }
}

TEST_F(JetSolversTest, OtherIdsGiveZeroAndTheTempTerms) {
  Select(3);
  EXPECT_EQ(DecayRatioAt(1, 2, 3, 0), 0);
  EXPECT_EQ(DistanceForDecay(1, 2, 3, -1), 0);
  EXPECT_EQ(DistanceForDecay2(1, 2, 3, 0), 0);
  EXPECT_EQ(Type14Term(1, 2), 0);
  EXPECT_DOUBLE_EQ(ExitTerm(2.5, 0.3, 0), 0.3 * 0.866 / 2.5);
  Select(6);
  EXPECT_EQ(Type14Term(1, 2), 0);
  EXPECT_DOUBLE_EQ(ExitTerm(2.5, 0.3, -1), 0.3 * 0.866 / 2.5);
  Select(14);
  EXPECT_EQ(ExitTerm(2.5, 0.3, 0), 0);
  EXPECT_EQ(ExitTerm(0, 0.3, 0), 0);
  EXPECT_DOUBLE_EQ(Type14Term(2, 1.5), (1 / (std::pow(2, 0.625) * 1.5)) * 3.3695 * 0.02);
}

TEST_F(JetSolversTest, ZeroArgumentsAreArithmeticErrors) {
  Select(6);
  EXPECT_EQ(ErrorOf([] { DecayRatioAt(1, 0, 1, 0); }), vb::errDivisionByZero);
  EXPECT_EQ(ErrorOf([] { DistanceForDecay2(1, 0, 1, 0); }), vb::errDivisionByZero);
  EXPECT_EQ(ErrorOf([] { ExitTerm(0, 1, 0); }), vb::errDivisionByZero);
  Select(15);
  EXPECT_EQ(ErrorOf([] { DecayRatioAt(-1, 1, 1, 0); }), vb::errInvalidCall);
  Select(14);
  EXPECT_EQ(ErrorOf([] { Type14Term(0, 1); }), vb::errDivisionByZero);
}

// Type 14's spacing term is the clamped distance itself, so the solvers'
// results can be checked against the bisection by hand.
TEST_F(JetSolversTest, SolveJetVelocityBisects25TimesAndReturnsTheMidpoint) {
  Select(14, 1.5, 10, 1.5, 10);
  EXPECT_NEAR(SolveJetVelocity(4, 0), 4, 8.5 / (1 << 25));
  // Above every spacing term: the result ends next to ThrowHigh1.
  const double top = SolveJetVelocity(50, 0);
  EXPECT_LT(top, 10);
  EXPECT_GT(top, 10 - 8.5 / (1 << 26) * 1.0000001);
  // Below every one: next to ThrowLow1.
  const double bottom = SolveJetVelocity(-1, -1);
  EXPECT_GT(bottom, 1.5);
  EXPECT_LT(bottom, 1.5 + 8.5 / (1 << 25));
  // The exact step count: the final midpoint of the 25th interval.
  double low = 1.5, high = 10;
  for (int i = 0; i < 25; ++i) {
    const double mid = (high + low) / 2;
    (mid <= 3.3 ? low : high) = mid;
  }
  EXPECT_EQ(SolveJetVelocity(3.3, 0), (high + low) / 2);
}

TEST_F(JetSolversTest, SolveJetVelocityMovesTheLowerBoundOnEquality) {
  // The first midpoint of [2, 6] is 4 and equals the target: the lower
  // bound moves, so the result lies above 4.
  Select(14, 2, 6);
  const double r = SolveJetVelocity(4, 0);
  EXPECT_GT(r, 4);
  EXPECT_LT(r, 4 + 4.0 / (1 << 24));
}

TEST_F(JetSolversTest, SolveJetVelocity2ReadsItsBoundsByTheFlag) {
  // Type 14 between outlets: the spacing term is min(d, other).
  Select(14, 1.5, 10, 2, 3);
  const double between = SolveJetVelocity2(100, 20, 0);  // [ThrowLow2, ThrowHigh1]
  EXPECT_NEAR(between, 10, 8.0 / (1 << 25));
  Select(9, 0.5, 5, 1, 3);
  const double wall = SolveJetVelocity2(100, 2, -1);  // [ThrowLow2, ThrowHigh2]
  EXPECT_NEAR(wall, 3, 2.0 / (1 << 25));
  const double low = SolveJetVelocity2(-1, 2, -1);
  EXPECT_NEAR(low, 1, 2.0 / (1 << 25));
  // Equality is not below the target: the upper bound moves.
  Select(14, 1.5, 6, 2, 6);
  const double r = SolveJetVelocity2(4, 20, 0);
  EXPECT_LT(r, 4);
  EXPECT_GT(r, 4 - 4.0 / (1 << 24));
}

TEST_F(JetSolversTest, SolveJetVelocity2OfTheFirstVersionIdsIsTheFirstSolver) {
  for (std::int16_t id : {4, 5}) {
    Select(id, 0.5, 5, 1, 3);
    // JetVelocityAt is 0 for these ids; both searches run to their top.
    EXPECT_EQ(SolveJetVelocity2(0, 2, 0), SolveJetVelocity(0, 0)) << id;
    EXPECT_NEAR(SolveJetVelocity2(0, 2, 0), 5, 1e-6) << id;
  }
}

TEST_F(JetSolversTest, SolveJetVelocity3FindsTheSmallerDistance) {
  // Types 6, 11 to 13 between outlets: for d below `other` the term falls
  // as d rises from 1 to about 2.5 m, since u / w grows.
  Select(12, 1, 5, 0.5, 4);
  const double other = 4.5;
  const double target = JetVelocityAt(1.8, other, 0);
  const double d = SolveJetVelocity3(target, other, 0);
  EXPECT_NEAR(d, 1.8, 3.5 / (1 << 20));
  // The result is the upper bound of the final interval.
  EXPECT_GE(d, 1.8);
  // Ending within 0.01 of other gives other itself.
  EXPECT_EQ(SolveJetVelocity3(JetVelocityAt(1.995, 2, 0), 2, 0), 2);
  EXPECT_EQ(SolveJetVelocity3(-1, other, 0), other);
  Select(14, 1.5, 10);
  EXPECT_EQ(SolveJetVelocity3(1, 7.25, 0), 7.25);
}

TEST_F(JetSolversTest, SolveJetVelocity3Halves21Times) {
  Select(11, 1, 5);
  const double other = 4.5, target = 41;
  double low = 1, high = other;
  for (int i = 0; i < 21; ++i) {
    const double mid = (high + low) / 2;
    (JetVelocityAt(mid, other, 0) < target ? high : low) = mid;
  }
  ASSERT_GT(std::fabs(other - high), 0.01);
  EXPECT_EQ(SolveJetVelocity3(target, other, 0), high);
}

}  // namespace
