/*
 * Answers from code strings, tables and integer arithmetic which setpoints a controller takes and
 * within which limits. A mode code becomes an index through SettingModeIndex, SettingAllowed picks
 * the slots of that mode, and the setpoint functions give start value and bounds by mode and slot.
 * Slots have to be settled in ascending order, because SetpointMin needs the value of the slot
 * before. Nothing is stored here: ControllerSizeData, SensorIndex and CommKindIndex are read anew
 * at each call, so earlier answers go stale when one of them changes.
 */
#include "flowcontroller/model/FactorySettings.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/Options.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

std::int32_t Type() { return ControllerSizeData.Type; }
std::int32_t Vmin() { return ControllerSizeData.Vmin; }
std::int32_t Vmax() { return ControllerSizeData.Vmax; }

bool ElectronicFlow() { return Type() == kXTE1 || Type() == kXNE1; }
bool CommunicatingFlow() { return Type() == kXTpro || Type() == kXTup; }

// Measuring range and lowest setpoint of the chosen sensor, Pa.
std::int32_t SensorRange() { return std::atoi(PressureRangeText(SensorIndex).c_str()); }
// atoi reads the leading digits and gives 0 for a text that does not start with a number, which
// then acts as a bound of 0 Pa.
std::int32_t SensorLow() { return std::atoi(PressureMinText(SensorIndex).c_str()); }

bool ModeIn(std::int32_t mode, std::int32_t from, std::int32_t to) { return mode >= from && mode <= to; }

// Switch-point slot 4 of the pressure and communicating controllers.
std::int32_t SwitchPointLow(std::int32_t mode) { return mode == 1 || mode == 4 ? 2 : 0; }

}  // namespace

// XT1 and XN2 have their one mode only with Variant M0. The 0 returned then is a valid last index,
// not an empty list, so loops must include the result itself.
std::int32_t SettingModeCount() {
  switch (Type()) {
    case kXT1:
    case kXN2:
      return ControllerSizeData.Variant == "M0" ? 0 : -1;
    case kXTE1:
    case kXNE1:
    case kXPpro:
      return 4;
    case kXTpro:
    case kXTup:
      return 5;
    default:
      return -1;
  }
}

std::string SettingModeCode(std::int32_t index) {
  if (index < 0) return {};
  switch (Type()) {
    case kXT1:
    case kXN2:
      return index == 0 ? "MV" : "";
    case kXTE1:
    case kXNE1:
      return vb::Mid("KO4P012128", 2 * index + 1, 2);
    case kXPpro:
    case kXTpro:
    case kXTup:
      // Mid counts from 1 and Trim drops the padding: index 5 reads "3P " at position 16. XPpro
      // shares the string but ends at index 4 in SettingModeCount, so only that bound keeps 3P
      // away from it.
      return vb::Trim(vb::Mid("01 21 VA K01K213P ", 3 * index + 1, 3));
    default:
      return {};
  }
}

std::int32_t SettingModeIndex(const std::string& code) {
  // With a count of -1 the loop does not run, so even the empty code that SettingModeCode returns
  // for a type without modes is not found.
  for (std::int32_t i = SettingModeCount(); i >= 0; --i)
    if (SettingModeCode(i) == code) return i;
  return -1;
}

std::string SettingCodeText(const std::string& code) { return LngText("txtBA" + code); }

// Tests the communication kind alone. Types other than XTup accept any string here; whether a type
// offers the code is answered by SettingModeIndex.
bool SettingCodeAllowed(const std::string& code) {
  if (Type() != kXTup) return true;
  return code == "01" || CommKindIndex == 1 || CommKindIndex == 2;
}

std::int32_t SetpointCount() {
  switch (Type()) {
    case kXTE1:
    case kXNE1:
      return 3;
    case kXPpro:
    case kXTpro:
    case kXTup:
      return 5;
    default:
      return 0;
  }
}

