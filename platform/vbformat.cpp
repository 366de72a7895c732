/*
 * Turns numbers and date serials into text by the classic picture language. Format settles named
 * pictures first, hands date pictures to FormatDate, and otherwise picks one of the sections split
 * at semicolons for FormatNumberSection. Both kinds of picture are handled in two stages: a parser
 * turns the text into tokens, then a renderer walks the tokens and fills in digits or date parts.
 * Separators, day and month names and several of the named pictures come from UserFormat(), so the
 * result depends on the user format in force during the call.
 */
#include "platform/vbformat.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vblocale.h"

namespace vb {

namespace {

// Changes ASCII letters only, so the bytes of longer UTF-8 characters pass through untouched.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Bytes of the UTF-8 character that starts at pos.
size_t CharLength(std::string_view s, size_t pos) {
  // The high bits of the first byte give the length. A plain ASCII byte or a stray continuation
  // byte counts as one, so callers always move forward. pos must lie inside s.
  const unsigned char c = static_cast<unsigned char>(s[pos]);
  size_t n = 1;
  if ((c & 0xE0) == 0xC0) n = 2;
  if ((c & 0xF0) == 0xE0) n = 3;
  if ((c & 0xF8) == 0xF0) n = 4;
  // A character cut off by the end of the text must not reach past it.
  return std::min(n, s.size() - pos);
}

// Splits a picture at the ";" that are not quoted or escaped.
std::vector<std::string_view> SplitSections(std::string_view picture) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    // Between quotes a backslash has no meaning; only the next quote ends the run.
    if (quoted) {
      if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '\\') {
      // Skipping one byte is enough even before a longer UTF-8 character, since its other bytes
      // can never equal a quote, a backslash or a semicolon.
      ++i;
    } else if (c == ';') {
      sections.push_back(picture.substr(start, i - start));
      start = i + 1;
    }
  }
  // The rest is added even when it is empty, so the result has at least one section and Format may
  // read the first without a check. The views point into the picture and must not outlive it.
  sections.push_back(picture.substr(start));
  return sections;
}

// ---------------------------------------------------------------- numbers

struct NumToken {
  enum Kind { kIntDigit, kFracDigit, kPoint, kLiteral, kExponent, kComma } kind = kLiteral;
  char placeholder = 0;  // '0' or '#'
  std::string text;      // literal text; 'E' or 'e' for the exponent
  bool expPlus = false;  // "E+" shows the sign of a positive exponent
  int expZeros = 0;      // the least number of exponent digits
};

// A parsed number picture. intCount and fracCount must equal the numbers of kIntDigit and
// kFracDigit tokens, because FormatNumberSection sizes its cells by the counts and steps through
// them by the tokens.
struct NumPicture {
  std::vector<NumToken> tokens;
  bool grouping = false;
  int scale = 0;  // divisions by 1000
  bool percent = false;
  bool exponent = false;
  int intCount = 0;
  int fracCount = 0;
};

