#pragma once
// The sound power a controller's casing radiates into the room it stands
// in, A-weighted, for the current size at a duct velocity va (m/s) and the
// controller's pressure difference dp (Pa), less what the optional
// insulation shell takes off.
#include "flowcontroller/model/ControllerState.h"

namespace vcx {

// dB(A): by the regression of the type; XTL1 has no casing data and gives
// 20, types without sound data 0.
double SoundPowerRadiated(double va, double dp);
// The radiated octave spectrum of XNE1 without and with the insulation
// shell (the shell acts through its own table there).
void RadiatedSpectrumXNE1(double va, double dp, double rho, OctaveLevels& p);
void RadiatedSpectrumXNE1Shell(double va, double dp, double rho, OctaveLevels& p);

}  // namespace vcx
