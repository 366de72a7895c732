#pragma once
// The options of a controller besides type and size: drives, pressure
// sensors, communication kinds, sleeves and the check-box options, with
// the rules which type offers which. All read the current type from
// ControllerSizeData.Type unless a type is passed.
#include <cstdint>
#include <string>

namespace vcx {

// The last drive index of the current type (-1: no drive).
std::int32_t DriveOptionCount();
// The drive code of index i for the current type (M0..M3, E0/E1, L0..L3,
// N/FO/FC/Q; empty for types without drives).
std::string DriveCode(std::int32_t i);
// The long name of a drive ("txtmot" + code) and its short name for order
// keys and prints ("shomot" + code, empty when the language file has none).
std::string DriveText(const std::string& code);
std::string DriveShortText(const std::string& code);

bool SensorAllowed(std::int32_t type, std::int32_t i);
// The two-character code of sensor i ("xx", "1D", "3D", "5D", "1S", "3S", "6S").
std::string SensorCode(std::int32_t i);
std::string SensorText(const std::string& code);
// Measuring range and lowest pressure setpoint of sensor i in Pa ("0"
// outside 1 to 6).
std::string PressureRangeText(std::int32_t i);
std::string PressureMinText(std::int32_t i);

bool CommKindAllowed(std::int32_t i);
std::string CommKindText(std::int32_t i);
// The short code of a communication kind, used in the order key and as
// price key.
std::string CommKindCode(std::int32_t i);

bool SleeveAllowed(std::int32_t i);
bool LipSealAllowed();
bool LipSealStandard();
bool MotorCoverAllowed();
// True for every type with casing-radiated sound data (all but XTL1).
bool HasCasingRadiation();
// dB the insulation shell takes off the radiated sound power.
double InsulationReduction();
bool EilliAllowed();
// Whether the current configuration counts for the express colouring.
bool EilliApplies();

}  // namespace vcx