bool SettingAllowed(std::int32_t mode, std::int32_t slot) {
  switch (Type()) {
    case kXT1:
    case kXN2:
    case kXTE1:
    case kXNE1:
      if (mode == 0) return slot == 0;
      if (mode == 1) return ModeIn(slot, 0, 3);
      if (ModeIn(mode, 2, 4)) return slot == 0 || slot == 3;
      return false;
    case kXPpro:
      return slot == 0 || ModeIn(slot, 3, 5) || (slot == 2 && ModeIn(mode, 0, 2));
    case kXTpro:
    case kXTup:
      if (ModeIn(mode, 0, 2)) return slot == 0 || ModeIn(slot, 2, 5);
      if (ModeIn(mode, 3, 4)) return slot == 0 || ModeIn(slot, 3, 5);
      if (mode == 5) return ModeIn(slot, 0, 5);
      return ModeIn(slot, 3, 5);
    default:
      return false;
  }
}

std::string SettingModeName(std::int32_t mode, std::int32_t slot) {
  std::string name;
  if (ElectronicFlow()) {
    static constexpr std::array<const char*, 4> kNames = {"", "OVFmid1", "OVFmid2", "OVFmax"};
    if (slot == 0)
      name = mode == 0 ? "OVFconst" : "OVFmin";
    else if (ModeIn(slot, 1, 3))
      name = kNames[static_cast<std::size_t>(slot)];
  } else if (Type() == kXPpro || CommunicatingFlow()) {
    static constexpr std::array<const char*, 6> kPressure = {"", "Pmid", "Pmax", "AHist", "StSp1", "StSp2"};
    static constexpr std::array<const char*, 6> kFlow = {"", "Vmid", "Vmax", "AHist", "StSp1", "StSp2"};
    if (slot == 0) {
      if (Type() == kXPpro)
        name = ModeIn(mode, 3, 4) ? "Pconst" : "Pmin";
      else
        name = ModeIn(mode, 0, 1) ? "Vconst" : "Vmin";
    } else if (ModeIn(slot, 1, 5)) {
      name = (Type() == kXPpro ? kPressure : kFlow)[static_cast<std::size_t>(slot)];
    }
  }
  // When no branch matched, as for XT1, name is empty and the lookup uses the bare key txtEWN.
  return LngTextDefault("txtEWN" + name, name);
}

std::string SettingUnit(std::int32_t slot) {
  if (Type() == kXPpro) {
    if (ModeIn(slot, 0, 2)) return "Pa";
    if (slot == 3) return "m";
    if (ModeIn(slot, 4, 5)) return "V";
  }
  return "m³/h";
}

std::int32_t SetpointDefault(std::int32_t mode, std::int32_t slot) {
  if (ElectronicFlow()) {
    switch (slot) {
      case 0:
        // Multiplying comes first because 9 / 20 alone would be 0 in integers. With Vmax 5430,
        // mode 0 gives 48870 / 20 = 2443, the half dropped, and other modes give 1629.
        return (mode == 0 ? 9 : 6) * Vmax() / 20;
      case 1:
        return 9 * Vmax() / 20;
      case 2:
        return 12 * Vmax() / 20;
      case 3:
        return 15 * Vmax() / 20;
      default:
        return Vmax() / 20;
    }
  }
  if (Type() == kXPpro) {
    const std::int32_t range = SensorRange();
    switch (slot) {
      case 0:
        return ModeIn(mode, 3, 4) ? range / 2 : range / 4;
      case 1:
        return 0;
      case 2:
        return range * 3 / 4;
      case 3:
        return 120;
      case 4:
        return SwitchPointLow(mode);
      default:
        return 10;
    }
  }
  if (CommunicatingFlow()) {
    switch (slot) {
      case 0:
        return Vmax() / 4;
      case 1:
        return Vmax() / 2;
      case 2:
        return 3 * Vmax() / 4;
      case 3:
        return 120;
      case 4:
        // Differs from SwitchPointLow in mode 5, which starts at 2, the top of its range from 0 to
        // 2.
        return mode == 0 || mode == 2 || mode == 3 ? 0 : 2;
      default:
        return 10;
    }
  }
  if (Type() == kXT1 || Type() == kXN2) return Vmin();
  return 0;
}

