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

#include <functional>
#include <initializer_list>

namespace ui {
class Form;
class SSTab;
class StatusBar;
class PictureBox;
class CommandButton;
}

// The resize handlers' minimum size of a main window in its normal state:
// at least `minWidth` wide and `baseHeight` plus the menu, caption and
// two borders of the window metrics high (classic defaults when they
// cannot be read). A window it changes lets pending messages run.
void KeepMinimumWindowSize(ui::Form& form, double minWidth, double baseHeight);
// Gives a result grid the width `w` and the height `h` less what does not
// make a whole row of `rowHeight` (with a horizontal scroll bar, counted
// with the bar's width), selects from column `firstCol` to the last and
// fits its columns, drawing the grid again when `redraw`; nothing happens
// unless both are positive.
void FitResultGridSize(ui::FlexGrid& grid, double h, double w, double rowHeight, int firstCol, bool redraw = true);

// The results tab of a main window whose status bar lies at its foot:
// the picture above, the splitter button and the result grid below it,
// the row of command buttons at the foot of the tab; the position list on
// a page of the same tab.
struct ResultsTabLayout {
  ui::StatusBar& status;
  ui::SSTab& tab;
  ui::PictureBox& picture;
  ui::CommandButton& splitter;
  ui::FlexGrid& results;
  ui::FlexGrid& positions;
  // The first of the buttons gives the height of the row.
  std::initializer_list<ui::CommandButton*> buttons;
  double buttonsGap;    // from the buttons' foot to the tab's foot
  double positionsGap;  // the tab's height less two tab rows and this is the list's
  std::function<void()> drawPicture;  // after the picture got its width
  bool keepResultsRedraw = false;     // the result grid keeps its redraw state
};
// Lays the tab out in the form's scale: the tab fills the form down to the
// status bar; a result grid pushed under the buttons makes the picture half
// the tab's height; the grids fill the tab's width less 120 and whole rows
// of its height.
void LayOutResultsTab(ui::Form& form, const ResultsTabLayout& t);

// Ctrl+Up and Ctrl+Down on the splitter bar between the picture of the
// sizes and the result grid, the modifier checked by the caller: Up moves
// the bar and the grid's top up one result row while the picture is
// taller than a row, Down moves them down while the grid is taller than
// three rows; the grid's height takes up the difference. Either key is
// used up (KeyCode 0). True when the bar moved: the caller then fits the
// picture and the grids.
bool StepSplitterBar(int& KeyCode, ui::Control& bar, const ui::Control& picture, ui::FlexGrid& results);

// Marks the grid's current row as stored: every cell of it bold, the
// columns widened to the row's bold texts (measured in the form's font),
// fitted again, and the whole row selected from column 0.
void BoldCurrentRow(ui::Form& form, ui::FlexGrid& grid);
