/*
 * Checks the classic string functions against fixed expected results, with non-ASCII text spelled
 * as UTF-8 byte escapes so that the outcome does not depend on the encoding of the source.
 * Functions with many input combinations are driven by local tables whose rows hold the arguments
 * and the expected result, and a loop prints the row's input when it fails. Error cases pass a
 * lambda to ErrorOf and compare the error number it reports. The tests share nothing but constant
 * text, so they can run in any order.
 */
#include "platform/vbstring.h"

#include <gtest/gtest.h>

#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;

// "Größe Ø": seven characters in ten bytes.
const char* const kSize = "Gr\xC3\xB6\xC3\x9F" "e \xC3\x98";

// The sample mixes one-byte and two-byte characters, so a function that counted bytes would return
// a wrong number or cut a letter in half.
TEST(Strings, CountCharactersNotBytes) {
  EXPECT_EQ(vb::Len(kSize), 7);
  EXPECT_EQ(vb::Len(""), 0);
  EXPECT_EQ(vb::Left(kSize, 3), "Gr\xC3\xB6");
  EXPECT_EQ(vb::Left(kSize, 0), "");
  // A length beyond the text is clipped to the whole text; only a negative length is an error.
  EXPECT_EQ(vb::Left(kSize, 99), kSize);
  EXPECT_EQ(vb::Right(kSize, 1), "\xC3\x98");
  EXPECT_EQ(vb::Right(kSize, 3), "e \xC3\x98");
  EXPECT_EQ(vb::Right(kSize, 99), kSize);
  // Characters 3 and 4 are the bytes at offsets 2 to 5, so both the start and the length have to
  // be converted from characters.
  EXPECT_EQ(vb::Mid(kSize, 3, 2), "\xC3\xB6\xC3\x9F");
  // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
  // and the "e" would become part of it.
  EXPECT_EQ(vb::Mid(kSize, 4), "\xC3\x9F" "e \xC3\x98");
  EXPECT_EQ(vb::Mid(kSize, 7, 5), "\xC3\x98");
  // The text has seven characters, so 8 is the first start past its end; this gives "" and not an
  // error.
  EXPECT_EQ(vb::Mid(kSize, 8), "");
  EXPECT_EQ(vb::Mid(kSize, 20, 2), "");
  EXPECT_EQ(vb::Mid(kSize, 1, 0), "");
  EXPECT_EQ(vb::Len("m\xC2\xB3/h"), 4);  // m³/h
}

// Cuts just before, on and just after the first two-byte character, where character and byte
// offsets begin to differ. In "abäc" the "c" is character 4 but byte 5.
TEST(Strings, ACutWithinTheASCIIStartOfATextWithUmlautsBehindIt) {
  // Up to the cut the text is ASCII; what follows is not.
  const std::string text = "ab\xC3\xA4" "c";  // "abäc"
  EXPECT_EQ(vb::Left(kSize, 2), "Gr");
  EXPECT_EQ(vb::Left(text, 2), "ab");
  EXPECT_EQ(vb::Left(text, 3), "ab\xC3\xA4");
  EXPECT_EQ(vb::Mid(text, 3), "\xC3\xA4" "c");
  EXPECT_EQ(vb::Mid(text, 3, 1), "\xC3\xA4");
  EXPECT_EQ(vb::Mid(text, 4), "c");
  EXPECT_EQ(vb::Mid(text, 1, 2), "ab");
  EXPECT_EQ(vb::Right(text, 2), "\xC3\xA4" "c");
}

// Mostly the first value outside the valid range: 0 for a start, -1 for a length.
TEST(Strings, InvalidLengthsAndStartsAreError5) {
  EXPECT_EQ(ErrorOf([] { vb::Mid("abc", 0); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Mid("abc", 0, 1); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Mid("abc", 1, -1); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Left("abc", -1); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Right("abc", -1); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Space(-1); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::String(-1, "x"); }), vb::errInvalidCall);
  // The count is valid here, so the error can come only from the empty character text.
  EXPECT_EQ(ErrorOf([] { vb::String(2, ""); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::InStr(0, "abc", "a"); }), vb::errInvalidCall);
  // -1 is the valid default meaning the whole text, so 0 is refused although it lies above it.
  EXPECT_EQ(ErrorOf([] { vb::InStrRev("abc", "a", 0); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Replace("abc", "a", "b", 0); }), vb::errInvalidCall);
  // -1 means every occurrence, which makes -2 the first invalid count.
  EXPECT_EQ(ErrorOf([] { vb::Replace("abc", "a", "b", 1, -2); }), vb::errInvalidCall);
}

