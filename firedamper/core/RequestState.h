#pragma once
// The request state the fire damper main window holds beside
// DamperSelection: the bounds of the input fields Text1(0 to 11) and the
// arrays that translate a list position of each filtered selection list
// into the value it stands for.
#include <array>
#include <cstdint>
#include <string>

// The input fields: 0 volume flow, 1 pressure difference, 2 v0, 3 va,
// 4 sound power, 5 weight, 6 width, 7 height, 8 length, 9 pressure the
// actuator must hold, 10 quantity, 11 position number (not checked).
inline constexpr int kInputFieldCount = 12;

struct DamperRequestState {
  // Field bounds; the bounds that depend on the type (flow, velocities and
  // sizes) are 0 until the type's limits are filled in.
  std::array<double, kInputFieldCount> InputMin{50, 0, 0.1, 0.1, 20, 13, 0, 0, 0, 0, 0, 0};
  std::array<double, kInputFieldCount> InputMax{0, 300, 0, 0, 80, 200, 0, 0, 0, 3000, 999, 0};

  // Entry i is the value of list position i.
  std::array<std::int32_t, 4> GroupByList{};
  std::array<std::int32_t, 16> SituationByList{};
  std::array<std::int32_t, 32> TypeByList{};
  std::array<std::int32_t, 39> WallTypeByList{};
  std::array<std::string, 32> ActuatorByList{};  // codes of three characters
  std::array<std::int32_t, 16> EndSwitchByList{};
  std::array<std::int32_t, 48> VariantByList{};
  std::array<std::array<std::int32_t, 16>, 2> AnschlussByList{};  // (side, list position)
  std::array<std::array<std::int32_t, 16>, 2> AnbauByList{};      // (side, list position)
};

// Sets the bounds that do not depend on the type: the lowest volume flow
// is 20 m³/h in type group 2 and 50 m³/h otherwise.
void SetFixedInputBounds(DamperRequestState& state, std::int32_t typeGroup);
// An actuator code as the actuator list keeps it: cut or filled with
// blanks to three characters.
std::string ActuatorListEntry(const std::string& code);
