#pragma once
// The position section of the project file as the air outlet program
// writes it: the fixed key order, the price texts and the octave-band text.
#include <array>
#include <string>
#include <vector>

// The section prefix of this program's positions.
inline constexpr const char* kPositionPrefix = "ARX";
// Format version written with every position.
inline constexpr const char* kPositionVersion = "V1.1";

// Keys 3 to 29 of a position ("Anzahl" to "SORT"), taken in this order
// from the position list row's columns 2 to 28.
const std::vector<std::string>& PositionRowKeys();

// A price as the project file stores it: rounded to `decimals` places,
// halves to even, written "#0." with `decimals` zeros and a decimal point.
std::string PositionPriceText(double value, int decimals);

// The octave-band text of a sound power level: for each band the level
// plus its relative spectrum value, "00 " from 20 up, "<20 " below; joined
// and trimmed ("52 50 47 45 41 36 30 <20").
std::string OctaveBandText(double soundPower, const std::array<double, 8>& spectrum);

// Whether a section name is one of this program's positions: "ARX"
// (case-sensitive) followed by a name whose last three characters are
// digits.
bool IsOwnPositionName(const std::string& section);

// Field `n` (from 1) of an inputs string; empty when it has fewer fields.
std::string InputsField(const std::string& inputs, int n);

// The grid size that an inputs string chose (its field 3, the list index
// of the grid list, "-" for snapping): 0, 600, 625, 800 or 825 (0 for an
// index the list does not have). A field beyond the Integer range raises
// error 6.
int GridSizeOfInputs(const std::string& inputs);

// The front colour kind that an inputs string of the given format version
// chose; `fallback` when the string holds none. A kind beyond the Long
// range raises error 6.
int FrontColourKindOfInputs(const std::string& inputs, const std::string& version, int fallback);
