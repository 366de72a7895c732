#pragma once
// The elementary laws of the air outlet model and the octave spectrum with
// the noise rating. All of them read the configuration that SetupType set
// up last (except the heat load pair and ReciprocalMinusOne) and change
// nothing. Units: volume flow V in m³/h, velocity v in m/s, pressure drop
// in Pa, sound power level in dB(A), heat load in W, temperatures in K.
// Arguments outside a law's domain raise the classic arithmetic errors
// (11 division by zero, 5 invalid argument, 6 overflow); no law returns
// inf or NaN.
#include <cstdint>
#include <span>

double PressureDrop(double v);
double FlowForDrop(double dp);
double SoundPower(double v);
double FlowForSoundPower(double lw);
double FlowFromVelocity(double v);
double VelocityFromFlow(double v);
double ReciprocalMinusOne(double x);
double HeatLoad(double a, double b);
double TempDiffFromLoad(double q, double y);
// The smallest volume flow in m³/h that a candidate may have at the
// temperature difference x: (-x - StepOffset) / StepSlope + 0.1, rounded
// half to even.
std::int32_t StepIndex(double x);
std::int32_t StepIndexZero();

// Fills bands 0 (63 Hz) to 7 (8 kHz) of `spectrum` with the relative band
// levels of the current outlet at the velocity v in its effective area.
// A spectrum of fewer than eight bands raises error 9.
void OctaveSpectrum(std::span<double> spectrum, double v);
// Noise rating of the current outlet at the volume flow V.
double NoiseRating(double v);
// Volume flow at which NoiseRating reaches nr (17 bisection rounds between
// the flows of the sound power levels nr and nr + 20).
double FlowForNoiseRating(double nr);
