/*
 * Builds the captions of the size grid, swaps the grid for a picture and reacts to the cursor in
 * it. The captions come from stepping the shared ControllerSizeData through the sizes of the
 * current type, so laying out the grid moves that record. On a selection change the caption texts
 * of the cell are matched against the result grid, whose own handler then moves the matrix in
 * turn. Busy flags and switched-off drawing keep the handlers from answering their own cursor
 * moves.
 */
#include "flowcontroller/window/VCX_SizeMatrix.h"

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

namespace vcx {

void BaueGroessenKopf(ui::FlexGrid& FGSizes, const std::function<void(bool enabled)>& radiatedSound) {
  const std::int32_t type = ControllerSizeData.Type;
  const std::int32_t cmax = MaxSizeColumn(type);
  const std::int32_t rmax = MaxSizeRow(type);
  FGSizes.SetRedraw(false);
  FGSizes.Clear();
  FGSizes.SetTextStyleFixed(ui::flexTextFlat);
  // Both limits are last indexes, not counts: XN2 with five widths and five heights has 4 and 4,
  // and gets 6 by 6 cells with its captions.
  if (rmax > 0) {
    FGSizes.SetRows(rmax + 2);
    FGSizes.SetFixedRows(1);
    FGSizes.SetCols(cmax + 2);
    FGSizes.SetFixedCols(1);
    FGSizes.SetRow(0);
    FGSizes.SetCol(0);
    FGSizes.SetTextMatrix(0, 0, "H \\ B");
    FGSizes.SetCellAlignment(ui::flexAlignRightCenter);
    FGSizes.SetRow(1);
    FGSizes.SetCol(1);
    // The width is read back from the record after SelectSize, so the call must come before the
    // caption in each pass.
    for (std::int32_t c = 0; c <= cmax; ++c) {
      SelectSize(type, c, 0, kNoSilencer);
      FGSizes.SetTextMatrix(0, c + 1, std::to_string(ControllerSizeData.B));
    }
    for (std::int32_t r = 0; r <= rmax; ++r) {
      SelectSize(type, 0, r, kNoSilencer);
      FGSizes.SetTextMatrix(r + 1, 0, std::to_string(ControllerSizeData.H));
    }
  } else {
    FGSizes.SetRows(2);
    FGSizes.SetFixedRows(1);
    FGSizes.SetCols(cmax + 1);
    FGSizes.SetFixedCols(0);
    FGSizes.SetRow(1);
    FGSizes.SetCol(0);
    for (std::int32_t c = 0; c <= cmax; ++c) {
      SelectSize(type, c, 0, kNoSilencer);
      FGSizes.SetTextMatrix(0, c, std::to_string(ControllerSizeData.B));
    }
  }
  if (radiatedSound) radiatedSound(HasCasingRadiation());
  FGSizes.SetRedraw(true);
  // The loops end on the last caption's size, for XN2 a height of 300, so the record is put back
  // on the first.
  SelectSize(type, 0, 0, kNoSilencer);
}

void ZeigeBild(ui::PictureBox& Picture1, const ui::PictureBox& Picture2, ui::FlexGrid& FGSizes) {
  if (!Picture1.Visible()) return;
  try {
    Picture1.Cls();
  } catch (const vb::Error&) {
  }
  try {
    const gfx::Picture& picture = Picture2.Picture();
    const double pw = picture.PixelWidth(), ph = picture.PixelHeight();
    const double fw = Picture1.ScaleWidth(), fh = Picture1.ScaleHeight();
    if (!picture.Empty() && fw > 0 && fh > 0) {
      // Starts from the full box width: a 400 by 100 picture gets a quarter of that width as its
      // height.
      double w = fw, h = fw / pw * ph;
      // A box relatively wider than the picture: the picture takes its
      // height.
      if (fw / fh > pw / ph) {
        h = fh;
        w = fh * pw / ph;
      }
      Picture1.Surface().PaintPicture(picture, vb::IntDiv(fw - w, 2), vb::IntDiv(fh - h, 2), w, h);
    }
  } catch (const vb::Error&) {
  }
  // Outside the try block, so the matrix is hidden even when clearing or painting failed.
  FGSizes.SetVisible(false);
}

}  // namespace vcx

