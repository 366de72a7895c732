/*
 * Pins down the vb number conversions, checked arithmetic and number texts with tables of inputs
 * and expected results. Rows are streamed into the failure message, so a broken case names its
 * input. Calls that should fail run inside ErrorOf, whose result is compared with the classic
 * error constants. Tests that depend on the user's number format expect the German one unless they
 * open a UserFormatScope first, so a different default format would break several of them.
 * EXPECT_EQ demands the exact double, while EXPECT_DOUBLE_EQ tolerates four units in the last
 * place.
 */
#include "platform/vbconvert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <limits>

#include "platform/vberror.h"
#include "platform/vblocale.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CInt, RoundsHalvesToTheEvenNeighbour) {
  const struct {
    double in;
    int out;
  } cases[] = {{2.5, 2},   {3.5, 4},     {-2.5, -2},  {-3.5, -4},        {0.5, 0},
               {1.5, 2},   {2.4999, 2},  {2.5001, 3}, {-0.5, 0},         {5.5, 6},
               {32767.4, 32767}, {-32768.4, -32768}, {-32768.5, -32768}, {0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(vb::CInt(c.in), c.out) << c.in;
    EXPECT_EQ(vb::CLng(c.in), c.out) << c.in;
  }
}

TEST(CInt, OutOfRangeIsOverflow) {
  // 32767.5 is a tie whose even neighbour is 32768, one past the largest Integer, so it overflows
  // although -32768.5 does not. NaN counts as overflow here, whereas Checked reports it as an
  // invalid call.
  for (double x : {32767.6, 32767.5, -32768.6, -32769.0, 1e10, kInf, kNaN}) {
    EXPECT_EQ(ErrorOf([&] { vb::CInt(x); }), vb::errOverflow) << x;
  }
}

TEST(CLng, RangeIsThirtyTwoBits) {
  EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
  // The tie goes to the even -2147483648, the smallest Long, while -2147483648.6 below rounds to
  // the next number down and overflows.
  EXPECT_EQ(vb::CLng(-2147483648.5), -2147483648);
  EXPECT_EQ(vb::CLng(40000.5), 40000);
  for (double x : {2147483647.5, -2147483648.6, 1e12, -kInf, kNaN}) {
    EXPECT_EQ(ErrorOf([&] { vb::CLng(x); }), vb::errOverflow) << x;
  }
}

TEST(CSng, KeepsSinglePrecisionAndChecksRange) {
  EXPECT_EQ(vb::CSng(0.1), 0.1f);
  // Widening back to double keeps the single precision error, so the result differs from the
  // double 0.1.
  EXPECT_NE(static_cast<double>(vb::CSng(0.1)), 0.1);
  EXPECT_EQ(ErrorOf([] { vb::CSng(1e39); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CSng(-1e39); }), vb::errOverflow);
}

TEST(IntFix, FloorAgainstTruncation) {
  EXPECT_EQ(vb::Int(2.7), 2);
  EXPECT_EQ(vb::Int(-2.5), -3);
  EXPECT_EQ(vb::Fix(-2.5), -2);
  EXPECT_EQ(vb::Fix(2.7), 2);
  EXPECT_EQ(vb::Int(-0.1), -1);
  EXPECT_EQ(vb::Fix(-0.1), 0);
}

TEST(Round, HalvesToEvenAtEachPlace) {
  // The rows follow the product: 0.125 * 100 is 12.5 and goes to the even 12, 0.375 * 100 is 37.5
  // and goes to 38. 1e300 must come back unchanged, as it has no decimals to round.
  const struct {
    double in;
    int decimals;
    double out;
  } cases[] = {{2.5, 0, 2},      {3.5, 0, 4},       {-2.5, 0, -2},   {0.125, 2, 0.12},
               {0.375, 2, 0.38}, {1.25, 1, 1.2},    {1.35, 1, 1.4},  {2.4, 0, 2},
               {-1.25, 1, -1.2}, {1234.5678, 2, 1234.57}, {7, 3, 7}, {1e300, 5, 1e300},
               {0.285, 2, 0.28}};  // the binary product 28.4999..., unlike Format
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(vb::Round(c.in, c.decimals), c.out) << c.in << " to " << c.decimals;
  }
  EXPECT_EQ(ErrorOf([] { vb::Round(1.5, -1); }), vb::errInvalidCall);
}

