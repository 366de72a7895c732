// The result grid after its rows exist: the custom sort, caption clicks,
// selection colours, the selection's details, re-pricing and the bold row;
// and the adjusters of the input boxes and result columns.
#include <cmath>
#include <optional>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/ResultText.h"
#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/OrderCode.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ListFunctions.h"
#include "airoutlet/window/ArxCalc.h"
#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/ResultGridSort.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace arxcalc {

// Keeps the result grid sorted and coloured and its selection in step with the details shown
// around it. A caption click sets the first sort key, sorts through FGErgebnis_Compare, finds the
// earlier row again by SelectedRowKey and then calls FGErgebnis_SelChange for labels, plan and
// spectrum. Code that moves the grid's current cell holds a GridWriting meanwhile, so the
// selection handler returns at once. Results begin at row 2; rows 0 and 1 serve captions and
// column widths.
std::string SelectedRowKey[5];

namespace {

constexpr std::int32_t kRed = 255;
constexpr std::int32_t kBlack = 1;
// True while code moves the grid's current cell or FGErgebnis_SelChange is already running; the
// handler then does nothing.
bool gSelChangeBusy = false;

// Cuts off the fraction (2.9 gives 2) and needs a value within the 16-bit range.
std::int16_t I16(double v) { return static_cast<std::int16_t>(v); }

// Spans the columns of the current row, so the caller has to set the row first.
void SelectWholeRow(ui::FlexGrid& g) {
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
}

// Replaces the first "%s" (or "%d") of `text`.
void ReplaceFirst(std::string& text, const std::string& what, const std::string& by) {
  // InStr counts from 1 and gives 0 when nothing is found, which leaves the text unchanged. In "a
  // %s" it gives 3, so two characters stay in front and the rest goes on at position 5.
  const int at = vb::InStr(text, what);
  if (at > 0) text = vb::Left(text, at - 1) + by + vb::Mid(text, at + vb::Len(what));
}

}  // namespace

// Remembers the earlier flag instead of just clearing it, because guards nest:
// FGErgebnis_MouseDown holds one while SortResultGrid makes its own, and the inner one must not
// end the protection of the outer.
GridWriting::GridWriting() : was_(gSelChangeBusy) { gSelChangeBusy = true; }
GridWriting::~GridWriting() { gSelChangeBusy = was_; }

// Walks the three sort keys in order and lets the first difference decide; a tie on all three
// leaves Cmp at 0. A direction of 1 sorts ascending, and the opposite sign turns the order round.
void FGErgebnis_Compare(ARX& w, int Row1, int Row2, int& Cmp) {
  ui::FlexGrid& g = w.FGErgebnis;
  Cmp = 0;
  for (size_t i = 0; i < 3; ++i) {
    const int c = SortSettings.SortKey[i];
    const int dir = SortSettings.SortDir[i];
    if (c == rcBest) {
      // Order codes by character code.
      const int r = g.TextMatrix(Row1, c).compare(g.TextMatrix(Row2, c));
      if (r > 0) {
        Cmp = dir;
        return;
      }
      if (r < 0) {
        Cmp = -dir;
        return;
      }
    } else {
      // The "<" is taken out before the conversion, so "<20" ranks equal to "20" and the next key
      // decides between them.
      const double a = StrToDbl(vb::Replace(g.TextMatrix(Row1, c), "<", ""));
      const double b = StrToDbl(vb::Replace(g.TextMatrix(Row2, c), "<", ""));
      if (a > b) {
        Cmp = dir;
        return;
      }
      if (a < b) {
        Cmp = -dir;
        return;
      }
    }
  }
}

void SortResultGrid(ARX& w) {
  ui::FlexGrid& g = w.FGErgebnis;
  GridWriting writing;
  g.SetRedraw(false);
  // With captions only there is nothing to sort, and the first row below the fixed ones does not
  // exist.
  if (g.Rows() > g.FixedRows()) {
    g.SetRow(g.FixedRows());
    g.SetRowSel(g.FixedRows());
    g.SetSort(ui::flexSortCustom);
  }
  // All captions first go back to the plain colour, otherwise columns of an earlier sort would
  // stay marked.
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetRow(0);
    g.SetCol(c);
    g.SetCellBackColor(g.BackColorFixed());
  }
  // Painted from the third level up to the first: if a column is the key of two levels, the colour
  // of the more important one remains.
  for (int level = 2; level >= 0; --level) {
    g.SetRow(0);
    g.SetCol(SortSettings.SortKey[static_cast<size_t>(level)]);
    g.SetCellBackColor(static_cast<std::int32_t>(SortSettings.SortLevelColour[static_cast<size_t>(level)]));
  }
  g.SetRow(g.Rows() > g.FixedRows() ? 2 : 1);
  SelectWholeRow(g);
  g.SetRedraw(true);
  std::string text = LngText("lblSorted");
  for (size_t level = 0; level < 3; ++level) {
    const size_t key = static_cast<size_t>(SortSettings.SortKey[level]);
    // Every call uses up the first placeholder still left, so the pairs of column name and
    // direction must be filled from the first level on. A key without a caption gives an empty
    // name.
    ReplaceFirst(text, "%s", key < SortSettings.SortCaption.size() ? SortSettings.SortCaption[key] : "");
    ReplaceFirst(text, "%d", LngText(SortSettings.SortDir[level] == 1 ? "lblSortAS" : "lblSortDE"));
  }
  w.StatusBar1.Panels(1).SetText(text);
}

