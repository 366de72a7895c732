// The aerodynamics: areas, loss coefficients, pressure differences, the
// flow search and the actuator limits, against the worked values.
#include "firedamper/model/FlowPressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/fdmodel_testutil.h"
#include "platform/vbconvert.h"

namespace {

using fdtest::ErrorOf;
using fdtest::ModularSize;

class FlowPressureTest : public fdtest::ModelTest {
 protected:
  // Sets up a modular type twice, so that its areas see its own K1.
  void SetupModular(std::int32_t type, std::int32_t b, std::int32_t h) {
    const auto size = ModularSize(type, b, h);
    SetupType(type, size.width, size.height);
    SetupType(type, size.width, size.height);
  }
  double DropAt(std::int32_t flow) { return PressureDrop(flow); }
};

TEST_F(FlowPressureTest, Type24AreasFlowWidthAndVelocities) {
  DamperSelection.Einbau = 1;
  DamperSelection.AnschlussBySide = {1, 1};
  SetupModular(24, 400, 300);
  EXPECT_EQ(DamperTypeData.K1, 40);
  EXPECT_DOUBLE_EQ(DamperTypeData.Af, 0.076896);
  EXPECT_DOUBLE_EQ(DamperTypeData.Aduct, 0.12);
  EXPECT_NEAR(DamperTypeData.FlowWidth, 0.165724, 5e-7);
  EXPECT_NEAR(VaFromFlow(2000), 4.62963, 5e-6);
  EXPECT_NEAR(V0FromFlow(2000), 7.22477, 5e-6);
  EXPECT_NEAR(FlowFromVa(VaFromFlow(2000)), 2000, 1e-9);
  EXPECT_NEAR(FlowFromV0(V0FromFlow(2000)), 2000, 1e-9);
}

// Type 24, B 400, H 300 at 2000 m³/h in its three connection cases.
TEST_F(FlowPressureTest, Type24PressureDropByConnections) {
  struct Case {
    std::int32_t einbau, side0, side1;
    double zeta, zeta2, pa;
  };
  const Case cases[] = {
      {1, 1, 1, 0.577674, 0, 12.38},        // connected on both sides
      {1, 0, 0, 2.838428, -0.6, 47.98},     // installed, open on both sides
      {0, 0, 0, 0.577674, 0, 12.38},        // not installed counts as connected
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.einbau << "/" << c.side0 << c.side1);
    DamperSelection.Einbau = c.einbau;
    DamperSelection.AnschlussBySide = {c.side0, c.side1};
    SetupModular(24, 400, 300);
    EXPECT_NEAR(DamperTypeData.Zeta, c.zeta, 5e-7);
    EXPECT_DOUBLE_EQ(DamperTypeData.Zeta2, c.zeta2);
    EXPECT_NEAR(DropAt(2000), c.pa, 0.005);
  }
}

TEST_F(FlowPressureTest, Type24OneSidedFollowsTheAirDirection) {
  DamperSelection.Einbau = 1;
  DamperSelection.AnschlussBySide = {1, 0};
  SetupModular(24, 400, 300);
  // With the flow width 0.165724: 0.21836 x^-1.1396 = 1.69341 (above the
  // floor 1.15), against the air 0.26661 x^-1.03807 = 1.72270 (floor 1.6).
  EXPECT_NEAR(DamperTypeData.Zeta, 1.693407, 5e-6);
  DamperSelection.AirDirection = 1;
  SetupModular(24, 400, 300);
  EXPECT_NEAR(DamperTypeData.Zeta, 1.722698, 5e-6);
}

TEST_F(FlowPressureTest, Type7AreasZetaAndPressureDrop) {
  // Type 7's height series has no 300 mm: the type is set up, then the
  // areas and the coefficient are worked out for B 400, H 300.
  SetupType(7, 4, 4);
  DamperTypeData.B = 400;
  DamperTypeData.H = 300;
  DamperTypeData.Af = DamperFreeArea();
  DamperTypeData.Aduct = DamperDuctArea();
  DamperTypeData.Zeta = DamperZeta();
  EXPECT_EQ(DamperTypeData.K1, 63);
  EXPECT_DOUBLE_EQ(DamperTypeData.Af, 0.05024);
  EXPECT_DOUBLE_EQ(DamperTypeData.Aduct, 0.1064);
  EXPECT_NEAR(DamperTypeData.Zeta, 0.857187, 5e-7);
  EXPECT_NEAR(V0FromFlow(2000), 11.058, 5e-4);
  EXPECT_NEAR(DropAt(2000), 62.89, 0.005);
}

