// Numbers between what the windows show and what the project file keeps:
// both ways, in the German and in the English number format, and texts
// that are no number left alone.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "foundation/NumberTexts.h"
#include "platform/vblocale.h"

namespace {

TEST(NumberTextsTest, ShownAndStoredFormsOfANumber) {
  struct Case {
    const char* stored;
    const char* shown;  // German
  } cases[] = {
      {"95.3", "95,3"},   {"0.020", "0,020"}, {"100.0", "100,0"}, {"<20.0", "<20,0"}, {">0.5", ">0,5"},
      {"-0.3", "-0,3"},   {"1.5=", "1,5="},   {"250=", "250="},   {"1200", "1200"},   {"", ""},
  };
  vb::UserFormatScope german(vb::GermanFormat());
  for (const Case& c : cases) {
    EXPECT_EQ(ShownCell(c.stored), c.shown) << c.stored;
    EXPECT_EQ(StoredCell(c.shown), c.stored) << c.shown;
  }
}

TEST(NumberTextsTest, TextsThatAreNoNumberStayAsTheyAre) {
  vb::UserFormatScope german(vb::GermanFormat());
  for (const char* text : {"XT1-160-A1", "-/-", "17.12.2026", "1.234.5", "QLM.100", "<20", "KR1", "."}) {
    EXPECT_EQ(ShownCell(text), text) << text;
    EXPECT_EQ(StoredCell(text), text) << text;
  }
  // A shown text with thousands marks and a decimal comma is no cell value.
  EXPECT_EQ(StoredCell("1.234,5"), "1.234,5");
}

TEST(NumberTextsTest, TheEnglishFormatShowsWhatTheFileKeeps) {
  vb::UserFormatScope english(vb::EnglishFormat());
  EXPECT_EQ(ShownCell("95.3"), "95.3");
  EXPECT_EQ(StoredCell("95.3"), "95.3");
  EXPECT_EQ(StoredCell("1,5"), "1,5");
  EXPECT_EQ(ShownDec1(95.25), "95.3");
  EXPECT_DOUBLE_EQ(CellNumber("1.5"), 1.5);
}

TEST(NumberTextsTest, AShownNumberReadsWithEitherMark) {
  vb::UserFormatScope german(vb::GermanFormat());
  EXPECT_DOUBLE_EQ(CellNumber("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(CellNumber("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(CellNumber("0,35"), 0.35);
  EXPECT_DOUBLE_EQ(CellNumber("<20"), 0);
  EXPECT_DOUBLE_EQ(CellNumber("250="), 250);
  EXPECT_EQ(ShownDec1(95.25), "95,3");
  EXPECT_EQ(ShownDec1(0.04), "0,0");
  EXPECT_EQ(ShownDecimal(">0.5"), ">0,5");
}

// A stored price or quantity reads with its point whatever the user's
// format; a regional text or one with a unit is no number.
TEST(NumberTextsTest, AStoredPositionNumberIsDigitsWithAPoint) {
  vb::UserFormatScope german(vb::GermanFormat());
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"211.5", 211.5}, {" 12 ", 12},         {"", 7},          {"-3", -3},
               {"1e3", 1000},    {"1.234,56", {}},     {"12 EUR", {}},   {"zwei", {}},
               {"1,5", {}},      {"0x10", {}},         {"1e", {}},       {"--1", {}}};
  for (const auto& c : cases) EXPECT_EQ(StoredPositionNumber(c.text, 7), c.value) << c.text;
  EXPECT_EQ(StoredPositionNumber("1e400", 0), std::numeric_limits<double>::infinity());
  EXPECT_EQ(StoredPositionNumber("-1e400", 0), -std::numeric_limits<double>::infinity());
}

}  // namespace
