/*
 * Flow and velocity convert through the area in the shared ControllerSizeData, so a size must be
 * set first; spectrum totals add powers 10^(L/10) and return to decibels once at the end.
 */
#include "flowcontroller/model/LevelArithmetic.h"

#include "foundation/MATH.h"
#include "foundation/SharedHelpers.h"
#include "platform/vbconvert.h"

namespace vcx {

double VelocityFromFlow(double V) { return vb::Div(V / 3600, ControllerSizeData.Area); }

double FlowFromVelocity(double va) { return va * 3600 * ControllerSizeData.Area; }

void AddLevelsPerBand(const OctaveLevels& a, const OctaveLevels& b, OctaveLevels& result) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Powers add, not decibels: 40 and 40 dB give 43.01 dB.
    const double sum = Pow10(a[i] / 10) + Pow10(b[i] / 10);
    result[i] = 10 * Log10(sum);
  }
}

void SubtractLevelsPerBand(const OctaveLevels& a, const OctaveLevels& b, OctaveLevels& result) {
  // Nothing is clamped: 10 dB less a loss of 16 gives -6.
  for (std::size_t i = 0; i < a.size(); ++i) result[i] = a[i] - b[i];
}

double TotalLevelA(const OctaveLevels& p) {
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    sum += Pow10((p[i] + AWeighting(static_cast<std::int16_t>(i))) / 10);
  return 10 * Log10(sum);
}

double TotalLevelLin(const OctaveLevels& p) {
  double sum = 0;
  for (double level : p) sum += Pow10(level / 10);
  return 10 * Log10(sum);
}

void NormaliseSpectrumA(OctaveLevels& p) {
  // Taken before the loop, which changes p.
  const double total = TotalLevelA(p);
  for (double& level : p) level -= total;
}

}  // namespace vcx
