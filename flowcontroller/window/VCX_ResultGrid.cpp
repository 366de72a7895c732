// The result grid of the main window: its hidden width row, the rows of
// the sizes that fit, the stored row in bold, the sort and its text.
#include <cmath>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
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

// A number with a point as decimal mark whatever the regional settings.
std::string Pointed(double v, const char* picture) { return vb::Replace(vb::Format(v, picture), ",", "."); }

std::string SoundText(double lw) { return lw < 20 ? std::string("<20") : Pointed(lw, "#0.0"); }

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
  const double silencerDrop =
      s.Silencer != 0 ? vb::Round(SilencerPressureDrop(Evaluated.va) * 10) / 10 : 0.0;
  put(1, TypeDisplayCode(s.Type), Rgb(0, 0, 1), CellStatusColour);
  put(2, std::to_string(s.B), 0, kDimensionBack);
  put(3, IsRoundType(s.Type) || s.H < 1 ? std::string() : std::to_string(s.H), 0, kDimensionBack);
  put(4, std::to_string(Evaluated.L), 0, kDimensionBack);
  put(5, Pointed(s.Area, "#0.000"), 0, kDimensionBack);
  put(7, Pointed(Evaluated.dP, "#0.0"), pressureRed ? kRed : 0, kPressureBack);
  put(6, Pointed(Evaluated.dP + silencerDrop, "#0.0"), pressureRed ? kRed : 0, kPressureBack);
  put(8, Pointed(silencerDrop, "#0.0"), pressureRed ? kRed : 0, kPressureBack);
  put(9, SoundText(Evaluated.Lw), BreaksLimit(Evaluated.Lw, UpperLimit.Lw, Request.Lw) ? kRed : 0, kSoundBack);
  put(10, HasCasingRadiation() ? SoundText(Evaluated.Lx) : std::string(),
      BreaksLimit(Evaluated.Lx, UpperLimit.Lx, Request.Lx) ? kRed : 0, kSoundBack);
  put(11, Pointed(Evaluated.va, "#0.0"), BreaksLimit(Evaluated.va, UpperLimit.va, Request.va) ? kRed : 0, kFlowBack);
  put(12, vb::Format(vb::Round(Evaluated.V), "0"), 0, kFlowBack);
  put(13, std::to_string(s.Weight), 0, kFlowBack);
  // A configuration without a list price keeps its row with an empty
  // price: the converted "no price" would read as a small amount.
  const std::int32_t price = ConfigurationPrice();
  put(14, price < 0 ? std::string() : vb::Format(ConvertPrice(price), gPriceFormat), 0, kFlowBack);
  g.SetRow(1);
  for (int c = 0; c < g.Cols(); ++c) WidenColumnWidth(g, c, TextWidth(g.TextMatrix(r, c)));
}

void VCX_DIM::SpaltenWahl() {
  FGErgebnis.SetColWidth(0, 0);
  FitGridColumns(FGErgebnis);
}

void VCX_DIM::ZeileFett() {
  ui::FlexGrid& g = FGErgebnis;
  g.SetRedraw(false);
  const int row = g.Row();
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetCol(c);
    g.SetRow(row);
    g.SetCellFontBold(true);
  }
  SetFontBold(true);
  for (int c = 0; c < g.Cols(); ++c) WidenColumnWidth(g, c, TextWidth(g.TextMatrix(row, c)));
  SetFontBold(false);
  FitGridColumns(g);
  g.SetRow(row);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetRedraw(true);
}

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

// The selection and the comparison come with the calculation; until then
// a chosen row shows nothing of its own and rows keep their order.
void VCX_DIM::FGErgebnis_SelChange() {}

void VCX_DIM::FGErgebnis_Compare(int Row1, int Row2, int& Cmp) {
  (void)Row1;
  (void)Row2;
  Cmp = 0;
}

void VCX_DIM::FGPoslist_SelChange() {}

}  // namespace vcx
