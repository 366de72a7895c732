#pragma once
// Small helpers of the silencer program that the other dimensioning
// programs link as well.
#include <string>

#include "platform/controls.h"

// True when an item of the control's list equals `text` exactly (case and
// all).
bool IsInList(const std::string& text, const ui::ListBox& list);
bool IsInList(const std::string& text, const ui::ComboBox& list);

// The number with two decimals ("#0.00"), always with a point as decimal
// mark, as files and printed lists write it.
std::string FmtDec2(double value);
