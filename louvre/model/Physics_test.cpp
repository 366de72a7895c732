// The formulas of the louvre and damper types on hand-made selections:
// free area, pressure drop, sound power, the inverses, the damper's loss
// coefficient, blade counts and weights.
#include "louvre/model/Physics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "louvre/model/lvxmodel_testutil.h"

namespace {

using namespace lvx;
using lvxtest::Select;

// The functions under test take no selection as an argument: they read the shared one that Select
// fills, so a case has to set its fields before it calls them.
class Physics : public lvxtest::ModelTest {};

// Width and height are in mm, the expected area in m²: W at 800 x 510 gives (510 - 100) * 800 /
// 1e6 = 0.328.
struct AreaCase {
  const char* what;
  std::int32_t group, louvre, damper, width, height;
  double area;
};

// In a combination (group 2) the louvre counts 100 mm wider and 83 mm taller than the damper. QW
// on 1200 x 200 is taken as 1300 x 283, so its area is (283 - 100) * 1300 / 1e6 = 0.2379, just
// under the damper's 1200 * 200 / 1e6 = 0.24, and the smaller one is the result. Group 3 selects
// no component and gives 0, while group 0 without a type still gives the nominal area.
TEST_F(Physics, FreeAreaIsTheSmallestOfTheTakingPartComponents) {
  const AreaCase cases[] = {
      {"W alone: (H - 100) B", 0, 1, 0, 800, 510, 0.328},
      {"QWK: (H - 37 - 34.56)(B - 37)", 0, 4, 0, 625, 425, 353.44 * 588 / 1e6},
      {"QYK alone: nominal area", 1, 0, 5, 800, 510, 0.408},
      {"QW + QYK: louvre 0.4437, damper 0.408", 2, 2, 5, 800, 510, 0.408},
      {"W + QM: louvre 0.164, damper 0.138", 2, 1, 8, 400, 345, 0.138},
      {"QW + QYL: louvre 0.2379 is smaller than 0.24", 2, 2, 6, 1200, 200, 183 * 1300 / 1e6},
      {"louvre group without a type: nominal area", 0, 0, 0, 800, 510, 0.408},
      {"the damper of a louvre selection does not count", 0, 2, 5, 800, 510, 0.328},
      {"no component takes part", 3, 2, 5, 800, 510, 0},
  };
  for (const AreaCase& c : cases) {
    Select(c.group, c.louvre, c.damper, c.width, c.height);
    EXPECT_NEAR(FreeArea(), c.area, 1e-12) << c.what;
  }
}

// The louvre rows expect a factor times v squared, the factor chosen by type and air direction.
// For damper types 5 and 6 the factor is 0.594 * zeta: zeta 2 at 4 m/s gives 2 * 0.594 * 16 =
// 19.008.
struct DropCase {
  const char* what;
  std::int32_t group, louvre, damper, direction;
  double zeta, v, drop;
};

// Both parts of a combination are taken at the same velocity and their drops added: 13.5823674 +
// 2.376 = 15.9583674 at 2 m/s.
TEST_F(Physics, PressureDropAddsTheComponents) {
  const DropCase cases[] = {
      {"QW, direction 0", 0, 2, 0, 0, 0, 2, 3.39559185 * 4},
      {"W, direction 5", 0, 1, 0, 5, 0, 3, 4.3009647 * 9},
      {"QWK, direction 2", 0, 4, 0, 2, 0, 2, 5.54951661 * 4},
      {"QWK, direction 1", 0, 4, 0, 1, 0, 2, 5.16490678 * 4},
      {"QYL with zeta 2", 1, 0, 6, 0, 2, 4, 2 * 0.594 * 16},
      {"QS", 1, 0, 9, 0, 0, 2, 36.01828680722608},
      {"QW + QYK with zeta 1", 2, 2, 5, 0, 1, 2, 3.39559185 * 4 + 0.594 * 4},
      {"no type", 0, 0, 0, 0, 0, 2, 0},
      {"a louvre selection leaves the damper out", 0, 2, 5, 0, 1, 2, 3.39559185 * 4},
  };
  for (const DropCase& c : cases) {
    LouvreSelectionRecord& s = Select(c.group, c.louvre, c.damper, 800, 510);
    s.AirDirection = c.direction;
    s.Zeta = c.zeta;
    EXPECT_NEAR(PressureDrop(c.v), c.drop, 1e-9) << c.what;
  }
}

TEST_F(Physics, SoundPowerSumsTheComponentLevels) {
  LouvreSelectionRecord& s = Select(0, 0, 0, 800, 510);
  // A silent component enters the sum as -200 dB instead of being left out. Two equal levels add
  // 10 * log10(2) = 3.01 dB, hence about -196.99 dB.
  EXPECT_NEAR(SoundPower(2), -200 + 10 * std::log10(2.0), 1e-9) << "both components silent";

  // The reference still names the shared record, so this clears what the last case set before
  // Select fills in the next one.
  s = {};
  Select(1, 0, 8, 800, 510);
  EXPECT_NEAR(SoundPower(2), 42.1835397320071, 1e-9) << "QM on the nominal area";

  s = {};
  Select(0, 4, 0, 800, 510).FreeArea = 0.2;
  EXPECT_NEAR(SoundPower(3), 54.95969301965439, 1e-9) << "QWK on 10 times the free area";

  // QW (38.661 dB on the free area 0.408) and QYK with zeta 1 (20.513 dB).
  s = {};
  Select(2, 2, 5, 800, 510);
  s.FreeArea = 0.408;
  s.Zeta = 1;
  // Levels add as powers: 10 * log10(10^3.8661 + 10^2.0513) = 38.727, so a damper 18 dB quieter
  // lifts the louvre's level by less than 0.1 dB.
  EXPECT_NEAR(SoundPower(2), 38.72702244773374, 1e-9) << "combination";
}

TEST_F(Physics, ConversionsAndLevelSum) {
  LouvreSelectionRecord& s = Select(0, 2, 0, 800, 510);
  s.FreeArea = 0.5;
  // Flow is per hour: 2 m/s through 0.5 m² is 1 m³/s, which is 3600 m³/h.
  EXPECT_DOUBLE_EQ(VelocityFromFlow(3600), 2);
  EXPECT_DOUBLE_EQ(FlowFromVelocity(2), 3600);
  EXPECT_NEAR(LevelSum(60, 60), 63.0103, 1e-4);
  // 10 * log10(0.5) is -3.01; AreaLevel10 takes ten times the area, and 10 * log10(5) is 6.99.
  EXPECT_NEAR(AreaLevel(), -3.0103, 1e-4);
  EXPECT_NEAR(AreaLevel10(), 6.9897, 1e-4);
  s.FreeArea = 0;
  // A free area of 0 raises the Visual Basic errors 11 (division by zero) and 5 (invalid procedure
  // call, here from the logarithm) instead of returning an infinity.
  EXPECT_EQ(lvxtest::ErrorOf([] { VelocityFromFlow(1000); }), 11);
  EXPECT_EQ(lvxtest::ErrorOf([] { AreaLevel(); }), 5);
}

// The inverses halve the range from 0 to VelocityMax a fixed number of times, so they return a
// velocity only to within the last step, here 6 / 262144 or about 0.000023 m/s.
TEST_F(Physics, TheInversesMeetTheForwardFunctionsInsideTheWindow) {
  LouvreSelectionRecord& s = Select(2, 2, 5, 800, 510);
  s.FreeArea = 0.408;
  s.Zeta = 1;
  s.VelocityMax = 6;
  // 18 halvings of 6 m/s leave a step of 6 / 2^18.
  const double step = 6.0 / (1 << 18);
  for (double v : {0.5, 1.5, 3.0, 5.9}) {
    EXPECT_NEAR(VelocityForDrop(PressureDrop(v)), v, step) << v;
    EXPECT_NEAR(VelocityForSoundPower(SoundPower(v)), v, step) << v;
  }
  // A target above what VelocityMax can reach is no error: the search closes in on the upper end
  // and stops just short of 6. The second target lies only 0.01 beyond the drop at 6 m/s.
  for (double target : {1e6, PressureDrop(6) + 0.01}) {
    const double v = VelocityForDrop(target);
    EXPECT_LT(v, 6) << target;
    EXPECT_GT(v, 6 - step) << target;
  }
  const double v = VelocityForSoundPower(200);
  EXPECT_LT(v, 6);
  EXPECT_GT(v, 6 - step);
  EXPECT_LT(VelocityForDrop(0), step) << "a target below the window";
}

struct ZetaCase {
  std::int32_t type, angle;
  bool opposed;
  std::int32_t direction;
  double zeta;
};

// The expected numbers are floats written out as doubles. EXPECT_DOUBLE_EQ allows only 4 double
// steps, far finer than a float's, so moving the calculation to double would show up here. At 90
// degrees the types 5 and 7 give -10000 in place of a coefficient; types 8, 9 and 0 give 0.
TEST_F(Physics, DamperZetaFromTheBladeAngleInSinglePrecision) {
  const ZetaCase cases[] = {
      // f = 0.8636 without opposed blades, cut to 0.8181818.
      {5, 0, false, 0, 0.21889911592006683},
      {5, 0, false, 3, 3.7637369632720947},
      {6, 0, true, 1, 2.154632329940796},
      {5, 45, false, 1, 6.9979634284973145},
      {7, 45, false, 2, 3.8692407608032227},
      {6, 45, true, 3, 29.369749069213867},
      {6, 45, true, 2, 19.530975341796875},
      {5, 90, true, 0, -10000},
      {7, 90, true, 4, -10000},
      {8, 45, false, 0, 0},
      {9, 0, false, 0, 0},
      {0, 0, false, 0, 0},
  };
  for (const ZetaCase& c : cases) {
    LouvreSelectionRecord& s = Select(1, 0, c.type, 800, 510);
    s.BladeAngle = c.angle;
    s.OpposedBlades = c.opposed;
    s.AirDirection = c.direction;
    // The result is a single-precision number, widened.
    EXPECT_DOUBLE_EQ(DamperZeta(), c.zeta) << c.type << " at " << c.angle << (c.opposed ? " opposed" : "")
                                           << " direction " << c.direction;
  }
}

struct BladeCase {
  std::int32_t type, height, blades;
};

// The pairs 261/260 and 345/344 stand on either side of a step, so rounding up or a shift of 1 mm
// fails the test. Types outside 1 to 9 have no blades. The type is an argument, so Select matters
// only for the height.
TEST_F(Physics, BladeCountDividesWithoutRemainder) {
  const BladeCase cases[] = {
      {1, 262, 3}, {1, 261, 3}, {1, 260, 2}, {2, 1005, 12}, {9, 263, 3},  {8, 1665, 20}, {4, 125, 3},
      {4, 123, 2}, {5, 345, 2}, {6, 344, 1}, {7, 1995, 12}, {0, 1000, 0}, {10, 1000, 0},
  };
  for (const BladeCase& c : cases) {
    Select(0, 0, 0, 800, c.height);
    EXPECT_EQ(BladeCount(c.type), c.blades) << c.type << " at H " << c.height;
  }
}

struct WeightCase {
  const char* what;
  std::int32_t group, louvre, damper, width, height;
  double weight;
};

// The combination row adds the weights of QW and QM as each has alone at 800 x 510: unlike the
// free area, the louvre's weight is not taken at the enlarged size.
TEST_F(Physics, UnitWeightOfTheTakingPartComponents) {
  const WeightCase cases[] = {
      {"W", 0, 1, 0, 800, 510, 9.059377745454546},
      {"QW", 0, 2, 0, 800, 510, 6.737400523636363},
      {"QW - E as QW", 0, 3, 0, 800, 510, 6.737400523636363},
      {"QWK at B 625: no height term", 0, 4, 0, 625, 425, 5.0255987},
      {"QWK at B 626: height term", 0, 4, 0, 626, 425, 5.2350437},
      {"QYK L 180", 1, 0, 5, 800, 510, 17.672168},
      {"QYL with one actuator", 1, 0, 6, 800, 510, 18.80482575},
      {"QV", 1, 0, 7, 800, 510, 17.672168},
      {"QM", 1, 0, 8, 800, 510, 8.988765175000001},
      {"QS", 1, 0, 9, 800, 510, 5.203278672000001},
      {"QW + QM", 2, 2, 8, 800, 510, 6.737400523636363 + 8.988765175000001},
      {"no type", 0, 0, 0, 800, 510, 0},
  };
  for (const WeightCase& c : cases) {
    LouvreSelectionRecord& s = Select(c.group, c.louvre, c.damper, c.width, c.height);
    s.DamperLength = 180;
    s.Actuator = "std";
    EXPECT_NEAR(UnitWeight(), c.weight, 1e-9) << c.what;
  }
}

// Only the actuator code changes between the two calls, so the difference is the second actuator
// alone and the weight of the damper itself cancels out.
TEST_F(Physics, QYLWithTwoActuatorsWeighsHalfAKiloMore) {
  LouvreSelectionRecord& s = Select(1, 0, 6, 800, 1665);
  s.Actuator = "std";
  const double one = UnitWeight();
  s.Actuator = "S20";
  EXPECT_NEAR(UnitWeight() - one, 0.5, 1e-12);
}

}  // namespace
