// The result grid of the main window: its hidden width row, the rows of
// the sizes that fit, the stored row in bold, the sort and its text.
#include <cmath>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/ResultGridSort.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr std::int32_t kRed = Rgb(255, 0, 0);
constexpr std::int32_t kDimensionBack = Rgb(224, 224, 255);
constexpr std::int32_t kPressureBack = Rgb(224, 255, 224);
constexpr std::int32_t kSoundBack = Rgb(255, 224, 224);
constexpr std::int32_t kFlowBack = Rgb(224, 255, 255);

std::string SoundText(double lw) { return lw < 20 ? std::string("<20") : vb::Format(lw, "#0.0"); }

// Red when the value passes its upper limit and the request left it open.
bool BreaksLimit(double value, double upper, double requested) { return requested == 0 && value > upper; }

}  // namespace

void VCX_DIM::LeereGrid(ui::FlexGrid& grid) {
  HideOctaveWindow();
  grid.SetRows(2);
  grid.SetRow(1);
  grid.SetRowHeight(1, 0);
  for (int c = 0; c < grid.Cols(); ++c) StoreColumnWidth(grid, c, TextWidth(grid.TextMatrix(0, c)));
  grid.SetCol(0);
  grid.SetColSel(grid.Cols() - 1);
  grid.SetRow(1);
  FGErgebnis_SelChange();
}

void VCX_DIM::AddErgebnisZeile() {
  ui::FlexGrid& g = FGErgebnis;
  // The new row is current while it is filled: with drawing on, its
  // selection change would read the empty row back into the chosen size.
  const bool redraw = g.Redraw();
  g.SetRedraw(false);
  g.SetRows(g.Rows() + 1);
  const int r = g.Rows() - 1;
  g.SetRow(r);
  const ControllerSizeDataRecord& s = ControllerSizeData;
  auto put = [&](int c, const std::string& text, std::int32_t fore, std::int32_t back) {
    g.SetTextMatrix(r, c, text);
    if (fore != 0) g.SetCellForeColorAt(r, c, fore);
    g.SetCellBackColorAt(r, c, back);
  };
  const bool pressureRed = BreaksLimit(Evaluated.dP, UpperLimit.dP, Request.dP);
  const double silencerDrop = s.Silencer != 0 ? ShownSilencerDrop(Evaluated.va) : 0.0;
  // The type cell carries the status colour of the size's matrix cell.
  put(1, TypeDisplayCode(s.Type), Rgb(0, 0, 1), FGSizes.CellBackColor());
  put(2, std::to_string(s.B), 0, kDimensionBack);
  put(3, IsRoundType(s.Type) || s.H < 1 ? std::string() : std::to_string(s.H), 0, kDimensionBack);
  put(4, std::to_string(Evaluated.L), 0, kDimensionBack);
  put(5, vb::Format(s.Area, "#0.000"), 0, kDimensionBack);
  put(7, vb::Format(Evaluated.dP, "#0.0"), pressureRed ? kRed : 0, kPressureBack);
  put(6, vb::Format(Evaluated.dP + silencerDrop, "#0.0"), pressureRed ? kRed : 0, kPressureBack);
  put(8, vb::Format(silencerDrop, "#0.0"), pressureRed ? kRed : 0, kPressureBack);
  put(9, SoundText(Evaluated.Lw), BreaksLimit(Evaluated.Lw, UpperLimit.Lw, Request.Lw) ? kRed : 0, kSoundBack);
  put(10, HasCasingRadiation() ? SoundText(Evaluated.Lx) : std::string(),
      BreaksLimit(Evaluated.Lx, UpperLimit.Lx, Request.Lx) ? kRed : 0, kSoundBack);
  put(11, vb::Format(Evaluated.va, "#0.0"), BreaksLimit(Evaluated.va, UpperLimit.va, Request.va) ? kRed : 0, kFlowBack);
  put(12, vb::Format(vb::Round(Evaluated.V), "0"), 0, kFlowBack);
  // A controller lighter than half a kilogram (the smaller XTL1) has no
  // whole-kilogram weight: its cell stays empty rather than read "0".
  put(13, s.Weight > 0 ? std::to_string(s.Weight) : std::string(), 0, kFlowBack);
  // A configuration without a list price keeps its row with an empty
  // price: the converted "no price" would read as a small amount. While
  // the project's list is refused every row says so.
  const std::int32_t price = ConfigurationPrice();
  put(14,
      WindowPriceListRefused() ? RefusedListPriceText()
      : price < 0              ? std::string()
                               : vb::Format(ConvertPrice(price), gPriceFormat),
      0, kFlowBack);
  g.SetRow(1);
  for (int c = 0; c < g.Cols(); ++c) WidenColumnWidth(g, c, TextWidth(g.TextMatrix(r, c)));
  g.SetRedraw(redraw);
}

