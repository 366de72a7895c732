/*
 * Checks Format and FormatDate against literal expected strings, mostly in tables of value,
 * picture and output. Unless a test installs a UserFormatScope, the expectations rest on the
 * German default settings: a comma as decimal mark, a point between thousands. Those settings are
 * one process-wide value, so a test that changes them has to put them back or it moves the results
 * of later tests. Error cases run a lambda through ErrorOf and compare what it gives with a vb
 * error constant. Non-ASCII output is spelled as UTF-8 byte escapes.
 */
#include "platform/vbformat.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vblocale.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;

struct FormatCase {
  double value;
  const char* picture;
  const char* out;
};

// EXPECT rather than ASSERT lets the rest of a table run after a failing row, and the streamed
// value and picture tell which row it was.
void ExpectFormats(const std::vector<FormatCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Format(c.value, c.picture), c.out) << c.value << " with \"" << c.picture << '"';
  }
}

// 2.5 separates this rule from rounding to even, which would give 2. The carry must be done before
// the digits are laid out: 9.995 grows a digit to "10,00", and 999.5 becomes 1000 and only then
// needs a thousands mark.
TEST(Format, RoundsHalvesAwayFromZero) {
  ExpectFormats({{2.5, "0", "3"},
                 {3.5, "0", "4"},
                 {-2.5, "0", "-3"},
                 {0.125, "0.00", "0,13"},
                 {-0.25, "#0.0", "-0,3"},
                 {0.25, "#0.0", "0,3"},
                 {0.5, "#", "1"},
                 {0.4, "#", ""},
                 {9.995, "0.00", "10,00"},
                 {999.5, "#,##0", "1.000"}});
}

// The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
// "1,00".
TEST(Format, RoundsTheDecimalValueNotItsBinaryNeighbour) {
  // The classic Format works on the 15-digit decimal form of the double.
  ExpectFormats({{2.675, "0.00", "2,68"},
                 {1.005, "0.00", "1,01"},
                 {1.15 * 100, "0", "115"},
                 {0.285, "0.00", "0,29"}});
}

// A "#" in the units place prints nothing for a zero whole part, hence ",50" where "#,##0.00"
// gives "0,50". "#0." has no decimals, so 12.5 rounds to 13, yet the mark stays.
TEST(Format, PricePictures) {
  ExpectFormats({{1234.5, "#,##0.00", "1.234,50"},
                 {1234, "#,###.", "1.234,"},
                 {0.5, "#,###.00", ",50"},
                 {0, "#,###.00", ",00"},
                 {0, "#,###.", ","},
                 {0.5, "#,##0.00", "0,50"},
                 {1234, "#,##0.", "1.234,"},
                 {1234567.891, "#,##0.00", "1.234.567,89"},
                 {-1234.5, "#,##0.00", "-1.234,50"},
                 {-1234567, "#,##0", "-1.234.567"},
                 {123, "#,##0.00", "123,00"},
                 {1e20, "#,##0", "100.000.000.000.000.000.000"},
                 {12.5, "#0.", "13,"},
                 {12.5, "#0.00", "12,50"}});
}

// A literal between placeholders does not split the number: 1234.5 rounds to 1235, whose digits
// fill "00 00" from the right as "12 35". An escaped "%" is text and does not scale, and the "0"
// in "0 mm" keeps that picture numeric in spite of its date letters.
TEST(Format, PaddingAndLiterals) {
  ExpectFormats({{5, "00", "05"},
                 {5, "  00", "  05"},
                 {7, "00 ", "07 "},
                 {7, "000", "007"},
                 {1234, "00", "1234"},
                 {12345678, "00000000", "12345678"},
                 {1234.5, "00 00", "12 35"},
                 {5, "\"Pos \"00", "Pos 05"},
                 {5, "0 mm", "5 mm"},
                 {5, "\\#0", "#5"},
                 {12.34, "0.0 \\%", "12,3 %"},
                 {0, "0", "0"},
                 {0, "#", ""},
                 {0.05, "#0.0", "0,1"}});
}

TEST(Format, OptionalDecimalsKeepTheDecimalMark) {
  ExpectFormats({{1.5, "#.##", "1,5"},
                 {1, "#.##", "1,"},
                 {1.25, "0.0#", "1,25"},
                 {1.2, "0.0#", "1,2"},
                 {1.234, "0.0#", "1,23"}});
}

