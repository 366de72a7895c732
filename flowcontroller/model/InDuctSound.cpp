/*
 * Joins controller and combined silencer into one in-duct spectrum and inverts the sound
 * calculations by bisection. SpectrumInDuct feeds SoundPowerInDuct, which MaxVelocityForLw probes;
 * the other searches ask the controller's or the radiated sound directly. Each search hands Bisect
 * a yes-or-no test and turns the last interval into its answer. The size comes from the shared
 * ControllerSizeData, which must be set before a call.
 */
#include "flowcontroller/model/InDuctSound.h"

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerSound.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/RadiatedSound.h"
#include "platform/vbconvert.h"

namespace vcx {

namespace {

constexpr double kAirDensity = 1.204;
// Each search halves its interval this often; the answer is taken from the
// last interval, so callers see the same values at the same inputs.
constexpr int kBisectionSteps = 18;
constexpr double kPressureSearchTop = 1000;

// keeps must hold up to some point and fail beyond it; neither end is itself tested. If it holds
// throughout, the interval ends against hi, and if it never holds, against 0.
template <class KeepsLimit>
double Bisect(double hi, KeepsLimit keeps, double& lo) {
  lo = 0;
  for (int step = 0; step < kBisectionSteps; ++step) {
    const double mid = (lo + hi) / 2;
    if (keeps(mid))
      lo = mid;
    else
      hi = mid;
  }
  return hi;
}

}  // namespace

void SpectrumInDuct(double va, double dp, OctaveLevels& p) {
  if (ControllerSizeData.Silencer == kNoSilencer) {
    SpectrumController(va, dp, kAirDensity, p);
    return;
  }
  const double silencerDrop = SilencerPressureDrop(va);
  SpectrumController(va, dp - silencerDrop, kAirDensity, p);
  OctaveLevels q{};
  SilencerAttenuation(q);
  // The loss must come off before the silencer's own flow noise is added, or that noise would be
  // damped too.
  SubtractLevelsPerBand(p, q, p);
  SilencerFlowNoise(va, q);
  AddLevelsPerBand(p, q, p);
}

double SoundPowerInDuct(double va, double dp) {
  OctaveLevels p{};
  SpectrumInDuct(va, dp, p);
  return TotalLevelA(p);
}

double MaxVelocityForLw(double limit, double dp) {
  double lo = 0;
  const double hi = Bisect(
      ControllerSizeData.VMaxVelocity,
      [&](double va) {
        if (dp - SilencerPressureDrop(va) < ControllerSizeData.dPmin) return false;
        return SoundPowerInDuct(va, dp) <= limit;
      },
      lo);
  return (lo + hi) / 2;
}

double MaxVelocityForLx(double limit, double dp) {
  double lo = 0;
  const double hi = Bisect(
      ControllerSizeData.VMaxVelocity, [&](double va) { return SoundPowerRadiated(va, dp) <= limit; }, lo);
  return (lo + hi) / 2;
}

std::int32_t MaxPressureForLw(double limit, double va) {
  double lo = 0;
  const double hi =
      Bisect(kPressureSearchTop, [&](double dp) { return SoundPowerController(va, dp) <= limit; }, lo);
  return detail::PressureFromIntervalSum(lo + hi);
}

std::int32_t MaxPressureForLx(double limit, double va) {
  double lo = 0;
  const double hi =
      Bisect(kPressureSearchTop, [&](double dp) { return SoundPowerRadiated(va, dp) <= limit; }, lo);
  return detail::PressureFromIntervalSum(lo + hi);
}

namespace detail {

// For a limit kept throughout, the sum is about 1999.996; rounding it first gives 2000 and so the
// full 1000 Pa.
std::int32_t PressureFromIntervalSum(double sum) { return vb::IntDiv(vb::CLng(sum), 2); }

}  // namespace detail

}  // namespace vcx
