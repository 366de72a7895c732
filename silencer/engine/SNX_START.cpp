#include "silencer/engine/SNX_START.h"

#include <exception>

#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/StrokeFont.h"
#include "foundation/frmSort.h"
#include "foundation/modIniIO.h"
#include "platform/console.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/OrderCode.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/engine/Sketch.h"
#include "silencer/engine/modQLMPreis.h"

namespace snx {

bool RedGreenStereo = false;

namespace {

std::function<void()> g_openMainWindow;

bool IsDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void RepricePosition(const std::string& section) {
  std::int32_t kd = 0, height = 0, length = 0, count = 0, width = 0, profile = 33;
  std::int16_t sheet = 0, qlm = 0, caps = 0, seal = 0, pressure = 0;
  DecodeOrderCode(section, kd, height, length, sheet, qlm, caps, count, width, seal, pressure, profile);
  SilencerOptions.PerforatedSheet = sheet;
  SilencerOptions.SeriesQLM = qlm;
  SilencerOptions.UCaps = caps;
  SilencerOptions.SealClass3 = seal;
  SilencerOptions.PressureClass2 = pressure;
  SilencerOptions.ProfileNumber = profile;
  // Set for every position, so that no split of one leaks into the next.
  const std::string inputs = IniGetValue(section, "Eingaben", "", 0, gProjectFile);
  SilencerOptions.SplitWidth = vb::InStr(inputs, "40B") > 0 ? -1 : 0;
  SilencerOptions.SplitHeight = vb::InStr(inputs, "40H") > 0 ? -1 : 0;
  const std::int32_t p = ConfigurationPrice(kd, height, length, sheet != 0, qlm != 0, count, width, seal != 0,
                                            pressure != 0, profile, SilencerOptions.SplitWidth != 0);
  const double quantity = vb::Val(IniGetValue(section, "Anzahl", "1", 0, gProjectFile));
  // A configuration without a price shows no price rather than a negative one.
  const std::string unit = p < 0 ? "" : StoredPriceText(p / PriceFactor());
  const std::string total = p < 0 ? "" : StoredPriceText(p * quantity / PriceFactor());
  IniPutValue(section, "Prei1", unit, gProjectFile);
  IniPutValue(section, "Preis", total, gProjectFile);
}

}  // namespace

// The price text as the project file keeps it: PriceDecimals places,
// halves to even, a point as decimal mark.
std::string StoredPriceText(double value) {
  const int decimals = PriceDecimals();
  const std::string picture = decimals > 0 ? "#0." + std::string(static_cast<size_t>(decimals), '0') : "#0";
  return vb::Replace(vb::Format(vb::Round(value, decimals), picture), ",", ".");
}

void SetMainWindowOpener(std::function<void()> open) { g_openMainWindow = std::move(open); }

bool StartProgram() {
  try {
    const std::string folder = FindSettingsFolder();
    gProgramIni = folder + "/" + os::ExeName() + ".INI";
    const std::string suiteIni = folder + "/VTM_DIM.INI";
    const std::string suiteLanguage = IniGetValue("GLOBAL", "LANGUAGE", "de", 0, suiteIni);
    const std::string language = IniGetValue(GetUser(), "LANGUAGE", suiteLanguage, 0, suiteIni);
    PrepareHelpFile("SNXDIM", language);
    ui::SetWhatsThisHandler(HelpTopic);
    SetPriceFile(os::AppPath() + "\\" + IniGetValue("ABOUT", "PRFILE", "", 0, gProjectFile));
    SetLanguage(language, os::AppPath() + "\\" + os::ExeName() + ".LNG");
    InitDampingTables();
    LoadStrokeFont();
    InitSortSettings(kSortTokens, kPriceColumn);
    EinstellungenLaden();
    if (g_openMainWindow) g_openMainWindow();
    RedGreenStereo = IniGetValue(SilencerSettings.UserSection, "RGStereo", "", 0, gProgramIni) == "1";
    sketch::SketchView.StereoMode = RedGreenStereo;
    return true;
  } catch (const std::exception& e) {
    con::Err(os::ExeName() + ": cannot start on " + gProjectFile + ": " + e.what() + "\n");
    return false;
  }
}

int UpdatePrices() {
  gRepricing = -1;
  int failed = 0;
  std::string names = IniGetSectionNames(gProjectFile);
  while (!names.empty()) {
    const std::string section = SplitFirst(names, "\r\n");
    gPositionSection = section;
    if (IniGetValue(section, "BEST", "", 0, gProjectFile).empty()) continue;
    if (vb::Left(section, 4) != "SNXD" || !IsDigits(vb::Right(section, 3))) continue;
    try {
      RepricePosition(section);
    } catch (const vb::Error& e) {
      // The position keeps its old prices; the others are still re-priced
      // and the file is written, so the launcher's wait ends.
      ++failed;
      con::Err(os::ExeName() + " -pu: " + section + " kept its prices: " + e.what() + "\n");
    }
  }
  gIniFlush(gProjectFile);
  gRepricing = 0;
  gPositionSection.clear();
  return failed;
}

}  // namespace snx
