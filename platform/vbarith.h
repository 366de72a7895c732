#pragma once
// The classic runtime's "^" operator and its checked Long arithmetic, for
// model code that must raise the classic errors instead of carrying inf,
// NaN or a wrapped 32-bit value. Errors are vb::Error.
#include <cstdint>

namespace vb {

// base ^ exponent as the classic operator: zero to a negative power and a
// negative base with a fractional exponent raise 5 (invalid procedure
// call); an overflowing result raises 6.
double Pow(double base, double exponent);

// Long (32-bit) sum, difference and product; a result outside the Long
// range raises 6 (overflow).
std::int32_t AddLng(std::int32_t a, std::int32_t b);
std::int32_t SubLng(std::int32_t a, std::int32_t b);
std::int32_t MulLng(std::int32_t a, std::int32_t b);

}  // namespace vb
