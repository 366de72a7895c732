#include "airoutlet/model/PriceList.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeTexts.h"
#include "foundation/PriceListHeader.h"
#include "foundation/PARALIST.h"
#include "foundation/Repricing.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "platform/vbruntime.h"


namespace {

constexpr const char* kGlobal = "GLOBAL";
// The section of the prices of types 6 to 14.
constexpr const char* kOutletPrices = "DRALL2006";
// The surcharge section of type 15 variants 4 and up.
constexpr const char* kType15Box = "XA2KAST";

// Where the list taken by SetPriceFile ends when it was cut short, and
// whether a read since the last price met what the cut took: the broken
// last line, or a key missing from the section the list ends in or from a
// section behind the end.
struct CutState {
  std::string file;
  PriceListCut cut;
  bool met = false;
  bool Applies() const { return cut.cut && file == gPriceFile; }
};

CutState& Cut() {
  static CutState state;
  return state;
}

std::string PriceValue(const std::string& section, const std::string& key,
                       const std::string& def = "") {
  CutState& c = Cut();
  if (!c.Applies()) return IniGetValue(section, key, def, 0, gPriceFile);
  // The broken line holds a piece of its value: read as missing.
  if (c.cut.EndsIn(section, key)) {
    c.met = true;
    return def;
  }
  static const std::string kNone = "\x01";
  const std::string value = IniGetValue(section, key, kNone, 0, gPriceFile);
  if (value != kNone) return value;
  if (c.cut.MayHaveLost(section)) c.met = true;
  return def;
}

// The leading number of a text: blanks skipped, then (when `signed_`) an
// optional sign, digits, an optional point and more digits; reading stops
// at the first other character, and a text without digits gives 0.
double LeadingNumber(std::string_view text, bool signed_) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (signed_ && i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    number += text[i++];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      number += text[i++];
      digits = true;
    }
  }
  if (!digits) return 0;
  // Independent of the host's locale: "." is the decimal mark here.
  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) vb::Raise(vb::errOverflow);
  return value;
}

// The running sum of ConfigurationPrice.
struct PriceSum {
  std::int32_t total = 0;
  std::int16_t field = 0;
  std::int32_t count = 1;

  // Adds entry `field` of the price list value, `count` times. The
  // appended -1 makes a field beyond the end of the list read as "no
  // price"; a missing or empty value adds nothing; -1 stays to the end.
  void Add(const std::string& value) {
    if (value.empty() || total < 0) return;
    // The row with its end mark, put together in one buffer kept for the
    // next row: every position reads several rows.
    static thread_local std::string row;
    row.assign(1, ' ');
    row.append(value);
    row.append(" -1");
    const std::int32_t p = NthNumber(field, row);
    if (p < 0) {
      total = -1;
      return;
    }
    const std::int64_t sum =
        static_cast<std::int64_t>(total) + static_cast<std::int64_t>(p) * count;
    if (sum > std::numeric_limits<std::int32_t>::max()) vb::Raise(vb::errOverflow);
    total = static_cast<std::int32_t>(sum);
  }
};

class Pricing {
 public:
  Pricing(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex,
          std::int16_t neckNumber, std::int32_t frontColourKind, std::int16_t roundShape,
          std::int16_t supply)
      : typeId_(typeId),
        variant_(variantIndex),
        size_(sizeIndex),
        neck_(neckNumber),
        frontKind_(frontColourKind),
        roundShape_(roundShape),
        section_(TypeCode(typeId)),
        key_(VariantText(typeId, variantIndex)),
        colourClass_(PriceColumn(frontColourKind, supply, typeId)) {
    sum_.field = sizeIndex;
  }

  std::int32_t Price(std::int16_t gridSize) {
    switch (typeId_) {
      case 15:
        return Type15(gridSize);
      case 6:
        if (!AddBase(kOutletPrices, section_)) return -1;
        section_ = kOutletPrices;
        Add(key_);
        Options();
        sum_.field = size_;
        Extras();
        break;
      case 14:
        if (gridSize == 625) sum_.field = static_cast<std::int16_t>(sum_.field + 1);
        if (!AddBase(kOutletPrices, section_)) return -1;
        sum_.field = size_;
        section_ = kOutletPrices;
        Add(key_);
        Options();
        sum_.field = size_;
        if (OptionAllowed(14, variant_) != 0) Extras();
        break;
      default:
        if (typeId_ < 7 || typeId_ > 13) return -1;  // no base price outside the calculation
        if (!PlenumFamily(gridSize)) return -1;
        break;
    }
    LipSeal();
    return sum_.total;
  }

