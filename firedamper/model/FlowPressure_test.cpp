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
  const double x = DamperTypeData.FlowWidth;
  EXPECT_DOUBLE_EQ(DamperTypeData.Zeta, std::max(0.21836 * std::pow(x, -1.1396), 1.15));
  DamperSelection.AirDirection = 1;
  SetupModular(24, 400, 300);
  EXPECT_DOUBLE_EQ(DamperTypeData.Zeta, std::max(0.26661 * std::pow(x, -1.03807), 1.6));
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
    double pa;
  };
  const Case cases[] = {
      // Type 13, Ø200, no actuator, connection on side 1: case A.
      {13, 3, 0, 0, 0, "K0", 1, 0, 1, 500, 2.48033e-05 * 500 * 500},
      {13, 3, 0, 0, 0, "K0", 1, 0, 0, 500, 0.00019107 * 500 * 500},   // B
      {13, 3, 1, 0, 0, "K0", 1, 0, 0, 500, 0.00017037 * 500 * 500},   // C
      {13, 0, 1, 0, 0, "K1", 1, 0, 0, 100, 0.0041347 * 100 * 100},    // other actuator, C
      {13, 5, 0, 0, 0, "K2", 0, 0, 0, 800, 1.78754e-06 * 800 * 800},  // not installed: A
      // Type 15: A, D, E, F.
      {15, 0, 0, 0, 0, "01", 0, 0, 0, 100, 0.00186047 * 100 * 100},
      {15, 1, 0, 0, 0, "01", 1, 0, 0, 100, 0.00090432 * 100 * 100},
      {15, 2, 0, 0, 0, "01", 1, 0, 1, 100, 0.00029432 * 100 * 100},
      {15, 3, 1, 0, 0, "01", 1, 0, 1, 100, 0.0001056 * 100 * 100},
      // Types 16 and 31 by outlet family and key.
      {16, 6, 0, 0, 0, "01", 0, 0, 0, 300, 5.64e-05 * 300 * 300},    // L 355
      {16, 0, 1, 0, 1, "01", 0, 0, 0, 300, 0.00060294 * 300 * 300},  // B 330: key 3
      {16, 3, 0, 0, 2, "01", 0, 0, 0, 300, 6.52e-05 * 300 * 300},    // B 630: key 6
      {31, 2, 1, 0, 5, "UM1", 0, 0, 0, 300, 9.999213820087726e-05 * 300 * 300},
      {31, 6, 0, 0, 4, "UM1", 0, 0, 0, 300, 5.3320327437826206e-05 * 300 * 300},
      {16, 0, 2, 0, 0, "01", 0, 0, 0, 300, 0},  // no values for air direction 2
      {16, 0, 0, 0, 7, "01", 0, 0, 0, 300, 0},  // nor for outlet family 7
      // Types 18 and 19 by valve setting.
      {18, 0, 0, 0, 0, "01", 0, 0, 0, 100, 0},
      {18, 0, 0, 1, 0, "01", 0, 0, 0, 100, 0.0045863 * 100 * 100},
      {18, 3, 1, 4, 0, "01", 0, 0, 0, 100, 0.00347328 * 100 * 100},
      {18, 3, 1, 5, 0, "01", 0, 0, 0, 100, 0},
      {19, 0, 0, 0, 0, "01", 0, 0, 0, 100, 0.002228434 * 100 * 100},
      {19, 2, 1, 4, 0, "01", 0, 0, 0, 100, 0.027397132 * 100 * 100},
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
    EXPECT_DOUBLE_EQ(DropAt(c.flow), c.pa);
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
  EXPECT_DOUBLE_EQ(DamperTypeData.Aduct, std::atan(1.0) * 315 * 315 / 1000000);
  SetupType(25, 17, 0);
  EXPECT_DOUBLE_EQ(DamperTypeData.Af, 0.460251);
  SetupType(15, 3, 0);
  EXPECT_DOUBLE_EQ(DamperTypeData.Af, 0.0263);
  DamperSelection.XeTyp = 0;
  SetupType(31, 4, 0);  // H 315
  EXPECT_DOUBLE_EQ(DamperTypeData.Af, std::atan(1.0) * 313 * 313 / 1000000);
  SetupType(2, 0, 0);  // QA90S 201 x 201: second free area beside the first
  SetupType(2, 0, 0);
  EXPECT_DOUBLE_EQ(DamperTypeData.Af, (201 - 50 - 60) * (201 - 50) / 1e6);
  EXPECT_DOUBLE_EQ(DamperTypeData.Af2, (201 - 100) * (201 - 50) / 1e6);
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
  EXPECT_EQ(MaxFlowAtPressure(dp), vb::CLng((4.0 / 3 * 4.0 * 1e6 * 0.04 * 0.04 - 500) / 0.0931));

  SetupModular(23, 1000, 300);
  DamperTypeData.ActuatorCode = "K65";
  EXPECT_NEAR(4.0 / 3 * 3.6584 * 1e6 * 0.04 * 0.04, 7804.59, 0.005);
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
