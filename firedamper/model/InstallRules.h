#pragma once
// Which installation choices are offered for the current damper type:
// situations, variants, wall types and the thickness of each fire
// resistance class, connections and add-on parts per side, the length the
// wall needs and which accessory kinds apply; and the small quantity
// helpers of the accessory catalogue. All read DamperTypeData and
// DamperSelection; a lookup beyond its list raises 9.
#include <cstdint>

bool SituationAllowsType(std::int32_t& situation, std::int32_t& type);
bool InstallVariantAllowed(std::int32_t& situation, std::int32_t& type, std::int32_t& variant);
bool LengthFitsWall();
std::int32_t SpecialType18(std::int32_t& type);
std::int32_t SpecialType18Count(std::int32_t& type);
bool WallTypeAllowed(std::int32_t& wallType);
// The wall thickness (mm) of fire resistance class k (0, 1, 2 for 30, 60
// and 90 minutes); 0 when the wall type does not offer the class.
std::int32_t WallTypeOptions(std::int32_t& wallType, std::int16_t k);
bool HasInstallSound();
bool ConnectionAllowed(std::int32_t& side, std::int32_t& connection, std::int32_t& situation);
bool AnbauAllowed(std::int32_t& side, std::int32_t& addOn, std::int32_t& connection, std::int32_t& situation,
                  std::int32_t& variant);
bool AccessoryForType(std::int32_t& kind);
// Lengths (mm) along the add-on part of side 0 and of side 1.
std::int32_t AccessoryQuantityA(std::int32_t& addOn);
std::int32_t AccessoryQuantityB(std::int32_t& addOn);
// mm per piece of extension.
std::int32_t AccessoryLength();
std::int32_t MainDimension();
// The frame perimeter in whole metres, rounded up.
std::int32_t AccessoryHelperA();
// The pieces of extension along the add-on parts of both sides.
std::int32_t AccessoryHelperB(std::int32_t& a0, std::int32_t& a1, std::int32_t& c0, std::int32_t& c1);
