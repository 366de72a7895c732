#pragma once
// The project's price list as the tender text tool reads it. The tool
// takes only the currency and the price kind from it, but it takes them
// only from a list the dimensioning programs would price from: a damaged
// list (no [GLOBAL] head, a FAKTOR or DECIMALS no program accepts) is
// refused by name, never read as if it were sound. A list that is not at
// hand (a project brought from another installation) is no damage: the
// files then give the suite's currency and the window says so.
#include <string>
#include <vector>

#include "foundation/PriceListHeader.h"

struct TenderPriceList {
  std::string path;  // in the program folder, named by [ABOUT] PRFILE
  std::string name;  // PRFILE as the project has it
  PriceListProblem problem;
};

TenderPriceList ProjectPriceList(const std::string& project);

// Why the exports that read the project's price list do not write: the
// list's name and its fault in German; empty when the list is sound or
// not at hand.
std::string PriceListRefusal(const std::string& project);

// Raises an error with PriceListRefusal's text when there is one, so that
// no export writes a file from a damaged list.
void RefuseDamagedPriceList(const std::string& project);

// [GLOBAL] EINHEIT of a sound list (room for `room` - 1 characters);
// empty when the list is not at hand or names no currency.
std::string PriceListUnit(const std::string& project, int room);
// [GLOBAL] MODUS of a sound list, "NETTO" by default.
std::string PriceListMode(const std::string& project);

// The suite's currency, which a file gives where the list names none.
inline constexpr const char* kDefaultCurrency = "EUR";
// What the window says after an export that gave the suite's currency
// because the list named none (or was not at hand).
std::string CurrencyAssumedNotice();
// That notice for a GAEB DA 1990 file of the project, when it applies.
std::vector<std::string> Gaeb90Notices(const std::string& project);
