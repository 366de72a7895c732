#pragma once
// Typing into a box as a person does who replaces what it holds: the box
// gets the focus, Ctrl+A selects its text and the keys go through its key
// handlers, its key filter and its maximum length.
#include <string>

#include "platform/forms.h"
#include "platform/forms_input.h"

namespace testsupport {

// An empty text is the Delete key on the selected text.
inline void TypeOver(ui::Control& box, const std::string& text) {
  ui::user::Focus(box);
  ui::user::PressKey(box, 'A', ui::vbCtrlMask);
  if (text.empty())
    ui::user::PressKey(box, ui::vbKeyDelete);
  else
    ui::user::Type(box, text);
}

}  // namespace testsupport
