#pragma once
// The model's flags are 16-bit integers: -1 for true, 0 for false.
#include <cstdint>

namespace outlet_model {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

constexpr std::int16_t Flag(bool value) { return value ? kTrue : kFalse; }

}  // namespace outlet_model
