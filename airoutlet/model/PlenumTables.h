#pragma once
// Shapes of the constant tables of the families with a plenum box fed
// through necks that have more than four sizes or give their damper
// corrections factor first (types 7 to 13).
#include <cstdint>

#include "airoutlet/model/ConstantTables.h"

// Sound power law over the neck diameter d in m: slope a1 * d + a0,
// intercept b1 * log10(d) + b0, b1 and b0 by size index.
template <int Sizes>
struct NeckSoundLawOf {
  double a1;
  double a0;
  double b1[Sizes];
  double b0[Sizes];
};

// Closed-damper correction written factor first, as the data sheets of
// types 9 and 10 give it: the factor on the pressure factor, then the level
// in dB added to the sound intercept.
struct DamperCorrectionFL {
  std::int16_t variant;
  std::int16_t size;
  std::int16_t neck;  // neck number, or kAnyNeck where the size has one entry
  double factor;
  double level;
};
