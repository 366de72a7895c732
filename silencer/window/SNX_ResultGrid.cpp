// The result grid's emptying, column choice, bold mark, sort and the two
// refreshes after an option change; the selection handlers of both grids
// and the sketch as far as the window's set-up needs them.
#include <algorithm>
#include <cmath>

#include "foundation/DIVERS.h"
#include "foundation/PriceListHeader.h"
#include "foundation/PositionListDrag.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResultGridSort.h"
#include "foundation/modIniIO.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modPosNr.h"
#include "platform/forms.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/CandidateSize.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/Formulas.h"
#include "silencer/engine/HousingSplit.h"
#include "silencer/engine/ProgramState.h"
#include "foundation/SharedHelpers.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxDialogs.h"

namespace snx {

double SNX_DIM::PressureDropLimit() const {
  // The typed limit, else the setting's when it is one the search keeps.
  return SearchUpperLimit.dP > 0 ? SearchUpperLimit.dP : SilencerSettings.dP <= 100 ? SilencerSettings.dP : 0;
}

int FirstRowWithinLimits(const ui::FlexGrid& g) {
  // Heights are rounded to their step, so a size can come out a little
  // above the drop it was sought for; its cell shows it in red.
  for (int r = 2; r < g.Rows(); ++r)
    if (g.ShownForeColor(r, 8) != 0x0000FF) return r;
  return 2;
}

namespace {

constexpr int kResultColumns = 21;
constexpr int kPositionSectionColumn = 25;

std::string WholeNumberText(double v) { return vb::CStr(static_cast<double>(vb::CLng(v))); }

// The leading whole number of a cell.
std::int32_t CellNumber(const ui::FlexGrid& g, int r, int c) { return vb::CLng(vb::Val(g.TextMatrix(r, c))); }

// The octave loss as a row shows it: rounded (after the 0.01), at most 50
// while catalogue values are shown.
std::string LossText(double loss, bool catalogue) {
  double shown = static_cast<double>(vb::CLng(loss + 0.01));
  if (catalogue && shown > 50) shown = 50;
  return vb::CStr(shown);
}

}  // namespace

void SNX_DIM::LeereGrid(ui::FlexGrid& grid) {
  grid.SetRows(2);
  grid.SetRowHeight(1, 0);
  for (int c = 0; c < grid.Cols(); ++c)
    StoreColumnWidth(grid, c, static_cast<double>(vb::CLng(TextWidth(grid.TextMatrix(0, c)))));
  grid.SetRow(1);
  grid.SetCol(0);
  grid.SetColSel(grid.Cols() - 1);
  FGErgebnis_SelChange();
}

void SNX_DIM::SpaltenWahl() {
  const int row = FGErgebnis.Row();
  FGErgebnis.SetRow(0);
  for (int c = 0; c < kResultColumns; ++c) {
    const bool shown = (SilencerSettings.FeldErg & (1 << c)) != 0;
    FGErgebnis.SetCol(c);
    FGErgebnis.SetColWidth(c, shown ? 150 : 0);
    FGErgebnis.SetColAlignment(c, shown ? (c <= 17 ? 3 : 6) : 0);
    FGErgebnis.SetCellPictureAlignment(shown ? 4 : 0);
  }
  FGErgebnis.SetRow(row);
  FitGridColumns(FGErgebnis);
}

void SNX_DIM::ZeileFett() {
  ui::FlexGrid& g = FGErgebnis;
  const int row = g.Row();
  if (row < 2) return;
  const bool redraw = g.Redraw();
  g.SetRedraw(false);
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetCol(c);
    g.SetCellFontBold(true);
  }
  // Measured in the window's font made bold.
  const bool bold = FontBold();
  SetFontBold(true);
  for (int c = 0; c < g.Cols(); ++c)
    WidenColumnWidth(g, c, static_cast<double>(vb::CLng(TextWidth(g.TextMatrix(row, c)))));
  SetFontBold(bold);
  FitGridColumns(g);
  g.SetRow(row);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetRedraw(redraw);
}

