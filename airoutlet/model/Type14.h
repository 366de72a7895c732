#pragma once
// Constant tables of type 14 (XGQ), called by SetupType only: variants 0
// and 1 follow the neck diameter through formulas (variant 1 with two
// necks), variants 2 and 3 (3 without neck) are plain tables by size. The
// supply flag selects supply air when it is not 0.
#include <cstdint>

#include "airoutlet/model/TypeSetup.h"

// The pressure factor of the configuration; reads EffectiveArea and the
// single NeckArea.
double Type14PressureFactor(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                            std::int16_t neckDiameterMm);
void Type14SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                       std::int16_t neckDiameterMm, double& slope, double& intercept);
// Writes columns 0 and 1 of the octave matrix.
void Type14Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave);
// With a fitted and closed damper (OutletOptions), adds the table's level
// to the intercept and multiplies the pressure factor by its factor.
void Type14Corrections(double& intercept, double& pressureFactor);
