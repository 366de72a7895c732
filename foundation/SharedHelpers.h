#pragma once
// Small helpers of the silencer program that the other dimensioning
// programs link as well.
#include <cstdint>
#include <string>

#include "platform/controls.h"

// True when an item of the control's list equals `text` exactly (case and
// all).
bool IsInList(const std::string& text, const ui::ListBox& list);
bool IsInList(const std::string& text, const ui::ComboBox& list);

// The number with two decimals ("#0.00"), always with a point as decimal
// mark, as files and printed lists write it.
std::string FmtDec2(double value);
// The same with one decimal ("#0.0"); halves go away from zero (-0.25
// gives "-0.3").
std::string FmtDec1(double value);

// An information box with the language text of `key` ("\n" a line
// break) under the title of "lblInfo", owned by the window `ownerWindow`,
// so that it stays modal to that window also when it is a dialog. Texts
// reach the box as the system's code page holds them.
void ShowInfoOwner(std::int32_t ownerWindow, const std::string& key);

// The one rule of every dimensioning program before it stores or prints a
// result: results calculated before the last change of an input, type or
// option (shown grey) would mix two selections in one position or sheet.
// When `resultsStale`, the person is asked to calculate again (the box of
// "txtRecalculate", owned by `ownerWindow`) and false is returned: the
// caller stores and prints nothing. True, without a box, otherwise.
bool ResultsMayBeUsed(std::int32_t ownerWindow, bool resultsStale);

// The names of the keys of a section of a cached INI file, in file order,
// each followed by NUL; lines without "=" or beginning with it name no
// key. "" when the section is missing or holds no key.
std::string IniGetKeyNames(const std::string& section, const std::string& file);

// The A-weighting correction in dB of octave band 0 to 7 (63 Hz to 8 kHz);
// any other band raises error 9. The removal of one key of a cached INI
// file, which the programs link with these helpers, is the engine's own
// IniDeleteKey (foundation/modIniIO.h), so concurrent writers replay it.
double AWeighting(std::int16_t band);