TEST_F(FlowPressureTest, CoefficientTablesOfTheSmallTypes) {
  struct Case {
    std::int32_t type, width, air, vstell, xe;
    const char* actuator;
    std::int32_t einbau, side0, side1, flow;
    double pa;  // the table's coefficient times the flow squared
  };
  const Case cases[] = {
      // Type 13, Ø200, no actuator, connection on side 1: case A.
      {13, 3, 0, 0, 0, "K0", 1, 0, 1, 500, 6.200825},
      {13, 3, 0, 0, 0, "K0", 1, 0, 0, 500, 47.7675},   // B
      {13, 3, 1, 0, 0, "K0", 1, 0, 0, 500, 42.5925},   // C
      {13, 0, 1, 0, 0, "K1", 1, 0, 0, 100, 41.347},    // other actuator, C
      {13, 5, 0, 0, 0, "K2", 0, 0, 0, 800, 1.1440256},  // not installed: A
      // Type 15: A, D, E, F.
      {15, 0, 0, 0, 0, "01", 0, 0, 0, 100, 18.6047},
      {15, 1, 0, 0, 0, "01", 1, 0, 0, 100, 9.0432},
      {15, 2, 0, 0, 0, "01", 1, 0, 1, 100, 2.9432},
      {15, 3, 1, 0, 0, "01", 1, 0, 1, 100, 1.056},
      // Types 16 and 31 by outlet family and key.
      {16, 6, 0, 0, 0, "01", 0, 0, 0, 300, 5.076},    // L 355
      {16, 0, 1, 0, 1, "01", 0, 0, 0, 300, 54.2646},  // B 330: key 3
      {16, 3, 0, 0, 2, "01", 0, 0, 0, 300, 5.868},    // B 630: key 6
      {31, 2, 1, 0, 5, "UM1", 0, 0, 0, 300, 8.99929243807895},
      {31, 6, 0, 0, 4, "UM1", 0, 0, 0, 300, 4.79882946940436},
      {16, 0, 2, 0, 0, "01", 0, 0, 0, 300, 0},  // no values for air direction 2
      {16, 0, 0, 0, 7, "01", 0, 0, 0, 300, 0},  // nor for outlet family 7
      // Types 18 and 19 by valve setting.
      {18, 0, 0, 0, 0, "01", 0, 0, 0, 100, 0},
      {18, 0, 0, 1, 0, "01", 0, 0, 0, 100, 45.863},
      {18, 3, 1, 4, 0, "01", 0, 0, 0, 100, 34.7328},
      {18, 3, 1, 5, 0, "01", 0, 0, 0, 100, 0},
      {19, 0, 0, 0, 0, "01", 0, 0, 0, 100, 22.28434},
      {19, 2, 1, 4, 0, "01", 0, 0, 0, 100, 273.97132},
      {19, 2, 1, 5, 0, "01", 0, 0, 0, 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " width index " << c.width);
    DamperSelection = {};
    DamperSelection.AirDirection = c.air;
    DamperSelection.VStell = c.vstell;
    DamperSelection.XeTyp = c.xe;
    DamperSelection.Einbau = c.einbau;
    DamperSelection.AnschlussBySide = {c.side0, c.side1};
    DamperTypeData.ActuatorCode = c.actuator;
    SetupType(c.type, c.width, 0);
    EXPECT_NEAR(DropAt(c.flow), c.pa, 1e-9);
  }
  // The worked value of type 13.
  DamperSelection = {};
  DamperSelection.Einbau = 1;
  DamperSelection.AnschlussBySide = {0, 1};
  DamperTypeData.ActuatorCode = "K0";
  SetupType(13, 3, 0);
  EXPECT_NEAR(DropAt(500), 6.20, 0.005);
}

TEST_F(FlowPressureTest, FreeAreasByDiameterAndQuarterPi) {
  SetupType(5, 2, 0);
  EXPECT_DOUBLE_EQ(DamperTypeData.Af, 0.0416);
  EXPECT_NEAR(DamperTypeData.Aduct, 0.0779311327631, 1e-12);  // pi / 4 x 0.315²
  SetupType(25, 17, 0);
  EXPECT_DOUBLE_EQ(DamperTypeData.Af, 0.460251);
  SetupType(15, 3, 0);
  EXPECT_DOUBLE_EQ(DamperTypeData.Af, 0.0263);
  DamperSelection.XeTyp = 0;
  SetupType(31, 4, 0);  // H 315
  EXPECT_NEAR(DamperTypeData.Af, 0.0769446726699, 1e-12);  // pi / 4 x 0.313²
  SetupType(2, 0, 0);  // QA90S 201 x 201: second free area beside the first
  SetupType(2, 0, 0);
  EXPECT_NEAR(DamperTypeData.Af, 0.013741, 1e-15);   // 91 x 151 mm
  EXPECT_NEAR(DamperTypeData.Af2, 0.015251, 1e-15);  // 101 x 151 mm
}

