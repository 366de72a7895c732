#pragma once
// Small functions of the main window: whether a list entry of a given
// text is selected, and the number texts of its grids and lists.
#include <string>

#include "foundation/NumberBox.h"
#include "platform/controls.h"

// True when at least one item of that exact text (case counts) is selected.
bool IsListItemSelected(const std::string& text, const ui::ListBox& list);
// The leading number of the text (point as decimal mark, as the project
// file holds it) as "#0.00" in the user's number format: "12.346" ->
// "12,35", "1,5" -> "1,00".
std::string FmtStrDec2(const std::string& text);
// A decimal written with a point (as the calculation's texts have it) in
// the user's number format, signs and marks kept: ">0.5" -> ">0,5".
std::string ShownDecimal(const std::string& pointText);
// The leading number of a grid cell, which shows the user's decimal mark
// ("0,35" -> 0.35, "<20" -> 0).
double CellNumber(const std::string& cell);
// A grid cell as the project file keeps it: the user's decimal mark of a
// number made the point ("0,35" -> "0.35"); a text that is not a number
// (an order code) stays as it is.
std::string StoredCell(const std::string& cell);
