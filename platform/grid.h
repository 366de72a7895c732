#pragma once
// The flex grid: rows and columns of text cells with fixed rows and
// columns at the top and left, a current cell and a selection, cell
// colours, fonts, alignment and pictures, merged cells, hidden rows and
// columns (height or width 0) and sorting.
//
// Changing the current cell from code raises LeaveCell, EnterCell and
// RowColChange, and a change of the selection raises SelChange, as the
// user's moves do; unchanged values raise nothing. Every cell's
// attributes belong to its row: a sort or a row move carries them along.
// A cell colour of 0 means "not set" (the grid's colour shows), so a
// real black is written as 1 (RGB(0,0,1)); any other 32-bit value is kept
// as it is, which lets the programs use a cell's back colour as a store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/picture.h"

namespace ui {

// Classic error numbers of the grid.
inline constexpr int errGridRow = 30009;            // invalid Row value
inline constexpr int errGridCol = 30010;            // invalid Col value
inline constexpr int errGridRemoveLastRow = 30015;  // cannot remove last non-fixed row
inline constexpr int errGridRemoveFixed = 30016;    // cannot remove a fixed row (our number)

inline constexpr int flexSortNone = 0;
inline constexpr int flexSortGenericAscending = 1;
inline constexpr int flexSortGenericDescending = 2;
inline constexpr int flexSortNumericAscending = 3;
inline constexpr int flexSortNumericDescending = 4;
inline constexpr int flexSortStringNoCaseAscending = 5;
inline constexpr int flexSortStringNoCaseDescending = 6;
inline constexpr int flexSortStringAscending = 7;
inline constexpr int flexSortStringDescending = 8;
inline constexpr int flexSortCustom = 9;

inline constexpr int flexAlignLeftTop = 0;
inline constexpr int flexAlignLeftCenter = 1;
inline constexpr int flexAlignLeftBottom = 2;
inline constexpr int flexAlignCenterTop = 3;
inline constexpr int flexAlignCenterCenter = 4;
inline constexpr int flexAlignCenterBottom = 5;
inline constexpr int flexAlignRightTop = 6;
inline constexpr int flexAlignRightCenter = 7;
inline constexpr int flexAlignRightBottom = 8;
inline constexpr int flexAlignGeneral = 9;

inline constexpr int flexSelectionFree = 0;
inline constexpr int flexSelectionByRow = 1;
inline constexpr int flexSelectionByColumn = 2;

inline constexpr int flexScrollBarNone = 0;
inline constexpr int flexScrollBarHorizontal = 1;
inline constexpr int flexScrollBarVertical = 2;
inline constexpr int flexScrollBarBoth = 3;

inline constexpr int flexFillSingle = 0;
inline constexpr int flexFillRepeat = 1;

inline constexpr int flexMergeNever = 0;
inline constexpr int flexMergeFree = 1;
inline constexpr int flexMergeRestrictRows = 2;
inline constexpr int flexMergeRestrictColumns = 3;
inline constexpr int flexMergeRestrictAll = 4;

inline constexpr int flexTextFlat = 0;
inline constexpr int flexTextRaised = 1;
inline constexpr int flexTextInset = 2;

// Sizes of the headless grid in twips.
inline constexpr double kGridDefaultColWidth = 960;
inline constexpr double kGridDefaultRowHeight = 240;
inline constexpr double kGridScrollBarTwips = 240;

struct GridCell {
  std::string text;
  std::int32_t backColor = 0;  // 0: not set
  std::int32_t foreColor = 0;  // 0: not set
  std::optional<gfx::Font> font;
  int alignment = -1;  // -1: the column's alignment
  gfx::Picture picture;
  int pictureAlignment = flexAlignLeftTop;
  int textStyle = -1;  // -1: the grid's text style
};

// A merged block of cells (inclusive bounds).
struct CellRange {
  int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  bool operator==(const CellRange&) const = default;
};

// Compare(Row1, Row2, Cmp): set Cmp to -1, 0 or 1 (rows in their place
// before the sort; rows that compare equal keep their order).
#define UI_FLEXGRID_EVENTS(X)  \
  X(Click)                     \
  X(DblClick)                  \
  X(Compare, int, int, int&)   \
  X(EnterCell)                 \
  X(LeaveCell)                 \
  X(RowColChange)              \
  X(SelChange)                 \
  X(Scroll)
UI_EVENT_SET(FlexGrid, UI_FLEXGRID_EVENTS)

class FlexGrid : public Control, public FlexGridEvents {
 public:
  using Events = FlexGridEvents;
  using ArrayEvents = FlexGridArrayEvents;
  FlexGrid(Form* form, std::string name, const Design& design = {});

