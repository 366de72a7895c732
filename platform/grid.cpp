/*
 * Holds the grid control's table in rows_ and colInfo_ and works out its layout, selection,
 * scrolling, merging and sorting. Resize is the common point where the table's size changes: it
 * keeps one cell in each row for each column and pulls the stored row and column numbers back into
 * range. Row heights and column widths are stored in twips, while ColWidth and RowHeight convert
 * them to the container's units, so the layout code multiplies by TwipsPerUnit again. Keys go
 * through NavigationKey, which scrolls, moves the current cell through MoveCurrent with its
 * events, and ends in ScrollIntoView. Changes are reported through Changed, mostly by way of
 * Touched, and selection formatting goes through ForTargets.
 */
#include "platform/grid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/controls_utf8.h"

namespace ui {
namespace {

// The leading number of a text as the classic Val reads it: blanks, a
// sign, digits with "." as the decimal mark, an exponent; 0 when none.
// `whole` tells whether the text held nothing else (blanks aside).
double LeadingNumber(const std::string& s, bool* whole) {
  // "12 kg" gives 12 with `whole` false, "12 " gives 12 with `whole` true, and "abc" gives 0 with
  // `whole` false.
  size_t i = 0;
  auto blanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  };
  blanks();
  const size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const size_t digitsFrom = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  }
  // A number needs at least one digit. For "-." digitsFrom is 1 and i is 2, so the only character
  // after the sign is the mark and the text counts as no number; ".5" and "5." both pass.
  bool any = i > digitsFrom && !(i == digitsFrom + 1 && s[digitsFrom] == '.');
  // The exponent is taken only when a digit follows the "e" and its optional sign. For "12e" or
  // "12e+" i stays in front of the "e", so the value is 12 and the text is not a whole number.
  if (any && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      i = j;
    }
  }
  const double v = any ? std::strtod(s.substr(start, i - start).c_str(), nullptr) : 0.0;
  // Trailing blanks are skipped only when the caller asks, because they matter to `whole` and not
  // to the value.
  if (whole) {
    blanks();
    *whole = any && i == s.size();
  }
  return v;
}