// In "#,##0," the first comma groups and the last one divides: 1234567 becomes 1234.567 and prints
// as "1.235". A mantissa that rounds up to 10 is shifted again, so 9.996 gives "1,00E+01". "E-"
// writes a sign for negative exponents only.
TEST(Format, PercentScalingAndExponent) {
  ExpectFormats({{0.256, "0.0%", "25,6%"},
                 {0.5, "0%", "50%"},
                 {0.12345, "##0.00%", "12,35%"},
                 {1234567, "#,##0,", "1.235"},
                 {1234.5, "0.00E+00", "1,23E+03"},
                 {0.000123, "0.0E-00", "1,2E-04"},
                 {12345, "0.0E+0", "1,2E+4"},
                 {9.996, "0.00E+00", "1,00E+01"},
                 {0, "0.00E+00", "0,00E+00"},
                 {-1234.5, "0.00e-00", "-1,23e03"}});
}

// A negative section brings its own sign, as "(5)" shows, while an empty one falls back to the
// first section and keeps the minus. A semicolon inside quotes does not end a section.
TEST(Format, Sections) {
  ExpectFormats({{5, "0;(0)", "5"},
                 {-5, "0;(0)", "(5)"},
                 {0, "0;(0);\\N\\u\\l\\l", "Null"},
                 {0, "0;-0;", "0"},
                 {-5, "0;;z", "-5"},
                 {-5, "0.0;\"minus \"0.0", "minus 5,0"},
                 {3, "\"a;b\"0", "a;b3"}});
}

// The sign is settled after rounding: -0.4 through "0" is 0 and prints no minus.
TEST(Format, ValueRoundedToZeroShowsNoMinus) {
  ExpectFormats({{-0.001, "0.00", "0,00"}, {-0.4, "0", "0"}, {-0.001, "#,###.00", ",00"}});
}

TEST(Format, GeneralAndNamedForms) {
  ExpectFormats({{1234.5, "", "1234,5"},
                 {0.5, "", "0,5"},
                 {1e16, "", "1E+16"},
                 {1234.5, "General Number", "1234,5"},
                 {1234.5, "Standard", "1.234,50"},
                 {1234.5, "Fixed", "1234,50"},
                 {0.125, "Percent", "12,50%"},
                 {1234.5, "Scientific", "1,23E+03"},
                 {1234.5, "Currency", "1.234,50 \xE2\x82\xAC"},
                 {-3, "currency", "-3,00 \xE2\x82\xAC"},
                 {1, "True/False", "Wahr"},
                 {0, "True/False", "Falsch"}});
}

// The scope lasts to the end of the test body, so the former settings return even when an
// expectation fails. The English currency picture has a negative section in parentheses, so no
// minus appears.
TEST(Format, EnglishSeparators) {
  vb::UserFormatScope english(vb::EnglishFormat());
  ExpectFormats({{1234.5, "#,##0.00", "1,234.50"},
                 {0.5, "#,###.00", ".50"},
                 {1234, "#,###.", "1,234."},
                 {1234.5, "", "1234.5"},
                 {1234.5, "Currency", "$1,234.50"},
                 {-1234.5, "Currency", "($1,234.50)"}});
}

TEST(Format, InfinityIsAnError) {
  EXPECT_EQ(ErrorOf([] { vb::Format(std::numeric_limits<double>::infinity(), "0"); }), vb::errOverflow);
}

