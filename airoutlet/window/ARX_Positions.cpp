// The main window's side of the positions: the transfer of a result row to
// the store window, and the position list with its order, selection,
// deletion and the re-ordering of the free order by dragging rows.
#include <string>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "foundation/PositionStore.h"
#include "foundation/DIVERS.h"
#include "foundation/PositionListDrag.h"
#include "foundation/PriceListHeader.h"
#include "foundation/ProgramContext.h"
#include "foundation/SharedHelpers.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

// A window whose price list was refused has no price for any row, and
// says why.
std::string NoPriceText() { return WindowPriceListRefused() ? RefusedListPriceText() : LngText("txtKeinPreis"); }

bool RowHasPrice(const std::string& priceCell) {
  const std::string text = vb::Trim(priceCell);
  return !text.empty() && text != NoPriceText();
}

namespace {

constexpr int kSortColumn = 28;
constexpr int kSectionColumn = 29;


}  // namespace

void ARX::mnuToPos_Click() { Command3_Click(); }

void ARX::Command3_Click() {
  if (FGErgebnis.Row() < 2) {
    ShowInfo("txtNoLine");
    return;
  }
  if (!ResultsMayBeUsed(hWnd(), ResultsStale())) return;
  // A row the price list has no price for is stored without one only when
  // the person says so. Without a list every row is such a row: the store
  // window asks then, naming the position and the list.
  if (!WindowPriceListRefused() && !RowHasPrice(FGErgebnis.TextMatrix(FGErgebnis.Row(), rcPreis)) &&
      ui::MsgBoxOwned(hWnd(), LngTextML("txtAskNoPrice"), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                      LngText("lblInfo")) != ui::vbYes)
    return;
  const std::string copy = gEingaben;
  const OutletOptionsRecord& o = OutletOptions;
  gEingaben = vb::Replace(gEingaben, "~FARBFRO~",
                          std::to_string(o.FrontColourKind) + "*" + std::to_string(o.WhiteBlades < 0 ? -o.WhiteBlades : o.WhiteBlades));
  gEingaben = vb::Replace(gEingaben, "~RALFRON~", std::to_string(o.FrontRal));
  gEingaben = vb::Replace(gEingaben, "~FARBKAS~", std::to_string(o.BoxColourKind));
  gEingaben = vb::Replace(gEingaben, "~RALKAST~", std::to_string(o.BoxRal));
  gEingaben = vb::Replace(gEingaben, "~LIPPDI~", std::to_string(chkLipDicht.Value()));
  try {
    ui::Default<TOPOSLIS>().Show(ui::vbModal);
  } catch (...) {
    gEingaben = copy;
    throw;
  }
  gEingaben = copy;
}

void ARX::FGPosList_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = GaebPositionCompare(FGPosList, Row1, Row2, kSectionColumn);
}

void ARX::FGPosList_SelChange() {
  // Selecting the whole row changes the selection again.
  static bool selecting = false;
  if (!selecting) {
    selecting = true;
    FGPosList.SetCol(0);
    FGPosList.SetColSel(FGPosList.Cols() - 1);
    selecting = false;
  }
  if (!ReloadingChangedProject()) gPositionLoaded = false;
}

void ARX::FGPosList_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13 || KeyAscii == 32) FGPosList_DblClick();
}

void ARX::cmddelpos_Click() {
  ui::FlexGrid& g = FGPosList;
  const int row = g.Row();
  if (row < g.FixedRows() || row >= g.Rows()) return;
  const std::string number = g.TextMatrix(row, 0);
  if (number.empty()) return;
  if (ui::MsgBox(vb::Replace(LngText("lblsuredp"), "%s", number), ui::vbYesNo | ui::vbDefaultButton2,
                 LngText("lblInfo")) != ui::vbYes)
    return;
  const std::string section = g.TextMatrix(row, kSectionColumn);
  LowerSortBehind(g, kSortColumn, kSectionColumn, vb::Val(g.TextMatrix(row, kSortColumn)));
  ui::Default<TOPOSLIS>().Delete_Position(section);
  gIniFlush(gProjectFile);
}

PositionListDrag ARX::PositionDrag() { return {FGPosList, txtDrag, DragStartFileTime, kSortColumn, kSectionColumn}; }

void ARX::FGPosList_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Shift;
  PositionListMouseMove(PositionDrag(), Button, X, Y);
}

void ARX::FGPosList_DragOver(ui::Control& Source, double X, double Y, int State) {
  (void)X;
  (void)Y;
  PositionListDragOver(PositionDrag(), Source, State);
}

void ARX::FGPosList_Scroll() { PositionListScroll(PositionDrag()); }

void ARX::FGPosList_DragDrop(ui::Control& Source, double X, double Y) {
  (void)Source;
  PositionListDragDrop(PositionDrag(), X, Y);
}