int CompareNumbers(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// With noCase the folded texts are compared as UTF-32 strings, else the raw bytes, so that "Zebra"
// comes before "apple". The result is reduced to -1, 0 or 1, which the caller can negate for a
// descending order.
int CompareTexts(const std::string& a, const std::string& b, bool noCase) {
  if (noCase) {
    const std::u32string fa = detail::Fold(a), fb = detail::Fold(b);
    return fa < fb ? -1 : (fa > fb ? 1 : 0);
  }
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// A stable merge sort that stays within bounds whatever the comparison
// answers (a Compare handler need not be consistent).
template <class Less>
void StableSort(std::vector<int>& v, Less less) {
  if (v.size() < 2) return;
  std::vector<int> tmp(v.size());
  // Works from the bottom up: sorted runs of 1, 2, 4 and so on are merged in pairs until one run
  // covers the vector. Five elements take three passes, with widths 1, 2 and 4.
  for (size_t width = 1; width < v.size(); width *= 2) {
    for (size_t lo = 0; lo < v.size(); lo += 2 * width) {
      // Both ends are cut to the vector's size, so a last run without a partner is just copied.
      // With five elements, width 2 and lo 4, mid and hi are both 5 and the second run is empty.
      const size_t mid = std::min(lo + width, v.size());
      const size_t hi = std::min(lo + 2 * width, v.size());
      // The right run gives its element only when that one is strictly less. On a tie the left one
      // goes first, which is what keeps equal rows in their old order.
      size_t a = lo, b = mid, k = lo;
      while (a < mid && b < hi) tmp[k++] = less(v[b], v[a]) ? v[b++] : v[a++];
      while (a < mid) tmp[k++] = v[a++];
      while (b < hi) tmp[k++] = v[b++];
    }
    // The merged pass lies in tmp, so the two buffers change roles and v holds the result after
    // every pass.
    v.swap(tmp);
  }
}

// Gives one part more than there are separators, empty parts included: "" gives one empty part and
// "a||b" gives three. Callers that take the count as a number of rows or columns depend on this.
std::vector<std::string> SplitAt(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t p = s.find(sep, start);
    parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return parts;
}

}  // namespace

FlexGrid::FlexGrid(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::FlexGrid, design) {
  InitColors(vbWindowText, vbWindowBackground);
  Resize(2, 2);
}

// ---- Shape ----------------------------------------------------------------------

void FlexGrid::Resize(int rows, int cols) {
  // The existing rows are widened or cut first and the added rows are copies of a blank row that
  // already has `cols` cells. Thus every row has exactly as many cells as colInfo_ has entries,
  // which CellAt relies on.
  for (auto& r : rows_) r.cells.resize(static_cast<size_t>(cols));
  colInfo_.resize(static_cast<size_t>(cols));
  GridRow blank;
  blank.cells.resize(static_cast<size_t>(cols));
  rows_.resize(static_cast<size_t>(rows), blank);
  // Limits v to the range from `low` to the last index, where `low` gives way when the table is
  // shorter than that. With n 3 and low 1, a value of 7 becomes 2 and a value of 0 becomes 1. For
  // an empty table n - 1 is -1 and the final test makes it 0.
  auto clampTo = [](int& v, int n, int low) { v = std::max(std::min(v, n - 1), std::min(low, n - 1)); if (v < 0) v = 0; };
  clampTo(row_, rows, 0);
  clampTo(rowSel_, rows, 0);
  clampTo(col_, cols, 0);
  clampTo(colSel_, cols, 0);
  // The scroll position may not lie among the fixed rows or columns, so its lower limit is their
  // number, while the current cell may stand on a fixed one.
  clampTo(topRow_, rows, fixedRows_);
  clampTo(leftCol_, cols, fixedCols_);
  Touched();
}

void FlexGrid::SetRows(int n) {
  // Refusing fewer rows than are fixed keeps fixedRows_ <= Rows(), which the layout loops over the
  // fixed rows need to stay within range.
  if (n < 0 || n < fixedRows_) vb::Raise(vb::errInvalidProperty);
  if (n == Rows()) return;
  Resize(n, Cols());
}

void FlexGrid::SetCols(int n) {
  if (n < 0 || n < fixedCols_) vb::Raise(vb::errInvalidProperty);
  if (n == Cols()) return;
  Resize(Rows(), n);
}

void FlexGrid::SetFixedRows(int n) {
  // Fixing every row is allowed (n equal to Rows()); the current cell then stays where it is, as
  // there is no scrollable row to push it to.
  if (n < 0 || n > Rows()) vb::Raise(vb::errInvalidProperty);
  const int old = fixedRows_;
  fixedRows_ = n;
  // Pushes the current cell and the selection's end out of the rows that have just become fixed.
  // They are set directly, so no cell or selection events are raised here.
  if (Rows() > n) {
    row_ = std::max(row_, n);
    rowSel_ = std::max(rowSel_, n);
  }
  // Unscrolled, the first row below the fixed ones stays the top row when
  // their number changes; a scrolled grid keeps its top row where it can.
  if (topRow_ == old) topRow_ = n;
  // The top row ends between n and the last row, or at n itself when all rows are fixed. With 10
  // rows and n 10 it is 10, one past the last row, so loops that start at topRow_ run over
  // nothing.
  topRow_ = std::min(std::max(topRow_, n), std::max(n, Rows() - 1));
  Touched();
}

void FlexGrid::SetFixedCols(int n) {
  if (n < 0 || n > Cols()) vb::Raise(vb::errInvalidProperty);
  const int old = fixedCols_;
  fixedCols_ = n;
  if (Cols() > n) {
    col_ = std::max(col_, n);
    colSel_ = std::max(colSel_, n);
  }
  // As for the rows: without fixed columns an unscrolled grid shows
  // column 0 first.
  if (leftCol_ == old) leftCol_ = n;
  leftCol_ = std::min(std::max(leftCol_, n), std::max(n, Cols() - 1));
  Touched();
}

// Callers index the vector right after this check, so they count on vb::Raise not returning.
void FlexGrid::CheckRow(int r) const {
  if (r < 0 || r >= Rows()) vb::Raise(errGridRow);
}
void FlexGrid::CheckCol(int c) const {
  if (c < 0 || c >= Cols()) vb::Raise(errGridCol);
}

const GridCell& FlexGrid::CellAt(int r, int c) const {
  CheckRow(r);
  CheckCol(c);
  return rows_[static_cast<size_t>(r)].cells[static_cast<size_t>(c)];
}
GridCell& FlexGrid::CellAt(int r, int c) {
  CheckRow(r);
  CheckCol(c);
  return rows_[static_cast<size_t>(r)].cells[static_cast<size_t>(c)];
}

// Texts, colours, fonts, pictures and merging are all reported under this one name, so a listener
// cannot tell from it which of them changed.
void FlexGrid::Touched() { Changed("Cells"); }

// ---- Current cell and selection ----------------------------------------------------

void FlexGrid::MoveCurrent(int r, int c) {
  // Both answers are worked out before anything moves, since the assignments and the event
  // handlers below change the members they compare.
  const bool cellMoves = r != row_ || c != col_;
  const bool selectionChanges = cellMoves || rowSel_ != r || colSel_ != c;
  if (cellMoves) {
    // LeaveCell runs while row_ and col_ still name the old cell, EnterCell and RowColChange once
    // they name the new one. If a LeaveCell handler moves the current cell itself, the assignments
    // that follow still put it at (r, c).
    LeaveCell();
    row_ = r;
    col_ = c;
    rowSel_ = r;
    colSel_ = c;
    Changed("Row");
    EnterCell();
    RowColChange();
  } else {
    // The cell stays but an extended selection shrinks to it. With the current cell at (2, 1) and
    // the selection reaching to (4, 3), moving to (2, 1) raises SelChange alone.
    rowSel_ = r;
    colSel_ = c;
  }
  if (selectionChanges) SelChange();
}

void FlexGrid::MoveTo(int r, int c) {
  CheckRow(r);
  CheckCol(c);
  MoveCurrent(r, c);
}

void FlexGrid::SetRow(int r) {
  CheckRow(r);
  MoveCurrent(r, col_);
}

void FlexGrid::SetCol(int c) {
  CheckCol(c);
  MoveCurrent(row_, c);
}

void FlexGrid::SetRowSel(int r) {
  CheckRow(r);
  SetSelection(r, colSel_);
}

void FlexGrid::SetColSel(int c) {
  CheckCol(c);
  SetSelection(rowSel_, c);
}

// Moves only the far corner of the selection; the current cell stays as its other corner. Setting
// the same corner again raises no event.
void FlexGrid::SetSelection(int rowSel, int colSel) {
  if (rowSel == rowSel_ && colSel == colSel_) return;
  rowSel_ = rowSel;
  colSel_ = colSel;
  Changed("Selection");
  SelChange();
}

bool FlexGrid::IsSelected(int r, int c) const {
  // The selection may have been extended up or left of the current cell, so the corners are put in
  // order first.
  const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  const bool inRows = r >= r1 && r <= r2;
  const bool inCols = c >= c1 && c <= c2;
  // The row and column modes widen the rectangle to the full line but leave out the fixed cells.
  // By rows, with one fixed column, (3, 0) is not selected while (3, 5) is, whatever columns col_
  // and colSel_ name.
  switch (selectionMode_) {
    case flexSelectionByRow: return inRows && c >= fixedCols_;
    case flexSelectionByColumn: return inCols && r >= fixedRows_;
    default: return inRows && inCols;
  }
}

void FlexGrid::SetTopRow(int r) {
  CheckRow(r);
  // A row among the fixed ones is not refused but moved to the first scrollable one: with one
  // fixed row, asking for row 0 gives 1. A request that changes nothing raises no Scroll event.
  const int v = std::min(std::max(r, fixedRows_), std::max(fixedRows_, Rows() - 1));
  if (v == topRow_) return;
  topRow_ = v;
  Changed("TopRow");
  Scroll();
}

void FlexGrid::SetLeftCol(int c) {
  CheckCol(c);
  const int v = std::min(std::max(c, fixedCols_), std::max(fixedCols_, Cols() - 1));
  if (v == leftCol_) return;
  leftCol_ = v;
  Changed("LeftCol");
  Scroll();
}

// Leaves the row and column under a point in mouseRow_ and mouseCol_, or -1 where the point lies
// outside the cells. The point comes in the container's units and is compared in twips.
void FlexGrid::HitTest(double x, double y) {
  mouseRow_ = -1;
  mouseCol_ = -1;
  const double tpu = TwipsPerUnit();
  x *= tpu;
  y *= tpu;
  double pos = 0;
  for (int r = 0; r < Rows() && mouseRow_ < 0; ++r) {
    // Rows scrolled out take up no room on the screen, so they are passed over without adding to
    // pos. With rows of 240 twips, one fixed row and top row 2, y 300 falls in 240 to 480 and
    // gives row 2.
    if (r >= fixedRows_ && r < topRow_) continue;
    const double h = RowHeight(r);
    if (y >= pos && y < pos + h) mouseRow_ = r;
    pos += h;
  }
  pos = 0;
  for (int c = 0; c < Cols() && mouseCol_ < 0; ++c) {
    if (c >= fixedCols_ && c < leftCol_) continue;
    const double w = ColWidth(c);
    if (x >= pos && x < pos + w) mouseCol_ = c;
    pos += w;
  }
}

// ---- Texts --------------------------------------------------------------------------

template <class F>
void FlexGrid::ForTargets(F f) {
  // With flexFillRepeat the change goes to the whole rectangle between the current cell and the
  // selection's end, whatever the selection mode; else to the current cell alone. A grid without
  // rows or columns ends in the error CellAt raises. The change is reported once, after the last
  // cell.
  if (fillStyle_ == flexFillRepeat) {
    const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) f(CellAt(r, c));
  } else {
    f(CellAt(row_, col_));
  }
  Touched();
}

