// The basic laws, the step index, the octave spectrum and the noise rating.
#include "airoutlet/model/Formulas.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "airoutlet/model/model_testutil.h"

namespace {

using modeltest::ErrorOf;

class FormulasTest : public modeltest::ModelTest {};

TEST_F(FormulasTest, LawsAndTheirInverses) {
  TypeConstants.PressureFactor = 0.5;
  TypeConstants.SoundSlope = 25;
  TypeConstants.SoundIntercept = -10;
  TypeConstants.EffectiveArea = 0.0175;

  EXPECT_DOUBLE_EQ(PressureDrop(100), 5000);
  EXPECT_DOUBLE_EQ(FlowForDrop(5000), 100);
  EXPECT_DOUBLE_EQ(SoundPower(100), 40);
  EXPECT_NEAR(FlowForSoundPower(40), 100, 1e-12);
  EXPECT_DOUBLE_EQ(FlowFromVelocity(2), 126);
  EXPECT_DOUBLE_EQ(VelocityFromFlow(126), 2);
  // Inverse pairs over a range of values, not only the worked ones.
  for (double v : {0.5, 7.0, 333.3, 2500.0}) {
    EXPECT_NEAR(FlowForDrop(PressureDrop(v)), v, v * 1e-14);
    EXPECT_NEAR(FlowForSoundPower(SoundPower(v)), v, v * 1e-12);
    EXPECT_NEAR(FlowFromVelocity(VelocityFromFlow(v)), v, v * 1e-14);
  }
}

TEST_F(FormulasTest, HeatLoadPairAndReciprocal) {
  EXPECT_NEAR(HeatLoad(300, 6), 604.2, 1e-9);
  EXPECT_DOUBLE_EQ(HeatLoad(300, 6), HeatLoad(6, 300));
  EXPECT_NEAR(TempDiffFromLoad(604.2, 300), 6, 1e-12);
  EXPECT_NEAR(TempDiffFromLoad(604.2, 12), 150, 1e-12);
  EXPECT_DOUBLE_EQ(ReciprocalMinusOne(0.25), 3);
  EXPECT_DOUBLE_EQ(ReciprocalMinusOne(1), 0);
}

TEST_F(FormulasTest, StepIndexRoundsHalvesToEven) {
  struct Case {
    double slope, offset, x;
    std::int32_t expected;
  };
  const Case cases[] = {
      {-0.1889, 5, 6, 58},  // 11 / 0.1889 + 0.1 = 58.33
      {-0.1889, 5, 0, 27},  // 26.57
      {-1, 0, 42.4, 42},    // exactly 42.5
      {-1, 0, 43.4, 44},    // exactly 43.5
      {-2, 0, 84.8, 42},    // exactly 42.5 again, through the division
  };
  for (const Case& c : cases) {
    TypeConstants.StepSlope = c.slope;
    TypeConstants.StepOffset = c.offset;
    EXPECT_EQ(StepIndex(c.x), c.expected) << c.slope << " " << c.offset << " " << c.x;
  }
  // The halves above really are halves in double precision.
  EXPECT_EQ(-42.4 / -1 + 0.1, 42.5);
  EXPECT_EQ(-43.4 / -1 + 0.1, 43.5);
  EXPECT_EQ(-84.8 / -2 + 0.1, 42.5);

  TypeConstants.StepSlope = -0.1889;
  TypeConstants.StepOffset = 5;
  EXPECT_EQ(StepIndexZero(), 27);
}

TEST_F(FormulasTest, ArgumentsOutsideTheDomainRaiseClassicErrors) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::function<void()> call;
    int error;
  };
  auto consts = [](double pf, double slope, double intercept, double area, double stepSlope) {
    return [=] {
      TypeConstants.PressureFactor = pf;
      TypeConstants.SoundSlope = slope;
      TypeConstants.SoundIntercept = intercept;
      TypeConstants.EffectiveArea = area;
      TypeConstants.StepSlope = stepSlope;
      TypeConstants.StepOffset = 5;
    };
  };
  const auto good = consts(0.5, 25, -10, 0.0175, -0.1889);
  const std::vector<Case> cases = {
      {"SoundPower of 0", good, [] { SoundPower(0); }, vb::errInvalidCall},
      {"SoundPower of a negative flow", good, [] { SoundPower(-5); }, vb::errInvalidCall},
      {"VelocityFromFlow, area 0", consts(0.5, 25, -10, 0, -1), [] { VelocityFromFlow(100); },
       vb::errDivisionByZero},
      {"FlowForDrop, factor 0", consts(0, 25, -10, 1, -1), [] { FlowForDrop(10); },
       vb::errDivisionByZero},
      {"FlowForDrop of a negative drop", good, [] { FlowForDrop(-10); }, vb::errInvalidCall},
      {"FlowForSoundPower, slope 0", consts(0.5, 0, -10, 1, -1), [] { FlowForSoundPower(40); },
       vb::errDivisionByZero},
      {"FlowForSoundPower beyond double", good, [] { FlowForSoundPower(1e5); }, vb::errOverflow},
      {"PressureDrop beyond double", good, [] { PressureDrop(1e200); }, vb::errOverflow},
      {"ReciprocalMinusOne of 0", good, [] { ReciprocalMinusOne(0); }, vb::errDivisionByZero},
      {"TempDiffFromLoad by 0", good, [] { TempDiffFromLoad(600, 0); }, vb::errDivisionByZero},
      {"StepIndex, slope 0", consts(0.5, 25, -10, 1, 0), [] { StepIndex(6); },
       vb::errDivisionByZero},
      {"StepIndex beyond 32 bits", consts(0.5, 25, -10, 1, -1e-9), [] { StepIndex(6); },
       vb::errOverflow},
  };
  for (const Case& c : cases) {
    c.setUp();
    EXPECT_EQ(ErrorOf(c.call), c.error) << c.what;
  }
}