 private:
  void Add(const std::string& key, const std::string& def = "") {
    sum_.Add(PriceValue(section_, key, def));
  }

  // The base price of the configuration. Without it the configuration has
  // no price, also when the price list could not be read at all, so that
  // no row shows 0 as if it were a price.
  bool AddBase(const std::string& section, const std::string& key) {
    const std::string value = PriceValue(section, key);
    if (value.empty()) return false;
    sum_.Add(value);
    return true;
  }

  // Surcharges of the front finish.
  void Options() {
    if (colourClass_ != 1 && colourClass_ != 7) Add("RAL");
    if (RallOptionApplies(frontKind_, OutletOptions.Supply, typeId_) != 0) Add("RALL");
    if (RalZOptionApplies(colourClass_, typeId_) != 0) {
      sum_.count = PriceFieldIndex(typeId_, variant_, size_, roundShape_);
      sum_.field = 0;
      Add("RALZ");
      sum_.count = 1;
    }
  }

  // Surcharges of the air direction, the neck, the box finish and the
  // damper.
  void Extras() {
    const std::string key = vb::Left(VariantText(typeId_, variant_), 1);
    if (OutletOptions.Supply != 0) Add("L" + key);
    const bool otherNeck = neck_ != PreferredNeckNumber(typeId_, variant_, size_);
    if (otherNeck && (variant_ == 0 || variant_ == 8)) Add("STUT");
    if (OutletOptions.BoxColourKind != 0) Add("RALK");
    // The double outlet of a square variant 1 counts its remaining
    // surcharges twice.
    if (variant_ == 1 && OutletOptions.RoundShape == 0) sum_.count = 2;
    if (OutletOptions.Damper != 0) Add("D" + key);
  }

  void LipSeal() {
    if (OptionAllowed(typeId_, variant_) != 0 && OutletOptions.LipSeal != 0) Add("LDI");
  }

  std::int32_t Type15(std::int16_t gridSize) {
    if (gridSize == 0) {
      section_ += roundShape_ != 0 ? "R" : "Q";
    } else if (gridSize == 600 || gridSize == 625) {
      section_ += "G";
    }
    section_ += "0";
    // Variants 4 and up are priced by one key "O" of the shape section plus
    // the box surcharge and their extras; the others by their letters.
    const bool boxVariant = OptionAllowed(15, variant_) == 0;
    if (boxVariant) key_ = "O";
    if (!AddBase(section_, key_)) return -1;
    Options();
    sum_.field = size_;
    if (boxVariant) {
      section_ = kType15Box;
      Add("K4", "8");
      Extras();
    }
    LipSeal();
    return sum_.total;
  }

  // Types 7 to 13: the base price by air direction in fields by size, then
  // by grid size; options and variant by size class.
  bool PlenumFamily(std::int16_t gridSize) {
    if (gridSize > 0 && gridSize != 800) {
      sum_.field = static_cast<std::int16_t>(size_ + 1 + SizeCount(typeId_));
    }
    section_ = vb::Left(section_, 2) + (OutletOptions.Supply != 0 ? "Z" : "A") +
               vb::Mid(section_, 4);
    if (!AddBase(kOutletPrices, section_)) return false;
    const std::int16_t sizeClass = static_cast<std::int16_t>(
        vb::IntDiv(vb::CInt(vb::Val(SizeText(typeId_, size_, variant_, OutletOptions.Supply))),
                   100) -
        3);
    // Class 7 does not exist; its 99 is a field no price list holds.
    if (gridSize > 0) {
      sum_.field = static_cast<std::int16_t>(gridSize / 200);
    } else {
      sum_.field = ParaInt(sizeClass, {0, 1, 2, 3, 99, 5});
    }
    section_ = kOutletPrices;
    Options();
    sum_.field = ParaInt(sizeClass, {0, 1, 2, 3, 99, 4});
    Add(key_);
    if (OptionAllowed(typeId_, variant_) != 0) Extras();
    return true;
  }