void SNX_DIM::RefreshOctaveColumns() {
  ui::FlexGrid& g = FGErgebnis;
  for (int r = 2; r < g.Rows(); ++r) {
    Octaves loss{};
    DampingSpectrum(static_cast<std::int16_t>(CellNumber(g, r, 2) / 100 - 1),
                    static_cast<std::int16_t>((CellNumber(g, r, 7) - 500) / 250), CellNumber(g, r, 4), loss);
    for (int b = 0; b < 8; ++b) g.SetTextMatrix(r, 10 + b, LossText(loss[static_cast<size_t>(b)], CatalogueValues != 0));
  }
}

void SNX_DIM::RepriceResultRows() {
  ui::FlexGrid& g = FGErgebnis;
  if (g.Rows() < 3) return;
  const bool redraw = g.Redraw();
  g.SetRedraw(false);
  const int row = g.Row();
  const SilencerOptionsRecord& o = SilencerOptions;
  const bool marked = o.PerforatedSheet || (o.SeriesQLM && (o.ProfileNumber != 33 || o.SealClass3 || o.PressureClass2));
  for (int r = 2; r < g.Rows(); ++r) {
    const std::int32_t kd = CellNumber(g, r, 2), count = CellNumber(g, r, 3), gap = CellNumber(g, r, 4);
    const std::int32_t width = CellNumber(g, r, 5), height = CellNumber(g, r, 6), length = CellNumber(g, r, 7);
    const double weight = SilencerWeight(o.PerforatedSheet, o.SeriesQLM, o.UCaps, height, length, kd, gap, count);
    g.SetTextMatrix(r, 19, vb::CStr(static_cast<double>(vb::CLng(weight))));
    std::string thickness = vb::CStr(static_cast<double>(kd));
    if (o.PerforatedSheet) thickness += "L";
    if (o.UCaps && (height > 1800 || length > 1500)) thickness += "U";
    g.SetTextMatrix(r, 2, thickness);
    const std::int32_t p = ConfigurationPrice(kd, height, length, o.PerforatedSheet, o.SeriesQLM, count, width,
                                              o.SealClass3, o.PressureClass2, o.ProfileNumber, o.SplitWidth);
    // A size without a price keeps an empty price cell.
    g.SetTextMatrix(r, 20, p < 0 ? "" : vb::Format(vb::Round(p / PriceFactor(), PriceDecimals()), gPriceFormat));
    g.SetCellForeColorAt(r, 20, marked ? 0x0000FF : 0);
  }
  if (g.Rows() > 2)
    StoreColumnWidth(g, 2, static_cast<double>(vb::CLng(TextWidth(g.TextMatrix(2, 2)))));
  FitGridColumns(g);
  g.SetRow(row);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetRedraw(redraw);
}

void SNX_DIM::FGErgebnis_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = 0;
  for (int level = 0; level < 3 && Cmp == 0; ++level) {
    const int c = SortSettings.SortKey[static_cast<size_t>(level)];
    const double a = StrToDbl(FGErgebnis.TextMatrix(Row1, c));
    const double b = StrToDbl(FGErgebnis.TextMatrix(Row2, c));
    if (a != b) Cmp = (a < b ? -1 : 1) * SortSettings.SortDir[static_cast<size_t>(level)];
  }
}

