#pragma once
// The two process-wide records every rule of the fire damper model reads:
// the damper under evaluation (DamperTypeData) and the user's request
// (DamperSelection). Both live for the whole run of the program; callers
// set the damper up (SetupType) before they evaluate a formula, and a field
// that a call does not write keeps the value it had.
#include <array>
#include <cstdint>
#include <string>

struct DamperTypeDataRecord {
  std::int32_t TypeIndex = 0;    // the DamperType, 0 to 31
  std::int32_t WidthIndex = 0;   // index into the width (or diameter) series
  std::int32_t HeightIndex = 0;  // index into the height series
  std::int32_t LengthIndex = 0;  // -1: the type's default length
  std::int32_t B = 0;            // mm: width, or diameter of a round type
  std::int32_t H = 0;            // mm: height; 0 for the round types 5, 6, 13, 15
  std::int32_t L = 0;            // mm: length in air direction
  std::int32_t K1 = 0;           // mm: height deduction of the free area, base of the actuator limits
  std::int32_t K2 = 0;           // mm: frame allowance (weight, frame accessories)
  double Af = 0;                 // m²: free area
  double Af2 = 0;                // m²: second free area (types 0 to 4)
  double Aduct = 0;              // m²: duct cross-section
  double FlowWidth = 0;          // m: width term of the sound power
  double Zeta = 0;               // loss (or pressure) coefficient
  double Zeta2 = 0;              // second coefficient
  std::int32_t WeightKg = 0;
  double MaxV0 = 0;  // m/s in the free area
  double MaxVa = 0;  // m/s in the duct
  std::int32_t MaxFlow = 0;  // m³/h
  std::array<std::int32_t, 4> EndSwitchFlags{};  // switch counts of the chosen variant
  std::string ActuatorCode;
  std::array<std::int32_t, 31> WidthTable{};   // mm, modular types
  std::array<std::int32_t, 25> HeightTable{};  // mm, modular types
};

// Flags hold 0 or -1 (check box values 0, 1 or 2); any non-zero value is set.
struct DamperSelectionRecord {
  std::int32_t TypeGroup = 0;  // type group chosen in the window, 0 to 3
  std::int16_t KoLot = 0;
  std::int16_t KoGeh = 0;
  std::int16_t Opt90VW = 0;
  std::int16_t Mot2 = 0;  // second actuator
  std::int16_t ESR = 0;
  std::int32_t XeTyp = 0;  // outlet family of the ceiling types 16 and 31, 0 to 6
  std::int16_t BefARX = 0;
  std::int16_t RAdir = 0;
  std::int32_t EndSwitch = 0;  // end switch variant, -1 for none
  std::int32_t Einbau = 0;     // installation situation, 0 = not specified
  std::int32_t EBvar = 0;      // installation variant
  std::int32_t PipeDiameter = 0;
  std::int32_t Kx0 = 0;  // fire resistance class in minutes
  std::int32_t WandArt = 0;
  std::int32_t WallThickness = 0;  // mm
  std::int32_t AirDirection = 0;   // 0 supply air, 1 extract air
  std::int32_t VStell = 0;
  std::int32_t AccessoryActuatorSide = 0;
  std::int32_t ActuatorSide = 0;  // 1 left, 2 right, 3 bottom
  std::int32_t RevOpen = 0;       // inspection opening 0 to 3, 4 for the QG32 variant
  std::int32_t Ausf = 0;          // execution
  std::int16_t LipSeal = 0;
  std::int32_t ProfSt = 0;   // profile thickness in mm
  std::int32_t SplitL1 = 0;  // mm, first part of a type 30 damper
  std::int16_t MotZub = 0;
  std::int32_t SchuSiWi = 0;
  std::int16_t BigActuator = 0;  // big actuator of type 30
  std::int16_t InputsChanged = 0;
  std::int16_t LimitGroup = 0;
  std::array<std::int32_t, 2> AnbauBySide{};      // add-on part per side
  std::array<std::int32_t, 2> AnschlussBySide{};  // connection per side, 0 = none
  std::int16_t AllowRound = -1;
  std::int16_t AllowRect = -1;
};

extern DamperTypeDataRecord DamperTypeData;
extern DamperSelectionRecord DamperSelection;