NumPicture ParseNumberPicture(std::string_view pic) {
  NumPicture p;
  bool seenPoint = false;
  for (size_t i = 0; i < pic.size(); ++i) {
    const char c = pic[i];
    NumToken t;
    if (c == '\\') {
      // A backslash at the very end escapes nothing and is dropped.
      if (i + 1 >= pic.size()) continue;
      const size_t n = CharLength(pic, i + 1);
      t.text = std::string(pic.substr(i + 1, n));
      // Lands on the last byte of the escaped character; the loop's own step then moves past it.
      i += n;
    } else if (c == '"') {
      const size_t close = pic.find('"', i + 1);
      // An unclosed quote runs to the end of the picture.
      const size_t end = close == std::string_view::npos ? pic.size() : close;
      t.text = std::string(pic.substr(i + 1, end - i - 1));
      i = end;
    } else if ((c == '0' || c == '#') && !p.exponent) {
      t.kind = seenPoint ? NumToken::kFracDigit : NumToken::kIntDigit;
      t.placeholder = c;
      (seenPoint ? p.fracCount : p.intCount)++;
    } else if (c == '.' && !seenPoint && !p.exponent) {
      t.kind = NumToken::kPoint;
      seenPoint = true;
    } else if (c == ',' && !p.exponent) {
      if (seenPoint) continue;  // no meaning among the decimals
      t.kind = NumToken::kComma;
    } else if (c == '%') {
      // The sign is a flag as well as visible text. Two signs are both shown, but the value is
      // multiplied by 100 only once.
      p.percent = true;
      t.text = "%";
    } else if ((c == 'E' || c == 'e') && !p.exponent && i + 1 < pic.size() &&
               (pic[i + 1] == '+' || pic[i + 1] == '-')) {
      t.kind = NumToken::kExponent;
      t.text = std::string(1, c);
      t.expPlus = pic[i + 1] == '+';
      // Steps over the letter and its sign, then takes all the exponent placeholders at once. Only
      // "0" raises the least number of digits; "#" is consumed without effect.
      i += 2;
      while (i < pic.size() && (pic[i] == '0' || pic[i] == '#')) {
        if (pic[i] == '0') ++t.expZeros;
        ++i;
      }
      // The inner loop stops one past the last placeholder, and the outer loop adds one more.
      --i;
      p.exponent = true;
    } else {
      const size_t n = CharLength(pic, i);
      t.text = std::string(pic.substr(i, n));
      i += n - 1;
    }
    p.tokens.push_back(std::move(t));
  }
  // A comma with integer digits after it groups thousands; one after the
  // last integer digit (right before the decimal mark or the end of the
  // digits) divides by 1000.
  int lastIntDigit = -1;
  for (size_t i = 0; i < p.tokens.size(); ++i) {
    if (p.tokens[i].kind == NumToken::kIntDigit) lastIntDigit = static_cast<int>(i);
  }
  // In "#,##0,," the first comma stands before the last integer digit and turns grouping on, while
  // the two at the end raise scale to 2, so 1234567890 shows as 1235 millions with a separator
  // after the 1. Without integer placeholders commas do nothing.
  for (size_t i = 0; i < p.tokens.size(); ++i) {
    if (p.tokens[i].kind != NumToken::kComma) continue;
    if (static_cast<int>(i) < lastIntDigit) {
      p.grouping = true;
    } else if (lastIntDigit >= 0) {
      ++p.scale;
    }
  }
  return p;
}

// The digits of x * 10^decimals rounded half away from zero to a whole
// number, without leading zeros ("" for zero).
std::string ScaledDigits(const detail::DecimalDigits& d, int decimals) {
  if (d.digits.empty()) return "";
  // The number of leading digits that survive. For 1.995 with two decimals the exponent is 0, so 3
  // digits stay: "199" is kept, the next digit 5 rounds up, and the carry makes "200".
  const int keep = d.exponent + 1 + decimals;
  // Below zero the value is less than a tenth of the last shown place and cannot round up. At
  // exactly zero it still can: 0.007 with two decimals keeps nothing, but its 7 yields "1", that
  // is 0.01.
  if (keep < 0) return "";
  std::string kept = d.digits.substr(0, static_cast<size_t>(std::min<int>(keep, d.digits.size())));
  // Fills up with zeros when the value has fewer digits than asked for: 12 with two decimals
  // becomes "1200".
  if (static_cast<int>(kept.size()) < keep) kept.append(static_cast<size_t>(keep) - kept.size(), '0');
  if (static_cast<int>(d.digits.size()) > keep && d.digits[static_cast<size_t>(keep)] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
    // Every kept digit was a 9, or none was kept, so the carry needs a new digit in front.
    if (i < 0) {
      kept.insert(0, 1, '1');
    } else {
      ++kept[static_cast<size_t>(i)];
    }
  }
  const size_t first = kept.find_first_not_of('0');
  return first == std::string::npos ? "" : kept.substr(first);
}

