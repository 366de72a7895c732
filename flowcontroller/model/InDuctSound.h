#pragma once
// The sound a controller of the current size, with its combined silencer,
// sends into the duct, and the bisections that find the highest velocity
// or pressure difference at which the size still keeps a sound power
// limit. Velocities in m/s, pressure differences in Pa (on the in-duct road
// the total across controller and combined silencer), levels in dB(A).
#include <cstdint>

#include "flowcontroller/model/ControllerState.h"

namespace vcx {

// The in-duct octave spectrum at va and the total dp: the controller's
// spectrum at its own share of dp, less the silencer's insertion loss,
// plus the silencer's flow noise.
void SpectrumInDuct(double va, double dp, OctaveLevels& p);
// The A-weighted total of SpectrumInDuct.
double SoundPowerInDuct(double va, double dp);

// Highest va from 0 to VMaxVelocity that keeps the in-duct limit at the
// total dp; a velocity at which the silencer would leave the controller
// less than dPmin counts as missing it.
double MaxVelocityForLw(double limit, double dp);
// Highest va from 0 to VMaxVelocity that keeps the radiated limit at dp.
double MaxVelocityForLx(double limit, double dp);
// Highest whole Pa from 0 to 1000 that keeps the controller's own (in-duct)
// or the radiated limit at va.
std::int32_t MaxPressureForLw(double limit, double va);
std::int32_t MaxPressureForLx(double limit, double va);

namespace detail {
// The pressure a search reports from the sum of its last interval's ends:
// the sum rounded (halves to even), then halved dropping the remainder.
std::int32_t PressureFromIntervalSum(double sum);
}  // namespace detail

}  // namespace vcx