TEST(InStr, PositionsInCharacters) {
  const struct {
    int start;
    const char* s;
    const char* find;
    vb::Compare compare;
    // Expected 1-based position, 0 for not found. It is counted from the beginning of the text and
    // not from `start`: searching "abcabc" for "b" from 3 gives 5.
    int out;
  } cases[] = {
      {1, kSize, "e", vb::vbBinaryCompare, 5},
      {1, kSize, "\xC3\x98", vb::vbBinaryCompare, 7},
      {6, "abcabc", "b", vb::vbBinaryCompare, 0},
      {3, "abcabc", "b", vb::vbBinaryCompare, 5},
      {1, "QLM 100", "QLM ", vb::vbBinaryCompare, 1},
      {1, "qlm 100", "QLM", vb::vbBinaryCompare, 0},
      {1, "qlm 100", "QLM", vb::vbTextCompare, 1},
      {1, "GR\xC3\x96SSE", "gr\xC3\xB6", vb::vbTextCompare, 1},   // GRÖSSE / grö
      {1, "GR\xC3\x96SSE", "gro", vb::vbTextCompare, 0},          // ö is not o
      {1, "", "a", vb::vbBinaryCompare, 0},
      {1, "", "", vb::vbBinaryCompare, 0},
      {2, "abc", "", vb::vbBinaryCompare, 2},
      {4, "abc", "", vb::vbBinaryCompare, 0},
      {10, "abc", "a", vb::vbBinaryCompare, 0},
      {1, "abc", "abcd", vb::vbBinaryCompare, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::InStr(c.start, c.s, c.find, c.compare), c.out)
        << c.start << " \"" << c.s << "\" \"" << c.find << '"';
  }
  // The overload without a start searches from character 1.
  EXPECT_EQ(vb::InStr("a=b", "="), 2);
}

TEST(InStrRev, LastOccurrenceWithinTheFirstCharacters) {
  const char* path = "C:\\Pr\xC3\xBC" "f\\Projekt\\a.vyd";  // C:\Prüf\Projekt\a.vyd
  // The "ü" takes two bytes, so the last backslash is character 16 but byte 17.
  EXPECT_EQ(vb::InStrRev(path, "\\"), 16);
  // Character 16 is now outside the searched part, which leaves the backslash at 8.
  EXPECT_EQ(vb::InStrRev(path, "\\", 15), 8);
  EXPECT_EQ(vb::InStrRev(path, "\\", 2), 0);
  EXPECT_EQ(vb::InStrRev("abcabc", "bc", 5), 2);  // the one at 5 ends past 5
  EXPECT_EQ(vb::InStrRev("abcabc", "bc", 6), 5);
  EXPECT_EQ(vb::InStrRev("abcabc", "BC", -1, vb::vbTextCompare), 5);
  EXPECT_EQ(vb::InStrRev("abc", "x"), 0);
  // An empty search text is found at the end position, here the length 3.
  EXPECT_EQ(vb::InStrRev("abc", ""), 3);
  // A start past the end gives 0 even though "a" does occur; it is not clipped to the length.
  EXPECT_EQ(vb::InStrRev("abc", "a", 7), 0);
  EXPECT_EQ(vb::InStrRev("", "a"), 0);
}

// Binary searches for ASCII in texts that are not ASCII: umlauts, a mark of
// a private plane, a lone byte of another code page, and an overlong
// sequence that reads as an ASCII letter though none of its bytes is one.
TEST(Replace, AsciiInTextsBeyondAscii) {
  // The overlong pair C1 81 decodes to (1 << 6) + 1 = 0x41, the letter "A". A plain byte search
  // for "A" would miss it, so these rows hold the search to decoded characters even when the
  // search text is ASCII.
  const struct {
    const char* s;
    const char* find;
    const char* with;
    const char* out;
    int at;  // InStr of find in s
  } cases[] = {
      {"Gr\xC3\xB6\xC3\x9F" "e - x", " - ", " ~ ", "Gr\xC3\xB6\xC3\x9F" "e ~ x", 6},
      {"Gr\xC3\xB6\xC3\x9F" "e", "$P", "-", "Gr\xC3\xB6\xC3\x9F" "e", 0},
      {"\xF3\xB0\x80\x80 $P1$", "$P1$", "7", "\xF3\xB0\x80\x80 7", 3},
      {"\xE4 - \xFC", " - ", "~", "\xE4~\xFC", 2},
      {"x\xC1\x81y", "A", "b", "xby", 2},
      {"x\xC1\x81y", "Ay", "-", "x-", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Replace(c.s, c.find, c.with), c.out) << c.s;
    // The position must agree with the replacement: a stray byte counts as one character, so in
    // the E4 row the blank is at 2.
    EXPECT_EQ(vb::InStr(c.s, c.find), c.at) << c.s;
  }
}

