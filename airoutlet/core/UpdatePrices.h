#pragma once
// The batch re-pricing of this program's positions in the open project.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Repricing.h"

// Re-prices every position of this program in gProjectFile with the price
// list in use and flushes the file once. Returns the sections it could not
// price soundly: an order code, inputs string or quantity that does not
// decode, a quantity that is not above zero, or a total the price format
// cannot hold keep their prices as they are; a configuration without a
// price gets empty price keys. `problems`, when given, receives one line
// per such section saying why.
std::vector<std::string> RepricePositions(std::vector<std::string>* problems = nullptr);

// The outlets' price sections: the swirl diffusers' and the type-15
// sections (XA2R0, XA2KAST, ...).
bool AirOutletPriceSection(std::string_view section);

// How a re-pricing run ended, as the process's exit code tells it.
enum RepricingExit : int {
  kRepricingDone = repricing::kDone,              // every position priced and the file written
  kRepricingFailed = repricing::kFailed,          // nothing could be done: no project, no price list, no write
  kRepricingIncomplete = repricing::kIncomplete,  // written, but some positions kept their prices
};

// The whole run on gProjectFile with the price list SetPriceFile chose:
// checks that both files are there and readable (changing nothing when
// not), re-prices, writes, and prints one line per problem on standard
// error.
RepricingExit RunRepricing();
