// Versions are dotted numbers compared field by field as numbers.
#include "update/VersionNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(CompareVersions, FieldByFieldAsNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int order;  // of a against b
  };
  const Case cases[] = {
      {"1.10", "1.9", 1},   {"1.9", "1.10", -1},       {"10", "9", 1},       {"9", "10", -1},
      {"2.0", "2", 0},      {"2", "2.0.0.0", 0},       {"1.0.0.1", "1", 1},  {"01.2", "1.02", 0},
      {" 3.1 ", "3.1", 0},  {"2026.1", "2025.12", 1},  {"1.0", "1.0.1", -1},
      // A field longer than any integer still compares as a number.
      {"1.123456789012345678901234567890", "1.99999999999999999999", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " against " + c.b);
    ASSERT_TRUE(CompareVersions(c.a, c.b).has_value());
    EXPECT_EQ(*CompareVersions(c.a, c.b), c.order);
  }
}

TEST(CompareVersions, TextThatIsNoDottedNumberIsNoVersion) {
  for (const char* text : {"zwei", "", "1..2", ".1", "1.", "v2", "1.0a", "1,5", "-1", "1 .2", "2.0 beta"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsVersionNumber(text));
    EXPECT_FALSE(CompareVersions(text, "1").has_value());
    EXPECT_FALSE(CompareVersions("1", text).has_value());
    EXPECT_FALSE(IsNewerVersion(text, "1"));
    EXPECT_FALSE(IsNewerVersion(text, ""));
  }
  EXPECT_TRUE(IsVersionNumber("1.0.0.0"));
  // An installed file without a version takes any version number.
  EXPECT_TRUE(IsNewerVersion("0.1", ""));
  EXPECT_TRUE(IsNewerVersion("1.10", "1.9"));
  EXPECT_FALSE(IsNewerVersion("1.9", "1.10"));
  EXPECT_FALSE(IsNewerVersion("2.0", "2"));
}

}  // namespace
