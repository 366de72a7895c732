#include "silencer/engine/Formulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/vberror.h"
#include "silencer/engine/MainWindow.h"
#include "silencer/engine/SeriesTables.h"

namespace {

using namespace snx;

TEST(Formulas, InstallationPartsAtEqualGapAndThickness) {
  // r = Sp / KD = 1; the friction part is what remains at L = 0.
  const struct {
    bool in, out;
    double part;
  } cases[] = {{false, false, 0.55}, {true, false, 0.59}, {false, true, 1.13}, {true, true, 1.17}};
  for (const auto& c : cases) EXPECT_NEAR(LossCoefficient(100, 100, 0, c.in, c.out), c.part, 1e-12);
  EXPECT_NEAR(LossCoefficient(100, 100, 1000, false, false) - 0.55, 0.056331 * 1000 / std::pow(100.0, 1.203), 1e-12);
}

TEST(Formulas, InversesGiveBackTheirArgument) {
  for (double v : {2.0, 7.5, 16.0})
    for (double A : {0.25, 1.0, 3.5}) {
      EXPECT_NEAR(VelocityForNoise(FlowNoiseLevel(v, A), A), v, 1e-9);
      EXPECT_NEAR(VelocityForDrop(PressureDrop(1.3, v), 1.3), v, 1e-9);
      EXPECT_NEAR(VelocityFromFlow(FlowFromVelocity(v, A), A), v, 1e-9);
      EXPECT_NEAR(AreaFromFlow(v, FlowFromVelocity(v, A)), A, 1e-9);
    }
  EXPECT_NEAR(VelocityForUnitNoise(FlowNoiseLevel(9, 1)), 9, 1e-9);
  EXPECT_DOUBLE_EQ(MulDiv(3, 4, 6), 2);
  EXPECT_DOUBLE_EQ(DivMul(3, 4, 6), 4.5);
  EXPECT_NEAR(SplitterFlowNoise(3600, 1, 10), 10 * std::log10(2e6) - 25, 1e-9);
}

TEST(Formulas, WeightOfSplittersCapsAndHousing) {
  // One 100 mm splitter, 1 m x 1 m, no options: 4 * 0.15 * 5 + 6.2.
  EXPECT_NEAR(SilencerWeight(false, false, false, 1000, 1000, 100, 100, 1), 3 + 6.2, 1e-12);
  // Caps: none up to 1800 mm high and 1500 mm long, two at 1501 mm.
  const double plain = SilencerWeight(false, false, false, 1800, 1500, 100, 100, 1);
  EXPECT_DOUBLE_EQ(SilencerWeight(false, false, true, 1800, 1500, 100, 100, 1), plain);
  const double longer = SilencerWeight(false, false, false, 1800, 1501, 100, 100, 1);
  EXPECT_NEAR(SilencerWeight(false, false, true, 1800, 1501, 100, 100, 1) - longer, 2 * 0.15366375, 1e-12);
  // The housing of the series QLM: ((d + s) * KA + h) * (12 l + 3.616) + 0.8.
  const double qn = SilencerWeight(false, false, false, 1000, 1000, 100, 100, 2);
  EXPECT_NEAR(SilencerWeight(false, true, false, 1000, 1000, 100, 100, 2) - qn, 1.4 * 15.616 + 0.8, 1e-12);
  EXPECT_NEAR(SilencerWeight(true, false, false, 1000, 1000, 100, 100, 1) - 9.2, 2.4, 1e-12);
  EXPECT_EQ(SeriesPicture(true), "QLM.JPG");
  EXPECT_EQ(SeriesPicture(false), "QN.JPG");
}

class FakeWindow : public SilencerMainWindow {
 public:
  std::string FieldText(int index) override { return texts[index]; }
  void LeereGrid() override {}
  void SpaltenWahl() override {}
  void ZeileFett() override {}
  void NeueOptimierung() override {}
  std::string texts[20];
};

TEST(Formulas, FixedDimensionsAreTheOnesEndingInAnEqualsSign) {
  EXPECT_THROW(WidthFixed(), vb::Error);  // no window registered
  FakeWindow w;
  SetMainWindowProvider([&w]() -> SilencerMainWindow& { return w; });
  w.texts[15] = "1200=";
  w.texts[16] = "=1200";
  w.texts[17] = "1000";
  EXPECT_TRUE(WidthFixed());
  EXPECT_FALSE(HeightFixed());
  EXPECT_FALSE(LengthFixed());
  SetMainWindowProvider({});
}

TEST(SeriesTables, MeasuredRowsInTheirOrder) {
  InitSeriesTables();
  const std::int16_t first[10] = {50, 500, 42, 64, 204, 225, 239, 231, 187, 168};
  const std::int16_t last[10] = {200, 3000, 23, 67, 203, 367, 249, 167, 136, 104};
  for (int c = 0; c < 10; ++c) {
    EXPECT_EQ(DampingRows[1][static_cast<size_t>(c)], first[c]) << c;
    EXPECT_EQ(DampingRows[27][static_cast<size_t>(c)], last[c]) << c;
  }
  EXPECT_EQ(DampingTableRow(2, 0), 0);
  EXPECT_EQ(DampingTableRow(2, 28), 0);
  EXPECT_EQ(SplitterKindTable[1].Thickness, 100);
  EXPECT_EQ(SeriesTable[3].MaxWidth, 24000);
}

}  // namespace