void FlexGrid::SetText(const std::string& v) {
  ForTargets([&](GridCell& cell) { cell.text = v; });
}

const std::string& FlexGrid::TextMatrix(int r, int c) const { return CellAt(r, c).text; }

void FlexGrid::SetTextMatrix(int r, int c, const std::string& v) {
  CellAt(r, c).text = v;
  Touched();
}

const std::string& FlexGrid::TextArray(int index) const {
  // Cells are numbered along the rows: with 3 columns, index 7 is row 2, column 1. The test for no
  // columns stands before the division, which would otherwise divide by zero.
  if (index < 0 || Cols() == 0 || index >= Rows() * Cols()) vb::Raise(errGridRow);
  return CellAt(index / Cols(), index % Cols()).text;
}

void FlexGrid::SetTextArray(int index, const std::string& v) {
  if (index < 0 || Cols() == 0 || index >= Rows() * Cols()) vb::Raise(errGridRow);
  SetTextMatrix(index / Cols(), index % Cols(), v);
}

// The part before ";" gives the columns with their headings, the part after it the texts of column
// 0. "<Name|>Qty;|A|B" makes two columns headed "Name" and "Qty", left and right aligned, and puts
// "A" and "B" into rows 1 and 2.
void FlexGrid::SetFormatString(const std::string& v) {
  formatString_ = v;
  const size_t semi = v.find(';');
  const std::string colPart = v.substr(0, semi);
  const std::vector<std::string> cols = SplitAt(colPart, '|');
  // An empty column part would still split into one empty entry. It is left out here, so ";A|B"
  // sets row headings without reducing the grid to one column.
  if (!colPart.empty() || cols.size() > 1) {
    const int n = static_cast<int>(cols.size());
    // Fewer headings than fixed columns lower that number as well. It must happen before Resize,
    // which uses it as the limit for leftCol_.
    if (n < fixedCols_) fixedCols_ = n;
    Resize(Rows(), n);
    for (int c = 0; c < n; ++c) {
      std::string text = cols[static_cast<size_t>(c)];
      auto& info = colInfo_[static_cast<size_t>(c)];
      // The alignment mark is removed before the heading is stored and measured. A heading without
      // a mark leaves the column's alignment as it was.
      if (!text.empty() && (text[0] == '<' || text[0] == '^' || text[0] == '>')) {
        info.alignment = text[0] == '<'   ? flexAlignLeftCenter
                         : text[0] == '^' ? flexAlignCenterCenter
                                          : flexAlignRightCenter;
        text.erase(0, 1);
      }
      if (Rows() > 0) rows_[0].cells[static_cast<size_t>(c)].text = text;
      // Each column becomes as wide as its heading, with the classic margin.
      info.width = std::round(gfx::TextWidthTwips(Font(), text)) + 120;
    }
  }
  if (semi != std::string::npos) {
    const std::vector<std::string> rowsText = SplitAt(v.substr(semi + 1), '|');
    const int n = static_cast<int>(rowsText.size());
    // The row part can add rows but never takes any away. At least one column is kept or made,
    // since the headings go into column 0.
    if (n > Rows()) Resize(n, std::max(1, Cols()));
    // Entry r heads row r; the corner keeps the heading of the column part
    // unless the row part gives it one.
    for (int r = 0; r < n; ++r) {
      const std::string& text = rowsText[static_cast<size_t>(r)];
      if (Cols() > 0 && (r > 0 || !text.empty())) rows_[static_cast<size_t>(r)].cells[0].text = text;
    }
  }
  Touched();
}

void FlexGrid::AddItem(const std::string& tabbedText, int index) {
  // -1 appends, and so does an index equal to Rows(), as the new row goes in front of the row with
  // that number.
  if (index < -1 || index > Rows()) vb::Raise(errGridRow);
  GridRow row;
  row.cells.resize(static_cast<size_t>(Cols()));
  const std::vector<std::string> parts = SplitAt(tabbedText, '\t');
  // Fields beyond the last column are dropped, and columns without a field stay empty.
  for (size_t c = 0; c < parts.size() && c < row.cells.size(); ++c) row.cells[c].text = parts[c];
  const size_t at = index < 0 ? rows_.size() : static_cast<size_t>(index);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
  Touched();
}

