// The result grid (its row order, the header click, what a selected row
// shows and selects), the size matrix (header marks, a chosen size, focus
// and keys) and the splitter between them.
#include <cmath>

#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

// The high bit marks a Windows system colour index rather than an RGB value, so the unsigned
// literal needs the cast to fit the signed type.
constexpr std::int32_t kSystemHighlight = static_cast<std::int32_t>(0x8000000D);
constexpr std::int32_t kInactiveSelection = 0xFF8080;
constexpr int kKeypadPlus = 107;

// The -240 fallback is negative, and callers add the result: adding it takes the width of a scroll
// bar off a height.
double ScrollBarWidth() {
  return RegGetLong(HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth", -240);
}

// Sets a flag for the life of a handler.
class Guard {
 public:
  // The destructor sets the flag to false, not to its earlier value, so a handler must test the
  // flag before it makes a guard; an inner guard on the same flag would end the outer one's
  // protection early.
  explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
  ~Guard() { flag_ = false; }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// ---- Result grid ---------------------------------------------------------------

void LVX_DIM::FGErgebnis_Compare(int Row1, int Row2, int& Cmp) {
  // Later keys count only while the earlier ones tie; a tie on all three leaves 0. Key 0 compares
  // column 0 as text, other columns compare as numbers without their "<". With direction 1, "<20"
  // against "25" gives -1; with direction -1 it gives 1.
  Cmp = 0;
  for (size_t level = 0; level < 3; ++level) {
    const int c = SortSettings.SortKey[level];
    const int dir = SortSettings.SortDir[level];
    if (c != 0) {
      const double a = StrToDbl(vb::Replace(FGErgebnis.TextMatrix(Row1, c), "<", ""));
      const double b = StrToDbl(vb::Replace(FGErgebnis.TextMatrix(Row2, c), "<", ""));
      if (a > b) {
        Cmp = dir;
        return;
      }
      if (a < b) {
        Cmp = -dir;
        return;
      }
    } else {
      const std::string a = FGErgebnis.TextMatrix(Row1, 0), b = FGErgebnis.TextMatrix(Row2, 0);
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

void LVX_DIM::FGErgebnis_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  ui::FlexGrid& g = FGErgebnis;
  if (Y > g.RowHeight(0)) return;
  g.SetRedraw(false);
  g.SetRow(0);
  int hit = -1;
  double sum = 0;
  // Finds the column under X by adding up widths, a negative width counting as 0. Widths 600, 0
  // and 900 with X = 700 give sums 600, 600 and 1500, so column 2 is hit. A click right of the
  // last column leaves -1 and sorts nothing.
  for (int c = 0; c < g.Cols(); ++c) {
    sum += g.ColWidth(c) > 0 ? g.ColWidth(c) : 0;
    if (sum > X) {
      hit = c;
      break;
    }
  }
  std::string sortText;
  if (hit >= 0) {
    auto& key = SortSettings.SortKey;
    auto& dir = SortSettings.SortDir;
    // A second click on the leading column turns its direction round. Another column moves in
    // front and pushes the rest back: keys 2, 5, 6 become 9, 2, 5 after a click on column 9, which
    // starts with direction 1.
    if (key[0] == hit) {
      dir[0] = static_cast<std::int16_t>(-dir[0]);
    } else {
      key[2] = key[1];
      dir[2] = dir[1];
      key[1] = key[0];
      dir[1] = dir[0];
      key[0] = static_cast<std::int16_t>(hit);
      dir[0] = 1;
    }
    SortResults();
    // Kept because FGErgebnis_SelChange below may write its own text to the status line.
    sortText = lblStatus.Caption();
  }
  // Sorting moves rows, so the chosen result is found again by its texts in columns 2 to 4, not by
  // its row number.
  for (int row = g.FixedRows(); row < g.Rows(); ++row)
    if (g.TextMatrix(row, 2) == SelectedResultKey[0] && g.TextMatrix(row, 3) == SelectedResultKey[1] &&
        g.TextMatrix(row, 4) == SelectedResultKey[2]) {
      g.SetRow(row);
      break;
    }
  ui::ProcessEvents();
  g.SetRedraw(true);
  // Called directly, since the handler returns at once for row changes made while redrawing is
  // off.
  FGErgebnis_SelChange();
  if (hit >= 0) lblStatus.SetCaption(sortText);
}

void LVX_DIM::FGErgebnis_SelChange() {
  ui::FlexGrid& g = FGErgebnis;
  if (inResultSelChange_ || !g.Redraw()) return;
  Guard guard(inResultSelChange_);
  g.SetRowSel(g.Row());
  const int row = g.Row();
  // Only the labels are cleared for a header row; SelectedResultKey and LouvreSelection keep the
  // last chosen result.
  if (row < 2) {
    for (int i = 0; i < static_cast<int>(lblErg.Count()); ++i) lblErg[i].SetCaption("");
    return;
  }
  SelectedResultKey = {g.TextMatrix(row, 2), g.TextMatrix(row, 3), g.TextMatrix(row, 4)};
  g.SetRedraw(false);
  const std::array<std::string, 7> texts = ResultLabelTexts(row);
  for (int i = 0; i < 7; ++i) lblErg[i].SetCaption(texts[static_cast<size_t>(i)]);
  g.SetCol(g.FixedCols() + 1);
  g.SetColSel(g.Cols() - 1);
  // The column move above may have run this handler's event again; the
  // guard kept it out. Redraw goes back on without a second pass.
  g.SetRedraw(true);

  LouvreSelection.Width = static_cast<std::int32_t>(vb::Round(vb::Val(g.TextMatrix(row, 2))));
  LouvreSelection.Height = static_cast<std::int32_t>(vb::Round(vb::Val(g.TextMatrix(row, 3))));
  LouvreSelection.Depth = static_cast<std::int32_t>(vb::Round(vb::Val(g.TextMatrix(row, 4))));
  ShowOrderCode();

  // Must come before redrawing goes off, or the old headers would stay bold. When
  // FGSizes_SelChange is the caller, redrawing is already off and this call does nothing.
  FGSizes_LeaveCell();
  FGSizes.SetRedraw(false);
  // The index counts from the first column that isn't fixed, so a match in column 3 with one fixed
  // column gives 2. It stays -1 when the matrix lacks the width; the height below works alike.
  LouvreSelection.WidthIndex = -1;
  for (int c = FGSizes.FixedCols(); c < FGSizes.Cols(); ++c)
    if (FGSizes.TextMatrix(0, c) == g.TextMatrix(row, 2)) {
      LouvreSelection.WidthIndex = c - FGSizes.FixedCols();
      FGSizes.SetCol(c);
      break;
    }
  LouvreSelection.HeightIndex = -1;
  for (int r = FGSizes.FixedRows(); r < FGSizes.Rows(); ++r)
    if (FGSizes.TextMatrix(r, 0) == g.TextMatrix(row, 3)) {
      LouvreSelection.HeightIndex = r - FGSizes.FixedRows();
      FGSizes.SetRow(r);
      break;
    }
  FGSizes.SetRedraw(true);
  FGSizes_EnterCell();
}

std::array<std::string, 7> LVX_DIM::ResultLabelTexts(int row) const {
  std::array<std::string, 7> texts;
  // Grid columns in label order: volume flow, pressure drop, velocity, sound power, free area,
  // width, height.
  const int columnOf[7] = {9, 6, 8, 7, 5, 2, 3};
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = FGErgebnis.TextMatrix(row, columnOf[i]);
  // An empty height also drops the height line from the printed data sheet.
  if (!lbText1[6].Enabled()) texts[6].clear();
  return texts;
}

void LVX_DIM::FGErgebnis_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != kKeypadPlus) return;
  // Consumed: the box that gets the focus must not see the key as well.
  KeyCode = 0;
  if (Text1[gLastInputIndex].Enabled()) Text1[gLastInputIndex].SetFocus();
}

void LVX_DIM::FGErgebnis_GotFocus() {
  FGErgebnis.SetBackColorSel(kSystemHighlight);
  // While the grid has the focus, Enter presses cmdToPos.
  cmdToPos.SetDefault(true);
}

void LVX_DIM::FGErgebnis_LostFocus() {
  // With redrawing off, so that the row selection does not narrow the
  // whole row again.
  const bool redraw = FGErgebnis.Redraw();
  FGErgebnis.SetRedraw(false);
  FGErgebnis.SetCol(0);
  FGErgebnis.SetColSel(FGErgebnis.Cols() - 1);
  FGErgebnis.SetRedraw(redraw);
  FGErgebnis.SetBackColorSel(kInactiveSelection);
}

// ---- Size matrix ---------------------------------------------------------------------

namespace {

// Cell formatting applies to the current cell, so this moves to each header and back. It ends with
// redrawing on whatever it was before, so callers must first check that it is on.
void MarkHeaders(ui::FlexGrid& m, bool bold) {
  m.SetRedraw(false);
  const int row = m.Row(), col = m.Col();
  if (m.FixedCols() > 0) {
    m.SetCol(0);
    m.SetCellFontBold(bold);
    m.SetCol(col);
  }
  m.SetRow(0);
  m.SetCellFontBold(bold);
  m.SetRow(row);
  m.SetRedraw(true);
}

}  // namespace

void LVX_DIM::FGSizes_EnterCell() {
  if (inEnterCell_ || !FGSizes.Redraw()) return;
  Guard guard(inEnterCell_);
  // MarkHeaders moves the current cell, which would otherwise raise leave and enter events;
  // blocking both handlers keeps them from undoing the marks or recursing.
  Guard quiet(inLeaveCell_);
  MarkHeaders(FGSizes, true);
}

void LVX_DIM::FGSizes_LeaveCell() {
  if (inLeaveCell_ || !FGSizes.Redraw()) return;
  Guard guard(inLeaveCell_);
  Guard quiet(inEnterCell_);
  MarkHeaders(FGSizes, false);
}

void LVX_DIM::FGSizes_SelChange() {
  ui::FlexGrid& m = FGSizes;
  if (inSizesSelChange_ || !m.Redraw()) return;
  Guard guard(inSizesSelChange_);
  m.SetRowSel(m.Row());
  m.SetColSel(m.Col());
  if (m.Row() < m.FixedRows() || m.Col() < m.FixedCols()) return;
  // Also silences the matrix's enter and leave handlers until the result row is dealt with.
  m.SetRedraw(false);
  const std::string width = m.TextMatrix(0, m.Col());
  const std::string height = m.TextMatrix(m.Row(), 0);
  int found = -1;
  // Takes the first matching row. Without a fixed column the matrix has no height headers, so the
  // width alone decides.
  for (int r = FGErgebnis.FixedRows(); r < FGErgebnis.Rows() && found < 0; ++r)
    if (FGErgebnis.TextMatrix(r, 2) == width && (m.FixedCols() == 0 || FGErgebnis.TextMatrix(r, 3) == height))
      found = r;
  if (found >= 0) {
    FGErgebnis.SetRow(found);
    // The direct call also serves when the found row was already current.
    FGErgebnis_SelChange();
  } else {
    // The explanation selects the clicked size; the chosen result row stays
    // what is stored and printed, so its selection is put back.
    const LouvreSelectionRecord chosen = LouvreSelection;
    lblStatus.SetCaption(ExplainSize());
    LouvreSelection = chosen;
    for (int i = 0; i < static_cast<int>(lblErg.Count()); ++i) lblErg[i].SetCaption("");
  }
  m.SetRedraw(true);
}

void LVX_DIM::FGSizes_GotFocus() {
  FGSizes.SetBackColorSel(kSystemHighlight);
  cmdToPos.SetDefault(true);
}

void LVX_DIM::FGSizes_LostFocus() { FGSizes.SetBackColorSel(kInactiveSelection); }

void LVX_DIM::FGSizes_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != kKeypadPlus) return;
  // Consumed: the box that gets the focus must not see the key as well.
  KeyCode = 0;
  if (Text1[gLastInputIndex].Enabled()) Text1[gLastInputIndex].SetFocus();
}

