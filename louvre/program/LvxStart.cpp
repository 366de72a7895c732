#include "louvre/program/LvxStart.h"

#include <exception>

#include "foundation/Hilfe.h"
#include "foundation/PositionTotal.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/REGISTRY.h"
#include "foundation/Repricing.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmSort.h"
#include "foundation/modIniIO.h"
#include "louvre/model/DesignLimits.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/PriceList.h"
#include "platform/console.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

namespace lvx {

namespace {

std::function<void()> g_openMainWindow;

// The new prices of a louvre position, from its stored inputs alone.
repricing::Prices RepricePosition(const IniSectionView& position) {
  // Nothing of the position before may carry over into this one's price.
  ResetLouvreSelection();
  gEingaben.clear();
  if (std::string why; !DecodeInputs(position, &why)) throw repricing::DamagedPosition(why);
  const std::int32_t quantity = repricing::PositionQuantity(position);
  std::int32_t raw = 0;
  try {
    raw = ConfigurationPrice();
  } catch (const vb::Error& e) {
    throw repricing::DamagedPosition(std::string("cannot be priced (") + e.what() + ")");
  }
  // A list cut short: the position keeps its prices and is named.
  if (raw < 0 && PriceReadWhatTheCutLost())
    throw repricing::DamagedPosition(PriceListCutProblemText(PriceListCutWhere()));
  if (raw < 0) return {};
  std::int32_t total = 0;
  try {
    total = vb::CLng(static_cast<double>(raw) * quantity);
  } catch (const vb::Error&) {
    throw repricing::DamagedPosition("price " + std::to_string(raw) + " times quantity " + std::to_string(quantity) +
                                     " beyond range");
  }
  (void)total;  // the quantity times the list price must stay in range
  // The unit price in "0.00", the total (the quantity times that unit
  // price) as CStr writes it; a point as the decimal mark.
  const std::string unit = repricing::FixedPriceText(ConvertPrice(raw), 2);
  return {unit, repricing::PlainPriceText(PositionTotal(vb::Val(unit), quantity, 2))};
}

// The louvres' and dampers' size tables and the combination's.
bool LouvrePriceSection(std::string_view section) {
  for (const char* type : {"W", "QW", "QW-E", "QWK", "QWK-F", "QYK-M", "QYK-N", "QYL", "QV", "QM", "QS", "KOMBI"})
    if (section == type) return true;
  return false;
}

const repricing::Program& LouvreRun() {
  static const repricing::Program run{.name = "LVXDIM",
                                      .ownsPosition = IsLouvrePosition,
                                      .priceFrom = [](const std::string&, const IniSectionView& position) {
                                        return RepricePosition(position);
                                      },
                                      .prepare = [] { static_cast<void>(PriceDecimals()); },
                                      .pricesFrom = LouvrePriceSection};
  return run;
}

}  // namespace

bool IsLouvrePosition(const std::string& section) {
  // Three ASCII digits end it in characters as much as in bytes.
  if (section.size() < 6 || section.compare(0, 3, "LVX") != 0) return false;
  for (std::size_t i = section.size() - 3; i < section.size(); ++i)
    if (section[i] < '0' || section[i] > '9') return false;
  return true;
}

void InstallLouvreProgram() {
  gAppTitle = "LVXDIM";
  PositionListLayout layout = OwnPositionListLayout("LVX", {"Anzahl", "Typ", "Bm", "Hm", "Lm", "dP", "Lw", "va", "Vol", "kg"},
                                                    /*firstValueColumn=*/2, /*unitPriceColumn=*/12,
                                                    /*positionFieldIndex=*/kPositionField);
  layout.valuesInUserFormat = true;
  SetProgramLayout(layout);
  SetCurrentProgram(SuiteProgram::Louvre);
}

void SetMainWindowOpener(std::function<void()> open) { g_openMainWindow = std::move(open); }

bool StartProgram() {
  try {
    const std::string language = SettingsFolderAndLanguage();
    PrepareHelpFile("LVXDIM", language);
    ui::SetWhatsThisHandler(HelpTopic);
    SetPriceFile(repricing::WindowWholePriceFile(LouvrePriceSection));
    SetLanguage(language, os::AppPath() + "\\" + os::ExeName() + ".LNG");
    InitSortSettings(kSortTokens, kPriceColumn, SortCaptionKey::SorThenToken);
    EinstellungenLaden();
    if (g_openMainWindow) g_openMainWindow();
    return true;
  } catch (const std::exception& e) {
    con::Err(os::ExeName() + ": cannot start on " + gProjectFile + ": " + e.what() + "\n");
    return false;
  }
}

bool RepriceLouvrePositions(std::vector<std::string>& problems) {
  std::vector<std::string> unpriced;
  return repricing::RepricePositions(LouvreRun(), unpriced, problems);
}

int UpdatePrices() { return repricing::Run(LouvreRun()); }

}  // namespace lvx
