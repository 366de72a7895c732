#include "silencer/engine/modQLMPreis.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/modIniIO.h"
#include "foundation/LvxShared.h"
#include "foundation/PriceValueMemo.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/HousingSplit.h"

namespace snx {

namespace {

// A blank-separated ascending list of the price list (a row of lengths,
// heights or widths): each value as the list writes it, with its number.
struct PriceListRow {
  std::vector<std::pair<double, std::string>> values;
};

// The price list's values and lists, each read from the INI cache once for
// as long as the list's cached contents stay as they are (the cache's
// generation of the file): a re-pricing run reads the same few keys for
// every position.
class PriceListMemo {
 public:
  // The value of the key; nullptr when the key (or the section) is missing.
  const std::string* Find(const std::string& section, std::string_view key) { return values_.Find(section, key); }
  // Emptied when the price list is another or was read again: each entry
  // point of the price list asks once, before it reads.
  PriceListMemo& Check() {
    if (!values_.Check(gPriceFile)) return *this;
    lists_.clear();
    factor_.reset();
    decimals_.reset();
    return *this;
  }
  std::unordered_map<std::string, PriceListRow>& Lists() { return lists_; }
  // [GLOBAL] FAKTOR and DECIMALS as read (see PriceFactor, PriceDecimals).
  std::optional<double> factor_;
  std::optional<std::int16_t> decimals_;

 private:
  PriceValueMemo values_;
  std::unordered_map<std::string, PriceListRow> lists_;
};

PriceListMemo& Memo();

std::string PriceValue(const std::string& section, std::string_view key, const std::string& def = "") {
  const std::string* value = Memo().Find(section, key);
  return value ? *value : def;
}

std::string SeriesSection(std::int32_t thickness, bool seriesQLM) {
  return seriesQLM ? "QLM" + std::to_string(thickness) + "QPZ" : "QN" + std::to_string(thickness);
}

PriceListMemo& Memo() {
  static PriceListMemo memo;
  return memo;
}

// The list of the key, split once (a missing list reads as "0").
const PriceListRow& ListOf(const std::string& section, const char* key) {
  auto& lists = Memo().Lists();
  std::string name = section;
  name += '\n';
  name += key;
  auto it = lists.find(name);
  if (it != lists.end()) return it->second;
  PriceListRow row;
  for (const std::string& v : vb::Split(PriceValue(section, key), " "))
    if (!v.empty()) row.values.emplace_back(vb::Val(v), v);
  if (row.values.empty()) row.values.emplace_back(0.0, "0");
  return lists.emplace(std::move(name), std::move(row)).first->second;
}

// The first value of the list that is at least `wanted`, as the list
// writes it, or the last value; `index` gets its position from 0. A
// missing list reads as "0".
const std::string& ListEntry(const PriceListRow& list, double wanted, int& index) {
  const auto& values = list.values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i].first >= wanted) {
      index = static_cast<int>(i);
      return values[i].second;
    }
  }
  index = static_cast<int>(values.size()) - 1;
  return values.back().second;
}

// Percentage surcharges multiply the factor (10000 is 100 %), amounts
// add up apart from the base price.
struct Surcharges {
  const std::string& section;
  double factor = 10000;
  double amount = 0;

  void Apply(const std::string& key) {
    const std::string text = PriceValue(section, key);
    const double value = vb::Val(text);
    if (vb::Right(text, 1) == "%")
      factor = vb::CLng((value + 100) * factor / 100);
    else
      amount = vb::CLng(amount + value);
  }
};

struct Configuration {
  std::int32_t kd, height, length;
  bool perforated, qlm;
  std::int32_t count, width;
  bool seal3, pressure2;
  std::int32_t profile;
  bool forcedWidthSplit;
};

