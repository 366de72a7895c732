/*
 * Connects the shared library to this program's windows. InstallAirOutletProgram registers the
 * position list layout, the program, an adapter object and the main window opener. The adapter
 * keeps no state: its methods look up the default ARX or TOPOSLIS window at each call.
 */
#include "airoutlet/window/ArxProgram.h"

#include "airoutlet/core/Start.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "foundation/ProgramContext.h"

namespace {

class ArxWindows : public ProgramWindows {
 public:
  ui::Form& MainWindow() override { return ui::Default<ARX>(); }
  ui::FlexGrid& PositionGrid() override { return ui::Default<ARX>().FGPosList; }
  ui::TextBox& PositionField() override { return ui::Default<ARX>().Text1[15]; }
  void PositionGridSelChange() override {
    // The whole row is selected; the selection no longer is the loaded position.
    ui::FlexGrid& g = ui::Default<ARX>().FGPosList;
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
  }
  void LeereGrid(ui::FlexGrid& grid) override { ui::Default<ARX>().LeereGrid1(grid); }
  double TextWidth(std::string_view text) override { return ui::Default<ARX>().TextWidth(text); }
  const gfx::Picture& ProgramIcon() override { return ui::Default<ARX>().Icon(); }
  ui::Form& StoreWindow() override { return ui::Default<TOPOSLIS>(); }
  ui::TextBox& StorePositionBox() override { return ui::Default<TOPOSLIS>().txtPos; }
  ui::TextBox& StoreQuantityBox() override { return ui::Default<TOPOSLIS>().txtANZ; }
  // The leading :: reaches the free function; without it the method would call itself without end.
  std::string PriceUnit() override { return ::PriceUnit(); }
};

}  // namespace

void InstallAirOutletProgram() {
  // Static because SetProgramWindows gets its address, which must stay valid after this function
  // returns.
  static ArxWindows windows;
  gAppTitle = "ARX_DIM";
  // The 22 names counted from column 4 fill columns 4 to 25, so the unit price follows at 26 and
  // BEST, the fourth name, falls on 7, the order code column set below. Field index 15 matches
  // Text1[15] in PositionField.
  PositionListLayout layout = OwnPositionListLayout(
      "ARX",
      {"Var", "Size", "Stut", "BEST", "NA", "NB", "H1", "DN", "A", "B", "WA",
       "WB", "Ym", "VS", "V1", "V2", "V3", "dP", "LW", "NR", "IN", "dT"},
      /*firstValueColumn=*/4, /*unitPriceColumn=*/26, /*positionFieldIndex=*/15);
  layout.ownVersion = PositionListLayout::OwnVersion::UpToV11;
  layout.otherProgramsOrderCodeColumn = 7;
  layout.orderCodeColumn = 7;
  layout.valuesInUserFormat = true;
  SetProgramLayout(layout);
  SetCurrentProgram(SuiteProgram::AirOutlet);
  SetProgramWindows(&windows);
  SetMainWindowOpener([] { ui::Default<ARX>().SetFocus(); });
}
