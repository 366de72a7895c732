#pragma once
// The inputs string (key Eingaben) and the requirement line (key Einga2)
// of a stored silencer position: every input of the calculation that
// produced it. Other programs read both (the silencer list tool takes the
// installation and the series and counter-frame tokens), so their layout
// is a file format.
//
// Eingaben: "LO" or "-", "&", "UK" or "-", ",", then the calculation's
// part (see BuildInputsString), then "GR," when the counter frame is
// chosen. Nothing is escaped; the writer makes sure no field text holds
// a separator.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "silencer/engine/ProgramState.h"

namespace snx {

using InputFieldTexts = std::array<std::string, 20>;

// The calculation's part (gEingaben): seal class "Di3", pressure class
// "Dr2", profile number with the split letters ("E", else "B" and "H"),
// inlet ">" "#", outlet "<", series "Geh", thickness entry + 1, and the
// twenty field texts, each token ended by "," (the inlet by "#"). Number
// fields are cut at a ",", "#" or "&" (a final "=" stays); in the
// position number field 19 a "," becomes "." and the other two go.
std::string BuildInputsString(const SilencerOptionsRecord& options, int thicknessIndex,
                              const InputFieldTexts& fields);
// What the position store writes: the perforated-sheet and U-cap tokens
// in front of `eingaben`, the counter-frame token behind it.
std::string StoredInputsString(const SilencerOptionsRecord& options, const std::string& eingaben);

// A stored inputs string read back.
struct StoredInputs {
  SilencerOptionsRecord options;  // flags, profile and installation (series in SeriesQLM)
  int thicknessIndex = 0;         // entry of the thickness list
  InputFieldTexts fields;
};
StoredInputs ReadInputsString(std::string stored);
// Whether a stored inputs string has the layout StoredInputsString writes:
// the sheet and U-cap tokens, the seal and pressure classes, the profile
// number with its split letters, inlet and outlet, series, thickness entry
// and the twenty fields, then at most the counter-frame token. When false,
// `why` says what does not fit.
bool IsReadableInputsString(std::string_view stored, std::string& why);
// The same, and for a readable string whether it names the series QLM (as
// InputsStringNamesQLM tells it), in one pass over the string.
bool IsReadableInputsString(std::string_view stored, std::string& why, bool& namesQLM);
// The series a readable inputs string names, as ReadInputsString reads it
// (options.SeriesQLM), without reading the rest: its sixth token is "Geh".
bool InputsStringNamesQLM(const std::string& stored);

// The inlet requirement of the requirement dialog.
struct RequirementLine {
  std::string volumeFlow, pressure, speed, fanType;
  std::array<std::string, 8> levels;
  std::string permittedLevel, fanChoice;
};
// "V1.0," and the tokens, the permitted level ended by ",»" and the fan
// choice by "«,". Number tokens are cut as in BuildInputsString, "«" and
// "»" are dropped from the fan choice, and the fan type is its text up to
// the first blank.
std::string BuildRequirementLine(const RequirementLine& requirement);
// False for an empty line (no requirement).
bool ReadRequirementLine(std::string line, RequirementLine& requirement);

}  // namespace snx