void FlexGrid::RemoveItem(int index) {
  CheckRow(index);
  if (index < fixedRows_) vb::Raise(errGridRemoveFixed, "Cannot remove a fixed row");
  // One scrollable row must remain, so a grid with one fixed row and two rows in all refuses the
  // removal.
  if (Rows() - fixedRows_ <= 1) vb::Raise(errGridRemoveLastRow, "Cannot remove last non-fixed row");
  rows_.erase(rows_.begin() + index);
  // The size is already right; the call pulls the current cell, the selection and the top row back
  // into the shorter grid and reports the change.
  Resize(Rows(), Cols());
}

void FlexGrid::Clear() {
  // Fixed cells are emptied too, and their own colours, fonts and alignments go with the texts.
  // Heights, row data and merge flags belong to the row or column and stay.
  for (auto& r : rows_)
    for (auto& c : r.cells) c = GridCell{};
  Touched();
}

// ---- Cell formatting --------------------------------------------------------------------

void FlexGrid::SetCellBackColor(std::int32_t v) {
  ForTargets([&](GridCell& c) { c.backColor = v; });
}
void FlexGrid::SetCellBackColorAt(int r, int c, std::int32_t v) {
  GridCell& cell = CellAt(r, c);
  // This form ignores the fill style and changes the one cell it is given. An unchanged colour
  // returns early, so repeated calls do not report a change.
  if (cell.backColor == v) return;
  cell.backColor = v;
  Touched();
}
void FlexGrid::SetCellForeColorAt(int r, int c, std::int32_t v) {
  GridCell& cell = CellAt(r, c);
  if (cell.foreColor == v) return;
  cell.foreColor = v;
  Touched();
}
void FlexGrid::SetCellPictureAt(int r, int c, const gfx::Picture& picture, int alignment) {
  if (alignment < 0 || alignment > flexAlignGeneral) vb::Raise(vb::errInvalidProperty);
  GridCell& cell = CellAt(r, c);
  cell.picture = picture;
  cell.pictureAlignment = alignment;
  Touched();
}
void FlexGrid::SetCellForeColor(std::int32_t v) {
  ForTargets([&](GridCell& c) { c.foreColor = v; });
}

gfx::Font FlexGrid::CellFont(int r, int c) const {
  const GridCell& cell = CellAt(r, c);
  return cell.font ? *cell.font : Font();
}

void FlexGrid::SetCellFontBold(bool v) {
  ForTargets([&](GridCell& c) {
    // A cell without a font of its own starts from the grid's font, and the complete font is then
    // stored in the cell. Later changes of the grid's font therefore no longer reach it. The other
    // font setters work the same way.
    gfx::Font f = c.font.value_or(Font());
    f.bold = v;
    c.font = f;
  });
}
void FlexGrid::SetCellFontItalic(bool v) {
  ForTargets([&](GridCell& c) {
    gfx::Font f = c.font.value_or(Font());
    f.italic = v;
    c.font = f;
  });
}
void FlexGrid::SetCellFontUnderline(bool v) {
  ForTargets([&](GridCell& c) {
    gfx::Font f = c.font.value_or(Font());
    f.underline = v;
    c.font = f;
  });
}
void FlexGrid::SetCellFontName(const std::string& v) {
  ForTargets([&](GridCell& c) {
    gfx::Font f = c.font.value_or(Font());
    f.name = v;
    c.font = f;
  });
}
void FlexGrid::SetCellFontSize(double v) {
  if (v <= 0) vb::Raise(vb::errInvalidProperty);
  ForTargets([&](GridCell& c) {
    gfx::Font f = c.font.value_or(Font());
    f.size = v;
    c.font = f;
  });
}

int FlexGrid::CellAlignment() const {
  const GridCell& cell = CellAt(row_, col_);
  // A negative value means that the cell has no alignment of its own. It then follows its column,
  // through the fixed alignment when it lies in a fixed row or column.
  if (cell.alignment >= 0) return cell.alignment;
  return row_ < fixedRows_ || col_ < fixedCols_ ? FixedAlignment(col_) : ColAlignment(col_);
}

void FlexGrid::SetCellAlignment(int v) {
  if (v < 0 || v > flexAlignGeneral) vb::Raise(vb::errInvalidProperty);
  ForTargets([&](GridCell& c) { c.alignment = v; });
}

void FlexGrid::SetCellPicture(const gfx::Picture& v) {
  ForTargets([&](GridCell& c) { c.picture = v; });
}

void FlexGrid::SetCellPictureAlignment(int v) {
  if (v < 0 || v > flexAlignGeneral) vb::Raise(vb::errInvalidProperty);
  ForTargets([&](GridCell& c) { c.pictureAlignment = v; });
}

int FlexGrid::CellTextStyle() const {
  const GridCell& cell = CellAt(row_, col_);
  // As with the alignment, a negative value hands the choice to the grid, which has separate
  // styles for fixed and other cells.
  if (cell.textStyle >= 0) return cell.textStyle;
  return row_ < fixedRows_ || col_ < fixedCols_ ? textStyleFixed_ : textStyle_;
}

void FlexGrid::SetCellTextStyle(int v) {
  ForTargets([&](GridCell& c) { c.textStyle = v; });
}

std::int32_t FlexGrid::ShownBackColor(int r, int c) const {
  const GridCell& cell = CellAt(r, c);
  // 0 stands for no colour of the cell's own, so storing 0 brings back the grid's colour for fixed
  // or ordinary cells.
  if (cell.backColor != 0) return cell.backColor;
  return r < fixedRows_ || c < fixedCols_ ? backColorFixed_ : BackColor();
}

std::int32_t FlexGrid::ShownForeColor(int r, int c) const {
  const GridCell& cell = CellAt(r, c);
  if (cell.foreColor != 0) return cell.foreColor;
  return r < fixedRows_ || c < fixedCols_ ? foreColorFixed_ : ForeColor();
}

