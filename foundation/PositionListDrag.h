#pragma once
// Reordering the position list by dragging a row, for projects with free
// numbering ([ABOUT] SortTyp "FREI"): the dragged row is shown by a text
// box that follows the pointer; on the drop every listed position, of any
// program, gets the key SORT of its new place, unless another program
// changed the project file since the list was loaded or the drag began.
#include <string>

namespace ui {
class Control;
class FlexGrid;
}  // namespace ui

struct PositionListDrag {
  ui::FlexGrid& grid;
  ui::Control& image;       // the text box that shows the dragged row
  double& startFileTime;    // the project file's change time at the drag's start
  int sortColumn;
  int sectionColumn;
};

// MouseDown of the list: a press of the left button on a fixed column of
// a data row (the grey number, kind and quantity columns, where a click
// moves no selection) chooses that row, so that the double click it
// begins loads the position clicked, not the one chosen before.
void PositionListMouseDown(ui::FlexGrid& grid, int Button, double X, double Y);
// MouseMove of the list: with a button pressed over a data row and free
// numbering, the drag begins; otherwise the grid's Tag is emptied.
void PositionListMouseMove(PositionListDrag d, int Button, double X, double Y);
// DragOver of the list: a foreign control shows the no-drop pointer; the
// row image leaving the list ends the drag.
void PositionListDragOver(PositionListDrag d, ui::Control& Source, int State);
// Scroll of the list while a row is dragged: redrawn once with the row selected.
void PositionListScroll(PositionListDrag d);
// DragDrop on the list: moves the row and writes the changed SORT keys
// with one flush; a project changed meanwhile is read again instead and
// the user told ("txtSortKo"). A SORT that is no number counts as 0.
void PositionListDragDrop(PositionListDrag d, double X, double Y);
