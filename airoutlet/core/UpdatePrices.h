#pragma once
// The batch re-pricing of this program's positions in the open project.
#include <string>
#include <vector>

// Re-prices every position of this program in gProjectFile with the price
// list in use and flushes the file once. Returns the sections it could not
// price: an order code that does not decode (its prices stay as they are)
// or a configuration without a price (its price keys are left empty).
std::vector<std::string> RepricePositions();