std::int32_t SetpointMin(std::int32_t mode, std::int32_t slot, std::int32_t previous) {
  if (ElectronicFlow()) {
    switch (slot) {
      case 1:
        return std::max(previous, Vmin()) + 1;
      case 2:
        // Vmin + 1 is the least slot 1 may hold, so Vmin 543 with a previous value of 543 gives
        // 545, not 544.
        return std::max(previous, Vmin() + 1) + 1;
      case 3:
        return std::max(previous + 1, 3 * Vmax() / 10);
      default:
        return Vmin();
    }
  }
  if (Type() == kXPpro || CommunicatingFlow()) {
    const bool pressure = Type() == kXPpro;
    switch (slot) {
      case 0:
        return pressure ? SensorLow() : Vmin();
      case 1:
        return pressure ? Vmin() : std::max(previous, Vmin()) + 1;
      case 2:
        if (pressure) return std::max(previous, SensorLow());
        return std::max(previous + 1, Type() == kXTup ? Vmax() / 5 : 3 * Vmax() / 10);
      case 3:
        return 0;
      case 4:
        return SwitchPointLow(mode);
      default:
        // Keeps slot 5 at least 2 above slot 4: in mode 2 a previous value of 8 gives 10, and one
        // of 0 gives 2.
        return std::max(previous + 2, mode == 2 ? 2 : 10);
    }
  }
  return Vmin();
}

std::int32_t SetpointMax(std::int32_t mode, std::int32_t slot) {
  if (ElectronicFlow()) {
    switch (slot) {
      case 0:
        // Mode 1 fills all four slots with rising values, so slot 0 leaves one unit each for slots
        // 1 to 3.
        if (mode == 1) return Vmax() - 3;
        if (ModeIn(mode, 3, 4)) return Vmax() - 1;
        return Vmax();
      case 1:
        return Vmax() - 2;
      case 2:
        return Vmax() - 1;
      default:
        return Vmax();
    }
  }
  if (Type() == kXPpro) {
    switch (slot) {
      case 0:
      case 2:
        return SensorRange();
      case 1:
        return Vmax();
      case 3:
        return 3000;
      case 4:
        // Together with SwitchPointLow this pins slot 4 to 2 in modes 1 and 4 and to 0 in modes 0
        // and 3; mode 2 leaves a range from 0 to 8.
        if (mode == 1 || mode == 4) return 2;
        return mode == 2 ? 8 : 0;
      default:
        return 10;
    }
  }
  if (CommunicatingFlow()) {
    const bool up = Type() == kXTup;
    switch (slot) {
      case 0:
        if (mode == 5) return Vmax() - 2;
        if (ModeIn(mode, 3, 4)) return Vmax() - 1;
        return Vmax();
      case 1:
        return Vmax() - 1;
      case 2:
        return Vmax();
      case 3:
        return 3000;
      case 4:
        if (mode == 0 || mode == 3) return 0;
        if (mode == 2) return up ? 30 : 8;
        return 2;
      default:
        // In mode 2 this lies 2 above the bound of slot 4, 32 over 30 or 10 over 8, which leaves
        // room for the distance SetpointMin demands.
        return up && mode == 2 ? 32 : 10;
    }
  }
  return Vmax();
}

std::int32_t SetpointStep() {
  const ControllerSizeDataRecord& s = ControllerSizeData;
  if (s.Type == kXT1) {
    static constexpr std::array<std::int32_t, 7> kSteps = {10, 10, 20, 25, 50, 100, 100};
    return kSteps[static_cast<std::size_t>(std::clamp(s.Col, 0, 6))];
  }
  if (s.Type == kXN2) {
    static constexpr std::array<std::int32_t, 9> kSteps = {25, 50, 50, 100, 100, 125, 125, 200, 200};
    // Columns 1 and 2 count alike, so column 2 in row 2 gives index 3 and a step of 100. The clamp
    // keeps other sums inside the table.
    const std::int32_t index = s.Row + (s.Col == 2 ? 1 : s.Col);
    return kSteps[static_cast<std::size_t>(std::clamp(index, 0, 8))];
  }
  return s.Type == kXTL1 ? 0 : 1;
}

}  // namespace vcx