void SNX_DIM::SortResultGrid() {
  ui::FlexGrid& g = FGErgebnis;
  const bool redraw = g.Redraw();
  g.SetRedraw(false);
  if (g.Rows() > 3) {
    g.SetRow(2);
    g.SetRowSel(g.Rows() - 1);
    g.SetSort(ui::flexSortCustom);
  }
  for (int c = 0; c < g.Cols(); ++c) g.SetCellBackColorAt(0, c, g.BackColorFixed());
  for (int level = 2; level >= 0; --level)
    g.SetCellBackColorAt(0, SortSettings.SortKey[static_cast<size_t>(level)],
                         static_cast<std::int32_t>(SortSettings.SortLevelColour[static_cast<size_t>(level)]));
  g.SetRow(g.Rows() > 2 ? 2 : 1);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetRedraw(redraw);
  std::string text = LngText("lblSorted");
  for (int level = 0; level < 3; ++level) {
    const size_t column = static_cast<size_t>(SortSettings.SortKey[static_cast<size_t>(level)]);
    const std::string caption = column < SortSettings.SortCaption.size() ? SortSettings.SortCaption[column] : "";
    int at = vb::InStr(text, "%s");
    if (at > 0) text = vb::Left(text, at - 1) + caption + vb::Mid(text, at + 2);
    at = vb::InStr(text, "%d");
    const std::string direction =
        LngText(SortSettings.SortDir[static_cast<size_t>(level)] == 1 ? "lblSortAS" : "lblSortDE");
    if (at > 0) text = vb::Left(text, at - 1) + direction + vb::Mid(text, at + 2);
  }
  StatusBar1.Panels(1).SetText(text);
}

