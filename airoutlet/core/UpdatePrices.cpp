#include "airoutlet/core/UpdatePrices.h"

#include <cmath>
#include <cstdint>
#include <exception>

#include "airoutlet/core/PositionSection.h"
#include "airoutlet/core/Start.h"
#include "airoutlet/model/OrderCode.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/console.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

namespace {

// A position that cannot be priced soundly: it keeps its prices, and the
// reason goes to the run's report.
struct Unpriceable {
  std::string reason;
};

std::string Value(const std::string& section, const char* key, const char* def = "") {
  return IniGetValue(section, key, def, 0, gProjectFile);
}

// The price text of a value, when the price format holds it: fifteen
// significant digits at most, so that what is written is what was
// computed.
std::string PriceText(double value, int decimals, const char* what) {
  const double limit = 1e15 / vb::PowerOfTen(decimals < 0 ? 0 : decimals);
  if (!std::isfinite(value) || std::fabs(value) >= limit)
    throw Unpriceable{std::string(what) + " beyond the price format"};
  return PositionPriceText(value, decimals);
}

// The list price of a stored position, -1 when the list has none.
std::int32_t ListPrice(const std::string& section) {
  std::int16_t typeId = 0, variant = -1, size = -1, supply = -1, ceiling = -1, round = 0, grid = 0;
  DecodeOrderCode(section, typeId, variant, size, supply, ceiling, round, grid);
  // A code that does not fit its type's layout leaves the variant or the
  // size unknown; pricing it would price something else.
  if (typeId < 2 || typeId > 15 || variant < 0 || size < 0)
    throw Unpriceable{"order code does not decode (TYP=" + Value(section, "TYP") + ", BEST=" +
                      Value(section, "BEST") + ")"};
  const std::int16_t neck = vb::CInt(vb::Val(Value(section, "STUT", "0")));
  const std::string sizeKey = Value(section, "Size");
  if (!sizeKey.empty() && (typeId == 4 || typeId == 5)) size = vb::CInt(vb::Val(sizeKey));
  // The order code of types 7 to 13 cannot tell a grid from a nominal
  // size of 600 or 800; the grid list choice of the stored inputs can.
  const std::string inputs = Value(section, "Eingaben");
  if (typeId >= 7 && typeId <= 13) grid = static_cast<std::int16_t>(GridSizeOfInputs(inputs));
  // The order code writes the standard front as "ST", which does not
  // read back as a kind; the stored inputs hold the kind as chosen.
  OutletOptions.FrontColourKind =
      FrontColourKindOfInputs(inputs, Value(section, "Version"), OutletOptions.FrontColourKind);
  return ConfigurationPrice(typeId, variant, size, neck, OutletOptions.FrontColourKind,
                            OutletOptions.BoxColourKind, grid, round, supply);
}

void Complain(const std::string& what) { con::Err("ARX_DIM -pu: " + what + "\n"); }

// The run itself: the sections not priced soundly go to `unpriced`, a line
// for each to `problems`. False when the file could not be written.
bool Reprice(std::vector<std::string>& unpriced, std::vector<std::string>* problems) {
  const std::string names = IniGetSectionNames(gProjectFile);
  const double factor = PriceFactor();
  const int decimals = PriceDecimals();
  // The names one line at a time, read where they stand: cutting each one
  // off the front of the list would move the rest of it every time.
  std::string section;
  for (size_t from = 0; from < names.size();) {
    const size_t cut = names.find('\n', from);
    const size_t end = cut == std::string::npos ? names.size() : cut;
    section.assign(names, from, end - from);
    from = end + 1;
    if (!section.empty() && section.back() == '\r') section.pop_back();
    if (section.empty() || !IsOwnPositionName(section)) continue;
    if (Value(section, "BEST").empty()) continue;

    // Everything is computed before anything is written: a position either
    // gets both prices or keeps both.
    std::string total, unit;
    try {
      const std::int32_t price = ListPrice(section);
      if (price >= 0) {
        const double quantity = vb::Val(Value(section, "Anzahl", "1"));
        if (!(quantity > 0)) throw Unpriceable{"quantity " + Value(section, "Anzahl") + " is not above zero"};
        total = PriceText(price * quantity / factor, decimals, "total");
        unit = PriceText(price / factor, decimals, "unit price");
      }
    } catch (const Unpriceable& u) {
      unpriced.push_back(section);
      if (problems) problems->push_back(section + ": " + u.reason + "; prices kept");
      continue;
    } catch (const std::exception& e) {
      // A value this version cannot read (an overflow, a list index out of
      // range): the position keeps its prices and the run goes on.
      unpriced.push_back(section);
      if (problems) problems->push_back(section + ": cannot be read (" + e.what() + "); prices kept");
      continue;
    }
    if (total.empty()) {
      // No price for the configuration: no price is better than a
      // negative one.
      unpriced.push_back(section);
      if (problems) problems->push_back(section + ": the price list has no price for it; prices emptied");
    }
    IniPutValue(section, "Preis", total, gProjectFile);
    IniPutValue(section, "Prei1", unit, gProjectFile);
  }
  return gIniFlush(gProjectFile);
}

}  // namespace

std::vector<std::string> RepricePositions(std::vector<std::string>* problems) {
  std::vector<std::string> unpriced;
  if (!Reprice(unpriced, problems) && problems) problems->push_back(gProjectFile + ": cannot be written");
  return unpriced;
}

RepricingExit RunRepricing() {
  if (gProjectFile.empty() || !os::FileExists(gProjectFile)) {
    Complain(gProjectFile + ": project file not found");
    return kRepricingFailed;
  }
  if (!IniFileRead(gProjectFile)) {
    Complain(gProjectFile + ": project file cannot be read");
    return kRepricingFailed;
  }
  // Without its price list every price would be emptied: change nothing.
  const std::string list = IniGetValue("ABOUT", "PRFILE", "", 0, gProjectFile);
  if (gPriceFile.empty() || !IniFileRead(gPriceFile)) {
    Complain(gProjectFile + ": price list \"" + list + "\" " +
             (gPriceFile.empty() || !fsys::Current().Stat(gPriceFile).exists ? "not found" : "cannot be read") +
             "; nothing changed");
    return kRepricingFailed;
  }
  std::vector<std::string> problems;
  std::vector<std::string> unpriced;
  bool written = false;
  try {
    written = Reprice(unpriced, &problems);
  } catch (const std::exception& e) {
    // The price list's header cannot be read (DECIMALS beyond range, ...);
    // nothing has been changed on disk.
    Complain(gProjectFile + ": " + e.what() + "; nothing changed");
    return kRepricingFailed;
  }
  for (const std::string& p : problems) Complain(p);
  if (!written) {
    Complain(gProjectFile + ": project file cannot be written; nothing changed");
    return kRepricingFailed;
  }
  return unpriced.empty() ? kRepricingDone : kRepricingIncomplete;
}

void UpdatePrices() { RunRepricing(); }