void FGErgebnis_MouseDown(ARX& w, int, int, double X, double Y) {
  ui::FlexGrid& g = w.FGErgebnis;
  // Only a press within the caption row goes on from here.
  if (std::lround(Y) > g.RowHeight(0)) return;
  // Held in an optional so that it can end before the function does; FGErgebnis_SelChange would
  // return at once while it exists.
  std::optional<GridWriting> writing(std::in_place);
  g.SetRedraw(false);
  const int hit = PressedCaptionColumn(g, X);
  std::string panel;
  if (hit >= 0) {
    SortFirstByPressedColumn(hit);
    SortResultGrid(w);
    // The selection handler below writes the spectrum into the same panel, so the sort text is
    // kept here and put back at the end.
    panel = w.StatusBar1.Panels(1).Text();
  }
  // Finds the row selected before the sort by its five key texts, since its row number may have
  // changed. The first match wins; without one the row set by SortResultGrid stays.
  for (int r = 2; r < g.Rows(); ++r) {
    if (g.TextMatrix(r, 13) == SelectedRowKey[4] && g.TextMatrix(r, 12) == SelectedRowKey[3] &&
        g.TextMatrix(r, 11) == SelectedRowKey[2] && g.TextMatrix(r, 10) == SelectedRowKey[1] &&
        g.TextMatrix(r, 5) == SelectedRowKey[0]) {
      g.SetRow(r);
      break;
    }
  }
  writing.reset();
  ui::DoEvents();
  FGErgebnis_SelChange(w);
  g.SetRedraw(true);
  if (!panel.empty()) w.StatusBar1.Panels(1).SetText(panel);
}

// Works with FGErgebnis_LostFocus: the row stays marked without the focus, only in another colour.
void FGErgebnis_GotFocus(ARX& w) { w.FGErgebnis.SetBackColorSel(static_cast<std::int32_t>(0x8000000D)); }

void FGErgebnis_LostFocus(ARX& w) {
  SelectWholeRow(w.FGErgebnis);
  w.FGErgebnis.SetBackColorSel(0xFF8080);
}

