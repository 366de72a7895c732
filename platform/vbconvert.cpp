#include "platform/vbconvert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/vberror.h"
#include "platform/vblocale.h"

namespace vb {

namespace detail {

double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double lower = std::floor(x);
  const double diff = x - lower;
  if (diff > 0.5) return lower + 1.0;
  if (diff < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

DecimalDigits ToDecimal(double x, int significant) {
  DecimalDigits d;
  d.negative = std::signbit(x) && x != 0.0;
  if (x == 0.0 || !std::isfinite(x)) return d;
  // to_chars never looks at the C locale, so a front end that switches
  // the process locale cannot move the decimal mark.
  char buf[64];
  const int precision = significant < 1 ? 0 : significant - 1;
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                           precision);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits.push_back(text[i]);
  }
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  d.exponent = exponent;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

}  // namespace detail

namespace {

using detail::RoundHalfEven;

void RaiseIfNotFinite(double x) {
  if (std::isnan(x)) Raise(errInvalidCall);
  if (std::isinf(x)) Raise(errOverflow);
}

// The classic general form of a number: `significant` digits, exponent
// form when the power of ten is below -4 or at least `significant`.
std::string GeneralText(double x, int significant, std::string_view decimal) {
  RaiseIfNotFinite(x);
  const detail::DecimalDigits d = detail::ToDecimal(x, significant);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  if (d.exponent < -4 || d.exponent >= significant) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += decimal;
      out.append(d.digits, 1);
    }
    out += 'E';
    out += d.exponent < 0 ? '-' : '+';
    const int a = std::abs(d.exponent);
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
  }
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    out += '0';
    out += decimal;
    out.append(static_cast<size_t>(-d.exponent - 1), '0');
    out += d.digits;
  } else if (d.exponent + 1 >= n) {
    out += d.digits;
    out.append(static_cast<size_t>(d.exponent + 1 - n), '0');
  } else {
    out.append(d.digits, 0, static_cast<size_t>(d.exponent + 1));
    out += decimal;
    out.append(d.digits, static_cast<size_t>(d.exponent + 1));
  }
  return out;
}

// The classic Str$ form of a general text: a blank before a number that is
// not negative, and no zero before the decimal point.
std::string StrForm(std::string text) {
  if (text.rfind("0.", 0) == 0) {
    text.erase(0, 1);
  } else if (text.rfind("-0.", 0) == 0) {
    text.erase(1, 1);
  }
  if (text[0] != '-') text.insert(0, 1, ' ');
  return text;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Reads the digits of a &H or &O literal starting at pos (after the
// prefix). A value of up to 16 bits is the classic Integer, up to 32 bits
// a Long; a trailing "&" forces a Long. More than 32 bits -> error 6.
double RadixValue(std::string_view s, size_t& pos, int radix) {
  std::uint64_t value = 0;
  bool any = false;
  while (pos < s.size()) {
    const char c = s[pos];
    int digit;
    if (radix == 16 && IsHexDigit(c)) {
      digit = HexDigitValue(c);
    } else if (radix == 8 && c >= '0' && c <= '7') {
      digit = c - '0';
    } else {
      break;
    }
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFull) Raise(errOverflow);
    any = true;
    ++pos;
  }
  if (!any) return 0.0;
  bool forceLong = false;
  if (pos < s.size() && s[pos] == '&') {
    forceLong = true;
    ++pos;
  }
  if (value <= 0xFFFF && !forceLong) {
    return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
  }
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Converts a plain ASCII number (digits, ".", digits, "e", exponent) that
// the callers have already checked. Beyond the Double range -> error 6; a
// value too small for it is 0.
double ParseCanonical(const std::string& text) {
  double value = 0.0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow by the power of ten.
    // The exponent is read saturated: a text of any length of digits
    // cannot run a machine integer over.
    const size_t e = text.find('e');
    long long exponent = 0;
    if (e != std::string::npos) {
      size_t i = e + 1;
      const bool negative = i < text.size() && text[i] == '-';
      if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
      for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000000LL);
      if (negative) exponent = -exponent;
    }
    const std::string mantissa = text.substr(0, e);
    const size_t firstDigit = mantissa.find_first_of("123456789");
    const size_t point = mantissa.find('.');
    const size_t intDigits = point == std::string::npos ? mantissa.size() : point;
    // The power of ten of the first significant digit decides.
    if (firstDigit == std::string::npos) return 0.0;
    const long long power = exponent + static_cast<long long>(intDigits) - static_cast<long long>(firstDigit);
    if (power > 0) Raise(errOverflow);
    return 0.0;
  }
  return value;
}

