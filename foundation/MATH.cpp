/*
 * Builds base-ten powers, logarithms and level sums on the runtime's natural functions.
 */
#include "foundation/MATH.h"

#include <cmath>

#include "platform/vbruntime.h"

double Pow10(double x) { return vb::Exp(x * vb::Log(10.0)); }

double Log10(double x) { return vb::Log(x) / vb::Log(10.0); }

// Two sources of 80 give 80 + 10 * 0.301, about 83.01.
double Log10Level(double level, double n) { return level + 10.0 * Log10(n); }