// Reading the position first scrolls the current cell into view, so that the result describes a
// place where it can be seen. A plain read can therefore raise Scroll, which is also why these
// four getters are not const.
double FlexGrid::CellLeft() {
  ScrollIntoView(row_, col_);
  return ColPos(col_) / TwipsPerUnit();
}
double FlexGrid::CellTop() {
  ScrollIntoView(row_, col_);
  return RowPos(row_) / TwipsPerUnit();
}
double FlexGrid::CellWidth() {
  ScrollIntoView(row_, col_);
  return ColWidth(col_);
}
double FlexGrid::CellHeight() {
  ScrollIntoView(row_, col_);
  return RowHeight(row_);
}

// ---- Columns and rows ----------------------------------------------------------------------

double FlexGrid::ColWidth(int c) const {
  CheckCol(c);
  const double w = colInfo_[static_cast<size_t>(c)].width;
  // A negative stored width means the default width. 0 is a real width and hides the column, as
  // ColIsVisible then answers false.
  return (w < 0 ? kGridDefaultColWidth : w) / TwipsPerUnit();
}

void FlexGrid::SetColWidth(int c, double w) {
  if (w < -1) vb::Raise(vb::errInvalidProperty);
  // Each negative value that passes the test is stored as -1 without conversion, so that the mark
  // for the default does not depend on the container's units.
  const double tw = w < 0 ? -1 : w * TwipsPerUnit();
  // Column -1 addresses all columns at once; SetColAlignment does the same, and SetRowHeight with
  // row -1.
  if (c == -1) {
    for (auto& info : colInfo_) info.width = tw;
  } else {
    CheckCol(c);
    colInfo_[static_cast<size_t>(c)].width = tw;
  }
  Changed("ColWidth");
}

double FlexGrid::RowHeight(int r) const {
  CheckRow(r);
  const double h = rows_[static_cast<size_t>(r)].height;
  // The minimum height raises only rows without a height of their own; an explicit height below it
  // is kept.
  return (h < 0 ? std::max(kGridDefaultRowHeight, rowHeightMin_) : h) / TwipsPerUnit();
}

void FlexGrid::SetRowHeight(int r, double h) {
  if (h < -1) vb::Raise(vb::errInvalidProperty);
  const double th = h < 0 ? -1 : h * TwipsPerUnit();
  if (r == -1) {
    for (auto& row : rows_) row.height = th;
  } else {
    CheckRow(r);
    rows_[static_cast<size_t>(r)].height = th;
  }
  Changed("RowHeight");
}

int FlexGrid::ColAlignment(int c) const {
  CheckCol(c);
  return colInfo_[static_cast<size_t>(c)].alignment;
}

void FlexGrid::SetColAlignment(int c, int v) {
  if (v < 0 || v > flexAlignGeneral) vb::Raise(vb::errInvalidProperty);
  if (c == -1) {
    for (auto& info : colInfo_) info.alignment = v;
  } else {
    CheckCol(c);
    colInfo_[static_cast<size_t>(c)].alignment = v;
  }
  Touched();
}

int FlexGrid::FixedAlignment(int c) const {
  CheckCol(c);
  const int a = colInfo_[static_cast<size_t>(c)].fixedAlignment;
  // A column without a fixed alignment of its own uses its ordinary one for its fixed cells too.
  return a < 0 ? colInfo_[static_cast<size_t>(c)].alignment : a;
}

void FlexGrid::SetFixedAlignment(int c, int v) {
  if (v < 0 || v > flexAlignGeneral) vb::Raise(vb::errInvalidProperty);
  CheckCol(c);
  colInfo_[static_cast<size_t>(c)].fixedAlignment = v;
  Touched();
}

std::int32_t FlexGrid::RowData(int r) const {
  CheckRow(r);
  return rows_[static_cast<size_t>(r)].rowData;
}
void FlexGrid::SetRowData(int r, std::int32_t v) {
  CheckRow(r);
  // Stored without Touched, so no change is reported. The value belongs to the row record and
  // moves with the row when it is sorted or repositioned.
  rows_[static_cast<size_t>(r)].rowData = v;
}
std::int32_t FlexGrid::ColData(int c) const {
  CheckCol(c);
  return colInfo_[static_cast<size_t>(c)].colData;
}
void FlexGrid::SetColData(int c, std::int32_t v) {
  CheckCol(c);
  colInfo_[static_cast<size_t>(c)].colData = v;
}

// Gives the column's left edge in twips, counted from the left edge of the cells, with the columns
// between the fixed ones and leftCol_ left out. A column scrolled out gets a place to the left of
// the scrollable area. With a fixed column of 500, others of 1000 and leftCol_ 3, column 3 is at
// 500, column 4 at 1500 and column 2 at -500.
double FlexGrid::ColPos(int c) const {
  CheckCol(c);
  const double tpu = TwipsPerUnit();
  double pos = 0;
  for (int i = 0; i < std::min(c, fixedCols_); ++i) pos += ColWidth(i) * tpu;
  if (c < fixedCols_) return pos;
  if (c >= leftCol_) {
    for (int i = leftCol_; i < c; ++i) pos += ColWidth(i) * tpu;
  } else {
    for (int i = c; i < leftCol_; ++i) pos -= ColWidth(i) * tpu;
  }
  return pos;
}

double FlexGrid::RowPos(int r) const {
  CheckRow(r);
  const double tpu = TwipsPerUnit();
  double pos = 0;
  for (int i = 0; i < std::min(r, fixedRows_); ++i) pos += RowHeight(i) * tpu;
  if (r < fixedRows_) return pos;
  if (r >= topRow_) {
    for (int i = topRow_; i < r; ++i) pos += RowHeight(i) * tpu;
  } else {
    for (int i = r; i < topRow_; ++i) pos -= RowHeight(i) * tpu;
  }
  return pos;
}

double FlexGrid::TotalWidth() const {
  double w = 0;
  for (int c = 0; c < Cols(); ++c) w += ColWidth(c) * TwipsPerUnit();
  return w;
}

double FlexGrid::TotalHeight() const {
  double h = 0;
  for (int r = 0; r < Rows(); ++r) h += RowHeight(r) * TwipsPerUnit();
  return h;
}

