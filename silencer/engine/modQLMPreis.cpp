#include "silencer/engine/modQLMPreis.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/modIniIO.h"
#include "foundation/LvxShared.h"
#include "foundation/PositionTotal.h"
#include "foundation/PriceListHeader.h"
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

struct SeriesPrices;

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
    series_.clear();
    factor_.reset();
    decimals_.reset();
    cut_ = gPriceFile.empty() ? PriceListCut{} : FindPriceListCut(gPriceFile);
    return *this;
  }
  // Where a list cut short ends when a series' section is the one it ends
  // in, or is not in the list (it may have stood behind the end); empty
  // when the list is whole or the section stands whole before the end.
  bool IsCut() const { return cut_.cut; }
  std::string CutOf(const std::string& section) const {
    return cut_.MayHaveLost(section) ? cut_.Where() : std::string();
  }
  std::unordered_map<std::string, PriceListRow>& Lists() { return lists_; }
  // The prices of the series, read as they are first asked for. Shared:
  // a price being worked out keeps its series even when a read in between
  // finds the list changed and empties the memo.
  std::shared_ptr<SeriesPrices> Series(std::int32_t thickness, bool seriesQLM);
  // [GLOBAL] FAKTOR and DECIMALS as read (see PriceFactor, PriceDecimals).
  std::optional<double> factor_;
  std::optional<std::int16_t> decimals_;

 private:
  PriceValueMemo values_;
  PriceListCut cut_;
  std::unordered_map<std::string, PriceListRow> lists_;
  std::vector<std::shared_ptr<SeriesPrices>> series_;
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

// The list of the key as the section writes it, split into its values (a
// missing list reads as "0").
PriceListRow ReadList(const std::string& section, const char* key) {
  PriceListRow row;
  for (const std::string& v : vb::Split(PriceValue(section, key), " "))
    if (!v.empty()) row.values.emplace_back(vb::Val(v), v);
  if (row.values.empty()) row.values.emplace_back(0.0, "0");
  return row;
}

