#include "flowcontroller/model/VCX_START.h"

#include <cstdint>
#include <exception>
#include <unordered_map>
#include <utility>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SETTINGS.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/SizeTables.h"
#include "foundation/LvxShared.h"
#include "foundation/PositionTotal.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/REGISTRY.h"
#include "foundation/Repricing.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmSort.h"
#include "foundation/modIniIO.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace vcx {

std::string gEingaben;

namespace {

constexpr const char* kProgram = "VCXDIM";

std::function<void()> g_openMainWindow;

// ParseEingaben, with or without the position's size (an accessory is
// priced by its type alone); the keys from `position` when given (the
// re-pricing run's lines of the section as read already).
bool ReadStoredInputs(const std::string& section, std::string& why, bool sized,
                      const IniSectionView* position = nullptr);

// The program's own files, also when another program (a main job) runs
// it in its process.
std::string ProgramFile(const std::string& name) { return os::AppPath() + "\\" + name; }
std::string LanguageFile() { return ProgramFile(std::string(kProgram) + ".LNG"); }

std::string Value(const std::string& section, const char* key, const char* def = "",
                  const IniSectionView* position = nullptr) {
  if (position) return std::string(position->Get(key, def));
  return IniGetValue(section, key, def, 0, gProjectFile);
}


bool IsDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool OwnPositionName(const std::string& section) {
  // "VCX" and three ASCII digits at the end: bytes and characters agree,
  // and a run asks this of every section of the project.
  if (section.size() < 6 || section.compare(0, 3, "VCX") != 0) return false;
  for (std::size_t i = section.size() - 3; i < section.size(); ++i)
    if (section[i] < '0' || section[i] > '9') return false;
  return true;
}

// The prices of `quantity` at a unit price and its text: the total is the
// quantity times the unit price as written; the unit price in "0.00", the
// total as CStr writes it, a point as the decimal mark.
repricing::Prices PricesAt(double unit, const std::string& unitText, std::int32_t quantity) {
  return {unitText, repricing::PlainPriceText(PositionTotal(unit, quantity, 2))};
}

repricing::Prices PricesOf(std::int32_t listPrice, std::int32_t quantity) {
  // A configuration without price is shown without one: a negative price
  // would read as a credit in the project's sums.
  if (listPrice < 0) return {};
  const double unit = ConvertPrice(listPrice);
  return PricesAt(unit, repricing::FixedPriceText(unit, 2), quantity);
}

// The accessory item an accessory inputs string says was stored: the
// index after its second "*".
std::int32_t StoredAccessoryItem(const std::string& einga2) {
  const std::int32_t first = vb::InStr(einga2, "*");
  const std::int32_t second = first > 0 ? vb::InStr(first + 1, einga2, "*") : 0;
  const std::string item = second > 0 ? vb::Trim(vb::Mid(einga2, second + 1)) : std::string();
  if (!IsDigits(item) || item.size() > 1 || item[0] > '7')
    throw repricing::DamagedPosition("accessory inputs \"" + einga2 + "\" name no accessory item 0 to 7");
  return item[0] - '0';
}

// What the head of an inputs string sets, from the state a position starts
// with (ResetControllerState).
struct DecodedHeader {
  std::int32_t type, silencer, sensor, comm, sleeve;
  std::int16_t shell, lip, motor;
  std::string variant;
  static DecodedHeader Now() {
    const ControllerSizeDataRecord& d = ControllerSizeData;
    return {d.Type, d.Silencer, SensorIndex, CommKindIndex, SleeveKind, InsulationShell, LipSeal, MotorCover, d.Variant};
  }
  void Apply() const {
    ControllerSizeDataRecord& d = ControllerSizeData;
    d.Type = type;
    d.Silencer = silencer;
    SensorIndex = sensor;
    CommKindIndex = comm;
    SleeveKind = sleeve;
    InsulationShell = shell;
    LipSeal = lip;
    MotorCover = motor;
    d.Variant = variant;
  }
};

std::unordered_map<std::string, DecodedHeader>& RunHeaders() {
  static std::unordered_map<std::string, DecodedHeader> headers;
  return headers;
}

// What a controller's price depends on besides the list: positions of the
// same configuration and size (many in a project) are priced once per run.
struct PriceInputs {
  std::int32_t type, b, h, silencer, sensor, comm, sleeve;
  std::int16_t shell, lip, motor;
  std::string variant;
  bool operator==(const PriceInputs&) const = default;
};

// Positions of one configuration found by a hash, not by a walk through
// an ordered tree: a run looks up every position.
struct PriceInputsHash {
  std::size_t operator()(const PriceInputs& k) const noexcept {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    const auto mix = [&h](std::uint64_t v) {
      h = (h ^ v) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 29;
    };
    const auto pair = [](std::int32_t a, std::int32_t b) {
      return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
    };
    mix(pair(k.type, k.b));
    mix(pair(k.h, k.silencer));
    mix(pair(k.sensor, k.comm));
    mix(pair(k.sleeve, static_cast<std::int32_t>(static_cast<std::uint16_t>(k.shell)) << 16 |
                           static_cast<std::uint16_t>(k.lip)));
    mix(static_cast<std::uint16_t>(k.motor));
    for (const char c : k.variant) mix(static_cast<unsigned char>(c));
    return static_cast<std::size_t>(h);
  }
};

// A price the list cannot give: it would read what the list, cut short,
// has lost.
constexpr std::int32_t kLostPrice = -2;

// The list price of a configuration and, for one that has a price, its
// unit price as converted and as written: positions of one configuration
// differ in their quantities alone.
struct RunPrice {
  std::int32_t list = 0;
  double unit = 0;
  std::string unitText = {};
};

std::unordered_map<PriceInputs, RunPrice, PriceInputsHash>& RunPrices() {
  static std::unordered_map<PriceInputs, RunPrice, PriceInputsHash> prices;
  return prices;
}

const RunPrice& RunConfigurationPrice() {
  const ControllerSizeDataRecord& d = ControllerSizeData;
  PriceInputs key{d.Type,     d.B,        d.H,           d.Silencer, SensorIndex, CommKindIndex,
                  SleeveKind, InsulationShell, LipSeal, MotorCover, d.Variant};
  auto& prices = RunPrices();
  if (const auto it = prices.find(key); it != prices.end()) return it->second;
  RunPrice price{.list = ConfigurationPrice()};
  if (PriceReadWhatTheCutLost()) price.list = kLostPrice;
  if (price.list >= 0) {
    price.unit = ConvertPrice(price.list);
    price.unitText = repricing::FixedPriceText(price.unit, 2);
  }
  return prices.emplace(std::move(key), std::move(price)).first->second;
}

// What a position that cannot be priced says, its prices kept.
repricing::Prices Damaged(std::string why) {
  repricing::Prices kept;
  kept.damage = std::move(why);
  return kept;
}

// The prices of a list price, or, for one a cut list cannot give, the
// position keeps its own and is named.
repricing::Prices CheckedPricesOf(std::int32_t listPrice, std::int32_t quantity) {
  if (listPrice == kLostPrice) return Damaged(PriceListCutProblemText(PriceListCutWhere()));
  return PricesOf(listPrice, quantity);
}

// The keys of the position come from its lines as the run read them.
repricing::Prices RepricePosition(const std::string& section, const IniSectionView& position) {
  // Every position is priced from its own stored keys alone: nothing of the
  // position before it may carry over into its price.
  ResetControllerState();
  gEingaben.clear();
  const std::string_view einga2 = position.Get("Einga2", "");
  if (einga2.empty()) {
    if (std::string why; !ReadStoredInputs(section, why, true, &position)) return Damaged(std::move(why));
    const std::int32_t quantity = repricing::PositionQuantity(position);
    const RunPrice& price = RunConfigurationPrice();
    if (price.list < 0) return CheckedPricesOf(price.list, quantity);
    // The unit price written once per configuration.
    return PricesAt(price.unit, price.unitText, quantity);
  }
  // An accessory position: the stored item of the type the main window
  // showed when it was stored.
  const std::int32_t item = StoredAccessoryItem(std::string(einga2));
  if (std::string why; !ReadStoredInputs(section, why, false, &position)) return Damaged(std::move(why));
  const std::int32_t quantity = repricing::PositionQuantity(position);
  const std::int32_t price = AccessoryPrice(item);
  return CheckedPricesOf(PriceReadWhatTheCutLost() ? kLostPrice : price, quantity);
}

// The controllers' price sections: the type sections (XT1, XNE1M1, ...).
bool ControllerPriceSection(std::string_view section) {
  for (const char* type : {"XT1", "XN2", "XTE1", "XNE1M1", "XNE1M2", "XTL1", "XPpro", "XTpro", "XTup"})
    if (section == type) return true;
  return false;
}

const repricing::Program kFlowControllerRun{.name = kProgram,
                                            .ownsPosition = OwnPositionName,
                                            .priceFrom = RepricePosition,
                                            // The prices of one run are of its list alone.
                                            .prepare =
                                                [] {
                                                  RunPrices().clear();
                                                  RunHeaders().clear();
                                                },
                                            .pricesFrom = ControllerPriceSection};

}  // namespace

