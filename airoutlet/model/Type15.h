#pragma once
// Constant tables of type 15 (XA2), called by SetupType only (SizeConstant
// also by the jet formulas). They follow the `supply` argument of SetupType,
// not OutletOptions, and read NeckDiameterMm of TypeSelection: variant 8
// has values of its own for the smaller necks of a size.
#include <cstdint>

#include "airoutlet/model/TypeSetup.h"

// Columns 0 and 1 of the octave matrix: the set of variant 8 for a variant
// index of 8 or more, the set of variants 0 to 7 below.
void Type15Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave);
// Sound slope, sound intercept and pressure factor of extract, resp.
// supply air. A variant and size without constants (variants 4 to 7,
// size 0 of variants 2 and 3) raises error 9.
void Type15ExtractCoeffs(std::int16_t variantIndex, std::int16_t sizeIndex, double& slope,
                         double& intercept, double& pressureFactor);
void Type15SupplyCoeffs(std::int16_t variantIndex, std::int16_t sizeIndex, double& slope,
                        double& intercept, double& pressureFactor);
// Closed-damper correction of variant 8: adds the table's level rounded to
// a whole dB (halves to even) to the intercept and multiplies the pressure
// factor by the table's factor rounded to one decimal.
void Type15ExtractDamperCorrection(std::int16_t variantIndex, std::int16_t sizeIndex,
                                   double& intercept, double& pressureFactor);
void Type15SupplyDamperCorrection(std::int16_t variantIndex, std::int16_t sizeIndex,
                                  double& intercept, double& pressureFactor);
// The jet coefficient of a size; 0 for an index outside 0 to 6.
double SizeConstant(std::int16_t sizeIndex);