// Works on the size of x. The sign is added only when autoMinus asks for it, because a section
// meant for negatives shows the sign in its own way.
std::string FormatNumberSection(double x, std::string_view pic, bool autoMinus) {
  const NumberFormat& f = UserFormat();
  const NumPicture p = ParseNumberPicture(pic);
  double v = std::fabs(x);
  // Scaling comes before rounding, so the rounding applies to the number as shown: 0.125 in "0%"
  // becomes 12.5 and then 13.
  if (p.percent) v *= 100.0;
  for (int i = 0; i < p.scale; ++i) v /= 1000.0;
  detail::DecimalDigits d = detail::ToDecimal(v, 15);

  std::string intDigits;
  std::string fracDigits;
  int exponent = 0;
  bool allZero;
  // Cuts the rounded digits into whole part and decimals, counting from the right. With two
  // decimals 1234.5 gives "123450", so "1234" and "50"; 0.05 gives only "5", which is filled up to
  // "05" with an empty whole part.
  auto split = [&](const detail::DecimalDigits& digits) {
    const std::string n = ScaledDigits(digits, p.fracCount);
    allZero = n.empty();
    if (static_cast<int>(n.size()) > p.fracCount) {
      intDigits = n.substr(0, n.size() - static_cast<size_t>(p.fracCount));
      fracDigits = n.substr(n.size() - static_cast<size_t>(p.fracCount));
    } else {
      intDigits.clear();
      fracDigits = std::string(static_cast<size_t>(p.fracCount) - n.size(), '0') + n;
    }
  };
  // With "0.00E+00" the value 12345 gets exponent 4 and shows as 1.23E+04; with "00.0E+0" two
  // digits stand before the mark and the exponent is 3. Zero has no digits to shift, so it takes
  // the other branch and keeps exponent 0.
  if (p.exponent && !d.digits.empty()) {
    // The mantissa fills the integer placeholders.
    exponent = p.intCount > 0 ? d.exponent - (p.intCount - 1) : d.exponent + 1;
    detail::DecimalDigits m = d;
    m.exponent = d.exponent - exponent;
    split(m);
    const int room = std::max(p.intCount, 1);
    if (static_cast<int>(intDigits.size()) > room) {  // 9.995 became 10.00
      ++exponent;
      // Starts again from the unrounded digits, so nothing is rounded twice.
      m.exponent = d.exponent - exponent;
      split(m);
    }
  } else {
    split(d);
  }

  // Integer digits right-aligned into the placeholders; digits beyond
  // them go with the first placeholder.
  std::vector<std::string> cells(static_cast<size_t>(p.intCount));
  {
    int k = static_cast<int>(intDigits.size()) - 1;
    int cell = p.intCount - 1;
    for (auto it = p.tokens.rbegin(); it != p.tokens.rend(); ++it) {
      if (it->kind != NumToken::kIntDigit) continue;
      if (k >= 0) {
        cells[static_cast<size_t>(cell)] = std::string(1, intDigits[static_cast<size_t>(k--)]);
      } else if (it->placeholder == '0') {
        cells[static_cast<size_t>(cell)] = "0";
      }
      --cell;
    }
    if (k >= 0 && !cells.empty()) cells[0].insert(0, intDigits.substr(0, static_cast<size_t>(k + 1)));
  }
  int shownIntDigits = 0;
  // Counts characters and not cells, since the first cell may hold several digits.
  for (const auto& c : cells) shownIntDigits += static_cast<int>(c.size());

  // Trailing "#" decimals that are zero are left out.
  std::vector<std::string> fracCells(static_cast<size_t>(p.fracCount));
  {
    int j = 0;
    for (const auto& t : p.tokens) {
      if (t.kind == NumToken::kFracDigit) {
        fracCells[static_cast<size_t>(j)] = std::string(1, fracDigits[static_cast<size_t>(j)]);
        ++j;
      }
    }
    // Walks back from the last decimal and stops at the first "0" placeholder or non-zero digit,
    // so 1.5 in "0.0##" keeps one decimal. The decimal mark is not touched: 5 in "0.##" still ends
    // with it.
    j = p.fracCount - 1;
    for (auto it = p.tokens.rbegin(); it != p.tokens.rend() && j >= 0; ++it) {
      if (it->kind != NumToken::kFracDigit) continue;
      if (it->placeholder != '#' || fracCells[static_cast<size_t>(j)] != "0") break;
      fracCells[static_cast<size_t>(j--)].clear();
    }
  }

  std::string out;
  // The minus goes before everything else, literals included. A value that rounds to zero gets
  // none, so -0.001 in "0.00" shows no sign.
  if (autoMinus && x < 0 && !allZero) out += '-';
  int cell = 0;
  int fracCell = 0;
  int emitted = 0;
  bool intPlaced = p.intCount > 0;
  auto placeBareInt = [&] {
    // A picture without integer placeholders still shows the whole part.
    if (!intPlaced) {
      out += intDigits;
      intPlaced = true;
    }
  };
  for (const auto& t : p.tokens) {
    switch (t.kind) {
      case NumToken::kIntDigit:
        for (char c : cells[static_cast<size_t>(cell)]) {
          out += c;
          ++emitted;
          const int remaining = shownIntDigits - emitted;
          // A separator goes wherever a multiple of three digits is still to come: 1234567 gets
          // one after the 1, with six left, and one after the 4, with three left. This runs for
          // each character because one cell may need several.
          if (p.grouping && remaining > 0 && remaining % 3 == 0) out += f.thousands;
        }
        ++cell;
        break;
      case NumToken::kPoint:
        placeBareInt();
        out += f.decimal;
        break;
      case NumToken::kFracDigit:
        placeBareInt();
        out += fracCells[static_cast<size_t>(fracCell++)];
        break;
      case NumToken::kExponent: {
        placeBareInt();
        out += t.text;
        // A negative exponent shows its sign under both "E+" and "E-"; a positive one only under
        // "E+".
        if (exponent < 0) {
          out += '-';
        } else if (t.expPlus) {
          out += '+';
        }
        std::string e = std::to_string(std::abs(exponent));
        if (static_cast<int>(e.size()) < t.expZeros) {
          e.insert(0, static_cast<size_t>(t.expZeros) - e.size(), '0');
        }
        // With only "#" placeholders an exponent of zero shows no digit.
        if (e == "0" && t.expZeros == 0) e.clear();
        out += e;
        break;
      }
      case NumToken::kLiteral:
        out += t.text;
        break;
      case NumToken::kComma:
        // ParseNumberPicture has already turned the commas into grouping and scale, so they print
        // nothing.
        break;
    }
  }
  return out;
}

