#pragma once
// The weight of the damper under evaluation in whole kilograms: closed
// formulas from the dimensions for the sheet-steel types, fixed weights per
// size for the small round and ceiling types, tables in tenths of a
// kilogram for the round QB92, and surcharges for actuators, frames,
// installation variants and options. Valid once DamperTypeData holds the
// type constants and the length of the size.
#include <cstdint>

// The weight of the type, size and length held in DamperTypeData; 0 where
// the type or size has no weight data. An index outside a weight list
// raises 9, an overflow of the 32-bit size products 6.
std::int32_t DamperWeight();

// The weight of the modular series QA90, QA91, QA92 and QA120 (types 20,
// 23, 24 and 27), rounded once at the end.
std::int32_t SeriesWeight();
// The weight of QAKUE (type 26).
std::int32_t SeriesWeightVariant();
// The unrounded weight (kg) of the modular series without the actuator
// surcharge; b and h in metres.
double SeriesWeightBase(double b, double h);
