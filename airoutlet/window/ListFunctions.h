#pragma once
// Small functions of the main window: whether a list entry of a given
// text is selected, and a number text with two decimals and a point.
#include <string>

#include "foundation/NumberBox.h"
#include "platform/controls.h"

// True when at least one item of that exact text (case counts) is selected.
bool IsListItemSelected(const std::string& text, const ui::ListBox& list);
// The leading number of the text (point as decimal mark) as "#0.00" with a
// point: "12.346" -> "12.35", "1,5" -> "1.00".
std::string FmtStrDec2(const std::string& text);
