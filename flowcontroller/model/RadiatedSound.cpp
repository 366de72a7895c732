/*
 * Evaluates fitted formulas for the radiated sound level of the size held in ControllerSizeData,
 * at a velocity va and a pressure drop dp. SoundPowerRadiated chooses the formula by type; for
 * kXNE1 it lets one of the two spectrum functions fill the octave bands and totals them with
 * TotalLevelA. The size and the option state are shared and must be set before the call.
 */
#include "flowcontroller/model/RadiatedSound.h"

#include "flowcontroller/model/ControllerSound.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/SoundTables.h"
#include "foundation/MATH.h"
#include "platform/vbconvert.h"

namespace vcx {

namespace {

using namespace tables;

const ControllerSizeDataRecord& S() { return ControllerSizeData; }

// dp / (0.6 va²), with 0.6 as the half of 1.2.
double ZetaPrime(double va, double dp) { return vb::Div(dp, 1.2 / 2 * va * va); }

}  // namespace

void RadiatedSpectrumXNE1(double va, double dp, double rho, OctaveLevels& p) {
  detail::BandRegression(kRadiatedXNE1, va, dp, rho, p);
}

void RadiatedSpectrumXNE1Shell(double va, double dp, double rho, OctaveLevels& p) {
  detail::BandRegression(kRadiatedXNE1Shell, va, dp, rho, p);
}

double SoundPowerRadiated(double va, double dp) {
  const double R = InsulationReduction();
  switch (S().Type) {
    case kXT1: {
      std::array<double, 4> c{};
      for (const DiameterRow4& row : kRadiatedXT1)
        if (row.diameter == S().B) c = row.c;
      const double lgV = Log10(FlowFromVelocity(va));
      const double lgDp = Log10(dp);
      return lgDp * (c[0] * lgV + c[1]) + (c[2] * lgV + c[3]) - R;
    }
    case kXN2: {
      // The regression was fitted with the area's logarithm in single
      // precision.
      const double s = vb::CSng(Log10(S().Area));
      const double lgVa = Log10(va);
      const double lgZeta = Log10(ZetaPrime(va, dp));
      return (76.67918 + 14.20071 * s) * lgVa + (24.73337 + 4.95256 * s) * lgZeta - 10.19266 * s - 25.3667 - R;
    }
    case kXTE1:
    case kXPpro:
    case kXTpro:
    case kXTup: {
      const double B = S().B;
      // A quadratic in the diameter: B = 100 gives about 64.80.
      const double c = (0.000111 * B - 0.075663) * B + 71.259791;
      double K = 0;
      for (const DiameterValue& row : kRadiatedRoundK)
        if (row.diameter == S().B) K = row.value;
      const double lgVa = Log10(va);
      const double lgZeta = Log10(ZetaPrime(va, dp));
      // The weight of lgZeta falls as va rises: at va = 6 it is about 21.11.
      return (22.22222222 - 0.18518519 * va) * lgZeta + c * lgVa + 10 * Log10(S().Area) + K - R;
    }
    case kXNE1: {
      OctaveLevels p{};
      // The shell has its own coefficients, so R is not subtracted here.
      if (InsulationShell != 0)
        RadiatedSpectrumXNE1Shell(va, dp, 1.204, p);
      else
        RadiatedSpectrumXNE1(va, dp, 1.204, p);
      return TotalLevelA(p);
    }
    case kXTL1:
      return 20;
    default:
      return 0;
  }
}

}  // namespace vcx