bool FlexGrid::ShowsVerticalScrollBar() const {
  if (!(scrollBars_ & flexScrollBarVertical)) return false;
  const double inner = HeightTwips() - 2 * kBorderTwips;
  if (TotalHeight() > inner) return true;
  // The rows fit by themselves, but a horizontal bar would take away some height. With 3000 twips
  // inside, rows of 2900 in all and a bar of, say, 240, only 2760 are left and the vertical bar is
  // needed too. The width is tested here directly, because ShowsHorizontalScrollBar calls this
  // method and the two would call each other without end.
  const bool h = (scrollBars_ & flexScrollBarHorizontal) &&
                 TotalWidth() > WidthTwips() - 2 * kBorderTwips;
  return h && TotalHeight() > inner - kGridScrollBarTwips;
}

bool FlexGrid::ShowsHorizontalScrollBar() const {
  if (!(scrollBars_ & flexScrollBarHorizontal)) return false;
  const double inner = WidthTwips() - 2 * kBorderTwips;
  return TotalWidth() > inner - (ShowsVerticalScrollBar() ? kGridScrollBarTwips : 0);
}

double FlexGrid::InnerWidth() const {
  return WidthTwips() - 2 * kBorderTwips - (ShowsVerticalScrollBar() ? kGridScrollBarTwips : 0);
}

double FlexGrid::InnerHeight() const {
  return HeightTwips() - 2 * kBorderTwips - (ShowsHorizontalScrollBar() ? kGridScrollBarTwips : 0);
}

bool FlexGrid::ColIsVisible(int c) const {
  CheckCol(c);
  if (ColWidth(c) <= 0) return false;
  if (c < fixedCols_) return true;
  // Only the left edge is tested, so a column cut off by the right border still counts as visible.
  return c >= leftCol_ && ColPos(c) < InnerWidth();
}

bool FlexGrid::RowIsVisible(int r) const {
  CheckRow(r);
  if (RowHeight(r) <= 0) return false;
  if (r < fixedRows_) return true;
  return r >= topRow_ && RowPos(r) < InnerHeight();
}

// Finds the smallest top row at which the last row still shows whole, by adding up heights from
// the bottom. With 10 rows of 240 twips and room for 1000 below the fixed rows, four rows use 960
// and the result is 6. A last row taller than the room is returned itself.
int FlexGrid::LastTopRow() const {
  if (Rows() <= fixedRows_) return fixedRows_;
  const double tpu = TwipsPerUnit();
  double room = InnerHeight();
  for (int i = 0; i < fixedRows_; ++i) room -= RowHeight(i) * tpu;
  int top = Rows() - 1;
  double used = RowHeight(top) * tpu;
  while (top - 1 >= fixedRows_ && used + RowHeight(top - 1) * tpu <= room) used += RowHeight(--top) * tpu;
  return top;
}

bool FlexGrid::NavigationKey(int keyCode, int shift) {
  const bool ctrl = (shift & vbCtrlMask) != 0;
  // When every row or column is fixed, the last one serves as the first that can be reached, so
  // the limits below stay valid indexes.
  const int firstRow = std::min(fixedRows_, Rows() - 1), firstCol = std::min(fixedCols_, Cols() - 1);
  if (Rows() == 0 || Cols() == 0) return false;
  int r = row_, c = col_;
  // Whole rows that fit below the fixed rows: one page.
  auto page = [&] {
    const double tpu = TwipsPerUnit();
    double room = InnerHeight();
    for (int i = 0; i < fixedRows_; ++i) room -= RowHeight(i) * tpu;
    int n = 0;
    // Counts whole rows from the present top row. The least page is 1, so that the page keys still
    // move when not even one row fits.
    for (int i = topRow_; i < Rows() && room >= RowHeight(i) * tpu; ++i, ++n) room -= RowHeight(i) * tpu;
    return std::max(1, n);
  };
  int top = topRow_;
  switch (keyCode) {
    case vbKeyDown: r = std::min(Rows() - 1, r + 1); break;
    case vbKeyUp: r = std::max(firstRow, r - 1); break;
    case vbKeyRight: c = std::min(Cols() - 1, c + 1); break;
    case vbKeyLeft: c = std::max(firstCol, c - 1); break;
    case vbKeyPageDown: {
      const int n = page();
      r = std::min(Rows() - 1, r + n);
      // The page keys move the view and the cell together, and the view stops where the last row
      // is just in sight. With 10 rows, one fixed, pages of 4 and LastTopRow 6, the cell goes from
      // row 1 to 5 and 9 while the top row goes from 1 to 5 and 6.
      top = std::min(std::max(LastTopRow(), firstRow), top + n);
      break;
    }
    case vbKeyPageUp: {
      const int n = page();
      r = std::max(firstRow, r - n);
      top = std::max(firstRow, top - n);
      break;
    }
    case vbKeyHome:
      c = firstCol;
      if (ctrl) r = firstRow;
      break;
    case vbKeyEnd:
      c = Cols() - 1;
      if (ctrl) r = Rows() - 1;
      break;
    default: return false;
  }
  // The view scrolls before the cell moves, so Scroll comes ahead of the cell events. The range
  // test matters when all rows are fixed: the top row can then lie past the last row, which
  // SetTopRow would refuse.
  if (top != topRow_ && top >= 0 && top < Rows()) SetTopRow(top);
  // A key that cannot move the cell, such as Down in the last row, raises no cell events and
  // leaves an extended selection as it is.
  if (r != row_ || c != col_) MoveTo(r, c);
  // The handlers may have moved the current cell again: that one shows.
  ScrollIntoView(row_, col_);
  return true;
}