// A picture without digit placeholders but with date letters is a date
// picture, as the classic Format reads "hh:nn" given a number.
bool LooksLikeDatePicture(std::string_view pic) {
  bool dateLetter = false;
  for (size_t i = 0; i < pic.size(); ++i) {
    const char c = Lower(pic[i]);
    if (c == '\\') {
      ++i;
    } else if (c == '"') {
      const size_t close = pic.find('"', i + 1);
      // All text after an unclosed quote is literal and cannot change the answer.
      if (close == std::string_view::npos) break;
      i = close;
    } else if (c == '0' || c == '#') {
      // One digit placeholder settles it, whatever letters stand around it: "0 m" is a number
      // followed by a literal m.
      return false;
    } else if (std::string_view("dmyhnswqc").find(c) != std::string_view::npos) {
      dateLetter = true;
    }
  }
  return dateLetter;
}

bool IsDateName(std::string_view picture) {
  // FormatDate compares against these same names. A name known only here would be read there
  // letter by letter as a picture.
  static constexpr std::string_view kNames[] = {"General Date", "Long Date",   "Medium Date",
                                                "Short Date",   "Long Time",   "Medium Time",
                                                "Short Time"};
  for (std::string_view n : kNames) {
    if (IEquals(picture, n)) return true;
  }
  return false;
}

