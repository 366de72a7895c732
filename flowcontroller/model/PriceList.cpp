#include "flowcontroller/model/PriceList.h"

#include <array>
#include <vector>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/Options.h"
#include "foundation/PriceValueMemo.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace vcx {

PriceListInfoRecord PriceListInfo;

namespace {

const std::string& File() { return PriceListInfo.PriceFile; }

// A position's price reads the same few keys of the list as the position
// before it: each is read from the cache once for as long as the list
// stays as it is. Each entry point of the prices (ConfigurationPrice,
// AccessoryPrice) checks the list first.
PriceValueMemo& Memo() {
  static PriceValueMemo memo;
  return memo;
}

// Where the list taken by SetPriceFile ends when it was cut short, and
// whether a read since the last price began met what the cut took.
struct CutState {
  std::string file;
  PriceListCut cut;
  bool met = false;
};

CutState& Cut() {
  static CutState state;
  return state;
}

void CheckList() {
  Cut().met = false;
  if (!File().empty()) Memo().Check(File());
}

// The value as IniGetValue gives it (`def` when the key is missing). A
// read of what a cut list lost (its broken last line, or a key missing
// from a section that may have stood behind the end) reads as missing and
// is noted: a piece of a line is no price.
const std::string& ListValue(const std::string& section, const std::string& key, const std::string& def) {
  if (File().empty()) return def;
  const std::string* value = Memo().Find(section, key);
  if (CutState& c = Cut(); c.cut.cut && c.file == File() && c.cut.Lost(section, key, value != nullptr)) {
    c.met = true;
    return def;
  }
  return value ? *value : def;
}

const std::string kNone;
const std::string kZero = "0";

const std::string& Line(const std::string& section, const std::string& key) { return ListValue(section, key, kNone); }

// A size list of a controller section; "0" when missing.
const std::string& SizeList(const std::string& section, const std::string& key) {
  return ListValue(section, key, kZero);
}

// The working sums of one price: silencer and absolute surcharges, the
// percentage on the base price, and the column of the size.
struct Pricing {
  std::int64_t S = 0;
  std::int64_t P = 100;
  std::int16_t i = 0;

  void PerSize(const std::string& section, const std::string& key) { S += NthNumber(i, Line(section, key)); }
  // A single surcharge: "10%" adds to the percentage, "35" to the sum.
  void Single(const std::string& section, const std::string& key) {
    const std::string& v = Line(section, key);
    if (v.empty()) return;
    const std::int32_t n = vb::CLng(vb::Val(v));
    if (vb::Right(v, 1) == "%")
      P += n;
    else
      S += n;
  }
};

bool Set(std::int16_t flag) { return flag != 0; }

}  // namespace

void SetPriceFile(const std::string& path) {
  PriceListInfo = TakePriceListHeader(path);
  Cut() = {.file = path, .cut = path.empty() ? PriceListCut{} : FindPriceListCut(path)};
}

std::string PriceListCutWhere() {
  const CutState& c = Cut();
  return c.cut.cut && c.file == File() ? c.cut.Where() : std::string();
}

bool PriceReadWhatTheCutLost() { return Cut().met; }

std::string PriceTitle() { return IniGetValue("GLOBAL", "TITEL", "?", 0, File()); }

std::string PriceUnit() { return PriceListInfo.Unit; }

std::int16_t PriceDecimals() { return PriceListInfo.Decimals; }

double ConvertPrice(std::int32_t listPrice) { return ConvertListPrice(listPrice, PriceListInfo); }

std::string IniGetShort(const std::string& section, const std::string& key, const std::string& file) {
  return IniGetValue(section, key, "", 240, file);
}

std::int32_t SizeIndexAtLeast(const std::string& list, double value) {
  return static_cast<std::int32_t>(EntryAtLeast(SplitListOnce(list), value));
}

std::string SizeAtLeast(const std::string& list, double value) {
  const ListEntries& entries = SplitListOnce(list);
  if (entries.texts.empty()) return {};
  return entries.texts[EntryAtLeast(entries, value)];
}