void VCX_DIM::SpaltenWahl() {
  FGErgebnis.SetColWidth(0, 0);
  FitGridColumns(FGErgebnis);
}

void VCX_DIM::ZeileFett() { BoldCurrentRow(*this, FGErgebnis); }

void VCX_DIM::ZeigeSortierung() {
  ui::FlexGrid& g = FGErgebnis;
  g.SetRedraw(false);
  g.SetSort(ui::flexSortCustom);
  for (int c = 0; c < g.Cols(); ++c) g.SetCellBackColorAt(0, c, g.BackColorFixed());
  for (int level = 2; level >= 0; --level)
    g.SetCellBackColorAt(0, SortSettings.SortKey[static_cast<size_t>(level)],
                         static_cast<std::int32_t>(SortSettings.SortLevelColour[static_cast<size_t>(level)]));
  if (g.ColWidth(7) != 0) SetHeaderMarkup(g, 7, "griddPvr", ui::flexAlignCenterCenter);
  if (g.ColWidth(8) != 0) SetHeaderMarkup(g, 8, "griddPsd", ui::flexAlignCenterCenter);
  SetHeaderMarkup(g, 9, "gridLWin", ui::flexAlignCenterBottom);
  SetHeaderMarkup(g, 10, "gridLWex", ui::flexAlignCenterBottom);
  SetHeaderMarkup(g, 11, "gridva", ui::flexAlignCenterBottom);
  g.SetRow(g.Rows() > g.FixedRows() ? 2 : 1);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetRedraw(true);

  std::string text = LngText("lblSorted");
  for (size_t level = 0; level < 3; ++level) {
    const auto key = static_cast<size_t>(SortSettings.SortKey[level]);
    const std::string caption = key < SortSettings.SortCaption.size() ? SortSettings.SortCaption[key] : std::string();
    text = vb::Replace(text, "%s", caption, 1, 1);
    text = vb::Replace(text, "%d", LngText(SortSettings.SortDir[level] == 1 ? "lblSortAS" : "lblSortDE"), 1, 1);
  }
  lblStatus.SetCaption(text);
}

// ---- Events ------------------------------------------------------------------------

void VCX_DIM::FGErgebnis_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = 0;
  const ui::FlexGrid& g = FGErgebnis;
  for (size_t level = 0; level < 3; ++level) {
    const int col = SortSettings.SortKey[level];
    const int dir = SortSettings.SortDir[level];
    int order = 0;
    if (col != 0) {
      // "<20" counts as 20; the cells show the user's number format, which
      // the conversion reads.
      const double a = StrToDbl(vb::Replace(g.TextMatrix(Row1, col), "<", ""));
      const double b = StrToDbl(vb::Replace(g.TextMatrix(Row2, col), "<", ""));
      order = a > b ? 1 : (a < b ? -1 : 0);
    } else {
      const int c = g.TextMatrix(Row1, 0).compare(g.TextMatrix(Row2, 0));
      order = c > 0 ? 1 : (c < 0 ? -1 : 0);
    }
    if (order != 0) {
      Cmp = order * dir;
      return;
    }
  }
}

void VCX_DIM::FGErgebnis_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  ui::FlexGrid& g = FGErgebnis;
  if (Y > g.RowHeight(0)) return;
  g.SetRedraw(false);
  const int hit = PressedCaptionColumn(g, X);
  std::string sortText;
  if (hit >= 0) {
    SortFirstByPressedColumn(hit);
    ZeigeSortierung();
    sortText = lblStatus.Caption();
  }
  for (int r = 2; r < g.Rows(); ++r) {
    if (g.TextMatrix(r, 4) == SelectedResultSize[2] && g.TextMatrix(r, 3) == SelectedResultSize[1] &&
        g.TextMatrix(r, 2) == SelectedResultSize[0]) {
      g.SetRow(r);
      break;
    }
  }
  ui::DoEvents();
  FGErgebnis_SelChange();
  g.SetRedraw(true);
  if (!sortText.empty()) lblStatus.SetCaption(sortText);
}

