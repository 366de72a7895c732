#pragma once
// The 32 fire damper types: code, shown name, place in the type list,
// shape, type groups and document name, and SetupType, which sets up the
// damper under evaluation (DamperTypeData) for one type and size.
#include <cstdint>
#include <string>

// A type index 0 to 31.
using DamperType = std::int32_t;

// The code the price list, the result row and the prints use; empty for
// 22, 28, 29 and any index outside 0 to 31.
std::string TypeCode(DamperType type);
// The name the type list and the order code show; type 0 carries "(90°)"
// while DamperSelection.Opt90VW is set. Empty for 1, 4, 28, 29 and indices
// outside 0 to 31.
std::string TypeDisplayName(DamperType type);
// The stem of the type's operating manual, empty where there is none.
std::string TypeDocumentName(DamperType type);
// The type shown at list position 0 to 31; any other position comes back
// unchanged.
std::int32_t TypeByListOrder(std::int32_t listPosition);
bool IsRoundType(DamperType type);
// Whether the type list of the group offers the type: the type belongs to
// the group and its shape is allowed (DamperSelection.AllowRound, AllowRect).
bool TypeInGroup(DamperType type, std::int32_t group);

// Sets up DamperTypeData for the type and size: size, weight, areas, type
// constants, lip seal, velocity limits, default length and loss
// coefficient, in this order. The areas are computed before the type
// constants, so they see the K1 of the previous set-up. K1, K2 and MaxFlow
// of the types without constants, the end switch counts, the actuator code
// and the two modular size tables keep their values. An index outside the
// type's series raises 9.
void SetupType(DamperType type, std::int32_t widthIndex, std::int32_t heightIndex);
