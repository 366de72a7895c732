#pragma once
// The arithmetic base of the flow and acoustics model: flow and duct
// velocity in the nominal cross-section of the current size, and the
// octave-band level sums. Volume flow in m³/h, velocity in m/s, levels in
// dB; the result spectrum may be one of the operands.
#include "flowcontroller/model/ControllerState.h"

namespace vcx {

// V / 3600 / Area and va * 3600 * Area of the current size (an area of 0
// raises error 11).
double VelocityFromFlow(double V);
double FlowFromVelocity(double va);

// Energetic sum per band.
void AddLevelsPerBand(const OctaveLevels& a, const OctaveLevels& b, OctaveLevels& result);
// Plain difference per band (takes an insertion loss off a spectrum).
void SubtractLevelsPerBand(const OctaveLevels& a, const OctaveLevels& b, OctaveLevels& result);
// The A-weighted and the linear total of the eight bands.
double TotalLevelA(const OctaveLevels& p);
double TotalLevelLin(const OctaveLevels& p);
// Shifts the spectrum so that its A-weighted total is 0 dB(A).
void NormaliseSpectrumA(OctaveLevels& p);

}  // namespace vcx
