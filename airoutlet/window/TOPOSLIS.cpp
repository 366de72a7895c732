#include "airoutlet/window/TOPOSLIS.h"

#include <array>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/PositionSection.h"
#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ListFunctions.h"
#include "foundation/PositionTotal.h"
#include "foundation/DIVERS.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "foundation/SharedHelpers.h"

namespace {

constexpr int kSortColumn = 28;
constexpr int kSectionColumn = 29;

bool FreeNumbering() { return ProjectSortType() == "FREI"; }
bool GaebNumbering() { return ProjectSortType() == "GAEB"; }

bool SupplyOnlyColumn(int listColumn) {
  return (listColumn >= 12 && listColumn <= 16) || (listColumn >= 18 && listColumn <= 20) || listColumn == 24 ||
         listColumn == 25;
}

// The octave-band text of the chosen result row.
std::string BandTextOf(const ui::FlexGrid& g, int row) {
  SetupType(vb::CInt(CellNumber(g.TextMatrix(row, rcTyp))), vb::CInt(CellNumber(g.TextMatrix(row, rcVar))),
            vb::CInt(CellNumber(g.TextMatrix(row, rcSiz))), OutletOptions.Supply, OutletOptions.DamperClosed,
            vb::CInt(CellNumber(g.TextMatrix(row, rcStutNR))));
  std::array<double, 8> spectrum{};
  OctaveSpectrum(spectrum, VelocityFromFlow(CellNumber(g.TextMatrix(row, rcVol))));
  return OctaveBandText(CellNumber(g.TextMatrix(row, rcLwa)), spectrum);
}

}  // namespace

TOPOSLIS::TOPOSLIS()
    : StoreWindowForm({.limitedBoxes = false, .quantityCountsAsEdit = true}) {}

ui::TextBox& TOPOSLIS::MainNumberBox() { return ui::Default<ARX>().Text1[15]; }
ui::TextBox& TOPOSLIS::MainQuantityBox() { return ui::Default<ARX>().Text1[14]; }
std::string TOPOSLIS::LoadedSection() { return gPositionSection; }

void TOPOSLIS::ProposeQuantity() {
  const ui::FlexGrid& g = ui::Default<ARX>().FGErgebnis;
  const std::string num = g.Row() >= 2 && g.Row() < g.Rows() ? g.TextMatrix(g.Row(), rcNum) : std::string();
  if (num.empty()) {
    // The loaded position stored again under its number keeps its own
    // quantity: the quantity box holds what the inputs string kept, which
    // is empty where the quantity was typed into this window.
    const std::string loaded = LoadedSection();
    if (txtANZ.Text().empty() && !loaded.empty() &&
        PositionNumberOf(IniGetValue(loaded, "Position", "", 0, gProjectFile)) == txtPos.Text())
      txtANZ.SetText(IniGetValue(loaded, "Anzahl", "", 0, gProjectFile));
    if (txtANZ.Text().empty()) txtANZ.SetText("1");
    txtANZ.SetEnabled(true);
  } else {
    txtANZ.SetText(num);
    txtANZ.SetEnabled(false);
  }
}

void TOPOSLIS::RaisePositionChanged(const std::string& change, const std::string& section) {
  if (PositionChanged) PositionChanged(change, section);
}

void TOPOSLIS::PositionSpeichern(const std::string& kind, bool checkNumberTaken) {
  ARX& main = ui::Default<ARX>();
  ui::FlexGrid& list = main.FGPosList;
  const ui::FlexGrid& results = main.FGErgebnis;
  const std::string number = txtPos.Text();

  if (PositionNumberOf(IniGetValue(gPositionSection, "Position", "", 0, gProjectFile)) != number || gPositionSection.empty())
    gPositionLoaded = false;

  std::string target;
  if (!ChooseTarget(number, kind, checkNumberTaken, gPositionLoaded, gPositionSection, target)) return;

  const double quantity = StoredQuantity(txtANZ.Text());
  if (quantity <= 0 || (number.empty() && !FreeNumbering())) return Finish(true);
  const PositionStoreRequest request =
      StoreRequest(kPositionPrefix, number, kind, target, GaebNumbering() && checkNumberTaken,
                   list, kSortColumn, kSectionColumn, main.Timer1);
  StorePositionSection(
      request,
      [&](const StoredPosition& stored) {
        const int row = stored.row;
        const int r = results.Row();
        const bool supply = OutletOptions.Supply != 0;
        list.SetTextMatrix(row, 0, number);
        list.SetTextMatrix(row, 1, kind);
        list.SetTextMatrix(row, 2, std::to_string(static_cast<long>(quantity)));
        for (int c = rcTyp; c <= rcTemp; ++c) {
          const int listColumn = c + 2;
          list.SetTextMatrix(row, listColumn,
                             !supply && SupplyOnlyColumn(listColumn) ? "" : StoredCell(results.TextMatrix(r, c)));
        }

        // Prices: an empty price cell is a configuration without a price,
        // which stays without one rather than becoming a negative number.
        std::string total, unit;
        const std::string priceCell = results.TextMatrix(r, rcPreis);
        if (RowHasPrice(priceCell)) {
          const double price = StrToDbl(priceCell);
          // Both in the form the re-pricing writes them (the list's places),
          // so that a re-pricing with the same list finds nothing to rewrite.
          // A room's row prices all its outlets: the unit price is its share.
          // The total is the quantity times the unit price as written.
          const double each = results.TextMatrix(r, rcNum).empty() ? price : price / quantity;
          unit = PositionPriceText(each, PriceDecimals());
          total = PositionPriceText(PositionTotal(vb::Val(unit), quantity, PriceDecimals()), PriceDecimals());
        }
        list.SetTextMatrix(row, 26, unit);
        list.SetTextMatrix(row, 27, total);

        std::string bands;
        try {
          bands = BandTextOf(results, r);
        } catch (const vb::Error&) {
          // A row the model cannot set up again keeps its position without bands.
        }
        std::string body = std::string("Version=") + kPositionVersion;
        body += "\r\nPosition=" + list.TextMatrix(row, 0) + "^" + kind;
        const auto& keys = PositionRowKeys();
        for (size_t i = 0; i < keys.size(); ++i)
          body += "\r\n" + keys[i] + "=" + list.TextMatrix(row, 2 + static_cast<int>(i));
        body += "\r\nEingaben=" + gEingaben;
        body += "\r\nRaumName=" + main.txtRaumName.Text();
        body += "\r\nLWAex=" + bands;
        return body;
      },
      PositionChanged);
  Finish(true);
}

void TOPOSLIS::MarkStoredRow() { ui::Default<ARX>().ZeileFett(); }