void VCX_DIM::FGErgebnis_SelChange() {
  ui::FlexGrid& g = FGErgebnis;
  if (!g.Redraw() || ergebnisSelBusy_) return;
  ergebnisSelBusy_ = true;
  g.SetRowSel(g.Row());
  const int r = g.Row();
  if (r < 2) {
    for (int i = 0; i <= 6; ++i) lblErg[i].SetCaption("");
  } else {
    SelectedResultSize = {g.TextMatrix(r, 2), g.TextMatrix(r, 3), g.TextMatrix(r, 4)};
    g.SetRedraw(false);
    lblErg[0].SetCaption(g.TextMatrix(r, 12));
    lblErg[1].SetCaption(g.TextMatrix(r, 6));
    lblErg[2].SetCaption(g.TextMatrix(r, 11));
    lblErg[3].SetCaption(g.TextMatrix(r, 9));
    lblErg[4].SetCaption(g.TextMatrix(r, 10));
    lblErg[5].SetCaption(g.TextMatrix(r, 2));
    lblErg[6].SetCaption(lbText1[6].Enabled() ? g.TextMatrix(r, 3) : std::string());
    // The type cell keeps its status colour outside the highlight.
    g.SetCol(g.FixedCols() + 1);
    g.SetColSel(g.Cols() - 1);
    if (!g.RowIsVisible(r)) g.SetTopRow(r);
    g.SetRedraw(true);

    ControllerSizeData.B = vb::CLng(vb::Val(g.TextMatrix(r, 2)));
    ControllerSizeData.H = vb::CLng(vb::Val(g.TextMatrix(r, 3)));
    ControllerSizeData.L = vb::CLng(vb::Val(g.TextMatrix(r, 4)));

    ui::FlexGrid& m = FGSizes;
    const int keptRow = m.Row(), keptCol = m.Col();
    FGSizes_LeaveCell();
    m.SetRedraw(false);
    int col = -1, row = -1;
    for (int c = m.FixedCols(); c < m.Cols() && col < 0; ++c)
      if (m.TextMatrix(0, c) == g.TextMatrix(r, 2)) col = c;
    if (IsRoundType(ControllerSizeData.Type) || MaxSizeRow(ControllerSizeData.Type) < 0) {
      row = 1;
    } else {
      for (int mr = m.FixedRows(); mr < m.Rows() && row < 0; ++mr)
        if (m.TextMatrix(mr, 0) == g.TextMatrix(r, 3)) row = mr;
    }
    // A row whose size is no cell of the matrix (rows of another type
    // that are about to be emptied) leaves the cursor where it was.
    const bool inMatrix = col >= 0 && row >= 0 && row < m.Rows();
    if (inMatrix) {
      ControllerSizeData.Col = col - m.FixedCols();
      m.SetCol(col);
      if (m.FixedCols() > 0) ControllerSizeData.Row = row - m.FixedRows();
      m.SetRow(row);
    } else if (keptRow < m.Rows() && keptCol < m.Cols()) {
      m.SetRow(keptRow);
      m.SetCol(keptCol);
    }
    if (!m.RowIsVisible(m.Row())) m.SetTopRow(m.Row());
    if (!m.ColIsVisible(m.Col())) m.SetLeftCol(m.Col());
    m.SetRedraw(true);
    FGSizes_EnterCell();
    lblStatus.SetCaption(inMatrix ? ZeigeBereich() : std::string());
  }
  if (ActiveControl() == &FGErgebnis || ActiveControl() == &FGSizes) PositionLoaded = 0;
  ergebnisSelBusy_ = false;
}

void VCX_DIM::FGErgebnis_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode == ui::vbKeyAdd) Text1[LastInputField].SetFocus();
}

void VCX_DIM::FGErgebnis_GotFocus() {
  FGErgebnis.SetBackColorSel(kGridFocusSelection);
  cmdToPos.SetDefault(true);
}

void VCX_DIM::FGErgebnis_LostFocus() {
  // Drawing off: the selection handler would narrow the row again.
  const bool redraw = FGErgebnis.Redraw();
  FGErgebnis.SetRedraw(false);
  FGErgebnis.SetCol(0);
  FGErgebnis.SetColSel(FGErgebnis.Cols() - 1);
  FGErgebnis.SetRedraw(redraw);
  FGErgebnis.SetBackColorSel(kGridIdleSelection);
}

}  // namespace vcx