// ------------------------------------------------------------------ dates

std::string TwoDigits(int v) {
  // Longer numbers are not cut, so a caller that wants a two-digit year has to reduce it first.
  std::string s = std::to_string(v);
  if (s.size() < 2) s.insert(0, 1, '0');
  return s;
}

struct DateToken {
  // FormatDateWith tests for a twelve-hour marker by the range from kAmPmUpper to kAmPmUser, so
  // those kinds must stay next to each other and in this order.
  enum Kind {
    kLiteral, kDay, kDay2, kDayAbbrev, kDayName, kShortDate, kLongDate, kWeekday, kWeek,
    kMonth, kMonth2, kMonthAbbrev, kMonthName, kQuarter, kDayOfYear, kYear2, kYear4,
    kHour, kHour2, kMinute, kMinute2, kSecond, kSecond2, kLongTime, kGeneral,
    kAmPmUpper, kAmPmLower, kApUpper, kApLower, kAmPmUser, kDateSep, kTimeSep
  } kind;
  std::string text;
};

// lower must already be in lower case. Letters of mixed case count as one run.
size_t RunLength(std::string_view s, size_t i, char lower) {
  size_t n = 0;
  while (i + n < s.size() && Lower(s[i + n]) == lower) ++n;
  return n;
}

bool StartsWithI(std::string_view s, size_t i, std::string_view prefix) {
  // substr stops at the end of the text, and the shorter remainder then fails the length test.
  return IEquals(s.substr(i, prefix.size()), prefix);
}

