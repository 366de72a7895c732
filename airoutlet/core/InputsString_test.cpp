#include "airoutlet/core/InputsString.h"

#include <gtest/gtest.h>

#include "platform/vbstring.h"

namespace {

InputsSnapshot Example() {
  InputsSnapshot s;
  s.shapeFilter = 3;
  s.installation = 0;
  s.gridIndex = 2;
  s.gridSnapping = true;
  s.supply = true;
  s.damper = 1;
  s.lipSeal = 0;
  s.neckChoice = 1;
  s.neckDiameter = "160";
  s.damperOpen = true;
  s.types = {true, false, false};
  s.variants = {true, true};
  s.sizes = {false, true, true, false};
  s.room = std::vector<std::string>(10);
  s.outlet = std::vector<std::string>(14);
  s.outlet[5] = "250";  // VS
  s.outlet[4] = "2.5";  // Ym
  return s;
}

std::vector<std::string> Fields(const std::string& e) { return vb::Split(e, ","); }

TEST(InputsString, WritesTheThirtyFiveFieldsOfTheExample) {
  const std::string e = BuildEingaben(Example());
  const std::vector<std::string> f = Fields(e);
  ASSERT_EQ(f.size(), 36u);  // 35 fields, each followed by ","
  EXPECT_EQ(f[35], "");
  EXPECT_EQ(f[0], "3");
  EXPECT_EQ(f[1], "0");
  EXPECT_EQ(f[2], "-2");
  EXPECT_EQ(f[3], "~FARBFRO~");
  EXPECT_EQ(f[4], "ZU");
  EXPECT_EQ(f[5], "1*~LIPPDI~0*~RALFRON~*~FARBKAS~*~RALKAST~*1**");  // choice 1: empty neck value
  EXPECT_EQ(f[6], "OP");
  EXPECT_EQ(f[7], "1");
  EXPECT_EQ(f[8], "3");
  EXPECT_EQ(f[9], "6");
  EXPECT_EQ(f[10], "");  // empty room box: two commas in a row
  EXPECT_EQ(f[24], "2.5");
  EXPECT_EQ(f[25], "250");
  EXPECT_EQ(f[34], "1");  // symmetric layout off
}

TEST(InputsString, NeckValueFollowsTheChoiceAndFlagsAddUp) {
  InputsSnapshot s = Example();
  s.neckChoice = 2;
  s.supply = false;
  s.damperOpen = false;
  s.gridIndex = 0;
  s.symm = 1;
  s.singleRow = 1;
  s.filter = 1;
  std::vector<std::string> f = Fields(BuildEingaben(s));
  EXPECT_EQ(f[2], "-0");  // snapping without grid: reads back as off
  EXPECT_EQ(f[4], "AB");
  EXPECT_EQ(f[6], "CL");
  EXPECT_EQ(vb::Split(f[5], "*")[6], "160");
  EXPECT_EQ(f[34], "6");
  s.neckChoice = 3;
  s.ceilingHeight = "300";
  EXPECT_EQ(vb::Split(Fields(BuildEingaben(s))[5], "*")[6], "300");
  s.neckChoice = 4;
  EXPECT_EQ(vb::Split(Fields(BuildEingaben(s))[5], "*")[6], "");
}

TEST(InputsString, ListMaskSumsPowersOfTwo) {
  EXPECT_EQ(ListMask({}), "0");
  EXPECT_EQ(ListMask({false, true, true}), "6");
  EXPECT_EQ(ListMask(std::vector<bool>(40, true)), "1099511627775");  // past 32 bits
}

TEST(InputsString, StoredStringHasNoPlaceholdersLeft) {
  const std::string e = ResolvePlaceholders(BuildEingaben(Example()), 3, -1, 9010, 2, 7016, 1);
  EXPECT_EQ(e.find('~'), std::string::npos);
  const std::vector<std::string> f = Fields(e);
  EXPECT_EQ(f[3], "3*1");
  EXPECT_EQ(f[5], "1*10*9010*2*7016*1**");
}

}  // namespace
