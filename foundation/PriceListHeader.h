#pragma once
// The [GLOBAL] head of a price list as the dimensioning programs read it
// when a list is taken: currency text, divisor of the stored whole-number
// prices and the count of decimals of the shown amount.
#include <cstdint>
#include <string>
#include <string_view>

struct PriceListInfoRecord {
  std::string PriceFile;  // full path of the price list in use
  std::string Unit;       // currency text
  double Factor = 1;      // divisor of list prices, never 0
  std::int16_t Decimals = 2;
  std::string gPriceFormat;  // "#,##0." followed by Decimals zeros
};

// Reads the head of the price list at the path: its unit (default "##"),
// factor (decimal comma or point, default 1, 0 or no number taken as 1)
// and decimals (default 2, a negative count taken as 0, so that prices
// show whole rather than failing), and sets the program-wide gPriceFile
// and gPriceFormat from it.
PriceListInfoRecord TakePriceListHeader(const std::string& path);

// A list price in list units as the shown amount of that list.
double ConvertListPrice(std::int32_t listPrice, const PriceListInfoRecord& list);

// The most decimals a price may have: the classic currency amount the
// prices are summed in keeps four places, and a list asking for more
// shows digits the price does not have.
inline constexpr int kMaxPriceDecimals = 4;

// Why the price list at the path is no list a program can price from;
// empty when it is one. A list is readable when it has its [GLOBAL] head
// and at least one section `pricesFrom` accepts (a section the program
// reads its prices from), a FAKTOR that is a positive number (digits with
// a decimal comma or point) and DECIMALS that are a whole number from 0 to
// kMaxPriceDecimals; a missing FAKTOR or DECIMALS takes its default. A
// file that is no price list (a program file, a language file, a project,
// an empty or cut list) has no head or none of the program's sections.
std::string PriceListFault(const std::string& path, bool (*pricesFrom)(std::string_view section));
