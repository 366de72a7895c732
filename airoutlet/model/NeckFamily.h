#pragma once
// The formulas shared by the families with a plenum box fed through necks
// (types 6 and 14): pressure factor and sound power law over the neck
// diameter, the octave set, and the closed-damper correction lookup.
#include <cstdint>
#include <span>

#include "airoutlet/model/ConstantTables.h"
#include "airoutlet/model/TypeSetup.h"

namespace neck_family {

// Raises error 9 unless 0 <= index < count.
void CheckIndex(int index, int count);

// Pressure factor in Pa per (m³/h)² of a neck variant: with x the neck
// diameter in m, A the neck area (twice the single one for the double-neck
// variant) and B = (x + 0.09) * width,
//   (1.2 / 2) / 3600² * (zeta / EffectiveArea² + c * x^p / B² + T),
// T = ((1 - A / B) / A)² for supply air, (1 / 0.75 - 1)² * (1 - A / B) / A²
// for extract air. Reads EffectiveArea and the single NeckArea.
double PressureFactor(const NeckPressureCoeffs& k, double width, bool doubleNeck,
                      std::int16_t supply, std::int16_t neckDiameterMm);

// Slope a1 * x + a0 and intercept b1 * log10(x) + b0 of the sound power
// law, x the neck diameter in m.
void SoundCoeffs(const NeckSoundLaw& law, int sizeIndex, std::int16_t neckDiameterMm, double& slope,
                 double& intercept);

// Columns 0 and 1 of the octave matrix; column 2 stays as it was.
void WriteOctaves(const OctaveSet& set, OctaveMatrix& octave);

// The correction of the current variant, size and neck number, or nullptr
// when the table has none.
const DamperCorrection* FindCorrection(std::span<const DamperCorrection> table,
                                       std::int16_t variant, std::int16_t size,
                                       std::int16_t neckNumber);

// True when OutletOptions says a damper is fitted and closed.
bool DamperFittedAndClosed();

}  // namespace neck_family
