#include "tendertext/core/modTextLine.h"

#include <gtest/gtest.h>

#include "testsupport/testutil.h"

namespace {

struct Break { int width; const char* text; const char* line; const char* rest; };

TEST(NextTextLine, TakesBreaksAndCuts) {
  for (const Break& c : {
           Break{10, "0123456789", "0123456789", ""},
           Break{10, "abc\r\ndef", "abc", "def"},
           Break{3, "abc\r\ndef", "abc", "\r\ndef"},  // a break right behind a full line does not count
           Break{4, "abc\r\ndef", "abc", "def"},
           Break{5, "abcdefghijkl", "abcde", "fghijkl"},
           Break{5, "abcde fgh", "abcde", "fgh"},       // the blank behind the cut is dropped
           Break{8, "ab cd ef gh", "ab cd", "ef gh"},
           Break{8, "ab cd\tef gh", "ab cd", "ef gh"},
           Break{5, " abcdefgh", " abcd", "efgh"},      // a blank at position 1 is no break
           Break{5, "a bcdefgh", "a bcd", "efgh"},      // nor at position 2
           Break{10, "LamellenKlappe", "Lamellen-", "klappe"},
           Break{12, "Die LamellenKlappe", "Die", "LamellenKlappe"},  // the mark lies beyond the width
           Break{13, "Die LamellenKlappe", "Die Lamellen-", "klappe"},
           Break{30, "Die LamellenKlappe", "Die Lamellenklappe", ""},
           Break{30, "xKlappe aBc ABc", "xKlappe aBc ABc", ""},  // word starts and two capitals stay
           Break{30, "GrößeKlasse", "Größeklasse", ""},
           Break{6, "abcDEFGH", "abc-", "dEFGH"},
       }) {
    std::string text = c.text;
    EXPECT_EQ(NextTextLine(c.width, text), c.line) << c.width << " " << c.text;
    EXPECT_EQ(text, c.rest) << c.width << " " << c.text;
  }
}

TEST(NextTextLine, AWidthBelowOneIsAnError) {
  std::string text = "abc";
  EXPECT_EQ(testsupport::ErrorOf([&] { NextTextLine(0, text); }), 5);
  EXPECT_EQ(testsupport::ErrorOf([&] { NextTextLine(-3, text); }), 5);
  EXPECT_EQ(text, "abc");
}

TEST(NextTextLine, AWholeTextComesOutLineByLine) {
  std::string text = "Zuluftgitter aus Aluminium mit EinzelVerstellung\r\nBreite 100";
  std::vector<std::string> lines;
  while (!text.empty()) lines.push_back(NextTextLine(20, text));
  EXPECT_EQ(lines, (std::vector<std::string>{"Zuluftgitter aus", "Aluminium mit", "Einzelverstellung",
                                             "Breite 100"}));
}

TEST(ToOem, OneBytePerCharacterInCodePage850) {
  EXPECT_EQ(ToOem("Größe ÄÖÜ"), "Gr\x94\xE1" "e \x8E\x99\x9A");
  EXPECT_EQ(ToOem("€"), "?");
}

}  // namespace

namespace {

// A printed list keeps a number with the word after it; the export breaks
// where it always did.
TEST(NextTextLine, APrintedNumberKeepsItsUnitOnItsLine) {
  std::string text = "L\xC3\xA4nge 1250 mm, Breite 400 mm";
  EXPECT_EQ(NextTextLine(12, text, true), "L\xC3\xA4nge");
  EXPECT_EQ(text, "1250 mm, Breite 400 mm");
  text = "L\xC3\xA4nge 1250 mm";
  EXPECT_EQ(NextTextLine(12, text), "L\xC3\xA4nge 1250");
  EXPECT_EQ(text, "mm");
  // Between two numbers, and where nothing else is left, it still breaks.
  text = "12 34 56";
  EXPECT_EQ(NextTextLine(6, text, true), "12 34");
  text = "1250 mmmmmmmm";
  EXPECT_EQ(NextTextLine(8, text, true), "1250");
}

}  // namespace
