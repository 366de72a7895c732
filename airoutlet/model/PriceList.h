#pragma once
// The price list of the air outlet program: a PL*.DAT file in the program
// folder, named by the project ([ABOUT] PRFILE), read through the cached INI
// engine. Its [GLOBAL] section holds the header (title, currency unit,
// factor, decimals, price mode); the air outlet prices stand in section
// "DRALL2006" (types 6 to 14) and in the type-15 sections by shape. A price
// entry is a list of whole numbers, one per size or size class; a negative
// stored value means that no price exists. A price in currency units is the
// stored value divided by PriceFactor, rounded to PriceDecimals decimals.
#include <cstdint>
#include <string>

#include "foundation/ProgramContext.h"  // gPriceFile, gPriceFormat
#include "foundation/LvxShared.h"

// gPriceFile (ProgramContext.h), the price list in use, is empty until
// SetPriceFile runs, and every read of an empty path gives its default.

// Takes the price list named by the open project ([ABOUT] PRFILE, a file
// name in the program folder) and sets gPriceFormat to "#,###." followed
// by PriceDecimals zeros (none for a negative value). A PRFILE that is not
// a plain file name (a folder in it, "..") leaves gPriceFile empty: no
// list, every read gives its default. Without PRFILE the path is the
// program folder, which reads as an unreadable file.
void SetPriceFile();
// Takes the price list at `path` (empty: no list) and sets gPriceFormat
// as above.
void SetPriceFile(const std::string& path);
// Where the list SetPriceFile took ends when it was cut short ("[DRALL2006]
// XBZ0"); empty for a whole list. A configuration whose price would read
// the broken line, or a key of the section it ends in or behind it that
// is not there, has no price (ConfigurationPrice -1).
std::string PriceListCutWhere();

// [GLOBAL] TITEL, "?" when missing.
std::string PriceTitle();
// [GLOBAL] EINHEIT, "##" when missing.
std::string PriceUnit();
// [GLOBAL] FAKTOR (decimal comma or point, default 100); 0 is taken as 1.
double PriceFactor();
// [GLOBAL] DECIMALS, default 2.
std::int16_t PriceDecimals();
// The price-mode line and the field reader are the louvre program's, which
// every dimensioning program links.
using lvx::NthNumber;
using lvx::PriceModeText;

// The summed stored values of a configuration with its options, or -1
// when it has no price: a needed price is missing or negative, the price
// list cannot be read, or it has no base price for the configuration (an
// id outside 6 to 15 has none). A missing surcharge adds nothing. Reads
// OutletOptions.Supply, Damper, RoundShape, LipSeal and BoxColourKind; the
// sixth argument is not read. A sum beyond the 32-bit range raises error 6.
std::int32_t ConfigurationPrice(std::int32_t typeId, std::int16_t variantIndex,
                                std::int16_t sizeIndex, std::int16_t neckNumber,
                                std::int32_t frontColourKind, std::int16_t unused,
                                std::int16_t gridSize, std::int16_t roundShape,
                                std::int16_t supply);

// How many times the "RALZ" surcharge counts: 5 (ids 11 to 13) or 4 for a
// size of the 800 class that is not round, else 1.
std::int16_t PriceFieldIndex(std::int16_t typeId, std::int16_t variantIndex,
                             std::int16_t sizeIndex, std::int16_t roundShape);
