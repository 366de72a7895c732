/*
 * Converts between calendar dates, texts, the system clock and the classic date serial. DayNumber
 * and Compose build a serial from a calendar day and the seconds of that day, and SplitSerial
 * takes one apart; the public functions are combinations of these. Calculations run on whole days
 * and whole seconds in 64 bits, because the fraction of a negative serial runs against the sign
 * and plain addition would go wrong there. The only state kept here is the optional test clock,
 * which Now reads before the system clock, so Date, Time, Timer and date texts without a year
 * follow it.
 */
#include "platform/vbdate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "platform/vberror.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace vb {

namespace detail {

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date (H. Hinnant's
// algorithm), and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // The year is taken to begin in March, so January and February belong to the year before and the
  // leap day falls at its end.
  y -= m <= 2;
  // C++ division truncates toward zero; taking off 399 first makes negative years round down,
  // which keeps yoe in 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // From March on, five months hold 153 days, and this formula gives the days before each month: 0
  // for March, 31 for April, 306 for January.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. 1 January 1970 gives 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this is
  // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year outside the
  // era.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the calendar year they were moved out of.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 30 December 1899 counted from 1 January 1970.
constexpr std::int64_t kDayZero = -25569;

}  // namespace

std::int64_t DayNumber(int year, int month, int day) {
  return DaysFromCivil(year, month, day) - kDayZero;
}

DateParts SplitSerial(double serial) {
  // The range is tested on the whole part, so times on the first and last day are accepted. The
  // test has to come before the cast, which is undefined for NaN and for values too large for the
  // integer.
  if (!std::isfinite(serial) || std::trunc(serial) < kMinSerial ||
      std::trunc(serial) > kMaxSerial) {
    Raise(errOverflow);
  }
  std::int64_t day = static_cast<std::int64_t>(std::trunc(serial));
  // The distance from the whole part is the time of day on both sides of day 0: -1.25 gives day -1
  // and 0.25, which is 06:00.
  const double fraction = std::fabs(serial - std::trunc(serial));
  // The classic runtime shows a time to the nearest second.
  std::int64_t seconds = static_cast<std::int64_t>(std::floor(fraction * 86400.0 + 0.5));
  // A time less than half a second before midnight rounds to 86400 and becomes 00:00:00 of the
  // next day.
  if (seconds >= 86400) {
    seconds -= 86400;
    ++day;
  }
  DateParts p;
  p.day = day;
  CivilFromDays(day + kDayZero, p.year, p.month, p.mday);
  p.hour = static_cast<int>(seconds / 3600);
  p.minute = static_cast<int>(seconds / 60 % 60);
  p.second = static_cast<int>(seconds % 60);
  return p;
}

// The reverse of SplitSerial for whole seconds: day -1 with 21600 seconds gives -1.25.
double Compose(std::int64_t day, std::int64_t secondsOfDay) {
  const double time = static_cast<double>(secondsOfDay) / 86400.0;
  // Before day 0 the fraction still adds the time of day.
  return day < 0 ? static_cast<double>(day) - time : static_cast<double>(day) + time;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  // The month must be 1..12, as it is used directly as an index.
  return kDays[month - 1];
}

int WeekdaySunday0(std::int64_t day) {
  // Day 0 was a Saturday.
  return static_cast<int>(((day + 6) % 7 + 7) % 7);
}

}  // namespace detail

namespace {

using detail::DateParts;

// The static inside the function is created on first use, so the clock can be set or read during
// the start of other static objects.
std::optional<double>& TestClock() {
  static std::optional<double> clock;
  return clock;
}

int WindowYear(int year) {
  if (year >= 0 && year <= 29) return year + 2000;
  if (year >= 30 && year <= 99) return year + 1900;
  return year;
}

double CheckedDate(std::int64_t day, std::int64_t seconds) {
  // A date being built outside the range is an invalid call (5), whereas SplitSerial reports
  // overflow (6) for a serial it is given.
  if (day < detail::kMinSerial || day > detail::kMaxSerial) Raise(errInvalidCall);
  return detail::Compose(day, seconds);
}

std::int64_t SecondsOf(const DateParts& p) { return p.hour * 3600 + p.minute * 60 + p.second; }

// The date of a serial from its year, month and day, keeping the time.
double FromParts(int year, int month, int day, std::int64_t seconds) {
  if (year < 100 || year > 9999) Raise(errInvalidCall);
  return CheckedDate(detail::DayNumber(year, month, day), seconds);
}

// Reads an unsigned number of 1..maxDigits digits.
bool ReadNumber(std::string_view s, size_t& pos, int maxDigits, int& value, int& digits) {
  value = 0;
  digits = 0;
  // Stops after maxDigits and leaves further digits unread, so the caller's next check fails on
  // them: "123:00" read with two digits leaves "3:00". Four digits at most are asked for here, so
  // value cannot overflow.
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && digits < maxDigits) {
    value = value * 10 + (s[pos] - '0');
    ++pos;
    ++digits;
  }
  return digits > 0;
}