void SNX_DIM::FGErgebnis_SelChange() {
  ui::FlexGrid& g = FGErgebnis;
  // 1. The whole row, also while busy: selecting it moves the selection
  // again, and the handler must not run inside itself.
  static bool selecting = false;
  if (selecting) return;
  selecting = true;
  g.SetRowSel(g.Row());
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  selecting = false;
  // 2.
  if (selChangeBusy_) return;
  selChangeBusy_ = true;
  const SilencerOptionsRecord& o = SilencerOptions;
  // 3.
  std::string status;
  if (o.SeriesQLM) {
    status = o.ProfileText;
    if (o.CounterFrame) status += "; " + vb::Replace(LngText("lblGeRa"), "&", "");
  }
  StatusBar1.Panels(1).SetText(status);
  // 4.
  const int r = g.Row();
  if (r < 2) {
    for (int i : lblErg.Indexes()) lblErg[i].SetCaption("");
    // No row, no size of its own: the sketch no longer shows the size of a
    // row that is gone, but the outline it shows before any result.
    RefreshSketch();
    selChangeBusy_ = false;
    return;
  }
  // 5.
  SelectedRowKey = {g.TextMatrix(r, 2), g.TextMatrix(r, 3), g.TextMatrix(r, 5), g.TextMatrix(r, 6),
                    g.TextMatrix(r, 7)};
  g.SetRedraw(false);
  // 6.
  auto cell = [&](int c) { return g.TextMatrix(r, c); };
  auto num = [&](int c) { return vb::Val(cell(c)); };
  for (int b = 0; b < 8; ++b) lblErg[b].SetCaption(cell(10 + b));
  lblErg[8].SetCaption(cell(18));
  lblErg[9].SetCaption(cell(8));
  const double flow = num(18) / 3600;
  const double gapArea = num(3) * num(4) * num(6) / 1e6;
  const double faceArea = num(5) * num(6) / 1e6;
  // In the user's number format, as the prices beside them ("3,2").
  auto velocity = [](double v) { return vb::Format(v, "#0.0"); };
  lblErg[10].SetCaption(gapArea > 0 ? velocity(flow / gapArea) : "");
  lblErg[11].SetCaption(faceArea > 0 ? velocity(flow / faceArea) : "");
  lblErg[12].SetCaption(cell(9));
  lblErg[13].SetCaption(cell(4));
  lblErg[14].SetCaption(cell(3));
  lblErg[15].SetCaption(cell(5));
  lblErg[16].SetCaption(cell(6));
  lblErg[17].SetCaption(cell(7));
  lblErg[20].SetCaption(cell(1));
  lblErg[21].SetCaption(cell(2));
  // 7.
  for (int i = 8; i <= 12; ++i) lblErg[i].SetForeColor(VolumeFlowGiven ? 0 : 255);
  // 8. The chosen size, from the labels just written.
  CandidateSizeRecord& c = CandidateSize;
  auto label = [&](int i) { return vb::CLng(vb::Val(lblErg[i].Caption())); };
  c.Bm = label(15);
  c.Hm = label(16);
  c.Lm = label(17);
  c.KD = label(21);
  c.Sp = label(13);
  c.KA = label(14);
  c.SplitterTotal = c.KA * c.KD;
  c.GapTotal = c.Bm - c.SplitterTotal;
  c.GapAreaMm2 = c.GapTotal * c.Hm;
  c.GapArea = c.GapAreaMm2 / 1e6;
  c.Vol = vb::Val(lblErg[8].Caption());
  c.Velocity = c.GapArea > 0 ? VelocityFromFlow(c.Vol, c.GapArea) : 0;
  c.FaceVelocity = c.Bm > 0 ? MulDiv(c.Velocity, c.GapTotal, c.Bm) : 0;
  const double area = static_cast<double>(c.Hm) * c.Bm / 1e6;
  c.Lw = c.Velocity > 0 && area > 0 ? FlowNoiseLevel(c.Velocity, area) : 0;
  // 9.
  lblErg[18].SetCaption(cell(19) + " kg");
  lblErg[19].SetCaption(vb::Format(c.GapArea, "#0.00") + " m²");  // the user's decimal mark
  g.SetRedraw(true);
  auto append = [&](const std::string& separator, const std::string& text) {
    if (!status.empty()) status += separator;
    status += text;
  };
  // 10. Heights.
  std::int32_t n = 0;
  try {
    if (o.SeriesQLM) {
      const std::int32_t h0 = HeightSplitPart(c.Hm, c.KD);
      if (h0 > 0) {
        n = 1;
        append(", ", LngText("txtQLMHoehen") + std::to_string(h0) + ", " + std::to_string(c.Hm - h0 - 10));
      }
    } else {
      ModuleHeightArray heights{};
      n = ModuleHeights(c.Hm, c.KD, heights);
      if (n > 0) {
        std::string list;
        for (int i = 0; i <= n; ++i) list += (i ? ", " : "") + std::to_string(heights[static_cast<size_t>(i)]);
        append(", ", LngText("txtQNHoehen") + list);
      }
    }
  } catch (const vb::Error&) {
    // A price list whose heights cannot describe the housing: no split shown.
    n = 0;
  }
  // 11. Width, series QLM only.
  if (o.SeriesQLM) {
    const std::int32_t wPart = WidthSplitPart(c.Bm, c.KD, c.Sp, c.KA);
    if (wPart > 0) append("; ", LngText("txtBreiten") + std::to_string(c.Bm - 10 - wPart) + ", " + std::to_string(wPart));
  }
  // 12. Length.
  const std::int32_t lPart = LengthSplitPart(c.Lm);
  const std::int32_t lengthSplit = lPart > 0 ? 1 : 0;
  if (lPart > 0) append("; ", LngText("txtLaengen") + std::to_string(c.Lm - lPart) + ", " + std::to_string(lPart));
  // 13. Two caps per splitter at every height joint, two per module at a length joint.
  UCapCount = !o.SeriesQLM && o.UCaps ? c.KA * (2 * n + 2 * lengthSplit * (n + 1)) : 0;
  if (UCapCount > 0) append("; ", LngText("txtUKappen") + std::to_string(UCapCount));
  // 14.
  if (o.PerforatedSheet) append("; ", LngText("txtMlochbl"));
  // What the marks of the chosen row mean. Heights are rounded to the
  // height step (up to 5 % below the height the flow needs), so a size
  // can come out a little above the pressure-drop limit it was sought for.
  if (!VolumeFlowGiven) {
    append("; ", LngText("txtRotOhneVol"));
  } else {
    const double limit = PressureDropLimit();
    if (limit > 0 && num(8) > limit)
      append("; ", vb::Replace(LngText("txtdPUeber"), "%d", WholeNumberText(limit)));
  }
  if (g.ShownForeColor(r, 20) == 0x0000FF) append("; ", LngText("txtRotPreis"));
  StatusBar1.Panels(1).SetText(status);
  // 15.
  RefreshSketch();
  // 16. The result-level dialog follows the row, shown or not.
  frmErgebnis& levels = ui::Default<frmErgebnis>();
  levels.SetLWA(CandidateSize.Lw);
  // 17. Beyond 50 dB the measured loss is given as 50.
  for (int i = 0; i < 8; ++i) {
    levels.Label3[i].SetCaption("");
    levels.Label3[i].SetCaption(vb::Val(cell(10 + i)) > 50 ? "50" : cell(10 + i));
  }
  // 18.
  selChangeBusy_ = false;
}

