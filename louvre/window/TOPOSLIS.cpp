/*
 * Stores the result row chosen in the main window as a position of the project and shows it in the
 * position list. The small overrides give the shared StoreWindowForm its access to the main
 * window's boxes and state. PositionSpeichern settles the target section, fills a LouvrePosition
 * from the result grid and the current inputs, and lets StorePositionSection call back for the
 * section body. After a successful store the section becomes the loaded one in the globals shared
 * with the main window.
 */
#include "louvre/window/TOPOSLIS.h"

#include <array>

#include "foundation/NumberTexts.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/PositionSection.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "platform/grid.h"

namespace lvx {

namespace {

constexpr int kSortColumn = 14;
constexpr int kSectionColumn = 15;

LVX_DIM& Main() { return ui::Default<LVX_DIM>(); }

}  // namespace

TOPOSLIS::TOPOSLIS() : StoreWindowForm({.positionCaption = "txtPos"}) {}

ui::TextBox& TOPOSLIS::MainNumberBox() { return Main().Text1[8]; }
ui::TextBox& TOPOSLIS::MainQuantityBox() { return Main().Text1[7]; }
std::string TOPOSLIS::LoadedSection() { return gLoadedSection; }

// Both boxes get the same text, so the main window and the store window go on from one number.
void TOPOSLIS::TakeLastNumber() {
  Main().Text1[8].SetText(LastPosNr);
  txtPos.SetText(LastPosNr);
}

// The order of the arguments turns round here: the base passes the letter first, the event takes
// the section first. Without a handler nothing happens.
void TOPOSLIS::RaisePositionChanged(const std::string& change, const std::string& section) {
  if (PositionChanged) PositionChanged(section, change);
}

void TOPOSLIS::MarkStoredRow() { Main().ZeileFett(); }

void TOPOSLIS::PositionSpeichern(const std::string& kind, bool askDuplicate) {
  LVX_DIM& main = Main();
  ui::FlexGrid& list = main.FGPoslist;
  const ui::FlexGrid& results = main.FGErgebnis;
  const std::string number = txtPos.Text();

  // The loaded position counts as unchanged only while its stored number equals the one in txtPos.
  // The flag must be settled before ChooseTarget reads it.
  if (gLoadedSection.empty() ||
      PositionNumberOf(IniGetValue(gLoadedSection, "Position", "", 0, gProjectFile)) != number)
    gLoadedPositionUnchanged = false;

  std::string target;
  // Cancel keeps the window open with nothing written.
  if (!ChooseTarget(number, kind, askDuplicate, gLoadedPositionUnchanged, gLoadedSection, target)) return;

  const std::int32_t quantity = StoredQuantity(txtANZ.Text());
  // A quantity below 1 ends here without a store, and so does an empty number unless the project's
  // sort type is FREI.
  if (quantity < 1 || (number.empty() && ProjectSortType() != "FREI")) return Finish(true);

  LouvrePosition p;
  p.Number = number;
  p.Kind = kind;
  p.Quantity = quantity;
  const int r = results.Row();
  // The fixed rows are headings, not results. Without a chosen result row each cell yields an
  // empty text and the price is passed as -1.
  const bool rowChosen = r >= results.FixedRows() && r < results.Rows();
  // The grid shows the user's decimal comma, the project file keeps the point.
  auto cell = [&](int c) { return rowChosen ? StoredCell(results.TextMatrix(r, c)) : std::string(); };
  p.Type = cell(1);
  p.Bm = cell(2);
  p.Hm = cell(3);
  p.Lm = cell(4);
  p.dP = cell(6);
  p.Lw = cell(7);
  p.va = cell(8);
  p.Vol = cell(9);
  p.kg = cell(10);
  // The price the row was priced with, not its shown text: that depends
  // on the user's number format. The selection is the chosen row's size.
  p.Prices = PositionPrices(rowChosen ? ConfigurationPrice() : -1, quantity);
  p.Inputs = gEingaben;
  p.OrderCode = OrderCode();

  const PositionStoreRequest request =
      StoreRequest(kLouvrePositionPrefix, number, kind, target, ProjectSortType() == "GAEB" && askDuplicate,
                   list, kSortColumn, kSectionColumn, main.Timer1);
  std::string stored;
  const bool done = StorePositionSection(
      request,
      [&](const StoredPosition& at) {
        // The row, the sort value and the section name arrive with the callback, so p is completed
        // here before the texts and the body are made from it. The 14 texts fill columns 0 to 13;
        // the sort and section columns, 14 and 15, are not written here.
        p.Sort = at.sortValue;
        const std::array<std::string, 14> texts = PositionListTexts(p);
        for (int c = 0; c < static_cast<int>(texts.size()); ++c)
          list.SetTextMatrix(at.row, c, texts[static_cast<size_t>(c)]);
        stored = at.section;
        return PositionSectionBody(p);
      },
      [this](const std::string& change, const std::string& section) { RaisePositionChanged(change, section); });
  if (done) {
    // Only a completed store moves the loaded position; otherwise the earlier section stays the
    // loaded one.
    gLoadedSection = stored;
    gPositionLoaded = true;
  }
  Finish(true);
}

}  // namespace lvx
