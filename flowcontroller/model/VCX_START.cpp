#include "flowcontroller/model/VCX_START.h"

#include <exception>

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
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace vcx {

std::string gEingaben;

namespace {

constexpr const char* kProgram = "VCXDIM";

std::function<void()> g_openMainWindow;

// ParseEingaben, with or without the position's size (an accessory is
// priced by its type alone).
bool ReadStoredInputs(const std::string& section, std::string& why, bool sized);

// The program's own files, also when another program (a main job) runs
// it in its process.
std::string ProgramFile(const std::string& name) { return os::AppPath() + "\\" + name; }
std::string LanguageFile() { return ProgramFile(std::string(kProgram) + ".LNG"); }

std::string Value(const std::string& section, const char* key, const char* def = "") {
  return IniGetValue(section, key, def, 0, gProjectFile);
}


bool IsDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool OwnPositionName(const std::string& section) {
  return vb::Len(section) >= 6 && vb::Left(section, 3) == "VCX" && IsDigits(vb::Right(section, 3));
}

// A price as the position section holds it: a point as decimal mark.
std::string PointDecimal(const std::string& text) { return vb::Replace(text, ",", "."); }

repricing::Prices PricesOf(std::int32_t listPrice, std::int32_t quantity) {
  // A configuration without price is shown without one: a negative price
  // would read as a credit in the project's sums.
  if (listPrice < 0) return {};
  // The total is the quantity times the unit price as written.
  const std::string unit = PointDecimal(vb::Format(ConvertPrice(listPrice), "0.00"));
  return {unit, PointDecimal(vb::CStr(PositionTotal(vb::Val(unit), quantity, 2)))};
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

repricing::Prices RepricePosition(const std::string& section) {
  // Every position is priced from its own stored keys alone: nothing of the
  // position before it may carry over into its price.
  ResetControllerState();
  gEingaben.clear();
  const std::string einga2 = Value(section, "Einga2");
  if (einga2.empty()) {
    if (std::string why; !ParseEingaben(section, why)) throw repricing::DamagedPosition(why);
    const std::int32_t quantity = repricing::PositionQuantity(section);
    return PricesOf(ConfigurationPrice(), quantity);
  }
  // An accessory position: the stored item of the type the main window
  // showed when it was stored.
  const std::int32_t item = StoredAccessoryItem(einga2);
  if (std::string why; !ReadStoredInputs(section, why, false)) throw repricing::DamagedPosition(why);
  const std::int32_t quantity = repricing::PositionQuantity(section);
  return PricesOf(AccessoryPrice(item), quantity);
}

// The controllers' price sections: the type sections (XT1, XNE1M1, ...).
bool ControllerPriceSection(std::string_view section) {
  for (const char* type : {"XT1", "XN2", "XTE1", "XNE1M1", "XNE1M2", "XTL1", "XPpro", "XTpro", "XTup"})
    if (section == type) return true;
  return false;
}

const repricing::Program kFlowControllerRun{.name = kProgram,
                                            .ownsPosition = OwnPositionName,
                                            .price = RepricePosition,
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
    SetPriceFile(repricing::WindowPriceFile(ControllerPriceSection));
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
bool StoredWhole(const std::string& field, std::int32_t most, std::int32_t& n) {
  if (!IsDigits(field) || field.size() > 9) return false;
  n = std::stoi(field);
  return n <= most;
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

bool ReadStoredInputs(const std::string& section, std::string& why, bool sized) {
  gEingaben = Value(section, "Eingaben");
  const auto fail = [&](const std::string& what) {
    why = what;
    return false;
  };
  if (vb::Left(gEingaben, 5) != "V1.0:")
    return fail("inputs string \"" + vb::Left(gEingaben, 20) + "\" of another version");
  std::string rest = vb::Mid(gEingaben, 6);
  std::string header = SplitFirst(rest, "*");
  auto& d = ControllerSizeData;
  // Every field as the store writes it: a field that is no number, or one
  // beyond what it can hold, is damage, never a default.
  const auto number = [&](const std::string& field, const char* what, std::int32_t most, std::int32_t& n) {
    if (StoredWhole(field, most, n)) return true;
    why = std::string(what) + " \"" + field + "\" of the inputs string is no number from 0 to " + std::to_string(most);
    return false;
  };
  if (!number(SplitFirst(header, ","), "type", 7, d.Type)) return false;
  std::string drive = SplitFirst(header, ",");
  d.Variant = SplitFirst(drive, ":");
  if (!drive.empty()) {
    const std::string sensor = SplitFirst(drive, ":");
    const std::string comm = SplitFirst(drive, ":");
    if (!sensor.empty() && !number(sensor, "sensor", kMostField, SensorIndex)) return false;
    if (!comm.empty() && !number(comm, "communication kind", kMostField, CommKindIndex)) return false;
  }
  std::int32_t option = 0, lip = 0;
  if (!number(SplitFirst(header, ","), "option", kMostField, option)) return false;
  if (!number(SplitFirst(header, ","), "lip seal", kMostField, lip)) return false;
  // Read as "none", an unknown silencer would drop its price part.
  if (!number(SplitFirst(header, ","), "combined silencer", kQRW900, d.Silencer)) return false;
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

  // An accessory is priced by its type alone: its size is not read.
  if (!sized) return true;
  const std::string b = Value(section, "Bm"), h = Value(section, "Hm"), l = Value(section, "Lm");
  constexpr std::int32_t kMostMm = 99999;
  if (!number(b, "Bm", kMostMm, d.B)) return fail("Bm \"" + b + "\" is no size");
  // A round type stores no height (an empty one or 0).
  d.H = 0;
  if ((!IsRoundType(d.Type) || !h.empty()) && !number(h, "Hm", kMostMm, d.H)) return fail("Hm \"" + h + "\" is no size");
  // The length is not priced; the store writes it, a damaged one reads as 0.
  d.L = IsDigits(l) && l.size() <= 5 ? std::stoi(l) : 0;
  if (!SizeOfType(d.Type, d.B, IsRoundType(d.Type) ? 0 : d.H))
    return fail("size " + b + (IsRoundType(d.Type) ? "" : " x " + h) + " is no size of " + TypeCode(d.Type));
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
