/*
 * Checks the conversions against byte strings written out by hand, then sends all 256 byte values
 * through UTF-8 and back for both pages.
 */
#include "platform/codec.h"

#include <gtest/gtest.h>

namespace {

struct CodecCase {
  const char* utf8;
  const char* bytes;
};

TEST(Cp1252, RoundTripsTheLettersTheSuiteUses) {
  const CodecCase cases[] = {
      {"abc", "abc"},
      {"\xE2\x82\xAC", "\x80"},            // euro sign
      {"\xC3\x98", "\xD8"},                // Ø
      {"Gr\xC3\xBC" "nbeige", "Gr\xFCnbeige"},
      {"Rei\xC3\x9F" "wei\xC3\x9F", "Rei\xDFwei\xDF"},
      {"\xE2\x80\x9E" "x\xE2\x80\x9C", "\x84x\x93"},  // German quotes
  };
  // Each pair is checked in both directions, so a case must consist of characters the page holds.
  for (const auto& c : cases) {
    EXPECT_EQ(codec::Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(codec::Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp1252, UnrepresentableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(codec::Utf8ToCp1252("\xCE\x94p"), "?p");         // Greek Delta
  // Four bytes of UTF-8 become one "?". The literal is split because \x80 would otherwise take the
  // b as a further hex digit.
  EXPECT_EQ(codec::Utf8ToCp1252("a\xF0\x9F\x98\x80" "b"), "a?b");  // emoji
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(codec::Utf8ToCp1252(codec::Cp1252ToUtf8(all)), all);
}

TEST(Cp850, MapsUmlautsToTheOemBytes) {
  EXPECT_EQ(codec::Utf8ToCp850("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"), "\x84\x94\x81\xE1");
  EXPECT_EQ(codec::Utf8ToCp850("\xC3\x84\xC3\x96\xC3\x9C"), "\x8E\x99\x9A");
  EXPECT_EQ(codec::Cp850ToUtf8("\x84\x94\x81\xE1"), "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F");
  EXPECT_EQ(codec::Utf8ToCp850("\xE2\x82\xAC"), "?");  // no euro sign in 850
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  // Holds only while no code point stands twice in the table: the search returns the first match,
  // so a duplicate would change the later byte.
  EXPECT_EQ(codec::Utf8ToCp850(codec::Cp850ToUtf8(all)), all);
}

}  // namespace
