#include "silencer/engine/SNX_START.h"

#include <exception>

#include "foundation/Hilfe.h"
#include "foundation/PriceListHeader.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/PositionTotal.h"
#include "foundation/REGISTRY.h"
#include "foundation/Repricing.h"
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
#include "silencer/engine/InputsString.h"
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

bool IsSilencerPosition(const std::string& section) {
  return vb::Left(section, 4) == "SNXD" && IsDigits(vb::Right(section, 3));
}

// StoredPriceText with the list's PriceDecimals as read (once for a
// position's two prices).
std::string PriceText(double value, int decimals) {
  if (decimals > 0) return repricing::FixedPriceText(vb::Round(value, decimals), decimals);
  // No places: the whole number as the picture "#0" writes it.
  return vb::Replace(vb::Format(vb::Round(value, decimals), "#0"), ",", ".");
}

// The splits an inputs string forces: whether it holds "40B" (in width)
// and "40H" (in height) anywhere, as vb::InStr finds them. Bytes found are
// the characters (an ASCII byte is never part of another character); only
// a string with other bytes than ASCII is searched by its characters.
struct ForcedSplits {
  bool width = false, height = false;
};
ForcedSplits ForcedSplitsOf(std::string_view inputs) {
  ForcedSplits splits;
  bool ascii = true;
  for (size_t i = 0; i < inputs.size(); ++i) {
    const char c = inputs[i];
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (c != '4' || i + 2 >= inputs.size() || inputs[i + 1] != '0') continue;
    if (inputs[i + 2] == 'B') splits.width = true;
    if (inputs[i + 2] == 'H') splits.height = true;
  }
  if (!ascii) {
    splits.width = vb::InStr(inputs, "40B") > 0;
    splits.height = vb::InStr(inputs, "40H") > 0;
  }
  return splits;
}

// The position's lines for what its price reads of it, while it is priced.
class PositionBeingPriced {
 public:
  explicit PositionBeingPriced(const IniSectionView& lines) { gRepricingPosition = &lines; }
  ~PositionBeingPriced() { gRepricingPosition = nullptr; }
  PositionBeingPriced(const PositionBeingPriced&) = delete;
  PositionBeingPriced& operator=(const PositionBeingPriced&) = delete;
};

// The new prices of a silencer position, from its order code alone; the
// inputs string tells only a forced split. A code or an inputs string that
// does not read back as it was stored keeps the position's prices: read
// leniently it would price another silencer.
repricing::Prices RepricePositionFrom(const std::string& section, const IniSectionView& lines) {
  gPositionSection = section;
  const PositionBeingPriced position(lines);
  const std::string_view code = lines.Get("BEST");
  const std::string_view inputs = lines.Get("Eingaben");
  std::string why;
  // The code is read where it was checked: one pass over each text.
  StoredOrderCode c;
  bool inputsNameQLM = false;
  if (!ReadStoredOrderCode(code, lines.Get("KA", "1"), c, why) || !IsReadableInputsString(inputs, why, inputsNameQLM))
    throw repricing::DamagedPosition(why);
  const std::int32_t quantity = repricing::PositionQuantity(lines);
  if ((c.seriesQLM != 0) != inputsNameQLM)
    throw repricing::DamagedPosition("order code \"" + std::string(code) + "\" and inputs string name different series");
  SilencerOptions.PerforatedSheet = c.perforatedSheet;
  SilencerOptions.SeriesQLM = c.seriesQLM;
  SilencerOptions.UCaps = c.uCaps;
  SilencerOptions.SealClass3 = c.sealClass3;
  SilencerOptions.PressureClass2 = c.pressureClass2;
  SilencerOptions.ProfileNumber = c.profileNumber;
  // Set for every position, so that no split of one leaks into the next.
  const ForcedSplits splits = ForcedSplitsOf(inputs);
  SilencerOptions.SplitWidth = splits.width ? -1 : 0;
  SilencerOptions.SplitHeight = splits.height ? -1 : 0;
  const std::int32_t p = ConfigurationPrice(c.kd, c.height, c.length, c.perforatedSheet != 0, c.seriesQLM != 0, c.count,
                                            c.width, c.sealClass3 != 0, c.pressureClass2 != 0, c.profileNumber,
                                            SilencerOptions.SplitWidth != 0);
  // A configuration without a price shows no price rather than a negative one;
  // one whose prices a list cut short has lost keeps what it has.
  if (p < 0) {
    if (const std::string where = PriceListCutOfSeries(c.kd, c.seriesQLM != 0); !where.empty())
      throw repricing::DamagedPosition(PriceListCutProblemText(where));
    return {};
  }
  // The unit price as the window shows it, the total of that unit price.
  const int decimals = PriceDecimals();
  const double unit = ConvertPrice(p);
  return {PriceText(unit, decimals), PriceText(PositionTotal(unit, quantity, decimals), decimals)};
}

repricing::Prices RepricePosition(const std::string& section) {
  IniSectionView lines;
  IniReadSection(section, gProjectFile, lines);
  return RepricePositionFrom(section, lines);
}

}  // namespace

// The price text as the project file keeps it: PriceDecimals places,
// halves to even, a point as decimal mark.
std::string StoredPriceText(double value) { return PriceText(value, PriceDecimals()); }

void SetMainWindowOpener(std::function<void()> open) { g_openMainWindow = std::move(open); }

bool StartProgram() {
  try {
    const std::string language = SettingsFolderAndLanguage();
    PrepareHelpFile("SNXDIM", language);
    ui::SetWhatsThisHandler(HelpTopic);
    SetPriceFile(repricing::WindowWholePriceFile(SilencerPriceSection));
    SetLanguage(language, os::AppPath() + "\\" + os::ExeName() + ".LNG");
    InitDampingTables();
    // Every 8-bit code of the font, so that the sketch's "Höhe H" and
    // "Länge L" draw their umlauts.
    LoadStrokeFont(kSketchFontAllCodes);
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

namespace {

const repricing::Program& SilencerRun() {
  static const repricing::Program run{.name = "SNXDIM",
                                      .ownsPosition = IsSilencerPosition,
                                      .price = RepricePosition,
                                      .priceFrom = RepricePositionFrom,
                                      .prepare = [] {
                                        static_cast<void>(PriceDecimals());
                                        static_cast<void>(PriceFactor());
                                      },
                                      .pricesFrom = SilencerPriceSection};
  return run;
}

// gRepricing (stored module heights) and gPositionSection for the run.
class RepricingState {
 public:
  RepricingState() { gRepricing = -1; }
  ~RepricingState() {
    gRepricing = 0;
    gPositionSection.clear();
  }
  RepricingState(const RepricingState&) = delete;
  RepricingState& operator=(const RepricingState&) = delete;
};

}  // namespace

bool RepriceSilencerPositions(std::vector<std::string>& problems) {
  RepricingState state;
  std::vector<std::string> unpriced;
  return repricing::RepricePositions(SilencerRun(), unpriced, problems);
}

int UpdatePrices() {
  RepricingState state;
  return repricing::Run(SilencerRun());
}

}  // namespace snx