TEST_F(FlowPressureTest, FlowSearchHalvesEighteenTimesWithoutAnEarlyStop) {
  DamperSelection.Einbau = 1;
  DamperSelection.AnschlussBySide = {1, 1};
  SetupModular(24, 400, 300);
  ASSERT_EQ(DamperTypeData.MaxFlow, 50000);
  std::vector<std::int32_t> mids;
  SetFlowSearchObserver([&mids](std::int32_t mid) { mids.push_back(mid); });
  double target = 12.38;
  const std::int32_t flow = FlowForPressureDrop(target);
  SetFlowSearchObserver(nullptr);
  ASSERT_EQ(mids.size(), 18u);
  EXPECT_EQ(mids[0], 25000);
  EXPECT_EQ(mids[1], 12500);
  EXPECT_NEAR(flow, 2000, 1);
  // The last interval is one m³/h wide: the result is the highest flow
  // whose pressure difference is within the target.
  std::int32_t at = flow, next = flow + 1;
  EXPECT_LE(PressureDrop(at), target);
  EXPECT_GT(PressureDrop(next), target);

  // A target beyond reach climbs to MaxFlow itself: the midpoint between
  // 49999 and 50000 rounds half to even to 50000. One below the pressure
  // difference of 1 m³/h ends at 0 or 1.
  double huge = 1e9, tiny = 1e-9;
  EXPECT_EQ(FlowForPressureDrop(huge), 50000);
  EXPECT_LE(FlowForPressureDrop(tiny), 1);
}

TEST_F(FlowPressureTest, ActuatorPressureLimit) {
  DamperTypeData.ActuatorCode = "K01";
  SetupModular(24, 400, 300);
  std::int32_t flow = 2000;
  EXPECT_EQ(MaxPressureAtFlow(flow), 3000);  // far above the cap
  SetupModular(23, 1500, 300);
  DamperTypeData.ActuatorCode = "K65";
  flow = 10000;
  EXPECT_EQ(MaxPressureAtFlow(flow), 2538);
  DamperSelection.Ausf = 1;  // the stronger execution
  EXPECT_EQ(MaxPressureAtFlow(flow), 3000);
  DamperSelection.Ausf = 0;
  DamperTypeData.ActuatorCode = "K78";  // no end switch variant 0: no limit
  EXPECT_EQ(MaxPressureAtFlow(flow), 3000);
}

TEST_F(FlowPressureTest, ActuatorFlowLimit) {
  // Type 20's set-up stops at its loss coefficient (flow width 0); the
  // sizes and constants are in place by then.
  const auto size = ModularSize(20, 1000, 300);
  EXPECT_EQ(ErrorOf([&] { SetupType(20, size.width, size.height); }), 5);
  DamperTypeData.ActuatorCode = "K55";
  for (std::int32_t dp : {0, 500, 3000}) EXPECT_EQ(MaxFlowAtPressure(dp), 50000);
  DamperTypeData.ActuatorCode = "K01";
  std::int32_t dp = 500;
  // (4/3 x 4.0 x 10^6 x 0.04² - 500) / 0.0931 = 86287.15
  EXPECT_EQ(MaxFlowAtPressure(dp), 86287);

  SetupModular(23, 1000, 300);
  DamperTypeData.ActuatorCode = "K65";
  EXPECT_EQ(MaxFlowAtPressure(dp), 78460);
  DamperTypeData.ActuatorCode = "K78";
  EXPECT_EQ(MaxFlowAtPressure(dp), 50000);
}

TEST_F(FlowPressureTest, ActuatorLimitsAreZeroOutsideTheModularTypes) {
  for (std::int32_t type : {0, 7, 21, 25, 26, 30}) {
    SCOPED_TRACE(type);
    DamperTypeData.TypeIndex = type;
    DamperTypeData.B = 400;
    DamperTypeData.K1 = 40;
    DamperTypeData.ActuatorCode = "K01";
    std::int32_t v = 2000, dp = 500;
    EXPECT_EQ(MaxPressureAtFlow(v), 0);
    EXPECT_EQ(MaxFlowAtPressure(dp), 0);
  }
}

TEST_F(FlowPressureTest, ArithmeticErrorsReachTheCaller) {
  SetupType(14, 0, 0);  // no areas
  EXPECT_EQ(DamperTypeData.Af, 0);
  EXPECT_EQ(ErrorOf([] { V0FromFlow(1000); }), 11);
  EXPECT_EQ(ErrorOf([] { VaFromFlow(1000); }), 11);
  std::int32_t flow = 1000;
  EXPECT_EQ(PressureDrop(flow), 0);
  // A diameter missing from its table has no free area.
  DamperTypeData.TypeIndex = 5;
  DamperTypeData.B = 300;
  EXPECT_EQ(DamperFreeArea(), 0);
  EXPECT_EQ(ErrorOf([] { V0FromFlow(1000); }), 11);
  // The logarithm of a diameter of 0.
  DamperTypeData.B = 0;
  EXPECT_EQ(ErrorOf([&] { PressureDrop(flow); }), 5);
  // The 32-bit product of type 30's free area.
  DamperTypeData.TypeIndex = 30;
  DamperTypeData.B = 100000;
  DamperTypeData.H = 100000;
  DamperTypeData.K1 = 50;
  EXPECT_EQ(ErrorOf([] { DamperFreeArea(); }), 6);
}

}  // namespace
