#pragma once
// Small functions of the main window: whether a list entry of a given
// text is selected, and the number texts of its grids and lists.
#include <string>

#include "foundation/NumberBox.h"
#include "foundation/NumberTexts.h"
#include "platform/controls.h"

// True when at least one item of that exact text (case counts) is selected.
bool IsListItemSelected(const std::string& text, const ui::ListBox& list);
// The leading number of a shown or stored text (the user's decimal mark
// or the point) as "#0.00" in the user's number format: "12.346" ->
// "12,35", "1,5" -> "1,50".
std::string FmtStrDec2(const std::string& text);
