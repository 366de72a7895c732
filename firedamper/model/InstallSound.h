#pragma once
// Octave-band sound power of a damper in its installation (ducts on both
// sides, or open on the supply or extract side, with or without a
// protective grille) for the types that carry such data. Each data set is
// one straight line per band over log10 of the duct velocity; the result
// is shifted so that its A-weighted total equals the damper's own sound
// power at that velocity. Reads DamperTypeData and DamperSelection as the
// caller set them up for the row in question.
#include <array>
#include <span>
#include <string>

#include "firedamper/model/SoundPower.h"

// Per band (63 Hz to 8 kHz) the slope and the intercept of the level
// L = slope × log10(va) + intercept in dB.
struct SoundDataCoefficients {
  std::array<double, 8> slope{};
  std::array<double, 8> intercept{};
};

// The eight band levels (dB) of the current type and installation at the
// duct velocity va (m/s) and the text that names the data set; "???" for
// a type without data (the spectrum is then that of an all-zero set).
void InstallVariantSound(double va, OctaveSpectrum& spectrum, std::string& text);
// The data set of the types 20, 23, 24, 26 and 27, chosen by the
// connections and add-on parts of both sides, the air direction and the
// installation situation.
void InstallVariantTexts(SoundDataCoefficients& coefficients, std::string& text);
// Shifts the levels in place so that their A-weighted total is 0 dB; a
// spectrum whose first level is negative is taken as A-weighted already,
// and the weighting is taken off.
void RelativeSpectrum(std::span<double> levels);
// The levels made relative (in place), then raised to the level: an
// unweighted spectrum whose A-weighted total is `level`.
void SpectrumAtLevel(std::span<double> levels, double level, OctaveSpectrum& spectrum);
