// The weight rules of every type family against the worked values.
#include "firedamper/model/DamperWeight.h"

#include <gtest/gtest.h>

#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/fdmodel_testutil.h"
#include "platform/vbconvert.h"

namespace {

using fdtest::ErrorOf;

class DamperWeightTest : public fdtest::ModelTest {
 protected:
  // A damper as the size evaluation sees it: type constants in place, then
  // the size and length of the case.
  static void Damper(std::int32_t type, std::int32_t b, std::int32_t h, std::int32_t l, std::int32_t k1,
                     std::int32_t k2 = 0, std::int32_t widthIndex = 0) {
    DamperTypeData.TypeIndex = type;
    DamperTypeData.B = b;
    DamperTypeData.H = h;
    DamperTypeData.L = l;
    DamperTypeData.K1 = k1;
    DamperTypeData.K2 = k2;
    DamperTypeData.WidthIndex = widthIndex;
  }
};

TEST_F(DamperWeightTest, ClosedFormulasOfTheSheetSteelTypes) {
  struct Case {
    std::int32_t type, b, h, l, k1, k2;
    const char* actuator;
    std::int32_t kg;
  };
  const Case cases[] = {
      {0, 600, 400, 500, 40, 0, "01", 28},    // 27.76
      {2, 600, 400, 500, 60, 0, "01", 32},    // 63 in place of K1: 32.452
      {1, 600, 400, 500, 40, 0, "01", 32},
      {4, 600, 400, 500, 40, 0, "72", 38},
      {20, 600, 400, 500, 40, 0, "K01", 22},  // QA90
      {23, 600, 400, 500, 40, 0, "K65", 26},  // QA91: 22.31 + 4
      {23, 600, 400, 355, 40, 0, "K65", 30},  // short: 25.80 + 4
      {26, 600, 400, 500, 60, 0, "MAN", 36},  // no length term at 500
      {26, 600, 400, 775, 60, 0, "MOT", 42},
      {21, 400, 200, 260, 20, 0, "K01", 10},  // 10.456
      {21, 400, 200, 260, 20, 0, "K78", 14},
      {30, 1000, 500, 700, 50, 50, "M1", 126},
      {30, 400, 300, 700, 50, 50, "M1", 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.b << "x" << c.h << "x" << c.l);
    Damper(c.type, c.b, c.h, c.l, c.k1, c.k2);
    DamperTypeData.ActuatorCode = c.actuator;
    EXPECT_EQ(DamperWeight(), c.kg);
  }
}

TEST_F(DamperWeightTest, OptionAndVariantSurcharges) {
  Damper(4, 600, 400, 500, 40);
  DamperSelection.ESR = -1;
  EXPECT_EQ(DamperWeight(), 42);  // 38 + 3 + 0.6
  DamperSelection = {};

  Damper(21, 400, 200, 260, 20);
  DamperTypeData.ActuatorCode = "K78";
  DamperSelection.EBvar = 40;
  EXPECT_EQ(DamperWeight(), 16);

  Damper(30, 400, 300, 700, 50, 50);
  DamperSelection.BigActuator = -1;
  EXPECT_EQ(DamperWeight(), 66);
  DamperSelection = {};

  // The stronger execution adds a sheet of 7.85 kg/m² over the free area.
  Damper(24, 600, 400, 500, 40);
  DamperTypeData.ActuatorCode = "K01";
  const double base = SeriesWeightBase(0.6, 0.4);
  EXPECT_NEAR(base, 22.31, 0.005);
  DamperSelection.Ausf = 4;
  EXPECT_NEAR(SeriesWeightBase(0.6, 0.4), base + 0.546 * 0.346 * 7.85, 1e-9);
  DamperSelection.Ausf = 0;
  DamperSelection.EBvar = 42;
  EXPECT_NEAR(SeriesWeightBase(0.6, 0.4), base + 1.0 * 12.8756 + 1.4127, 1e-9);
  DamperSelection.EBvar = 21;
  EXPECT_NEAR(SeriesWeightBase(0.6, 0.4), base + 1.924 * 0.95744 + 2.152 * 2.8416, 1e-9);
  // The frame of variant 28 lies along the actuator side.
  DamperSelection.EBvar = 28;
  DamperSelection.ProfSt = 100;
  const double p = 0.4 + 0.084, q = 0.6 + 0.144;
  const double frame = 2 + (2.176 * 0.0048 + 1.916 * 0.0014288) * 640 + 100 * 0.00006 * (q + p) * 640 +
                       (0.1 + 0.1177) * q * 0.5 * 7.85;
  EXPECT_NEAR(SeriesWeightBase(0.6, 0.4), base + frame, 1e-9);
  DamperSelection.ActuatorSide = 3;
  const double p3 = 0.6 + 0.084, q3 = 0.4 + 0.144;
  const double frame3 = 2 + (2.176 * 0.0048 + 1.916 * 0.0014288) * 640 + 100 * 0.00006 * (q3 + p3) * 640 +
                        (0.1 + 0.1177) * q3 * 0.5 * 7.85;
  EXPECT_NEAR(SeriesWeightBase(0.6, 0.4), base + frame3, 1e-9);
  // The short length on a lightweight wall takes the lighter sleeve.
  DamperSelection = {};
  DamperTypeData.L = 355;
  const double shortBase = SeriesWeightBase(0.6, 0.4);
  DamperSelection.Einbau = 2;
  EXPECT_NEAR(SeriesWeightBase(0.6, 0.4), shortBase - 2.16 * 2.3296 + 2.048 * 1.57, 1e-9);
}

TEST_F(DamperWeightTest, TablesOfTheRoundAndCeilingTypes) {
  struct Case {
    std::int32_t type, b, l, widthIndex, xe;
    const char* actuator;
    std::int32_t air, ebvar, kg;
  };
  const Case cases[] = {
      {5, 400, 500, 4, 0, "01", 0, 0, 26},
      {6, 300, 500, 0, 0, "72", 0, 0, 0},     // a diameter missing from table C
      {13, 200, 294, 3, 0, "K0", 0, 0, 4},    // 4.05
      {13, 200, 294, 3, 0, "K1", 0, 0, 9},    // + 4.9
      {13, 250, 309, 4, 0, "K2", 0, 0, 10},   // 5.72 + 4.6
      {15, 160, 123, 2, 0, "01", 0, 0, 1},
      {15, 250, 123, 4, 0, "01", 0, 0, 0},
      {16, 480, 355, 6, 0, "01", 0, 0, 20},
      {16, 430, 400, 1, 2, "01", 0, 0, 14},
      {16, 500, 400, 1, 2, "01", 0, 0, 0},
      {16, 630, 600, 3, 3, "01", 0, 0, 28},
      {16, 630, 600, 6, 4, "01", 0, 0, 26},
      {16, 630, 600, 3, 6, "01", 0, 0, 26},
      {16, 630, 600, 3, 7, "01", 0, 0, 0},
      {17, 600, 0, 3, 0, "GU", 0, 0, 69},
      {18, 200, 0, 3, 0, "01", 0, 0, 2},
      {19, 160, 205, 2, 0, "01", 0, 0, 3},
      {25, 100, 320, 0, 0, "K01", 0, 0, 2},   // 28 tenths
      {25, 100, 320, 0, 0, "K61", 0, 0, 7},   // 79 tenths
      {25, 100, 320, 0, 0, "K61", 0, 29, 9},  // 93 tenths, truncated
      {25, 800, 340, 17, 0, "K57", 0, 38, 47},  // 233 + 41 + 203 = 477 tenths
      {31, 325, 160, 0, 0, "UTM", 1, 0, 14},  // 11.39 + 2.5
      {31, 325, 200, 1, 0, "UTM", 1, 0, 13},  // 10.55 + 2.5
      {31, 600, 315, 4, 3, "UTM", 0, 0, 32},  // 28.49 + 2.5 + 0.856
      {31, 600, 315, 4, 4, "UTM", 0, 0, 32},  // + 0.571 as well: 32.417
      {31, 500, 250, 3, 4, "U01", 0, 0, 22},  // no "M": 21.14 + 0.57 + 0.403
      {31, 450, 250, 3, 4, "UTM", 0, 0, 2},   // only the actuator: 2.5 to even
      {14, 400, 400, 0, 0, "", 0, 0, 0},
      {22, 400, 400, 0, 0, "", 0, 0, 0},
      {28, 400, 400, 0, 0, "", 0, 0, 0},
      {29, 400, 400, 0, 0, "", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " B " << c.b << " " << c.actuator);
    Damper(c.type, c.b, 0, c.l, 0, 0, c.widthIndex);
    DamperTypeData.ActuatorCode = c.actuator;
    DamperSelection.XeTyp = c.xe;
    DamperSelection.AirDirection = c.air;
    DamperSelection.EBvar = c.ebvar;
    EXPECT_EQ(DamperWeight(), c.kg);
  }
}

TEST_F(DamperWeightTest, FormulasOfTypes7To12) {
  // Formula D and E worked by hand for 400 x 318 at their default lengths.
  Damper(7, 400, 318, 400, 63, 50);
  const double v7 = 2.0 * (100 + 318 - 40 + 400) * 400 * 50 / 1e9 + 380.0 * 298 * 63 / 1e9 - 0.015 * 50 / 1000 +
                    2.0 * 380 * 3600 / 1e9 + ((100 + 318 - 20) * 9000.0 - 1020600) / 1e9;
  EXPECT_EQ(DamperWeight(), vb::CLng(v7 * 750 + 6));
  Damper(10, 400, 318, 410, 63, 50);
  const double v10 = 2.0 * (400 + 318 - 40 + 100) * 410 * 50 + 380.0 * 298 * 63 + 2.0 * (380 + 298 - 63) * 30 * 40;
  EXPECT_EQ(DamperWeight(), vb::CLng(v10 * 750 / 1e9 + 16));
  Damper(12, 400, 400, 600, 63, 50);
  const double v12 = 2.0 * (400 + 400 - 40 + 100) * 600 * 50 + 380.0 * 380 * 63 + 2.0 * (380 + 380 - 63) * 30 * 40;
  EXPECT_EQ(DamperWeight(), vb::CLng(v12 * 750 / 1e9 + 20));
  EXPECT_GT(DamperWeight(), 20);
}

TEST_F(DamperWeightTest, SetupTypeTakesTheWeightOfTheSize) {
  // SetupType weighs before it sets the constants and the length: a second
  // set-up of the same size sees its own.
  DamperTypeData.ActuatorCode = "01";
  SetupType(5, 4, 0);
  EXPECT_EQ(DamperTypeData.WeightKg, 26);
  SetupType(0, 8, 4);  // 634 x 400
  SetupType(0, 8, 4);
  const double w = 2.0 * (634 + 400) / 1000 * 0.85 * 8 + 634.0 * 400 * 40 / 1e9 * 850 + 6;
  EXPECT_EQ(DamperTypeData.WeightKg, vb::CLng(w));
}

TEST_F(DamperWeightTest, ErrorsOfTheWeightLists) {
  Damper(17, 600, 0, 0, 1, 0, 4);
  EXPECT_EQ(ErrorOf([] { DamperWeight(); }), 9);
  Damper(25, 800, 0, 340, 40, 0, 18);
  EXPECT_EQ(ErrorOf([] { DamperWeight(); }), 9);
  Damper(0, 46341, 46341, 500, 40);
  EXPECT_EQ(ErrorOf([] { DamperWeight(); }), 6);
}

}  // namespace
