/*
 * Rounds prices in long double: the value is scaled by a power of ten, rounded to a whole number
 * and scaled back.
 */
#include "foundation/PositionTotal.h"

#include <cfloat>
#include <cmath>

namespace {

long double PowerOfTen(int decimals) {
  long double p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  return p;
}

long double RoundHalfAway(long double scaled) {
  // Working on the magnitude makes floor round away from zero on both sides: -2.5 becomes 2.5,
  // then 3, then -3.
  const long double magnitude = std::fabs(scaled);
  // A half stored as 0.4999999... of the last place still counts as one.
  const long double slack = (magnitude > 1 ? magnitude : 1) * 8 * DBL_EPSILON;
  const long double whole = std::floor(magnitude + 0.5L + slack);
  return scaled < 0 ? -whole : whole;
}

}  // namespace

double RoundPrice(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) return value;
  const long double scale = PowerOfTen(decimals);
  return static_cast<double>(RoundHalfAway(static_cast<long double>(value) * scale) / scale);
}

double ListUnitPrice(double stored, double factor, int decimals) {
  if (decimals < 0) decimals = 0;
  if (factor == 0) factor = 1;
  const long double scale = PowerOfTen(decimals);
  // Scaling and dividing come before the single rounding: 1381085 with factor 1000 and 2 decimals
  // gives 138108.5, then 138109, then 1381.09.
  return static_cast<double>(RoundHalfAway(static_cast<long double>(stored) * scale / factor) / scale);
}

double PositionTotal(double unitPrice, double quantity, int decimals) {
  return RoundPrice(RoundPrice(unitPrice, decimals) * quantity, decimals);
}