bool StartsWith(std::string_view s, size_t pos, std::string_view prefix) {
  return !prefix.empty() && s.substr(pos, prefix.size()) == prefix;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The classic reading of a number in the user's format. Returns nothing
// when the text is not a number.
std::optional<double> ParseUserNumber(std::string_view s) {
  const NumberFormat& f = UserFormat();
  size_t pos = 0;
  auto skipBlanks = [&] {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
  };
  bool negative = false;
  bool signSeen = false;
  bool paren = false;
  bool currencySeen = false;
  auto trySign = [&]() {
    if (signSeen || pos >= s.size()) return false;
    if (s[pos] == '-' || s[pos] == '+') {
      negative = s[pos] == '-';
      signSeen = true;
      ++pos;
      skipBlanks();
      return true;
    }
    return false;
  };
  auto tryCurrency = [&]() {
    if (currencySeen || !StartsWith(s, pos, f.currency)) return false;
    currencySeen = true;
    pos += f.currency.size();
    skipBlanks();
    return true;
  };

  skipBlanks();
  if (pos < s.size() && s[pos] == '(') {
    paren = true;
    ++pos;
    skipBlanks();
  }
  // Sign and currency sign in either order before the number.
  for (int i = 0; i < 2; ++i) {
    if (!trySign()) tryCurrency();
  }

  double value = 0.0;
  if (pos + 1 < s.size() && s[pos] == '&' && (s[pos + 1] == 'H' || s[pos + 1] == 'h' ||
                                              s[pos + 1] == 'O' || s[pos + 1] == 'o')) {
    const int radix = (s[pos + 1] == 'H' || s[pos + 1] == 'h') ? 16 : 8;
    pos += 2;
    const size_t start = pos;
    value = RadixValue(s, pos, radix);
    if (pos == start) return std::nullopt;
  } else {
    std::string canonical;
    bool anyDigit = false;
    while (pos < s.size()) {
      if (s[pos] >= '0' && s[pos] <= '9') {
        canonical.push_back(s[pos]);
        anyDigit = true;
        ++pos;
      } else if (anyDigit && StartsWith(s, pos, f.thousands) &&
                 !(f.thousands == f.decimal)) {
        pos += f.thousands.size();
      } else {
        break;
      }
    }
    if (StartsWith(s, pos, f.decimal)) {
      pos += f.decimal.size();
      canonical.push_back('.');
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        canonical.push_back(s[pos]);
        anyDigit = true;
        ++pos;
      }
    }
    if (!anyDigit) return std::nullopt;
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
      size_t p = pos + 1;
      std::string exp = "e";
      if (p < s.size() && (s[p] == '+' || s[p] == '-')) exp.push_back(s[p++]);
      const size_t digitsStart = p;
      while (p < s.size() && s[p] >= '0' && s[p] <= '9') exp.push_back(s[p++]);
      if (p == digitsStart) return std::nullopt;
      canonical += exp;
      pos = p;
    }
    if (canonical.front() == '.') canonical.insert(0, 1, '0');
    value = ParseCanonical(canonical);
  }

  skipBlanks();
  // Currency sign and sign in either order after the number.
  for (int i = 0; i < 2; ++i) {
    if (!tryCurrency()) trySign();
  }
  if (paren) {
    if (signSeen || pos >= s.size() || s[pos] != ')') return std::nullopt;
    ++pos;
    skipBlanks();
    negative = true;
  }
  if (pos != s.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::int16_t CInt(double x) {
  if (std::isnan(x)) Raise(errOverflow);
  const double r = RoundHalfEven(x);
  if (r < -32768.0 || r > 32767.0) Raise(errOverflow);
  return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double x) {
  if (std::isnan(x)) Raise(errOverflow);
  const double r = RoundHalfEven(x);
  if (r < -2147483648.0 || r > 2147483647.0) Raise(errOverflow);
  return static_cast<std::int32_t>(r);
}

float CSng(double x) {
  RaiseIfNotFinite(x);
  const float f = static_cast<float>(x);
  if (std::isinf(f)) Raise(errOverflow);
  return f;
}

double Int(double x) { return std::floor(x); }

double Fix(double x) { return std::trunc(x); }

double PowerOfTen(int n) {
  // The same values as pow gives, without its cost in a loop over
  // thousands of prices.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return n >= 0 && n <= 22 ? kPowers[n] : std::pow(10.0, n);
}

double Round(double x, int decimals) {
  if (decimals < 0) Raise(errInvalidCall);
  RaiseIfNotFinite(x);
  if (decimals == 0) return RoundHalfEven(x);
  if (decimals > 22) return x;
  const double factor = PowerOfTen(decimals);
  const double scaled = x * factor;
  // Past 2^52 a double has no fraction left to round.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return x;
  return RoundHalfEven(scaled) / factor;
}

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

std::int32_t IntDiv(double a, double b) {
  const std::int32_t x = CLng(a);
  const std::int32_t y = CLng(b);
  if (y == 0) Raise(errDivisionByZero);
  if (x == std::numeric_limits<std::int32_t>::min() && y == -1) Raise(errOverflow);
  return x / y;
}

std::int32_t Mod(double a, double b) {
  const std::int32_t x = CLng(a);
  const std::int32_t y = CLng(b);
  if (y == 0) Raise(errDivisionByZero);
  if (y == -1) return 0;
  return x % y;
}

double Div(double a, double b) {
  if (b == 0.0) Raise(errDivisionByZero);
  return Checked(a / b);
}

double Sqr(double x) {
  if (std::isnan(x) || x < 0.0) Raise(errInvalidCall);
  return std::sqrt(x);
}

double Log(double x) {
  if (std::isnan(x) || x <= 0.0) Raise(errInvalidCall);
  return Checked(std::log(x));
}

double Exp(double x) {
  if (std::isnan(x)) Raise(errInvalidCall);
  return Checked(std::exp(x));
}

double Checked(double x) {
  RaiseIfNotFinite(x);
  return x;
}

namespace {

// Powers of ten a double holds exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Val of the texts the files hold nearly always ("300", "0.15", "-2",
// " 3.10"): leading blanks, an optional sign, at most fifteen digits
// around an optional point, and then the end or a character that ends a
// number. Fifteen digits are below 2^53 and their power of ten is exact,
// so one division gives the correctly rounded value, which is what the
// full reading below gives too. Anything else (blanks inside, an
// exponent, "&H", more digits) is left to the full reading: false.
bool PlainVal(std::string_view text, double& out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end && *p == ' ') ++p;
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  std::uint64_t mantissa = 0;
  int digits = 0, decimals = 0;
  while (p < end && *p >= '0' && *p <= '9') {
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p++ - '0');
    ++digits;
  }
  if (p < end && *p == '.') {
    ++p;
    while (p < end && *p >= '0' && *p <= '9') {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p++ - '0');
      ++digits;
      ++decimals;
    }
  }
  if (digits == 0 || digits > 15) return false;
  if (p < end) {
    const char c = *p;
    // What could still belong to the number when read in full.
    if (c == ' ' || c == '\t' || c == '\n' || c == 'E' || c == 'e' || c == 'D' || c == 'd' ||
        c == '.' || (c >= '0' && c <= '9'))
      return false;
  }
  const double value = static_cast<double>(mantissa) / kExactTens[decimals];
  out = negative ? -value : value;
  return true;
}

}  // namespace