void LVX_DIM::FGSizes_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Shift;
  (void)X;
  (void)Y;
  if (Button == ui::vbRightButton) mnuLGND_Click();
}

// ---- Splitter -------------------------------------------------------------------------

void LVX_DIM::cmdSplit_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  (void)X;
  // Stores the grab point less half a row, so that cutting down to whole rows while dragging acts
  // as rounding to the nearest. With Y = 60 and rows of 240 the tag is -60: an unmoved mouse adds
  // 120, which the cut removes again.
  cmdSplit.SetTag(vb::CStr(static_cast<std::int64_t>(Y - std::trunc(FGSizes.RowHeight(0) / 2))));
}

void LVX_DIM::cmdSplit_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Shift;
  (void)X;
  // ProcessEvents below can deliver another move before this one is done; the flag drops it.
  if (Button != ui::vbLeftButton || cmdSplit.Tag().empty() || inSplitMove_) return;
  Guard guard(inSplitMove_);
  const double row = FGSizes.RowHeight(0);
  double top = cmdSplit.Top() + Y - vb::Val(cmdSplit.Tag());
  // At least three matrix rows stay visible, unless the upper limit on the next line, applied
  // last, is smaller.
  top = std::max(top, FGSizes.Top() + 3 * row);
  top = std::min(top, SSTab2.Height() - 1800);
  // Cuts the bar's distance from the matrix top to whole rows, so no row is shown in part.
  if (row > 0) top -= std::fmod(vb::Round(top - FGSizes.Top()), row);
  if (top == cmdSplit.Top()) return;
  cmdSplit.SetTop(top);
  Picture1.SetHeight(cmdSplit.Top() - Picture1.Top());
  ui::ProcessEvents();
  FGSizes.SetHeight(cmdSplit.Top() - FGSizes.Top());
  FGErgebnis.SetTop(cmdSplit.Top() + cmdSplit.Height());
  FGErgebnis.SetHeight(cmdToPos.Top() - FGErgebnis.Top() + ScrollBarWidth());
  PaintTypePictures();
}

