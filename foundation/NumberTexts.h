#pragma once
// Numbers as the windows, sheets and lists show them (the user's number
// format: "95,3") and as the project file keeps them (a point: "95.3",
// the form the re-pricing, the launcher and the tender text tool read).
#include <optional>
#include <string>

// The number with one decimal ("#0.0") in the user's number format, as a
// window or sheet shows it: 95.25 -> "95,3". FmtDec1 is its stored form.
std::string ShownDec1(double value);
// A bound as a message names it: laid out as Str$ lays it out (a blank
// before a number that is not negative, for texts such as "zwischen%d"),
// in the user's number format with its zero before the mark: 0.1 ->
// " 0,1", -2.5 -> "-2,5".
std::string ShownStr(double value);
// A decimal written with a point (as the calculation's texts have it) in
// the user's number format, signs and marks kept: ">0.5" -> ">0,5".
std::string ShownDecimal(const std::string& pointText);
// The leading number of a shown text, which has the user's decimal mark
// ("0,35" -> 0.35, "<20" -> 0); a point is read as the decimal mark too,
// so a text typed or stored with one reads the same.
double CellNumber(const std::string& cell);
// A shown text as the project file keeps it: the user's decimal mark of a
// number made the point ("0,35" -> "0.35", "<20,0" -> "<20.0", "1,5=" ->
// "1.5="); a text that is not a number (an order code, "-/-") stays.
std::string StoredCell(const std::string& cell);
// The inverse: a number of the project file in the user's number format
// ("0.35" -> "0,35", "<20.0" -> "<20,0"); a text that is not a number
// (an order code, a date "17.12.2026") stays.
std::string ShownCell(const std::string& stored);
// A price or quantity of a position section as the readers of stored
// positions (the exchange files, the offer list) take it: digits, a point
// as decimal mark, a sign and an exponent, nothing else ("1.234,56" or
// "12 EUR" are no number); blanks around it do not count and an empty
// text gives `empty`. Nothing for any other text. A number beyond the
// range of a number ("1e400") reads as infinite, which no bound of a
// reader lets pass.
std::optional<double> StoredPositionNumber(const std::string& value, double empty);
