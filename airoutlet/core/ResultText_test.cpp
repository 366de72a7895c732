#include "airoutlet/core/ResultText.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultText, WholeNumbersRoundHalfToEven) {
  EXPECT_EQ(WholeText(2.5), "2");
  EXPECT_EQ(WholeText(3.5), "4");
  EXPECT_EQ(WholeText(19.6), "20");
  EXPECT_EQ(WholeText(-0.2), "0");
}

TEST(ResultText, VelocityMarksAgainstTheLimit) {
  struct Case {
    double v;
    const char* text;
    bool over;
  } cases[] = {{0.25, "0.25", false}, {0.61, ">>0.5", true}, {0.55, ">0.5", true},
               {0.45, "0.45", true},  {0.251, "0.25", false}, {0.2549, "0.25", false}};
  for (const Case& c : cases) {
    bool over = false;
    EXPECT_EQ(MarkedVelocity(c.v, 0.25, over), c.text) << c.v;
    EXPECT_EQ(over, c.over) << c.v;
  }
}

TEST(ResultText, PriceIsScaledRoundedAndFormatted) {
  EXPECT_EQ(PriceText(1000, 2, 100, 2, "#,###.00"), "20,00");
  EXPECT_EQ(PriceText(123456, 0, 100, 2, "#,###.00"), "1.234,56");
  EXPECT_EQ(PriceText(1000, 4, 100, 2, "#,###.00"), "40,00");
  // No price in the list: an empty cell, not a negative amount.
  EXPECT_EQ(PriceText(-1, 0, 100, 2, "#,###.00"), "");
  EXPECT_EQ(PriceText(-1, 3, 100, 2, "#,###.00"), "");
}

}  // namespace
