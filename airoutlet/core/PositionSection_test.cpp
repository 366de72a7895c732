#include "airoutlet/core/PositionSection.h"

#include <gtest/gtest.h>

#include "platform/vberror.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

TEST(PositionSectionTest, PricesRoundHalfToEvenWithADecimalPoint) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  for (const Case& c : {Case{1234 * 3 / 100.0, 2, "37.02"}, Case{1234 / 100.0, 2, "12.34"},
                        Case{0.125, 2, "0.12"}, Case{0.375, 2, "0.38"}, Case{12345.5, 0, "12346."},
                        Case{12344.5, 0, "12344."}, Case{1234567.891, 2, "1234567.89"}, Case{0, 2, "0.00"}}) {
    EXPECT_EQ(PositionPriceText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

TEST(PositionSectionTest, PricesAreTheTextOfThePicture) {
  // Whatever way the text is made, it is what the picture "#0.00" (and so
  // on) gives for the rounded value, the decimal comma made a point.
  std::vector<double> values = {0, 0.004, 0.005, 0.01, 0.1, 0.995, 1, 9.99, 10, 99.995, 100.5,
                                123456789.12, 999999999999.99, 1e13, 9.99e14, 1e15, 5e15, -0.0,
                                -1.25, -1234.567, 1.0 / 3, 2.675, 1.005, 1e-7};
  for (int i = 0; i < 2000; ++i) values.push_back((i * 7919 % 100003) / 100.0 * (1 + i % 13));
  for (double v : values)
    for (int decimals : {0, 1, 2, 3, 4}) {
      const std::string picture = "#0." + std::string(static_cast<size_t>(decimals), '0');
      EXPECT_EQ(PositionPriceText(v, decimals),
                vb::Replace(vb::Format(vb::Round(v, decimals), picture), ",", "."))
          << v << " " << decimals;
    }
}

TEST(PositionSectionTest, BandLevelsBelowTwentyAreWrittenAsLessThan) {
  const std::array<double, 8> spectrum{22, 20, 17, 15, 11, 6, 0, -10.4};
  EXPECT_EQ(OctaveBandText(30, spectrum), "52 50 47 45 41 36 30 <20");
  // Exactly 20 is a number, 19.6 is not.
  EXPECT_EQ(OctaveBandText(20, {0, -0.4, 0, 0, 0, 0, 0, 0}), "20 <20 20 20 20 20 20 20");
}

TEST(PositionSectionTest, OwnPositionNames) {
  for (const char* yes : {"ARX000", "ARX999", "ARX1234"}) EXPECT_TRUE(IsOwnPositionName(yes)) << yes;
  for (const char* no : {"ARX00", "ARX0A1", "arx001", "ARX000T1", "FDXD001", "ABOUT", "ARX"})
    EXPECT_FALSE(IsOwnPositionName(no)) << no;
}

TEST(PositionSectionTest, InputsFieldsAndTheChoicesReadFromThem) {
  const std::string v11 = "3,0,-2,6*1,ZU,0*1*9010*0*1000*1**,OP,1,1,6,";
  EXPECT_EQ(InputsField(v11, 1), "3");
  EXPECT_EQ(InputsField(v11, 4), "6*1");
  EXPECT_EQ(InputsField(v11, 11), "");
  EXPECT_EQ(InputsField(v11, 40), "");
  struct Grid {
    const char* field;
    int size;
  };
  for (const Grid& g : {Grid{"0", 0}, Grid{"-0", 0}, Grid{"1", 600}, Grid{"-2", 625}, Grid{"3", 800},
                        Grid{"-4", 825}, Grid{"", 0}, Grid{"9", 0}}) {
    EXPECT_EQ(GridSizeOfInputs(std::string("1,0,") + g.field + ",1*0,"), g.size) << g.field;
  }
  // Front colour: V1.1 with and without blades, V1.0 codes.
  EXPECT_EQ(FrontColourKindOfInputs(v11, "V1.1", 9), 6);
  EXPECT_EQ(FrontColourKindOfInputs("1,0,0,4,ZU,", "V1.1", 9), 3);
  EXPECT_EQ(FrontColourKindOfInputs("1,0,0,2,ZU,", "V1.1", 9), 1);
  EXPECT_EQ(FrontColourKindOfInputs("1,0,0,5,ZU,", "V1.1", 9), 5);
  EXPECT_EQ(FrontColourKindOfInputs("1,0,0,~FARBFRO~,ZU,", "V1.1", 9), 9);
  EXPECT_EQ(FrontColourKindOfInputs("", "V1.1", 9), 9);
  EXPECT_EQ(FrontColourKindOfInputs("0,0,0,0,2,ZU,", "V1.0", 9), 6);
  EXPECT_EQ(FrontColourKindOfInputs("0,0,0,0,0,ZU,", "V1.0", 9), 1);
}

// Stored text beyond the range of the whole number it stands for is an
// overflow (error 6), never a wrapped or undefined number.
TEST(PositionSectionTest, ChoicesBeyondTheirRangeRaiseOverflow) {
  auto number = [](auto f) {
    try {
      f();
    } catch (const vb::Error& e) {
      return e.Number();
    }
    return 0;
  };
  for (const char* grid : {"3000000000", "3d36", "-1e300", "32768"})
    EXPECT_EQ(number([&] { GridSizeOfInputs(std::string(",,") + grid + ","); }), vb::errOverflow) << grid;
  EXPECT_EQ(number([] { GridSizeOfInputs(",,1e400,"); }), vb::errOverflow);
  EXPECT_EQ(GridSizeOfInputs(",,-32767,"), 0);
  for (const char* front : {"3000000000*1", "1e300", "-2147483649"})
    EXPECT_EQ(number([&] { FrontColourKindOfInputs(std::string("1,0,0,") + front + ",ZU,", "V1.1", 1); }),
              vb::errOverflow)
        << front;
  EXPECT_EQ(number([] { FrontColourKindOfInputs("0,0,0,0,5e9,ZU,", "V1.0", 1); }), vb::errOverflow);
}

}  // namespace