// The price of a configuration, or nothing when a base price of one of
// its parts or modules is missing or not above 0.
std::optional<double> PriceOf(const Configuration& c) {
  const std::string section = SeriesSection(c.kd, c.qlm);
  const std::int32_t passedCount = c.qlm ? c.count : 1;
  Surcharges extra{section};
  double price = 0;
  bool complete = true;

  auto addPart = [&](Configuration part) {
    part.forcedWidthSplit = false;
    const std::optional<double> p = PriceOf(part);
    if (p) price += *p;
    else complete = false;
  };

  if (c.qlm && (c.width > (c.kd + 100) * 8 || c.forcedWidthSplit) && c.count > 1) {
    // Two silencers side by side, each with its share of the splitters.
    const std::int32_t k = c.count / 2;
    const std::int32_t firstWidth = vb::CLng(static_cast<double>(c.width - 10) * k / c.count);
    Configuration left = c, right = c;
    left.count = k;
    left.width = firstWidth;
    right.count = c.count - k;
    right.width = c.width - 10 - firstWidth;
    addPart(left);
    addPart(right);
  } else if (c.length > 1500) {
    const std::int32_t first = LengthSplitPart(c.length);
    Configuration front = c, back = c;
    front.length = first;
    front.count = passedCount;
    back.length = c.length - first;
    back.count = passedCount;
    addPart(front);
    addPart(back);
  } else {
    std::vector<std::int32_t> modules;
    if (c.qlm) {
      const std::int32_t lower = HeightSplitPart(c.height, c.kd);
      if (lower == 0) modules = {c.height};
      else modules = {lower, c.height - 10 - lower};
    } else {
      ModuleHeightArray heights{};
      const std::int16_t last = ModuleHeights(c.height, c.kd, heights);
      modules.assign(heights.begin(), heights.begin() + last + 1);
    }
    for (const std::int32_t moduleHeight : modules) {
      extra.factor = 10000;
      int lengthIndex = 0;
      const std::string lengthKey = ListEntry(ListOf(section, "L"), c.length, lengthIndex);
      if (c.perforated) extra.Apply("LochBl");
      int heightIndex = 0;
      const std::string heightKey = ListEntry(ListOf(section, "H"), moduleHeight, heightIndex);
      double base = 0;
      if (c.qlm) {
        base = lvx::NthNumber(static_cast<std::int16_t>(passedCount - 1),
                              PriceValue(section, lengthKey + "_" + heightKey, "0"));
        price += base;
        if (c.width > 2 * c.count * c.kd) extra.Apply("BigS");
        if (c.seal3) extra.Apply("Dicht3");
        extra.Apply("Prof" + std::to_string(c.profile));
        if (c.pressure2) extra.Apply("Druck2");
      } else {
        base = lvx::NthNumber(static_cast<std::int16_t>(heightIndex), PriceValue(section, lengthKey, "0"));
        price += vb::Fix(base * extra.factor / 10000 + 0.5);
      }
      if (base <= 0) complete = false;
    }
  }
  if (!complete) return std::nullopt;
  if (c.qlm)
    price = vb::Fix(extra.factor / 10000 * price + 0.5);
  else
    price = price * c.count;
  return price + extra.amount;
}

}  // namespace

void SetPriceFile(const std::string& path) {
  gPriceFile = path;
  const std::int16_t decimals = PriceDecimals();
  gPriceFormat = "#,###." + std::string(decimals > 0 ? decimals : 0, '0');
}

std::string PriceTitle() {
  Memo().Check();
  return PriceValue("GLOBAL", "TITEL", "?");
}

std::string PriceUnit() {
  Memo().Check();
  return PriceValue("GLOBAL", "EINHEIT", "##");
}

double PriceFactor() {
  PriceListMemo& memo = Memo().Check();
  if (!memo.factor_) {
    const double factor = vb::Val(vb::Replace(PriceValue("GLOBAL", "FAKTOR", "1"), ",", "."));
    memo.factor_ = factor == 0 ? 1 : factor;
  }
  return *memo.factor_;
}

std::int16_t PriceDecimals() {
  PriceListMemo& memo = Memo().Check();
  if (!memo.decimals_) memo.decimals_ = vb::CInt(vb::Val(PriceValue("GLOBAL", "DECIMALS", "2")));
  return *memo.decimals_;
}

double ConvertPrice(std::int32_t stored) {
  return vb::Round((stored + 0.01) / PriceFactor(), PriceDecimals());
}

std::string PriceListHeights(std::int32_t thickness, bool seriesQLM) {
  Memo().Check();
  return PriceValue(SeriesSection(thickness, seriesQLM), "H");
}

std::int32_t ConfigurationPrice(std::int32_t kd, std::int32_t height, std::int32_t length,
                                bool perforatedSheet, bool seriesQLM, std::int32_t count,
                                std::int32_t width, bool sealClass3, bool pressureClass2,
                                std::int32_t profileNumber, bool forcedWidthSplit) {
  Memo().Check();
  const std::optional<double> price =
      PriceOf({kd, height, length, perforatedSheet, seriesQLM, count, width, sealClass3, pressureClass2,
               profileNumber, forcedWidthSplit});
  return price ? vb::CLng(*price) : -1;
}

std::int32_t UCapPrice(std::int32_t thickness) {
  Memo().Check();
  return vb::CLng(vb::Val(PriceValue(SeriesSection(thickness, false), "UKapp", "-1")));
}

std::int32_t FramePrice(std::int32_t width, std::int32_t height) {
  Memo().Check();
  int widthIndex = 0;
  ListEntry(ListOf("V10", "B"), width, widthIndex);
  int heightIndex = 0;
  const std::string heightKey = ListEntry(ListOf("V10", "H"), height, heightIndex);
  return lvx::NthNumber(static_cast<std::int16_t>(widthIndex), PriceValue("V10", heightKey, "-1") + " -1");
}

}  // namespace snx
