#pragma once
// The louvre program's price module: the head of the price list in use,
// the stored price of the current selection from the list's size tables
// and surcharges, and the decoding of a stored position's inputs string
// for the re-pricing run. A stored price is a whole number in list units;
// ConvertPrice turns it into the amount shown.
//
// Sections read besides [GLOBAL]: the type codes W, QW, QW-E, QWK (QWK-F
// with insect screen), QYK-M / QYK-N (by blade bearing), QYL, QV, QM, QS;
// KOMBI (the combination supplement); MR_GF and QWK_ER (mounting items);
// LVXZUB (actuator surcharges). A size table has the keys B and H (breakpoints,
// ascending) and one key per height breakpoint with a price per width.
#include <cstdint>
#include <string>

#include "foundation/LvxShared.h"
#include "foundation/PriceListHeader.h"

class IniSectionView;

namespace lvx {

// Written only by SetPriceFile.
extern PriceListInfoRecord PriceListInfo;

// Takes the price list at the path: unit (default "##"), factor (a comma
// read as a point, default 1, 0 taken as 1), decimals (default 2); sets
// gPriceFile and gPriceFormat ("#,##0." and a zero per decimal).
void SetPriceFile(const std::string& path);
// Where the list taken ends when it was cut short (PriceListCut::Where),
// empty for a whole list.
std::string PriceListCutWhere();
// Whether the last ConfigurationPrice read what a list cut short has
// lost: its -1 is then no price of the list but one the list cannot give.
bool PriceReadWhatTheCutLost();
// [GLOBAL] TITEL, "?" when missing.
std::string PriceTitle();
std::string PriceUnit();
std::int16_t PriceDecimals();
// (value + 0.01) / FAKTOR to DECIMALS places, halves to even.
double ConvertPrice(std::int32_t value);

// The stored price of the current selection: louvre, damper and, in a
// combination, the supplement, each with its surcharges, and the mounting
// items. -1 when a counting part has no price (a field 0, missing or -1),
// or when the price would read what a list cut short has lost.
// The list's tables and surcharges are read once for as long as the list's
// cached contents stay as they are (another list, or the list read again,
// is read anew).
std::int32_t ConfigurationPrice();

// Reads the inputs string of the position section of gProjectFile into
// gEingaben and the selection, with width and height from the keys Bm and
// Hm. False, with `why` saying what, for another version than "V1.0:", a
// field that is no number as the window writes it (digits) or beyond its
// range (group 0 to 2, types 0 to 9, air direction 0 to 5, mounting 0 to
// 4, blade angle 0 to 90), a counting component that is not of its kind
// (a louvre 1 to 4, a damper 5 to 9) or a width or height that is no size
// (the fields read so far stay set).
bool DecodeInputs(const std::string& section, std::string* why = nullptr);
// The same from the position's lines as read already.
bool DecodeInputs(const IniSectionView& position, std::string* why = nullptr);

}  // namespace lvx