void LVX_DIM::cmdSplit_MouseUp(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  (void)X;
  (void)Y;
  ui::FlexGrid& g = FGErgebnis;
  const double row = g.RowHeight(0);
  double h = cmdToPos.Top() - g.Top() - 15;
  if (row > 0) {
    // Trims the grid to whole rows, leaving room for the scroll bar if shown. With h = 3000, a
    // width of -240 and rows of 255, 2760 leaves a remainder of 210, so h becomes 2790: ten rows
    // plus 240.
    if (g.ShowsHorizontalScrollBar())
      h -= std::fmod(vb::Round(h + ScrollBarWidth()), row);
    else
      h -= std::fmod(vb::Round(h), row);
  }
  if (h > 0) g.SetHeight(h);
  FitGridColumns(g);
  if (FGSizes.Visible()) FitGridColumns(FGSizes);
  PaintTypePictures();
}

void LVX_DIM::cmdSplit_KeyDown(int& KeyCode, int Shift) {
  // Without Ctrl, StepSplitterBar isn't called at all; when it returns false the layout stays as
  // it is.
  if ((Shift & ui::vbCtrlMask) == 0 || !StepSplitterBar(KeyCode, cmdSplit, Picture1, FGErgebnis)) return;
  // StepSplitterBar isn't given the matrix, so its height is set here from the bar's new place,
  // and Picture1 then takes the same height.
  FGSizes.SetHeight(cmdSplit.Top() - FGSizes.Top());
  Picture1.SetHeight(FGSizes.Height());
  if (FGSizes.Visible()) FitGridColumns(FGSizes);
  FitGridColumns(FGErgebnis);
  PaintTypePictures();
}

}  // namespace lvx
