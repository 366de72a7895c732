// Sound power levels, the octave-band model of type 30, the A-weighted
// total and the flow search for a level.
#include "firedamper/model/SoundPower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/FlowPressure.h"
#include "firedamper/model/fdmodel_testutil.h"

namespace {

using fdtest::ErrorOf;
using fdtest::ModularSize;

class SoundPowerTest : public fdtest::ModelTest {
 protected:
  double LevelAt(std::int32_t flow) { return SoundPower(flow); }
  void SetupModular(std::int32_t type, std::int32_t b, std::int32_t h) {
    const auto size = ModularSize(type, b, h);
    SetupType(type, size.width, size.height);
    SetupType(type, size.width, size.height);
  }
};

TEST_F(SoundPowerTest, Type7WorkedValue) {
  SetupType(7, 4, 4);
  DamperTypeData.B = 400;
  DamperTypeData.H = 300;
  DamperTypeData.Af = DamperFreeArea();
  DamperTypeData.Aduct = DamperDuctArea();
  DamperTypeData.Zeta = DamperZeta();
  EXPECT_NEAR(LevelAt(2000), 56.69, 0.005);
}

TEST_F(SoundPowerTest, TotalOfEightZerosIsTheSumOfTheWeights) {
  OctaveSpectrum zeros{};
  EXPECT_NEAR(TotalLevelA(zeros), 6.99, 0.005);
  OctaveSpectrum flat{};
  flat.fill(40);
  EXPECT_NEAR(TotalLevelA(flat), 46.99, 0.005);
  // A single band of 1 kHz (no weighting) dominates a spectrum far below it.
  OctaveSpectrum one{};
  one.fill(-200);
  one[4] = 60;
  EXPECT_NEAR(TotalLevelA(one), 60, 1e-9);
}

TEST_F(SoundPowerTest, Type30LevelIsTheTotalOfItsSpectrum) {
  const auto size = ModularSize(30, 1000, 500);
  SetupType(30, size.width, size.height);
  SetupType(30, size.width, size.height);
  const std::int32_t flow = 10000;
  double va = VaFromFlow(flow);
  OctaveSpectrum spectrum{};
  OctaveBandLevels(va, spectrum);
  EXPECT_DOUBLE_EQ(LevelAt(flow), TotalLevelA(spectrum));
  const auto& d = DamperTypeData;
  EXPECT_NEAR(spectrum[0],
              -2 * std::log10(d.Zeta) + 10 * std::log10(d.Aduct / d.Af) + 38.6056 * std::log10(va) + 19.0683, 1e-9);
  EXPECT_NEAR(spectrum[7],
              9 * std::log10(d.Zeta) + 10 * std::log10(d.Aduct / d.Af) + 69.4373 * std::log10(va) - 31.5302, 1e-9);
}

TEST_F(SoundPowerTest, OlderTypesSubtractTheirSizeCorrection) {
  // Types 0, 1 and 4 narrower than 640 mm lose k against types 2 and 3.
  SetupType(0, 4, 4);  // 400 x 400
  SetupType(0, 4, 4);
  const double type0 = LevelAt(2000);
  DamperTypeData.TypeIndex = 2;
  const double type2 = LevelAt(2000);
  EXPECT_NEAR(type2 - type0, 8.0 * 240 / 439 * 397 / 596, 1e-9);
  DamperTypeData.B = 300;  // k follows B and H, the areas stay
  DamperTypeData.H = 300;
  DamperTypeData.TypeIndex = 4;
  EXPECT_NEAR(LevelAt(2000), type2 - 8.0 * 340 / 439 * 497 / 596, 1e-9);
  DamperTypeData.B = 640;
  EXPECT_DOUBLE_EQ(LevelAt(2000), type2);
  EXPECT_NEAR(8.0 * 240 / 439 * 497 / 596, 3.647, 0.0005);
}

TEST_F(SoundPowerTest, SmallTypesFromTheirCoefficientTables) {
  struct Case {
    std::int32_t type, width, air, vstell, xe;
    const char* actuator;
    std::int32_t einbau, side0, side1, flow;
    double a, b, correction;
  };
  const Case cases[] = {
      // Type 13: a motor actuator, a connection on side 1, Ø315.
      {13, 5, 0, 0, 0, "K1", 1, 0, 1, 1000, 30.1470393, 161.436415, 0},
      // A motor actuator ignores the installation; "K0" does not.
      {13, 3, 0, 0, 0, "K1", 0, 0, 0, 500, 59.0647547, 118.760249, 0},
      {13, 3, 1, 0, 0, "K2", 0, 0, 0, 500, 58.9668663, 117.286821, 0},
      {13, 3, 0, 0, 0, "K0", 0, 0, 0, 500, 64.1970238, 141.951945, 0},
      {13, 3, 1, 0, 0, "K0", 1, 0, 0, 500, 61.0104321, 118.487821, 0},
      {15, 0, 0, 0, 0, "01", 1, 0, 0, 100, 55.157221, 72.9389347, 0},
      {15, 3, 1, 0, 0, "01", 1, 0, 1, 100, 72.521748, 158.91693, 0},
      {16, 3, 0, 0, 4, "01", 0, 0, 0, 800, 54.6968, 106.078, -4.77},
      {16, 0, 1, 0, 6, "01", 0, 0, 0, 800, 56.72238167, 97.665049, -7.5},
      {31, 2, 0, 0, 3, "UTM", 0, 0, 0, 800, 61.9529, 138.526, -2.43},
      {16, 6, 1, 0, 0, "01", 0, 0, 0, 800, 59.0951, 132.014, 0},  // L 355
      {18, 1, 1, 3, 0, "01", 0, 0, 0, 200, 49.5004989, 54.2716148, 0},
      {19, 1, 0, 4, 0, "01", 0, 0, 0, 200, 49.042993793, 43.63969738, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.actuator);
    DamperSelection = {};
    DamperSelection.AirDirection = c.air;
    DamperSelection.VStell = c.vstell;
    DamperSelection.XeTyp = c.xe;
    DamperSelection.Einbau = c.einbau;
    DamperSelection.AnschlussBySide = {c.side0, c.side1};
    DamperTypeData.ActuatorCode = c.actuator;
    SetupType(c.type, c.width, 0);
    EXPECT_NEAR(LevelAt(c.flow), c.a * std::log10(c.flow) - c.b + c.correction, 1e-9);
  }
  // The worked level of the motor case.
  DamperSelection = {};
  DamperSelection.Einbau = 1;
  DamperSelection.AnschlussBySide = {0, 1};
  DamperTypeData.ActuatorCode = "K1";
  SetupType(13, 5, 0);
  EXPECT_NEAR(LevelAt(1000), -70.995, 0.0005);
}

TEST_F(SoundPowerTest, NoDataGivesZero) {
  struct Case {
    std::int32_t type, air, vstell, xe;
  };
  const Case cases[] = {{16, 2, 0, 0}, {16, 0, 0, 7}, {18, 0, 0, 0}, {18, 0, 5, 0}, {19, 1, 5, 0}, {14, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    DamperSelection.AirDirection = c.air;
    DamperSelection.VStell = c.vstell;
    DamperSelection.XeTyp = c.xe;
    SetupType(c.type, 0, 0);
    EXPECT_EQ(LevelAt(500), 0);
  }
}

TEST_F(SoundPowerTest, ModularTypesByConnections) {
  auto la = [](double q, double x, double va, double aduct) {
    return std::max(2.8 * std::pow(x, -0.94), 10.905861) * std::log10(q) + 69.4756 * std::log10(va) +
           10 * std::log10(aduct) - 0.2535;
  };
  auto lb = [](double q, double x, double va, double aduct) {
    return std::max(16.75 * std::pow(x, -0.23), 24.9158) * std::log10(q) + 70.6791 * std::log10(va) +
           10 * std::log10(aduct) - 3.8397;
  };
  const std::int32_t flow = 2000;
  // Connected on both sides.
  DamperSelection.Einbau = 1;
  DamperSelection.AnschlussBySide = {1, 1};
  SetupModular(24, 400, 300);
  const auto& d = DamperTypeData;
  double va = VaFromFlow(flow);
  const double x = d.FlowWidth;
  EXPECT_NEAR(LevelAt(flow),
              9.8 * std::pow(x, -0.4) * std::log10(2 * d.Zeta / 1.2) + 67.08849 * std::log10(va) +
                  (4 * x + 7.7) * std::log10(d.Aduct) - 3.63241,
              1e-9);
  // One side open: supply and extract air take their own partial level.
  DamperSelection.AnschlussBySide = {0, 1};
  SetupModular(24, 400, 300);
  EXPECT_NEAR(LevelAt(flow), la(2 * d.Zeta / 1.2, x, va, d.Aduct), 1e-9);
  DamperSelection.AirDirection = 1;
  SetupModular(24, 400, 300);
  EXPECT_NEAR(LevelAt(flow), lb(2 * d.Zeta / 1.2, x, va, d.Aduct), 1e-9);
  // Open on both sides: the two partial levels add.
  DamperSelection.AirDirection = 0;
  DamperSelection.AnschlussBySide = {0, 0};
  SetupModular(24, 400, 300);
  double qa = 2 * 0.21836 * std::pow(x, -1.1396) / 1.2;
  double qb = 2 * 0.26661 * std::pow(x, -1.03807) / 1.2;
  if (qa < 1.15) qa = 2.3 / 1.2;
  if (qb < 1.6) qb = 3.2 / 1.2;
  EXPECT_NEAR(LevelAt(flow),
              10 * std::log10(std::pow(10, la(qa, x, va, d.Aduct) / 10) + std::pow(10, lb(qb, x, va, d.Aduct) / 10)),
              1e-9);
}

TEST_F(SoundPowerTest, FlowSearchForALevel) {
  DamperSelection.Einbau = 1;
  DamperSelection.AnschlussBySide = {1, 1};
  SetupModular(24, 400, 300);
  std::vector<std::int32_t> mids;
  SetFlowSearchObserver([&mids](std::int32_t mid) { mids.push_back(mid); });
  std::int32_t at2000 = 2000;
  double target = SoundPower(at2000);
  const std::int32_t flow = FlowForSoundPower(target);
  SetFlowSearchObserver(nullptr);
  ASSERT_EQ(mids.size(), 18u);
  EXPECT_EQ(mids[0], 25000);
  EXPECT_EQ(flow, 2000);
}

TEST_F(SoundPowerTest, ArithmeticErrorsReachTheCaller) {
  SetupType(7, 4, 4);
  EXPECT_EQ(ErrorOf([this] { LevelAt(0); }), 5);  // the logarithm of 0
  DamperTypeData.MaxFlow = 0;
  double target = 40;
  EXPECT_EQ(ErrorOf([&] { FlowForSoundPower(target); }), 5);
  // Types whose loss coefficient is 0 have no logarithm of it.
  SetupType(17, 0, 0);
  EXPECT_NO_THROW(LevelAt(500));
  DamperTypeData.TypeIndex = 21;
  DamperTypeData.Zeta = 0;
  EXPECT_EQ(ErrorOf([this] { LevelAt(500); }), 5);
}

}  // namespace