void SNX_DIM::FGErgebnis_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Shift;
  ui::FlexGrid& g = FGErgebnis;
  // 1. Only a press on the caption row; one on the fixed columns of a
  // result row chooses that row.
  if (std::lround(Y) > g.RowHeight(0)) {
    PositionListMouseDown(g, Button, X, Y);
    return;
  }
  // 2. The row selection waits for the end: the sort moves the rows.
  g.SetRedraw(false);
  selChangeBusy_ = true;
  // 3.
  const int hit = PressedCaptionColumn(g, X);
  // 4.
  std::string panel;
  if (hit >= 0) {
    SortFirstByPressedColumn(hit);
    SortResultGrid();
    panel = StatusBar1.Panels(1).Text();
  }
  // 5. The chosen size again, wherever the sort put it.
  g.SetRow(0);
  for (int r = 2; r < g.Rows(); ++r) {
    if (g.TextMatrix(r, 7) == SelectedRowKey.Lm && g.TextMatrix(r, 6) == SelectedRowKey.Hm &&
        g.TextMatrix(r, 5) == SelectedRowKey.Bm && g.TextMatrix(r, 3) == SelectedRowKey.KA &&
        g.TextMatrix(r, 2) == SelectedRowKey.KD) {
      g.SetRow(r);
      break;
    }
  }
  selChangeBusy_ = false;
  // 6.
  g.SetRedraw(true);
  FGErgebnis_SelChange();
  ui::DoEvents();
  if (!panel.empty()) StatusBar1.Panels(1).SetText(panel);
}

void SNX_DIM::FGErgebnis_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != ui::vbKeyAdd) return;
  KeyCode = 0;
  // A field that cannot take the focus now (an octave field while an inlet
  // requirement is in force) is left alone, and so is the grid's focus.
  ui::TextBox& box = Text1[CurrentInputField];
  if (box.CanFocusNow()) box.SetFocus();
}

void SNX_DIM::FGErgebnis_GotFocus() {
  FGErgebnis.SetBackColorSel(static_cast<std::int32_t>(0x8000000D));
  cmdToPos.SetDefault(true);
}

void SNX_DIM::FGErgebnis_LostFocus() {
  ui::FlexGrid& g = FGErgebnis;
  const bool busy = selChangeBusy_;
  selChangeBusy_ = true;
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  selChangeBusy_ = busy;
  g.SetBackColorSel(0xFF8080);
  cmdCALC.SetDefault(true);
}

void SNX_DIM::FGPosList_SelChange() {
  if (posSelChangeBusy_) return;
  posSelChangeBusy_ = true;
  ui::FlexGrid& g = FGPosList;
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  // The counter frame and the order code of the selected position.
  if (SSTab1.Tab() == 1 && g.Row() >= g.FixedRows() && g.Row() < g.Rows() && !gProjectFile.empty()) {
    const std::string section = g.TextMatrix(g.Row(), kPositionSectionColumn);
    std::string text;
    if (IniGetValue(section, "Eingaben", "", 0, gProjectFile).find("GR") != std::string::npos)
      text = vb::Replace(LngText("lblGeRa"), "&", "") + "; ";
    StatusBar1.Panels(1).SetText(text + IniGetValue(section, "BEST", "", 0, gProjectFile));
  }
  if (!ReloadingChangedProject()) KeepLoadedNumber = 0;
  posSelChangeBusy_ = false;
}

