#include "silencer/engine/FanSound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/vberror.h"

using namespace snx;

TEST(FanSound, TypeCodesAndCentres) {
  EXPECT_EQ(FanTypeCode(0), "RR");
  EXPECT_EQ(FanTypeCode(1), "T");
  EXPECT_EQ(FanTypeCode(2), "AM");
  EXPECT_EQ(FanTypeCode(3), "");
  const std::int32_t centres[] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
  for (std::int16_t b = 0; b < 8; ++b) EXPECT_EQ(OctaveCentre(b), centres[b]) << b;
  EXPECT_EQ(FanTypeDefault(0), 700);
  EXPECT_EQ(FanTypeDefault(1), 400);
  EXPECT_EQ(FanTypeDefault(2), 200);
  EXPECT_EQ(FanTypeDefault(7), 0);
}

TEST(FanSound, TotalLevel) {
  EXPECT_NEAR(FanTotalLw(0, 3600, 1000), 94.0, 1e-9);
  EXPECT_NEAR(FanTotalLw(2, 7200, 100), 42 + 10 * std::log10(2.0) + 40, 1e-9);
}

TEST(FanSound, TotalLevelOfNothingIsRefused) {
  for (auto [v, p] : {std::pair{0, 100}, {100, 0}, {-5, 100}}) {
    try {
      FanTotalLw(0, v, p);
      ADD_FAILURE() << v << " " << p;
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), 5);
    }
  }
}

TEST(FanSound, RelativeSpectrumOfRadialFan) {
  std::array<double, 8> s{};
  FanRelSpectrum(0, 1450, s);
  const double expected[] = {-3.9, -5.3, -7.6, -10.8, -15.0, -20.0, -25.9, -32.8};
  for (int b = 0; b < 8; ++b) EXPECT_NEAR(s[b], expected[b], 0.05) << b;
}

TEST(FanSound, SpectrumSumsToZeroForEveryTypeAndSpeed) {
  for (std::int16_t t = 0; t <= 3; ++t)
    for (double n : {200.0, 700.0, 1450.0, 4000.0}) {
      std::array<double, 8> s{};
      FanRelSpectrum(t, n, s);
      double sum = 0;
      for (double v : s) sum += std::pow(10.0, v / 10);
      EXPECT_NEAR(10 * std::log10(sum), 0.0, 1e-9) << t << " " << n;
    }
}

TEST(FanSound, OctaveLevelsAreTotalPlusSpectrum) {
  std::array<double, 8> l{}, s{};
  FanOctaveLw(0, 3600, 1000, 1450, l);
  FanRelSpectrum(0, 1450, s);
  for (int b = 0; b < 8; ++b) EXPECT_NEAR(l[b], 94 + s[b], 1e-9);
}