std::int32_t ConfigurationPrice() {
  CheckList();
  const ControllerSizeDataRecord& d = ControllerSizeData;
  Pricing pr;

  switch (d.Silencer) {
    case kQLMV:
    case kQLMVL: {
      const auto i = static_cast<std::int16_t>(SizeIndexAtLeast(Line("QLM-V", "B"), d.B));
      const std::string key = SizeAtLeast(Line("QLM-V", "H"), d.H);
      pr.S = NthNumber(i, Line("QLM-V", key));
      if (pr.S <= 0) return -1;
      if (d.Silencer == kQLMVL) {
        pr.Single("QLM-V", "LochBL");
        if (pr.P <= 0) return -1;
        pr.S = static_cast<std::int64_t>(vb::Fix(static_cast<double>(pr.S) / 100 * static_cast<double>(pr.P) + 0.5));
        pr.P = 100;
      }
      break;
    }
    case kQRW600:
    case kQRW900: {
      const auto i = static_cast<std::int16_t>(SizeIndexAtLeast(Line("QRW", "D"), d.B));
      pr.S = NthNumber(i, Line("QRW", d.Silencer == kQRW600 ? "600" : "900"));
      if (pr.S < 1) return -1;
      break;
    }
    default:
      break;
  }

  std::string section = TypeCode(d.Type);
  if (d.Type == kXNE1) section += d.Variant == "E0" ? "M1" : "M2";
  const bool rectangular = d.Type == kXN2 || d.Type == kXNE1;
  pr.i = static_cast<std::int16_t>(SizeIndexAtLeast(SizeList(section, rectangular ? "B" : "D"), d.B));
  const std::string hkey = SizeAtLeast(SizeList(section, "H"), d.H);

  std::string priceKey;
  switch (d.Type) {
    case kXN2:
    case kXNE1:
      priceKey = hkey;
      break;
    case kXTE1:
      priceKey = d.Variant == "E0" ? "XTM1" : "XTM2";
      break;
    case kXPpro:
    case kXTpro:
      priceKey = SensorCode(SensorIndex) + "_" + vb::Left(d.Variant, 1);
      break;
    case kXTup:
      priceKey = CommKindCode(CommKindIndex);
      break;
    default:
      priceKey = "XT";
      break;
  }
  // The line with a 0 behind its last entry, in a buffer kept for the
  // next price.
  static std::string line;
  line.assign(Line(section, priceKey));
  line += " 0";
  const std::int64_t K = NthNumber(pr.i, line);
  if (K == 0) return -1;

  switch (d.Type) {
    case kXT1:
    case kXTE1:
      if (Set(LipSeal)) pr.PerSize(section, "LD");
      if (Set(InsulationShell)) pr.PerSize(section, "DS");
      if (d.Type == kXT1) pr.Single(section, d.Variant);
      break;
    case kXN2:
      if (Set(InsulationShell)) pr.PerSize("XN2DS", hkey);
      if (d.Variant != "M0") pr.PerSize(d.Variant == "M3" ? "XN2ST" : "XN2M2", hkey);
      break;
    case kXNE1:
      if (Set(InsulationShell)) pr.PerSize("XNE1DS", hkey);
      break;
    case kXTL1:
      pr.Single(section, "M" + vb::Mid(d.Variant, 2, 1));
      if (SleeveKind == 2) pr.PerSize(section, "R");
      if (SleeveKind == 1) pr.PerSize(section, "S");
      break;
    case kXPpro:
    case kXTpro:
    case kXTup:
      if (Set(InsulationShell)) pr.PerSize(section, "DS");
      if (Set(LipSeal)) pr.PerSize(section, "LD");
      break;
    default:
      break;
  }
  const double base = vb::Fix(static_cast<double>(K) / 100 * static_cast<double>(pr.P) + 0.5);
  // A price that read what a list cut short has lost is none.
  if (Cut().met) return -1;
  return vb::CLng(base + static_cast<double>(pr.S));
}

std::int32_t AccessoryPrice(std::int32_t i) {
  static constexpr std::array<const char*, 8> kKeys = {"B1", "B3", "B2", "B4", "EIN", "DES", "MES", "MED"};
  CheckList();
  if (i < 0 || i > 7) return -1;
  const std::string& v = Line(TypeCode(ControllerSizeData.Type), kKeys[static_cast<std::size_t>(i)]);
  if (v.empty() || Cut().met) return -1;
  return vb::CLng(vb::Val(v));
}

}  // namespace vcx