// Each place rounds with the factor 10^places, bit for bit: values that sit
// close to a half at that place go the way the exact factor sends them.
TEST(Round, EachPlaceScalesByItsPowerOfTen) {
  for (int places = 1; places <= 22; ++places) {
    const double factor = std::pow(10.0, places);
    for (const double x : {0.1234567890123456, 2.5e-3, 123.456789, -7.77777777, 3.0e-15, 0.3333333333333333}) {
      const double scaled = x * factor;
      double want = x;
      // From 2^52 upwards a double has no fraction bits, so x itself is the expected result and
      // scaling it back could only add an error.
      if (std::fabs(scaled) < 4503599627370496.0) {
        // Works from the floor for both signs: -7.77777777 at one place scales to -77.7777777, the
        // floor is -78 and the difference 0.22, so the result is -78 / 10.
        const double lower = std::floor(scaled), diff = scaled - lower;
        const double even = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
        want = (diff > 0.5 ? lower + 1.0 : diff < 0.5 ? lower : even) / factor;
      }
      EXPECT_EQ(vb::Round(x, places), want) << x << " to " << places;
    }
  }
}

TEST(IntDivMod, OperandsAreRoundedFirst) {
  // The blade pitch case: 82.5 becomes 82 before the division.
  EXPECT_EQ(vb::IntDiv(82.5, 1), 82);
  EXPECT_EQ(vb::IntDiv(165, 2), 82);
  EXPECT_EQ(vb::IntDiv(7, 2), 3);
  EXPECT_EQ(vb::IntDiv(-7, 2), -3);     // toward zero
  EXPECT_EQ(vb::IntDiv(7.5, 2.5), 4);   // 8 \ 2
  EXPECT_EQ(vb::IntDiv(6.5, 2.5), 3);   // 6 \ 2
  EXPECT_EQ(vb::Mod(7, 3), 1);
  EXPECT_EQ(vb::Mod(-7, 3), -1);        // the sign of the dividend
  EXPECT_EQ(vb::Mod(7, -3), 1);
  EXPECT_EQ(vb::Mod(10.5, 3), 1);       // 10 Mod 3
  EXPECT_EQ(vb::Mod(11.5, 3), 0);       // 12 Mod 3
  // The quotient would not fit 32 bits, which makes the plain C++ remainder undefined for these
  // operands. Mod still has to give 0, while IntDiv raises overflow for the same pair.
  EXPECT_EQ(vb::Mod(-2147483648.0, -1), 0);
}

TEST(IntDivMod, ZeroDivisorAndOverflow) {
  EXPECT_EQ(ErrorOf([] { vb::IntDiv(5, 0); }), vb::errDivisionByZero);
  EXPECT_EQ(ErrorOf([] { vb::IntDiv(5, 0.4); }), vb::errDivisionByZero);  // 0.4 rounds to 0
  EXPECT_EQ(ErrorOf([] { vb::Mod(5, 0.5); }), vb::errDivisionByZero);     // 0.5 rounds to 0
  // The dividend overflows when it is rounded to Long, although the quotient 1.5e9 would fit.
  EXPECT_EQ(ErrorOf([] { vb::IntDiv(3e9, 2); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::IntDiv(-2147483648.0, -1); }), vb::errOverflow);
}