// The list of the key, split once.
const PriceListRow& ListOf(const std::string& section, const char* key) {
  auto& lists = Memo().Lists();
  std::string name = section;
  name += '\n';
  name += key;
  auto it = lists.find(name);
  if (it != lists.end()) return it->second;
  return lists.emplace(std::move(name), ReadList(section, key)).first->second;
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

// A surcharge as the list writes it: an amount in stored price units, or a
// percentage of the base price when its text ends in "%"; a missing one
// is an amount of 0.
struct Surcharge {
  double value = 0;
  bool percent = false;
};

Surcharge ReadSurcharge(const std::string& section, const std::string& key) {
  const std::string text = PriceValue(section, key);
  return {vb::Val(text), vb::Right(text, 1) == "%"};
}

// A row of base prices (a length and height of the series QLM, a length
// of the series QN; "0" when the list has none) and the numbers taken from
// it, each as lvx::NthNumber reads it and kept once read.
struct PriceRow {
  std::string text;
  // By field index + 1; [0] for any index below 0 (the first character).
  std::vector<std::optional<std::int32_t>> numbers;

  std::int32_t Number(std::int16_t n) {
    const std::size_t slot = n < 0 ? 0 : static_cast<std::size_t>(n) + 1;
    if (slot >= numbers.size()) numbers.resize(slot + 1);
    if (!numbers[slot]) numbers[slot] = lvx::NthNumber(n, text);
    return *numbers[slot];
  }
};

// What the prices of one series read of its section, each part read when
// first asked for: the length and height lists, the base price rows by
// the index of their length (and height) in the lists, the surcharges.
struct SeriesPrices {
  std::int32_t thickness = 0;
  bool qlm = false;
  std::string section;
  PriceListRow lengths, heights;
  // By length index (times the number of heights, plus the height index
  // for QLM): only the rows asked for, however long the lists are.
  std::unordered_map<std::size_t, PriceRow> rows;
  std::optional<Surcharge> perforated, bigSplitters, sealClass3, pressureClass2;
  std::vector<std::pair<std::int32_t, Surcharge>> profiles;
  // The height list as HeightSplitPart walks it (PlainPriceListHeights).
  std::optional<PlainHeightList> plainHeights;

  SeriesPrices(std::int32_t kd, bool seriesQLM)
      : thickness(kd), qlm(seriesQLM), section(SeriesSection(kd, seriesQLM)), lengths(ReadList(section, "L")),
        heights(ReadList(section, "H")) {}

  // The row of the length (and for QLM the height) of these indexes.
  PriceRow& Row(int lengthIndex, int heightIndex) {
    const std::size_t slot = static_cast<std::size_t>(lengthIndex) * (qlm ? heights.values.size() : 1) +
                             static_cast<std::size_t>(qlm ? heightIndex : 0);
    auto it = rows.find(slot);
    if (it != rows.end()) return it->second;
    const std::string& lengthKey = lengths.values[static_cast<std::size_t>(lengthIndex)].second;
    const std::string key =
        qlm ? lengthKey + "_" + heights.values[static_cast<std::size_t>(heightIndex)].second : lengthKey;
    return rows.emplace(slot, PriceRow{PriceValue(section, key, "0"), {}}).first->second;
  }

  const Surcharge& Of(std::optional<Surcharge>& surcharge, const char* key) {
    if (!surcharge) surcharge = ReadSurcharge(section, key);
    return *surcharge;
  }
  const Surcharge& Profile(std::int32_t profile) {
    for (const auto& [number, surcharge] : profiles)
      if (number == profile) return surcharge;
    return profiles.emplace_back(profile, ReadSurcharge(section, "Prof" + std::to_string(profile))).second;
  }
};

std::shared_ptr<SeriesPrices> PriceListMemo::Series(std::int32_t thickness, bool seriesQLM) {
  for (const auto& s : series_)
    if (s->thickness == thickness && s->qlm == seriesQLM) return s;
  return series_.emplace_back(std::make_shared<SeriesPrices>(thickness, seriesQLM));
}

// Percentage surcharges multiply the factor (10000 is 100 %), amounts
// add up apart from the base price.
struct Surcharges {
  double factor = 10000;
  double amount = 0;

  void Apply(const Surcharge& s) {
    if (s.percent)
      factor = vb::CLng((s.value + 100) * factor / 100);
    else
      amount = vb::CLng(amount + s.value);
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

// The price of a configuration of the series, or nothing when a base
// price of one of its parts or modules is missing or not above 0.
std::optional<double> PriceOf(SeriesPrices& series, const Configuration& c) {
  const std::int32_t passedCount = c.qlm ? c.count : 1;
  Surcharges extra;
  double price = 0;
  bool complete = true;

  auto addPart = [&](Configuration part) {
    part.forcedWidthSplit = false;
    const std::optional<double> p = PriceOf(series, part);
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
    ModuleHeightArray modules{};
    std::int16_t last = 0;
    if (c.qlm) {
      const std::int32_t lower = HeightSplitPart(c.height, c.kd);
      if (lower == 0) {
        modules[0] = c.height;
      } else {
        modules[0] = lower;
        modules[1] = c.height - 10 - lower;
        last = 1;
      }
    } else {
      last = ModuleHeights(c.height, c.kd, modules);
    }
    for (int m = 0; m <= last; ++m) {
      const std::int32_t moduleHeight = modules[static_cast<std::size_t>(m)];
      extra.factor = 10000;
      int lengthIndex = 0;
      ListEntry(series.lengths, c.length, lengthIndex);
      if (c.perforated) extra.Apply(series.Of(series.perforated, "LochBl"));
      int heightIndex = 0;
      ListEntry(series.heights, moduleHeight, heightIndex);
      PriceRow& row = series.Row(lengthIndex, heightIndex);
      double base = 0;
      if (c.qlm) {
        base = row.Number(static_cast<std::int16_t>(passedCount - 1));
        price += base;
        if (c.width > 2 * c.count * c.kd) extra.Apply(series.Of(series.bigSplitters, "BigS"));
        if (c.seal3) extra.Apply(series.Of(series.sealClass3, "Dicht3"));
        extra.Apply(series.Profile(c.profile));
        if (c.pressure2) extra.Apply(series.Of(series.pressureClass2, "Druck2"));
      } else {
        base = row.Number(static_cast<std::int16_t>(heightIndex));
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
  return ListUnitPrice(stored, PriceFactor(), PriceDecimals());
}

std::string PriceListHeights(std::int32_t thickness, bool seriesQLM) {
  Memo().Check();
  return PriceValue(SeriesSection(thickness, seriesQLM), "H");
}

const PlainHeightList& PlainPriceListHeights(std::int32_t thickness, bool seriesQLM) {
  SeriesPrices& series = *Memo().Check().Series(thickness, seriesQLM);
  if (!series.plainHeights) {
    PlainHeightList list;
    std::string text = PriceValue(series.section, "H");
    while (!text.empty()) {
      const std::string token = SplitFirst(text, " ");
      if (token.empty()) continue;
      if (token.size() > 9 || token.find_first_not_of("0123456789") != std::string::npos) {
        list.more = true;
        break;
      }
      list.heights.push_back(std::stoi(token));
    }
    series.plainHeights = std::move(list);
  }
  return *series.plainHeights;
}

std::int32_t ConfigurationPrice(std::int32_t kd, std::int32_t height, std::int32_t length,
                                bool perforatedSheet, bool seriesQLM, std::int32_t count,
                                std::int32_t width, bool sealClass3, bool pressureClass2,
                                std::int32_t profileNumber, bool forcedWidthSplit) {
  // A series whose prices a list cut short may have lost (its surcharges
  // behind the end would read as none) has no price.
  if (Memo().Check().IsCut() && !Memo().CutOf(SeriesSection(kd, seriesQLM)).empty()) return -1;
  const std::shared_ptr<SeriesPrices> series = Memo().Series(kd, seriesQLM);
  const std::optional<double> price =
      PriceOf(*series, {kd, height, length, perforatedSheet, seriesQLM, count, width, sealClass3, pressureClass2,
               profileNumber, forcedWidthSplit});
  return price ? vb::CLng(*price) : -1;
}

std::string PriceListCutOfSeries(std::int32_t thickness, bool seriesQLM) {
  return Memo().Check().CutOf(SeriesSection(thickness, seriesQLM));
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
