#pragma once
// The actuators (and thermal releases) each damper type offers, their
// texts, the end switch variants with their switch counts, which variant
// suits which actuator, and the rules of the option check boxes. All read
// the current type (DamperTypeData.TypeIndex), DamperTypeData.ActuatorCode
// and DamperSelection.
#include <cstdint>
#include <string>

// The last actuator list index of the current type.
std::int32_t ActuatorMaxIndex();
// The actuator code at list index i for the current type and selection;
// an index beyond the list gives a code cut short or empty.
std::string ActuatorCodeList(std::int32_t& i);
// Language text "txtmot" + code; with the 90° option every "70" becomes
// the nominal temperature, then every "72" becomes "92".
std::string ActuatorPrintText(const std::string& code);
// Language text "shomot" + code.
std::string ActuatorShowText(const std::string& code);
// 70 without the 90° option; with it 95 for the types 21, 23, 24, 25 and
// 90 for all others.
std::int32_t NominalTemperature();

// 15 for the types 24, 25 and 27, else 12.
std::int32_t EndSwitchMaxIndex();
// Language texts "txtEnds"/"shoEnds" + the variant as two digits; empty
// for a negative variant.
std::string EndSwitchPrintText(std::int32_t& variant);
std::string EndSwitchShowText(std::int32_t& variant);
// The switch count (0, 1 or 2) of each of the four kinds for variant 0 to
// 15; 0 above 15.
std::int32_t EndSwitchMask1(std::int32_t& variant);
std::int32_t EndSwitchMask2(std::int32_t& variant);
std::int32_t EndSwitchMask3(std::int32_t& variant);
std::int32_t EndSwitchMask4(std::int32_t& variant);
// Whether the end switch variant may be combined with the actuator for the
// current type.
bool EndSwitchFits(std::string& code, std::int32_t& variant);

bool EilliAllowed();
bool EilliAllowedForSize();
bool KoLotAllowed();
bool Option90VWAllowed();
bool TypeHasActuatorChoice();
bool KoGehAllowed();
bool LipSealOffered();
bool Mot2Allowed();
// Entry i of the execution list of the current type.
bool ExecutionAllowed(std::int32_t i);
