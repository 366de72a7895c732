#pragma once
// Numeric conversions and checked arithmetic with the classic runtime's
// semantics: conversions to whole numbers round halves to the even
// neighbour and raise overflow (6) outside the type's range; Val reads the
// leading number of a text with "." as the decimal mark; CDbl and IsNumeric
// read the user's number format; Str and CStr write 15 significant digits.
// Errors are vb::Error with the classic numbers.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// Round half to even into the classic Integer / Long; overflow -> error 6.
std::int16_t CInt(double x);
std::int32_t CLng(double x);
// To single precision; a value beyond its range -> error 6.
float CSng(double x);
// The classic Boolean as a number: True is -1.
constexpr std::int16_t CBoolInt(bool b) { return b ? -1 : 0; }

double Int(double x);  // the next whole number down (Int(-2.5) == -3)
double Fix(double x);  // toward zero (Fix(-2.5) == -2)
// x rounded to `decimals` places, halves to even (Round(2.5) == 2,
// Round(0.125, 2) == 0.12); as the classic Round it rounds the double
// x * 10^decimals, so 0.285 (product 28.4999...) gives 0.28, where Format,
// working on 15 decimal digits, shows "0,29". decimals < 0 -> error 5.
double Round(double x, int decimals = 0);
// 10^n, exactly for 0 <= n <= 22 (every such power is a double), without
// a call of pow there.
double PowerOfTen(int n);
int Sgn(double x);

// The classic integer division "\" and Mod: both operands are first
// rounded half to even to Long (overflow 6); a divisor of 0 -> error 11.
// Mod takes the sign of the dividend.
std::int32_t IntDiv(double a, double b);
std::int32_t Mod(double a, double b);

// Checked arithmetic, so model code never carries inf or NaN silently.
double Div(double a, double b);  // b == 0 -> 11; an infinite result -> 6
double Sqr(double x);            // x < 0 -> 5
double Log(double x);            // natural logarithm; x <= 0 -> 5
double Exp(double x);            // overflow -> 6
double Checked(double x);        // inf -> 6, NaN -> 5, else x

// The classic Val: blanks, tabs and line feeds anywhere are skipped, then
// an optional sign, digits, "." and more digits, an exponent E or D, or a
// radix prefix &H / &O; reading stops at the first other character and a
// text without a number gives 0 ("12.5abc" -> 12.5, "1,5" -> 1, "1 2" -> 12).
// &H and &O values of up to 16 bits are the classic Integer ("&HFFFF" is
// -1), up to 32 bits a Long; a trailing "&" makes it a Long ("&HFFFF&" is
// 65535). Beyond the Double range or beyond 32 bits -> error 6.
double Val(std::string_view text);

// A text in the user's number format as the classic CDbl reads it: blanks
// around it, a sign before or after, parentheses for a negative value,
// the thousands mark anywhere in the integer part (so "2.5" is 25 in
// German), the decimal mark, an exponent, the currency sign, &H/&O.
// Not a number -> error 13; beyond the Double range -> 6.
double CDbl(std::string_view text);
// True when CDbl would read the text.
bool IsNumeric(std::string_view text);

// The classic Str$: a leading blank for a number that is not negative,
// "." as the decimal mark, no zero before the point (" .15", "-.5"),
// 15 significant digits (7 for a Single), exponent form past that
// (" 1E+16", " 1E-05").
std::string Str(double x);
std::string Str(float x);
std::string Str(std::int64_t x);
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>)
std::string Str(T x) {
  return Str(static_cast<std::int64_t>(x));
}

// The classic CStr: 15 significant digits (7 for a Single) with the user's
// decimal mark and no grouping (CStr(2.5) == "2,5", CStr(1.15 * 100) ==
// "115", CStr(0.5) == "0,5").
std::string CStr(double x);
std::string CStr(float x);
std::string CStr(std::int64_t x);
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>)
std::string CStr(T x) {
  return CStr(static_cast<std::int64_t>(x));
}
// The classic Boolean text in the user's language ("Wahr"/"Falsch").
std::string CStr(bool b);

// Hexadecimal digits (no prefix) read as an unsigned 32-bit value: "00FF00"
// is 65280, where Val("&H00FF00") gives the classic Integer -256. Reading
// stops at the first character that is not a hex digit; "" is 0; more than
// 32 bits -> error 6. Used for colour values written in hexadecimal.
std::uint32_t HexValue(std::string_view digits);

// Hexadecimal and octal text of a whole number (rounded half to even;
// negative numbers as their 32-bit two's complement: Hex(-1) == "FFFFFFFF").
std::string Hex(double x);
std::string Oct(double x);

namespace detail {
// The decimal digits of x rounded (half to even on the exact binary value)
// to `significant` digits: the digits without leading or trailing zeros
// ("" for 0) and the power of ten of the first digit (0.15 -> "15", -1).
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
DecimalDigits ToDecimal(double x, int significant);
// Half to even to the nearest whole number.
double RoundHalfEven(double x);
}  // namespace detail

}  // namespace vb
