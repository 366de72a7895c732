#include "firedamper/core/DamperInputs.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace {

// What a string is read as, group by group.
struct Read {
  std::array<std::int32_t, 4> head;  // group, situation, type, wall type
  std::vector<std::int32_t> wallRest;
  std::string thickness;
  std::int32_t kx0;
  std::string actuator;
  std::int32_t end;
  bool hasOptions;
  std::array<std::int32_t, 8> options;
  std::int32_t ebvar;
  std::array<std::int32_t, 4> sides;
  std::vector<std::int32_t> sideRest;
  std::array<std::string, 10> fields;
};

struct Case {
  const char* text;
  Read expected;
};

void ExpectRead(const StoredDamperInputs& in, const Read& e) {
  EXPECT_EQ((std::array<std::int32_t, 4>{in.TypeGroup, in.Einbau, in.TypeIndex, in.WandArt}), e.head);
  EXPECT_EQ(in.WallRest, e.wallRest);
  EXPECT_EQ(in.WallThickness, e.thickness);
  EXPECT_EQ(in.Kx0, e.kx0);
  EXPECT_EQ(in.ActuatorCode, e.actuator);
  EXPECT_EQ(in.EndValue, e.end);
  EXPECT_EQ(in.HasOptions, e.hasOptions);
  EXPECT_EQ(in.Options, e.options);
  EXPECT_EQ(in.EBvar, e.ebvar);
  EXPECT_EQ(in.Sides, e.sides);
  EXPECT_EQ(in.SideRest, e.sideRest);
  EXPECT_EQ(in.Fields, e.fields);
}

const Case kCases[] = {
    // A string as the store window writes it.
    {"V1.0:0,0,13,0:0:0:0,100,90:K01,0,0,0,0,0,0,0,0,1,*,-1,0,0,0,0,0,0,2,50,*2000,,,,,,100=,0,,,*",
     {{0, 0, 13, 0}, {0, 0, 0}, "100", 90, "K01", 0, true, {0, 0, 0, 0, 0, 0, 0, 1}, -1, {0, 0, 0, 0},
      {0, 0, 2, 50}, {"2000", "", "", "", "", "", "100=", "0", "", ""}}},
    // An older string that ends after the end value.
    {"V1.0:1,2,24,3,100,90:K77,5", {{1, 2, 24, 3}, {}, "100", 90, "K77", 5, false, {}, 0, {}, {}, {}}},
    // Numbers that are not a few plain digits: a decimal mark (halves to
    // even), a minus, more digits than a plain reading takes, one beyond
    // 32 bits (held at the end), a text behind the digits, a leading
    // blank, a lone minus.
    {"V1.0:2.5,3.5,1234567890,99999999999:12a: 7,150.5,-:K1,-0",
     {{2, 4, 1234567890, INT32_MAX}, {12, 7}, "150.5", 0, "K1", 0, false, {}, 0, {}, {}, {}}},
    {"V1.0:0,0,20,1:2,150,-90:K0,12,1,0,1,0,1,0,1,2,*,23,1,0,1,9,1*x,*",
     {{0, 0, 20, 1}, {2}, "150", -90, "K0", 12, true, {1, 0, 1, 0, 1, 0, 1, 2}, 23, {1, 0, 1, 9}, {1},
      {"x", "", "", "", "", "", "", "", "", ""}}},
    // Fewer options than eight, negative ones, and a side group that ends
    // the string without its "*".
    {"V1.0:0,0,5,0,100,90:K01,-1,-2,1,*,0,-1,-1,0,0,3,4",
     {{0, 0, 5, 0}, {}, "100", 90, "K01", -1, true, {-2, 1, 0, 0, 0, 0, 0, 0}, 0, {-1, -1, 0, 0}, {3, 4}, {}}},
};

TEST(DamperInputsTest, EveryGroupIsReadAsStored) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    StoredDamperInputs in;
    ASSERT_TRUE(ParseDamperInputs(c.text, in));
    ExpectRead(in, c.expected);
  }
}

// A record read before keeps nothing of its earlier string, also when the
// fields are left out.
TEST(DamperInputsTest, AReusedRecordHoldsOnlyTheLastString) {
  StoredDamperInputs in;
  ASSERT_TRUE(ParseDamperInputs(kCases[0].text, in));
  ASSERT_TRUE(ParseDamperInputs(kCases[3].text, in, /*withFields=*/false));
  Read expected = kCases[3].expected;
  expected.fields = {};
  ExpectRead(in, expected);
  ASSERT_TRUE(ParseDamperInputs(kCases[1].text, in));
  ExpectRead(in, kCases[1].expected);
}

TEST(DamperInputsTest, AStringOfAnotherVersionIsNotRead) {
  StoredDamperInputs in;
  for (const char* text : {"", "V1.0", "V1.1:0,0,24,0,100,90:K77,0,*", "v1.0:0,0,24"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseDamperInputs(text, in));
  }
}

// What a string is read as is what it was built from.
TEST(DamperInputsTest, ABuiltStringReadsBackAsItsRequest) {
  StoredDamperInputs in;
  ASSERT_TRUE(ParseDamperInputs(kCases[0].text, in));
  EXPECT_EQ(BuildDamperInputs(in), kCases[0].text);
}

}  // namespace
