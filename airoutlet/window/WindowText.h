#pragma once
// A plain-text picture of a window of the headless model: its caption,
// menus, and each visible control with its text, from the top left down.
#include <string>

#include "platform/forms.h"

std::string WindowText(const ui::Form& form);
