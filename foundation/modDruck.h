#pragma once
// Printing helpers of every program: the printer the user chose for this
// computer becomes the current printer, and long texts are cut into print
// lines of a given number of characters.
#include <cstdint>
#include <string>
#include <vector>

// Makes the printer named by [<computer>] PrinterName of the suite settings
// file current (default: the current printer's own name) and gives it the
// number stored under its name ([<computer>], else [GLOBAL]) as its paper
// bin when that number is above 0. Every failure is ignored.
void SelectSavedPrinter();
// The launcher's form: the settings file is given, and without a stored
// name nothing changes.
void SelectSavedPrinter(const std::string& settingsFile);

// Cuts the next line of at most `width` characters (at least 1, else error
// 5) off the front of `text`: at the first CR LF when the line up to it
// fits, else at the last blank or tab within the width, else hard at the
// width. The line and the separator it was cut at leave `text`.
std::string WrapLine(std::int16_t width, std::string& text);

// The pieces a data sheet prints a file path in, `lineWidth` characters a
// line: each piece ends at the last folder separator ("\\" or "/") within
// the first lineWidth - `reserved` characters, or is lineWidth - `reserved`
// characters long when there is none or it lies before half the line; the
// last piece is the rest. A sheet whose path stands behind a wider indent
// reserves more of the line.
std::vector<std::string> SheetPathPieces(std::string path, int lineWidth, int reserved = 12);
