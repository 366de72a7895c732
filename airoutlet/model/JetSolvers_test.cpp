// The residual velocity law, its inverses, the Temp terms and the
// bisection solvers: their step counts, comparisons and results. Expected
// values were worked out by hand from the law's formulas and exponents and
// are written here as numbers.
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
    EXPECT_NEAR(DecayRatioAt(2, 1, 1, wall), 2.114036081122761, 1e-13);  // 2^1.08
    EXPECT_NEAR(DistanceForDecay(1, 1, 2.114036081122761, wall), 2, 1e-13);
    EXPECT_NEAR(DistanceForDecay2(2, 2.114036081122761, 1, wall), 1, 1e-13);
  }
  Select(10);
  EXPECT_NEAR(DecayRatioAt(3, 2, 1.5, 0), 1, 1e-14);  // (3 / 2 / 1.5)^1.19
  EXPECT_NEAR(DecayRatioAt(6, 2, 1.5, 0), 2.2815274317368472, 1e-13);  // 2^1.19
  Select(14);
  EXPECT_NEAR(DecayRatioAt(0.37, 2, 1.8, 0), 0.20555555555555555, 1e-14);
  EXPECT_NEAR(DistanceForDecay2(0.37, 0.20555555555555555, 1.8, 0), 2, 1e-13);
  EXPECT_NEAR(DecayRatioAt(0.37, 2, 1.8, -1), 0.13328628756135377, 1e-14);
  EXPECT_NEAR(DistanceForDecay2(0.37, 0.13328628756135377, 1.8, -1), 2, 1e-13);
  EXPECT_NEAR(DistanceForDecay(2, 1.8, 0.20555555555555555, 0), 0.37, 1e-14);
  Select(7);
  EXPECT_NEAR(DecayRatioAt(1, 1, 2, -1), 0.6398798760144356, 1e-14);
  EXPECT_NEAR(DecayRatioAt(1, 1, 2, 0), 0.5650929125523669, 1e-14);
}

TEST_F(JetSolversTest, LawExponentsOfThePlenumFamilies) {
  // (3 / 1.5) / 2.2^n, 2.2^n x 1.5 x 0.4 and 3 / (2.2^n x 0.4) with the
  // family's exponents.
  struct Case {
    std::int16_t id;
    double decayBetween, decayWall, distanceBetween, distance2Wall;
  };
  const Case cases[] = {
      {6, 0.9180949495758232, 1.2330705438347944, 1.307054352661914, 4.624014539380479},
      {8, 1.0448777069657742, 1.2035559979428085, 1.1484597594532726, 4.5133349922855315},
      {11, 0.9672121368904288, 1.3263618481744825, 1.240679220442767, 4.973856930654309},
      {12, 0.9672121368904288, 1.3263618481744825, 1.240679220442767, 4.973856930654309},
      {13, 0.9672121368904288, 1.3263618481744825, 1.240679220442767, 4.973856930654309},
  };
  for (const Case& c : cases) {
    Select(c.id);
    EXPECT_NEAR(DecayRatioAt(3, 1.5, 2.2, 0), c.decayBetween, 1e-14) << c.id;
    EXPECT_NEAR(DecayRatioAt(3, 1.5, 2.2, 1), c.decayWall, 1e-14) << c.id;
    EXPECT_NEAR(DistanceForDecay(1.5, 2.2, 0.4, 0), c.distanceBetween, 1e-14) << c.id;
    EXPECT_NEAR(DistanceForDecay2(3, 0.4, 2.2, -1), c.distance2Wall, 1e-14) << c.id;
  }
}

TEST_F(JetSolversTest, OtherIdsGiveZeroAndTheTempTerms) {
  Select(3);
  EXPECT_EQ(DecayRatioAt(1, 2, 3, 0), 0);
  EXPECT_EQ(DistanceForDecay(1, 2, 3, -1), 0);
  EXPECT_EQ(DistanceForDecay2(1, 2, 3, 0), 0);
  EXPECT_EQ(Type14Term(1, 2), 0);
  EXPECT_NEAR(ExitTerm(2.5, 0.3, 0), 0.10392, 1e-15);
  Select(6);
  EXPECT_EQ(Type14Term(1, 2), 0);
  EXPECT_NEAR(ExitTerm(2.5, 0.3, -1), 0.10392, 1e-15);
  Select(14);
  EXPECT_EQ(ExitTerm(2.5, 0.3, 0), 0);
  EXPECT_EQ(ExitTerm(0, 0.3, 0), 0);
  EXPECT_NEAR(Type14Term(2, 1.5), 0.02913133919597718, 1e-15);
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
  // The exact step count: the final midpoint of the 25th interval of
  // [1.5, 10] halved towards 3.3 (24 steps would end at 3.30000014..., 26
  // at 3.29999995...).
  EXPECT_EQ(SolveJetVelocity(3.3, 0), 3.3000000193715096);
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
  const double target = 39.58141148481104;  // the spacing term at (1.8, 4.5)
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
  // [1, 4.5] halved 21 times towards the distance whose spacing term is
  // 41; the result is the upper bound of the last interval.
  EXPECT_EQ(SolveJetVelocity3(41, 4.5, 0), 1.6455304622650146);
}

}  // namespace