// Type 15 rates its spectrum over the velocity itself; with slopes of 1 and
// intercepts of 0 every band then holds log10 of the flow term.
void UnitSlopes() {
  for (auto& band : TypeConstants.OctaveCoefficients) {
    band[0] = 1;
    band[1] = 0;
    band[2] = 99;  // read by no formula
  }
}

TEST_F(FormulasTest, OctaveSpectrumTakesTheFlowTermOfTheFamily) {
  TypeConstants.EffectiveArea = 0.05;
  TypeConstants.NeckArea = 0.02;
  UnitSlopes();
  const double v = 3;
  const double neckVelocity = 0.05 * 3 / 0.02;
  struct Case {
    std::int16_t typeId, variant;
    double flowTerm;
  };
  const Case cases[] = {
      {15, 0, v}, {15, 8, v}, {5, 0, v}, {2, 0, v},
      {14, 3, v},  // type 14 without neck
      {14, 0, neckVelocity}, {14, 1, neckVelocity}, {6, 0, neckVelocity}, {6, 2, neckVelocity},
      {7, 0, neckVelocity}, {13, 3, neckVelocity},
  };
  for (const Case& c : cases) {
    TypeSelection.TypeId = c.typeId;
    TypeSelection.VariantIndex = c.variant;
    std::array<double, 8> s{};
    OctaveSpectrum(s, v);
    for (double band : s) EXPECT_NEAR(band, std::log10(c.flowTerm), 1e-15) << c.typeId;
  }
}

TEST_F(FormulasTest, OctaveSpectrumErrors) {
  TypeSelection.TypeId = 15;
  UnitSlopes();
  std::array<double, 7> tooShort{};
  EXPECT_EQ(ErrorOf([&] { OctaveSpectrum(tooShort, 2); }), vb::errSubscript);
  std::array<double, 8> s{};
  EXPECT_EQ(ErrorOf([&] { OctaveSpectrum(s, 0); }), vb::errInvalidCall);
  TypeSelection.TypeId = 6;
  TypeConstants.EffectiveArea = 0.05;
  TypeConstants.NeckArea = 0;
  EXPECT_EQ(ErrorOf([&] { OctaveSpectrum(s, 2); }), vb::errDivisionByZero);
}

// A flat relative spectrum (all coefficients 0) at Lw = 40 dB.
TEST_F(FormulasTest, NoiseRatingOfAFlatSpectrum) {
  TypeSelection.TypeId = 15;
  TypeConstants.EffectiveArea = 0.01;
  TypeConstants.SoundSlope = 0;
  TypeConstants.SoundIntercept = 40;
  EXPECT_NEAR(NoiseRating(100), 46.6187, 5e-5);  // the 8 kHz band
}

