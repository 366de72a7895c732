#pragma once
// What the number boxes of the programs' windows share: the key filter for
// a decimal mark and the texts of a box's allowed range.
#include <string>

#include "platform/controls.h"

// A text that starts with "." gets its "0" in front, the caret and the
// selection staying where the person sees them.
void PrefixLeadingPoint(ui::TextBox& box);
// A "," or "." typed into a number box with `decimals` places: it goes in
// as the point, at most once, and over a wholly selected text it gives
// "0."; a box without places refuses it with a beep. Other keys are left
// to the caller.
void DecimalPointKey(ui::TextBox& box, int decimals, int& KeyAscii);
// The text with its first "%d" replaced by `lower` and the next one by
// `upper`.
std::string FillRange(const std::string& text, const std::string& lower, const std::string& upper);
// The range message of a language key: FillRange of its text, then every
// " ." made " 0." (bounds written by Str$ have no zero before the point).
std::string RangeMessage(const std::string& key, const std::string& lower, const std::string& upper);
