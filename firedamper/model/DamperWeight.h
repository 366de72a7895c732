#pragma once
// The weight of the damper under evaluation in whole kilograms.
#include <cstdint>

// The weight of the type, size and length held in DamperTypeData. The
// weight rules of the type families are not built yet: every damper weighs
// 0 kg until they are.
std::int32_t DamperWeight();
