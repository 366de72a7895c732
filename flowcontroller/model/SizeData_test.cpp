// The size series, flow ranges, exclusions, weights and the fit of the
// combined silencer.
#include "flowcontroller/model/SizeData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using vcx::ControllerSizeData;
using vcxtest::ErrorOf;

// Nothing is added to ModelTest, which supplies set-up and tear-down; the name groups the tests
// below into one suite.
class SizeDataTest : public vcxtest::ModelTest {};

// One row holds the arguments of SelectSize, the sensor to set beforehand and the record expected
// afterwards. Rows are filled by position, so a field moved here silently changes what the numbers
// in the table mean wherever the types still convert. Round types carry their diameter in b and 0
// in h. Dimensions are in mm, flows in m³/h, velocities in m/s, pressures in Pa and area in m².
struct SizeCase {
  const char* name;
  std::int32_t type, col, row, sensor;
  std::int32_t b, h, l, vmin, vmax;
  double vmaxVelocity;
  std::int32_t dpmin, dpmax;
  double area, freeArea, velocityLimit;
};

// A width and height pair that does not exist is still selected without an error: XN2 500 x 150
// gets its dimensions, area and pressure range, and shows its absence by a Vmin and Vmax of 0.
TEST_F(SizeDataTest, SelectSizeLoadsTheSizeAndItsRanges) {
  // atan(1) is pi/4, so pi4 times the squared diameter in metres is the round cross-section: 200
  // mm gives 0.7854 * 0.04 = 0.0314 m².
  const double pi4 = std::atan(1.0);
  const SizeCase cases[] = {
      {"XT1 80", 0, 0, 0, 0, 80, 0, 334, 50, 280, 16, 50, 1000, pi4 * 0.0064, 1, 10},
      {"XT1 200", 0, 4, 0, 0, 200, 0, 334, 250, 1300, 16, 50, 1000, pi4 * 0.04, 1, 10},
      {"XT1 315", 0, 6, 0, 0, 315, 0, 454, 600, 3100, 16, 50, 1000, pi4 * 0.099225, 1, 10},
      // XN2 400 x 100 does not exist: no flow range.
      {"XN2 400 x 100", 1, 2, 0, 0, 400, 100, 300, 0, 0, 12, 50, 1000, 0.04, 0.5, 20},
      {"XN2 200 x 100", 1, 0, 0, 0, 200, 100, 300, 200, 800, 12, 50, 1000, 0.02, 0.5, 20},
      {"XN2 300 x 250", 1, 1, 3, 0, 300, 250, 450, 600, 2800, 12, 50, 1000, 0.075, 2.0 / 3, 20},
      {"XN2 200 x 200", 1, 0, 2, 0, 200, 200, 425, 350, 1550, 12, 50, 1000, 0.04, 0.5, 20},
      {"XN2 600 x 300", 1, 4, 4, 0, 600, 300, 500, 1600, 7000, 12, 50, 1000, 0.18, 0.5, 20},
      {"XN2 500 x 150", 1, 3, 1, 0, 500, 150, 325, 0, 0, 12, 50, 1000, 0.075, 3.0 / 5, 20},
      // Vmax of XTE1 is ten times Vmin.
      {"XTE1 100", 2, 0, 0, 0, 100, 0, 334, 34, 340, 12, 20, 1000, pi4 * 0.01, 1, 10},
      {"XTE1 400", 2, 6, 0, 0, 400, 0, 551, 543, 5430, 12, 20, 1000, pi4 * 0.16, 1, 10},
      // XNE1 from the area: 1.8 and 12 m/s, to tens and hundreds.
      {"XNE1 200 x 100", 3, 0, 0, 0, 200, 100, 275, 130, 860, 12, 20, 1000, 0.02, 0.5, 20},
      {"XNE1 300 x 200", 3, 1, 1, 0, 300, 200, 350, 390, 2600, 12, 20, 1000, 0.06, 2.0 / 3, 20},
      {"XNE1 800 x 400", 3, 6, 3, 0, 800, 400, 525, 2070, 13800, 12, 20, 1000, 0.32, 4.0 / 8, 20},
      {"XNE1 400 x 100", 3, 2, 0, 0, 400, 100, 275, 260, 1700, 12, 20, 1000, 0.04, 0.5, 20},
      {"XTL1 80", 4, 0, 0, 0, 80, 0, 100, 13, 110, 6.12, 30, 300, pi4 * 0.0064, 1, 10},
      {"XTL1 250", 4, 5, 0, 0, 250, 0, 250, 125, 1060, 6.12, 30, 300, pi4 * 0.0625, 1, 10},
      // The pressure series: Vmax in tens; XPpro's lower pressure by sensor.
      {"XPpro 200 5D", 5, 3, 0, 3, 200, 0, 334, 112, 1360, 12, 25, 1000, pi4 * 0.04, 1, 10},
      {"XPpro 315 6S", 5, 5, 0, 6, 315, 0, 462, 279, 3370, 12, 30, 1000, pi4 * 0.099225, 1, 10},
      {"XPpro 100 1S", 5, 0, 0, 4, 100, 0, 334, 28, 340, 12, 5, 1000, pi4 * 0.01, 1, 10},
      {"XTpro 200 3D", 6, 3, 0, 2, 200, 0, 334, 198, 1360, 12, 5, 1000, pi4 * 0.04, 1, 10},
      {"XTpro 200 3S", 6, 3, 0, 5, 200, 0, 334, 260, 1360, 12, 5, 1000, pi4 * 0.04, 1, 10},
      {"XTup 400", 7, 6, 0, 0, 400, 0, 551, 806, 5430, 12, 5, 1000, pi4 * 0.16, 1, 10},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset keeps values of the previous row from standing in for ones that SelectSize fails
    // to write.
    vcx::ResetControllerState();
    // The sensor must be set before SelectSize, which reads it for the ranges: XTpro 200 starts at
    // 198 m³/h with sensor 2 but at 260 with sensor 5. Set afterwards, it would leave the range of
    // the former sensor in the record.
    vcx::SensorIndex = c.sensor;
    vcx::SelectSize(c.type, c.col, c.row, vcx::kNoSilencer);
    EXPECT_EQ(ControllerSizeData.Type, c.type);
    EXPECT_EQ(ControllerSizeData.Col, c.col);
    EXPECT_EQ(ControllerSizeData.Row, c.row);
    EXPECT_EQ(ControllerSizeData.B, c.b);
    EXPECT_EQ(ControllerSizeData.H, c.h);
    EXPECT_EQ(ControllerSizeData.L, c.l);
    EXPECT_EQ(ControllerSizeData.Vmin, c.vmin);
    EXPECT_EQ(ControllerSizeData.Vmax, c.vmax);
    EXPECT_DOUBLE_EQ(ControllerSizeData.VMaxVelocity, c.vmaxVelocity);
    EXPECT_EQ(ControllerSizeData.dPmin, c.dpmin);
    EXPECT_EQ(ControllerSizeData.dPmax, c.dpmax);
    // The area is compared within an absolute 1e-15 m², because the product written in the table
    // and the one formed by the model may be rounded in a different order and differ in their last
    // bits.
    EXPECT_NEAR(ControllerSizeData.Area, c.area, 1e-15);
    // The free area is a share of the cross-section, not an area in m²: 1 for the round types, and
    // for the rectangular ones a ratio that follows the width, such as 2/3 at 300 mm, 3/5 at 500
    // mm and 4/8 at 800 mm.
    EXPECT_DOUBLE_EQ(ControllerSizeData.SilencerFreeArea, c.freeArea);
    EXPECT_DOUBLE_EQ(ControllerSizeData.SilencerVelocityLimit, c.velocityLimit);
  }
}

