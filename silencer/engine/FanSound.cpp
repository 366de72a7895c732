#include "silencer/engine/FanSound.h"

#include <cmath>

#include "foundation/MATH.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace snx {

namespace {

struct FanTypeData {
  double constant, offset;
  std::int32_t lowestSpeed;
};

FanTypeData DataOf(std::int16_t type) {
  switch (type) {
    case 0: return {34, 0.4, 700};
    case 1: return {36, 0.15, 400};
    case 2: return {42, -0.6, 200};
    default: return {0, 0, 0};
  }
}

}  // namespace

std::string FanTypeCode(std::int16_t type) {
  if (type < 0 || type > 2) return "";
  return vb::Trim(vb::Mid("RRT AM", 2 * type + 1, 2));
}

std::int32_t OctaveCentre(std::int16_t band) { return vb::CLng(8000.0 / std::pow(2.0, 7 - band) + 0.2); }

double FanFrequencyRatio(double f, double n) {
  if (n == 0) vb::Raise(11);
  return 15.0 * f / (n * std::atan(1.0));
}

void FanRelSpectrum(std::int16_t type, double n, std::array<double, 8>& spectrum) {
  const double c = DataOf(type).offset;
  double sum = 0;
  for (std::int16_t b = 0; b < 8; ++b) {
    const double x = FanFrequencyRatio(OctaveCentre(b), n);
    if (x <= 0) vb::Raise(5);
    const double l = std::log10(x) + c;
    spectrum[static_cast<size_t>(b)] = -5 - 5 * l * l;
    sum += Pow10(spectrum[static_cast<size_t>(b)] / 10);
  }
  const double s = 10 * Log10(sum);
  for (double& v : spectrum) v -= s;
}

double FanTotalLw(std::int16_t type, std::int32_t V, std::int32_t dp) {
  if (V < 1 || dp < 1) vb::Raise(5);
  return DataOf(type).constant + 10 * Log10(V / 3600.0) + 20 * Log10(dp);
}

std::int32_t FanTypeDefault(std::int16_t type) { return DataOf(type).lowestSpeed; }

void FanOctaveLw(std::int16_t type, std::int32_t V, std::int32_t dp, double n, std::array<double, 8>& levels) {
  const double total = FanTotalLw(type, V, dp);
  FanRelSpectrum(type, n, levels);
  for (double& v : levels) v += total;
}

}  // namespace snx
