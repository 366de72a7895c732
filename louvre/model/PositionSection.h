#pragma once
// The louvre position section of the project file: "LVX" and three digits,
// its lines in a fixed order, and the position list columns a store fills.
// The store window hands these to the foundation's StorePositionSection,
// whose body callback returns PositionSectionBody.
#include <array>
#include <cstdint>
#include <string>

namespace lvx {

// Section prefix and format version of a louvre position.
inline constexpr const char* kLouvrePositionPrefix = "LVX";
inline constexpr const char* kLouvrePositionVersion = "V1.0";

// The prices of a stored position as the section keeps them: the unit
// price the row was priced with and quantity times it, a point as the
// decimal mark, as the batch re-pricing writes them (so that re-pricing
// an unchanged price list changes no byte). Both empty when the row has
// no price.
struct StoredPrices {
  std::string Unit;   // key Prei1
  std::string Total;  // key Preis
};
// `rawUnitPrice` is the price in the price list's own units
// (ConfigurationPrice of the row's size); below 0 the row has no price.
StoredPrices PositionPrices(std::int32_t rawUnitPrice, std::int32_t quantity);

// What one louvre position holds.
struct LouvrePosition {
  std::string Number;  // position number (txtPos)
  std::string Kind;    // N, A, a or E
  std::int32_t Quantity = 1;
  // The texts of the selected result row: columns 1 type, 2 width,
  // 3 height, 4 depth, 6 pressure drop, 7 sound power, 8 velocity,
  // 9 volume flow, 10 weight (column 5, the free area, is not stored).
  std::string Type, Bm, Hm, Lm, dP, Lw, va, Vol, kg;
  StoredPrices Prices;
  std::string Sort;       // place in the position list, from 0
  std::string Inputs;     // the inputs string of the calculation (gEingaben)
  std::string OrderCode;  // BEST
};

// The section's lines in their order, each but the last followed by CR LF:
// Version, Position ("number^kind"), Anzahl, Typ, Bm, Hm, Lm, dP, Lw, va,
// Vol, kg, Prei1, Preis, SORT, Eingaben, BEST. The whole body replaces
// the section, so keys of an older version of it disappear.
std::string PositionSectionBody(const LouvrePosition& p);

// The position list columns 0 to 13 of the stored row: number, kind,
// quantity, the nine result texts, unit and total price.
std::array<std::string, 14> PositionListTexts(const LouvrePosition& p);

}  // namespace lvx
