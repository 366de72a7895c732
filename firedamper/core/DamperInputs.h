#pragma once
// The inputs string of a fire damper request (key `Eingaben` of every
// FDXD position): one line that holds the type group, situation, type,
// wall, actuator, options, installation sides and the ten request fields,
// so that loading a position restores the window and a re-pricing run
// recomputes it without one.
//
//   V1.0:<group>,<situation>,<type>,<wall>:<xe>:<opening>:<execution>,
//   <thickness>,<class>:<actuator>,<end>,<8 options each with ",">*,
//   <9 side values each with ",">*<10 fields each with ",">*
//
// Strings of older versions may end after the end value, or lack the wall
// values after the wall type or the last side values; they are read all
// the same.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "firedamper/model/DamperState.h"

struct StoredDamperInputs {
  std::int32_t TypeGroup = 0;
  std::int32_t Einbau = 0;
  std::int32_t TypeIndex = 0;
  std::int32_t WandArt = 0;
  // The wall values behind the wall type, as many as were stored: the
  // outlet family (for the types 20, 23, 24 and 27 the execution), the
  // inspection opening and the execution.
  std::vector<std::int32_t> WallRest;
  std::string WallThickness;  // as stored
  std::int32_t Kx0 = 0;
  std::string ActuatorCode;
  std::int32_t EndValue = 0;  // the protection variant for type 30, else the end switch variant
  // False for strings that end after the end value.
  bool HasOptions = false;
  // 90VW, ESR, KoGeh, KoLot, Mot2, BefARX, direction (0 first button,
  // 1 second), for type 30 the actuator accessory else the lip seal.
  std::array<std::int32_t, 8> Options{};
  std::int32_t EBvar = 0;
  // Connection X, add-on X, connection Y, add-on Y.
  std::array<std::int32_t, 4> Sides{};
  // Air direction, adjusting position, actuator side, profile: as many as
  // were stored.
  std::vector<std::int32_t> SideRest;
  std::array<std::string, 10> Fields{};
};

// A text of one to nine digits, maybe after a minus: true, with its value
// in `value` (what the general number reading gives for it). Most stored
// numbers are such, and the general reading costs many times more.
bool PlainWholeNumber(std::string_view text, std::int32_t& value);

// The number at the start of a stored value ("." as decimal mark, an empty
// text is 0), rounded half to even; a number beyond the 32-bit range is
// held at its end.
std::int32_t StoredNumber(std::string_view text);

// False when the text does not begin with "V1.0:" (a later version);
// otherwise every part there is is read into `out` (without `withFields`
// all but the ten field texts, which stay empty).
bool ParseDamperInputs(std::string_view text, StoredDamperInputs& out, bool withFields = true);
// The string of a request, in the layout above. A "," in a field would
// cut the field in two and shift every later one, and a "*" would end the
// group: the decimal comma is written as "." (the numbers are read with
// it), a "*" is left out.
std::string BuildDamperInputs(const StoredDamperInputs& in);

// Codes of older program versions and what they became.
// A stored type: 1 becomes 0 (with the 90VW option), 23 becomes 24, 16
// becomes 31, 28 becomes 24, 29 becomes 25.
std::int32_t CurrentDamperType(std::int32_t stored, bool* with90VW = nullptr);
// A stored type group: 1 becomes 3.
std::int32_t CurrentTypeGroup(std::int32_t stored);
struct OldActuatorCodes {
  const char* oldCodes;  // comma-separated
  const char* newCode;
};
// The replacements of old actuator codes for a type, in the order they are
// applied.
std::vector<OldActuatorCodes> ActuatorCodeReplacements(std::int32_t type);
// True when `code` is one of the comma-separated codes (whole items, so
// "67" is not found in "K67").
bool IsOneOfCodes(const std::string& code, const std::string& codes);
// The actuator code after every replacement for the type.
std::string CurrentActuatorCode(std::int32_t type, const std::string& stored);

// A check box value of the string as a flag of DamperSelection.
inline std::int16_t StoredFlag(std::int32_t value) { return value != 0 ? -1 : 0; }

// The request of a stored string as the window's restore reads it, but
// without a window: DamperSelection, the type and actuator code of
// DamperTypeData, and the ten field texts, with the older codes converted
// silently. The re-pricing run does not use it: it reads the parsed string
// with rules of its own (ParseEingaben). The list
// choices are taken as they were stored; nothing checks that the lists of
// the window would offer them.
void ApplyStoredDamperInputs(const StoredDamperInputs& in, DamperSelectionRecord& selection,
                             DamperTypeDataRecord& damper, std::array<std::string, 10>& fields);
