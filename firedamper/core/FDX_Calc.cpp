// The calculation run of the fire damper main window and its result grid.
#include "firedamper/core/FDX_DIM.h"

#include <algorithm>

#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

void FDX_DIM::cmdCALC_Click() {
  // The size search is not part of this window yet: the result grid stays
  // empty and the inputs stay marked as changed, so nothing can be stored
  // as if it had been calculated.
  LeereGrid(FGErgebnis);
  lblStatus.SetCaption(LngText("infNoCALC"));
}

void FDX_DIM::LeereGrid(ui::FlexGrid& grid) {
  const bool redraw = grid.Redraw();
  grid.SetRedraw(false);
  grid.SetRows(2);
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.SetTextMatrix(1, c, "");
    StoreColumnWidth(grid, c, TextWidth(grid.TextMatrix(0, c)));
  }
  grid.SetRowHeight(1, 0);
  grid.MoveTo(1, 0);
  grid.SetColSel(grid.Cols() - 1);
  grid.SetRedraw(redraw);
  if (&grid == &FGErgebnis) FGErgebnis_SelChange();
}

void FDX_DIM::SpaltenWahl() {
  FGErgebnis.SetColWidth(0, 0);
  FitGridColumns(FGErgebnis);
}

void FDX_DIM::FitProductPicture() {
  if (!Picture1.Visible()) return;
  FGSizes.SetVisible(false);
  Picture1.Cls();
  const gfx::Picture picture = LoadTypePictureOrEmpty(TypeImagePath(DamperTypeData.TypeIndex));
  if (picture.Empty()) return;
  const double pw = picture.PixelWidth();
  const double ph = picture.PixelHeight();
  const double scale = std::min(Picture1.ScaleWidth() / pw, Picture1.ScaleHeight() / ph);
  const double w = pw * scale;
  const double h = ph * scale;
  Picture1.Surface().PaintPicture(picture, (Picture1.ScaleWidth() - w) / 2, (Picture1.ScaleHeight() - h) / 2, w, h);
}



void FDX_DIM::SortResultGrid() {
  FGErgebnis.SetRedraw(false);
  if (FGErgebnis.Rows() > 3) {
    FGErgebnis.SetRow(2);
    FGErgebnis.SetRowSel(FGErgebnis.Rows() - 1);
    FGErgebnis.SetCol(0);
    FGErgebnis.SetColSel(FGErgebnis.Cols() - 1);
    FGErgebnis.SetSort(ui::flexSortCustom);
  }
  for (int c = 0; c < FGErgebnis.Cols(); ++c) FGErgebnis.SetCellBackColorAt(0, c, FGErgebnis.BackColorFixed());
  for (int level = 2; level >= 0; --level) {
    const int c = SortSettings.SortKey[static_cast<size_t>(level)];
    if (c >= 0 && c < FGErgebnis.Cols())
      FGErgebnis.SetCellBackColorAt(0, c, static_cast<std::int32_t>(SortSettings.SortLevelColour[static_cast<size_t>(level)]));
  }
  const int row = FGErgebnis.Rows() > 2 ? 2 : 1;
  FGErgebnis.MoveTo(row, 0);
  FGErgebnis.SetColSel(FGErgebnis.Cols() - 1);
  std::string text = LngText("lblSorted");
  for (int level = 0; level < 3; ++level) {
    const int c = SortSettings.SortKey[static_cast<size_t>(level)];
    const std::string caption =
        c >= 0 && c < static_cast<int>(SortSettings.SortCaption.size()) ? SortSettings.SortCaption[static_cast<size_t>(c)] : "";
    text = vb::Replace(text, "%s", caption, 1, 1);
    text = vb::Replace(text, "%d", LngText(SortSettings.SortDir[static_cast<size_t>(level)] < 0 ? "lblSortDE" : "lblSortAS"), 1, 1);
  }
  lblStatus.SetCaption(text);
  FGErgebnis.SetRedraw(true);
}

std::string FDX_DIM::ExplainSelectedSize() { return LngText("infNoCALC"); }

void FDX_DIM::ZeigeKatalog(const std::string& name) {
  const int code = os::ShellOpen(os::AppPath() + "\\KATALOG\\" + name);
  if (code == 2)
    ShowInfo(vb::Replace(LngText("ErrFnF"), "%s", name));
  else if (code == 31)
    ShowInfo(vb::Replace(LngText("ErrNoProg"), "%s", name));
}
