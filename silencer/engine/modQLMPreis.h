#pragma once
// The price list of the silencer program: the project's PL*.DAT file
// (gPriceFile), read through the cached INI engine; each value is taken
// from the engine once and kept for as long as the file's cached contents
// stay as they are.
//
// Sections: "QLM" + thickness + "QPZ" (series QLM) with the length list L,
// the height list H, one row per length and height ("1000_600") holding
// the prices for 1, 2, 3, ... splitters, and the surcharges LochBl, BigS,
// Dicht3, Druck2 and "Prof" + profile number; "QN" + thickness (series
// QN) with L, H, one row per length holding the price of one splitter for
// each height, LochBl and UKapp (one U-cap); "V10" with the counter-frame
// widths B, heights H and one row per height. A surcharge is an amount in
// stored price units, or a percentage of the base price when it ends in
// "%". Stored prices are whole numbers that FAKTOR divides.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ProgramContext.h"  // gPriceFile, gPriceFormat

namespace snx {

// Takes the price list at `path` and sets gPriceFormat to "#,###."
// followed by PriceDecimals zeros.
void SetPriceFile(const std::string& path);

// [GLOBAL] TITEL, "?" when missing.
std::string PriceTitle();
// [GLOBAL] EINHEIT, "##" when missing.
std::string PriceUnit();
// [GLOBAL] FAKTOR (decimal comma or point, default 1); 0 is taken as 1.
double PriceFactor();
// [GLOBAL] DECIMALS, default 2.
std::int16_t PriceDecimals();
// The price shown for a stored price: (p + 0.01) / PriceFactor, taken to
// PriceDecimals places (halves to even).
double ConvertPrice(std::int32_t stored);

// The height list H of the series' section; empty when missing.
std::string PriceListHeights(std::int32_t thickness, bool seriesQLM);
// The same list as HousingSplit reads it, split once for as long as the
// list stays as it is: its blank-separated tokens from the first on that
// are whole numbers in at most nine digits, and whether any other token
// follows them (which only the user's number format can read).
struct PlainHeightList {
  std::vector<std::int32_t> heights;
  bool more = false;
};
// Holds until the next call into the price list.
const PlainHeightList& PlainPriceListHeights(std::int32_t thickness, bool seriesQLM);

// Where the price list ends when it was cut short and the prices of the
// series (thickness, QLM or QN) stood in its broken end or behind it
// ("[QLM200QPZ] 750_550"); empty otherwise. ConfigurationPrice gives such
// a series no price.
std::string PriceListCutOfSeries(std::int32_t thickness, bool seriesQLM);

// The list price of a configuration in stored price units, or -1 when it
// has no price (a base price of a module or part missing or not above 0).
// A QLM silencer too wide for one housing (or with the width split
// forced) is priced as two silencers; one longer than 1500 mm as two
// lengths; a QLM silencer higher than one housing as two stacked modules
// and a QN column as its modules.
std::int32_t ConfigurationPrice(std::int32_t kd, std::int32_t height, std::int32_t length,
                                bool perforatedSheet, bool seriesQLM, std::int32_t count,
                                std::int32_t width, bool sealClass3, bool pressureClass2,
                                std::int32_t profileNumber, bool forcedWidthSplit);

// Price of one U-cap of the thickness, -1 when missing.
std::int32_t UCapPrice(std::int32_t thickness);
// Counter-frame price of the next listed width and height, -1 when missing.
std::int32_t FramePrice(std::int32_t width, std::int32_t height);

}  // namespace snx