void FlexGrid::ScrollIntoView(int r, int c) {
  const double tpu = TwipsPerUnit();
  int top = topRow_;
  // Fixed rows are in view at any scroll position and need no scrolling. For others the view moves
  // no further than it must: with 1000 twips inside, rows of 240, one fixed row and top row 1, row
  // 5 ends at 1440, then 1200, then 960, which gives top row 3.
  if (r >= fixedRows_) {
    if (r < top) top = r;
    // Scroll down until the row's bottom edge is in view (or it is on top).
    while (top < r) {
      double bottom = 0;
      for (int i = 0; i < fixedRows_; ++i) bottom += RowHeight(i) * tpu;
      for (int i = top; i <= r; ++i) bottom += RowHeight(i) * tpu;
      if (bottom <= InnerHeight()) break;
      ++top;
    }
  }
  int left = leftCol_;
  if (c >= fixedCols_) {
    if (c < left) left = c;
    while (left < c) {
      double right = 0;
      for (int i = 0; i < fixedCols_; ++i) right += ColWidth(i) * tpu;
      for (int i = left; i <= c; ++i) right += ColWidth(i) * tpu;
      if (right <= InnerWidth()) break;
      ++left;
    }
  }
  // Both directions are settled before anything is stored, so a move that scrolls down and
  // sideways raises a single Scroll, reported under the name "TopRow" even when only the left
  // column changed.
  if (top != topRow_ || left != leftCol_) {
    topRow_ = top;
    leftCol_ = left;
    Changed("TopRow");
    Scroll();
  }
}

void FlexGrid::SetRowPosition(int r, int newPosition) {
  CheckRow(r);
  CheckRow(newPosition);
  if (r == newPosition) return;
  GridRow moving = std::move(rows_[static_cast<size_t>(r)]);
  rows_.erase(rows_.begin() + r);
  // newPosition is the row's final number, since the insertion counts after the removal: moving
  // row 0 of A, B, C, D to 2 gives B, C, A, D.
  rows_.insert(rows_.begin() + newPosition, std::move(moving));
  Touched();
}

void FlexGrid::SetColPosition(int c, int newPosition) {
  CheckCol(c);
  CheckCol(newPosition);
  if (c == newPosition) return;
  // Used for the column records and for the cells of every row alike. Both must move, or widths
  // and alignments would no longer belong to the texts below them.
  auto move = [&](auto& v) {
    auto item = std::move(v[static_cast<size_t>(c)]);
    v.erase(v.begin() + c);
    v.insert(v.begin() + newPosition, std::move(item));
  };
  move(colInfo_);
  for (auto& row : rows_) move(row.cells);
  Touched();
}

// ---- Merging ------------------------------------------------------------------------------

bool FlexGrid::MergeRow(int r) const {
  CheckRow(r);
  return rows_[static_cast<size_t>(r)].merge;
}
void FlexGrid::SetMergeRow(int r, bool v) {
  CheckRow(r);
  rows_[static_cast<size_t>(r)].merge = v;
  Touched();
}
bool FlexGrid::MergeCol(int c) const {
  CheckCol(c);
  return colInfo_[static_cast<size_t>(c)].merge;
}
void FlexGrid::SetMergeCol(int c, bool v) {
  CheckCol(c);
  colInfo_[static_cast<size_t>(c)].merge = v;
  Touched();
}

// Gives the cells shown as one with (r, c), both ends included: a run along the row or a run down
// the column, never a block of both. Cells without text do not merge.
CellRange FlexGrid::MergedRange(int r, int c) const {
  CellRange range{r, c, r, c};
  const std::string& text = TextMatrix(r, c);
  if (mergeCells_ == flexMergeNever || text.empty()) return range;
  // Neighbours with the same text merge: along a row whose MergeRow is
  // set, else down a column whose MergeCol is set. The restricting modes
  // merge only where the cells before them (above, left) merge too.
  const bool restrictRows = mergeCells_ == flexMergeRestrictRows || mergeCells_ == flexMergeRestrictAll;
  const bool restrictCols =
      mergeCells_ == flexMergeRestrictColumns || mergeCells_ == flexMergeRestrictAll;
  // The row goes first; the column is tried only when the row gave no neighbour.
  if (MergeRow(r)) {
    auto same = [&](int cc) {
      if (TextMatrix(r, cc) != text) return false;
      // In the restricting modes the cell above the neighbour must have the same text as the cell
      // above this one. "A", "A" under "X", "Y" stay apart, under "X", "X" they merge.
      if (restrictCols && r > 0) return TextMatrix(r - 1, cc) == TextMatrix(r - 1, c);
      return true;
    };
    while (range.col1 > 0 && same(range.col1 - 1)) --range.col1;
    while (range.col2 + 1 < Cols() && same(range.col2 + 1)) ++range.col2;
  }
  if (range.col1 == range.col2 && MergeCol(c)) {
    auto same = [&](int rr) {
      if (TextMatrix(rr, c) != text) return false;
      if (restrictRows && c > 0) return TextMatrix(rr, c - 1) == TextMatrix(r, c - 1);
      return true;
    };
    while (range.row1 > 0 && same(range.row1 - 1)) --range.row1;
    while (range.row2 + 1 < Rows() && same(range.row2 + 1)) ++range.row2;
  }
  return range;
}

// ---- Sorting --------------------------------------------------------------------------------

