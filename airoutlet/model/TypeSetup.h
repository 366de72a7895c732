#pragma once
// The current outlet configuration and its characteristic constants. Every
// formula of the model works on the configuration that SetupType set up
// last: a caller sets up a candidate, evaluates it, then sets up the next.
// Both records start zeroed; a field that a call does not set keeps the
// value of the previous call.
#include <array>
#include <cstdint>

struct TypeSelectionRecord {
  std::int16_t TypeId = 0;
  std::int16_t VariantIndex = 0;
  std::int16_t SizeIndex = 0;
  std::int16_t NeckNumber = 0;
  std::int16_t NeckDiameterMm = 0;  // nominal diameter of NeckNumber
};

// Eight octave bands (63 Hz to 8 kHz) of slope, intercept and a third
// column that a family table may fill and no formula reads.
using OctaveMatrix = std::array<std::array<double, 3>, 8>;

struct TypeConstantsRecord {
  double JetFactor = 0;      // 1 in the ceiling, sqrt(0.5) for a free jet
  double EffectiveArea = 0;  // m²: V [m³/h] = v [m/s] * 3600 * EffectiveArea
  double NeckArea = 0;       // m²; doubled for variant 1 of some families
  double ThrowLow1 = 0;      // m: bounds of the jet solvers' bisections
  double ThrowHigh1 = 0;
  double ThrowLow2 = 0;
  double ThrowHigh2 = 0;
  double SoundSlope = 0;  // Lw = SoundSlope * log10(V) + SoundIntercept
  double SoundIntercept = 0;
  OctaveMatrix OctaveCoefficients{};
  double PressureFactor = 0;  // dp [Pa] = PressureFactor * V²
  double StepSlope = 0;       // step index (-x - StepOffset) / StepSlope + 0.1
  double StepOffset = 0;
};

extern TypeSelectionRecord TypeSelection;
extern TypeConstantsRecord TypeConstants;

// Sets up one configuration: stores the selection, the neck diameter and
// area and the jet factor, then the family's area, throw bounds and step
// constants, then runs the family's constant tables. `supply` and
// `damperClosed` are flags; only type 15 reads them, every other family
// reads OutletOptions.Supply, Damper and DamperClosed. A size outside the
// family raises error 9 after the first steps took effect; an id outside
// 6 to 15 changes only the selection, the neck and the jet factor.
void SetupType(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex,
               std::int16_t supply, std::int16_t damperClosed, std::int16_t neckNumber);
