#include "silencerlist/core/ListPrices.h"

#include "foundation/LvxShared.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbruntime.h"
#include "foundation/modProfile.h"

namespace snxlist {

namespace {

std::string gFile;
std::string gFormat = "#,##0.00";

// A value of the list with room for `room` characters.
std::string Value(const std::string& section, const std::string& key, const std::string& defaultValue,
                  int room) {
  return ProfileGetValue(section, key, defaultValue, room + 1, gFile);
}

// The fields of a blank-separated list, counted from 0: the first whose
// number is at least `wanted`, else the last one.
int FieldAtLeast(const std::string& list, std::int32_t wanted, std::string* text = nullptr) {
  std::string rest = vb::Trim(vb::Replace(list, "\t", " "));
  int index = 0;
  for (;;) {
    const size_t blank = rest.find(' ');
    const std::string field = blank == std::string::npos ? rest : rest.substr(0, blank);
    if (text) *text = field;
    if (blank == std::string::npos || vb::Val(field) >= wanted) return index;
    rest = vb::LTrim(rest.substr(blank + 1));
    ++index;
  }
}

}  // namespace

void SetPriceFile(const std::string& path) {
  gFile = path;
  const int decimals = PriceDecimals();
  // An amount below 1 keeps its units digit: an offer reading ",18 EUR"
  // looks like a price that lost its front.
  gFormat = "#,##0." + std::string(static_cast<size_t>(decimals > 0 ? decimals : 0), '0');
}

const std::string& PriceFile() { return gFile; }
const std::string& PriceNumberFormat() { return gFormat; }

// The whole title: its edition stands at its end.
std::string PriceTitle() { return Value("GLOBAL", "TITEL", "?", 255); }
std::string PriceUnit() { return Value("GLOBAL", "EINHEIT", "##", 7); }

double PriceFactor() {
  const double f = vb::Val(vb::Replace(Value("GLOBAL", "FAKTOR", "1", 7), ",", "."));
  return f == 0 ? 1 : f;
}

std::int16_t PriceDecimals() { return vb::CInt(vb::Val(Value("GLOBAL", "DECIMALS", "2", 7))); }
std::string PriceMode() { return Value("GLOBAL", "MODUS", "NETTO", 19); }

double ConvertPrice(std::int32_t stored) {
  const int decimals = PriceDecimals();
  return vb::Round(stored / PriceFactor(), decimals > 0 ? decimals : 0);
}

std::int32_t CapPrice(std::int32_t thickness) {
  return vb::CLng(vb::Val(Value("QN" + std::to_string(thickness), "UKapp", "-1", 7)));
}

std::int32_t TablePrice(std::int32_t width, std::int32_t height) {
  const int column = FieldAtLeast(Value("V10", "B", "", 63), width);
  std::string rowKey;
  FieldAtLeast(Value("V10", "H", "", 63), height, &rowKey);
  const std::string row = (rowKey.empty() ? std::string("-1") : Value("V10", rowKey, "-1", 63)) + " -1";
  return lvx::NthNumber(static_cast<std::int16_t>(column), row);
}

std::string FormatPrice(double amount) { return vb::Format(amount, gFormat); }

}  // namespace snxlist
