#pragma once
// The table lookups shared by the families with a plenum box fed through
// necks (types 7 to 13). Each family has one or two neck variants (the
// second counts its neck twice) whose pressure factor and sound power law
// follow the neck diameter, and one fixed variant whose constants depend on
// the size only. Each family's TypeN.cpp describes its tables with a
// PlenumFamily and calls these functions.
#include <cstdint>
#include <span>

#include "airoutlet/model/ConstantTables.h"
#include "airoutlet/model/NeckFamily.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PlenumTables.h"
#include "airoutlet/model/TypeSetup.h"
#include "foundation/MATH.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

namespace plenum_family {

// What a variant index outside the family's tables does.
enum class UnknownVariant {
  kRefuse,  // raises error 9, as any list lookup out of range
  kIgnore,  // the matrix writes nothing, the pressure factor is 0 and the
            // sound coefficients stay as they were
};

template <int Sizes>
struct PlenumFamily {
  int neckVariants;  // variants 0 .. neckVariants - 1; the next one is the fixed variant
  const ByAir<OctaveSet>* octave;                        // neckVariants + 1 sets
  const ByAir<NeckPressureCoeffs[Sizes]>* neckPressure;  // neckVariants rows
  const double* boxWidth;                                // by size
  const ByAir<NeckSoundLawOf<Sizes>>* neckSound;         // neckVariants rows
  const ByAir<double[Sizes]>* fixedPressure;
  const ByAir<SoundPair[Sizes]>* fixedSound;
  UnknownVariant unknownVariant;
};

template <int Sizes>
bool KnownVariant(const PlenumFamily<Sizes>& f, std::int16_t variantIndex) {
  if (variantIndex >= 0 && variantIndex <= f.neckVariants) return true;
  if (f.unknownVariant == UnknownVariant::kRefuse) vb::Raise(vb::errSubscript);
  return false;
}

// Columns 0 and 1 of the octave matrix; column 2 stays as it was.
template <int Sizes>
void Matrix(const PlenumFamily<Sizes>& f, std::int16_t variantIndex, std::int16_t supply,
            OctaveMatrix& octave) {
  if (!KnownVariant(f, variantIndex)) return;
  neck_family::WriteOctaves(ForAir(f.octave[variantIndex], supply), octave);
}

// The pressure factor of a neck variant from the neck diameter, the
// effective area and the single neck area (the double-neck variant 1 counts
// it twice), or the fixed variant's value by size.
template <int Sizes>
double PressureFactor(const PlenumFamily<Sizes>& f, std::int16_t variantIndex, std::int16_t supply,
                      std::int16_t sizeIndex, std::int16_t neckDiameterMm) {
  if (!KnownVariant(f, variantIndex)) return 0;
  neck_family::CheckIndex(sizeIndex, Sizes);
  if (variantIndex < f.neckVariants) {
    return neck_family::PressureFactor(ForAir(f.neckPressure[variantIndex], supply)[sizeIndex],
                                       f.boxWidth[sizeIndex], variantIndex == 1, supply,
                                       neckDiameterMm);
  }
  return ForAir(*f.fixedPressure, supply)[sizeIndex];
}

// Slope a1 * d + a0 and intercept b1 * log10(d) + b0 of a neck variant, d
// the neck diameter in m taken to single precision for the logarithm as the
// data sheets' fits were made; the fixed variant's pair by size.
template <int Sizes>
void SoundCoeffs(const PlenumFamily<Sizes>& f, std::int16_t variantIndex, std::int16_t supply,
                 std::int16_t sizeIndex, std::int16_t neckDiameterMm, double& slope,
                 double& intercept) {
  if (!KnownVariant(f, variantIndex)) return;
  neck_family::CheckIndex(sizeIndex, Sizes);
  if (variantIndex < f.neckVariants) {
    const NeckSoundLawOf<Sizes>& law = ForAir(f.neckSound[variantIndex], supply);
    const double d = neckDiameterMm / 1000.0;
    slope = law.a1 * d + law.a0;
    intercept = law.b1[sizeIndex] * Log10(vb::CSng(d)) + law.b0[sizeIndex];
    return;
  }
  const SoundPair& pair = ForAir(*f.fixedSound, supply)[sizeIndex];
  slope = pair.slope;
  intercept = pair.intercept;
}

// The correction row of a variant, size and neck number: a row for the
// neck itself, or the one row of a size that has the same pair for every
// neck. nullptr when the table has none.
template <class Row>
const Row* FindCorrection(std::span<const Row> table, std::int16_t variant, std::int16_t size,
                          std::int16_t neckNumber) {
  for (const Row& row : table) {
    if (row.variant == variant && row.size == size &&
        (row.neck == kAnyNeck || row.neck == neckNumber)) {
      return &row;
    }
  }
  return nullptr;
}

// With a fitted and closed damper, adds the level of the current variant,
// size and neck (TypeSelection) to the intercept, then multiplies the
// pressure factor by the factor; otherwise changes nothing. A combination
// the table does not hold raises error 9 before either value changes.
template <class Row>
void ApplyCorrections(std::span<const Row> supplyTable, std::span<const Row> extractTable,
                      double& intercept, double& pressureFactor) {
  if (!neck_family::DamperFittedAndClosed()) return;
  const Row* row = FindCorrection(OutletOptions.Supply != 0 ? supplyTable : extractTable,
                                  TypeSelection.VariantIndex, TypeSelection.SizeIndex,
                                  TypeSelection.NeckNumber);
  // The tables cover every neck that the neck rules offer; anything else is
  // a configuration that cannot be built.
  if (!row) vb::Raise(vb::errSubscript);
  intercept = intercept + row->level;
  pressureFactor = pressureFactor * row->factor;
}

}  // namespace plenum_family
