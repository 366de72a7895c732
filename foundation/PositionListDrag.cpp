/*
 * Carries a dragged grid row from the mouse press to the stored order. The grid's Tag holds the
 * dragged row between events: MouseMove sets it and turns redrawing off, Scroll and DragDrop act
 * only while it is filled, and DragDrop empties it again. The drop moves the row first and
 * compares the file times afterwards, so SORT keys are written only when those times agree.
 */
#include "foundation/PositionListDrag.h"

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/grid.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

namespace {

double FileTimeOrZero(const std::string& file) {
  try {
    return os::FileDateTime(file);
  } catch (const vb::Error&) {
    return 0;
  }
}

// The comparison is exact: a project of another numbering starts no drag.
bool FreeNumbering() { return IniGetValue("ABOUT", "SortTyp", "GAEB", 0, gProjectFile) == "FREI"; }

}  // namespace

void PositionListMouseDown(ui::FlexGrid& grid, int Button, double X, double Y) {
  if (Button != ui::vbLeftButton) return;
  grid.HitTest(X, Y);
  const int r = grid.MouseRow(), c = grid.MouseCol();
  if (r < grid.FixedRows() || r >= grid.Rows() || c < 0 || c >= grid.FixedCols()) return;
  grid.MoveTo(r, grid.FixedCols() < grid.Cols() ? grid.FixedCols() : c);
  grid.SetColSel(grid.Cols() - 1);
}

void PositionListMouseMove(PositionListDrag d, int Button, double X, double Y) {
  ui::FlexGrid& g = d.grid;
  g.HitTest(X, Y);
  const int row = g.MouseRow();
  if (Button == 0 || row < g.FixedRows()) {
    g.SetTag("");
    return;
  }
  if (!FreeNumbering()) return;
  g.SetRedraw(false);
  g.SetTag(std::to_string(row));
  const double height = g.RowHeight(0);
  d.image.SetLeft(g.Left());
  d.image.SetWidth(g.Width());
  d.image.SetHeight(height);
  d.image.SetTop(g.Top() + Y - static_cast<long>(height) / 2);
  d.image.Drag(ui::vbBeginDrag);
  // The struct is passed by value, but this member is a reference, so the time outlives the call
  // and the drop can compare it.
  d.startFileTime = FileTimeOrZero(gProjectFile);
}

void PositionListDragOver(PositionListDrag d, ui::Control& Source, int State) {
  if (&Source != &d.image) {
    if (State == ui::vbEnter) Source.SetMousePointer(ui::vbNoDrop);
    if (State == ui::vbLeave) Source.SetMousePointer(ui::vbDefault);
    return;
  }
  if (State == ui::vbLeave) {
    d.image.Drag(ui::vbCancelDrag);
    d.grid.SetRedraw(true);
  }
}

void PositionListScroll(PositionListDrag d) {
  ui::FlexGrid& g = d.grid;
  if (g.Tag().empty()) return;
  g.SetRedraw(true);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.Refresh();
  ui::DoEvents();
  g.SetRedraw(false);
}

void PositionListDragDrop(PositionListDrag d, double X, double Y) {
  ui::FlexGrid& g = d.grid;
  const int dragged = static_cast<int>(vb::Val(g.Tag()));
  // Val gives 0 for an empty Tag, which a grid without fixed rows would accept as row 0, hence the
  // separate test.
  if (g.Tag().empty() || dragged < g.FixedRows() || dragged >= g.Rows()) return;
  g.HitTest(X, Y);
  const int target = g.MouseRow();
  // A drop outside the data rows moves nothing, yet the steps below still run to turn redrawing on
  // and clear the Tag.
  if (target >= g.FixedRows() && target < g.Rows()) {
    g.SetRowPosition(dragged, target);
    g.SetRow(target);
  }
  g.SetRedraw(true);
  g.SetRowSel(g.Row());
  g.SetTag("");
  ui::DoEvents();

  // Another program changed the project during the drag: its order wins.
  if (FileTimeOrZero(gProjectFile) != gProjectFileTime || gProjectFileTime != d.startFileTime) {
    ui::MsgBox(LngTextML("txtSortKo"), ui::vbInformation, LngText("lblInfo"));
    IniReload(gProjectFile);
    LoadPositionList();
    return;
  }
  bool changed = false;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    const int wanted = r - g.FixedRows();
    // Only rows whose place differs are written: with one fixed row and SORT 0 to 3, dragging row
    // 4 to row 2 rewrites rows 2, 3 and 4 as 1, 2 and 3, while row 1 keeps 0.
    if (vb::Val(g.TextMatrix(r, d.sortColumn)) != wanted) {
      g.SetTextMatrix(r, d.sortColumn, std::to_string(wanted));
      IniPutValue(g.TextMatrix(r, d.sectionColumn), "SORT", std::to_string(wanted), gProjectFile);
      changed = true;
    }
  }
  if (changed) gIniFlush(gProjectFile);
}
