// Size series with free sizes, the selection of a size with its windows,
// the option rules, the allowances, the actuator codes and the order code.
#include "louvre/model/SizeSeries.h"

#include <gtest/gtest.h>

#include <vector>

#include "louvre/model/Physics.h"
#include "louvre/model/lvxmodel_testutil.h"

namespace {

using namespace lvx;
using lvxtest::Select;

class SizeSeriesTest : public lvxtest::ModelTest {};

// Copies just the used part of the series. MaxWidthIndex is the last valid index, not a count,
// hence the + 1; WidthSeries must have run before, or the range reflects an earlier selection.
std::vector<std::int32_t> Widths() {
  const LouvreSelectionRecord& s = LouvreSelection;
  return {s.WidthSeries.begin(), s.WidthSeries.begin() + s.MaxWidthIndex + 1};
}

std::vector<std::int32_t> Heights() {
  const LouvreSelectionRecord& s = LouvreSelection;
  return {s.HeightSeries.begin(), s.HeightSeries.begin() + s.MaxHeightIndex + 1};
}

// The last value is included only when the steps hit it exactly: Steps(510, 1995, 165) makes 9
// steps and ends on 1995, ten entries in all.
std::vector<std::int32_t> Steps(std::int32_t first, std::int32_t last, std::int32_t step) {
  std::vector<std::int32_t> v;
  for (std::int32_t x = first; x <= last; x += step) v.push_back(x);
  return v;
}

// The first list is taken by value because it is extended in place and returned; the caller's list
// stays as it was, so louvreWidths and louvreHeights can be reused in several rows.
std::vector<std::int32_t> Join(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One selection and the two lists it must produce. Group 0 is the louvre group, 1 the damper group
// and 2 the combination; a type of 0 leaves that slot empty and a fixed size of 0 asks for no free
// size.
struct SeriesCase {
  const char* what;
  std::int32_t group, louvre, damper, length, fixedWidth, fixedHeight;
  std::vector<std::int32_t> widths, heights;
};

TEST_F(SizeSeriesTest, SeriesOfEveryTypeWithTheirFreeSizes) {
  // Written out instead of built with Steps because the distance alternates between 83 and 82 mm:
  // 345, 428, 510, 593 and so on up to 2078.
  const std::vector<std::int32_t> louvreHeights = {345,  428,  510,  593,  675,  758,  840,  923,  1005, 1088, 1170,
                                                   1253, 1335, 1418, 1500, 1583, 1665, 1748, 1830, 1913, 1995, 2078};
  // The distance changes within this list, from 82 or 83 mm up to 510 to 165 mm after it, so one
  // call of Steps cannot build it.
  const std::vector<std::int32_t> qmHeights = {263, 345, 428, 510, 675, 840, 1005, 1170, 1335, 1500, 1665};
  const std::vector<std::int32_t> louvreWidths = Steps(300, 2100, 100);
  // The W rows probe each way a free width can be treated. 650 lies between 600 and 700 and is
  // inserted; 700 is already an entry, 300 and 2100 are the ends and 2200 lies beyond, so those
  // four leave the list unchanged. The later rows show that the type, the damper length and the
  // combination each decide whether a free size is taken: the QYK takes 450 x 300 at length 180
  // but not at 120.
  const SeriesCase cases[] = {
      {"W", 0, 1, 0, 180, 0, 0, louvreWidths, louvreHeights},
      {"W, free width 650 and height 400", 0, 1, 0, 180, 650, 400,
       Join(Join(Steps(300, 600, 100), {650}), Steps(700, 2100, 100)),
       Join({345, 400}, std::vector<std::int32_t>(louvreHeights.begin() + 1, louvreHeights.end()))},
      {"W, free width 700 is an entry", 0, 1, 0, 180, 700, 0, louvreWidths, louvreHeights},
      {"W, free width 2100 is the last entry", 0, 1, 0, 180, 2100, 0, louvreWidths, louvreHeights},
      {"W, free width 300 is the first entry", 0, 1, 0, 180, 300, 0, louvreWidths, louvreHeights},
      {"W, free width beyond the series", 0, 1, 0, 180, 2200, 0, louvreWidths, louvreHeights},
      {"QW takes a free width, no free height", 0, 2, 0, 180, 650, 400,
       Join(Join(Steps(300, 600, 100), {650}), Steps(700, 2100, 100)), louvreHeights},
      {"QWK: fixed lists, no free size", 0, 4, 0, 180, 700, 200, {225, 325, 425, 525, 625, 825, 1025, 1225},
       {125, 225, 325, 425, 525}},
      {"QYK L 180", 1, 0, 5, 180, 0, 0, Steps(400, 2000, 200),
       Join({180, 263, 345, 428}, Steps(510, 1995, 165))},
      {"QYK L 200", 1, 0, 5, 200, 0, 0, Steps(400, 2000, 200), Steps(180, 1995, 165)},
      {"QYK L 180, free width 450 and height 300", 1, 0, 5, 180, 450, 300, Join({400, 450}, Steps(600, 2000, 200)),
       Join({180, 263, 300, 345, 428}, Steps(510, 1995, 165))},
      {"QYK L 120: no free size", 1, 0, 5, 120, 450, 300, Steps(400, 2000, 200), Steps(180, 1995, 165)},
      {"QYL", 1, 0, 6, 180, 450, 300, Join(Steps(200, 800, 100), Steps(1000, 2000, 200)), Steps(180, 1995, 165)},
      {"QV", 1, 0, 7, 180, 0, 0, Join(Steps(200, 900, 100), Steps(1000, 2000, 200)), Steps(180, 1995, 165)},
      {"QM", 1, 0, 8, 180, 500, 300, Steps(200, 1600, 200), qmHeights},
      {"QS", 1, 0, 9, 180, 0, 0, Steps(200, 1600, 200), qmHeights},
      {"QW + QYK: no free size", 2, 2, 5, 180, 650, 400, Steps(400, 2000, 200), Steps(345, 1995, 165)},
      {"W + QYL", 2, 1, 6, 180, 0, 0, Steps(400, 2000, 200), Steps(345, 1995, 165)},
      {"QW + QM", 2, 2, 8, 180, 0, 0, Steps(400, 1600, 200), Steps(345, 1665, 165)},
      {"combination with QV", 2, 2, 7, 180, 0, 0, {400}, {345}},
  };
  for (const SeriesCase& c : cases) {
    // Each row starts from a fresh selection, so a series or option left by the previous row
    // cannot make this one pass.
    lvx::ResetLouvreSelection();
    LouvreSelectionRecord& s = Select(c.group, c.louvre, c.damper);
    s.DamperLength = c.length;
    // The series functions take the fixed size by non-const reference, so they need variables;
    // local copies also leave the const table untouched.
    std::int32_t w = c.fixedWidth, h = c.fixedHeight;
    // The return value is the last index, so it is one less than the number of expected entries.
    // It is checked before the contents, which are cut out by means of that same index in the
    // record.
    EXPECT_EQ(WidthSeries(w), static_cast<std::int32_t>(c.widths.size()) - 1) << c.what;
    EXPECT_EQ(HeightSeries(h), static_cast<std::int32_t>(c.heights.size()) - 1) << c.what;
    EXPECT_EQ(Widths(), c.widths) << c.what;
    EXPECT_EQ(Heights(), c.heights) << c.what;
  }
}

TEST_F(SizeSeriesTest, TheStandardQYKHeightsReach1995AtIndex13) {
  // The length has to be set before HeightSeries is called, because the QYK list depends on it. At
  // 180 the entries 263 and 428 come on top of the 165 mm steps, which gives 14 entries and the
  // last index 13.
  Select(1, 0, 5).DamperLength = 180;
  std::int32_t none = 0;
  EXPECT_EQ(HeightSeries(none), 13);
  EXPECT_EQ(LouvreSelection.HeightSeries[13], 1995);
  // Only the length changes here, so the second call must rebuild the list and lower the last
  // index. Without the two extra heights 1995 is 180 + 11 * 165, hence index 11.
  LouvreSelection.DamperLength = 200;
  EXPECT_EQ(HeightSeries(none), 11);
  EXPECT_EQ(LouvreSelection.HeightSeries[11], 1995);
}

TEST_F(SizeSeriesTest, AFreeWidthOf650ForWIsInsertedBetween600And700) {
  Select(0, 1, 0);
  std::int32_t w = 650;
  // The plain W list has 19 widths, so its last index is 18; the inserted 650 moves everything
  // from 700 on by one place and makes it 19.
  EXPECT_EQ(WidthSeries(w), 19);
  EXPECT_EQ(LouvreSelection.WidthSeries[3], 600);
  EXPECT_EQ(LouvreSelection.WidthSeries[4], 650);
  EXPECT_EQ(LouvreSelection.WidthSeries[5], 700);
  EXPECT_EQ(LouvreSelection.WidthSeries[19], 2100);
}

TEST_F(SizeSeriesTest, AnIndexBeyondAFixedListIsABoundsFailure) {
  LouvreSelectionRecord& s = Select(0, 4, 0);
  // The QWK has eight fixed widths, indices 0 to 7, so 8 is the first index past the end.
  s.WidthIndex = 8;
  EXPECT_EQ(lvxtest::ErrorOf([] { SizeFromIndex(); }), 9);
  // Clears the width index 8 from above. The QM list also has only eight widths, so a leftover 8
  // could raise the same error 9 and hide whether the height index was checked at all.
  s = {};
  // The QM has eleven heights, indices 0 to 10, so 11 is the first one outside.
  Select(1, 0, 8).HeightIndex = 11;
  EXPECT_EQ(lvxtest::ErrorOf([] { SizeFromIndex(); }), 9);
  // 31 is the first index above the limit of 30. The other index stays at 0 in both calls, so each
  // argument is tested by itself.
  EXPECT_EQ(lvxtest::ErrorOf([] { SetSize(31, 0); }), 9);
  EXPECT_EQ(lvxtest::ErrorOf([] { SetSize(0, 31); }), 9);
}

// The expected results of SetSize for one size: width and height in mm, area in m², velocities in
// m/s and flows in whole m³/h.
struct WindowCase {
  const char* what;
  std::int32_t group, louvre, damper, length, width, height;
  double area, vmin, vmax;
  std::int32_t flowMin, flowMax, dpMin, dpMax, depth;
};

TEST_F(SizeSeriesTest, SetSizeGivesTheWindowsOfTheSize) {
  // The flow limits are area * velocity * 3600, rounded to the nearest whole number: 0.408 * 1.5 *
  // 3600 = 2203.2 gives 2203 and 0.408 * 6 * 3600 = 8812.8 gives 8813. The combination's pressure
  // window of 15 to 2125 equals the louvre's 10 to 125 plus the damper's 5 to 2000, and its depth
  // of 260 is 80 + 180.
  const WindowCase cases[] = {
      // 1.5 and 6 m/s on 0.408 m² are 2203.2 and 8812.8 m³/h.
      {"QW + QYK", 2, 2, 5, 180, 800, 510, 0.408, 1.5, 6, 2203, 8813, 15, 2125, 260},
      // 0.01004672 m²: 54.25 and 217.0 m³/h, above the louvre's minimum 50.
      {"QWK 225 x 125", 0, 4, 0, 180, 225, 125, 0.01004672, 1.5, 6, 54, 217, 10, 125, 34},
      // 0.328 m²: 1771.2 and 7084.8 m³/h.
      {"W 800 x 510", 0, 1, 0, 180, 800, 510, 0.328, 1.5, 6, 1771, 7085, 10, 125, 80},
      // 0.0526 m²: 189.36 and 946.8 m³/h.
      {"QM 200 x 263", 1, 0, 8, 180, 200, 263, 0.0526, 1, 5, 189, 947, 20, 65, 120},
      {"QS 200 x 263", 1, 0, 9, 180, 200, 263, 0.0526, 1, 5, 189, 947, 20, 65, 40},
      // 0.036 m²: 38.88 and 2592 m³/h.
      {"QYL 200 x 180", 1, 0, 6, 180, 200, 180, 0.036, 0.3, 20, 39, 2592, 5, 2000, 180},
      {"QYK L 120", 1, 0, 5, 120, 400, 180, 0.072, 0.3, 20, 78, 5184, 5, 2000, 120},
      // 2 m² at 20 m/s would be 144000 m³/h: the start window's 80000 holds.
      {"QV 2000 x 1000", 1, 0, 7, 180, 2000, 1000, 2.0, 0.3, 20, 2160, 80000, 5, 2000, 180},
  };
  for (const WindowCase& c : cases) {
    lvx::ResetLouvreSelection();
    LouvreSelectionRecord& s = Select(c.group, c.louvre, c.damper);
    s.DamperLength = c.length;
    // The size is written straight into the series instead of calling WidthSeries and
    // HeightSeries, so the test does not depend on the lists; the QV's height of 1000, for one, is
    // no entry of its list. The indices 2 and 1 differ so that swapped arguments would be noticed.
    s.WidthSeries[2] = c.width;
    s.HeightSeries[1] = c.height;
    SetSize(2, 1);
    EXPECT_EQ(s.WidthIndex, 2) << c.what;
    EXPECT_EQ(s.HeightIndex, 1) << c.what;
    EXPECT_EQ(s.Width, c.width) << c.what;
    EXPECT_EQ(s.Height, c.height) << c.what;
    EXPECT_NEAR(s.FreeArea, c.area, 1e-12) << c.what;
    EXPECT_DOUBLE_EQ(s.VelocityMin, c.vmin) << c.what;
    EXPECT_DOUBLE_EQ(s.VelocityMax, c.vmax) << c.what;
    EXPECT_EQ(s.FlowMin, c.flowMin) << c.what;
    EXPECT_EQ(s.FlowMax, c.flowMax) << c.what;
    EXPECT_EQ(s.DpMin, c.dpMin) << c.what;
    EXPECT_EQ(s.DpMax, c.dpMax) << c.what;
    EXPECT_EQ(s.Depth, c.depth) << c.what;
    // Weight and Zeta are compared with the formulas evaluated for the selection SetSize has just
    // made. This proves that the stored values belong to the current size, not that the formulas
    // are right; the next test pins their numbers for one combination.
    EXPECT_DOUBLE_EQ(s.Weight, UnitWeight()) << c.what;
    EXPECT_DOUBLE_EQ(s.Zeta, DamperZeta()) << c.what;
  }
}

TEST_F(SizeSeriesTest, SetSizeOfTheCombinationTakesTheSeriesEntries) {
  LouvreSelectionRecord& s = Select(2, 2, 5);
  std::int32_t none = 0;
  // Both series must be filled before SetSize, which takes its size from them. The combination's
  // widths begin 400, 600, 800 and its heights 345, 510, so the indices 2 and 1 select 800 x 510.
  WidthSeries(none);
  HeightSeries(none);
  SetSize(2, 1);
  EXPECT_EQ(s.Width, 800);
  EXPECT_EQ(s.Height, 510);
  EXPECT_DOUBLE_EQ(s.FreeArea, 0.408);
  // The weight is expected as a sum of two parts, 24.409568523636363 in total. The tolerance
  // absorbs the rounding of the addition.
  EXPECT_NEAR(s.Weight, 6.737400523636363 + 17.672168, 1e-9);
  EXPECT_DOUBLE_EQ(s.Zeta, 0.21889911592006683);
}

TEST_F(SizeSeriesTest, ActuatorCodesAndTexts) {
  Select(1, 0, 5);
  // The position in this list is the actuator index, so the order is part of what is tested: a
  // code inserted in the middle would shift all later ones.
  const char* const qyk[] = {"std", "F", "S20", "S21", "S22", "S40", "S41", "S42", "F2i", "F4i", "SM", "FM", "L15"};
  EXPECT_EQ(DefaultActuator(), 12);
  for (std::int32_t i = 0; i <= 12; ++i) EXPECT_EQ(ActuatorCode(i), qyk[i]) << i;
  // Only the damper type is changed in the live selection, and the code must follow it at once.
  // Types 5 and 6 share one list; type 7 has its own, with the last index 1.
  LouvreSelection.DamperType = 6;
  EXPECT_EQ(DefaultActuator(), 12);
  EXPECT_EQ(ActuatorCode(10), "SM");
  LouvreSelection.DamperType = 7;
  EXPECT_EQ(DefaultActuator(), 1);
  EXPECT_EQ(ActuatorCode(0), "QV0");
  EXPECT_EQ(ActuatorCode(1), "QV1");
  for (std::int32_t t : {8, 9, 0}) {
    LouvreSelection.DamperType = t;
    EXPECT_EQ(DefaultActuator(), -1) << t;
    EXPECT_EQ(ActuatorCode(0), "") << t;
  }
  // The damper slot still holds type 5, but the louvre group has no actuators, so the group has to
  // be looked at before the type. In the combination below the damper slot counts again.
  Select(0, 2, 5);
  EXPECT_EQ(DefaultActuator(), -1);
  EXPECT_EQ(ActuatorCode(0), "");
  Select(2, 2, 6);
  EXPECT_EQ(DefaultActuator(), 12);

  EXPECT_EQ(ActuatorText("S20"), "Stellantrieb 24 V, Auf/Zu, 20 Nm");
  // A code without a text behaves differently in the two functions: the long text falls back to
  // the language key, while the short text becomes empty.
  EXPECT_EQ(ActuatorText("XYZ"), "txtmotXYZ");
  EXPECT_EQ(ActuatorShortText("F"), "F - 24");
  EXPECT_EQ(ActuatorShortText("XYZ"), "");
  EXPECT_FALSE(HideHeight());
}

// One selection and the answer a rule must give for it. Rows that do not depend on the size leave
// width and height at 0.
struct RuleCase {
  const char* what;
  std::int32_t group, louvre, damper, width, height;
  bool result;
};

// The rules take no arguments and read LouvreSelection, so each row is set up there before the
// call. The extra function runs after the reset and after Select, since anything it set earlier
// would be lost in the reset.
void ExpectRule(const char* rule, bool (*f)(), std::initializer_list<RuleCase> cases,
                void (*extra)(LouvreSelectionRecord&) = nullptr) {
  for (const RuleCase& c : cases) {
    lvx::ResetLouvreSelection();
    LouvreSelectionRecord& s = Select(c.group, c.louvre, c.damper, c.width, c.height);
    if (extra) extra(s);
    EXPECT_EQ(f(), c.result) << rule << ": " << c.what;
  }
}

TEST_F(SizeSeriesTest, OptionRules) {
  // The height limit depends on the width: 525 is accepted at 625 wide, while 325 is refused at
  // 225 wide. 626 fails even with the low height 125, so 625 is the last width accepted.
  ExpectRule("EilliSizeAllowed", EilliSizeAllowed,
             {{"625 wide", 0, 4, 0, 625, 525, true},
              {"626 wide", 0, 4, 0, 626, 125, false},
              {"225 x 225", 0, 4, 0, 225, 225, true},
              {"225 x 325", 0, 4, 0, 225, 325, false}});
  // The plain QWK is the base case for the three calls after it. Each of them adds just one
  // option, so each option is shown to forbid the choice on its own.
  ExpectRule("EilliTypeAllowed", EilliTypeAllowed,
             {{"no louvre type", 0, 0, 0, 0, 0, true},
              {"plain QWK", 0, 4, 0, 0, 0, true},
              {"QW", 0, 2, 0, 0, 0, false},
              {"damper group", 1, 4, 0, 0, 0, false}});
  ExpectRule("EilliTypeAllowed with a mounting", EilliTypeAllowed, {{"QWK", 0, 4, 0, 0, 0, false}},
             [](LouvreSelectionRecord& s) { s.Mounting = 1; });
  ExpectRule("EilliTypeAllowed with an insect screen", EilliTypeAllowed, {{"QWK", 0, 4, 0, 0, 0, false}},
             [](LouvreSelectionRecord& s) { s.InsectScreen = true; });
  ExpectRule("EilliTypeAllowed with a colour", EilliTypeAllowed, {{"QWK", 0, 4, 0, 0, 0, false}},
             [](LouvreSelectionRecord& s) { s.SpecialColour = true; });
  // Width and height count together: 1200 x 180 is refused, but the narrower 1000 x 180 and the
  // taller 1200 x 345 both pass. The louvre group passes even with type 6 left in its damper slot.
  ExpectRule("QYLSizeRule", QYLSizeRule,
             {{"QYL 1200 x 180", 1, 0, 6, 1200, 180, false},
              {"QYL 1000 x 180", 1, 0, 6, 1000, 180, true},
              {"QYL 1200 x 345", 1, 0, 6, 1200, 345, true},
              {"QYK 1200 x 180", 1, 0, 5, 1200, 180, true},
              {"louvre group", 0, 0, 6, 1200, 180, true},
              {"combination with QYL", 2, 1, 6, 1200, 180, false}});
  ExpectRule("ColourOptionAllowed", ColourOptionAllowed,
             {{"W", 0, 1, 0, 0, 0, true},
              {"QW", 2, 2, 5, 0, 0, true},
              {"QW - E", 0, 3, 0, 0, 0, false},
              {"QWK", 0, 4, 0, 0, 0, true},
              {"damper group", 1, 1, 5, 0, 0, false}});
  ExpectRule("InsectScreenAllowed", InsectScreenAllowed,
             {{"QWK", 0, 4, 0, 0, 0, true}, {"QW", 0, 2, 0, 0, 0, false}});
  ExpectRule("OpposedBladesDefault", OpposedBladesDefault,
             {{"QYL", 1, 0, 6, 0, 0, true}, {"QYK", 1, 0, 5, 0, 0, false}});
  ExpectRule("LinkageInsideAllowed", LinkageInsideAllowed,
             {{"QYK", 1, 0, 5, 0, 0, true},
              {"QYK in a combination", 2, 1, 5, 0, 0, true},
              {"louvre group", 0, 1, 5, 0, 0, false},
              {"QYL", 1, 0, 6, 0, 0, false}});
  // Three conditions must hold together: the damper type QYK, a group that uses the damper slot
  // and the actuator "std". Each failing row or call breaks just one of them.
  ExpectRule("StdActuatorQYK", StdActuatorQYK,
             {{"QYK std", 1, 0, 5, 0, 0, true}, {"QYL std", 1, 0, 6, 0, 0, false}, {"louvre group", 0, 0, 5, 0, 0, false}},
             [](LouvreSelectionRecord& s) { s.Actuator = "std"; });
  ExpectRule("StdActuatorQYK with another actuator", StdActuatorQYK, {{"QYK F", 1, 0, 5, 0, 0, false}},
             [](LouvreSelectionRecord& s) { s.Actuator = "F"; });
  ExpectRule("FrameOptionAllowed", FrameOptionAllowed,
             {{"QWK", 0, 4, 0, 0, 0, true},
              {"W in a combination", 2, 1, 5, 0, 0, true},
              {"damper group", 1, 1, 5, 0, 0, false},
              {"no louvre type", 0, 0, 0, 0, 0, false}});
  ExpectRule("BladeAngleApplies", BladeAngleApplies,
             {{"QV", 1, 0, 7, 0, 0, true},
              {"QM", 1, 0, 8, 0, 0, false},
              {"combination with QYK", 2, 1, 5, 0, 0, true},
              {"louvre group", 0, 1, 5, 0, 0, false}});
}

TEST_F(SizeSeriesTest, TwoActuatorsForLargeQYL) {
  // The rows come in pairs on either side of a limit, and the allowed width shrinks as the height
  // grows: 1800 at 1005, 1400 at 1170, 800 at 1335 and 600 at 1500 still manage with one actuator.
  // At 1665 even a width of 200 needs two.
  const RuleCase cases[] = {
      {"H 1665", 1, 0, 6, 200, 1665, true},     {"H 1500", 1, 0, 6, 200, 1500, false},
      {"1900 x 1005", 1, 0, 6, 1900, 1005, true}, {"1800 x 1005", 1, 0, 6, 1800, 1005, false},
      {"1600 x 1170", 1, 0, 6, 1600, 1170, true}, {"1400 x 1170", 1, 0, 6, 1400, 1170, false},
      {"1000 x 1335", 1, 0, 6, 1000, 1335, true}, {"800 x 1335", 1, 0, 6, 800, 1335, false},
      {"700 x 1500", 1, 0, 6, 700, 1500, true},   {"600 x 1500", 1, 0, 6, 600, 1500, false},
      {"QYK 2000 x 1995", 1, 0, 5, 2000, 1995, false}, {"combination", 2, 1, 6, 2000, 1995, true},
      {"louvre group", 0, 1, 6, 2000, 1995, false},
  };
  for (const RuleCase& c : cases) {
    LouvreSelectionRecord& s = Select(c.group, c.louvre, c.damper, c.width, c.height);
    s.Actuator = "S20";
    EXPECT_EQ(NeedsTwoActuators(), c.result) << c.what;
    // The standard actuator must switch the rule off for every size, including those that were
    // true a moment ago.
    s.Actuator = "std";
    EXPECT_FALSE(NeedsTwoActuators()) << c.what << " with the standard actuator";
  }
}

TEST_F(SizeSeriesTest, DamperVelocityLimitLooksAtTheQYKAndQVSlots) {
  Select(1, 0, 5, 1000, 500);
  // 1000 * 2000 is exactly the limit of 2000000 and still allowed, while 2000.5 gives 2000500 and
  // fails. The flows 99999 and 0 are chosen to show that the flow has no influence.
  EXPECT_TRUE(DamperVelocityLimit(99999, 2000));
  EXPECT_FALSE(DamperVelocityLimit(0, 2000.5));
  Select(0, 1, 7, 1000, 500);
  EXPECT_FALSE(DamperVelocityLimit(0, 2001)) << "the damper slot counts in the louvre group too";
  Select(1, 0, 6, 1000, 500);
  // 1000 * 1e6 is far above the limit, yet the QYL passes because the rule covers types 5 and 7
  // only.
  EXPECT_TRUE(DamperVelocityLimit(0, 1e6));
}

// The frame allowances to be subtracted, and the clear sizes left of 1000 when the frame flag is
// not set.
struct AllowanceCase {
  const char* what;
  std::int32_t group, louvre, damper, mounting;
  std::int32_t frameB, frameH, clearWidthWithout, clearHeightWithout;
};

TEST_F(SizeSeriesTest, FrameAndInstallationAllowances) {
  // Clear sizes of 1000 x 1000 without the frame flag.
  const AllowanceCase cases[] = {
      {"W", 0, 1, 0, 0, 85, 85, 1000, 1000},
      {"QW with mounting frame", 0, 2, 0, 1, 85, 85, 983, 983},
      {"QWK", 0, 4, 0, 0, 29, 29, 1010, 1010},
      {"QWK with mounting frame", 0, 4, 0, 1, 29, 29, 997, 997},
      {"QYK with frame and flange", 1, 0, 5, 4, 80, 80, 980, 980},
      {"QM with one flange", 1, 0, 8, 2, 80, 80, 1000, 1000},
      {"QS", 1, 0, 9, 0, 100, 100, 978, 978},
      {"QS with mounting frame", 1, 0, 9, 1, 100, 100, 968, 968},
      {"combination", 2, 2, 5, 0, 185, 168, 900, 907},
      {"combination with mounting frame", 2, 2, 5, 1, 185, 168, 883, 900},
      {"no type", 0, 0, 0, 0, 0, 0, 1000, 1000},
  };
  for (const AllowanceCase& c : cases) {
    LouvreSelectionRecord& s = Select(c.group, c.louvre, c.damper);
    s.Mounting = c.mounting;
    EXPECT_EQ(FrameAllowanceB(), c.frameB) << c.what;
    EXPECT_EQ(FrameAllowanceH(), c.frameH) << c.what;
    // With the flag set only the frame allowance counts, whatever the mounting: the combination
    // gives 1000 - 185 = 815 in width and 1000 - 168 = 832 in height.
    EXPECT_EQ(ClearWidth(1000, true), 1000 - c.frameB) << c.what;
    EXPECT_EQ(ClearHeight(1000, true), 1000 - c.frameH) << c.what;
    EXPECT_EQ(ClearWidth(1000, false), c.clearWidthWithout) << c.what;
    EXPECT_EQ(ClearHeight(1000, false), c.clearHeightWithout) << c.what;
  }
}

// The options that can show up in an order code, listed in the order in which the loop copies them
// into the selection.
struct CodeCase {
  const char* code;
  std::int32_t group, louvre, damper;
  bool frame;
  std::int32_t mounting;
  std::int32_t ral;  // 0: no special colour
  bool insect, opposed, inside, left;
  std::int32_t bearing, length, direction;
  const char* actuator;
};

TEST_F(SizeSeriesTest, OrderCodes) {
  // Empty parts keep their hyphens, so a code with nothing chosen ends in several of them. The
  // first QYK row sets both opposed blades and inside linkage and must give G, so G takes
  // precedence over I. The actuator "std" is written as HV, and the text for F is "F-24" for a
  // single damper but "F - 24" in a combination. The combination rows print 180 even when the
  // length is 120.
  const CodeCase cases[] = {
      {"QW-800-510---", 0, 2, 0, true, 0, 0, false, false, false, false, 0, 180, 1, ""},
      {"QW-800-510-OB-MR-", 0, 2, 0, false, 1, 0, false, false, false, false, 0, 180, 1, ""},
      {"W-800-510-OB--", 0, 1, 0, false, 0, 0, false, false, false, false, 0, 180, 1, ""},
      {"QWE-800-510---RAL9010", 0, 3, 0, true, 0, 9010, false, false, false, false, 0, 180, 1, ""},
      {"QWK - F-800-510---", 0, 4, 0, true, 0, 0, true, false, false, false, 0, 180, 1, ""},
      {"QWK-800-510-MR-RAL3020-OB", 0, 4, 0, false, 1, 3020, false, false, false, false, 0, 180, 1, ""},
      {"QYK-M-180-G-800-510-1GF-F-24", 1, 0, 5, true, 2, 0, false, true, true, false, 1, 180, 1, "F"},
      {"QYK-N-120-I-800-510--HV", 1, 0, 5, true, 0, 0, false, false, true, false, 0, 120, 1, "std"},
      {"QYK-N-180--800-510--", 1, 0, 5, true, 0, 0, false, false, false, false, 0, 180, 1, ""},
      {"QYL-800-510-2GF-S20", 1, 0, 6, true, 3, 0, false, true, false, false, 0, 180, 0, "S20"},
      {"QV-800-510-MR-F24", 1, 0, 7, true, 1, 0, false, false, false, false, 0, 180, 1, "QV1"},
      {"QM-800-510-MRGF", 1, 0, 8, true, 4, 0, false, false, false, false, 0, 180, 0, ""},
      {"QS - 1-800-510-", 1, 0, 9, true, 0, 0, false, false, false, false, 0, 180, 1, ""},
      {"QS - 2-800-510-", 1, 0, 9, true, 0, 0, false, false, false, false, 0, 180, 2, ""},
      {"KOMBI-QWE-QYK - M180G-800-510--MRGF--L-F - 24", 2, 3, 5, true, 4, 0, false, true, false, true, 1, 120, 4,
       "F"},
      {"KOMBI-W-QYK - N180I-800-510-OB--RAL1015--HV", 2, 1, 5, false, 0, 1015, false, false, true, false, 0, 180, 4,
       "std"},
      {"KOMBI-QW-QM 2-800-510-OB--", 2, 2, 8, false, 0, 0, false, false, false, false, 0, 180, 1, ""},
      {"KOMBI-QW-QM 1-800-510---", 2, 2, 8, true, 0, 0, false, false, false, true, 0, 180, 5, "F"},
      {"KOMBI-W-QYL-800-510-----S40", 2, 1, 6, true, 0, 0, false, true, false, false, 0, 180, 2, "S40"},
  };
  for (const CodeCase& c : cases) {
    LouvreSelectionRecord& s = Select(c.group, c.louvre, c.damper, 800, 510);
    // There is no reset in this loop, so every option the table describes is written for each row;
    // one left out would carry over from the row before.
    s.Frame = c.frame;
    s.Mounting = c.mounting;
    s.SpecialColour = c.ral != 0;
    s.RalNumber = c.ral;
    s.InsectScreen = c.insect;
    s.OpposedBlades = c.opposed;
    s.LinkageInside = c.inside;
    s.LeftActuator = c.left;
    s.BladeBearing = c.bearing;
    s.DamperLength = c.length;
    s.AirDirection = c.direction;
    s.Actuator = c.actuator;
    EXPECT_EQ(OrderCode(), c.code);
  }
}

}  // namespace