TEST(Replace, ClassicSemantics) {
  EXPECT_EQ(vb::Replace("%s von %s", "%s", "1"), "1 von 1");
  EXPECT_EQ(vb::Replace("%d bis %d", "%d", "5", 1, 1), "5 bis %d");  // the first remaining
  // The result begins at the start character: "ab" is dropped, and "cabc" becomes "cxbc".
  EXPECT_EQ(vb::Replace("abcabc", "a", "x", 3), "cxbc");  // starts at character 3
  EXPECT_EQ(vb::Replace("ABCabc", "b", "-", 1, -1, vb::vbTextCompare), "A-Ca-c");
  EXPECT_EQ(vb::Replace("ABCabc", "b", "-"), "ABCa-c");
  EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");
  EXPECT_EQ(vb::Replace("abc", "b", "x", 1, 0), "abc");
  EXPECT_EQ(vb::Replace("abc", "b", "", 1), "ac");
  // The search goes on behind each match, so matches do not overlap: characters 1 and 2 become "b"
  // and the third "a" is left over.
  EXPECT_EQ(vb::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(vb::Replace(kSize, "\xC3\x9F", "ss"), "Gr\xC3\xB6sse \xC3\x98");
  EXPECT_EQ(vb::Replace("abc", "b", "x", 9), "");
}

TEST(Case, LettersOfTheCodePage) {
  EXPECT_EQ(vb::UCase("gr\xC3\xBCnbeige"), "GR\xC3\x9CNBEIGE");
  EXPECT_EQ(vb::UCase("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"), "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F");
  EXPECT_EQ(vb::LCase("\xC3\x84\xC3\x96\xC3\x9C"), "\xC3\xA4\xC3\xB6\xC3\xBC");
  // The result is compared as whole characters; "ÿ" (C3 BF) becomes "Ÿ" (C5 B8), so changing case
  // by a fixed offset would not do.
  EXPECT_EQ(vb::UCase("\xC3\xA9\xC3\xB8\xC3\xBF\xC5\xA1\xC5\x93"),
            "\xC3\x89\xC3\x98\xC5\xB8\xC5\xA0\xC5\x92");  // éøÿšœ -> ÉØŸŠŒ
  EXPECT_EQ(vb::LCase("\xC5\xB8\xC5\xA0\xC5\x92"), "\xC3\xBF\xC5\xA1\xC5\x93");
  EXPECT_EQ(vb::UCase("\xC5\x82\xCE\xB4"), "\xC5\x81\xCE\x94");  // łδ -> ŁΔ
  // "÷" (U+00F7) lies 0x20 above "×" (U+00D7), the same distance as between the accented letters
  // around them, so a rule by range alone would turn one sign into the other.
  EXPECT_EQ(vb::UCase("a1\xC3\xB7\xC2\xB5-z"), "A1\xC3\xB7\xC2\xB5-Z");  // ÷ and µ stay
  EXPECT_EQ(vb::LCase("DI3 \xC3\x97"), "di3 \xC3\x97");                 // × stays
}

TEST(Trim, BlanksOnly) {
  EXPECT_EQ(vb::Trim("  a b  "), "a b");
  EXPECT_EQ(vb::LTrim("  a  "), "a  ");
  EXPECT_EQ(vb::RTrim("  a  "), "  a");
  // The tab is no blank, so trimming stops at it on both sides.
  EXPECT_EQ(vb::Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(vb::Trim("   "), "");
  EXPECT_EQ(vb::Trim(""), "");
}

TEST(Strings, SpaceStringAscChr) {
  EXPECT_EQ(vb::Space(3), "   ");
  EXPECT_EQ(vb::Space(0), "");
  // Only the first character of the text is repeated, with both of its bytes.
  EXPECT_EQ(vb::String(3, "\xC3\x98x"), "\xC3\x98\xC3\x98\xC3\x98");
  EXPECT_EQ(vb::String(2, 65), "AA");
  EXPECT_EQ(vb::String(2, 0x80), "\xE2\x82\xAC\xE2\x82\xAC");
  EXPECT_EQ(vb::Asc("A"), 65);
  EXPECT_EQ(vb::Asc("\xC3\xA4x"), 0xE4);
  EXPECT_EQ(vb::Asc("\xE2\x82\xAC"), 0x80);
  // 63 is also the code of a real "?", so the result alone does not tell the two apart.
  EXPECT_EQ(vb::Asc("\xCE\x94"), 63);  // Δ is not in the code page
  EXPECT_EQ(vb::AscW("\xE2\x82\xAC"), 0x20AC);
  EXPECT_EQ(vb::AscW("\xCE\x94"), 0x394);
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits are 0x3D, and 0xD800 + 0x3D gives the high
  // surrogate 0xD83D.
  EXPECT_EQ(vb::AscW("\xF0\x9F\x98\x80"), 0xD83D);
  EXPECT_EQ(vb::Chr(26), "\x1A");
  EXPECT_EQ(vb::Chr(0xFC), "\xC3\xBC");
  EXPECT_EQ(vb::Chr(0x80), "\xE2\x82\xAC");
  // The expected text is built with an explicit length because a "\0" literal would be read as an
  // empty string.
  EXPECT_EQ(vb::Chr(0), std::string(1, '\0'));
  EXPECT_EQ(vb::ChrW(0x394), "\xCE\x94");
  EXPECT_EQ(vb::ChrW(-1), "\xEF\xBF\xBF");  // the classic Integer &HFFFF
  EXPECT_EQ(vb::ChrW(0xD800), "\xEF\xBF\xBD");
  // Every code must survive the round trip, so Chr has to give a distinct character even for codes
  // that Windows-1252 leaves unassigned, such as 0x81.
  for (int code = 0; code < 256; ++code) EXPECT_EQ(vb::Asc(vb::Chr(code)), code) << code;
  EXPECT_EQ(ErrorOf([] { vb::Asc(""); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::AscW(""); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Chr(256); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Chr(-1); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::String(1, 300); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::ChrW(65536); }), vb::errInvalidCall);
}

TEST(StrComp, BinaryAgainstText) {
  const struct {
    const char* a;
    const char* b;
    // Expected sign of a against b. By code "a" (0x61) comes after "B" (0x42), while in text order
    // it comes before.
    int binary;
    int text;
  } cases[] = {
      {"abc", "abc", 0, 0},
      {"abc", "ABC", 1, 0},
      {"A", "b", -1, -1},
      {"a", "B", 1, -1},
      {"V1.0", "V1.1", -1, -1},
      {"V1.1", "v1.1", -1, 0},
      {"ab", "abc", -1, -1},
      {"", "a", -1, -1},
      {"\xC3\xA4", "b", 1, -1},              // ä after z by code, beside a in text
      {"\xC3\xA4", "\xC3\x84", 1, 0},        // ä / Ä
      {"\xC3\xA4", "a", 1, 1},               // the accent still counts
      {"Stra\xC3\x9F" "e", "Strasse", 1, 1},
      {"\xE2\x82\xAC", "\xC3\xA4", 1, 1},    // € (U+20AC) after ä by code
      // Binary order is by UTF-16 code unit: a surrogate pair sorts before
      // U+FF21; text order goes by character.
      {"\xF0\x9F\x98\x80", "\xEF\xBC\xA1", -1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::StrComp(c.a, c.b, vb::vbBinaryCompare), c.binary) << c.a << " / " << c.b;
    // Swapping the arguments must flip the sign and keep 0 at 0, or sorting by this function would
    // be inconsistent.
    EXPECT_EQ(vb::StrComp(c.b, c.a, vb::vbBinaryCompare), -c.binary) << c.b << " / " << c.a;
    EXPECT_EQ(vb::StrComp(c.a, c.b, vb::vbTextCompare), c.text) << c.a << " / " << c.b;
    EXPECT_EQ(vb::StrComp(c.b, c.a, vb::vbTextCompare), -c.text) << c.b << " / " << c.a;
  }
}

// The pattern has to cover the whole text: "abcd" does not match "abc". Inside brackets "*" and a
// lone "-" stand for themselves. "abcbc" against "a*bc" needs the star to go past the first "bc",
// since text is still left behind it.
TEST(Like, Patterns) {
  const struct {
    const char* s;
    const char* pattern;
    bool out;
  } cases[] = {
      {"QLM", "*M*", true},     {"ABC", "*M*", false},     {"M", "*M*", true},
      {"abc", "a?c", true},     {"ac", "a?c", false},      {"a1c", "a#c", true},
      {"abc", "a#c", false},    {"F", "[A-Z]", true},      {"f", "[A-Z]", false},
      {"f", "[!A-Z]", true},    {"a*b", "a[*]b", true},    {"axb", "a[*]b", false},
      {"", "*", true},          {"", "?", false},          {"abc", "abc", true},
      {"abcd", "abc", false},   {"x\xC3\xA4y", "x?y", true}, {"aXbXc", "a*b*c", true},
      {"abcbc", "a*bc", true},  {"abcbd", "a*bc", false},  {"a-b", "a[-]b", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Like(c.s, c.pattern), c.out) << '"' << c.s << "\" Like \"" << c.pattern << '"';
  }
  EXPECT_TRUE(vb::Like("qlm", "*M*", vb::vbTextCompare));
  // Text comparison applies to list ranges too, so "f" falls within A to Z.
  EXPECT_TRUE(vb::Like("f", "[A-Z]", vb::vbTextCompare));
  EXPECT_EQ(ErrorOf([] { vb::Like("a", "[a"); }), 93);
}

TEST(SplitJoin, ClassicSemantics) {
  using V = std::vector<std::string>;
  // The expected lists are in parentheses because the macro would otherwise take the commas inside
  // the braces as separators of its own arguments.
  EXPECT_EQ(vb::Split("1.2.3", "."), (V{"1", "2", "3"}));
  EXPECT_EQ(vb::Split("a b"), (V{"a", "b"}));
  // No elements at all, unlike a list with one empty text; callers cannot count on a first
  // element.
  EXPECT_EQ(vb::Split(""), V{});
  EXPECT_EQ(vb::Split("a||b", "|"), (V{"a", "", "b"}));
  // A delimiter at the end is followed by one more, empty element.
  EXPECT_EQ(vb::Split("a|", "|"), (V{"a", ""}));
  EXPECT_EQ(vb::Split("abc", ""), (V{"abc"}));
  // At the limit the last element keeps the rest of the text, delimiters included.
  EXPECT_EQ(vb::Split("a#b#c", "#", 2), (V{"a", "b#c"}));
  EXPECT_EQ(vb::Split("a#b", "#", 0), V{});
  EXPECT_EQ(vb::Split("aXbxc", "x", -1, vb::vbTextCompare), (V{"a", "b", "c"}));
  EXPECT_EQ(vb::Split("\xC3\xA4|\xC3\xB6", "|"), (V{"\xC3\xA4", "\xC3\xB6"}));
  // Bytes that are no UTF-8 stay where they stood, one character each; a
  // multi-byte delimiter is searched as characters.
  EXPECT_EQ(vb::Split("\xC3|\xFF||\xE2\x82", "|"), (V{"\xC3", "\xFF", "", "\xE2\x82"}));
  // The delimiter matches only as a whole, so ",," without a blank does not split.
  EXPECT_EQ(vb::Split("a, b,,c", ", "), (V{"a", "b,,c"}));
  EXPECT_EQ(vb::Split("a\xE2\x82\xAC" "b\xE2\x82\xAC", "\xE2\x82\xAC"), (V{"a", "b", ""}));
  EXPECT_EQ(vb::Split("1 2 3", " ", 2), (V{"1", "2 3"}));
  EXPECT_EQ(vb::Join({"1", "2", "3"}, "."), "1.2.3");
  EXPECT_EQ(vb::Join({}, "."), "");
  // Characters change places but the bytes within each keep their order; reversing bytes would
  // give invalid UTF-8.
  EXPECT_EQ(vb::StrReverse(kSize), "\xC3\x98 e\xC3\x9F\xC3\xB6rG");
}

}  // namespace
