#pragma once
// Constant tables of types 7 (XBQ0) and 8 (XBR0), called by SetupType
// only. Type 7: variant 0 with one neck, variant 1 with two, variant 2 with
// the fixed neck of its size; type 8: variant 0 with one neck, variant 1
// fixed. The supply flag selects supply air when it is not 0; SetupType
// passes OutletOptions.Supply.
#include <cstdint>

#include "airoutlet/model/TypeSetup.h"

// Columns 0 and 1 of the octave matrix.
void Type7Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave);
// The pressure factor; reads EffectiveArea and the single NeckArea.
double Type7PressureFactor(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                           std::int16_t neckDiameterMm);
void Type7SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                      std::int16_t neckDiameterMm, double& slope, double& intercept);
// With a fitted and closed damper (OutletOptions), adds the table's level
// to the intercept and multiplies the pressure factor by its factor.
void Type7Corrections(double& intercept, double& pressureFactor);

void Type8Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave);
double Type8PressureFactor(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                           std::int16_t neckDiameterMm);
void Type8SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                      std::int16_t neckDiameterMm, double& slope, double& intercept);
void Type8Corrections(double& intercept, double& pressureFactor);
