#pragma once
// What the number boxes of the programs' windows share: the key filter for
// a decimal mark and the texts of a box's allowed range.
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

// A text that starts with "." or "," gets its "0" in front, the caret and the
// selection staying where the person sees them.
void PrefixLeadingPoint(ui::TextBox& box);
// A "," or "." typed into a number box with `decimals` places: it goes in
// as `mark` (the point, or the user's decimal mark for a box whose readers
// take it), at most once (a box holding a point or the mark takes no
// second one), and over a wholly selected text it gives "0" and the mark; a box
// without places refuses it with a beep. With `limitPlaces` it is also
// refused with a beep where more than `decimals` characters would stand
// behind it (the text's length less the caret's place, the selection not
// counted). Other keys are left to the caller.
void DecimalPointKey(ui::TextBox& box, int decimals, int& KeyAscii, bool limitPlaces = false,
                     const std::string& mark = ".");
// The key filter of a number box with `decimals` places: a leading "."
// gets its "0" first; control keys and digits pass; "," and "." as
// DecimalPointKey; any other key is refused with a beep. With
// `limitPlaces` a digit is refused with a beep once the places behind the
// point are full (the text's length behind the point less the selection,
// wherever the caret stands), and the point as DecimalPointKey says. The
// mark goes in as `mark`, as with DecimalPointKey.
void NumberKeyPress(ui::TextBox& box, int decimals, bool limitPlaces, int& KeyAscii, const std::string& mark = ".");
// The text with its first "%d" replaced by `lower` and the next one by
// `upper`.
std::string FillRange(const std::string& text, const std::string& lower, const std::string& upper);
// The range message of a language key: FillRange of its text, then every
// " ." made " 0." (bounds written by Str$ have no zero before the point).
std::string RangeMessage(const std::string& key, const std::string& lower, const std::string& upper);
// The message about a value outside lower..upper: RangeMessage of
// "txtRANGE", the bounds as Str$ writes them.
std::string OutOfRangeMessage(double lower, double upper);

// The number fields of the programs' settings dialogs, which take the
// whole text on getting the focus, filter the keys alike and refuse a
// value out of range alike.
void SelectWholeText(ui::TextBox& box);
// NumberKeyPress without a limit on the places typed.
void SettingsFieldKeyPress(ui::TextBox& box, int decimals, int& KeyAscii);
// An empty field passes. A number outside lower..upper shows the range
// message "txtRANGE" (bounds as Str$ writes them, information icon, title
// "lblInfo"); the dialog shows again if losing the activation hid it, the
// field's whole text is selected and Cancel is set, so the focus stays.
// `checking` is the dialog's flag against a second check by events that
// run while the message is up: such a check only sets Cancel.
void ValidateSettingsField(ui::Form& dialog, ui::TextBox& box, double lower, double upper, bool& checking,
                           bool& Cancel);
