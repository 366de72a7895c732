#pragma once
// The two text procedures every writer of the tender text tool shares: the
// line breaker with its hyphenation marks and the conversion to the OEM
// code page.
#include <string>

// The next line of at most `width` characters of `text`; `text` keeps the
// rest. A CR LF within the width ends the line. Otherwise the line breaks
// at the last blank or TAB within the width, or at a hyphenation mark (a
// capital right behind a small letter: the line ends with "-" and the rest
// begins with that letter made small), else hard at the width. Inside the
// line every such capital is shown small. A width below 1 raises 5.
// With `numbersKeepTheirUnit` a blank between a number and the word after
// it ("1250 mm") is no place to break while an earlier blank is.
std::string NextTextLine(int width, std::string& text, bool numbersKeepTheirUnit = false);

// NextTextLine on characters: `t` holds the text's first width + 2
// characters or more (the break looks at no later one), the whole text
// when it is shorter; it keeps what stays of them.
std::u32string NextLineOfCharacters(int width, std::u32string& t, bool numbersKeepTheirUnit = false);

// The text in the OEM code page (850), one byte per character.
std::string ToOem(const std::string& text);

// A capital A to Z right behind a small letter (a to z, ä, ö, ü, ß) becomes
// small, unless that letter starts the text or follows a blank: the
// hyphenation marks of a long text taken out where the text is not broken
// by NextTextLine.
std::string LowerMidWordCaps(const std::string& text);
