#pragma once
// Constant tables of type 13 (XEQ1), called by SetupType only: variant 0
// with one neck, variant 1 with two, variant 2 with the fixed neck of its
// size. The supply flag selects supply air when it is not 0; SetupType
// passes OutletOptions.Supply.
#include <cstdint>

#include "airoutlet/model/TypeSetup.h"

// Columns 0 and 1 of the octave matrix.
void Type13Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave);
// The pressure factor; reads EffectiveArea and the single NeckArea.
double Type13PressureFactor(std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t sizeIndex, std::int16_t neckDiameterMm);
void Type13SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                       std::int16_t neckDiameterMm, double& slope, double& intercept);
// With a fitted and closed damper (OutletOptions), adds the table's level
// to the intercept and multiplies the pressure factor by its factor.
void Type13Corrections(double& intercept, double& pressureFactor);
