#include "foundation/PriceListHeader.h"

#include "foundation/PositionTotal.h"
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
  return ListUnitPrice(listPrice, list.Factor, list.Decimals);
}

namespace {

// A header value as the list writes it: blanks around it do not count.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Digits with at most one decimal comma or point and at least one digit
// other than 0: no sign, no exponent, no text.
bool PositiveNumber(std::string_view text) {
  bool mark = false, digit = false, nonZero = false;
  for (char c : text) {
    if (c == ',' || c == '.') {
      if (mark) return false;
      mark = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      nonZero = nonZero || c != '0';
    } else {
      return false;
    }
  }
  return digit && nonZero;
}

bool WholeNumberUpTo(std::string_view text, int most) {
  if (text.empty() || text.size() > 3) return false;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n <= most;
}

// No header value is "\x01": it marks a key the list does not have.
constexpr const char* kMissing = "\x01";

}  // namespace

std::string PriceListFault(const std::string& path, bool (*pricesFrom)(std::string_view section)) {
  const std::string names = IniGetSectionNames(path);
  // Without a test of the sections any section will do.
  bool head = false, prices = !pricesFrom;
  for (size_t from = 0; from < names.size();) {
    const size_t cut = names.find('\n', from);
    const size_t end = cut == std::string::npos ? names.size() : cut;
    std::string_view name(names.data() + from, end - from);
    from = end + 1;
    if (!name.empty() && name.back() == '\r') name.remove_suffix(1);
    head = head || vb::UCase(std::string(name)) == "GLOBAL";
    prices = prices || pricesFrom(name);
  }
  if (!head) return "has no [GLOBAL] head: no price list";
  if (!prices) return "holds none of the program's price sections";
  const std::string factor = IniGetValue("GLOBAL", "FAKTOR", kMissing, 0, path);
  if (factor != kMissing && !PositiveNumber(Trimmed(factor)))
    return "FAKTOR \"" + factor + "\" is no positive number";
  const std::string decimals = IniGetValue("GLOBAL", "DECIMALS", kMissing, 0, path);
  if (decimals != kMissing && !WholeNumberUpTo(Trimmed(decimals), kMaxPriceDecimals))
    return "DECIMALS \"" + decimals + "\" is no whole number from 0 to " + std::to_string(kMaxPriceDecimals);
  return {};
}
