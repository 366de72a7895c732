#pragma once
// The silencer list's own small price module. Positions come priced from
// the project file; the list reads only the head of the price list (title,
// unit, decimals, mode) and the two accessories whose prices it shows: the
// deflector caps and the counter frame. Every value is read afresh from
// the file at each call, as the tool programs read their files.
#include <cstdint>
#include <string>

namespace snxlist {

// Sets the price list file, then the price number format from its DECIMALS.
void SetPriceFile(const std::string& path);
const std::string& PriceFile();
// "#,##0." and DECIMALS zeros: digit groups, exactly DECIMALS decimals and
// the units digit also for amounts below 1 ("0,18").
const std::string& PriceNumberFormat();

std::string PriceTitle();
std::string PriceUnit();
// FAKTOR as a number ("," counts as the decimal point); 0 or missing: 1.
double PriceFactor();
std::int16_t PriceDecimals();
std::string PriceMode();

// A stored value as an amount: divided by FAKTOR, rounded to DECIMALS
// places (halves to even). Nothing is added before the division.
double ConvertPrice(std::int32_t stored);
// The stored price of one deflector cap of this splitter thickness; -1
// when the list has none.
std::int32_t CapPrice(std::int32_t thickness);
// The stored price of the counter frame for this width and height (mm):
// the first listed width and height that are at least as large, else the
// last ones; -1 when the list has none.
std::int32_t TablePrice(std::int32_t width, std::int32_t height);

// An amount in the price number format.
std::string FormatPrice(double amount);

}  // namespace snxlist
