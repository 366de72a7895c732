// Both sample price lists of the installation price every silencer the
// size search can produce: both series and splitter thicknesses, every
// length, height and splitter count in their ranges, silencers split in
// length, width and height, and their U-caps and counter frames. (The
// second list is the one the launcher's main job re-prices the demo
// project with.)
#include <gtest/gtest.h>

#include "silencer/engine/ProgramState.h"
#include "silencer/engine/modQLMPreis.h"

namespace {

struct Series {
  std::int32_t kd;
  bool qlm;
  std::int32_t minWidth, maxWidth, maxHeight, maxCount;
};

// The series limits of the size search; a forced split doubles the QLM
// width, height and splitter count.
constexpr Series kSeries[] = {
    {100, true, 150, 1600, 1800, 8},
    {200, true, 250, 2400, 1800, 8},
    {100, false, 150, 9000, 5390, 30},
    {200, false, 250, 24000, 5390, 40},
};

class SamplePriceList : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    snx::ResetProgramState();
    snx::SetPriceFile(std::string(SUITE_DATA_DIR) + "/" + GetParam());
  }
  void TearDown() override {
    snx::ResetProgramState();
    gPriceFile.clear();
    gPriceFormat.clear();
  }
};

TEST_P(SamplePriceList, PricesEverySizeTheSearchCanProduce) {
  int failures = 0;
  int variant = 0;
  auto check = [&](const Series& s, std::int32_t h, std::int32_t l, std::int32_t n, std::int32_t b, bool forced) {
    // The options add surcharges only; each size takes one of them in turn.
    static constexpr std::int32_t kProfiles[] = {33, 30, 20, 40};
    const int v = variant++;
    const bool perforated = v % 2 == 0, seal = v % 3 == 0, pressure = v % 5 == 0;
    const std::int32_t profile = kProfiles[v % 4];
    const std::int32_t p =
        snx::ConfigurationPrice(s.kd, h, l, perforated, s.qlm, n, b, seal, pressure, profile, forced);
    if (p <= 0 && ++failures <= 10)
      ADD_FAILURE() << (s.qlm ? "QLM" : "QN") << s.kd << " H " << h << " L " << l << " n " << n << " B " << b
                    << (forced ? " split" : "") << " profile " << profile << ": " << p;
  };
  for (const Series& s : kSeries) {
    for (std::int32_t l = 500; l <= 3000; l += 250) {
      if (s.qlm) {
        // Up to one housing's height the forced split in height decides;
        // above it the silencer is always stacked.
        const std::int32_t widest = (s.kd + 100) * 8;
        for (std::int32_t h = 150; h <= 2 * s.maxHeight + 10; h += 50) {
          for (std::int16_t splitHeight : {0, -1}) {
            if (splitHeight && h > s.maxHeight) continue;
            snx::SilencerOptions.SplitHeight = splitHeight;
            for (std::int32_t n = 1; n <= s.maxCount; ++n)
              for (std::int32_t b : {s.minWidth, widest + 10}) check(s, h, l, n, b, false);
            for (std::int32_t n = 2; n <= 2 * s.maxCount; ++n) check(s, h, l, n, 2 * s.maxWidth + 10, true);
          }
        }
      } else {
        for (std::int32_t h = 150; h <= s.maxHeight; h += 50)
          for (std::int32_t n : {1, s.maxCount}) check(s, h, l, n, s.minWidth, false);
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST_P(SamplePriceList, UCapsAndCounterFramesOfEverySize) {
  EXPECT_GT(snx::UCapPrice(100), 0);
  EXPECT_GT(snx::UCapPrice(200), 0);
  for (std::int32_t b = 150; b <= 4810; b += 110)
    for (std::int32_t h = 150; h <= 5390; h += 130) EXPECT_GT(snx::FramePrice(b, h), 0) << b << " x " << h;
}

TEST_P(SamplePriceList, TheHeightListReachesHalfTheHighestStackedHousing) {
  snx::SilencerOptions.SplitHeight = -1;
  for (std::int32_t kd : {100, 200})
    EXPECT_GT(snx::ConfigurationPrice(kd, 3610, 1000, false, true, 2, 800, false, false, 33, false), 0);
}

INSTANTIATE_TEST_SUITE_P(BothLists, SamplePriceList, ::testing::Values("PLSAMPLE.DAT", "PLSAMPLE2.DAT"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