void SNX_DIM::FGPosList_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = GaebPositionCompare(FGPosList, Row1, Row2, kPositionSectionColumn);
}

}  // namespace snx

namespace snx {

namespace {

constexpr std::int32_t kDimensionBack = 0xFFE0E0;
constexpr std::int32_t kDropBack = 0xE0FFE0;
constexpr std::int32_t kAcousticBack = 0xE0E0FF;
constexpr std::int32_t kOtherBack = 0xFFFFE0;
constexpr std::int32_t kRed = 0x0000FF;
// Rows 2 to 500: at most 499 result rows.
constexpr int kLastResultRowCount = 500;

std::string WholeText(double v) { return vb::CStr(static_cast<double>(vb::CLng(v))); }

}  // namespace

void SNX_DIM::ErgebnisInsGrid() {
  CandidateSizeRecord& c = CandidateSize;
  const SilencerOptionsRecord& o = SilencerOptions;
  // The housings of the series QLM: a divided width or height has its joint.
  if (o.SeriesQLM) {
    if (WidthSplitPart(c.Bm, c.KD, c.Sp, c.KA) > 0) {
      c.Bm += 10;
      if (!o.SplitWidth && !o.SplitBoth) {
        SilencerCalcErrors[1] = 1;
        return;
      }
    }
    if (c.Hm > 1800 || (HeightSplitPart(c.Hm, c.KD) > 0 && o.SplitHeight)) c.Hm += 10;
    const std::int32_t M = 8 * (c.KD + 100);
    if ((c.Hm > 1800 && (c.Bm > M || c.KA > 8 || o.SplitWidth)) || (o.SplitHeight && (c.Bm > M || c.KA > 8))) {
      SilencerCalcErrors[6] = 1;
      return;
    }
    if ((c.KA - c.KA / 2) * (c.KD + c.Sp) > M || c.Bm > 16 * (c.KD + 100) + 10) {
      SilencerCalcErrors[1] = 1;
      return;
    }
  }
  if (c.Hm < SearchLowerLimit.Hm) c.Hm = SearchLowerLimit.Hm;
  c.KindIndex = c.KD / 100 - 1;
  c.LengthIndex = LengthIndex(c.Lm);
  const double zeta = LossCoefficient(c.Sp, c.KD, c.Lm, o.FreeInlet, o.FreeOutlet);
  if (RequirementOff) {
    const double area = static_cast<double>(c.GapTotal) * c.Hm / 1000000;
    if (SearchLowerLimit.Vol != 0) {
      c.Velocity = VelocityFromFlow(c.Vol, area);
    } else {
      double v = 20;
      if (SearchUpperLimit.Lw >= 20)
        v = std::min(v, VelocityForNoise(SearchUpperLimit.Lw, static_cast<double>(c.Bm) * c.Hm / 1000000));
      if (SearchUpperLimit.Velocity > 0) v = std::min(v, SearchUpperLimit.Velocity);
      if (SearchUpperLimit.dP > 0) v = std::min(v, VelocityForDrop(SearchUpperLimit.dP + 2, zeta));
      if (SearchUpperLimit.dP == 0 && SilencerSettings.dP <= 100)
        v = std::min(v, VelocityForDrop(SilencerSettings.dP + 2, zeta));
      if (SearchUpperLimit.FaceVelocity > 0) v = std::min(v, DivMul(SearchUpperLimit.FaceVelocity, c.GapTotal, c.Bm));
      c.Velocity = v;
      c.Vol = FlowFromVelocity(v, area);
    }
    c.Zeta = zeta;
    c.dP = PressureDrop(c.Zeta, c.Velocity);
    c.Lw = SplitterFlowNoise(c.Vol, static_cast<double>(c.KD) / c.Sp, c.Velocity);
  }
  Octaves loss{};
  DampingSpectrum(static_cast<std::int16_t>(c.KindIndex), static_cast<std::int16_t>(c.LengthIndex), c.Sp, loss);
  c.Loss = loss;

  ui::FlexGrid& g = FGErgebnis;
  if (g.Rows() > kLastResultRowCount) return;
  // Weight and price first: a size whose price cannot be worked out
  // leaves no half-written row behind.
  const double weight = SilencerWeight(o.PerforatedSheet, o.SeriesQLM, o.UCaps, c.Hm, c.Lm, c.KD, c.Sp, c.KA);
  // The split in height is what the price module's housing split decides
  // from SplitHeight and the height itself.
  const std::int32_t p = ConfigurationPrice(c.KD, c.Hm, c.Lm, o.PerforatedSheet, o.SeriesQLM, c.KA, c.Bm,
                                            o.SealClass3, o.PressureClass2, o.ProfileNumber, o.SplitWidth);
  if (g.Rows() == kLastResultRowCount) ShowInfo("txt500lines");
  // Rows are written, not chosen: the row selection waits for the end of
  // the search.
  const bool busy = selChangeBusy_;
  selChangeBusy_ = true;
  g.SetRows(g.Rows() + 1);
  const int r = g.Rows() - 1;
  g.SetRow(r);
  auto cell = [&](int col, const std::string& text, std::int32_t back, bool red) {
    g.SetTextMatrix(r, col, text);
    if (back >= 0) g.SetCellBackColorAt(r, col, back);
    g.SetCellForeColorAt(r, col, red ? kRed : 0);
  };
  std::string series = cmbTyp.Text();
  if (vb::InStr(series, " ") > 0) series = vb::Left(series, vb::InStr(series, " ") - 1);
  std::string thickness = vb::CStr(static_cast<double>(c.KD));
  if (o.PerforatedSheet) thickness += "L";
  if (o.UCaps && (c.Hm > 1800 || c.Lm > 1500)) thickness += "U";
  const bool noFlow = !VolumeFlowGiven;
  // A drop over the limit is marked in its cell, the typed limit's as the
  // setting's: the status line of a chosen row explains the mark.
  const std::string dropText = vb::Format(c.dP, "#0");
  const bool dropRed = noFlow || (PressureDropLimit() > 0 && vb::Val(dropText) > PressureDropLimit());
  const bool priceRed = o.PerforatedSheet || (o.SeriesQLM && (o.ProfileNumber != 33 || o.SealClass3 || o.PressureClass2));
  cell(1, series, -1, false);
  cell(2, thickness, -1, false);
  cell(3, WholeText(c.KA), -1, false);
  cell(4, WholeText(c.Sp), -1, false);
  cell(7, WholeText(c.Lm), kDimensionBack, false);
  cell(5, WholeText(c.Bm), kDimensionBack, false);
  cell(6, WholeText(c.Hm), kDimensionBack, false);
  cell(8, dropText, kDropBack, dropRed);
  cell(9, vb::CLng(c.Lw + 0.01) < 20 ? "<20" : vb::Format(c.Lw, "#0"), kAcousticBack, noFlow);
  for (int b = 0; b < 8; ++b) cell(10 + b, LossText(c.Loss[static_cast<size_t>(b)], CatalogueValues != 0), kAcousticBack, false);
  cell(18, vb::Format(c.Vol, "#0"), kOtherBack, noFlow);
  cell(19, WholeText(weight), kOtherBack, false);
  // A size without a price keeps its row with an empty price; a window
  // whose list was refused says that it has none.
  cell(20,
       WindowPriceListRefused() ? RefusedListPriceText()
       : p < 0                  ? ""
                                : vb::Format(ConvertPrice(p), gPriceFormat),
       kOtherBack, priceRed && !WindowPriceListRefused());
  for (int col = 0; col < g.Cols(); ++col) WidenColumnWidth(g, col, TextWidth(g.TextMatrix(r, col)));
  selChangeBusy_ = busy;
}

}  // namespace snx