// The rows for "m" depend on its neighbours: minutes in "hh:mm" and "mm:ss", the month in
// "dd.mm.yy". General Date drops the time at midnight and the date on day 0. For -1.25 the
// fraction still counts forward: day -1 is 29 December, and 0.25 is 06:00.
TEST(FormatDate, Pictures) {
  const double d = vb::DateSerial(2026, 3, 5);  // a Thursday
  // A serial counts days, so a time of day is added as a fraction.
  const double t = d + vb::TimeSerial(14, 7, 9);
  const struct {
    double serial;
    const char* picture;
    const char* out;
  } cases[] = {{d, "DD/MMMM YYYY", "05.M\xC3\xA4rz 2026"},
               {d, "Short Date", "05.03.2026"},
               {d, "dd.mm.yy", "05.03.26"},
               {d, "DD.MM.YYYY", "05.03.2026"},
               {d, "DDMMYY", "050326"},
               {d, "YYYYMMDD", "20260305"},
               {d, "d.m.yyyy", "5.3.2026"},
               {d, "mmm", "Mrz"},
               {d, "ddd dddd", "Do Donnerstag"},
               {d, "q y w ww", "1 64 5 10"},
               {d, "Long Date", "Donnerstag, 5. M\xC3\xA4rz 2026"},
               {d, "ddddd", "05.03.2026"},
               {t, "hh:nn:ss", "14:07:09"},
               {t, "h:n:s", "14:7:9"},
               {t, "hh:mm", "14:07"},
               {t, "mm:ss", "07:09"},
               {t, "Short Time", "14:07"},
               {t, "Long Time", "14:07:09"},
               {t, "ttttt", "14:07:09"},
               {t, "General Date", "05.03.2026 14:07:09"},
               {t, "c", "05.03.2026 14:07:09"},
               {t, "", "05.03.2026 14:07:09"},
               {d, "General Date", "05.03.2026"},
               {vb::TimeSerial(6, 30, 0), "General Date", "06:30:00"},
               {t, "hh:nn AM/PM", "02:07 PM"},
               {t, "h am/pm", "2 pm"},
               {t, "h A/P", "2 P"},
               {vb::TimeSerial(0, 15, 0), "h:nn AMPM", "12:15 AM"},
               {d, "\"am \"dd", "am 05"},
               {d, "\\d\\a\\y d", "day 5"},
               {0, "dd.mm.yyyy", "30.12.1899"},
               {-1.25, "dd.mm.yyyy hh:nn", "29.12.1899 06:00"},
               {vb::DateSerial(2024, 12, 31), "dd/mm/yyyy", "31.12.2024"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vb::FormatDate(c.serial, c.picture), c.out) << c.serial << " \"" << c.picture << '"';
  }
}

// 0.9999999 of a day is about 86399.99 seconds, which rounds to 86400, so the carry has to reach
// the date as well. 10.4 seconds lies below the half and stays 10.
TEST(FormatDate, RoundsTheTimeToTheSecond) {
  const double almostMidnight = vb::DateSerial(2026, 3, 5) + 0.9999999;
  EXPECT_EQ(vb::FormatDate(almostMidnight, "dd.mm.yyyy hh:nn:ss"), "06.03.2026 00:00:00");
  const double halfSecond = vb::DateSerial(2026, 3, 5) + 10.4 / 86400;
  EXPECT_EQ(vb::FormatDate(halfSecond, "ss"), "10");
}

TEST(FormatDate, FollowsTheUserFormat) {
  vb::UserFormatScope english(vb::EnglishFormat());
  const double d = vb::DateSerial(2026, 3, 5);
  EXPECT_EQ(vb::FormatDate(d, "Short Date"), "3/5/2026");
  EXPECT_EQ(vb::FormatDate(d, "DD/MMMM YYYY"), "05/March 2026");
  EXPECT_EQ(vb::FormatDate(d, "Long Date"), "Thursday, March 5, 2026");
  EXPECT_EQ(vb::FormatDate(d + vb::TimeSerial(14, 7, 9), "Long Time"), "2:07:09 PM");
}

// These pictures hold date letters and neither "0" nor "#", which sends Format down the date path.
TEST(FormatDate, NumbersFormatAsDatesWithDatePictures) {
  const double t = vb::DateSerial(2026, 3, 5) + vb::TimeSerial(14, 7, 9);
  EXPECT_EQ(vb::Format(t, "Short Date"), "05.03.2026");
  EXPECT_EQ(vb::Format(t, "hh:nn:ss"), "14:07:09");
  EXPECT_EQ(vb::Format(t, "dd/mm/yyyy"), "05.03.2026");
}

// 3e6 days after the base date falls past the year 10000, and -7e5 days falls before the year 1.
TEST(FormatDate, OutsideTheClassicRangeIsOverflow) {
  EXPECT_EQ(ErrorOf([] { vb::FormatDate(3e6, "dd"); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::FormatDate(-7e5, "dd"); }), vb::errOverflow);
}

// "ddddd" itself stands for the short date, so a short date defined as "ddddd" would expand into
// itself without end. Serial 1 is a valid date, which leaves the picture as the cause of the
// error.
TEST(FormatDate, SelfReferringUserPictureIsAnErrorNotARecursion) {
  vb::NumberFormat f;
  f.shortDate = "ddddd";
  vb::UserFormatScope scope(f);
  EXPECT_EQ(ErrorOf([] { vb::FormatDate(1, "Short Date"); }), vb::errInvalidCall);
}

}  // namespace