// Cuts a date picture into tokens from left to right, then makes a second pass that settles which
// months are really minutes.
std::vector<DateToken> ParseDatePicture(std::string_view pic) {
  std::vector<DateToken> tokens;
  auto add = [&](DateToken::Kind k) { tokens.push_back(DateToken{k, {}}); };
  for (size_t i = 0; i < pic.size();) {
    const char c = pic[i];
    const char l = Lower(c);
    if (c == '\\') {
      if (i + 1 < pic.size()) {
        const size_t n = CharLength(pic, i + 1);
        tokens.push_back(DateToken{DateToken::kLiteral, std::string(pic.substr(i + 1, n))});
        i += 1 + n;
      } else {
        ++i;
      }
      continue;
    }
    if (c == '"') {
      const size_t close = pic.find('"', i + 1);
      const size_t end = close == std::string_view::npos ? pic.size() : close;
      tokens.push_back(DateToken{DateToken::kLiteral, std::string(pic.substr(i + 1, end - i - 1))});
      i = end + 1;
      continue;
    }
    // The markers have to be tried before single letters, or their "m" would be taken for a month.
    // The case of the first letter decides the case of the output.
    if (StartsWithI(pic, i, "am/pm")) {
      add(c == 'A' ? DateToken::kAmPmUpper : DateToken::kAmPmLower);
      i += 5;
      continue;
    }
    if (StartsWithI(pic, i, "a/p")) {
      add(c == 'A' ? DateToken::kApUpper : DateToken::kApLower);
      i += 3;
      continue;
    }
    if (StartsWithI(pic, i, "ampm")) {
      add(DateToken::kAmPmUser);
      i += 4;
      continue;
    }
    // The character at i matches itself, so run is at least 1 and the lookups by used - 1 stay in
    // range. Letters beyond the longest known form start a new token: seven d give a long date and
    // then a day.
    const size_t run = RunLength(pic, i, l);
    size_t used = run;
    switch (l) {
      case 'd': {
        static constexpr DateToken::Kind kinds[] = {DateToken::kDay,       DateToken::kDay2,
                                                    DateToken::kDayAbbrev, DateToken::kDayName,
                                                    DateToken::kShortDate, DateToken::kLongDate};
        used = std::min<size_t>(run, 6);
        add(kinds[used - 1]);
        break;
      }
      case 'w':
        used = std::min<size_t>(run, 2);
        add(used == 1 ? DateToken::kWeekday : DateToken::kWeek);
        break;
      case 'm': {
        static constexpr DateToken::Kind kinds[] = {DateToken::kMonth, DateToken::kMonth2,
                                                    DateToken::kMonthAbbrev,
                                                    DateToken::kMonthName};
        used = std::min<size_t>(run, 4);
        add(kinds[used - 1]);
        break;
      }
      case 'q':
        used = 1;
        add(DateToken::kQuarter);
        break;
      case 'y':
        if (run >= 4) {
          used = 4;
          add(DateToken::kYear4);
        } else if (run >= 2) {
          // Of three y the first two give the year and the third, read on its own, the day of the
          // year.
          used = 2;
          add(DateToken::kYear2);
        } else {
          add(DateToken::kDayOfYear);
        }
        break;
      case 'h':
        used = std::min<size_t>(run, 2);
        add(used == 1 ? DateToken::kHour : DateToken::kHour2);
        break;
      case 'n':
        used = std::min<size_t>(run, 2);
        add(used == 1 ? DateToken::kMinute : DateToken::kMinute2);
        break;
      case 's':
        used = std::min<size_t>(run, 2);
        add(used == 1 ? DateToken::kSecond : DateToken::kSecond2);
        break;
      case 't':
        if (run >= 5) {
          used = 5;
          add(DateToken::kLongTime);
        } else {
          used = 1;
          tokens.push_back(DateToken{DateToken::kLiteral, std::string(1, c)});
        }
        break;
      case 'c':
        used = 1;
        add(DateToken::kGeneral);
        break;
      case '/':
        used = 1;
        add(DateToken::kDateSep);
        break;
      case ':':
        used = 1;
        add(DateToken::kTimeSep);
        break;
      default:
        // Takes the whole UTF-8 character so that its bytes stay together in one token.
        used = CharLength(pic, i);
        tokens.push_back(DateToken{DateToken::kLiteral, std::string(pic.substr(i, used))});
        break;
    }
    i += used;
  }
  // "m" and "mm" right after an hour or right before seconds are minutes.
  auto isTimeSeparatorOrLiteral = [](const DateToken& t) {
    return t.kind == DateToken::kLiteral || t.kind == DateToken::kTimeSep;
  };
  // The nearest real token on the left decides first, then the one on the right. In "dd.mm.yyyy
  // hh:mm" the first "mm" has a day and a year beside it and stays a month; the second follows the
  // hour and becomes minutes.
  for (size_t i = 0; i < tokens.size(); ++i) {
    DateToken& t = tokens[i];
    if (t.kind != DateToken::kMonth && t.kind != DateToken::kMonth2) continue;
    bool minute = false;
    // Runs from i - 1 down to 0; the test before the decrement keeps the unsigned index from
    // wrapping.
    for (size_t j = i; j-- > 0;) {
      if (isTimeSeparatorOrLiteral(tokens[j])) continue;
      minute = tokens[j].kind == DateToken::kHour || tokens[j].kind == DateToken::kHour2;
      break;
    }
    for (size_t j = i + 1; !minute && j < tokens.size(); ++j) {
      if (isTimeSeparatorOrLiteral(tokens[j])) continue;
      minute = tokens[j].kind == DateToken::kSecond || tokens[j].kind == DateToken::kSecond2;
      break;
    }
    if (minute) t.kind = t.kind == DateToken::kMonth ? DateToken::kMinute : DateToken::kMinute2;
  }
  return tokens;
}

