/*
 * Computes flow, pressure drop, sound, free area and weight by going through the two components,
 * louvre and damper, and combining those that take part. The Component functions choose the
 * formula by type index. FreeArea and DamperZeta return their results without storing them, while
 * the velocity, drop and level functions read the record's FreeArea and Zeta fields; those must
 * therefore be filled first. The inverse functions also need VelocityMax.
 */
#include "louvre/model/Physics.h"

#include <array>
#include <cmath>

#include "foundation/MATH.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "platform/vbconvert.h"

namespace lvx {

namespace {

constexpr double kPi = 3.14159265358979;
// Air density over two, of the damper's dynamic pressure.
constexpr double kHalfDensity = 1.188 / 2;
// Low enough to vanish in a sum: 50 dB and -200 dB together still give 50 dB.
constexpr double kSilent = -200;

bool LouvreSeries(std::int32_t type) { return type >= 1 && type <= 3; }
bool RotatingBlades(std::int32_t type) { return type >= 5 && type <= 7; }
bool FixedBladeDamper(std::int32_t type) { return type == 8 || type == 9; }
// The air directions 2 (fAN) and 5 (UAN) have louvre coefficients of their
// own.
bool Inflow() { return LouvreSelection.AirDirection == 2 || LouvreSelection.AirDirection == 5; }

double NominalArea() {
  // The cast comes first so that the product is formed as a double and cannot overflow 32 bits.
  return static_cast<double>(LouvreSelection.Width) * LouvreSelection.Height / 1e6;
}

double DamperDynamicPressure(double v) { return LouvreSelection.Zeta * kHalfDensity * v * v; }

double ComponentDrop(std::int32_t type, double v) {
  // The drop grows with the square of the velocity: at 2 m/s and air direction 0 it is 3.39559185
  // * 4, about 13.6 Pa.
  if (LouvreSeries(type)) return (Inflow() ? 4.3009647 : 3.39559185) * v * v;
  if (type == 4) return (Inflow() ? 5.54951661 : 5.16490678) * v * v;
  if (RotatingBlades(type)) return DamperDynamicPressure(v);
  if (FixedBladeDamper(type)) return 27.1390948 * std::pow(v, 0.40835696);
  return 0;
}

double ComponentLevel(std::int32_t type, double v) {
  if (LouvreSeries(type)) {
    const double a = Inflow() ? 59.9649973 : 62.2523539;
    const double b = Inflow() ? 19.8675831 : 15.963012;
    return a * Log10(v) + b + 10 * Log10(1 / 0.164) + AreaLevel();
  }
  if (type == 4) {
    const double a = Inflow() ? 57.4631567 : 58.7252697;
    const double b = Inflow() ? 25.2431796 : 23.9303187;
    return a * Log10(v) + b + AreaLevel10();
  }
  // Built on the dynamic pressure, so the blade angle enters through Zeta. The area is the
  // damper's nominal one, which in a combination can differ from the FreeArea field.
  if (RotatingBlades(type))
    return 10 * Log10(v) + 25 * Log10(DamperDynamicPressure(v)) + 12 + 10 * Log10(NominalArea());
  if (FixedBladeDamper(type))
    return 39.5372685 * Log10(v) + 25.5738252 + 10 * Log10(1 / 0.138) + 10 * Log10(NominalArea());
  return kSilent;
}

double ComponentArea(std::int32_t type) {
  const double b = LouvreSelection.Width;
  const double h = LouvreSelection.Height;
  if (LouvreSeries(type)) {
    // In a combination B and H are the damper's; the louvre in front of it
    // is 100 mm wider and 83 mm taller.
    if (LouvreSelection.DimGroup == kGroupCombination) return (h - 17) * (b + 100) / 1e6;
    // The combination's formula is this one with the louvre's own size: (h + 83) - 100 = h - 17,
    // and b + 100 for the width.
    return (h - 100) * b / 1e6;
  }
  if (type == 4) return ((h - 37) - 34.56) * (b - 37) / 1e6;
  return b * h / 1e6;
}

// Sheet of the rotating-blade dampers' casing, F in mm².
double CasingSheet(double depth) {
  const double b = LouvreSelection.Width;
  const double h = LouvreSelection.Height;
  return 0.9 * depth * (h + 80) + depth * (b + 72) - 7732.8;
}

double RotatingBladeSteel(double casing, std::int32_t n) {
  const double b = LouvreSelection.Width;
  return 2 * 7.85 * (1.25 * casing + 45 * 1.5 * (b - 0.5) + 0.95 * 185 * (b - 3) * n) / 1e6;
}

double ComponentWeight(std::int32_t type) {
  const double b = LouvreSelection.Width;
  const double h = LouvreSelection.Height;
  const std::int32_t n = BladeCount(type);
  switch (type) {
    case 1:
      return (h + b + 166) * 165.2 / 62500 + (b - 15) * 129 / 125000 * h / 82.5 + 0.15;
    case 2:
    case 3:
      return 1.08 * (2 * 0.866 * (b + h + 166) / 1000 + 0.734 * (b - 15) / 1000 * h / 82.5 + 0.12);
    case 4: {
      double w = 2 * (h - 31) * 1.5 * 7.85 / 1e6 + 0.57 * (h + b + 58) / 500 + 2 + n * (0.2 * (b - 34.5) / 1000 + 0.028);
      if (b > 625) w += 0.53 * (h - 36.5) / 1000;
      return w;
    }
    case 5:
    case 7: {
      // The usual DamperLength of 180 gives 272.4, the fixed depth of type 7; the special length
      // 120 gives 212.4.
      const double depth = type == 5 ? LouvreSelection.DamperLength + 92.4 : 272.4;
      return RotatingBladeSteel(CasingSheet(depth), n) + 1.256 + 0.669 * n - 0.384;
    }
    case 6:
      return RotatingBladeSteel(CasingSheet(272.4), n) + 1.256 + 0.742 * n - 0.319 +
             0.9 * 7.85 * 329 * 75 * (n - 1) / 1e6 + (NeedsTwoActuators() ? 1.0 : 0.5);
    case 8:
      return 2 * 7.85 * 1.25 * ((b + 72) * 212.4 - 7732.8 + 0.95 * 212.4 * (h + 80)) / 1e6 + 0.000568 * (b - 5) * n +
             0.01 * n + 0.4;
    case 9:
      return 2 * 7.85 * (0.8 * 0.95 * 106 * (h + 96) + 0.85 * 106 * (b + 96)) / 1e6 + 0.000568 * (b - 5) * n +
             0.01 * n + 0.4;
    default:
      return 0;
  }
}

// Expects f to rise with the velocity. Each step halves the window, so from 20 m/s it ends 20 /
// 2^18, about 0.00008 m/s, wide. Only midpoints are evaluated, never the lower edge 0, where the
// logarithm in the sound formulas has no value.
template <class F>
double Bisect(double target, F f) {
  double lo = 0;
  double hi = LouvreSelection.VelocityMax;
  for (int step = 0; step < 18; ++step) {
    const double mid = (lo + hi) / 2;
    if (f(mid) > target)
      hi = mid;
    else
      lo = mid;
  }
  return (lo + hi) / 2;
}

}  // namespace

double VelocityFromFlow(double flow) { return vb::Div(flow / 3600, LouvreSelection.FreeArea); }

double FlowFromVelocity(double velocity) { return velocity * 3600 * LouvreSelection.FreeArea; }

// Adds powers, not decibels: 60 and 60 give about 63.
double LevelSum(double a, double b) { return 10 * Log10(Pow10(a / 10) + Pow10(b / 10)); }

double AreaLevel() { return 10 * Log10(LouvreSelection.FreeArea); }

double AreaLevel10() { return 10 * Log10(10 * LouvreSelection.FreeArea); }

double PressureDrop(double v) {
  double sum = 0;
  // Both components of a combination are taken at the same velocity, and their drops add up.
  for (std::int32_t c = 0; c < 2; ++c)
    if (ComponentTakesPart(c)) sum += ComponentDrop(ComponentType(c), v);
  return sum;
}

double SoundPower(double v) {
  // Both places start silent, so a component that takes no part leaves the sum practically
  // unchanged.
  std::array<double, 2> level{kSilent, kSilent};
  for (std::int32_t c = 0; c < 2; ++c)
    if (ComponentTakesPart(c)) level[static_cast<std::size_t>(c)] = ComponentLevel(ComponentType(c), v);
  return LevelSum(level[0], level[1]);
}

double VelocityForDrop(double drop) {
  return Bisect(drop, [](double v) { return PressureDrop(v); });
}

double VelocityForSoundPower(double level) {
  return Bisect(level, [](double v) { return SoundPower(v); });
}

double FreeArea() {
  bool any = false;
  double smallest = 0;
  for (std::int32_t c = 0; c < 2; ++c) {
    if (!ComponentTakesPart(c)) continue;
    const double a = ComponentArea(ComponentType(c));
    // The flag lets the first component in; compared with the starting 0 alone, no area would ever
    // be smaller.
    if (!any || a < smallest) smallest = a;
    any = true;
  }
  return smallest;
}

double DamperZeta() {
  const LouvreSelectionRecord& s = LouvreSelection;
  if (!RotatingBlades(s.DamperType)) return 0;
  const double alpha = s.BladeAngle;
  const double rad = alpha * kPi / 180;
  float f;
  if (s.OpposedBlades) {
    f = static_cast<float>(1 - std::sin(rad));
  } else {
    // For parallel blades d shrinks from 30 / 165 at 0 degrees to 0 at 60. At 0 degrees f becomes
    // about 0.864 and is then cut to the cap below.
    const double d = alpha <= 60 ? (60 - alpha) * (30.0 / 165) / 60 : 0;
    f = static_cast<float>((1 - std::sin(rad) - 3 * (d - std::cos(rad))) / 4);
  }
  if (f > 0.8181818f) f = 0.8181818f;
  // Must precede the division by ff. Opposed blades at 90 degrees come here, as 1 - sin gives 0.
  if (f == 0) return -10000;
  const double ff = f;
  // Directions 0 and 1 raise mu with the opening, 0 and 2 subtract 1 from the root. Open blades in
  // direction 0: ff = 0.818, mu = 0.833, root = 1.468 - 1, zeta about 0.219.
  const double mu = s.AirDirection == 0 || s.AirDirection == 1 ? 0.63 + 0.37 * ff * ff * ff : 0.63;
  const double c = s.AirDirection == 0 || s.AirDirection == 2 ? -1 : 0;
  const double root = 1 / mu / ff + c;
  float zeta = static_cast<float>(root * root);
  if (!s.OpposedBlades && alpha > 10) zeta = static_cast<float>(zeta + std::pow(ff, -2) * (alpha - 10) * 0.5 / 80);
  return zeta;
}

std::int32_t BladeCount(std::int32_t type) {
  const double h = LouvreSelection.Height;
  // Whole blades only: at H = 600 a rotating-blade damper has 585 / 165, so 3, and type 4 has 575
  // / 33, so 17.
  if (LouvreSeries(type) || FixedBladeDamper(type)) return vb::IntDiv(h - 15, 82.5);
  if (type == 4) return vb::IntDiv(h - 25, 33);
  if (RotatingBlades(type)) return vb::IntDiv(h - 15, 165);
  return 0;
}

double UnitWeight() {
  double sum = 0;
  for (std::int32_t c = 0; c < 2; ++c)
    if (ComponentTakesPart(c)) sum += ComponentWeight(ComponentType(c));
  return sum;
}

}  // namespace lvx
