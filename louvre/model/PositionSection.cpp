/*
 * Turns a louvre position into the text of its project file section and into the cells of its list
 * row. PositionPrices comes first, since its two texts are stored in the position that both other
 * functions read.
 */
#include "louvre/model/PositionSection.h"

#include "foundation/PositionTotal.h"
#include "louvre/model/PriceList.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

// Val stops at a comma, so "456,78" would be read as 456; the mark has to be replaced before the
// unit price is multiplied.
std::string PointDecimal(const std::string& text) { return vb::Replace(text, ",", "."); }

}  // namespace

StoredPrices PositionPrices(std::int32_t rawUnitPrice, std::int32_t quantity) {
  if (rawUnitPrice < 0) return {};
  // The total as the re-pricing forms it: the quantity times the unit
  // price as written.
  const std::string unit = PointDecimal(vb::Format(ConvertPrice(rawUnitPrice), "0.00"));
  // CStr drops trailing zeros where Format keeps two places: 100000 at factor 100 gives "1000.00"
  // for the unit and "1000" for a total of one.
  return {unit, PointDecimal(vb::CStr(PositionTotal(vb::Val(unit), quantity, 2)))};
}

std::string PositionSectionBody(const LouvrePosition& p) {
  const std::string nl = "\r\n";
  std::string body;
  auto key = [&](const char* name, const std::string& value) {
    if (!body.empty()) body += nl;
    body += std::string(name) + "=" + value;
  };
  key("Version", kLouvrePositionVersion);
  key("Position", p.Number + "^" + p.Kind);
  key("Anzahl", vb::CStr(static_cast<std::int64_t>(p.Quantity)));
  key("Typ", p.Type);
  key("Bm", p.Bm);
  key("Hm", p.Hm);
  key("Lm", p.Lm);
  key("dP", p.dP);
  key("Lw", p.Lw);
  key("va", p.va);
  key("Vol", p.Vol);
  key("kg", p.kg);
  key("Prei1", p.Prices.Unit);
  key("Preis", p.Prices.Total);
  key("SORT", p.Sort);
  key("Eingaben", p.Inputs);
  key("BEST", p.OrderCode);
  return body;
}

std::array<std::string, 14> PositionListTexts(const LouvrePosition& p) {
  return {p.Number, p.Kind, vb::CStr(static_cast<std::int64_t>(p.Quantity)),
          p.Type,   p.Bm,   p.Hm,
          p.Lm,     p.dP,   p.Lw,
          p.va,     p.Vol,  p.kg,
          p.Prices.Unit, p.Prices.Total};
}

}  // namespace lvx
