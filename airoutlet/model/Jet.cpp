/*
 * Three calculations share the configuration in TypeSelection and TypeConstants: outlet velocity
 * to jet term, jet term back to velocity, and two distances to a spacing term. Each entry point
 * switches on TypeId. The first two take their per-size coefficients from the same lists, so a
 * changed coefficient moves both; the third hands the distances to one helper per family, which
 * limits and orders them before applying its fit. The configuration is only read, so it has to be
 * complete before a call, and each result belongs to whatever was set last.
 */
#include "airoutlet/model/Jet.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/Type15.h"
#include "airoutlet/model/TypeSetup.h"
#include "foundation/PARALIST.h"
#include "platform/vbruntime.h"

namespace {

// Per-size coefficients c of the jet term and the exponent e of the
// families that raise the volume flow to a power. Quotients stand as the
// data sheets give them.
constexpr double kType6Between[] = {2 / 1.65, 1.5 / 1.4, 1.2 / 1.3, 1};
constexpr double kType6Wall[] = {1.95 / 1.25, 1.55 / 1.5, 1.3 / 1.75, 1 / 1.75};
constexpr double kType6ExponentBetween = 1.1625;
constexpr double kType6ExponentWall = 1.15;

constexpr double kType7And8Between[] = {1.4, 1.25, 1, 1, 1};
constexpr double kType7And8Wall[] = {1.8, 1.3, 1, 0.7, 0.7};

constexpr double kType11And12Between[] = {4 / 2.3, 1.85 / 1.75, 1.3, 1.3, 1.45,
                                          1.37,    1.3,         1,   1};
constexpr double kType11And12Wall[] = {3.4, 2.4, 2.3, 2.1, 1.75, 1.55, 1.45, 1.05, 1};

constexpr double kType13Between[] = {1.95 / 1.6, 1.2 / 1.4, 1.15 / 1.27, 1.15 / 1.1, 1 / 1.15};
constexpr double kType13Wall[] = {2.8 / 1.2, 2 / 1.2, 1.7 / 1.15, 1.4 / 1.25, 1 / 1.2};

// Exponent of the families 11 to 13.
constexpr double kExponentBetween = 1.1925;
constexpr double kExponentWall = 1.0992;

// Type 14.
constexpr double kType14Between = 3.96142e-05;
constexpr double kType14Wall = 0.000249845;
constexpr double kType14Ratio = 1.3100518576013;

// The general power, checked as the classic runtime checks it: a negative
// base under a real exponent raises 5, an infinite result 6.
double Power(double base, double exponent) { return vb::Checked(std::pow(base, exponent)); }

struct PerSize {
  const double* c;
  int count;
  double e;  // 0 where the family has no exponent
};

template <int N>
constexpr PerSize Of(const double (&c)[N], double e = 0) {
  // N is deduced from the array, so the count follows when a size is added. Only the pointer is
  // kept, which holds because the lists live as long as the program; a local array would dangle.
  return {c, N, e};
}

// The per-size list and exponent of the family and flag; count 0 for a
// family without a list.
PerSize ListOf(std::int16_t typeId, bool wall) {
  switch (typeId) {
    case 6:
      return wall ? Of(kType6Wall, kType6ExponentWall) : Of(kType6Between, kType6ExponentBetween);
    case 7:
    case 8:
      return wall ? Of(kType7And8Wall) : Of(kType7And8Between);
    case 11:
    case 12:
      return wall ? Of(kType11And12Wall, kExponentWall)
                  : Of(kType11And12Between, kExponentBetween);
    case 13:
      return wall ? Of(kType13Wall, kExponentWall) : Of(kType13Between, kExponentBetween);
    default:
      return {nullptr, 0, 0};
  }
}

// c(SizeIndex) through the list lookup, so a size outside raises error 9.
double SizeCoefficient(const PerSize& list) {
  // The index counts from 0: type 7 at SizeIndex 3 towards a wall reads 0.7.
  return ParaDbl(TypeSelection.SizeIndex,
                 std::span<const double>(list.c, static_cast<std::size_t>(list.count)));
}

void Clamp(double& q, double low, double high) {
  if (q < low) q = low;
  if (q > high) q = high;
}

// Types 9, 10 and 15.
double R(double x, double y) { return x * y / Power((x * x + y * y) / 4, 0.15); }

// Entered with y < 2.
double F(double x, double y) {
  if (x >= 5) {
    if (y < 1) y = 1;
    // Mirrors y around 2, so a smaller y counts as a larger one: 1.5 becomes 2.5, and 0.5, first
    // raised to 1, becomes 3.
    y = std::fabs(y - 2) + 2;
    return R(x, y);
  }
  if (x >= 3) {
    if (y < 1) y = 1;
    // The factor (x - 3) / 2 fades the mirror in, from nothing at x = 3 to its full width at x =
    // 5, so the pieces join without a step. For x = 4 and y = 1.5 it gives 0.5 * 1 / 2 + 2 = 2.25.
    y = std::fabs(y - 2) * (x - 3) / 2 + 2;
    return R(x, y);
  }
  if (x > 2) {
    // The floor for y climbs from 1 at x = 2 to 2 at x = 3, which makes this piece meet its
    // neighbours. At x = 2.5 it is 1.4167, so a y of 1.2 is raised.
    const double t = (x - 2) * x / 3 + 1;
    if (y < t) y = t;
    // r3 and r2 are R(3, y) and R(2, y); the result runs linearly in x between them, and x = 2.5
    // gives their mean.
    const double r3 = 3 * y / Power((y * y + 9) / 4, 0.15);
    const double r2 = 2 * y / Power((y * y + 4) / 4, 0.15);
    return (r3 - r2) * (x - 2) + r2;
  }
  // The same formula as R, reached with x up to 2. The test keeps (0, 0) from becoming 0 / 0; a
  // single zero, as in (1.5, 0), still gives 0.
  if (x + y > 0) return x * y / Power((x / 2) * (x / 2) + (y / 2) * (y / 2), 0.15);
  return 1e-10;
}

double RoundJetSpacing(double p1, double p2, bool wall) {
  if (wall) {
    Clamp(p1, 1, 4);
    Clamp(p2, 1, 3);
    return (p1 * p2 / 0.65) / Power((p1 * p1 / 0.4425 + p2 * p2) / 4, 0.15);
  }
  // F needs its second argument below 2. If both distances are below 2, the order does not matter,
  // because F's last piece is symmetric.
  if (p2 < 2) return F(p1, p2);
  if (p1 < 2) return F(p2, p1);
  // Neither distance is below 2 here, so only the upper limit is left to apply: (6, 9) becomes
  // R(5, 5).
  return R(std::min(p2, 5.0), std::min(p1, 5.0));
}

double Type7And8Spacing(double p1, double p2, bool wall) {
  if (wall) {
    // The two distances have different lower limits, so they must be clamped before they are
    // ordered: (0.1, 0.1) becomes (0.5, 0.75).
    Clamp(p1, 0.5, 4);
    Clamp(p2, 0.75, 4);
    const double s = std::min(p1, p2);
    const double l = std::max(p1, p2);
    auto g = [](double z) { return ((-0.004 * z + 0.0427) * z - 0.1842) * z; };
    // The larger distance weighs three times. For (2, 3), g(3) = -0.2763 and g(2) = -0.2296, so
    // the divisor is 0.4503 and the result about 8.883.
    return vb::Div(4, 3 * g(l) + g(s) + 1.5088);
  }
  double s = std::min(p1, p2);
  double l = std::max(p1, p2);
  // Both share one range, so ordering first changes nothing. With ThrowHigh1 = 5, (0.2, 8) becomes
  // s = 1 and l = 5, giving 5 / 0.2068, about 24.18.
  Clamp(s, 1, TypeConstants.ThrowHigh1);
  Clamp(l, 1, TypeConstants.ThrowHigh1);
  return vb::Div(vb::Div(l, s), ((0.0019 * s - 0.0183) * s + 0.0049) * s + 0.2183);
}

// Coefficients of the polynomial k(u) of the families 6 and 11 to 13.
struct SpacingFit {
  // c3 belongs to the cubic term and c0 is the constant; n is the exponent of the ratio of the
  // smaller to the larger distance.
  double c3, c2, c1, c0, n;
};
constexpr SpacingFit kType6WallFit = {-6.091e-07, 7.4317e-06, -3.29465e-05, 6.10713e-05, 0.85};
constexpr SpacingFit kType6BetweenFit = {5.019e-07, -4.2019e-06, 1.1451e-06, 4.08195e-05, 0.7};
constexpr SpacingFit kType11To13WallFit = {-1.2241e-06, 1.27142e-05, -4.99184e-05, 8.85194e-05,
                                           0.85};
constexpr SpacingFit kType11To13BetweenFit = {1.809e-07, -1.8958e-06, 2.5062e-06, 1.39042e-05,
                                              0.7};

double PlenumSpacing(const SpacingFit& fit, double p1, double p2, bool wall) {
  // A lower limit above zero also keeps the plain division u / w below from dividing by zero.
  const double low = wall ? 0.75 : 1;
  const double high = wall ? 4 : 5;
  Clamp(p1, low, high);
  Clamp(p2, low, high);
  const double u = std::min(p1, p2);
  const double w = std::max(p1, p2);
  const double k = (((fit.c3 * u + fit.c2) * u + fit.c1) * u + fit.c0) * 3600;
  // Equal distances make the ratio 1, so only k counts: type 6 between outlets at (1, 1) gives 1 /
  // 0.13775, about 7.26.
  return vb::Div(1, vb::Checked(Power(u / w, fit.n) * k));
}

}  // namespace