void FGErgebnis_SelChange(ARX& w) {
  if (gSelChangeBusy) return;
  // Set by hand, not by a GridWriting, so each way out below has to clear it; a return that
  // forgets this would switch the handler off.
  gSelChangeBusy = true;
  ui::FlexGrid& g = w.FGErgebnis;
  // Shrinks a selection over several rows to the current row, as the details describe one row
  // only.
  g.SetRowSel(g.Row());
  const int r = g.Row();
  if (r < 1) {
    for (int i = 1; i <= 10; ++i) w.Label2[i].SetCaption("");
    gSelChangeBusy = false;
    return;
  }
  // The order must match the comparison in FGErgebnis_MouseDown: entry 0 is column 5, entries 1 to
  // 4 are columns 10 to 13.
  const int keyCols[5] = {5, 10, 11, 12, 13};
  for (int k = 0; k < 5; ++k) SelectedRowKey[k] = g.TextMatrix(r, keyCols[k]);
  g.SetRedraw(false);
  const bool supply = w.optZu.Value();
  // Entry 0 is a filler, so that the index equals the label number: label 6 shows column 15, label
  // 12 column 21.
  const int columns[13] = {0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  for (int i = 1; i <= 12; ++i) {
    // Labels 6, 10, 11 and 12 are filled for both air directions, the others for supply air only.
    const bool always = i == 6 || i >= 10;
    w.Label2[i].SetCaption(supply || always ? g.TextMatrix(r, columns[i]) : std::string());
  }
  SelectWholeRow(g);
  g.SetRedraw(true);
  w.DrawPlan(0);
  if (r > 1) {
    try {
      // The two model calls below take no type, so the row's type has to be set up before them.
      SetupType(I16(CellNumber(g.TextMatrix(r, 1))), I16(CellNumber(g.TextMatrix(r, 2))),
                I16(CellNumber(g.TextMatrix(r, 3))), OutletOptions.Supply, OutletOptions.DamperClosed,
                I16(CellNumber(g.TextMatrix(r, 4))));
      double levels[8] = {};
      OctaveSpectrum(levels, VelocityFromFlow(CellNumber(g.TextMatrix(r, 15))));
      std::string text = LngText("txtRelPG");
      for (double l : levels) {
        // A positive level gets its sign in two steps: "%s" becomes "+%s" and then "+3". Zero gets
        // no sign.
        if (l > 0) ReplaceFirst(text, "%s", "+%s");
        ReplaceFirst(text, "%s", WholeText(l));
      }
      w.StatusBar1.Panels(1).SetText(text);
    } catch (const vb::Error&) {
      // A row whose spectrum cannot be computed shows none.
    }
  }
  gSelChangeBusy = false;
}

// Prices and order codes are worked out anew from the type, variant, size and neck in columns 1 to
// 4 and the current options; the calculated values stay as they are.
void RefreshRowPrice(ARX& w) {
  ui::FlexGrid& g = w.FGErgebnis;
  if (g.Rows() < 3) return;
  GridWriting writing;
  const int current = g.Row();
  // The back colour of this cell holds no colour but the width of the widest order code. It is
  // compared at the end to see whether the columns need fitting.
  const std::int32_t oldWidth = g.Cell(1, rcBest).backColor;
  double W = 0;
  const std::int16_t headerType = I16(CellNumber(g.TextMatrix(0, 1)));
  // Black needs both price column 1 and no box colour kind above 0; everything else is red.
  auto priceColour = [](std::int16_t t) {
    return PriceColumn(OutletOptions.FrontColourKind, OutletOptions.Supply, t) != 1 ||
                   OutletOptions.BoxColourKind > 0
               ? kRed
               : kBlack;
  };
  g.SetRow(0);
  g.SetCol(rcPreis);
  g.SetCellForeColor(priceColour(headerType));
  g.SetRedraw(false);
  for (int r = 2; r < g.Rows(); ++r) {
    const std::int16_t t = I16(CellNumber(g.TextMatrix(r, 1))), v = I16(CellNumber(g.TextMatrix(r, 2))),
                       s = I16(CellNumber(g.TextMatrix(r, 3))), n = I16(CellNumber(g.TextMatrix(r, 4)));
    const std::int32_t p = ConfigurationPrice(t, v, s, n, OutletOptions.FrontColourKind, OutletOptions.BoxColourKind,
                                              OutletOptions.GridSize, OutletOptions.RoundShape, OutletOptions.Supply);
    // An empty count cell is taken as 0.
    const double count = g.TextMatrix(r, 0).empty() ? 0 : CellNumber(g.TextMatrix(r, 0));
    g.SetRow(r);
    g.SetCol(rcPreis);
    g.SetCellForeColor(priceColour(t));
    const std::string text = PriceText(p, count, PriceFactor(), PriceDecimals(), gPriceFormat);
    g.SetTextMatrix(r, rcPreis, text.empty() ? NoPriceText() : text);
    const std::string order =
        BuildOrderKey(t, v, s, n, OutletOptions.Supply, OutletOptions.RoundShape, OutletOptions.GridSize);
    g.SetTextMatrix(r, rcBest, order);
    // W starts from 0 on every run, so the stored width can shrink as well as grow.
    W = std::max(W, w.TextWidth(order));
  }
  g.SetRow(1);
  g.SetCol(rcBest);
  g.SetCellBackColor(static_cast<std::int32_t>(std::lround(W)));
  g.SetRow(current);
  SelectWholeRow(g);
  g.SetRedraw(true);
  if (std::lround(W) != oldWidth) FitGridColumns(g);
}

void ZeileFett(ARX& w) {
  ui::FlexGrid& g = w.FGErgebnis;
  const int r = g.Row();
  GridWriting writing;
  g.SetRedraw(false);
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetRow(r);
    g.SetCol(c);
    g.SetCellFontBold(true);
  }
  const bool bold = w.FontBold();
  // The window's font is bold only while StoreRowWidths runs with this window, and then returns to
  // its former state, so later text measurements are not affected.
  w.SetFontBold(true);
  StoreRowWidths(w, g, r);
  w.SetFontBold(bold);
  FitGridColumns(g);
  g.SetRow(r);
  SelectWholeRow(g);
  g.SetRedraw(true);
}

// ---- Adjusters ------------------------------------------------------------------

