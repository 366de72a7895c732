/*
 * Ties the louvre program's main window and store window to the shared code, which reaches them
 * through the ProgramWindows interface. InstallLouvreWindows registers one adapter object whose
 * methods look up the default LVX_DIM or TOPOSLIS at each call, so it keeps no window pointer that
 * could go stale. LvxMain hands its start, price file and re-pricing callbacks to the shared
 * entry. The globals hold the state that the windows' code shares.
 */
#include "louvre/window/LvxProgram.h"

#include "foundation/LvxShared.h"
#include "foundation/ProgramContext.h"
#include "louvre/model/PriceList.h"
#include "louvre/program/LvxStart.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/TOPOSLIS.h"
#include "platform/controls.h"
#include "platform/forms.h"

namespace lvx {

bool gInputsChanged = false;
std::int32_t gLastInputIndex = 0;
std::string gLoadedSection;
bool gPositionLoaded = false;
bool gLoadedPositionUnchanged = false;

namespace {

class LvxWindows : public ProgramWindows {
 public:
  ui::Form& MainWindow() override { return ui::Default<LVX_DIM>(); }
  ui::FlexGrid& PositionGrid() override { return ui::Default<LVX_DIM>().FGPoslist; }
  ui::TextBox& PositionField() override { return ui::Default<LVX_DIM>().Text1[kPositionField]; }
  void PositionGridSelChange() override { ui::Default<LVX_DIM>().FGPoslist_SelChange(); }
  void LeereGrid(ui::FlexGrid& grid) override { ui::Default<LVX_DIM>().LeereGrid(grid); }
  double TextWidth(std::string_view text) override { return ui::Default<LVX_DIM>().TextWidth(text); }
  const gfx::Picture& ProgramIcon() override { return ui::Default<LVX_DIM>().Icon(); }
  ui::Form& StoreWindow() override { return ui::Default<TOPOSLIS>(); }
  ui::TextBox& StorePositionBox() override { return ui::Default<TOPOSLIS>().txtPos; }
  ui::TextBox& StoreQuantityBox() override { return ui::Default<TOPOSLIS>().txtANZ; }
  // The qualifier picks the free function; a plain PriceUnit() here would find this member and
  // call itself without end.
  std::string PriceUnit() override { return lvx::PriceUnit(); }
};

}  // namespace

ui::Form* LoadedMainWindow() { return ui::LoadedDefault<LVX_DIM>(); }

void InstallLouvreWindows() {
  InstallLouvreProgram();
  // The windows start with no position loaded.
  gLoadedSection.clear();
  gPositionLoaded = gLoadedPositionUnchanged = false;
  // Static because SetProgramWindows receives only the address: the adapter must outlive this
  // call, and a repeated install registers the same object again.
  static LvxWindows windows;
  SetProgramWindows(&windows);
  SetMainWindowOpener([] { ui::Default<LVX_DIM>().SetFocus(); });
}

int LvxMain(const std::string& arguments, bool startedAsServer) {
  return Main(arguments, startedAsServer,
              {.StartProgram = [] { return StartProgram() ? 0 : 1; },
               .SetPriceFile = [](const std::string& path) { SetPriceFile(path); },
               .UpdatePrices = [] { return UpdatePrices(); },
               .Name = "LVXDIM"});
}

void UninstallLouvreWindows() {
  // Takes back the opener and the adapter; the loaded-position globals keep their values until the
  // next install.
  SetMainWindowOpener({});
  SetProgramWindows(nullptr);
}

}  // namespace lvx