// Each band's constants, shown by a spectrum in which that band dominates.
TEST_F(FormulasTest, NoiseRatingBandConstants) {
  TypeSelection.TypeId = 15;
  TypeConstants.EffectiveArea = 0.01;
  TypeConstants.SoundSlope = 0;
  TypeConstants.SoundIntercept = 40;
  // NR of the flat 40 dB spectrum per band, then slope and offset.
  const double flat[8] = {5.726, 20.716, 30.147, 36.1353, 40, 42.8696, 44.966, 46.6187};
  const double slope[8] = {1.2658, 1.1494, 1.0752, 1.0267, 1, 0.9853, 0.9756, 0.971};
  const double offset[8] = {-44.906, -25.26, -12.861, -4.9327, 0, 3.4576, 5.942, 7.7787};
  for (int band = 0; band < 8; ++band) {
    for (int i = 0; i < 8; ++i) {
      TypeConstants.OctaveCoefficients[i][0] = 0;
      TypeConstants.OctaveCoefficients[i][1] = i == band ? 100 : -100;
    }
    EXPECT_NEAR(NoiseRating(100), 140 * slope[band] + offset[band], 1e-9) << band;
    EXPECT_NEAR(40 * slope[band] + offset[band], flat[band], 5e-5) << band;
  }
}

TEST_F(FormulasTest, NoiseRatingOfEqualBands) {
  TypeSelection.TypeId = 15;
  TypeConstants.EffectiveArea = 0.01;
  TypeConstants.SoundSlope = 0;
  TypeConstants.SoundIntercept = 40;
  // Intercepts that bring every band to NR 30 exactly where the
  // arithmetic allows.
  const double slope[8] = {1.2658, 1.1494, 1.0752, 1.0267, 1, 0.9853, 0.9756, 0.971};
  const double offset[8] = {-44.906, -25.26, -12.861, -4.9327, 0, 3.4576, 5.942, 7.7787};
  for (int i = 0; i < 8; ++i) {
    TypeConstants.OctaveCoefficients[i][1] = (30 - offset[i]) / slope[i] - 40;
  }
  EXPECT_NEAR(NoiseRating(100), 30, 1e-12);
}

TEST_F(FormulasTest, FlowForNoiseRatingFindsTheFlow) {
  // A real outlet: type 6, variant 0, size 500 with a 200 mm neck.
  OutletOptions.Supply = -1;
  SetupType(6, 0, 2, -1, 0, 5);
  for (double nr : {25.0, 35.0, 45.0}) {
    const double low = FlowForSoundPower(nr);
    const double high = FlowForSoundPower(nr + 20);
    ASSERT_LT(NoiseRating(low), nr);
    ASSERT_GT(NoiseRating(high), nr);
    const double v = FlowForNoiseRating(nr);
    // Within the bisection's last step of the flow that reaches nr.
    const double step = (high - low) / 131072;
    EXPECT_LE(NoiseRating(v - step), nr) << nr;
    EXPECT_GE(NoiseRating(v + step), nr) << nr;
    EXPECT_NEAR(NoiseRating(v), nr, 1e-3) << nr;
  }
}

TEST_F(FormulasTest, FlowForNoiseRatingOutsideTheBounds) {
  TypeSelection.TypeId = 15;
  TypeConstants.EffectiveArea = 0.01;
  TypeConstants.SoundSlope = 50;
  TypeConstants.SoundIntercept = -60;
  const double nr = 30;
  const double low = FlowForSoundPower(nr);
  const double high = FlowForSoundPower(nr + 20);
  const double width = high - low;

  // Every band far below the sound power: no flow reaches nr, the result
  // creeps up to the upper bound.
  for (auto& band : TypeConstants.OctaveCoefficients) band[1] = -100;
  EXPECT_NEAR(FlowForNoiseRating(nr), high - width / 131072, width * 1e-12);

  // A flat spectrum rates above its sound power: every flow exceeds nr,
  // the result creeps down to the lower bound.
  for (auto& band : TypeConstants.OctaveCoefficients) band[1] = 0;
  EXPECT_NEAR(FlowForNoiseRating(nr), low + width / 131072, width * 1e-12);
}

}  // namespace