double ThrowTerm(double v, std::int16_t wall) {
  const bool towardsWall = wall != 0;
  const double ea = TypeConstants.EffectiveArea;
  double t;
  switch (TypeSelection.TypeId) {
    case 15:
      t = SizeConstant(TypeSelection.SizeIndex) * v * ea;
      break;
    case 9:
    case 10:
      t = v * 3.24 * vb::Sqr(ea);
      break;
    case 14:
      if (towardsWall) {
        t = (kType14Wall / Power(kType14Ratio, 0.5)) * vb::Sqr(ea) * v * 3600;
      } else {
        t = (kType14Between / Power(kType14Ratio, 0.6)) * Power(vb::Sqr(ea) * v * 3600, 1.2);
      }
      break;
    case 6:
    case 11:
    case 12:
    case 13: {
      const PerSize list = ListOf(TypeSelection.TypeId, towardsWall);
      // Looked up before the powers, so a size outside the list raises error 9 ahead of any
      // arithmetic error.
      const double c = SizeCoefficient(list);
      // The exponent acts on the volume flow, not on the velocity, hence the conversion there and
      // back around the power.
      t = vb::Div(VelocityFromFlow(Power(FlowFromVelocity(v), list.e)), c);
      break;
    }
    case 7:
    case 8:
      t = vb::Div(v, SizeCoefficient(ListOf(TypeSelection.TypeId, towardsWall)));
      break;
    default:
      t = 0;
      break;
  }
  return vb::Checked(TypeConstants.JetFactor * t);
}