void FlexGrid::SetSort(int how) {
  if (how < flexSortNone || how > flexSortCustom) vb::Raise(vb::errInvalidProperty);
  if (how == flexSortNone) return;
  int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  // A selection within one row means that all rows below the fixed ones are sorted; a larger one
  // limits the sort to its rows.
  if (r1 == r2) {
    r1 = fixedRows_;
    r2 = Rows() - 1;
  }
  r1 = std::max(r1, fixedRows_);
  if (r2 - r1 < 1) return;
  const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  // Row numbers are sorted first and the rows stay in place meanwhile, so a Compare handler gets
  // numbers that still fit the texts it reads from the grid.
  std::vector<int> order;
  for (int r = r1; r <= r2; ++r) order.push_back(r);

  auto compareRows = [&](int a, int b) -> int {
    if (how == flexSortCustom) {
      // The handler answers through cmp: a negative value puts row a first, and an untouched 0
      // leaves the two rows in their present order.
      int cmp = 0;
      Compare(a, b, cmp);
      return cmp;
    }
    // The selected columns are the keys from left to right; a later column counts only where the
    // earlier ones are equal.
    for (int c = c1; c <= c2; ++c) {
      const std::string& ta = TextMatrix(a, c);
      const std::string& tb = TextMatrix(b, c);
      int cmp = 0;
      switch (how) {
        case flexSortGenericAscending:
        case flexSortGenericDescending: {
          bool wa = false, wb = false;
          const double na = LeadingNumber(ta, &wa), nb = LeadingNumber(tb, &wb);
          // The generic sorts decide for each pair: "10" and "9" compare as numbers, so 9 comes
          // first, while "10" and "9a" compare as texts, so "10" does.
          cmp = wa && wb ? CompareNumbers(na, nb) : CompareTexts(ta, tb, true);
          break;
        }
        case flexSortNumericAscending:
        case flexSortNumericDescending:
          // Here the leading number counts whatever follows it: "12 kg" sorts as 12, and a text
          // without a number as 0.
          cmp = CompareNumbers(LeadingNumber(ta, nullptr), LeadingNumber(tb, nullptr));
          break;
        case flexSortStringNoCaseAscending:
        case flexSortStringNoCaseDescending:
          cmp = CompareTexts(ta, tb, true);
          break;
        default:
          cmp = CompareTexts(ta, tb, false);
          break;
      }
      if (cmp != 0) {
        const bool descending = how == flexSortGenericDescending || how == flexSortNumericDescending ||
                                how == flexSortStringNoCaseDescending || how == flexSortStringDescending;
        // Turning the single comparison round, and not the finished list, lets equal rows keep
        // their order in descending sorts too.
        return descending ? -cmp : cmp;
      }
    }
    return 0;
  };
  StableSort(order, [&](int a, int b) { return compareRows(a, b) < 0; });

  // Whole rows move: texts, colours, fonts, pictures, heights and data.
  std::vector<GridRow> sorted;
  // The rows are moved into a second list in their new order and then back, because writing them
  // straight into place would overwrite rows that are still to be moved.
  sorted.reserve(order.size());
  for (int r : order) sorted.push_back(std::move(rows_[static_cast<size_t>(r)]));
  for (size_t k = 0; k < sorted.size(); ++k) rows_[static_cast<size_t>(r1) + k] = std::move(sorted[k]);
  Touched();
}

// ---- Appearance ------------------------------------------------------------------------------

void FlexGrid::SetRedraw(bool v) {
  if (redraw_ == v) return;
  redraw_ = v;
  // Counts the changes from off to on; switching off, or setting the same value again, leaves the
  // count alone.
  if (v) ++redrawCount_;
  Changed("Redraw");
}

void FlexGrid::SetScrollBars(int v) {
  if (v < flexScrollBarNone || v > flexScrollBarBoth) vb::Raise(vb::errInvalidProperty);
  scrollBars_ = v;
  Changed("ScrollBars");
}

void FlexGrid::SetBackColorFixed(std::int32_t v) {
  backColorFixed_ = v;
  Touched();
}
void FlexGrid::SetForeColorFixed(std::int32_t v) {
  foreColorFixed_ = v;
  Touched();
}
void FlexGrid::SetBackColorSel(std::int32_t v) {
  backColorSel_ = v;
  Touched();
}
void FlexGrid::SetForeColorSel(std::int32_t v) {
  foreColorSel_ = v;
  Touched();
}
void FlexGrid::SetBackColorBkg(std::int32_t v) {
  backColorBkg_ = v;
  Touched();
}

void FlexGrid::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  // A source of another kind gives only what Control::CopyFrom takes over.
  if (auto* s = dynamic_cast<const FlexGrid*>(&source)) {
    fixedRows_ = 0;
    fixedCols_ = 0;
    Resize(s->Rows(), s->Cols());
    fixedRows_ = s->fixedRows_;
    fixedCols_ = s->fixedCols_;
    // Takes over the column records whole, but from the rows only the heights; cell texts and
    // formats are not copied.
    colInfo_ = s->colInfo_;
    for (size_t r = 0; r < rows_.size(); ++r) rows_[r].height = s->rows_[r].height;
    scrollBars_ = s->scrollBars_;
    selectionMode_ = s->selectionMode_;
    fillStyle_ = s->fillStyle_;
    mergeCells_ = s->mergeCells_;
    backColorFixed_ = s->backColorFixed_;
    foreColorFixed_ = s->foreColorFixed_;
    backColorSel_ = s->backColorSel_;
    foreColorSel_ = s->foreColorSel_;
    backColorBkg_ = s->backColorBkg_;
  }
}

void FlexGrid::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Rows", std::int64_t{Rows()}});
  l.push_back({"Cols", std::int64_t{Cols()}});
  l.push_back({"FixedRows", std::int64_t{fixedRows_}});
  l.push_back({"FixedCols", std::int64_t{fixedCols_}});
  l.push_back({"Row", std::int64_t{row_}});
  l.push_back({"Col", std::int64_t{col_}});
  l.push_back({"RowSel", std::int64_t{rowSel_}});
  l.push_back({"ColSel", std::int64_t{colSel_}});
  l.push_back({"TopRow", std::int64_t{topRow_}});
  l.push_back({"LeftCol", std::int64_t{leftCol_}});
  l.push_back({"Redraw", redraw_});
  l.push_back({"ScrollBars", std::int64_t{scrollBars_}});
  l.push_back({"SelectionMode", std::int64_t{selectionMode_}});
  l.push_back({"FormatString", formatString_});
  l.push_back({"MergeCells", std::int64_t{mergeCells_}});
  // Widths and heights are listed as ColWidth and RowHeight give them, in the container's units
  // and with the defaults filled in. The texts follow row by row, in the order that TextArray
  // numbers them.
  std::vector<std::string> widths, heights, texts;
  for (int c = 0; c < Cols(); ++c) widths.push_back(std::to_string(ColWidth(c)));
  for (int r = 0; r < Rows(); ++r) heights.push_back(std::to_string(RowHeight(r)));
  for (const auto& row : rows_)
    for (const auto& cell : row.cells) texts.push_back(cell.text);
  l.push_back({"ColWidth", widths});
  l.push_back({"RowHeight", heights});
  l.push_back({"TextMatrix", texts});
  l.push_back({"BackColorFixed", std::int64_t{backColorFixed_}});
  l.push_back({"BackColorSel", std::int64_t{backColorSel_}});
}

}  // namespace ui
