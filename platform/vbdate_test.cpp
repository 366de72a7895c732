/*
 * Exercises the date serials of the vb namespace: building them from parts, taking them apart,
 * adding intervals, and reading them from text or from Unix time. A serial is a double that counts
 * days from 30 December 1899, with the time of day in its fraction. The clock and the TZ variable
 * are shared by the whole process, so two scope guards set them for one block and undo the change
 * at its end. Failing calls go through ErrorOf, whose result is compared with the classic error
 * numbers.
 */
#include "platform/vbdate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/vberror.h"
#include "platform/vblocale.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;

// Fixes the clock for one test and gives the system clock back after it.
class FixedClock {
 public:
  explicit FixedClock(double serial) { vb::SetClockForTesting(serial); }
  // Runs on every way out of the scope, so a failed check cannot leave a frozen clock to the next
  // test.
  ~FixedClock() { vb::SetClockForTesting(std::nullopt); }
};

// Sets the time zone for one test.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    // The text is copied because the pointer from getenv may go stale once setenv changes the
    // variable.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", tz, 1);
    // The C library reads TZ again only when told to, so each change of the variable is followed
    // by tzset.
    tzset();
  }
  ~TimeZone() {
    // A variable that was not set before has to be removed again, not set to some text; the
    // optional keeps the two cases apart.
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST(DateSerial, DayZeroAndKnownDays) {
  EXPECT_EQ(vb::DateSerial(1899, 12, 30), 0);
  EXPECT_EQ(vb::DateSerial(1899, 12, 31), 1);
  EXPECT_EQ(vb::DateSerial(1899, 12, 29), -1);
  EXPECT_EQ(vb::DateSerial(1900, 1, 1), 2);
  EXPECT_EQ(vb::DateSerial(1900, 3, 1), 61);  // 1900 was no leap year
  EXPECT_EQ(vb::DateSerial(1970, 1, 1), 25569);
  EXPECT_EQ(vb::DateSerial(2026, 3, 5), 46086);
  // The two ends of the accepted range. The error 5 test below steps one day past each of them.
  EXPECT_EQ(vb::DateSerial(100, 1, 1), -657434);
  EXPECT_EQ(vb::DateSerial(9999, 12, 31), 2958465);
}

TEST(DateSerial, MonthsAndDaysRunOver) {
  // Month 0 is December of the year before and day 0 the last day of the month before. In the last
  // row the expected side rolls over too: month -12 of 2026 and month 0 of 2025 are both December
  // 2024.
  const struct {
    int y, m, d;
    int ey, em, ed;
  } cases[] = {{2026, 13, 1, 2027, 1, 1},   {2026, 0, 1, 2025, 12, 1},
               {2026, -1, 1, 2025, 11, 1},  {2026, 25, 1, 2028, 1, 1},
               {2026, 3, 0, 2026, 2, 28},   {2024, 3, 0, 2024, 2, 29},
               {2026, 1, 32, 2026, 2, 1},   {2026, 1, -1, 2025, 12, 30},
               {2026, 12, 365, 2027, 11, 30}, {2026, -12, 1, 2025, 0, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(vb::DateSerial(c.y, c.m, c.d), vb::DateSerial(c.ey, c.em, c.ed))
        << c.y << "-" << c.m << "-" << c.d;
  }
}

// Years 0 to 29 belong to the 2000s and 30 to 99 to the 1900s; the cases sit on both sides of that
// split.
TEST(DateSerial, TwoDigitYears) {
  EXPECT_EQ(vb::Year(vb::DateSerial(0, 1, 1)), 2000);
  EXPECT_EQ(vb::Year(vb::DateSerial(29, 1, 1)), 2029);
  EXPECT_EQ(vb::Year(vb::DateSerial(30, 1, 1)), 1930);
  EXPECT_EQ(vb::Year(vb::DateSerial(99, 12, 31)), 1999);
}

TEST(DateSerial, OutsideTheClassicRangeIsError5) {
  EXPECT_EQ(ErrorOf([] { vb::DateSerial(10000, 1, 1); }), vb::errInvalidCall);
  // The range applies to the date after the roll-over, not to the arguments: this one lands on 1
  // January 10000.
  EXPECT_EQ(ErrorOf([] { vb::DateSerial(9999, 12, 32); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::DateSerial(100, 1, 0); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::DateSerial(-5, 1, 1); }), vb::errInvalidCall);
}

TEST(DateParts, ReadBackWhatDateSerialBuilt) {
  for (int y : {100, 1600, 1800, 1899, 1900, 2000, 2024, 2026, 9999}) {
    for (int m : {1, 2, 7, 12}) {
      // Days stop at 28 so that each one exists in February too.
      for (int d : {1, 15, 28}) {
        const double s = vb::DateSerial(y, m, d);
        ASSERT_EQ(vb::Year(s), y);
        ASSERT_EQ(vb::Month(s), m);
        ASSERT_EQ(vb::Day(s), d);
      }
    }
  }
}

TEST(TimeSerial, FractionsOfADay) {
  EXPECT_DOUBLE_EQ(vb::TimeSerial(12, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(vb::TimeSerial(25, 0, 0), 1 + 1.0 / 24);
  EXPECT_DOUBLE_EQ(vb::TimeSerial(0, 90, 0), 1.5 / 24);
  EXPECT_DOUBLE_EQ(vb::TimeSerial(0, 0, 86400), 1);
  const double t = vb::DateSerial(2026, 3, 5) + vb::TimeSerial(14, 7, 9);
  EXPECT_EQ(vb::Hour(t), 14);
  EXPECT_EQ(vb::Minute(t), 7);
  EXPECT_EQ(vb::Second(t), 9);
  EXPECT_EQ(vb::Day(t), 5);
  // A second before day 0 is the evening of the day before.
  const double before = vb::TimeSerial(0, 0, -1);
  // The serial has to be about -1.99999. A plain -0.00001 would read as one second past midnight
  // on day 0.
  EXPECT_EQ(vb::Day(before), 29);
  EXPECT_EQ(vb::Hour(before), 23);
  EXPECT_EQ(vb::Second(before), 59);
}

TEST(DateParts, NegativeSerialsKeepTheTimeOfDay) {
  EXPECT_EQ(vb::Day(-1.25), 29);
  EXPECT_EQ(vb::Hour(-1.25), 6);
  EXPECT_EQ(vb::Day(-0.5), 30);
  EXPECT_EQ(vb::Hour(-0.5), 12);
  EXPECT_EQ(ErrorOf([] { vb::Year(3e6); }), vb::errOverflow);
}

TEST(Weekday, CountsFromTheChosenDay) {
  const double thursday = vb::DateSerial(2026, 3, 5);
  EXPECT_EQ(vb::Weekday(thursday), 5);
  EXPECT_EQ(vb::Weekday(thursday, vb::vbMonday), 4);
  EXPECT_EQ(vb::Weekday(thursday, vb::vbUseSystemDayOfWeek), 4);
  EXPECT_EQ(vb::Weekday(thursday, vb::vbThursday), 1);
  EXPECT_EQ(vb::Weekday(0), 7);  // 30 December 1899 was a Saturday
  EXPECT_EQ(vb::Weekday(-1), 6);
  // The time of day is cut off, not rounded up into Friday.
  EXPECT_EQ(vb::Weekday(thursday + 0.9), 5);
}

// Month, quarter and year steps keep the day but stop at the end of a shorter month. A fractional
// count is cut, so 1.9 days add one. The last row steps from 06:00 on day 0 to 06:00 on day -1,
// which is -1.25 and not the arithmetic -0.75.
TEST(DateAdd, Intervals) {
  const double t = vb::TimeSerial(14, 7, 9);
  const struct {
    const char* interval;
    double n;
    double from;
    double out;
  } cases[] = {
      {"m", 1, vb::DateSerial(2026, 1, 31), vb::DateSerial(2026, 2, 28)},
      {"m", 1, vb::DateSerial(2024, 1, 31), vb::DateSerial(2024, 2, 29)},
      {"m", -2, vb::DateSerial(2026, 1, 15), vb::DateSerial(2025, 11, 15)},
      {"yyyy", 1, vb::DateSerial(2024, 2, 29), vb::DateSerial(2025, 2, 28)},
      {"q", 1, vb::DateSerial(2026, 11, 30), vb::DateSerial(2027, 2, 28)},
      {"d", -1, vb::DateSerial(2026, 3, 1), vb::DateSerial(2026, 2, 28)},
      {"y", 1, vb::DateSerial(2026, 3, 1), vb::DateSerial(2026, 3, 2)},
      {"ww", 2, vb::DateSerial(2026, 3, 1), vb::DateSerial(2026, 3, 15)},
      {"D", 1.9, vb::DateSerial(2026, 3, 1), vb::DateSerial(2026, 3, 2)},
      {"m", 1, vb::DateSerial(2026, 1, 31) + t, vb::DateSerial(2026, 2, 28) + t},
      {"h", 10, vb::DateSerial(2026, 3, 5) + t, vb::DateSerial(2026, 3, 6) + vb::TimeSerial(0, 7, 9)},
      {"n", -8, vb::DateSerial(2026, 3, 5) + t, vb::DateSerial(2026, 3, 5) + vb::TimeSerial(13, 59, 9)},
      {"s", 51, vb::DateSerial(2026, 3, 5) + t, vb::DateSerial(2026, 3, 5) + vb::TimeSerial(14, 8, 0)},
      {"d", -1, 0.25, -1.25},
  };
  for (const auto& c : cases) {
    // The tolerance of 1e-9 days is less than a tenth of a millisecond.
    EXPECT_NEAR(vb::DateAdd(c.interval, c.n, c.from), c.out, 1e-9) << c.interval << " " << c.n;
  }
  EXPECT_EQ(ErrorOf([] { vb::DateAdd("x", 1, 0); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::DateAdd("yyyy", 8000, 46000); }), vb::errInvalidCall);
}

TEST(Clock, TestsCanFixIt) {
  const double fixed = vb::DateSerial(2026, 3, 5) + 0.75;
  {
    // The inner block ends the guard before the system clock is read below.
    FixedClock clock(fixed);
    EXPECT_EQ(vb::Now(), fixed);
    EXPECT_EQ(vb::Date(), vb::DateSerial(2026, 3, 5));
    EXPECT_DOUBLE_EQ(vb::Time(), 0.75);
    EXPECT_DOUBLE_EQ(vb::Timer(), 64800);
  }
  // Back on the system clock, which agrees with the Unix clock.
  const double now = vb::Now();
  // One minute of slack, as the two clocks are read one after the other.
  EXPECT_NEAR(now, vb::FromUnixTime(std::time(nullptr)), 1.0 / 24 / 60);
  EXPECT_GE(vb::Year(now), 2024);
}

TEST(FromUnixTime, LocalTime) {
  {
    TimeZone tz("UTC0");
    EXPECT_DOUBLE_EQ(vb::FromUnixTime(0), 25569);
    EXPECT_DOUBLE_EQ(vb::FromUnixTime(1772668800 + 3600), vb::DateSerial(2026, 3, 5) + 1.0 / 24);
  }
  {
    // A POSIX rule counts hours west of Greenwich as positive, so -1 means one hour ahead of UTC.
    TimeZone tz("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_DOUBLE_EQ(vb::FromUnixTime(0), 25569 + 1.0 / 24);
    // Summer time: two hours ahead of UTC.
    const double july = vb::FromUnixTime(1783036800);  // 2026-07-03 00:00 UTC
    EXPECT_EQ(vb::Hour(july), 2);
    EXPECT_EQ(vb::Day(july), 3);
  }
}

TEST(CDate, ReadsTheShortDateAndIso) {
  // "5.3." and "5.3" take their year from the clock, so those rows hold only while it stands in
  // 2026.
  FixedClock clock(vb::DateSerial(2026, 6, 1));
  const double d = vb::DateSerial(2026, 3, 5);
  const struct {
    const char* in;
    double out;
  } cases[] = {{"05.03.2026", d},
               {"5.3.26", d},
               {" 5.3.2026 ", d},
               {"2026-03-05", d},
               {"5.3.", d},
               {"5.3", d},
               {"05.03.2026 14:07", d + vb::TimeSerial(14, 7, 0)},
               {"2026-03-05 14:07:09", d + vb::TimeSerial(14, 7, 9)},
               {"14:07:09", vb::TimeSerial(14, 7, 9)},
               {"5/3/2026", d},
               {"29.02.2024", vb::DateSerial(2024, 2, 29)},
               {"1.1.30", vb::DateSerial(1930, 1, 1)}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(vb::CDate(c.in), c.out) << '"' << c.in << '"';
    EXPECT_TRUE(vb::IsDate(c.in)) << '"' << c.in << '"';
  }
}

// Text is stricter than the serial functions: DateSerial rolls 31 February over and TimeSerial
// accepts hour 25, but here both are errors.
TEST(CDate, TextThatIsNotADateIsATypeMismatch) {
  for (const char* s : {"", "abc", "31.02.2026", "29.02.2026", "2026-13-01", "00.01.2026",
                        "25:00", "12:60", "05.03.2026x", "05.03.2026 14", "5", "1.2.3.4"}) {
    EXPECT_EQ(ErrorOf([&] { vb::CDate(s); }), vb::errTypeMismatch) << '"' << s << '"';
    EXPECT_FALSE(vb::IsDate(s)) << '"' << s << '"';
  }
}

TEST(CDate, FollowsTheUserOrder) {
  vb::UserFormatScope english(vb::EnglishFormat());
  EXPECT_EQ(vb::CDate("3/5/2026"), vb::DateSerial(2026, 3, 5));
  EXPECT_EQ(vb::CDate("2026-03-05"), vb::DateSerial(2026, 3, 5));
  // A month of 13 is refused, not swapped with the day.
  EXPECT_FALSE(vb::IsDate("13/5/2026"));
}

}  // namespace