// The first size is an exception to the rounding rule, so it is checked together with its
// neighbour: dropping the exception fails the first check, and stretching it over the whole column
// fails the second.
TEST_F(SizeDataTest, TheSmallestXNE1HasVmax860WhateverItsAreaGives) {
  vcx::SelectSize(vcx::kXNE1, 0, 0, vcx::kNoSilencer);
  // 12 m/s in 0.02 m² would be 864 m³/h, 900 to the hundred.
  EXPECT_EQ(ControllerSizeData.Vmax, 860);
  // Row 1 is 200 x 200, where the rule holds again: 12 m/s * 0.04 m² * 3600 = 1728 m³/h, which is
  // 1700 to the hundred.
  vcx::SelectSize(vcx::kXNE1, 0, 1, vcx::kNoSilencer);
  EXPECT_EQ(ControllerSizeData.Vmax, 1700);
}

// Each case oversteps a single bound by one, so an off-by-one in a range check shows. XTL1 ends at
// column 5 and fails at 6, where XT1 and XTE1 still have a size; XN2 ends at column 4 and row 4,
// XNE1 at column 6 and row 3.
TEST_F(SizeDataTest, SizesOutsideTheSeriesAreSubscriptErrors) {
  struct Case {
    std::int32_t type, col, row;
  } cases[] = {{0, 7, 0}, {0, -1, 0}, {1, 5, 0}, {1, 0, 5}, {2, 7, 0}, {3, 7, 0}, {3, 0, 4}, {4, 6, 0}, {7, 7, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ErrorOf([&] { vcx::SelectSize(c.type, c.col, c.row, 0); }), 9)
        << c.type << " " << c.col << " " << c.row;
}

TEST_F(SizeDataTest, TypesWithoutASizeSeriesKeepTheirDimensionsAndRange) {
  // This selection supplies the dimensions and flow range that have to survive the next one.
  vcx::SelectSize(vcx::kXN2, 1, 2, vcx::kNoSilencer);  // 300 x 200
  // The new type has no series to read, yet its column is stored: afterwards Col is 3 while B is
  // still the 300 mm of column 1. Code that derives the width from Col would go wrong for such a
  // type.
  vcx::SelectSize(vcx::kXZpro, 3, 3, vcx::kNoSilencer);
  EXPECT_EQ(ControllerSizeData.B, 300);
  EXPECT_EQ(ControllerSizeData.H, 200);
  EXPECT_EQ(ControllerSizeData.L, 350);
  EXPECT_EQ(ControllerSizeData.Vmin, 500);
  EXPECT_EQ(ControllerSizeData.Vmax, 2100);
  // Unlike the dimensions, the weight is not carried over from the former type but ends at 0.
  EXPECT_EQ(ControllerSizeData.Weight, 0);
  EXPECT_EQ(ControllerSizeData.Col, 3);
}

TEST_F(SizeDataTest, MatrixBoundsByType) {
  // Indexed by type. The entries are the last valid index, not the number of sizes, so 6 means
  // seven columns.
  const std::int32_t cols[] = {6, 4, 6, 6, 5, 6, 6, 6, 6, 6, 6};
  // -1 marks a type without a height series. A loop from row 0 up to MaxSizeRow runs zero times
  // for it, although SelectSize is still called with row 0.
  const std::int32_t rows[] = {-1, 4, -1, 3, -1, -1, -1, -1, -1, -1, -1};
  for (std::int32_t t = 0; t <= 10; ++t) {
    EXPECT_EQ(vcx::MaxSizeColumn(t), cols[t]) << t;
    EXPECT_EQ(vcx::MaxSizeRow(t), rows[t]) << t;
  }
}

// The cases sit on both sides of the exclusions: in XN2 300 x 100 passes and 400 x 100 fails, in
// XNE1 600 x 100 passes and 700 x 100 fails. The round XT1 and XTL1 have no height that could rule
// a size out.
TEST_F(SizeDataTest, WidthAndHeightPairsThatExist) {
  struct Case {
    std::int32_t type, col, row;
    bool valid;
  } cases[] = {
      {1, 2, 0, false},  // XN2 400 x 100
      {1, 1, 0, true},   // 300 x 100
      {1, 1, 4, true},   // 300 x 300
      {1, 0, 3, false},  // 200 x 250
      {1, 2, 2, true},   // 400 x 200
      {1, 4, 1, false},  // 600 x 150
      {3, 5, 0, false},  // XNE1 700 x 100
      {3, 4, 0, true},   // 600 x 100
      {3, 0, 2, false},  // 200 x 300
      {3, 1, 2, true},   // 300 x 300
      {3, 5, 1, true},   // 700 x 200
      {0, 3, 0, true},   {4, 5, 0, true},
  };
  for (const Case& c : cases) {
    // The pair is judged from the record, so the size has to be selected first, even one that does
    // not exist.
    vcx::SelectSize(c.type, c.col, c.row, 0);
    EXPECT_EQ(vcx::SizeCombinationValid(), c.valid)
        << c.type << " " << ControllerSizeData.B << " x " << ControllerSizeData.H;
  }
  // Only Type is written, so the record keeps the valid XTL1 250 mm size of the last case and the
  // refusal can come from the type alone.
  for (std::int32_t type : {8, 9, 10}) {
    ControllerSizeData.Type = type;
    EXPECT_FALSE(vcx::SizeCombinationValid()) << type;
  }
}

// Beside the fixed ranges there is a lower limit on dP that rises with the flow and differs by
// type, and pairs of rows lie just under and over it. For XN2 300 x 200, 2100 / 3600 / 0.06 =
// 9.722 m/s and 9.722 / 0.12 = 81.02 Pa, so 81 Pa fails and 81.1 Pa passes. The XT1, XTE1 and
// XPpro rows on the limit are refused, whereas the ends of the ranges are admitted: XTL1 80 works
// at exactly 13 m³/h and 30 Pa, XT1 80 at its Vmax of 280.
TEST_F(SizeDataTest, OperatingPoints) {
  struct Case {
    const char* name;
    std::int32_t type, col, row, sensor, V;
    double dP;
    bool valid;
  } cases[] = {
      // XT1 160 at 900 m³/h: dP above (900 - 950/3) / 4.67 = 124.91 Pa.
      {"XT1 160 below", 0, 3, 0, 0, 900, 124.9, false},
      {"XT1 160 above", 0, 3, 0, 0, 900, 124.95, true},
      // At 400 m³/h the limit, 17.8 Pa, lies below dPmin 50.
      {"XT1 160 at 400", 0, 3, 0, 0, 400, 50, true},
      {"XT1 160 below dPmin", 0, 3, 0, 0, 400, 49.9, false},
      {"XT1 80 on the limit", 0, 0, 0, 0, 280, 150, false},
      {"XT1 80 over the limit", 0, 0, 0, 0, 280, 150.01, true},
      {"XT1 above Vmax", 0, 3, 0, 0, 901, 999, false},
      {"XT1 below Vmin", 0, 3, 0, 0, 149, 999, false},
      {"XT1 above dPmax", 0, 3, 0, 0, 400, 1000.5, false},
      // XN2 300 x 200 at 2100 m³/h: v = 9.722 m/s, v / dP below 0.12.
      {"XN2 below", 1, 1, 2, 0, 2100, 81, false},
      {"XN2 above", 1, 1, 2, 0, 2100, 81.1, true},
      {"XN2 size that does not exist", 1, 2, 0, 0, 100, 100, false},
      // XTE1 200: dP above 100 (V / 1300)².
      {"XTE1 on the limit", 2, 3, 0, 0, 1300, 100, false},
      {"XTE1 over the limit", 2, 3, 0, 0, 1300, 100.5, true},
      // The pressure series with their own factor.
      {"XPpro 200 on the limit", 5, 3, 0, 1, 1300, 30, false},
      {"XPpro 200 over the limit", 5, 3, 0, 1, 1300, 30.5, true},
      {"XTup 100", 7, 0, 0, 0, 340, 61.4, true},  // 65 * (340/350)² = 61.34
      {"XTup 100 low", 7, 0, 0, 0, 340, 61.3, false},
      // XNE1 300 x 200 at 2160 m³/h: 10 m/s, dP at least 100 / 1.44.
      {"XNE1 above", 3, 1, 1, 0, 2160, 69.45, true},
      {"XNE1 below", 3, 1, 1, 0, 2160, 69.44, false},
      // XTL1 only by its range.
      {"XTL1 in range", 4, 0, 0, 0, 13, 30, true},
      {"XTL1 below Vmin", 4, 0, 0, 0, 12, 100, false},
      {"XTL1 above dPmax", 4, 0, 0, 0, 100, 301, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vcx::SensorIndex = c.sensor;
    vcx::SelectSize(c.type, c.col, c.row, 0);
    EXPECT_EQ(vcx::OperatingPointValid(c.V, c.dP), c.valid);
  }
  // 1000 m³/h and 100 Pa suit XN2 300 x 200, whose range is 500 to 2100 m³/h and whose limit there
  // is about 39 Pa. With the type alone exchanged, the refusal cannot stem from the numbers.
  vcx::SelectSize(vcx::kXN2, 1, 2, 0);
  ControllerSizeData.Type = vcx::kXNpro;
  EXPECT_FALSE(vcx::OperatingPointValid(1000, 100));
}

// One row holds a size with its options and the three expected weights in whole kilograms. The
// drive is the text stored in Variant, shell and lip are -1 when fitted and 0 when not, and
// silencer is the kind passed to SelectSize.
struct WeightCase {
  const char* name;
  std::int32_t type, col, row;
  const char* drive;
  std::int16_t shell, lip;
  std::int32_t sleeve, sensor, silencer;
  std::int32_t controller, silencerOnly, both;
};

// A round silencer that is not made for the diameter adds nothing and raises no error: XT1 80
// stays at 1 kg with QRW900, and XTE1 400 at 8 kg with QRW600.
TEST_F(SizeDataTest, WeightsOfEveryTypeWithAndWithoutOptionsAndSilencers) {
  const WeightCase cases[] = {
      // XT1 in grams, cut to whole kilograms: 1180 g is 1 kg, 5800 g 5 kg.
      {"XT1 80", 0, 0, 0, "M0", 0, 0, 0, 0, 0, 1, 0, 1},
      {"XT1 200", 0, 4, 0, "M0", 0, 0, 0, 0, 0, 2, 0, 2},
      {"XT1 200 shell", 0, 4, 0, "M0", -1, 0, 0, 0, 0, 4, 0, 4},
      {"XT1 315 M1", 0, 6, 0, "M1", 0, 0, 0, 0, 0, 5, 0, 5},
      {"XT1 315 all M3", 0, 6, 0, "M3", -1, -1, 0, 0, 0, 9, 0, 9},
      {"XT1 250 shell M2", 0, 5, 0, "M2", -1, 0, 0, 0, 0, 6, 0, 6},
      // Round silencers: 2 + 5.2 and 2 + 7.7 kg.
      {"XT1 200 QRW600", 0, 4, 0, "M0", 0, 0, 0, 0, 3, 2, 5, 7},
      {"XT1 200 QRW900", 0, 4, 0, "M0", 0, 0, 0, 0, 4, 2, 8, 10},
      {"XT1 80 QRW900", 0, 0, 0, "M0", 0, 0, 0, 0, 4, 1, 0, 1},
      // XN2 in tenths of kg with the drive class of the size.
      {"XN2 300 x 200", 1, 1, 2, "M0", 0, 0, 0, 0, 0, 5, 0, 5},
      {"XN2 300 x 200 shell M1", 1, 1, 2, "M1", -1, 0, 0, 0, 0, 9, 0, 9},
      {"XN2 600 x 300 shell M3", 1, 4, 4, "M3", -1, 0, 0, 0, 0, 21, 0, 21},
      {"XN2 600 x 300 M3", 1, 4, 4, "M3", 0, 0, 0, 0, 0, 14, 0, 14},
      {"XN2 200 x 100 M1", 1, 0, 0, "M1", 0, 0, 0, 0, 0, 4, 0, 4},
      // The splitter silencers: 13 + (600 + 300) * 0.021616 + 0.8, then
      // three splitters, then the longer build.
      {"XN2 600 x 300 QLM-V", 1, 4, 4, "M0", 0, 0, 0, 0, 1, 13, 31, 44},
      {"XN2 600 x 300 QLM-V-L", 1, 4, 4, "M0", 0, 0, 0, 0, 2, 13, 33, 46},
      {"XN2 300 x 200 QLM-V", 1, 1, 2, "M0", 0, 0, 0, 0, 1, 5, 15, 20},
      // XTE1 in grams plus 1063, to the nearest kilogram.
      {"XTE1 200", 2, 3, 0, "E0", 0, 0, 0, 0, 0, 3, 0, 3},
      {"XTE1 200 shell", 2, 3, 0, "E1", -1, 0, 0, 0, 0, 4, 0, 4},
      {"XTE1 200 lip seal", 2, 3, 0, "E0", 0, -1, 0, 0, 0, 3, 0, 3},
      {"XTE1 400", 2, 6, 0, "E0", 0, 0, 0, 0, 0, 8, 0, 8},
      {"XTE1 400 shell lip seal", 2, 6, 0, "E0", -1, -1, 0, 0, 0, 14, 0, 14},
      {"XTE1 400 QRW600", 2, 6, 0, "E0", 0, 0, 0, 0, 3, 8, 0, 8},
      {"XTE1 400 QRW900", 2, 6, 0, "E0", 0, 0, 0, 0, 4, 8, 18, 26},
      // XNE1 in kg from the height.
      {"XNE1 300 x 200", 3, 1, 1, "E0", 0, 0, 0, 0, 0, 6, 0, 6},
      {"XNE1 300 x 200 shell", 3, 1, 1, "E0", -1, 0, 0, 0, 0, 9, 0, 9},
      {"XNE1 800 x 400", 3, 6, 3, "E1", 0, 0, 0, 0, 0, 22, 0, 22},
      {"XNE1 800 x 400 shell", 3, 6, 3, "E1", -1, 0, 0, 0, 0, 32, 0, 32},
      {"XNE1 800 x 400 QLM-V", 3, 6, 3, "E1", 0, 0, 0, 0, 1, 22, 45, 67},
      // XTL1 in grams, to the nearest kilogram.
      {"XTL1 80", 4, 0, 0, "L0", 0, 0, 0, 0, 0, 0, 0, 0},
      {"XTL1 250 pipe sleeve", 4, 5, 0, "L0", 0, 0, 2, 0, 0, 2, 0, 2},
      {"XTL1 250 sliding sleeve L1", 4, 5, 0, "L1", 0, 0, 1, 0, 0, 5, 0, 5},
      {"XTL1 200 sliding sleeve L0", 4, 4, 0, "L0", 0, 0, 1, 0, 0, 3, 0, 3},
      {"XTL1 200 sliding sleeve L2", 4, 4, 0, "L2", 0, 0, 1, 0, 0, 4, 0, 4},
      {"XTL1 200 sliding sleeve L2 QRW600", 4, 4, 0, "L2", 0, 0, 1, 0, 3, 4, 5, 9},
      // XPpro and XTpro: drive and sensor additions.
      {"XPpro 200 N 1D", 5, 3, 0, "N", 0, 0, 0, 1, 0, 4, 0, 4},
      {"XPpro 315 Q 1S", 5, 5, 0, "Q", 0, 0, 0, 4, 0, 6, 0, 6},
      {"XPpro 315 Q 1S lip seal shell", 5, 5, 0, "Q", -1, -1, 0, 4, 0, 12, 0, 12},
      {"XPpro 100 FO 6S", 5, 0, 0, "FO", 0, 0, 0, 6, 0, 5, 0, 5},
      {"XPpro 125 Q 1S", 5, 1, 0, "Q", 0, 0, 0, 4, 0, 4, 0, 4},
      {"XTpro 125 Q 1S", 6, 1, 0, "Q", 0, 0, 0, 4, 0, 3, 0, 3},
      {"XTpro 125 Q 3S", 6, 1, 0, "Q", 0, 0, 0, 5, 0, 3, 0, 3},
      {"XTpro 400 Q 3D QRW900", 6, 6, 0, "Q", 0, 0, 0, 2, 4, 9, 18, 27},
      // 6500 g is 6 kg, halves to even.
      {"XPpro 250 FO 1S", 5, 4, 0, "FO", 0, 0, 0, 4, 0, 6, 0, 6},
      // XTup: 1500 g is 2 kg and 7500 g 8 kg (halves to even).
      {"XTup 125", 7, 1, 0, "", 0, 0, 0, 0, 0, 2, 0, 2},
      {"XTup 400", 7, 6, 0, "", 0, 0, 0, 0, 0, 8, 0, 8},
      {"XTup 100 shell", 7, 0, 0, "", -1, 0, 0, 0, 0, 3, 0, 3},
      {"XTup 400 shell", 7, 6, 0, "", -1, 0, 0, 0, 0, 15, 0, 15},
      {"XTup 315 lip seal", 7, 5, 0, "", 0, -1, 0, 0, 0, 4, 0, 4},
      {"XTup 200 QRW600", 7, 3, 0, "", 0, 0, 0, 0, 3, 2, 5, 7},
  };
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    vcx::ResetControllerState();
    // The drive and the options have to be in place before SelectSize, which fills Weight from
    // them. Set later, they would reach the direct calls of ControllerWeight but not the stored
    // value.
    ControllerSizeData.Variant = c.drive;
    vcx::InsulationShell = c.shell;
    vcx::LipSeal = c.lip;
    vcx::SleeveKind = c.sleeve;
    vcx::SensorIndex = c.sensor;
    vcx::SelectSize(c.type, c.col, c.row, c.silencer);
    EXPECT_EQ(vcx::ControllerWeight(true, false), c.controller);
    EXPECT_EQ(vcx::ControllerWeight(false, true), c.silencerOnly);
    EXPECT_EQ(vcx::ControllerWeight(true, true), c.both);
    // The record keeps the weight of controller and silencer together: for XT1 200 with QRW900 it
    // is 10, not the 2 of the controller.
    EXPECT_EQ(ControllerSizeData.Weight, c.both);
    EXPECT_EQ(vcx::ControllerWeight(false, false), 0);
  }
  // The record still holds the XTup 200 of the last row, so the 0 follows from the type and not
  // from missing dimensions.
  for (std::int32_t type : {8, 9, 10}) {
    ControllerSizeData.Type = type;
    EXPECT_EQ(vcx::ControllerWeight(true, false), 0) << type;
  }
}

// Shape and size are separate questions. SilencerFitsShape sets the kind it is given against the
// current type, so it can be asked about kinds that are not selected. SilencerFitsSize and
// SilencerLength take no argument and answer for the kind and dimensions last selected.
TEST_F(SizeDataTest, CombinedSilencersByShapeAndSize) {
  vcx::SelectSize(vcx::kXN2, 1, 1, vcx::kQLMV);  // 300 x 150
  EXPECT_TRUE(vcx::SilencerFitsSize());
  for (std::int32_t kind : {0, 1, 2}) EXPECT_TRUE(vcx::SilencerFitsShape(kind)) << kind;
  for (std::int32_t kind : {3, 4, 5, -1}) EXPECT_FALSE(vcx::SilencerFitsShape(kind)) << kind;
  EXPECT_EQ(vcx::SilencerLength(), 1500);
  // A height of 100 mm is too low where 150 mm was enough, and the length is reported although the
  // silencer does not fit.
  vcx::SelectSize(vcx::kXN2, 1, 0, vcx::kQLMVL);  // 300 x 100
  EXPECT_FALSE(vcx::SilencerFitsSize());
  EXPECT_EQ(vcx::SilencerLength(), 1500);

  struct Case {
    std::int32_t type, col, kind;
    bool fits;
    std::int32_t length;
  } cases[] = {
      {vcx::kXT1, 6, vcx::kQRW600, true, 600},    // 315
      {vcx::kXTE1, 6, vcx::kQRW600, false, 600},  // 400
      {vcx::kXT1, 0, vcx::kQRW900, false, 900},   // 80
      {vcx::kXT1, 1, vcx::kQRW900, true, 900},    // 100
      {vcx::kXTE1, 6, vcx::kQRW900, true, 900},
      {vcx::kXT1, 0, vcx::kNoSilencer, true, 0},
      {vcx::kXT1, 0, 5, false, 0},
  };
  // The fit is bounded on opposite sides: QRW600 fits 315 mm but not 400, QRW900 fits 100 mm but
  // not 80. A length is therefore no sign of a fit, since XTE1 400 still reports 600 mm for
  // QRW600. Kind 5 is unknown and gives no fit and length 0, while no silencer fits with length 0.
  for (const Case& c : cases) {
    vcx::SelectSize(c.type, c.col, 0, c.kind);
    EXPECT_EQ(vcx::SilencerFitsSize(), c.fits) << c.type << " " << c.col << " " << c.kind;
    EXPECT_EQ(vcx::SilencerLength(), c.length) << c.kind;
    // Fixed kinds are asked here instead of c.kind, so the answer must depend on the round type
    // and not on the silencer selected, even when that is none or the unknown 5.
    EXPECT_TRUE(vcx::SilencerFitsShape(3));
    EXPECT_FALSE(vcx::SilencerFitsShape(1));
  }
}

}  // namespace
