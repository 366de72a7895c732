#pragma once
// The A-weighted sound power level (dB) the damper under evaluation
// radiates at a volume flow, the octave-band model of type 30 with the
// A-weighted total of a spectrum, and the flow search for a level. Reads
// DamperTypeData and DamperSelection as the last SetupType left them. The
// logarithm of 0 or less and zero to a negative power raise 5, a division
// by a zero area 11.
#include <array>
#include <cstdint>

// Eight octave bands, 63 Hz to 8 kHz.
using OctaveSpectrum = std::array<double, 8>;

// LWA in dB at the volume flow; 0 for a type or size without data.
double SoundPower(std::int32_t& v);
// The volume flow whose level is the target: 18 halvings of 0 to MaxFlow,
// like FlowForPressureDrop.
std::int32_t FlowForSoundPower(double& target);
// Type 30: the eight band levels at the duct velocity v.
void OctaveBandLevels(double& v, OctaveSpectrum& spectrum);
// The A-weighted total of a spectrum in dB.
double TotalLevelA(OctaveSpectrum& spectrum);
