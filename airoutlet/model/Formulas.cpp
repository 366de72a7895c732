/*
 * Computes flow, pressure, heat and sound from the shared TypeConstants and TypeSelection, which
 * must be set up for the outlet before a call. Most laws come in pairs that undo each other.
 * NoiseRating combines the sound power with the octave spectrum and keeps the loudest rated band,
 * and FlowForNoiseRating inverts it by search because the maximum over bands has no simple
 * inverse.
 */
#include "airoutlet/model/Formulas.h"

#include <cmath>

#include "airoutlet/model/TypeSetup.h"
#include "foundation/MATH.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

double PressureDrop(double v) { return vb::Checked(TypeConstants.PressureFactor * v * v); }

double FlowForDrop(double dp) { return vb::Sqr(vb::Div(dp, TypeConstants.PressureFactor)); }

double SoundPower(double v) {
  return vb::Checked(TypeConstants.SoundSlope * Log10(v) + TypeConstants.SoundIntercept);
}

double FlowForSoundPower(double lw) {
  // With slope 25 and intercept -10, a level of 40 gives the exponent 2 and so 100 m³/h.
  const double exponent = vb::Div(lw - TypeConstants.SoundIntercept, TypeConstants.SoundSlope);
  return vb::Checked(std::pow(10.0, exponent));
}

double FlowFromVelocity(double v) { return vb::Checked(v * 3600 * TypeConstants.EffectiveArea); }

double VelocityFromFlow(double v) { return vb::Div(v / 3600, TypeConstants.EffectiveArea); }

double ReciprocalMinusOne(double x) { return vb::Div(1, x) - 1; }

// 1.007 / 3 is the air's density 1.2 kg/m³ times its heat capacity
// 1007 J/(kg K) over 3600 s/h.
double HeatLoad(double a, double b) { return vb::Checked(a * b * 1.007 / 3); }

double TempDiffFromLoad(double q, double y) { return vb::Div(vb::Checked(3 / 1.007 * q), y); }

std::int32_t StepIndex(double x) {
  // The added 0.1 makes fractions above 0.4 round up: slope -0.982 and offset 25 at x = 0 give
  // 25.46, which becomes 25.56 and then 26 instead of 25.
  return vb::CLng(vb::Div(-x - TypeConstants.StepOffset, TypeConstants.StepSlope) + 0.1);
}

std::int32_t StepIndexZero() { return StepIndex(0); }

namespace {

// Noise rating of a band level L: L * slope + offset (inverted NR curves).
constexpr double kBandSlope[8] = {1.2658, 1.1494, 1.0752, 1.0267, 1, 0.9853, 0.9756, 0.971};
constexpr double kBandOffset[8] = {-44.906, -25.26, -12.861, -4.9327, 0, 3.4576, 5.942, 7.7787};

}  // namespace

void OctaveSpectrum(std::span<double> spectrum, double v) {
  if (spectrum.size() < 8) vb::Raise(vb::errSubscript);
  const std::int16_t id = TypeSelection.TypeId;
  // The families with a plenum box rate their noise over the velocity in
  // the neck; type 15, the old ids and type 14 without neck over v itself.
  double t = v;
  if (id != 15 && id > 5 && !(id == 14 && TypeSelection.VariantIndex == 3)) {
    // The same flow passes through the neck, so 3 m/s in 0.05 m² becomes 7.5 m/s in a neck of 0.02
    // m².
    t = vb::Div(vb::Checked(TypeConstants.EffectiveArea * v), TypeConstants.NeckArea);
  }
  // A flow term of zero or below raises error 5 here, before any band is written.
  const double lt = Log10(t);
  for (int i = 0; i < 8; ++i) {
    spectrum[i] = vb::Checked(lt * TypeConstants.OctaveCoefficients[i][0] +
                              TypeConstants.OctaveCoefficients[i][1]);
  }
}

double NoiseRating(double v) {
  const double lw = SoundPower(v);
  double s[8];
  // SoundPower takes the volume flow but the spectrum takes a velocity, hence the conversion.
  OctaveSpectrum(s, VelocityFromFlow(v));
  double nr[8];
  for (int i = 0; i < 8; ++i) {
    const double level = lw + s[i];
    nr[i] = i == 4 ? level : level * kBandSlope[i] + kBandOffset[i];
  }
  // For a flat 40 dB spectrum band 0 rates 5.7 and band 7 rates 46.6, so the result is 46.6.
  double result = nr[0];
  for (int i = 1; i < 8; ++i) {
    if (nr[i] > result) result = nr[i];
  }
  return result;
}

double FlowForNoiseRating(double nr) {
  double low = FlowForSoundPower(nr);
  double high = FlowForSoundPower(nr + 20);
  double mid = 0;
  for (int round = 0; round < 17; ++round) {
    mid = (high + low) / 2;
    // The halving relies on the rating rising with the flow. If nr lies outside the starting
    // bounds, no error is raised and the result ends close to the nearer bound.
    if (NoiseRating(mid) > nr) {
      high = mid;
    } else {
      low = mid;
    }
  }
  return mid;
}
