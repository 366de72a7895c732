/*
 * Connects the silencer program's windows and settings to the shared library and the engine. The
 * adapter class holds no window itself: its methods ask ui::Default again on every call, and so do
 * the main window's provider and opener. A single installing call sets the title and the position
 * list layout first, then registers the program, the adapter and the two callbacks.
 */
#include "silencer/window/SnxProgram.h"

#include "foundation/ProgramContext.h"
#include "silencer/engine/MainWindow.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/TOPOSLIS.h"

namespace snx {

namespace {

constexpr int kPositionField = 19;

class SnxWindows : public ProgramWindows {
 public:
  ui::Form& MainWindow() override { return ui::Default<SNX_DIM>(); }
  ui::FlexGrid& PositionGrid() override { return ui::Default<SNX_DIM>().FGPosList; }
  ui::TextBox& PositionField() override { return ui::Default<SNX_DIM>().Text1[kPositionField]; }
  void PositionGridSelChange() override { ui::Default<SNX_DIM>().FGPosList_SelChange(); }
  void LeereGrid(ui::FlexGrid& grid) override { ui::Default<SNX_DIM>().LeereGrid(grid); }
  double TextWidth(std::string_view text) override { return ui::Default<SNX_DIM>().TextWidth(text); }
  const gfx::Picture& ProgramIcon() override { return ui::Default<SNX_DIM>().Icon(); }
  ui::Form& StoreWindow() override { return ui::Default<TOPOSLIS>(); }
  ui::TextBox& StorePositionBox() override { return ui::Default<TOPOSLIS>().txtPos; }
  ui::TextBox& StoreQuantityBox() override { return ui::Default<TOPOSLIS>().txtANZ; }
  // The snx:: is needed: a bare PriceUnit() would find this member first and call itself without
  // end.
  std::string PriceUnit() override { return snx::PriceUnit(); }
};

}  // namespace

void InstallSilencerProgram() {
  // Static because SetProgramWindows is given its address, which has to stay valid after this
  // function returns.
  static SnxWindows windows;
  gAppTitle = "SNXDIM";
  // The 19 values start at list column 3 and end at 21, so the unit price follows in 22.
  // TOPOSLIS::PositionSpeichern writes its rows to the same columns.
  PositionListLayout layout = OwnPositionListLayout(
      "SNXD", {"Typ", "KD", "KA", "Sp", "Bm", "Hm", "Lm", "dP", "LW", "06", "12", "25", "50", "1k", "2k", "4k", "8k", "Vol", "kg"},
      /*firstValueColumn=*/3, /*unitPriceColumn=*/22, /*positionFieldIndex=*/kPositionField);
  layout.orderCodeColumn = 3;
  layout.valuesInUserFormat = true;
  SetProgramLayout(layout);
  SetCurrentProgram(SuiteProgram::Silencer);
  SetProgramWindows(&windows);
  SetMainWindowProvider([]() -> SilencerMainWindow& { return ui::Default<SNX_DIM>(); });
  SetMainWindowOpener([] { ui::Default<SNX_DIM>().SetFocus(); });
}

}  // namespace snx
