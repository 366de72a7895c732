// What the re-pricing run takes as a stored order code and inputs string
// that read back as they were stored; anything else keeps its prices.
#include <gtest/gtest.h>

#include <string>

#include "silencer/engine/InputsString.h"
#include "silencer/engine/OrderCode.h"

namespace {

TEST(ReadableOrderCode, OnlyCodesAsTheBuilderOrAnOlderVersionWroteThem) {
  struct Case {
    const char* code;
    const char* ka;
    bool readable;
  } cases[] = {
      {"QLM100-4-1200-1500-2000---", "4", true},
      {"QLM100-4-1200-1500-2000-L-C2-S40N", "4", true},
      {"QLM200-6-2002-550-750---S40N", "6", true},
      {"QLM200-6-2000-1500-1000-L--S20", "6", true},
      {"QLM100-4-1200-1500-2000-L-III", "4", true},  // an older version's seal class
      {"QLM100-4-1200-1500-2000", "4", true},        // ends behind the length
      {"QN200-900-1500-L", "3", true},
      {"QN100-2400-1500-", "1", true},
      {"QN100-2400-1500", "1", true},
      {"", "1", false},
      {"XLM200-1-278-1600-1500---", "1", false},  // no series (read as QN before)
      {"QLM150-4-1200-1500-2000---", "4", false},  // no such thickness
      {"QLM100-4-1200-1500", "4", false},          // no length
      {"QLM100-4-12x0-1500-2000---", "4", false},
      {"QLM100-0-1200-1500-2000---", "4", false},
      {"QLM100--1200-1500-2000---", "4", false},
      {"QLM100-4-1200-209999998-2000---", "4", false},
      {"QLM100-4-1200-1500-2000000000---", "4", false},
      {"QLM100-99999999999-400-600-1000---", "1", false},
      {"QLM100-4-1200-1500-2000-X--", "4", false},
      {"QLM100-4-1200-1500-2000--C3-", "4", false},
      {"QLM100-4-1200-1500-2000---S50", "4", false},
      {"QLM100-4-1200-1500-2000---S40N-", "4", false},
      {"QN100-2400-1500-X", "1", false},
      {"QN100--1500-", "1", false},
      {"QN100-2400-1500-", "0", false},
      {"QN100-2400-1500-", "zwei", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(snx::IsReadableOrderCode(c.code, c.ka, why), c.readable) << c.code << " " << why;
    if (!c.readable) {
      EXPECT_FALSE(why.empty()) << c.code;
    }
  }
}

TEST(ReadableInputsString, OnlyTheLayoutTheStoreWrites) {
  const std::string fields = ",,,,,,,,,,,,,,2,400=,600=,1000=,3,01.001,";
  struct Case {
    std::string inputs;
    bool readable;
  } cases[] = {
      {"-&-,-,-,33,-#-,Geh,1," + fields, true},
      {"LO&UK,Di3,Dr2,40B,>#<,-,2," + fields + "GR,", true},
      {"-&-,-,-,40BH,-#-,Geh,3," + fields, true},
      {"lo&uk,di3,dR2,33,-#-,-,1," + fields, true},  // the head and classes in any case
      {"Lo&-,-,Dr2,20E,>#-,Geh,12," + fields + "GR,", true},
      {"", false},
      {"-&-,-,-,33,-#-,Geh,3,,,,", false},               // cut off after a few fields
      {"-&-,-,-,33,-#-,Geh,1," + fields + "xx", false},  // text behind the last field
      {"-&-,-,-,33,-#-,Geh,1," + fields + "GR,GR,", false},
      {"-&X,-,-,33,-#-,Geh,1," + fields, false},
      {"-&-,Di4,-,33,-#-,Geh,1," + fields, false},
      {"-&-,-,-,B40,-#-,Geh,1," + fields, false},
      {"-&-,-,-,33,-+-,Geh,1," + fields, false},
      {"-&-,-,-,33,-#-,QLM,1," + fields, false},
      {"-&-,-,-,33,-#-,Geh,0," + fields, false},
      {"-&-,-,-,33,-#-,Geh,1," + fields + fields, false},  // too many fields
      {"-&-,-,-,33,-#-,Geh,1," + fields + "GR", false},
      {"-&-,-,-,33,-#-,geh,1," + fields, false},
      {"-&-,-,-,33,-#-,Geh,1,", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(snx::IsReadableInputsString(c.inputs, why), c.readable) << c.inputs << " " << why;
    // The run reads the series in the same pass.
    std::string whyAgain;
    bool namesQLM = false;
    EXPECT_EQ(snx::IsReadableInputsString(c.inputs, whyAgain, namesQLM), c.readable) << c.inputs;
    EXPECT_EQ(whyAgain, why) << c.inputs;
    if (c.readable) {
      EXPECT_EQ(namesQLM, snx::InputsStringNamesQLM(c.inputs)) << c.inputs;
    }
  }
}

}  // namespace
