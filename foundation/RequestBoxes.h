#pragma once
// The request boxes Text1(0 to 8) of the main windows laid out alike (the
// flow controller's and the louvre's): 0 to 6 the request, of which 1 to 4
// take a decimal point and 5 and 6 are the width and height that an "="
// behind the number fixes; 7 the quantity; 8 the position number. The
// window's pages are SSTab2: the results on page 0, the position list on
// page 1. Each window's handler calls these; the ranges, the status line
// and what a change makes stale stay the window's.
#include <functional>

#include "platform/controls.h"
#include "platform/controls_common.h"

// The request boxes that take a decimal point.
bool RequestBoxTakesPoint(int Index);

// KeyDown of a request box. Down and Up run the box's Validate first (a
// refusal keeps the focus there), then Down goes to the next enabled box
// (after the last to the first enabled one) and Up to the one before (the
// first goes to the number box, as does one before that is disabled).
// Keypad + and * go to the position list when its page shows, else to
// the result grid. Space empties the selection and goes in.
void RequestBoxKeyDown(ui::ControlArray<ui::TextBox>& boxes, int count, int Index, int& KeyCode,
                       const std::function<void(int Index, bool& Cancel)>& validate, const ui::SSTab& pages,
                       ui::Control& positionList, ui::Control& results);

// KeyPress of a request box. A leading "." gets its "0" once the caret
// stands behind it. Control keys and digits pass (a digit typed at the end
// of a fixed dimension goes in before its "="). "#", "-" and "=" in the
// width or height put the "=" at the end, once; the number box takes them
// as they are, the others refuse them. "," and "." are the number box's
// point, and DecimalPointKey with one place in the boxes that take one
// (with `emptyGivesZeroPoint`, an empty one of those gets "0."). Any other
// key is refused with a beep, except in the number box.
void RequestBoxKeyPress(ui::TextBox& box, int Index, int& KeyAscii, bool emptyGivesZeroPoint);

// Change of a request box 0 to 6: text that came without the key filter
// (pasted, set by code) keeps only what the filter would have let in
// (digits, one point where the box takes one, written ".", and in the
// width and height one "=", moved last). True when the text was cleaned:
// setting it ran the handler again with the clean text, and the caller
// ends there.
bool CleanRequestBoxText(ui::TextBox& box, int Index);

// Validate of a request box: a lone "=" is emptied. A box that is
// `checked` and not empty, with a value outside lower..upper, shows the
// range message "txtRANGE" (bounds as Str$ writes them), sets Cancel and
// selects its whole text.
void ValidateRequestBox(ui::TextBox& box, bool checked, double lower, double upper, bool& Cancel);