  // ---- Shape.
  int Rows() const { return static_cast<int>(rows_.size()); }
  // At least FixedRows (else error 380); new rows are empty.
  void SetRows(int n);
  int Cols() const { return static_cast<int>(colInfo_.size()); }
  void SetCols(int n);
  int FixedRows() const { return fixedRows_; }
  // Less than Rows, unless Rows is 0 (else error 380).
  void SetFixedRows(int n);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n);

  // ---- Current cell and selection (errors 30009 / 30010 outside the grid).
  int Row() const { return row_; }
  int Col() const { return col_; }
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  // Moving the current cell also makes it the whole selection.
  // MoveTo moves it in one step (one LeaveCell/EnterCell), as a click does.
  void MoveTo(int r, int c);
  void SetRow(int r);
  void SetCol(int c);
  void SetRowSel(int r);
  void SetColSel(int c);
  int TopRow() const { return topRow_; }
  void SetTopRow(int r);
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int c);
  // Row and column under the mouse at the last mouse event (-1: none).
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  // Row and column at a point in twips of the grid (-1 outside the cells);
  // sets MouseRow and MouseCol.
  void HitTest(double x, double y);
  bool IsSelected(int r, int c) const;

  // ---- Texts.
  const std::string& Text() const { return CellAt(row_, col_).text; }
  // The current cell's text (every selected cell's with FillStyle repeat).
  void SetText(const std::string& v);
  const std::string& TextMatrix(int r, int c) const;
  void SetTextMatrix(int r, int c, const std::string& v);
  // Cells numbered row by row: index = row * Cols + col.
  const std::string& TextArray(int index) const;
  void SetTextArray(int index, const std::string& v);
  // Sets column headings, alignment markers ("<" left, "^" centre, ">"
  // right) and widths: "<Pos|^Qty|>Price"; a part after ";" sets the
  // headings of column 0 row by row.
  const std::string& FormatString() const { return formatString_; }
  void SetFormatString(const std::string& v);
  // Adds a row at the end or at index, its cells from the tab-separated text.
  void AddItem(const std::string& tabbedText, int index = -1);
  // Removes a row (error 30015 for the last non-fixed row, 30016 for a fixed row).
  void RemoveItem(int index);
  // Empties every cell (texts and formatting); rows and columns stay.
  void Clear();

  // ---- Cell formatting of the current cell (of every selected cell with
  // FillStyle repeat). Reading gives the current cell's value.
  std::int32_t CellBackColor() const { return CellAt(row_, col_).backColor; }
  void SetCellBackColor(std::int32_t v);
  std::int32_t CellForeColor() const { return CellAt(row_, col_).foreColor; }
  void SetCellForeColor(std::int32_t v);
  bool CellFontBold() const { return CellFont(row_, col_).bold; }
  void SetCellFontBold(bool v);
  bool CellFontItalic() const { return CellFont(row_, col_).italic; }
  void SetCellFontItalic(bool v);
  bool CellFontUnderline() const { return CellFont(row_, col_).underline; }
  void SetCellFontUnderline(bool v);
  std::string CellFontName() const { return CellFont(row_, col_).name; }
  void SetCellFontName(const std::string& v);
  double CellFontSize() const { return CellFont(row_, col_).size; }
  void SetCellFontSize(double v);
  int CellAlignment() const;
  void SetCellAlignment(int v);
  const gfx::Picture& CellPicture() const { return CellAt(row_, col_).picture; }
  void SetCellPicture(const gfx::Picture& v);
  int CellPictureAlignment() const { return CellAt(row_, col_).pictureAlignment; }
  void SetCellPictureAlignment(int v);
  int CellTextStyle() const;
  void SetCellTextStyle(int v);
  // Geometry of the current cell in twips of the grid; reading it scrolls
  // the cell into view, as the classic grid does.
  double CellLeft();
  double CellTop();
  double CellWidth();
  double CellHeight();

  // Any cell's attributes (for front ends and tests).
  const GridCell& Cell(int r, int c) const { return CellAt(r, c); }
  // One cell's colour, set without moving the current cell or the
  // selection (so no grid event runs): for values a program keeps in a
  // hidden row.
  void SetCellBackColorAt(int r, int c, std::int32_t v);
  void SetCellForeColorAt(int r, int c, std::int32_t v);
  // One cell's picture and its alignment, likewise (header icons).
  void SetCellPictureAt(int r, int c, const gfx::Picture& picture, int alignment);
  gfx::Font CellFont(int r, int c) const;
  // The colours a cell shows: its own, else the grid's (fixed or normal).
  std::int32_t ShownBackColor(int r, int c) const;
  std::int32_t ShownForeColor(int r, int c) const;

  // ---- Columns and rows.
  double ColWidth(int c) const;
  // -1 sets every column. 0 hides the column.
  void SetColWidth(int c, double w);
  double RowHeight(int r) const;
  void SetRowHeight(int r, double h);
  double RowHeightMin() const { return rowHeightMin_; }
  void SetRowHeightMin(double v) { rowHeightMin_ = v; }
  int ColAlignment(int c) const;
  void SetColAlignment(int c, int v);
  int FixedAlignment(int c) const;
  void SetFixedAlignment(int c, int v);
  std::int32_t RowData(int r) const;
  void SetRowData(int r, std::int32_t v);
  std::int32_t ColData(int c) const;
  void SetColData(int c, std::int32_t v);
  // Left edge of a column, top edge of a row, in twips of the grid as it
  // is scrolled (fixed columns and rows first).
  double ColPos(int c) const;
  double RowPos(int r) const;
  // Whether any part of a column (row) is in view.
  bool ColIsVisible(int c) const;
  bool RowIsVisible(int r) const;
  // The lowest top row that still fills the view: scrolling further would
  // only show empty space below the last row.
  int LastTopRow() const;
  // A person's navigation key on the grid, as the classic grid takes it:
  // the arrows move the current cell, PageUp/PageDown a page of rows,
  // Home/End to the first/last column (with Ctrl to the first/last cell);
  // the current cell is then scrolled into view. False for other keys.
  bool NavigationKey(int keyCode, int shift);
  // Moves a row (with its cells) to another place; the rows between close up.
  void SetRowPosition(int r, int newPosition);
  void SetColPosition(int c, int newPosition);

  // ---- Merging.
  int MergeCells() const { return mergeCells_; }
  void SetMergeCells(int v) { mergeCells_ = v; }
  bool MergeRow(int r) const;
  void SetMergeRow(int r, bool v);
  bool MergeCol(int c) const;
  void SetMergeCol(int c, bool v);
  // The block of merged cells that holds a cell (the cell alone when none).
  CellRange MergedRange(int r, int c) const;

  // ---- Sorting. Sorts the rows Row..RowSel (every non-fixed row when they
  // are the same) by the columns Col..ColSel, or through Compare (9).
  void SetSort(int how);

  // ---- Appearance of the whole grid.
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool v);
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int v);
  // Whether a scroll bar shows now (set and needed).
  bool ShowsHorizontalScrollBar() const;
  bool ShowsVerticalScrollBar() const;
  int SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(int v) { selectionMode_ = v; }
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int v) { fillStyle_ = v; }
  int HighLight() const { return highLight_; }
  void SetHighLight(int v) { highLight_ = v; }
  int FocusRect() const { return focusRect_; }
  void SetFocusRect(int v) { focusRect_ = v; }
  int GridLines() const { return gridLines_; }
  void SetGridLines(int v) { gridLines_ = v; }
  int TextStyle() const { return textStyle_; }
  void SetTextStyle(int v) { textStyle_ = v; }
  int TextStyleFixed() const { return textStyleFixed_; }
  void SetTextStyleFixed(int v) { textStyleFixed_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }
  int AllowUserResizing() const { return allowUserResizing_; }
  void SetAllowUserResizing(int v) { allowUserResizing_ = v; }
  std::int32_t BackColorFixed() const { return backColorFixed_; }
  void SetBackColorFixed(std::int32_t v);
  std::int32_t ForeColorFixed() const { return foreColorFixed_; }
  void SetForeColorFixed(std::int32_t v);
  std::int32_t BackColorSel() const { return backColorSel_; }
  void SetBackColorSel(std::int32_t v);
  std::int32_t ForeColorSel() const { return foreColorSel_; }
  void SetForeColorSel(std::int32_t v);
  std::int32_t BackColorBkg() const { return backColorBkg_; }
  void SetBackColorBkg(std::int32_t v);
  std::int32_t GridColor() const { return gridColor_; }
  void SetGridColor(std::int32_t v) { gridColor_ = v; }
  // How often the grid was redrawn (Refresh, Redraw switched on) (tests).
  int RedrawCount() const { return redrawCount_; }

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  struct GridRow {
    std::vector<GridCell> cells;
    double height = -1;  // -1: the default height
    std::int32_t rowData = 0;
    bool merge = false;
  };
  struct GridColumn {
    double width = -1;  // -1: the default width
    int alignment = flexAlignGeneral;
    int fixedAlignment = -1;
    std::int32_t colData = 0;
    bool merge = false;
  };

  const GridCell& CellAt(int r, int c) const;
  GridCell& CellAt(int r, int c);
  void CheckRow(int r) const;
  void CheckCol(int c) const;
  // The cells that a formatting setter changes.
  template <class F>
  void ForTargets(F f);
  void MoveCurrent(int r, int c);
  void SetSelection(int rowSel, int colSel);
  void Touched();
  double InnerWidth() const;
  double InnerHeight() const;
  double TotalWidth() const;
  double TotalHeight() const;
  void ScrollIntoView(int r, int c);
  void Resize(int rows, int cols);

  std::vector<GridRow> rows_;
  std::vector<GridColumn> colInfo_;
  int fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  int mouseRow_ = -1, mouseCol_ = -1;
  std::string formatString_;
  bool redraw_ = true;
  int redrawCount_ = 0;
  int scrollBars_ = flexScrollBarBoth;
  int selectionMode_ = flexSelectionFree;
  int fillStyle_ = flexFillSingle;
  int highLight_ = 1, focusRect_ = 1, gridLines_ = 1;
  int textStyle_ = flexTextFlat, textStyleFixed_ = flexTextFlat;
  bool wordWrap_ = false;
  int allowUserResizing_ = 0;
  int mergeCells_ = flexMergeNever;
  double rowHeightMin_ = 0;
  std::int32_t backColorFixed_ = vbButtonFace;
  std::int32_t foreColorFixed_ = vbButtonText;
  std::int32_t backColorSel_ = vbHighlight;
  std::int32_t foreColorSel_ = vbHighlightText;
  std::int32_t backColorBkg_ = static_cast<std::int32_t>(0x8000000C);
  std::int32_t gridColor_ = 0xC0C0C0;
};

}  // namespace ui
