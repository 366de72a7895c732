#pragma once
// What the number boxes of the programs' windows share: the key filter for
// a decimal mark and the texts of a box's allowed range.
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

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

// The number fields of the programs' settings dialogs, which take the
// whole text on getting the focus, filter the keys alike and refuse a
// value out of range alike.
void SelectWholeText(ui::TextBox& box);
// Digits and control keys pass; "," and "." as DecimalPointKey; any other
// key is refused with a beep. A leading "." gets its "0" first.
void SettingsFieldKeyPress(ui::TextBox& box, int decimals, int& KeyAscii);
// An empty field passes. A number outside lower..upper shows the range
// message "txtRANGE" (bounds as Str$ writes them, information icon, title
// "lblInfo"); the dialog shows again if losing the activation hid it, the
// field's whole text is selected and Cancel is set, so the focus stays.
// `checking` is the dialog's flag against a second check by events that
// run while the message is up: such a check only sets Cancel.
void ValidateSettingsField(ui::Form& dialog, ui::TextBox& box, double lower, double upper, bool& checking,
                           bool& Cancel);
