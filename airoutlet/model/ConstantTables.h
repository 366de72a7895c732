#pragma once
// Shapes of the characteristic constant tables of the outlet families. The
// tables themselves (TypeNTables.h, FamilyTables.h) are plain data; the
// TypeN*.cpp files hold the lookups and formulas that read them.
#include <cstdint>
#include <limits>

// One value (or array of values) for each air direction.
template <class T>
struct ByAir {
  T supply;
  T extract;
};

// Picks the supply-air value for any non-zero flag, the extract-air value
// for 0: the tables take a flag as the classic runtime does.
template <class T>
constexpr const T& ForAir(const ByAir<T>& table, std::int16_t supply) {
  return supply != 0 ? table.supply : table.extract;
}

// Relative octave spectrum over log10 of the flow term: slope (column 0 of
// OctaveCoefficients) and intercept (column 1), bands 63 Hz to 8 kHz.
struct OctaveSet {
  double slope[8];
  double intercept[8];
};

// Pressure coefficients of an outlet fed through necks: outlet coefficient
// zeta, exponent p and coefficient c of the neck term.
struct NeckPressureCoeffs {
  double zeta;
  double p;
  double c;
};

// Sound power law over the neck diameter x in m: slope a1 * x + a0,
// intercept b1 * log10(x) + b0, b1 and b0 by size index 0 to 3.
struct NeckSoundLaw {
  double a1;
  double a0;
  double b1[4];
  double b0[4];
};

struct SoundPair {
  double slope;
  double intercept;
};

// Closed-damper correction of one variant, size and neck number: a level
// in dB added to the sound intercept and a factor on the pressure factor.
inline constexpr std::int16_t kAnyNeck = std::numeric_limits<std::int16_t>::min();
struct DamperCorrection {
  std::int16_t variant;
  std::int16_t size;
  std::int16_t neck;  // neck number, or kAnyNeck where the size has one entry
  double level;
  double factor;
};

struct ThrowBounds {
  double low1;
  double high1;
  double low2;
  double high2;
};

// Type 15: sound slope a, sound intercept b and pressure factor K.
struct SoundAndPressure {
  double slope;
  double intercept;
  double pressureFactor;
};

// One row of the type-15 coefficient table. neckMm 0 stands for every neck
// of the size that has no row of its own.
struct Type15Coefficients {
  std::int16_t firstVariant;
  std::int16_t lastVariant;
  std::int16_t size;
  std::int16_t neckMm;
  SoundAndPressure extract;
  SoundAndPressure supply;
};

struct LevelAndFactor {
  double level;
  double factor;
};

// One row of the closed-damper table of type 15, variant 8.
struct Type15DamperRow {
  std::int16_t size;
  std::int16_t neckMm;
  LevelAndFactor extract;
  LevelAndFactor supply;
};
