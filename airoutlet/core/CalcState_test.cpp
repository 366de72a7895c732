/*
 * Compares code, length and decimals of chosen outlet fields, the first and last among them, with
 * literal values, so a character shifted in one of the fixed strings shows up.
 */
#include "airoutlet/core/CalcState.h"

#include <gtest/gtest.h>

namespace {

TEST(OutletFields, CodesLengthsAndDecimalsComeFromTheFixedStrings) {
  struct Case {
    int i;
    const char* code;
    int length;
    int decimals;
  } cases[] = {{1, "Am", 4, 2}, {6, "VS", 4, 0}, {9, "V3", 4, 2},  {10, "dP", 3, 0},
               {11, "LW", 2, 0}, {12, "NR", 2, 0}, {13, "dT", 4, 1}, {14, "An", 3, 0}, {15, "PO", 15, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(FieldCode(c.i), c.code) << c.i;
    EXPECT_EQ(FieldLength(c.i), c.length) << c.i;
    EXPECT_EQ(FieldDecimals(c.i), c.decimals) << c.i;
  }
}

}  // namespace