void SkipBlanks(std::string_view s, size_t& pos) {
  while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
}

bool ReadSeparator(std::string_view s, size_t& pos, std::string_view userSeparator) {
  // The user's separator is tried first because it may be longer than one character. pos must not
  // be past the end, where substr throws.
  if (!userSeparator.empty() && s.substr(pos, userSeparator.size()) == userSeparator) {
    pos += userSeparator.size();
    return true;
  }
  if (pos < s.size() && (s[pos] == '.' || s[pos] == '/' || s[pos] == '-')) {
    ++pos;
    return true;
  }
  return false;
}

// "hh:nn[:ss]" at pos; the seconds of the day, or nothing.
std::optional<std::int64_t> ParseTime(std::string_view s, size_t& pos) {
  const NumberFormat& f = UserFormat();
  auto sep = [&](size_t& p) {
    if (!f.timeSeparator.empty() && s.substr(p, f.timeSeparator.size()) == f.timeSeparator) {
      p += f.timeSeparator.size();
      return true;
    }
    if (p < s.size() && s[p] == ':') {
      ++p;
      return true;
    }
    return false;
  };
  int h, n, sec = 0, digits;
  // Works on a copy, so pos stays where it was when there is no time.
  size_t p = pos;
  if (!ReadNumber(s, p, 2, h, digits) || !sep(p) || !ReadNumber(s, p, 2, n, digits)) {
    return std::nullopt;
  }
  size_t q = p;
  // The seconds count only when digits follow the separator. In "12:30:" the last mark stays
  // unread, and the caller then rejects the text because of it.
  if (sep(q) && ReadNumber(s, q, 2, sec, digits)) p = q;
  if (h > 23 || n > 59 || sec > 59) return std::nullopt;
  pos = p;
  return h * 3600 + n * 60 + sec;
}

// The order of day, month and year in the user's short date picture.
std::vector<char> DateOrder() {
  std::vector<char> order;
  for (char c : UserFormat().shortDate) {
    // Setting this bit turns an ASCII capital into its small letter. Repeated letters count once,
    // so "dd.mm.yyyy" gives d, m, y.
    const char l = static_cast<char>(c | 0x20);
    if ((l == 'd' || l == 'm' || l == 'y') &&
        std::find(order.begin(), order.end(), l) == order.end()) {
      order.push_back(l);
    }
  }
  if (order.size() != 3) order = {'d', 'm', 'y'};
  return order;
}