// Declared ahead because it and GeneralDate call each other.
std::string FormatDateWith(double serial, std::string_view pic, int depth);

std::string GeneralDate(double serial, int depth) {
  const NumberFormat& f = UserFormat();
  const detail::DateParts p = detail::SplitSerial(serial);
  const bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
  // A time on day 0 is taken as a time without a date, so 0.5 shows only noon. Serial 0 itself has
  // no time and shows as a date.
  if (p.day == 0 && hasTime) return FormatDateWith(serial, f.longTime, depth + 1);
  if (!hasTime) return FormatDateWith(serial, f.shortDate, depth + 1);
  return FormatDateWith(serial, f.shortDate, depth + 1) + " " +
         FormatDateWith(serial, f.longTime, depth + 1);
}

std::string FormatDateWith(double serial, std::string_view pic, int depth) {
  const NumberFormat& f = UserFormat();
  // A user picture that names itself must not recurse for ever.
  if (depth > 4) Raise(errInvalidCall);
  const detail::DateParts p = detail::SplitSerial(serial);
  const std::vector<DateToken> tokens = ParseDatePicture(pic);
  bool twelveHour = false;
  for (const auto& t : tokens) {
    // A marker anywhere in the picture switches its hours to the twelve-hour clock, even those
    // that stand before it.
    if (t.kind >= DateToken::kAmPmUpper && t.kind <= DateToken::kAmPmUser) twelveHour = true;
  }
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const int hour = twelveHour ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
  const bool pm = p.hour >= 12;
  // Sunday is 0, so the day name tables of the user format have to begin with Sunday.
  const int weekday0 = detail::WeekdaySunday0(p.day);
  std::string out;
  for (const auto& t : tokens) {
    switch (t.kind) {
      case DateToken::kLiteral: out += t.text; break;
      case DateToken::kDay: out += std::to_string(p.mday); break;
      case DateToken::kDay2: out += TwoDigits(p.mday); break;
      case DateToken::kDayAbbrev: out += f.dayAbbrev[static_cast<size_t>(weekday0)]; break;
      case DateToken::kDayName: out += f.dayNames[static_cast<size_t>(weekday0)]; break;
      case DateToken::kShortDate: out += FormatDateWith(serial, f.shortDate, depth + 1); break;
      case DateToken::kLongDate: out += FormatDateWith(serial, f.longDate, depth + 1); break;
      case DateToken::kWeekday: out += std::to_string(weekday0 + 1); break;
      case DateToken::kWeek: {
        // Week 1 is the one that holds 1 January, and a new week starts each Sunday. For 5 March
        // 2026 the year began on a Thursday, offset 4, and 63 days have passed: 67 / 7 is 9, so
        // week 10.
        const std::int64_t jan1 = detail::DayNumber(p.year, 1, 1);
        const int offset = detail::WeekdaySunday0(jan1);
        out += std::to_string((p.day - jan1 + offset) / 7 + 1);
        break;
      }
      case DateToken::kMonth: out += std::to_string(p.month); break;
      case DateToken::kMonth2: out += TwoDigits(p.month); break;
      case DateToken::kMonthAbbrev: out += f.monthAbbrev[static_cast<size_t>(p.month - 1)]; break;
      case DateToken::kMonthName: out += f.monthNames[static_cast<size_t>(p.month - 1)]; break;
      // Whole-number division groups the months by three: May gives 4 / 3 + 1, the second quarter.
      case DateToken::kQuarter: out += std::to_string((p.month - 1) / 3 + 1); break;
      case DateToken::kDayOfYear:
        out += std::to_string(p.day - detail::DayNumber(p.year, 1, 1) + 1);
        break;
      case DateToken::kYear2: out += TwoDigits(p.year % 100); break;
      case DateToken::kYear4: out += std::to_string(p.year); break;
      case DateToken::kHour: out += std::to_string(hour); break;
      case DateToken::kHour2: out += TwoDigits(hour); break;
      case DateToken::kMinute: out += std::to_string(p.minute); break;
      case DateToken::kMinute2: out += TwoDigits(p.minute); break;
      case DateToken::kSecond: out += std::to_string(p.second); break;
      case DateToken::kSecond2: out += TwoDigits(p.second); break;
      case DateToken::kLongTime: out += FormatDateWith(serial, f.longTime, depth + 1); break;
      // Passes depth on unchanged because GeneralDate adds the level itself.
      case DateToken::kGeneral: out += GeneralDate(serial, depth); break;
      case DateToken::kAmPmUpper: out += pm ? "PM" : "AM"; break;
      case DateToken::kAmPmLower: out += pm ? "pm" : "am"; break;
      case DateToken::kApUpper: out += pm ? "P" : "A"; break;
      case DateToken::kApLower: out += pm ? "p" : "a"; break;
      case DateToken::kAmPmUser: out += pm ? f.pm : f.am; break;
      case DateToken::kDateSep: out += f.dateSeparator; break;
      case DateToken::kTimeSep: out += f.timeSeparator; break;
    }
  }
  return out;
}

}  // namespace