void SetMainWindowOpener(std::function<void()> open) { g_openMainWindow = std::move(open); }

int Main(const std::string& arguments, bool startedAsServer) {
  return lvx::Main(arguments, startedAsServer,
                   {.StartProgram = [] { return StartProgram() ? 0 : 1; },
                    .SetPriceFile = [](const std::string& path) { SetPriceFile(path); },
                    .UpdatePrices =
                        [] {
                          // The price keys of the communication kinds are
                          // the language file's short codes.
                          SetLanguage("de", LanguageFile());
                          return UpdatePrices();
                        },
                    .Name = kProgram});
}

bool StartProgram() {
  try {
    const std::string language = SettingsFolderAndLanguage();
    PrepareHelpFile(kProgram, language);
    SetPriceFile(repricing::WindowWholePriceFile(ControllerPriceSection));
    SetLanguage(language, LanguageFile());
    // Also the three sort levels: on the price column, ascending, in their
    // colours.
    InitSortSettings(kSortTokens, kPriceColumn, SortCaptionKey::SorThenToken);
    EinstellungenLaden();
    if (g_openMainWindow) g_openMainWindow();
    return true;
  } catch (const vb::Error& e) {
    // A start that fails says why instead of ending without a word.
    ui::MsgBox(std::string(kProgram) + ": " + std::to_string(e.Number()) + ": " + e.Description(), ui::vbCritical,
               kProgram);
  } catch (const std::exception& e) {
    ui::MsgBox(std::string(kProgram) + ": " + e.what(), ui::vbCritical, kProgram);
  }
  return false;
}