std::optional<double> ParseDate(std::string_view text) {
  // The copy must outlive s, which is a view into it.
  const std::string trimmed = Trim(text);
  const std::string_view s = trimmed;
  if (s.empty()) return std::nullopt;
  size_t pos = 0;
  std::optional<std::int64_t> seconds;
  // A time alone.
  {
    size_t p = 0;
    // A time is tried first and yields a serial on day 0. With ":" as the mark, "05.03.2026" fails
    // at the first point and is read as a date below.
    seconds = ParseTime(s, p);
    if (seconds) {
      SkipBlanks(s, p);
      if (p == s.size()) return detail::Compose(0, *seconds);
      return std::nullopt;
    }
  }
  int fields[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  int count = 0;
  int y = 0, m = 0, d = 0;
  if (!ReadNumber(s, pos, 4, fields[0], digits[0])) return std::nullopt;
  count = 1;
  // Four digits and a hyphen are read as ISO whatever the user's date order is.
  if (digits[0] == 4 && pos < s.size() && s[pos] == '-') {
    // ISO year-month-day.
    ++pos;
    if (!ReadNumber(s, pos, 2, m, digits[1]) || pos >= s.size() || s[pos] != '-') {
      return std::nullopt;
    }
    ++pos;
    if (!ReadNumber(s, pos, 2, d, digits[2])) return std::nullopt;
    y = fields[0];
  } else {
    const std::string& sep = UserFormat().dateSeparator;
    while (count < 3) {
      // The separator is taken over only together with a number behind it, so a final mark is left
      // for the check after the loop.
      size_t p = pos;
      if (!ReadSeparator(s, p, sep)) break;
      if (!ReadNumber(s, p, 4, fields[count], digits[count])) break;
      pos = p;
      ++count;
    }
    if (count < 2) return std::nullopt;
    // A trailing separator as in "05.03." is allowed.
    {
      size_t p = pos;
      if (ReadSeparator(s, p, sep) && (p == s.size() || s[p] == ' ')) pos = p;
    }
    const std::vector<char> order = DateOrder();
    bool haveYear = false;
    int fi = 0;
    for (char part : order) {
      // With two fields the year is skipped and the others keep their relative order, so "5.3."
      // under d, m, y is 5 March.
      if (part == 'y' && count == 2) continue;  // day and month of this year
      const int v = fields[fi++];
      if (part == 'd') d = v;
      if (part == 'm') m = v;
      if (part == 'y') {
        // The count of digits decides, not the value: "26" becomes 2026, while "0026" stays 26 and
        // fails the year check below.
        y = digits[fi - 1] <= 2 ? WindowYear(v) : v;
        haveYear = true;
      }
    }
    if (!haveYear) y = Year(Date());
  }
  SkipBlanks(s, pos);
  if (pos < s.size()) {
    seconds = ParseTime(s, pos);
    if (!seconds) return std::nullopt;
    SkipBlanks(s, pos);
    if (pos != s.size()) return std::nullopt;
  }
  // The order matters: the month is checked before DaysInMonth uses it as an index.
  if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > detail::DaysInMonth(y, m)) {
    return std::nullopt;
  }
  return detail::Compose(detail::DayNumber(y, m, d), seconds.value_or(0));
}

double FromLocalTm(const std::tm& t, double extraSeconds) {
  // std::tm counts years from 1900 and months from 0.
  const std::int64_t day = detail::DayNumber(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  const double seconds = t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + extraSeconds;
  return static_cast<double>(day) + seconds / 86400.0;
}

}  // namespace

double DateSerial(int year, int month, int day) {
  std::int64_t y = WindowYear(year);
  // Months run over into the years, days into the months.
  std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
  // Rounds down for months before January: month 0 gives m0 = -1, one year back and December;
  // month -12 gives -13, two years back and December.
  y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  m0 = ((m0 % 12) + 12) % 12;
  if (y < 100 || y > 9999) Raise(errInvalidCall);
  const std::int64_t first = detail::DayNumber(static_cast<int>(y), static_cast<int>(m0 + 1), 1);
  // Day 0 is the day before the first, so DateSerial(2026, 3, 0) is 28 February 2026. CheckedDate
  // tests the range again because the days can carry the date out of it.
  return CheckedDate(first + day - 1, 0);
}

double TimeSerial(int hour, int minute, int second) {
  const std::int64_t total = static_cast<std::int64_t>(hour) * 3600 +
                             static_cast<std::int64_t>(minute) * 60 + second;
  // Rounds down so that the seconds left are 0..86399: a total of -1 gives day -1 and 86399
  // seconds, which is 23:59:59 on 29 December 1899.
  const std::int64_t day = total >= 0 ? total / 86400 : -((86399 - total) / 86400);
  return CheckedDate(day, total - day * 86400);
}

// These six readers share the rounding in SplitSerial, so a moment just before New Year's midnight
// already shows the new year, with hour, minute and second 0.
int Year(double serial) { return detail::SplitSerial(serial).year; }
int Month(double serial) { return detail::SplitSerial(serial).month; }
int Day(double serial) { return detail::SplitSerial(serial).mday; }
int Hour(double serial) { return detail::SplitSerial(serial).hour; }
int Minute(double serial) { return detail::SplitSerial(serial).minute; }
int Second(double serial) { return detail::SplitSerial(serial).second; }

