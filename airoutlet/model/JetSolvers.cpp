/*
 * One power law is written out three times, solved for the residual velocity, the jet term and the
 * spacing term, and bisections then turn a spacing term back into a distance. The round jets raise
 * the whole quotient to a power, type 14 only the spacing term, and the plenum families only the
 * distance c. A change to one form must be carried into the other two, or they stop being
 * inverses. The searches evaluate JetVelocityAt at every step and run a fixed number of steps, so
 * they end even for an unreachable target.
 */
#include "airoutlet/model/JetSolvers.h"

#include <cmath>

#include "airoutlet/model/Jet.h"
#include "airoutlet/model/TypeSetup.h"
#include "platform/vbruntime.h"

namespace {

double Power(double base, double exponent) { return vb::Checked(std::pow(base, exponent)); }

// Exponent n of c in the residual velocity law; false for an id without
// the plenum form of the law.
bool PlenumExponent(std::int16_t typeId, bool wall, double& n) {
  switch (typeId) {
    case 7:
    case 8:
      n = wall ? 0.644127 : 0.82344;
      return true;
    case 6:
      n = wall ? 0.6134 : 0.9875;
      return true;
    case 11:
    case 12:
    case 13:
      n = wall ? 0.5209 : 0.9214;
      return true;
    default:
      // n stays unwritten here, and callers declare it without a value, so it may be read only
      // after a true result.
      return false;
  }
}

// The exponent of the round jets of types 15 and 9/10; 0 for other ids.
double RoundJetExponent(std::int16_t typeId) {
  if (typeId == 15) return 1.08;
  if (typeId == 9 || typeId == 10) return 1.19;
  return 0;
}

}  // namespace

double DecayRatioAt(double a, double b, double c, std::int16_t wall) {
  const std::int16_t id = TypeSelection.TypeId;
  // For (6, 2, 1.5) the quotient is 2 and type 10 gives 2^1.19, about 2.28.
  if (const double e = RoundJetExponent(id); e != 0) return Power(vb::Div(vb::Div(a, b), c), e);
  if (id == 14) {
    if (wall != 0) return vb::Div(vb::Div(a, Power(b, 0.625)), c);
    return vb::Div(vb::Div(a, Power(b / 2, 1.2)), c);
  }
  double n;
  if (PlenumExponent(id, wall != 0, n)) return vb::Div(vb::Div(a, b), Power(c, n));
  return 0;
}

double DistanceForDecay(double b, double c, double v, std::int16_t wall) {
  const std::int16_t id = TypeSelection.TypeId;
  if (const double e = RoundJetExponent(id); e != 0) {
    return vb::Checked(Power(v, 1 / e) * b * c);
  }
  if (id == 14) {
    if (wall != 0) return vb::Checked(Power(b, 0.625) * v * c);
    return vb::Checked(Power(b / 2, 1.2) * v * c);
  }
  double n;
  if (PlenumExponent(id, wall != 0, n)) return vb::Checked(Power(c, n) * (b * v));
  return 0;
}

double DistanceForDecay2(double a, double v, double c, std::int16_t wall) {
  const std::int16_t id = TypeSelection.TypeId;
  if (const double e = RoundJetExponent(id); e != 0) return vb::Div(a, Power(v, 1 / e) * c);
  if (id == 14) {
    // q is the spacing term still under its power, so the root comes next, and between outlets the
    // doubling undoes b / 2.
    const double q = vb::Div(vb::Div(a, v), c);
    if (wall != 0) return Power(q, 1 / 0.625);
    return vb::Checked(2 * Power(q, 1 / 1.2));
  }
  double n;
  if (PlenumExponent(id, wall != 0, n)) return vb::Div(a, Power(c, n) * v);
  return 0;
}

double ExitTerm(double vout, double vr, std::int16_t /*unused*/) {
  // Leaving before the division means a zero vout raises no error for type 14.
  if (TypeSelection.TypeId == 14) return 0;
  return vb::Div(vr * 0.866, vout);
}

double Type14Term(double b, double c) {
  if (TypeSelection.TypeId != 14) return 0;
  return vb::Checked(vb::Div(1, Power(b, 0.625) * c) * 3.3695 * TypeConstants.EffectiveArea);
}

double SolveJetVelocity(double target, std::int16_t wall) {
  double low = TypeConstants.ThrowLow1;
  double high = TypeConstants.ThrowHigh1;
  for (int round = 0; round < 25; ++round) {
    const double mid = (high + low) / 2;
    // A term at or below the target means the distance is too short, so the search needs a term
    // that rises with it. A range of 8.5 m shrinks to about 2.5e-7 m in 25 steps.
    if (JetVelocityAt(mid, mid, wall) <= target) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return (high + low) / 2;
}

double SolveJetVelocity2(double target, double other, std::int16_t wall) {
  const std::int16_t id = TypeSelection.TypeId;
  if (id == 4 || id == 5) return SolveJetVelocity(target, wall);
  double low = TypeConstants.ThrowLow2;
  double high = wall != 0 ? TypeConstants.ThrowHigh2 : TypeConstants.ThrowHigh1;
  for (int round = 0; round < 25; ++round) {
    const double mid = (high + low) / 2;
    // Unlike in SolveJetVelocity, equality lowers the upper bound: in [2, 6] with type 14 and
    // target 4, the first midpoint hits and the result ends just below 4.
    if (JetVelocityAt(mid, other, wall) < target) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return (high + low) / 2;
}

double SolveJetVelocity3(double target, double other, std::int16_t wall) {
  if (TypeSelection.TypeId == 14) return other;
  double low = TypeConstants.ThrowLow1;
  double high = other;
  for (int round = 0; round < 21; ++round) {
    const double mid = (high + low) / 2;
    // The comparison is reversed because the term falls with distance here: a term below the
    // target means mid is too large.
    if (JetVelocityAt(mid, other, wall) < target) {
      high = mid;
    } else {
      low = mid;
    }
  }
  // A solution this close to other counts as no smaller distance: 1.995 against 2 returns exactly
  // 2.
  if (std::fabs(other - high) < 0.01) return other;
  return high;
}
