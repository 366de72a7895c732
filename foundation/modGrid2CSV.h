#pragma once
// The CSV export of the position list: the rows of a grid as a
// semicolon-separated file that spreadsheet programs open directly (text
// fields in double quotes, numbers bare with a decimal comma and without a
// unit, Windows-1252, CR LF). The program's section prefix and columns come
// from the program context.
#include <string>
#include <vector>

namespace ui {
class FlexGrid;
}

// The grid's columns whose width is greater than 0, from column 0 on.
std::vector<int> VisibleGridColumns(const ui::FlexGrid& grid);

// Writes the rows of `grid` to `fileName`. `columnList`: grid column
// indices separated by "," (empty: every visible column). `ownRowsOnly`
// leaves out the other programs' positions; `withHeader` writes the
// captions of the last fixed row first; `fullOrderCode` writes the whole
// order code instead of its part before the first "-". Writes nothing
// when no column is left. A failure is shown with Retry and Cancel; Retry
// tries again, Cancel gives up and leaves any previous file as it was.
// True when the file was written.
bool Grid2CSV(const ui::FlexGrid& grid, const std::string& fileName, const std::string& columnList,
              bool ownRowsOnly, bool withHeader, bool fullOrderCode);
