#pragma once
// Restoring the choice of a list box from the value an inputs string
// stored, as the main windows do when a position is loaded. Every entry
// that matches is chosen in turn (the last one stays chosen); the result
// says whether one did.
#include <cstdint>
#include <span>
#include <string>

#include "platform/controls.h"

// The entry whose ItemData is `value`. A negative value (none stored)
// changes nothing and counts as found.
bool ChooseByItemData(std::int32_t value, ui::ComboBox& combo);
// The entry i whose value in `table` is `value`. Entries beyond the table
// are passed over, or with `beyondRaises` raise error 9 when reached. A
// negative value changes nothing and counts as found.
bool ChooseByTable(std::int32_t value, std::span<const std::int32_t> table, ui::ComboBox& combo,
                   bool beyondRaises = false);
// The entry i whose code in `codes`, without its blanks around it, is
// `code`; entries beyond the table as ChooseByTable. An empty code changes
// nothing and counts as found.
bool ChooseByCode(const std::string& code, std::span<const std::string> codes, ui::ComboBox& combo,
                  bool beyondRaises = false);
