/*
 * Fits grid columns to their contents and lays out the windows and tabs around them.
 * FitGridColumns is the core: the layout routines set a grid's outer size first and then call it,
 * because it spreads the spare width over the visible columns. For an emptied grid, whose row 1
 * has height 0, it takes the widths from that row's back colours, where StoreColumnWidth and
 * WidenColumnWidth put them. Bar and frame sizes come from the registry as negative twips, so
 * subtracting them adds space.
 */
#include "foundation/ResizeFG.h"

#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/vbruntime.h"

namespace {

constexpr std::int32_t kMargin = 90;

// Windows keeps the scroll bar size as a negative number of twips.
std::int32_t ScrollBarSize() {
  return RegGetLong(HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth", -240);
}

}  // namespace

void StoreColumnWidth(ui::FlexGrid& grid, int col, double width) {
  grid.SetCellBackColorAt(1, col, vb::CLng(width));
}

void WidenColumnWidth(ui::FlexGrid& grid, int col, double width) {
  if (width > grid.Cell(1, col).backColor) StoreColumnWidth(grid, col, width);
}

void FitGridColumns(ui::FlexGrid& grid) {
  const bool olderVersion = CurrentProgram() == SuiteProgram::AirOutlet;
  // The selection is saved because SetRow below moves it. At the end Col and Row are restored
  // before ColSel and RowSel, since setting the former collapses a FlexGrid's selection.
  const int col = grid.Col(), row = grid.Row();
  const int colSel = grid.ColSel(), rowSel = grid.RowSel();
  grid.SetVisible(false);

  const int cols = grid.Cols();
  std::vector<std::int32_t> desired(static_cast<size_t>(cols), 0);
  int visibleCols = 0;
  const bool emptied = grid.Rows() > 1 && grid.RowHeight(1) == 0;
  if (emptied) {
    // The routine that empties a grid stored each caption's width in the
    // back colour of row 1.
    grid.SetRow(1);
    for (int c = 0; c < cols; ++c) {
      if (grid.ColWidth(c) <= 0) continue;
      desired[c] = grid.Cell(1, c).backColor + kMargin;
      ++visibleCols;
    }
  } else {
    const ui::Form& window = grid.Parent();
    for (int c = 0; c < cols; ++c) {
      if (grid.ColWidth(c) <= 0) continue;
      double widest = 0;
      for (int r = 0; r < grid.Rows(); ++r) {
        // Measured in the window's current font, not the grid's, so the result depends on the
        // form's font settings at the time of the call.
        const double w = window.TextWidth(grid.TextMatrix(r, c));
        if (w > widest) widest = w;
      }
      desired[c] = vb::CLng(widest) + kMargin;
      ++visibleCols;
    }
  }

  const std::int32_t gridWidth = vb::CLng(grid.Width());
  const std::int32_t scrollBar = ScrollBarSize();
  // The part of the width beyond a multiple of 15 is set aside, for example 7 of 3007, as columns
  // grow in steps of 15.
  std::int32_t needW = gridWidth % 15;
  for (std::int32_t d : desired) needW += d;
  double needH = 0;
  for (int r = 0; r < grid.Rows(); ++r) needH += grid.RowHeight(r);

  if (grid.Width() < needW) needH -= scrollBar;  // room for a horizontal bar

  int scrollBars = ui::flexScrollBarNone;
  if (grid.Height() < needH) {
    scrollBars = ui::flexScrollBarVertical;
    needW -= scrollBar;
  } else if (!olderVersion && grid.FixedRows() < grid.TopRow() && grid.FixedRows() < grid.Rows()) {
    grid.SetTopRow(grid.FixedRows());
  }

  if (grid.Width() >= needW) {
    int left = visibleCols;
    for (int c = 0; c < cols && left > 0; ++c) {
      if (grid.ColWidth(c) <= 0) continue;
      // The spare width is worked out anew for each column and shared among those left. With 100
      // spare and three columns the truncating branch adds 30, 30 and 30 and leaves 10 over; the
      // rounding branch adds 30, 30 and 45.
      const std::int32_t spare = vb::CLng(grid.Width() - needW);
      std::int32_t add;
      if (olderVersion)
        add = vb::CLng(static_cast<double>(spare) / 15.0 / left) * 15;
      else
        add = (spare / (15 * left)) * 15;
      needW += add;
      desired[c] += add;
      --left;
    }
    if (!olderVersion && grid.FixedCols() < grid.LeftCol() && grid.FixedCols() < grid.Cols()) {
      grid.SetScrollBars(scrollBars | ui::flexScrollBarHorizontal);
      grid.SetLeftCol(grid.FixedCols());
      grid.SetScrollBars(scrollBars);
    }
  } else {
    scrollBars |= ui::flexScrollBarHorizontal;
  }
  grid.SetScrollBars(scrollBars);

  for (int c = 0; c < cols; ++c) grid.SetColWidth(c, grid.ColWidth(c) <= 0 ? 0 : desired[c]);

  grid.SetCol(col);
  grid.SetRow(row);
  grid.SetColSel(colSel);
  grid.SetRowSel(rowSel);
  grid.Refresh();
  grid.SetVisible(true);
}

void KeepMinimumWindowSize(ui::Form& form, double minWidth, double baseHeight) {
  constexpr const char* kMetrics = "Control Panel\\Desktop\\WindowMetrics";
  // With the fallback values this is baseHeight + 270 + 240 + 30; the border counts twice, for top
  // and bottom.
  const double minHeight = baseHeight - RegGetLong(HKEY_CURRENT_USER, kMetrics, "MenuHeight", -270) -
                           RegGetLong(HKEY_CURRENT_USER, kMetrics, "CaptionHeight", -240) -
                           2.0 * RegGetLong(HKEY_CURRENT_USER, kMetrics, "BorderWidth", -15);
  // The window manager keeps the person from sizing it smaller at all.
  form.SetMinimumSize(minWidth, minHeight);
  if (form.WindowState() != ui::vbNormal) return;
  if (form.Height() < minHeight) {
    if (form.Width() < minWidth)
      form.Move(form.Left(), form.Top(), minWidth, minHeight);
    else
      form.SetHeight(minHeight);
    // Lets the pending resize events run before returning, so other handlers can run inside this
    // call.
    ui::DoEvents();
  } else if (form.Width() < minWidth) {
    form.SetWidth(minWidth);
    ui::DoEvents();
  }
}

void FitResultGridSize(ui::FlexGrid& grid, double h, double w, double rowHeight, int firstCol, bool redraw) {
  if (h <= 0 || w <= 0) return;
  grid.SetRedraw(false);
  grid.SetWidth(w);
  if (rowHeight > 0) {
    // Rounds the height down to whole rows, plus the bar if one is set before the refit. With h
    // 2000 and rows of 285 that gives 1995 without a bar, and 1950 with a bar of 240 (six rows and
    // the bar).
    if (grid.ScrollBars() & ui::flexScrollBarHorizontal) {
      const double scroll =
          RegGetLong(HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth", -240);
      h -= vb::Mod(h + scroll, rowHeight);
    } else {
      h -= vb::Mod(h, rowHeight);
    }
  }
  // A height below one row can come out as 0, and the grid then keeps its old height.
  if (h > 0) grid.SetHeight(h);
  grid.SetCol(firstCol);
  grid.SetColSel(grid.Cols() - 1);
  FitGridColumns(grid);
  grid.SetRedraw(redraw);
}

void LayOutResultsTab(ui::Form& form, const ResultsTabLayout& t) {
  // The status bar has to be realigned first, because its Top then becomes the tab's height, on
  // which all the positions below depend.
  t.status.SetTop(0);
  t.status.Refresh();
  form.AlignControls();
  t.tab.SetHeight(t.status.Top());
  const double W = form.ScaleWidth() - t.tab.Left();
  t.tab.SetWidth(W);

  // The list must hold at least one button; the first one's height and top stand for the whole
  // row.
  ui::CommandButton& first = **t.buttons.begin();
  if (t.tab.Height() - first.Height() - 480 < t.results.Top()) {
    t.picture.SetHeight(static_cast<double>(vb::IntDiv(t.tab.Height(), 2)));
    t.splitter.SetTop(t.picture.Top() + t.picture.Height());
    t.results.SetTop(t.splitter.Top() + t.splitter.Height());
  }
  const double buttonsTop = t.tab.Height() - first.Height() - t.buttonsGap;
  for (ui::CommandButton* b : t.buttons) b->SetTop(buttonsTop);

  if (W > 120) {
    t.splitter.SetWidth(W - 120);
    t.picture.SetWidth(W - 120);
    if (t.drawPicture) t.drawPicture();
  }

  const double rowHeight = t.results.RowHeight(0);
  double h = t.tab.Height() - 2 * t.tab.TabHeight() - t.positionsGap;
  if (rowHeight > 0) h -= vb::Mod(h, rowHeight);
  const double w = t.tab.Width() - 120;
  if (h > 0 && w > 0) {
    t.positions.SetRedraw(false);
    t.positions.SetHeight(h);
    t.positions.SetWidth(w);
    FitGridColumns(t.positions);
    t.positions.SetRedraw(true);
  }

  FitResultGridSize(t.results, first.Top() - t.results.Top() - 15, t.tab.Width() - 120, rowHeight, 0,
                    t.keepResultsRedraw ? t.results.Redraw() : true);
}

// Moves the bar and the top of the results by one row height while the grid's bottom edge stays
// put. The picture is only read, so resizing it is left to the caller, for whom true means the bar
// moved. Up and Down are swallowed even when the limit refuses the step.
bool StepSplitterBar(int& KeyCode, ui::Control& bar, const ui::Control& picture, ui::FlexGrid& results) {
  const double step = results.RowHeight(0);
  if (KeyCode == ui::vbKeyUp) {
    KeyCode = 0;
    if (picture.Height() <= step) return false;
    bar.SetTop(bar.Top() - step);
    results.SetTop(results.Top() - step);
    results.SetHeight(results.Height() + step);
    return true;
  }
  if (KeyCode == ui::vbKeyDown) {
    KeyCode = 0;
    if (results.Height() <= 3 * step) return false;
    bar.SetTop(bar.Top() + step);
    results.SetTop(results.Top() + step);
    results.SetHeight(results.Height() - step);
    return true;
  }
  return false;
}

void BoldCurrentRow(ui::Form& form, ui::FlexGrid& g) {
  const int row = g.Row();
  g.SetRedraw(false);
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetCol(c);
    g.SetRow(row);
    g.SetCellFontBold(true);
  }
  // Bold is switched on so that TextWidth measures bold text, and off again before FitGridColumns,
  // which may measure with the same form font.
  form.SetFontBold(true);
  for (int c = 0; c < g.Cols(); ++c) WidenColumnWidth(g, c, form.TextWidth(g.TextMatrix(row, c)));
  form.SetFontBold(false);
  FitGridColumns(g);
  g.SetRow(row);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetRedraw(true);
}