std::string Format(double value, std::string_view picture) {
  Checked(value);
  const NumberFormat& f = UserFormat();
  if (picture.empty() || IEquals(picture, "General Number")) return CStr(value);
  if (IsDateName(picture)) return FormatDate(value, picture);
  // The user's currency picture goes through Format again, so it may have sections of its own for
  // negatives and zero.
  if (IEquals(picture, "Currency")) return Format(value, f.currencyFormat);
  if (IEquals(picture, "Fixed")) return Format(value, "0.00");
  if (IEquals(picture, "Standard")) return Format(value, "#,##0.00");
  if (IEquals(picture, "Percent")) return Format(value, "0.00%");
  if (IEquals(picture, "Scientific")) return Format(value, "0.00E+00");
  if (IEquals(picture, "True/False")) return value != 0 ? f.trueName : f.falseName;

  // The names above must be settled first: "Currency", "Standard" and "Fixed" contain date letters
  // and no digit placeholder, so this test would take them for date pictures.
  if (LooksLikeDatePicture(picture)) return FormatDate(value, picture);

  const std::vector<std::string_view> sections = SplitSections(picture);
  std::string_view section = sections[0];
  bool autoMinus = value < 0;
  // The second section serves negatives and the third zero; an empty or absent one falls back to
  // the first. The choice goes by the value before rounding, so -0.001 in "0.00;(0.00)" shows zero
  // in brackets.
  if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
  } else if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    // The section shows the sign in its own way: -5 in "0.00;(0.00)" has brackets and no minus.
    autoMinus = false;
  }
  if (section.empty()) return CStr(value);
  return FormatNumberSection(value, section, autoMinus);
}

std::string FormatDate(double serial, std::string_view picture) {
  const NumberFormat& f = UserFormat();
  if (picture.empty() || IEquals(picture, "General Date")) return GeneralDate(serial, 0);
  // Pictures from the user format start at level 1, as if a caller's picture had named them.
  if (IEquals(picture, "Long Date")) return FormatDateWith(serial, f.longDate, 1);
  if (IEquals(picture, "Medium Date")) return FormatDateWith(serial, f.mediumDate, 1);
  if (IEquals(picture, "Short Date")) return FormatDateWith(serial, f.shortDate, 1);
  if (IEquals(picture, "Long Time")) return FormatDateWith(serial, f.longTime, 1);
  if (IEquals(picture, "Medium Time")) return FormatDateWith(serial, f.mediumTime, 1);
  if (IEquals(picture, "Short Time")) return FormatDateWith(serial, f.shortTime, 1);
  // Text that matches no name is read as a picture, with unknown letters shown as they are.
  return FormatDateWith(serial, picture, 0);
}

}  // namespace vb
