#pragma once
// Dates and times as the classic date serial: a double whose whole part
// counts days from 30 December 1899 (day 0) and whose fraction is the time
// of day. Before day 0 the whole part counts back and the fraction still
// adds the time of day (-1.25 is 29 December 1899, 06:00), as the classic
// runtime stores it. Valid years are 100..9999: building a date outside them raises error 5,
// reading a serial outside them raises 6.
#include <cstdint>
#include <optional>
#include <string_view>

namespace vb {

enum VbDayOfWeek : int {
  vbUseSystemDayOfWeek = 0,  // the German week: Monday
  vbSunday = 1,
  vbMonday = 2,
  vbTuesday = 3,
  vbWednesday = 4,
  vbThursday = 5,
  vbFriday = 6,
  vbSaturday = 7,
};

// The classic overflow of month and day: month 13 is January of the next
// year, day 0 is the last day of the previous month, day 32 runs on.
// Years 0..29 are 2000..2029 and 30..99 are 1930..1999.
double DateSerial(int year, int month, int day);
// The time as a fraction of a day; hours, minutes and seconds run over
// (TimeSerial(25, 0, 0) is one day and one hour).
double TimeSerial(int hour, int minute, int second);

int Year(double serial);
int Month(double serial);
int Day(double serial);
int Hour(double serial);
int Minute(double serial);
int Second(double serial);
// 1..7 counted from `firstDay` (1 = Sunday by default, as the classic one).
int Weekday(double serial, VbDayOfWeek firstDay = vbSunday);

// Adds `number` (truncated toward zero) units of `interval`: "yyyy" years,
// "q" quarters, "m" months (the day is cut back to the end of a shorter
// month), "y"/"d"/"w" days, "ww" weeks, "h" hours, "n" minutes, "s"
// seconds. Another interval -> 5.
double DateAdd(std::string_view interval, double number, double serial);

// The clock: the local date and time now, today's date (no fraction), and
// the seconds since midnight. Tests fix the clock with a serial;
// std::nullopt returns to the system clock.
double Now();
double Date();
double Time();
double Timer();
void SetClockForTesting(std::optional<double> serial);

// A date text in the user's short date order and separator ("05.03.2026",
// "5.3.26"), ISO "2026-03-05", each optionally followed by a time
// "hh:nn[:ss]", or a time alone. Not a date -> error 13.
double CDate(std::string_view text);
bool IsDate(std::string_view text);

// Seconds since 1970-01-01 UTC as a serial of the local date and time.
double FromUnixTime(std::int64_t seconds);

namespace detail {
// The classic range: 1 January 100 to 31 December 9999.
constexpr double kMinSerial = -657434;
constexpr double kMaxSerial = 2958465;
// A serial taken apart; the time is rounded to the nearest second.
struct DateParts {
  std::int64_t day = 0;  // the serial of the date alone
  int year = 0, month = 0, mday = 0;
  int hour = 0, minute = 0, second = 0;
};
DateParts SplitSerial(double serial);  // outside the classic range -> 6
// The serial of a day number and the seconds of that day.
double Compose(std::int64_t day, std::int64_t secondsOfDay);
std::int64_t DayNumber(int year, int month, int day);
int DaysInMonth(int year, int month);
int WeekdaySunday0(std::int64_t day);  // 0 = Sunday
}  // namespace detail

}  // namespace vb
