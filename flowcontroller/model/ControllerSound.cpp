/*
 * Gives the duct sound of the selected size, either as one A-weighted level or as a spectrum. The
 * two main functions call each other in opposite directions: for XT1 and XN2 the level has its own
 * regression and the spectrum is a relative shape lifted to it, while for types 2 to 7 the
 * spectrum comes from band regressions and the level is its sum. The two sets of types must stay
 * disjoint, or the calls would never end.
 */
#include "flowcontroller/model/ControllerSound.h"

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/SoundTables.h"
#include "foundation/MATH.h"
#include "platform/vbconvert.h"

namespace vcx {

namespace {

using namespace tables;

const ControllerSizeDataRecord& S() { return ControllerSizeData; }

// S(i) = (p1 lg va + p2) lg dp + p3 lg va + p4.
void RelativeShape(const Shape& shape, double va, double dp, OctaveLevels& p) {
  const double lgVa = Log10(va);
  const double lgDp = Log10(dp);
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i] = (shape[0][i] * lgVa + shape[1][i]) * lgDp + shape[2][i] * lgVa + shape[3][i];
}

}  // namespace

namespace detail {

// At 5 m/s, 100 Pa and 1.204 kg/m³, zeta is 200 / (1.204 * 25) = 6.64. Area, velocity and pressure
// difference must be above 0, since each ends up in a logarithm.
void BandRegression(const std::array<std::array<double, 8>, 6>& t, double va, double dp, double rho,
                    OctaveLevels& p) {
  const double lgA = Log10(S().Area);
  const double lgVa = Log10(va);
  const double lgZeta = Log10(vb::Div(2 * dp, rho * va * va));
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i] = 10 * lgA + (t[0][i] + t[1][i] * lgA) + (t[2][i] + t[3][i] * lgA) * lgZeta +
           (t[4][i] + t[5][i] * lgA) * lgVa;
}

}  // namespace detail

void SpectrumRoundSeries(double va, double dp, double rho, OctaveLevels& p) {
  detail::BandRegression(kSpectrumRoundSeries, va, dp, rho, p);
}

void SpectrumXTL1(double va, double dp, double rho, OctaveLevels& p) {
  detail::BandRegression(kSpectrumXTL1, va, dp, rho, p);
}

void SpectrumXNE1(double va, double dp, double rho, OctaveLevels& p) {
  detail::BandRegression(kSpectrumXNE1, va, dp, rho, p);
}

void ShapeXT1(double va, double dp, OctaveLevels& p) {
  // A diameter without a coefficient set leaves every coefficient at 0.
  Shape shape{};
  for (const ShapeRow& row : kShapeXT1)
    if (row.diameter == S().B) shape = row.p;
  // With all coefficients at 0 the shape is flat at 0 dB, but both logarithms are still taken, so
  // a zero velocity or pressure difference raises an error even then.
  RelativeShape(shape, va, dp, p);
}

void ShapeXN2(double va, double dp, OctaveLevels& p) { RelativeShape(kShapeXN2, va, dp, p); }

void SpectrumController(double va, double dp, double rho, OctaveLevels& p) {
  switch (S().Type) {
    case kXT1:
    case kXN2: {
      if (S().Type == kXT1)
        ShapeXT1(va, dp, p);
      else
        ShapeXN2(va, dp, p);
      // The shape carries only the differences between bands. Bringing it to 0 dB(A) first lets
      // the added sound power become the total of the finished spectrum.
      NormaliseSpectrumA(p);
      const double total = SoundPowerController(va, dp);
      for (double& level : p) level += total;
      return;
    }
    case kXTE1:
    case kXPpro:
    case kXTpro:
    case kXTup:
      SpectrumRoundSeries(va, dp, rho, p);
      return;
    case kXNE1:
      SpectrumXNE1(va, dp, rho, p);
      return;
    case kXTL1:
      SpectrumXTL1(va, dp, rho, p);
      return;
    default:
      // Types without sound data produce no bands of their own, so the result depends on what the
      // caller passed in: a spectrum of zeros comes back at about -6.99 dB in each band.
      NormaliseSpectrumA(p);
      return;
  }
}

double SoundPowerController(double va, double dp) {
  switch (S().Type) {
    case kXT1: {
      for (const DiameterRow4& row : kSoundPowerXT1)
        if (row.diameter == S().B) {
          const double lgV = Log10(FlowFromVelocity(va));
          const double lgDp = Log10(dp);
          const auto& c = row.c;
          return lgDp * (c[0] * lgV + c[1]) + (c[2] * lgV + c[3]);
        }
      // A diameter without a row yields 0 before any logarithm is taken, so it raises no error.
      return 0;
    }
    case kXN2: {
      // The regression was fitted with the area's logarithm in single
      // precision.
      const double s = vb::CSng(Log10(S().Area));
      const double lgVa = Log10(va);
      // The density is fixed at 1.2 here: 100 Pa at 5 m/s gives 100 / (0.6 * 25) = 6.67.
      const double lgZeta = Log10(vb::Div(dp, 1.2 / 2 * va * va));
      return (68.872264 + 4.61084976 * s) * lgVa + (30.7201418 + 6.133314983 * s) * lgZeta - 4.621303 * s -
             16.380522;
    }
    case kXTE1:
    case kXNE1:
    case kXTL1:
    case kXPpro:
    case kXTpro:
    case kXTup: {
      const double silencer = SilencerPressureDrop(va);
      OctaveLevels p{};
      // The regressions need the controller's share alone: with 0.766 Pa lost in the silencer,
      // 99.234 of 100 Pa remain. If nothing remains, the logarithm of zeta raises error 5.
      SpectrumController(va, dp - silencer, 1.204, p);
      return TotalLevelA(p);
    }
    default:
      return 0;
  }
}

}  // namespace vcx
