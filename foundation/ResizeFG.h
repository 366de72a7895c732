#pragma once
// Fits a filled grid's columns to their contents: each visible column as
// wide as its widest text plus a margin, the columns filling the grid's
// width when they fit, scroll bars only where they are needed.
#include "platform/grid.h"

void FitGridColumns(ui::FlexGrid& grid);

// The width store of a grid: its hidden row 1 keeps, in the back colour of
// each cell, the widest text of that column (captions when the grid is
// emptied, then every row added), which FitGridColumns reads from an
// emptied grid. Written without moving the current cell, so selection
// handlers that move the current column (a whole-row selection) cannot
// send every width to column 0.
void StoreColumnWidth(ui::FlexGrid& grid, int col, double width);
// Keeps the larger of the stored and the given width.
void WidenColumnWidth(ui::FlexGrid& grid, int col, double width);
