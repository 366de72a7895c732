#pragma once
// A press on the caption row of a program's result grid sorts the results
// by the column pressed: what every result grid does alike. The program
// keeps its own steps around it (the redraw, the row chosen again after
// the sort, the sort itself and its status text).
#include "platform/grid.h"

// The column whose caption lies under X (the grid's twips, from its left
// edge), counting the shown columns' widths from the left: the grid's row
// becomes 0 and its column moves over every column up to that one (to the
// last when X lies right of them all). -1 when no column lies under X.
int PressedCaptionColumn(ui::FlexGrid& g, double X);

// The column pressed leads the sort (SortSettings): pressed again, it
// turns its direction; another column becomes sort level 1, ascending,
// and the levels before move one down (the third falls out).
void SortFirstByPressedColumn(int column);