TEST(CheckedArithmetic, RaisesInsteadOfInfOrNaN) {
  EXPECT_DOUBLE_EQ(vb::Div(1, 4), 0.25);
  EXPECT_EQ(ErrorOf([] { vb::Div(1, 0); }), vb::errDivisionByZero);
  // The divisor is tested before the division, so 0 / 0 is a division by zero and not the invalid
  // call that a NaN gives.
  EXPECT_EQ(ErrorOf([] { vb::Div(0, 0); }), vb::errDivisionByZero);
  EXPECT_EQ(ErrorOf([] { vb::Div(1e308, 1e-10); }), vb::errOverflow);
  EXPECT_DOUBLE_EQ(vb::Sqr(9), 3);
  EXPECT_EQ(vb::Sqr(0), 0);
  EXPECT_EQ(ErrorOf([] { vb::Sqr(-1); }), vb::errInvalidCall);
  EXPECT_DOUBLE_EQ(vb::Log(std::exp(2.0)), 2);
  EXPECT_EQ(ErrorOf([] { vb::Log(0); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Log(-3); }), vb::errInvalidCall);
  EXPECT_DOUBLE_EQ(vb::Exp(0), 1);
  EXPECT_EQ(ErrorOf([] { vb::Exp(710); }), vb::errOverflow);
  EXPECT_EQ(vb::Checked(1.5), 1.5);
  EXPECT_EQ(ErrorOf([] { vb::Checked(kInf); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::Checked(-kInf); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::Checked(kNaN); }), vb::errInvalidCall);
}

// An exponent mark without digits is dropped ("1e+" is 1), and a second sign or point ends the
// number. For radix values the width decides the sign: &H8000 fills 16 bits and is -32768, while
// &H10000 needs 17 and stays positive. A value too small for a double becomes 0 without an error.
TEST(Val, ReadsTheLeadingNumber) {
  const struct {
    const char* in;
    double out;
  } cases[] = {{" 12.5abc", 12.5}, {"abc", 0},       {"1 2", 12},     {"", 0},
               {"400=", 400},      {"=400", 0},      {"12.5%", 12.5}, {"V1.0", 0},
               {"1,5", 1},         {"-3", -3},       {"+7", 7},       {" - 4", -4},
               {".5", 0.5},        {"-.5", -0.5},    {"1.2.3", 1.2},  {"1e3", 1000},
               {"1D2", 100},       {"2.5E-1x", 0.25}, {"1e", 1},      {"1e+", 1},
               {"--5", 0},         {".", 0},         {"\t7\n8", 78},  {"007", 7},
               {"&H1F", 31},       {"&hff", 255},    {"&HFFFF", -1},  {"&H8000", -32768},
               {"&H10000", 65536}, {"&HFFFF&", 65535}, {"&HFFFFFFFF", -1}, {"&O17", 15},
               {"&H", 0},          {"&Hxyz", 0},     {"1.5 m", 1.5},  {"1e-400", 0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(vb::Val(c.in), c.out) << '"' << c.in << '"';
  }
}

TEST(Val, ReadsTheSameInEveryUserFormat) {
  vb::UserFormatScope english(vb::EnglishFormat());
  // The comma is the thousands mark in this format, yet Val stops there and returns 1.
  EXPECT_DOUBLE_EQ(vb::Val("1,234.5"), 1);
  EXPECT_DOUBLE_EQ(vb::Val("2.5"), 2.5);
}

// Blanks count nowhere in Val, so a blank put behind the first digit
// gives the same value; it also makes every reading go the long way
// round, which the common short texts do not.
TEST(Val, ReadsEveryTextAsWithABlankBehindItsFirstDigit) {
  // Digits are repeated so that they make up 40 of the 55 characters; otherwise few texts would
  // hold a number worth comparing.
  const std::string alphabet = "0123456789012345678901234567890123456789..+-  eEdD&Hx,\t";
  // A fixed seed gives the same 20000 texts on each run, so a failure can be repeated.
  std::uint64_t seed = 20;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The high bits are used because the low bits of such a generator, which works modulo 2^64,
    // repeat after short periods.
    return static_cast<size_t>(seed >> 33);
  };
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const size_t length = next() % 22;
    for (size_t i = 0; i < length; ++i) text.push_back(alphabet[next() % alphabet.size()]);
    const size_t digit = text.find_first_of("0123456789");
    if (digit == std::string::npos) continue;
    std::string spaced = text;
    // The blank goes directly behind the first digit, so "12.5" is compared with "1 2.5".
    spaced.insert(digit + 1, 1, ' ');
    // Both start at 0 so that the value checks below also hold when both calls raise the same
    // error and assign nothing.
    double plain = 0, full = 0;
    const int plainError = ErrorOf([&] { plain = vb::Val(text); });
    const int fullError = ErrorOf([&] { full = vb::Val(spaced); });
    ASSERT_EQ(plainError, fullError) << '"' << text << '"';
    // Bit for bit, the sign of a zero too.
    ASSERT_EQ(std::signbit(plain), std::signbit(full)) << '"' << text << '"';
    ASSERT_EQ(plain, full) << '"' << text << '"';
  }
}

