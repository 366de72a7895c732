#pragma once
// The sound a controller of the current size generates in the duct: its
// A-weighted sound power at a duct velocity and pressure difference, and
// its octave spectrum, by the acoustic data of each type. va in m/s, dp in
// Pa, rho the air density in kg/m³ (1.204 on every road of the program).
#include "flowcontroller/model/ControllerState.h"

namespace vcx {

// dB(A). For types 0 and 1 dp is the controller's own pressure
// difference; for types 2 to 7 it is the total across controller and
// combined silencer, whose pressure drop is taken off first.
double SoundPowerController(double va, double dp);
void SpectrumController(double va, double dp, double rho, OctaveLevels& p);

// The band regressions of the types 2, 5, 6, 7 (round series), 4 and 3.
void SpectrumRoundSeries(double va, double dp, double rho, OctaveLevels& p);
void SpectrumXTL1(double va, double dp, double rho, OctaveLevels& p);
void SpectrumXNE1(double va, double dp, double rho, OctaveLevels& p);
// The relative octave shapes of types 0 (by diameter) and 1.
void ShapeXT1(double va, double dp, OctaveLevels& p);
void ShapeXN2(double va, double dp, OctaveLevels& p);

namespace detail {
// L(i) = 10 lgA + (a0 + a1 lgA) + (b0 + b1 lgA) lg zeta + (c0 + c1 lgA) lg va
// with zeta = 2 dp / (rho va²), for a table of rows a0, a1, b0, b1, c0, c1.
void BandRegression(const std::array<std::array<double, 8>, 6>& table, double va, double dp, double rho,
                    OctaveLevels& p);
}  // namespace detail

}  // namespace vcx