  std::int16_t typeId_;
  std::int16_t variant_;
  std::int16_t size_;
  std::int16_t neck_;
  std::int32_t frontKind_;
  std::int16_t roundShape_;
  std::string section_;
  std::string key_;
  std::int32_t colourClass_;
  PriceSum sum_;
};

}  // namespace

void SetPriceFile() {
  // The suite installs its lists in the program folder and a project names
  // one by its file name; a path of any other kind (a folder, "..") would
  // read a file from anywhere, so it counts as no list at all. (Without
  // PRFILE the path is the program folder itself, which the INI engine
  // reports as unreadable.)
  SetPriceFile(repricing::ProjectPriceFile());
}

void SetPriceFile(const std::string& path) {
  gPriceFile = path;
  CutState& c = Cut();
  c = {};
  c.file = path;
  if (!path.empty()) c.cut = FindPriceListCut(path);
  const std::int16_t decimals = PriceDecimals();
  gPriceFormat = "#,###." + std::string(decimals > 0 ? decimals : 0, '0');
}

std::string PriceListCutWhere() { return Cut().Applies() ? Cut().cut.Where() : std::string(); }

std::string PriceTitle() { return PriceValue(kGlobal, "TITEL", "?"); }

std::string PriceUnit() { return PriceValue(kGlobal, "EINHEIT", "##"); }

double PriceFactor() {
  const double factor =
      LeadingNumber(vb::Replace(PriceValue(kGlobal, "FAKTOR", "100"), ",", "."), false);
  return factor == 0 ? 1 : factor;
}

std::int16_t PriceDecimals() { return vb::CInt(vb::Val(PriceValue(kGlobal, "DECIMALS", "2"))); }

std::int32_t ConfigurationPrice(std::int32_t typeId, std::int16_t variantIndex,
                                std::int16_t sizeIndex, std::int16_t neckNumber,
                                std::int32_t frontColourKind, std::int16_t /*unused*/,
                                std::int16_t gridSize, std::int16_t roundShape,
                                std::int16_t supply) {
  if (typeId < 6 || typeId > 15) return -1;  // no base price outside the calculation
  // The price follows from the arguments, the options below and the price
  // list alone: the configuration of the position before (the same outlet
  // in many rooms) is priced again only when one of them changed.
  struct Asked {
    std::int32_t typeId, frontKind;
    std::int16_t variant, size, neck, grid, round, supply;
    std::int16_t optionSupply, optionRound, damper, boxKind, lipSeal;
    bool operator==(const Asked&) const = default;
  };
  struct Answer {
    bool valid = false;
    Asked asked{};
    std::string file;
    std::uint64_t generation = 0;
    std::int32_t price = 0;
  };
  static Answer last;
  const OutletOptionsRecord& o = OutletOptions;
  const Asked asked{typeId,     frontColourKind, variantIndex, sizeIndex, neckNumber,      gridSize,     roundShape,
                    supply,     o.Supply,        o.RoundShape, o.Damper,  o.BoxColourKind, o.LipSeal};
  if (gPriceFile.empty()) {
    // No list: every read gives its default, without a cache entry.
    Pricing pricing(static_cast<std::int16_t>(typeId), variantIndex, sizeIndex, neckNumber,
                    frontColourKind, roundShape, supply);
    return pricing.Price(gridSize);
  }
  const std::uint64_t generation = IniGeneration(gPriceFile);
  if (last.valid && last.asked == asked && last.generation == generation && last.file == gPriceFile)
    return last.price;
  last.valid = false;
  Pricing pricing(static_cast<std::int16_t>(typeId), variantIndex, sizeIndex, neckNumber,
                  frontColourKind, roundShape, supply);
  Cut().met = false;
  std::int32_t price = pricing.Price(gridSize);
  // A price that read what a list cut short has lost is none.
  if (Cut().met) price = -1;
  // Reading the list may have loaded it: the stamp of what was read.
  last = {true, asked, gPriceFile, IniGeneration(gPriceFile), price};
  return price;
}

std::int16_t PriceFieldIndex(std::int16_t typeId, std::int16_t variantIndex,
                             std::int16_t sizeIndex, std::int16_t roundShape) {
  if (vb::Left(SizeText(typeId, sizeIndex, variantIndex, -1), 1) == "8" && roundShape == 0) {
    return typeId >= 11 && typeId <= 13 ? 5 : 4;
  }
  return 1;
}