// Exact comparison is intended: the compiler turns each literal into the nearest double, and Val
// must reach the same bits. The last check keeps the sign of a negative zero, which an ordinary
// comparison cannot see.
TEST(Val, ShortDecimalsAreTheNearestDouble) {
  EXPECT_EQ(vb::Val("0.15"), 0.15);
  EXPECT_EQ(vb::Val("3.10"), 3.1);
  EXPECT_EQ(vb::Val("123456789012345"), 123456789012345.0);
  EXPECT_EQ(vb::Val("0.000000000000001"), 1e-15);
  EXPECT_EQ(vb::Val("9.99999999999999"), 9.99999999999999);
  EXPECT_TRUE(std::signbit(vb::Val("-0")));
}

TEST(Val, OverflowIsAnError) {
  EXPECT_EQ(ErrorOf([] { vb::Val("1e400"); }), vb::errOverflow);
  // Nine hexadecimal digits starting with 1 need 33 bits.
  EXPECT_EQ(ErrorOf([] { vb::Val("&H123456789"); }), vb::errOverflow);
}

// The point is only a grouping mark here and its position is not checked, so "1.2.3" is 123. The
// bytes E2 82 AC are the euro sign in UTF-8, accepted before or after the number and also behind a
// sign.
TEST(CDbl, ReadsTheGermanFormat) {
  const struct {
    const char* in;
    double out;
  } cases[] = {{"1.234,5", 1234.5}, {"12,5", 12.5},       {"2.5", 25},      {" 7 ", 7},
               {"-3,25", -3.25},    {"3,25-", -3.25},     {"+1", 1},        {",5", 0.5},
               {"1.2.3", 123},      {"1,5E3", 1500},      {"1e-2", 0.01},   {"(5)", -5},
               {"12,50 \xE2\x82\xAC", 12.5}, {"\xE2\x82\xAC 3", 3}, {"-\xE2\x82\xAC 3", -3},
               {"1.234.567,89\xE2\x82\xAC", 1234567.89}, {"&H10", 16}, {"0", 0},
               {"5,", 5}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(vb::CDbl(c.in), c.out) << '"' << c.in << '"';
    EXPECT_TRUE(vb::IsNumeric(c.in)) << '"' << c.in << '"';
  }
}

// Stricter than Val: the whole text must be used up, so "1 2" and "12a" fail. So do a thousands
// mark with no digit before it (".5"), one behind the decimal mark ("1,5.3"), two ways of writing
// a negative value at once ("(-5)") and a second currency sign.
TEST(CDbl, TextThatIsNotANumberIsATypeMismatch) {
  for (const char* s : {"abc", "", " ", "-", ",", "1,2,3", "12a", "1 2", "1e", "1,5.3", ".5",
                        "(-5)", "(5", "--5", "\xE2\x82\xAC", "5 \xE2\x82\xAC \xE2\x82\xAC"}) {
    EXPECT_EQ(ErrorOf([&] { vb::CDbl(s); }), vb::errTypeMismatch) << '"' << s << '"';
    EXPECT_FALSE(vb::IsNumeric(s)) << '"' << s << '"';
  }
}

