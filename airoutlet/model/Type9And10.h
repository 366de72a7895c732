#pragma once
// Constant tables of types 9 (XCQ0) and 10 (XCR0), called by SetupType
// only. Type 9: variant 0 with one neck, variant 1 with two, variant 2 with
// the fixed neck of its size; type 10: variant 0 with one neck, variant 1
// fixed. The supply flag selects supply air when it is not 0; SetupType
// passes OutletOptions.Supply. A variant the type does not have makes the
// matrix write nothing, the pressure factor 0 and leaves the sound
// coefficients as they were.
#include <cstdint>

#include "airoutlet/model/TypeSetup.h"

// Columns 0 and 1 of the octave matrix.
void Type9Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave);
// The pressure factor; reads EffectiveArea and the single NeckArea.
double Type9PressureFactor(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                           std::int16_t neckDiameterMm);
void Type9SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                      std::int16_t neckDiameterMm, double& slope, double& intercept);
// With a fitted and closed damper (OutletOptions), adds the table's level
// to the intercept and multiplies the pressure factor by its factor.
void Type9Corrections(double& intercept, double& pressureFactor);

void Type10Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave);
double Type10PressureFactor(std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t sizeIndex, std::int16_t neckDiameterMm);
void Type10SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                       std::int16_t neckDiameterMm, double& slope, double& intercept);
void Type10Corrections(double& intercept, double& pressureFactor);
