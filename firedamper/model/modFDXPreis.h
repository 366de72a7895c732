#pragma once
// The price module of the fire damper program: the [GLOBAL] entries of
// the price list in use and the list prices of the damper under
// evaluation and of each accessory kind, read from the program's sections
// of that file through the cached INI engine, anew on every call, from
// the current DamperTypeData and DamperSelection. A list price is a whole
// number in list units; a negative one means "no price". ConvertPrice
// turns it into the shown price.
#include <cstdint>
#include <string>

#include "foundation/LvxShared.h"
#include "foundation/PriceListHeader.h"

namespace fdx {

using ::PriceListInfoRecord;
// Written only by SetPriceFile.
extern PriceListInfoRecord PriceListInfo;

// Takes the price list at the path: its unit (default "##"), factor
// (decimal comma or point, default 1, 0 taken as 1), decimals (default
// 2) and the display format; also sets the program-wide gPriceFile and
// gPriceFormat.
void SetPriceFile(const std::string& path);
// Whether the price list in use was cut short (FindPriceListCut): then
// the line it ends in reads as missing, and a price that met it, or that
// found none, is no price the list can be trusted with.
bool PriceListIsCut();
// That line as "[QA91VER] 200"; empty for a whole list.
std::string PriceListCutWhere();
// Whether a read met the line a cut list ends in since the last call.
bool TakeCutLineRead();
// [GLOBAL] TITEL of the price list, "?" when missing; read on every call.
std::string PriceTitle();
std::string PriceUnit();
std::int16_t PriceDecimals();
// (p + 0.01) / Factor, to Decimals places with halves to even.
double ConvertPrice(std::int32_t p);
// The number in field n (from 0) of a line of blank- or tab-separated
// numbers; the last field for an n beyond the line.
using lvx::NthNumber;
// Whether the actuator's surcharge name takes the suffix "K" for the
// current type, size and actuator.
bool ActuatorKeyWithK();
// The list price of the damper with its actuator, end switches, options
// and installation frame; negative: no price (a size not available, a
// chosen option without its price entry).
std::int32_t DamperPrice();
// The raw "BH" and "D" entries of the square frame section of accessory
// kind 3 or 43 ("0" when missing); empty for any other kind.
std::string FramePriceBH(std::int32_t kind);
std::string FramePriceD(std::int32_t kind);
// The list price of one piece of the accessory kind for the current
// damper; -1: no price.
std::int32_t AccessoryPrice(std::int32_t kind);

}  // namespace fdx