bool ParseEingaben(const std::string& section) {
  std::string why;
  return ParseEingaben(section, why);
}

namespace {

// A stored whole number as the store writes it: digits only, at most
// `most`. Anything else (empty, a sign, text, a fraction) is no number the
// program ever stored.
constexpr std::int32_t kMostField = 999999999;
bool StoredWhole(std::string_view field, std::int32_t most, std::int32_t& n) {
  if (field.empty() || field.size() > 9) return false;
  std::int32_t v = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  n = v;
  return n <= most;
}

// The text before the first `separator` of `rest`, which loses it and the
// separator; all of it when there is none (SplitFirst on a view: the
// re-pricing run cuts every position's inputs string this way).
std::string_view CutFirst(std::string_view& rest, char separator) {
  const size_t at = rest.find(separator);
  const std::string_view first = rest.substr(0, at);
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  return first;
}

// The sizes of the type's series, or none for a type without one.
bool SizeOfType(std::int32_t type, std::int32_t b, std::int32_t h) {
  const auto in = [](const auto& series, std::int32_t v) {
    for (std::int32_t x : series)
      if (x == v) return true;
    return false;
  };
  switch (type) {
    case kXT1:
      return in(tables::kDiametersXT1, b);
    case kXTE1:
    case kXPpro:
    case kXTpro:
    case kXTup:
      return in(tables::kDiametersRoundSeries, b);
    case kXTL1:
      return in(tables::kDiametersXTL1, b);
    case kXN2:
      return in(tables::kWidthsXN2, b) && in(tables::kHeightsXN2, h) && SizeCombinationValid();
    case kXNE1:
      return b >= 200 && b <= 200 + 100 * MaxSizeColumn(kXNE1) && b % 100 == 0 && h >= 100 &&
             h <= 100 + 100 * MaxSizeRow(kXNE1) && h % 100 == 0 && SizeCombinationValid();
    default:
      return false;
  }
}

bool ReadStoredInputs(const std::string& section, std::string& why, bool sized,
                      const IniSectionView* position) {
  // Into the room the inputs string of the position before left.
  // Emptied and filled (here and for the head below): an assign goes
  // through the general replace, for every position of a run.
  if (position) {
    gEingaben.clear();
    gEingaben.append(position->Get("Eingaben", ""));
  } else {
    gEingaben = Value(section, "Eingaben");
  }
  const auto fail = [&](const std::string& what) {
    why = what;
    return false;
  };
  // Every field as the store writes it: a field that is no number, or one
  // beyond what it can hold, is damage, never a default.
  const auto number = [&](std::string_view field, const char* what, std::int32_t most, std::int32_t& n) {
    if (StoredWhole(field, most, n)) return true;
    why = std::string(what) + " \"" + std::string(field) + "\" of the inputs string is no number from 0 to " +
          std::to_string(most);
    return false;
  };
  // The type, drive and options of the inputs string.
  const auto decode = [&]() -> bool {
    // The version's five characters are ASCII: bytes and characters agree.
    if (gEingaben.compare(0, 5, "V1.0:") != 0)
      return fail("inputs string \"" + vb::Left(gEingaben, 20) + "\" of another version");
    std::string_view rest = std::string_view(gEingaben).substr(5);
    std::string_view header = CutFirst(rest, '*');
    auto& d = ControllerSizeData;
    if (!number(CutFirst(header, ','), "type", 7, d.Type)) return false;
    std::string_view drive = CutFirst(header, ',');
    d.Variant = CutFirst(drive, ':');
    if (!drive.empty()) {
      const std::string_view sensor = CutFirst(drive, ':');
      const std::string_view comm = CutFirst(drive, ':');
      if (!sensor.empty() && !number(sensor, "sensor", kMostField, SensorIndex)) return false;
      if (!comm.empty() && !number(comm, "communication kind", kMostField, CommKindIndex)) return false;
    }
    std::int32_t option = 0, lip = 0;
    if (!number(CutFirst(header, ','), "option", kMostField, option)) return false;
    if (!number(CutFirst(header, ','), "lip seal", kMostField, lip)) return false;
    // Read as "none", an unknown silencer would drop its price part.
    if (!number(CutFirst(header, ','), "combined silencer", kQRW900, d.Silencer)) return false;
    if (d.Type == kXTL1) {
      SleeveKind = option;
    } else {
      InsulationShell = (option & 1) != 0 ? -1 : 0;
      MotorCover = (option & 2) != 0 ? -1 : 0;
    }
    LipSeal = lip != 0 ? -1 : 0;

    // A drive the type does not have would price as another controller (the
    // base price of another drive, or none of the drive's surcharge).
    bool driveKnown = DriveOptionCount() < 0 && d.Variant.empty();
    for (std::int32_t i = 0; i <= DriveOptionCount(); ++i) driveKnown = driveKnown || DriveCode(i) == d.Variant;
    if (!driveKnown) return fail("drive \"" + d.Variant + "\" is no drive of " + TypeCode(d.Type));
    return true;
  };
  auto& d = ControllerSizeData;
  // A run decodes each head of an inputs string (its version and what
  // stands before the first "*", all that the decoding reads) once: many
  // positions share one, where their whole strings differ in the sizes and
  // flows behind it.
  bool known = false;
  static std::string head;
  if (position) {
    head.clear();
    head.append(gEingaben, 0, gEingaben.find('*'));
    const auto it = RunHeaders().find(head);
    if (it != RunHeaders().end()) {
      it->second.Apply();
      known = true;
    }
  }
  if (!known) {
    if (!decode()) return false;
    if (position) RunHeaders().emplace(head, DecodedHeader::Now());
  }

  // An accessory is priced by its type alone: its size is not read.
  if (!sized) return true;
  // Read where they stand in the run's lines: a run reads them of every
  // position.
  std::string bText, hText, lText;
  const auto field = [&](const char* key, std::string& own) -> std::string_view {
    if (position) return position->Get(key, "");
    own = Value(section, key);
    return own;
  };
  const std::string_view b = field("Bm", bText), h = field("Hm", hText), l = field("Lm", lText);
  constexpr std::int32_t kMostMm = 99999;
  if (!number(b, "Bm", kMostMm, d.B)) return fail("Bm \"" + std::string(b) + "\" is no size");
  // A round type stores no height (an empty one or 0).
  d.H = 0;
  if ((!IsRoundType(d.Type) || !h.empty()) && !number(h, "Hm", kMostMm, d.H))
    return fail("Hm \"" + std::string(h) + "\" is no size");
  // The length is not priced; the store writes it, a damaged one reads as 0.
  std::int32_t length = 0;
  d.L = StoredWhole(l, kMostMm, length) ? length : 0;
  if (!SizeOfType(d.Type, d.B, IsRoundType(d.Type) ? 0 : d.H))
    return fail("size " + std::string(b) + (IsRoundType(d.Type) ? "" : " x " + std::string(h)) + " is no size of " +
                TypeCode(d.Type));
  if (IsRoundType(d.Type)) d.H = 0;
  return true;
}

}  // namespace

bool ParseEingaben(const std::string& section, std::string& why) { return ReadStoredInputs(section, why, true); }

int UpdatePrices() { return repricing::Run(kFlowControllerRun); }

bool RepriceControllerPositions(std::vector<std::string>& problems) {
  std::vector<std::string> unpriced;
  return repricing::RepricePositions(kFlowControllerRun, unpriced, problems);
}

}  // namespace vcx
