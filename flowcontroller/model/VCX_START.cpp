#include "flowcontroller/model/VCX_START.h"

#include <exception>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SETTINGS.h"
#include "foundation/LvxShared.h"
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

// The program's own files, also when another program (a main job) runs
// it in its process.
std::string ProgramFile(const std::string& name) { return os::AppPath() + "\\" + name; }
std::string LanguageFile() { return ProgramFile(std::string(kProgram) + ".LNG"); }

std::string Value(const std::string& section, const char* key, const char* def = "") {
  return IniGetValue(section, key, def, 0, gProjectFile);
}

// A stored field as a whole number: its leading number, halves to even;
// an empty field reads as 0, one beyond 32 bits raises error 6.
std::int32_t Whole(const std::string& field) { return vb::CLng(vb::Val(field)); }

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
  // The total is converted once from the list price times the quantity.
  return {PointDecimal(vb::Format(ConvertPrice(listPrice), "0.00")),
          PointDecimal(vb::CStr(ConvertPrice(vb::CLng(static_cast<double>(listPrice) * quantity))))};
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
    if (!ParseEingaben(section))
      throw repricing::DamagedPosition("inputs string \"" + vb::Left(gEingaben, 20) + "\" cannot be read");
    const std::int32_t quantity = repricing::PositionQuantity(section);
    return PricesOf(ConfigurationPrice(), quantity);
  }
  // An accessory position: the stored item of the type the main window
  // showed when it was stored.
  const std::int32_t item = StoredAccessoryItem(einga2);
  if (!ParseEingaben(section))
    throw repricing::DamagedPosition("inputs string \"" + vb::Left(gEingaben, 20) + "\" cannot be read");
  const std::int32_t quantity = repricing::PositionQuantity(section);
  return PricesOf(AccessoryPrice(item), quantity);
}

const repricing::Program kFlowControllerRun{
    .name = kProgram, .ownsPosition = OwnPositionName, .price = RepricePosition};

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
    SetPriceFile(repricing::ProjectPriceFile());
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
  gEingaben = Value(section, "Eingaben");
  if (vb::Left(gEingaben, 5) != "V1.0:") return false;
  std::string rest = vb::Mid(gEingaben, 6);
  std::string header = SplitFirst(rest, "*");
  auto& d = ControllerSizeData;

  d.Type = Whole(SplitFirst(header, ","));
  if (d.Type >= 8 || d.Type < 0) return false;

  std::string drive = SplitFirst(header, ",");
  d.Variant = SplitFirst(drive, ":");
  if (!drive.empty()) {
    SensorIndex = Whole(SplitFirst(drive, ":"));
    CommKindIndex = Whole(SplitFirst(drive, ":"));
  }

  const std::int32_t option = Whole(SplitFirst(header, ","));
  if (d.Type == kXTL1) {
    SleeveKind = option;
  } else {
    InsulationShell = (option & 1) != 0 ? -1 : 0;
    MotorCover = (option & 2) != 0 ? -1 : 0;
  }
  LipSeal = vb::Val(SplitFirst(header, ",")) != 0 ? -1 : 0;
  d.Silencer = Whole(SplitFirst(header, ","));
  // Read as "none", an unknown silencer would drop its price part.
  if (d.Silencer < kNoSilencer || d.Silencer > kQRW900) return false;

  d.B = Whole(Value(section, "Bm"));
  d.H = Whole(Value(section, "Hm"));
  d.L = Whole(Value(section, "Lm"));
  return true;
}

int UpdatePrices() { return repricing::Run(kFlowControllerRun); }

}  // namespace vcx
