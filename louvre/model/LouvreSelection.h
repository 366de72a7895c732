#pragma once
// The louvre program's current selection: one record for the whole
// process, which the size selection fills and the calculation, the prices
// and the wall design read. Lengths in mm, areas in m², velocities in m/s,
// volume flows in m³/h, pressures in Pa.
//
// Type indices: 0 the combination (no single type), 1 to 4 the weather
// louvres W, QW, QW-E, QWK, 5 to 9 the louvre dampers QYK, QYL, QV, QM, QS.
#include <array>
#include <cstdint>
#include <string>

namespace lvx {

// Dimensioning groups.
inline constexpr std::int32_t kGroupLouvre = 0;
inline constexpr std::int32_t kGroupDamper = 1;
inline constexpr std::int32_t kGroupCombination = 2;

// The longest size series (indices 0 to 30).
inline constexpr std::int32_t kSeriesEntries = 31;

struct LouvreSelectionRecord {
  std::int32_t DimGroup = 0;    // 0 louvre, 1 damper, 2 combination
  std::int32_t LouvreType = 0;  // 1 to 4, 0 for none
  std::int32_t DamperType = 0;  // 5 to 9, 0 for none
  std::int32_t Width = 0;       // nominal B
  std::int32_t Height = 0;      // nominal H
  std::int32_t Depth = 0;       // installation depth over the components
  std::int32_t WidthIndex = 0;
  std::int32_t HeightIndex = 0;
  std::int32_t MaxWidthIndex = 0;
  std::int32_t MaxHeightIndex = 0;
  std::array<std::int32_t, kSeriesEntries> WidthSeries{};
  std::array<std::int32_t, kSeriesEntries> HeightSeries{};
  double FreeArea = 0;
  double Weight = 0;
  double VelocityMin = 0;
  double VelocityMax = 0;
  std::int32_t FlowMin = 0;
  std::int32_t FlowMax = 0;
  std::int32_t DpMin = 0;
  std::int32_t DpMax = 0;
  double Zeta = 0;               // loss coefficient of the damper component
  std::int32_t AirDirection = 0;  // 0 to 5: KAN fAB fAN UEB UAB UAN
  // 0 none, 1 mounting frame, 2 one counter flange, 3 two counter flanges,
  // 4 mounting frame with counter flange.
  std::int32_t Mounting = 0;
  bool SpecialColour = false;
  std::int32_t RalNumber = 0;
  bool Frame = false;  // without it the order code says "OB"
  bool InsectScreen = false;
  bool OpposedBlades = false;
  bool LinkageInside = false;
  std::int32_t DamperLength = 180;  // type 5 only; 120 is the special length
  std::int32_t BladeAngle = 0;      // degrees, 0 open, 90 closed
  std::int32_t BladeBearing = 0;    // 0 bearing kind "N", else "M"
  bool LeftActuator = false;
  std::string Actuator;
};

extern LouvreSelectionRecord LouvreSelection;

// A fresh selection (the start of a test or of a re-pricing run).
void ResetLouvreSelection();

// Component 0 is the louvre (LouvreType), component 1 the damper
// (DamperType); a component takes part when DimGroup is its number or 2.
bool ComponentTakesPart(std::int32_t component);
std::int32_t ComponentType(std::int32_t component);

// The code and name of a type index ("-"/"KOMBI" for 0, "QW-E"/"QW - E"
// for 3); empty for an index outside 0 to 9.
std::string TypeCode(std::int32_t type);
std::string TypeName(std::int32_t type);
// The type lists hold the types in index order.
std::int32_t TypeIndex(std::int32_t listPosition);

// The input string of the last calculation (or of a decoded position).
extern std::string gEingaben;

}  // namespace lvx