int Weekday(double serial, VbDayOfWeek firstDay) {
  if (firstDay < vbUseSystemDayOfWeek || firstDay > vbSaturday) Raise(errInvalidCall);
  if (firstDay == vbUseSystemDayOfWeek) firstDay = vbMonday;
  const int sunday0 = detail::WeekdaySunday0(detail::SplitSerial(serial).day);
  // With Monday as the first day, Monday gives (1 - 1 + 7) % 7 + 1 = 1 and Sunday (0 - 1 + 7) % 7
  // + 1 = 7.
  return (sunday0 - (firstDay - 1) + 7) % 7 + 1;
}

double DateAdd(std::string_view interval, double number, double serial) {
  const std::string iv = LCase(interval);
  if (!std::isfinite(number)) Raise(errInvalidCall);
  const std::int64_t n = static_cast<std::int64_t>(std::trunc(number));
  const DateParts p = detail::SplitSerial(serial);
  // The time is carried on in whole seconds, so a smaller fraction in the given serial is lost,
  // even when only days are added.
  const std::int64_t seconds = SecondsOf(p);
  if (iv == "yyyy" || iv == "q" || iv == "m") {
    const std::int64_t months = iv == "yyyy" ? n * 12 : (iv == "q" ? n * 3 : n);
    // Months are counted through from year 0. One month after 31 January 2026 is 24312 + 0 + 1 =
    // 24313, which is February 2026, and the day is cut from 31 to 28.
    const std::int64_t total = static_cast<std::int64_t>(p.year) * 12 + (p.month - 1) + months;
    const std::int64_t y = total >= 0 ? total / 12 : -((11 - total) / 12);
    const int m = static_cast<int>(total - y * 12) + 1;
    if (y < 100 || y > 9999) Raise(errInvalidCall);
    const int d = std::min(p.mday, detail::DaysInMonth(static_cast<int>(y), m));
    return FromParts(static_cast<int>(y), m, d, seconds);
  }
  if (iv == "y" || iv == "d" || iv == "w" || iv == "ww") {
    const std::int64_t days = iv == "ww" ? n * 7 : n;
    return CheckedDate(p.day + days, seconds);
  }
  std::int64_t unit = 0;
  if (iv == "h") unit = 3600;
  if (iv == "n") unit = 60;
  if (iv == "s") unit = 1;
  if (unit == 0) Raise(errInvalidCall);
  // Seconds are counted from the start of day 0, which makes steps across it work: 7 hours before
  // -1.25 is -90000, giving day -2 and 82800 seconds, 23:00.
  const std::int64_t total = p.day * 86400 + seconds + n * unit;
  const std::int64_t day = total >= 0 ? total / 86400 : -((86399 - total) / 86400);
  return CheckedDate(day, total - day * 86400);
}

void SetClockForTesting(std::optional<double> serial) { TestClock() = serial; }

double Now() {
  if (TestClock()) return *TestClock();
  const auto now = std::chrono::system_clock::now();
  // Microseconds are kept apart from the whole seconds, as localtime_r knows only the latter;
  // FromLocalTm adds the rest to the fraction.
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  const std::time_t secs = static_cast<std::time_t>(micros / 1000000);
  std::tm local{};
  localtime_r(&secs, &local);
  return FromLocalTm(local, static_cast<double>(micros % 1000000) / 1e6);
}

double Date() { return std::trunc(Now()); }

double Time() {
  // The clock is read once, so the whole part and the fraction belong to the same moment even at
  // midnight.
  const double now = Now();
  return std::fabs(now - std::trunc(now));
}

double Timer() { return Time() * 86400.0; }

double CDate(std::string_view text) {
  const std::optional<double> v = ParseDate(text);
  if (!v) Raise(errTypeMismatch);
  return *v;
}

// Uses the same parser as CDate, so the two agree on what counts as a date.
bool IsDate(std::string_view text) { return ParseDate(text).has_value(); }

double FromUnixTime(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return FromLocalTm(local, 0.0);
}

}  // namespace vb
