#pragma once
// The classic Format$ for numbers and dates, written with the user's
// separators and names (vblocale.h).
#include <string>
#include <string_view>

namespace vb {

// A number through a picture:
//   "0" a digit or a zero, "#" a digit or nothing, "." the decimal mark
//   (kept even with no digits after it: Format(1234, "#,###.") == "1.234,"),
//   "," between digit placeholders groups thousands (a "," right before the
//   decimal mark or the end of the digits divides by 1000), "%" multiplies
//   by 100, "E+00"/"E-00"/"e+0"... exponent form, "\x" and "text" literal,
//   any other character as it stands. Up to three sections separated by
//   ";": positive;negative;zero (a negative section prints the absolute
//   value; an empty section falls back to the first).
// The value is taken to 15 significant digits and rounded halves AWAY from
// zero (Format(2.5, "0") == "3", unlike CInt). An empty picture gives the
// classic general form (as CStr). Named pictures: "General Number",
// "Currency", "Fixed", "Standard", "Percent", "Scientific", "True/False".
// The named date pictures ("Short Date", ...) and a picture without "0" or
// "#" that holds date letters ("hh:nn:ss") format the number as a date
// serial (FormatDate).
std::string Format(double value, std::string_view picture = "");

// A date serial (day 0 = 30 December 1899, the fraction is the time of day)
// through a date picture, case-insensitive:
//   d dd ddd dddd (day, two digits, abbreviated and full weekday name),
//   ddddd (short date), dddddd (long date), w (weekday 1..7), ww (week of
//   the year), m mm mmm mmmm (month, two digits, abbreviated and full
//   name; m/mm right after an hour or right before seconds is the minute),
//   q (quarter), y (day of the year), yy yyyy, h hh, n nn, s ss,
//   ttttt (long time), c (general date), AM/PM am/pm A/P a/p AMPM
//   (12-hour clock), "/" the user's date separator, ":" the user's time
//   separator, "\x" and "text" literal, any other character as it stands.
// Named pictures: "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time". An empty picture is "General
// Date". A serial outside the classic range (years 100..9999) -> error 6.
std::string FormatDate(double serial, std::string_view picture);

}  // namespace vb