double Val(std::string_view text) {
  if (double plain = 0; PlainVal(text, plain)) return plain;
  // The classic Val drops blanks, tabs and line feeds wherever they are.
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  }
  size_t pos = 0;
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') {
      pos = 2;
      return RadixValue(s, pos, 16);
    }
    if (s[1] == 'O' || s[1] == 'o') {
      pos = 2;
      return RadixValue(s, pos, 8);
    }
  }
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    negative = s[pos] == '-';
    ++pos;
  }
  std::string canonical;
  bool anyDigit = false;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
    canonical.push_back(s[pos++]);
    anyDigit = true;
  }
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    canonical.push_back('.');
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
      canonical.push_back(s[pos++]);
      anyDigit = true;
    }
  }
  if (!anyDigit) return 0.0;
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
    size_t p = pos + 1;
    std::string exp = "e";
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) exp.push_back(s[p++]);
    const size_t digitsStart = p;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') exp.push_back(s[p++]);
    if (p > digitsStart) canonical += exp;
  }
  if (canonical.front() == '.') canonical.insert(0, 1, '0');
  const double value = ParseCanonical(canonical);
  return negative ? -value : value;
}

double CDbl(std::string_view text) {
  const std::optional<double> v = ParseUserNumber(text);
  if (!v) Raise(errTypeMismatch);
  return *v;
}

bool IsNumeric(std::string_view text) {
  try {
    return ParseUserNumber(text).has_value();
  } catch (const Error&) {
    return false;  // beyond the Double range
  }
}

std::string Str(double x) { return StrForm(GeneralText(x, 15, ".")); }

std::string Str(float x) { return StrForm(GeneralText(static_cast<double>(x), 7, ".")); }

std::string Str(std::int64_t x) {
  std::string s = std::to_string(x);
  if (x >= 0) s.insert(0, 1, ' ');
  return s;
}

std::string CStr(double x) { return GeneralText(x, 15, UserFormat().decimal); }

std::string CStr(float x) { return GeneralText(static_cast<double>(x), 7, UserFormat().decimal); }

std::string CStr(std::int64_t x) { return std::to_string(x); }

std::string CStr(bool b) { return b ? UserFormat().trueName : UserFormat().falseName; }

std::uint32_t HexValue(std::string_view digits) {
  std::uint64_t value = 0;
  for (char c : digits) {
    if (!IsHexDigit(c)) break;
    value = value * 16 + static_cast<std::uint64_t>(HexDigitValue(c));
    if (value > 0xFFFFFFFFull) Raise(errOverflow);
  }
  return static_cast<std::uint32_t>(value);
}

namespace {

std::string RadixText(double x, unsigned shift) {
  std::uint32_t v = static_cast<std::uint32_t>(CLng(x));
  if (v == 0) return "0";
  const std::uint32_t mask = (1u << shift) - 1;
  std::string out;
  while (v != 0) {
    out.insert(out.begin(), "0123456789ABCDEF"[v & mask]);
    v >>= shift;
  }
  return out;
}

}  // namespace

std::string Hex(double x) { return RadixText(x, 4); }

std::string Oct(double x) { return RadixText(x, 3); }

}  // namespace vb