double ThrowTerm2(double x, std::int16_t wall) {
  const bool towardsWall = wall != 0;
  const double ea = TypeConstants.EffectiveArea;
  const double jf = TypeConstants.JetFactor;
  switch (TypeSelection.TypeId) {
    case 15:
      // A size without a size constant makes this division raise error 11, whereas ThrowTerm
      // quietly returns 0 for it.
      return vb::Div(vb::Div(vb::Div(x, jf), SizeConstant(TypeSelection.SizeIndex)), ea);
    case 9:
    case 10:
      return vb::Div(vb::Div(x, jf) / 3.24, vb::Sqr(ea));
    case 7:
    case 8:
      return SizeCoefficient(ListOf(TypeSelection.TypeId, towardsWall)) * vb::Div(x, jf);
    case 14:
      if (towardsWall) return vb::Div(vb::Div(x, kType14Wall / kType14Ratio), vb::Sqr(ea)) / 3600;
      return vb::Div(Power(vb::Div(x, kType14Between / kType14Ratio), 1 / 1.2), vb::Sqr(ea)) /
             3600;
    case 6:
    case 11:
    case 12: {
      const PerSize list = ListOf(TypeSelection.TypeId, towardsWall);
      const double c = SizeCoefficient(list);
      return VelocityFromFlow(Power(FlowFromVelocity(c * x), 1 / list.e));
    }
    case 13: {
      const PerSize list = ListOf(13, towardsWall);
      const double c = SizeCoefficient(list);
      return Power(c * x, 1 / list.e);
    }
    default:
      return 0;
  }
}

double JetVelocityAt(double p1, double p2, std::int16_t wall) {
  const bool towardsWall = wall != 0;
  switch (TypeSelection.TypeId) {
    case 7:
    case 8:
      return Type7And8Spacing(p1, p2, towardsWall);
    case 9:
    case 10:
    case 15:
      return RoundJetSpacing(p1, p2, towardsWall);
    case 14: {
      // Towards a wall p2 has no influence: (7, 3) gives 7 there but 3 between outlets, as long as
      // the limits allow it.
      double q = towardsWall ? p1 : std::min(p1, p2);
      Clamp(q, TypeConstants.ThrowLow1, TypeConstants.ThrowHigh1);
      return q;
    }
    case 6:
      return PlenumSpacing(towardsWall ? kType6WallFit : kType6BetweenFit, p1, p2, towardsWall);
    case 11:
    case 12:
    case 13:
      return PlenumSpacing(towardsWall ? kType11To13WallFit : kType11To13BetweenFit, p1, p2,
                           towardsWall);
    default:
      // No spacing term outside the calculation's ids.
      return 0;
  }
}
