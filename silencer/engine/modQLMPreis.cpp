#include "silencer/engine/modQLMPreis.h"

#include <optional>
#include <vector>

#include "foundation/modIniIO.h"
#include "foundation/LvxShared.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/HousingSplit.h"

namespace snx {

namespace {

std::string PriceValue(const std::string& section, const std::string& key, const std::string& def = "") {
  return IniGetValue(section, key, def, 0, gPriceFile);
}

std::string SeriesSection(std::int32_t thickness, bool seriesQLM) {
  return seriesQLM ? "QLM" + std::to_string(thickness) + "QPZ" : "QN" + std::to_string(thickness);
}

// The first value of a blank-separated ascending list that is at least
// `wanted`, as the list writes it, or the last value; `index` gets its
// position from 0.
std::string ListEntry(const std::string& list, double wanted, int& index) {
  std::vector<std::string> values;
  for (const std::string& v : vb::Split(list, " "))
    if (!v.empty()) values.push_back(v);
  if (values.empty()) values.push_back("0");
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (vb::Val(values[i]) >= wanted) {
      index = static_cast<int>(i);
      return values[i];
    }
  }
  index = static_cast<int>(values.size()) - 1;
  return values.back();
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
      const std::string lengthKey = ListEntry(PriceValue(section, "L", "0"), c.length, lengthIndex);
      if (c.perforated) extra.Apply("LochBl");
      int heightIndex = 0;
      const std::string heightKey = ListEntry(PriceValue(section, "H", "0"), moduleHeight, heightIndex);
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

std::string PriceTitle() { return PriceValue("GLOBAL", "TITEL", "?"); }

std::string PriceUnit() { return PriceValue("GLOBAL", "EINHEIT", "##"); }

double PriceFactor() {
  const double factor = vb::Val(vb::Replace(PriceValue("GLOBAL", "FAKTOR", "1"), ",", "."));
  return factor == 0 ? 1 : factor;
}

std::int16_t PriceDecimals() { return vb::CInt(vb::Val(PriceValue("GLOBAL", "DECIMALS", "2"))); }

double ConvertPrice(std::int32_t stored) {
  return vb::Round((stored + 0.01) / PriceFactor(), PriceDecimals());
}

std::string PriceListHeights(std::int32_t thickness, bool seriesQLM) {
  return PriceValue(SeriesSection(thickness, seriesQLM), "H");
}

std::int32_t ConfigurationPrice(std::int32_t kd, std::int32_t height, std::int32_t length,
                                bool perforatedSheet, bool seriesQLM, std::int32_t count,
                                std::int32_t width, bool sealClass3, bool pressureClass2,
                                std::int32_t profileNumber, bool forcedWidthSplit) {
  const std::optional<double> price =
      PriceOf({kd, height, length, perforatedSheet, seriesQLM, count, width, sealClass3, pressureClass2,
               profileNumber, forcedWidthSplit});
  return price ? vb::CLng(*price) : -1;
}

std::int32_t UCapPrice(std::int32_t thickness) {
  return vb::CLng(vb::Val(PriceValue(SeriesSection(thickness, false), "UKapp", "-1")));
}

std::int32_t FramePrice(std::int32_t width, std::int32_t height) {
  int widthIndex = 0;
  ListEntry(PriceValue("V10", "B"), width, widthIndex);
  int heightIndex = 0;
  const std::string heightKey = ListEntry(PriceValue("V10", "H"), height, heightIndex);
  return lvx::NthNumber(static_cast<std::int16_t>(widthIndex), PriceValue("V10", heightKey, "-1") + " -1");
}

}  // namespace snx
