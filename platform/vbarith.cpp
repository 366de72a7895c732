#include "platform/vbarith.h"

#include <cmath>

#include "platform/vberror.h"

namespace vb {

double Pow(double base, double exponent) {
  if (base == 0 && exponent < 0) Raise(errInvalidCall);
  if (base < 0 && exponent != std::floor(exponent)) Raise(errInvalidCall);
  const double r = std::pow(base, exponent);
  if (std::isinf(r)) Raise(errOverflow);
  if (std::isnan(r)) Raise(errInvalidCall);
  return r;
}

std::int32_t AddLng(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_add_overflow(a, b, &r)) Raise(errOverflow);
  return r;
}

std::int32_t SubLng(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) Raise(errOverflow);
  return r;
}

std::int32_t MulLng(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) Raise(errOverflow);
  return r;
}

}  // namespace vb
