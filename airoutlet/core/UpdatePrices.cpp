#include "airoutlet/core/UpdatePrices.h"

#include <cstdint>
#include <iostream>

#include "airoutlet/core/PositionSection.h"
#include "airoutlet/core/Start.h"
#include "airoutlet/model/OrderCode.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

std::vector<std::string> RepricePositions() {
  std::vector<std::string> unpriced;
  std::string names = IniGetSectionNames(gProjectFile);
  const double factor = PriceFactor();
  const int decimals = PriceDecimals();
  while (!names.empty()) {
    std::string section = SplitFirst(names, "\n");
    if (!section.empty() && section.back() == '\r') section.pop_back();
    if (section.empty() || !IsOwnPositionName(section)) continue;
    if (IniGetValue(section, "BEST", "", 0, gProjectFile).empty()) continue;

    std::int16_t typeId = 0, variant = -1, size = -1, supply = -1, ceiling = -1, round = 0, grid = 0;
    std::int32_t price = -1;
    try {
      DecodeOrderCode(section, typeId, variant, size, supply, ceiling, round, grid);
      const std::int16_t neck = vb::CInt(vb::Val(IniGetValue(section, "STUT", "0", 0, gProjectFile)));
      const std::string sizeKey = IniGetValue(section, "Size", "", 0, gProjectFile);
      if (!sizeKey.empty() && (typeId == 4 || typeId == 5)) size = vb::CInt(vb::Val(sizeKey));
      // The order code of types 7 to 13 cannot tell a grid from a nominal
      // size of 600 or 800; the grid list choice of the stored inputs can.
      const std::string inputs = IniGetValue(section, "Eingaben", "", 0, gProjectFile);
      if (typeId >= 7 && typeId <= 13) grid = static_cast<std::int16_t>(GridSizeOfInputs(inputs));
      // The order code writes the standard front as "ST", which does not
      // read back as a kind; the stored inputs hold the kind as chosen.
      OutletOptions.FrontColourKind = FrontColourKindOfInputs(
          inputs, IniGetValue(section, "Version", "", 0, gProjectFile), OutletOptions.FrontColourKind);
      price = ConfigurationPrice(typeId, variant, size, neck, OutletOptions.FrontColourKind,
                                 OutletOptions.BoxColourKind, grid, round, supply);
    } catch (const vb::Error&) {
      // An order code this version cannot read: the position keeps its
      // prices and the run goes on with the others.
      unpriced.push_back(section);
      continue;
    }
    if (price < 0) {
      // No price for the configuration: no price is better than a
      // negative one.
      IniPutValue(section, "Preis", "", gProjectFile);
      IniPutValue(section, "Prei1", "", gProjectFile);
      unpriced.push_back(section);
      continue;
    }
    const double quantity = vb::Val(IniGetValue(section, "Anzahl", "1", 0, gProjectFile));
    IniPutValue(section, "Preis", PositionPriceText(price * quantity / factor, decimals), gProjectFile);
    IniPutValue(section, "Prei1", PositionPriceText(price / factor, decimals), gProjectFile);
  }
  gIniFlush(gProjectFile);
  return unpriced;
}

void UpdatePrices() {
  // The run is hidden; what it could not price is left for the log.
  for (const std::string& section : RepricePositions())
    std::cerr << "ARX_DIM -pu: " << section << ": not priced\n";
}
