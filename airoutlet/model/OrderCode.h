#pragma once
// The order code of an air outlet: the product key the user orders by,
// stored with a position as its key BEST and split at "-" by the tender
// text tool. Its fields, their order, the separators and the letters are
// stored data and must not change.
#include <cstdint>
#include <string>

// The order code of a configuration. The front finish, damper, box finish
// and lip seal parts, the grid size and (type 15) the mounting letter and
// its "L" come from OutletOptions; the "L" of the other types and the air
// direction of types 9 to 13 follow `supply`. Callers pass OutletOptions'
// RoundShape and GridSize as `roundShape` and `gridSize`; the code takes
// those parts from OutletOptions itself. An id outside 6 to 15 gives its
// type code alone ("???" outside 2 to 15).
std::string BuildOrderKey(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex,
                          std::int16_t neckNumber, std::int16_t supply, std::int16_t roundShape,
                          std::int16_t gridSize);

// Reads BEST and TYP of a position section of the open project file and
// recovers what the price of the position depends on. Outputs start as
// TYP, -1, -1, -1 (supply), -1 (ceiling), 0 (round), 0 (grid) and are set
// as the parse goes. Also sets OutletOptions.LipSeal, and for types 6 to 15
// FrontColourKind, Damper, Supply and BoxColourKind. A code that does not
// fit its layout leaves variant or size at -1; for the first-version ids 2
// to 5 the type id then becomes 0, and so it does for type 15 with an
// unknown mounting letter, after which the size search of type 0 raises
// error 9 (the outputs keep what was set).
void DecodeOrderCode(const std::string& section, std::int16_t& typeId, std::int16_t& variantIndex,
                     std::int16_t& sizeIndex, std::int16_t& supply, std::int16_t& ceiling,
                     std::int16_t& roundShape, std::int16_t& gridSize);
// The same for the BEST and TYP texts of a position read already.
void DecodeOrderCodeOf(std::string text, std::string type, std::int16_t& typeId, std::int16_t& variantIndex,
                       std::int16_t& sizeIndex, std::int16_t& supply, std::int16_t& ceiling,
                       std::int16_t& roundShape, std::int16_t& gridSize);
