#pragma once
// Constant tables of types 11 (XEQ0) and 12 (XER0), called by SetupType
// only. Type 11: variant 0 with one neck, variant 1 with two, variant 2
// with the fixed neck of its size; type 12: variant 0 with one neck,
// variant 1 fixed. The supply flag selects supply air when it is not 0;
// SetupType passes OutletOptions.Supply.
#include <cstdint>

#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/TypeSetup.h"

// Columns 0 and 1 of the octave matrix, from the set of the variant and of
// the options' air direction.
void Type11Matrix(std::int16_t variantIndex, const OutletOptionsRecord& options,
                  OctaveMatrix& octave);
// The pressure factor; reads EffectiveArea and the single NeckArea.
double Type11PressureFactor(std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t sizeIndex, std::int16_t neckDiameterMm);
void Type11SoundCoeffs(std::int16_t variantIndex, std::int16_t supply,
                       std::int16_t sizeIndex, std::int16_t neckDiameterMm,
                       double& slope, double& intercept);
// With a fitted and closed damper (OutletOptions), adds the table's level
// to the intercept, then multiplies the pressure factor by its factor.
void Type11Corrections(double& intercept, double& pressureFactor);

void Type12Matrix(std::int16_t variantIndex, const OutletOptionsRecord& options,
                  OctaveMatrix& octave);
double Type12PressureFactor(std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t sizeIndex, std::int16_t neckDiameterMm);
void Type12SoundCoeffs(std::int16_t variantIndex, std::int16_t supply,
                       std::int16_t sizeIndex, std::int16_t neckDiameterMm,
                       double& slope, double& intercept);
void Type12Corrections(double& intercept, double& pressureFactor);
