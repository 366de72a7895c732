#include "foundation/PriceListHeader.h"

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

PriceListInfoRecord TakePriceListHeader(const std::string& path) {
  PriceListInfoRecord p;
  p.PriceFile = path;
  p.Unit = IniGetValue("GLOBAL", "EINHEIT", "##", 0, path);
  p.Factor = vb::Val(vb::Replace(IniGetValue("GLOBAL", "FAKTOR", "1", 0, path), ",", "."));
  if (p.Factor == 0) p.Factor = 1;
  p.Decimals = vb::CInt(vb::Val(IniGetValue("GLOBAL", "DECIMALS", "2", 0, path)));
  if (p.Decimals < 0) p.Decimals = 0;
  p.gPriceFormat = "#,##0." + std::string(static_cast<std::size_t>(p.Decimals), '0');
  gPriceFile = p.PriceFile;
  gPriceFormat = p.gPriceFormat;
  return p;
}

double ConvertListPrice(std::int32_t listPrice, const PriceListInfoRecord& list) {
  return vb::Round((listPrice + 0.01) / list.Factor, list.Decimals);
}