// ---- Events of the main window's matrix -----------------------------------------

namespace vcx {

namespace {

// Gives the captions of the current cell's row and column a text style
// (raised while the cursor stands on the cell, flat when it leaves).
// Returns with the current column restored and the current row on the
// caption row.
void StyleCaptions(ui::FlexGrid& m, int style) {
  // Kept because reaching the row caption moves the cursor to column 0, and the column caption
  // needs the old column.
  const int col = m.Col();
  if (m.FixedCols() > 0) {
    m.SetCol(0);
    m.SetCellTextStyle(style);
  }
  m.SetRow(0);
  m.SetCol(col);
  m.SetCellTextStyle(style);
}

}  // namespace

void VCX_DIM::FGSizes_EnterCell() {
  ui::FlexGrid& m = FGSizes;
  if (sizesEnterBusy_ || !m.Redraw()) return;
  sizesEnterBusy_ = true;
  m.SetRedraw(false);
  const int row = m.Row(), col = m.Col();
  StyleCaptions(m, ui::flexTextRaised);
  // StyleCaptions leaves the cursor on the caption row, so both coordinates are put back before
  // drawing resumes.
  m.SetRow(row);
  m.SetCol(col);
  m.SetRedraw(true);
  sizesEnterBusy_ = false;
}

void VCX_DIM::FGSizes_LeaveCell() {
  ui::FlexGrid& m = FGSizes;
  if (sizesLeaveBusy_ || !m.Redraw()) return;
  sizesLeaveBusy_ = true;
  m.SetRedraw(false);
  // The row stays on the caption row: the grid's own move, or the caller,
  // sets the cell that becomes current next.
  StyleCaptions(m, ui::flexTextFlat);
  m.SetRedraw(true);
  sizesLeaveBusy_ = false;
}

void VCX_DIM::FGSizes_SelChange() {
  ui::FlexGrid& m = FGSizes;
  if (sizesSelBusy_ || !m.Redraw()) return;
  sizesSelBusy_ = true;
  // Drawing is still on here, so only the busy flag stops a selection change raised by these two
  // calls.
  m.SetRowSel(m.Row());
  m.SetColSel(m.Col());
  if (m.Row() >= m.FixedRows() && m.Col() >= m.FixedCols()) {
    m.SetRedraw(false);
    const std::string width = m.TextMatrix(0, m.Col());
    const std::string height = m.FixedCols() > 0 ? m.TextMatrix(m.Row(), 0) : std::string();
    ui::FlexGrid& g = FGErgebnis;
    int found = -1;
    // Without a height column the width alone decides, since round types have an empty height in
    // the result grid.
    for (int r = g.FixedRows(); r < g.Rows() && found < 0; ++r)
      if (g.TextMatrix(r, 2) == width && (m.FixedCols() == 0 || g.TextMatrix(r, 3) == height)) found = r;
    if (found >= 0) {
      if (found != g.Row()) {
        lblStatus.SetCaption("");
        g.SetRow(found);
        FGErgebnis_SelChange();
        ui::DoEvents();
      }
    } else {
      for (int i = 0; i <= 6; ++i) lblErg[i].SetCaption("");
    }
    // Set last, because FGErgebnis_SelChange writes its own status text.
    lblStatus.SetCaption(ExplainSizeAtCursor());
    m.SetRedraw(true);
  }
  sizesSelBusy_ = false;
}

void VCX_DIM::FGSizes_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Shift;
  (void)X;
  (void)Y;
  if (Button == ui::vbRightButton) mnuLGND_Click();
}

void VCX_DIM::FGSizes_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode == ui::vbKeyAdd) Text1[LastInputField].SetFocus();
}

void VCX_DIM::FGSizes_GotFocus() {
  FGSizes.SetBackColorSel(kGridFocusSelection);
  // Enter in the matrix now presses cmdToPos.
  cmdToPos.SetDefault(true);
}

void VCX_DIM::FGSizes_LostFocus() { FGSizes.SetBackColorSel(kGridIdleSelection); }

}  // namespace vcx
