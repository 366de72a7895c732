/*
 * Connects the shared library to this program's windows. InstallFlowControllerProgram registers
 * the position list layout, an adapter through which the library reaches the grids and boxes, and
 * callbacks for finding and opening the main window and for the data sheet's position. It has to
 * run before the start-up opens a window; the command-line tool calls it ahead of vcx::Main.
 */
#include "flowcontroller/window/VcxProgram.h"

#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VCX_Print.h"
#include "flowcontroller/window/frmZUBEH.h"
#include "foundation/ProgramContext.h"

namespace vcx {

std::int16_t gInputsChanged = 0;
std::int16_t LastInputField = 0;

namespace {

std::function<ui::Form*()> g_loadedMainWindow;

constexpr int kPositionField = 8;

// Stateless: the calls look their window up afresh, so no reference to an unloaded form is kept
// here. Those going through Default make the window when it is not loaded.
class VcxWindows : public ProgramWindows {
 public:
  ui::Form& MainWindow() override { return ui::Default<VCX_DIM>(); }
  ui::FlexGrid& PositionGrid() override { return ui::Default<VCX_DIM>().FGPoslist; }
  ui::TextBox& PositionField() override { return ui::Default<VCX_DIM>().Text1[kPositionField]; }
  void PositionGridSelChange() override { ui::Default<VCX_DIM>().FGPoslist_SelChange(); }
  void LeereGrid(ui::FlexGrid& grid) override { ui::Default<VCX_DIM>().LeereGrid(grid); }
  double TextWidth(std::string_view text) override { return ui::Default<VCX_DIM>().TextWidth(text); }
  const gfx::Picture& ProgramIcon() override { return ui::Default<VCX_DIM>().Icon(); }
  ui::Form& StoreWindow() override { return ui::Default<TOPOSLIS>(); }
  // The number being stored: the accessory dialog's while it is open
  // without the store window over it.
  ui::TextBox& StorePositionBox() override {
    TOPOSLIS* store = ui::LoadedDefault<TOPOSLIS>();
    // A visible store window wins even with the accessory dialog loaded beneath it. With neither,
    // the store window is made and its box returned, so the caller gets a reference in every case.
    if (!(store && store->Visible()))
      if (frmZUBEH* accessories = ui::LoadedDefault<frmZUBEH>()) return accessories->txtPos;
    return ui::Default<TOPOSLIS>().txtPos;
  }
  ui::TextBox& StoreQuantityBox() override { return ui::Default<TOPOSLIS>().txtANZ; }
  std::string PriceUnit() override { return vcx::PriceUnit(); }
};

}  // namespace

ui::Form* LoadedMainWindow() { return g_loadedMainWindow ? g_loadedMainWindow() : nullptr; }

void SetMainWindowProvider(std::function<ui::Form*()> loaded) { g_loadedMainWindow = std::move(loaded); }

void InstallFlowControllerProgram() {
  gAppTitle = "VCXDIM";
  // The windows start with no calculation whose inputs could have changed.
  gInputsChanged = 0;
  LastInputField = 0;
  PositionListLayout layout =
      OwnPositionListLayout("VCX", {"Anzahl", "Typ", "Bm", "Hm", "Lm", "dP", "Lw", "Lx", "va", "Vol", "kg"},
                            /*firstValueColumn=*/2, /*unitPriceColumn=*/13, /*positionFieldIndex=*/kPositionField);
  layout.csvLessThanValues = true;
  layout.valuesInUserFormat = true;
  layout.csvBandKeys = {{"O(St)", "LWAin"}, {"O(Ab)", "LWAex"}};
  SetProgramLayout(layout);
  SetCurrentProgram(SuiteProgram::FlowController);
  // Static because only its address is registered: the object must outlive this call, and a second
  // install hands over the same one.
  static VcxWindows windows;
  SetProgramWindows(&windows);
  // The lookup must not create the window, hence LoadedDefault; the opener below uses Default,
  // which makes it when needed.
  SetMainWindowProvider([]() -> ui::Form* { return ui::LoadedDefault<VCX_DIM>(); });
  SetMainWindowOpener([] { ui::Default<VCX_DIM>().SetFocus(); });
  // The data sheet prints the number, setting and text of the position
  // the result belongs to.
  print::SetSheetPositionSource([] { return print::SheetPosition{PositionLoaded != 0, CurrentSection}; });
}

}  // namespace vcx
