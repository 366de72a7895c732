#pragma once
// Estimated sound power of the fan in front of a silencer, from its type,
// volume flow, total pressure increase and speed (the guideline estimate
// for fans): a total level and a relative octave spectrum.
#include <array>
#include <cstdint>
#include <string>

namespace snx {

// "RR", "T" or "AM" for the fan types 0, 1 and 2; "" for any other.
std::string FanTypeCode(std::int16_t type);
// Centre frequency in Hz of octave band 0 (63 Hz) to 7 (8 kHz).
std::int32_t OctaveCentre(std::int16_t band);
// 60·f / (π·n): f in Hz, n the fan speed in 1/min.
double FanFrequencyRatio(double f, double n);
// The relative octave spectrum of the fan type at speed n; its eight
// bands add up energetically to 0 dB.
void FanRelSpectrum(std::int16_t type, double n, std::array<double, 8>& spectrum);
// Total sound power level in dB for V m³/h and dp Pa. Error 5 for a
// volume flow or pressure below 1, where the estimate has no meaning.
double FanTotalLw(std::int16_t type, std::int32_t V, std::int32_t dp);
// The lowest speed in 1/min that the estimate covers (0 for other types).
std::int32_t FanTypeDefault(std::int16_t type);
// Octave sound power levels: the total level plus the relative spectrum.
void FanOctaveLw(std::int16_t type, std::int32_t V, std::int32_t dp, double n, std::array<double, 8>& levels);

}  // namespace snx