void AdjustText1(ARX& w) {
  const bool supply = OutletOptions.Supply != 0;
  const bool active = w.SSTab2.Tab() == 2 && supply;
  const bool single = supply && w.chk1reihig.Value() == ui::vbChecked;
  const bool room = w.RaumMasseVorhanden();
  const std::int32_t grey = static_cast<std::int32_t>(0x80000011);
  for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 13}) {
    bool enabled = active;
    // Boxes 1 and 2 are locked once the room has its dimensions, box 2 also for a single row.
    if (i == 1) enabled = active && !room;
    if (i == 2) enabled = active && !room && !single;
    w.Text1[i].SetEnabled(enabled);
    w.Text1[i].SetForeColor(!supply || (i == 2 && single) ? grey : 0);
  }
}

void AdjustText2(ARX& w) {
  const bool room = w.RaumMasseVorhanden();
  for (int i : {7, 8}) {
    if (room) {
      w.Text2[i].SetEnabled(true);
      w.Text2[i].SetBackColor(0xFFFFFF);
    } else {
      // Without room dimensions the boxes are emptied as well as locked, so no old figure stays
      // behind.
      w.Text2[i].SetText("");
      w.Text2[i].SetEnabled(false);
      w.Text2[i].SetBackColor(0x555555);
    }
  }
}

void AdjustFGErgebnis(ARX& w) {
  ui::FlexGrid& g = w.FGErgebnis;
  const double width = OutletOptions.Supply != 0 ? 90 : 0;
  GridWriting writing;
  g.SetRedraw(false);
  g.SetRow(0);
  // The outlet counts, the height and the neck (hidden by the load) show
  // for both air directions; the values from the spacings on depend on
  // the direction. The columns before them keep the window's widths: the
  // order code shows, the internal ones stay hidden. (This grid has no
  // fixed columns, so counting from them would hide the order code, the
  // counts, the height and the neck of extract air.)
  for (int c = rcNA; c < rcA; ++c) g.SetColWidth(c, SpalteSichtbar(c) ? 90 : 0);
  for (int c = rcA; c <= rcTemp; ++c) g.SetColWidth(c, SpalteSichtbar(c) ? width : 0);
  for (int c : {rcVol, rcdPt, rcLwa, rcNR}) g.SetColWidth(c, SpalteSichtbar(c) ? 90 : 0);
  for (int c : {rcTemp, rcVWA, rcVWB}) {
    g.SetCol(c);
    g.SetCellAlignment(g.ColWidth(c) > 0 ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
  }
  // Reads the widths set above, so it has to follow them; hidden columns are aligned left.
  for (int c = rcA; c <= rcTemp; ++c)
    g.SetColAlignment(c, g.ColWidth(c) > 0 ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
  g.SetRow(1);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  FitGridColumns(g);
  g.SetRedraw(true);
}

// ---- Wiring -------------------------------------------------------------------

void WireCalculation(ARX& w) {
  // The handlers keep this pointer, so the window must stay at its address as long as its controls
  // raise events.
  ARX* p = &w;
  w.List1.Click = [p] { p->List1_Click(); };
  w.List1.GotFocus = [p] { p->List1_GotFocus(); };
  w.List1.LostFocus = [p] { p->List1_LostFocus(); };
  w.List1.MouseDown = [p](int b, int s, double x, double y) { p->List1_MouseDown(b, s, x, y); };
  w.List2.Click = [p] { p->List2_Click(); };
  w.List2.GotFocus = [p] { p->List2_GotFocus(); };
  w.List2.MouseDown = [p](int b, int s, double x, double y) { p->List2_MouseDown(b, s, x, y); };
  w.List3.LostFocus = [p] { p->List3_LostFocus(); };
  w.List3.MouseDown = [p](int b, int s, double x, double y) { p->List3_MouseDown(b, s, x, y); };
  // The custom sort started in SortResultGrid gets its order from this handler.
  w.FGErgebnis.Compare = [p](int r1, int r2, int& cmp) { p->FGErgebnis_Compare(r1, r2, cmp); };
  w.FGErgebnis.MouseDown = [p](int b, int s, double x, double y) { p->FGErgebnis_MouseDown(b, s, x, y); };
  w.FGErgebnis.GotFocus = [p] { p->FGErgebnis_GotFocus(); };
  w.FGErgebnis.LostFocus = [p] { p->FGErgebnis_LostFocus(); };
  w.FGErgebnis.SelChange = [p] { p->FGErgebnis_SelChange(); };
  w.cmdCALC.Click = [p] { p->cmdCALC_Click(); };
}

}  // namespace arxcalc
