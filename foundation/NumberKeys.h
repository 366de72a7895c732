#pragma once
// What the number boxes of the programs do with a typed decimal point.
#include "platform/controls.h"

// A text that starts with "." gets its "0" in front, the caret and the
// selection staying where the person sees them.
void PrefixLeadingPoint(ui::TextBox& box);
// A "," or "." typed into a number box with `decimals` places: it goes in
// as the point, at most once, and over a wholly selected text it gives
// "0."; a box without places refuses it with a beep. Other keys are left
// to the caller.
void DecimalPointKey(ui::TextBox& box, int decimals, int& KeyAscii);