TEST(CDbl, FollowsTheUserFormat) {
  vb::UserFormatScope english(vb::EnglishFormat());
  EXPECT_DOUBLE_EQ(vb::CDbl("1,234.5"), 1234.5);
  EXPECT_DOUBLE_EQ(vb::CDbl("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(vb::CDbl("$3.10"), 3.1);
  // With English marks the comma comes after the decimal point, where grouping is not allowed.
  EXPECT_FALSE(vb::IsNumeric("1.234,5"));
  EXPECT_TRUE(vb::IsNumeric("12,5"));  // the thousands mark, as the classic reads it
}

TEST(CDbl, BeyondTheDoubleRangeIsOverflow) {
  EXPECT_EQ(ErrorOf([] { vb::CDbl("1e400"); }), vb::errOverflow);
  EXPECT_FALSE(vb::IsNumeric("1e400"));
  // Too small is not an error: the value vanishes to 0, while too large raises overflow.
  EXPECT_DOUBLE_EQ(vb::CDbl("1e-400"), 0);
}

// 1E+15 has 16 digits before the point and needs the exponent form, while the 15 digits of
// 123456789012345 are written out. 1.15 * 100 lies just below 115 in binary, and 15 digits bring
// it back to " 115". A negative zero is written like zero, with the leading blank.
TEST(Str, ClassicForm) {
  const struct {
    double in;
    const char* out;
  } cases[] = {{0.15, " .15"},   {-0.5, "-.5"},      {0, " 0"},          {300, " 300"},
               {1.8, " 1.8"},    {-12.25, "-12.25"}, {1e16, " 1E+16"},   {1e15, " 1E+15"},
               {123456789012345, " 123456789012345"}, {0.0001, " .0001"}, {0.00001, " 1E-05"},
               {-1.5e-7, "-1.5E-07"}, {1.15 * 100, " 115"}, {1.0 / 3, " .333333333333333"},
               {2.0 / 3, " .666666666666667"}, {1e100, " 1E+100"}, {-0.0, " 0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Str(c.in), c.out) << c.in;
  }
  // An int reaches the 64-bit overload through the template, and a float literal picks the
  // overload with seven digits.
  EXPECT_EQ(vb::Str(7), " 7");
  EXPECT_EQ(vb::Str(-7), "-7");
  EXPECT_EQ(vb::Str(0.1f), " .1");
  EXPECT_EQ(vb::Str(1.0f / 3), " .3333333");
}

TEST(Str, IgnoresTheUserFormat) {
  vb::UserFormatScope english(vb::EnglishFormat());
  EXPECT_EQ(vb::Str(2.5), " 2.5");
  // A decimal mark that no real format uses shows that Str does not consult the user's format.
  vb::NumberFormat odd;
  odd.decimal = ";";
  vb::UserFormatScope scope(odd);
  EXPECT_EQ(vb::Str(2.5), " 2.5");
}

TEST(CStr, FifteenDigitsWithTheUserDecimal) {
  const struct {
    double in;
    const char* out;
  } cases[] = {{1.15 * 100, "115"}, {2.5, "2,5"},     {0.5, "0,5"},     {-0.5, "-0,5"},
               {0, "0"},            {1234567.25, "1234567,25"}, {1e16, "1E+16"},
               {1.5e-5, "1,5E-05"}, {0.1 + 0.2, "0,3"}, {100, "100"}, {112.5, "112,5"},
               {1e15, "1E+15"},     {999999999999999, "999999999999999"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vb::CStr(c.in), c.out) << c.in;
  }
  EXPECT_EQ(vb::CStr(42), "42");
  // This value lies beyond 32 bits, so it would be damaged by any step through a Long.
  EXPECT_EQ(vb::CStr(std::int64_t{-9000000000}), "-9000000000");
  EXPECT_EQ(vb::CStr(0.1f), "0,1");
  // The template excludes bool, so true takes the overload that writes a word and not a number.
  EXPECT_EQ(vb::CStr(true), "Wahr");
  EXPECT_EQ(vb::CStr(false), "Falsch");
  EXPECT_EQ(ErrorOf([] { vb::CStr(kInf); }), vb::errOverflow);
}

TEST(CStr, EnglishDecimalPoint) {
  vb::UserFormatScope english(vb::EnglishFormat());
  EXPECT_EQ(vb::CStr(2.5), "2.5");
  EXPECT_EQ(vb::CStr(1.5e-5), "1.5E-05");
}

TEST(CStr, ReadsBackWhatItWrites) {
  // These values need at most 15 significant digits, which is why the texts lose nothing. Each
  // writer is paired with the reader that knows its decimal mark: CStr with CDbl, Str with Val.
  for (double x : {0.1, 2.5, 1234.5678, -0.001, 3e20, 123456789.125}) {
    EXPECT_DOUBLE_EQ(vb::CDbl(vb::CStr(x)), x) << x;
    EXPECT_DOUBLE_EQ(vb::Val(vb::Str(x)), x) << x;
  }
}

TEST(HexValue, ReadsColoursUnsigned) {
  EXPECT_EQ(vb::HexValue("00FF00"), 65280u);
  EXPECT_EQ(vb::HexValue("94C7D6"), 0x94C7D6u);
  EXPECT_EQ(vb::HexValue("ff"), 255u);
  EXPECT_EQ(vb::HexValue(""), 0u);
  EXPECT_EQ(vb::HexValue("1G"), 1u);
  EXPECT_EQ(vb::HexValue("FFFFFFFF"), 0xFFFFFFFFu);
  EXPECT_EQ(ErrorOf([] { vb::HexValue("100000000"); }), vb::errOverflow);
  // The classic Val reads the same digits as a 16-bit Integer.
  EXPECT_EQ(vb::Val("&H00FF00"), -256);
}

TEST(Hex, TextOfWholeNumbers) {
  EXPECT_EQ(vb::Hex(255), "FF");
  EXPECT_EQ(vb::Hex(0), "0");
  EXPECT_EQ(vb::Hex(-1), "FFFFFFFF");
  EXPECT_EQ(vb::Hex(15.5), "10");  // rounded half to even: 16
  EXPECT_EQ(vb::Oct(8), "10");
  // The sign is taken from the unrounded value, as rounding -0.1 first would give 0.
  EXPECT_EQ(vb::Sgn(-0.1), -1);
  EXPECT_EQ(vb::Sgn(0), 0);
  EXPECT_EQ(vb::Sgn(3), 1);
}

// Exponents of any length: the overflow is the classic error 6, never a
// wrapped machine integer deciding the other way.
TEST(Val, ExponentsOfAnyLengthOverflowOrVanish) {
  // The first text uses the largest signed 64-bit exponent, so adding even one digit position to
  // it would wrap. In the last one the leading zeros lower the exponent slightly, and it still has
  // to overflow.
  for (const char* big : {"9e9223372036854775807", "1e99999999999999999999999", "1d400", "-1e400",
                          "0.00001e9223372036854775807"})
    EXPECT_EQ(ErrorOf([&] { vb::Val(big); }), vb::errOverflow) << big;
  // A mantissa of zero stays 0 whatever the exponent says, so the zero must be noticed before the
  // size of the exponent is judged.
  for (const char* tiny : {"1e-9223372036854775808", "1e-99999999999999999999999", "0e99999999999999999999"})
    EXPECT_EQ(vb::Val(tiny), 0.0) << tiny;
  EXPECT_EQ(ErrorOf([] { vb::CDbl("1E99999999999999999999"); }), vb::errOverflow);
}

}  // namespace
