/*
 * Turns neck coefficients and a diameter in mm into pressure and sound figures, and looks up
 * damper corrections. The pressure formula reads the global TypeConstants and the damper test
 * reads OutletOptions, so both must describe the current outlet beforehand. Nothing here writes to
 * either.
 */
#include "airoutlet/model/NeckFamily.h"

#include <cmath>

#include "airoutlet/model/OutletOptions.h"
#include "foundation/MATH.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

namespace neck_family {

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) vb::Raise(vb::errSubscript);
}

double PressureFactor(const NeckPressureCoeffs& k, double width, bool doubleNeck,
                      std::int16_t supply, std::int16_t neckDiameterMm) {
  const double x = neckDiameterMm / 1000.0;
  const double a = (doubleNeck ? 2 : 1) * TypeConstants.NeckArea;
  // A 200 mm neck and a width of 0.5 give (0.2 + 0.09) * 0.5 = 0.145.
  const double b = (x + 0.09) * width;
  const double ea = TypeConstants.EffectiveArea;
  const double ratio = vb::Div(a, b);
  double t;
  if (supply != 0) {
    const double r = vb::Div(1 - ratio, a);
    t = r * r;
  } else {
    // The constant is (1/3)², about 0.111; 1 - ratio enters unsquared, unlike in the supply
    // branch.
    t = (1 / 0.75 - 1) * (1 / 0.75 - 1) * vb::Div(1 - ratio, a * a);
  }
  const double outlet = vb::Div(k.zeta, ea * ea);
  const double neck = vb::Div(k.c * vb::Checked(std::pow(x, k.p)), b * b);
  // 1.2 kg/m³ air density; 3600 turns m³/h into m³/s.
  return vb::Checked((1.2 / 2) / (3600.0 * 3600.0) * (outlet + neck + t));
}

void SoundCoeffs(const NeckSoundLaw& law, int sizeIndex, std::int16_t neckDiameterMm, double& slope,
                 double& intercept) {
  // Guards the b1 and b0 lookups below; 0 to 3 pass.
  CheckIndex(sizeIndex, 4);
  const double x = neckDiameterMm / 1000.0;
  slope = law.a1 * x + law.a0;
  intercept = law.b1[sizeIndex] * Log10(x) + law.b0[sizeIndex];
}

void WriteOctaves(const OctaveSet& set, OctaveMatrix& octave) {
  for (int band = 0; band < 8; ++band) {
    octave[band][0] = set.slope[band];
    octave[band][1] = set.intercept[band];
  }
}

const DamperCorrection* FindCorrection(std::span<const DamperCorrection> table,
                                       std::int16_t variant, std::int16_t size,
                                       std::int16_t neckNumber) {
  for (const DamperCorrection& c : table) {
    // The first match wins, so a kAnyNeck row hides later rows of the same variant and size.
    if (c.variant == variant && c.size == size && (c.neck == kAnyNeck || c.neck == neckNumber)) {
      // Points into the caller's table, which must outlive the result.
      return &c;
    }
  }
  return nullptr;
}

bool DamperFittedAndClosed() {
  return OutletOptions.Damper != 0 && OutletOptions.DamperClosed != 0;
}

}  // namespace neck_family
