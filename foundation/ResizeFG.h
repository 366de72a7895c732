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

namespace ui {
class Form;
}

// The resize handlers' minimum size of a main window in its normal state:
// at least `minWidth` wide and `baseHeight` plus the menu, caption and
// two borders of the window metrics high (classic defaults when they
// cannot be read). A window it changes lets pending messages run.
void KeepMinimumWindowSize(ui::Form& form, double minWidth, double baseHeight);
// Gives a result grid the width `w` and the height `h` less what does not
// make a whole row of `rowHeight` (with a horizontal scroll bar, counted
// with the bar's width), selects from column `firstCol` to the last and
// fits its columns; nothing happens unless both are positive.
void FitResultGridSize(ui::FlexGrid& grid, double h, double w, double rowHeight, int firstCol);
