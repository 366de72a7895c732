#pragma once
// The price module of the volume flow controller program: the [GLOBAL]
// entries of the price list in use and the list prices of the current
// configuration (ControllerSizeData with the option state) and of its
// accessories, read from the program's sections through the cached INI
// engine on every call. A list price is a whole number in list units; -1
// means "no price". ConvertPrice turns it into the shown amount.
#include <cstdint>
#include <string>

#include "foundation/LvxShared.h"
#include "foundation/PriceListHeader.h"

namespace vcx {

using ::PriceListInfoRecord;
// Written only by SetPriceFile.
extern PriceListInfoRecord PriceListInfo;

// Takes the price list at the path: its unit (default "##"), factor
// (decimal comma or point, default 1, 0 or no number taken as 1) and
// decimals (default 2); also sets the program-wide gPriceFile and
// gPriceFormat.
void SetPriceFile(const std::string& path);
// Where the list taken ends when it was cut short (PriceListCut::Where),
// empty for a whole list.
std::string PriceListCutWhere();
// Whether the last ConfigurationPrice or AccessoryPrice read what a list
// cut short has lost: its price (-1) is then no price of the list but
// one the list cannot give.
bool PriceReadWhatTheCutLost();
// [GLOBAL] TITEL, "?" when missing.
std::string PriceTitle();
std::string PriceUnit();
std::int16_t PriceDecimals();
using lvx::PriceModeText;
// (listPrice + 0.01) / Factor to Decimals places, halves to even.
double ConvertPrice(std::int32_t listPrice);
using lvx::NthNumber;
using lvx::EntryAtLeast;
using lvx::ListEntries;
using lvx::SplitListOnce;

// The value of a key in the cached price list (at most 240 characters),
// empty when missing.
std::string IniGetShort(const std::string& section, const std::string& key, const std::string& file);

// The position from 0 of the first entry of a blank-separated list whose
// number is at least value, or of the last entry; and that entry's text.
std::int32_t SizeIndexAtLeast(const std::string& list, double value);
std::string SizeAtLeast(const std::string& list, double value);

// The list price of the current configuration; -1 without price for the
// controller or its combined silencer, or when it would read what a list
// cut short has lost (PriceReadWhatTheCutLost).
std::int32_t ConfigurationPrice();
// The list price of accessory i (0 to 7) of the current type; -1 when the
// price list has none or i is outside 0 to 7.
std::int32_t AccessoryPrice(std::int32_t i);

}  // namespace vcx
