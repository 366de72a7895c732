#pragma once
// The factory setting a controller can be ordered with: the operating
// modes each type offers, the setpoint slots a mode uses, and each slot's
// caption, unit, start value, bounds and slider step. Everything derives
// from the current type and size (Vmin, Vmax of ControllerSizeData) and,
// for XPpro, from the chosen pressure sensor (SensorIndex).
#include <cstdint>
#include <string>

namespace vcx {

// The last mode index of the current type; -1 when it has no factory
// setting.
std::int32_t SettingModeCount();
std::string SettingModeCode(std::int32_t index);
// The index of a mode code, searched from the last index down; -1 when the
// type does not offer it.
std::int32_t SettingModeIndex(const std::string& code);
std::string SettingCodeText(const std::string& code);
// XTup offers modes other than 01 only with communication kinds 1 and 2.
bool SettingCodeAllowed(const std::string& code);

// The last setpoint slot index of the current type.
std::int32_t SetpointCount();
// Whether the mode uses the slot.
bool SettingAllowed(std::int32_t mode, std::int32_t slot);
std::string SettingModeName(std::int32_t mode, std::int32_t slot);
std::string SettingUnit(std::int32_t slot);
std::int32_t SetpointDefault(std::int32_t mode, std::int32_t slot);
// previous: the value of the preceding slot.
std::int32_t SetpointMin(std::int32_t mode, std::int32_t slot, std::int32_t previous);
std::int32_t SetpointMax(std::int32_t mode, std::int32_t slot);
// The slider step in the slot's unit.
std::int32_t SetpointStep();

}  // namespace vcx
