#pragma once
// Checks shared by the tests of the plenum box families (types 7 to 13):
// setting up a configuration, and the coverage of the closed-damper tables
// against the necks that the neck rules offer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/model_testutil.h"

namespace plenumtest {

// Sets up a configuration with the air direction in the options, as the
// calculate command does.
inline void SetUpOutlet(std::int16_t typeId, std::int16_t supply, std::int16_t variant,
                  std::int16_t size, std::int16_t neck) {
  OutletOptions.Supply = supply;
  SetupType(typeId, variant, size, supply, 0, neck);
}

inline double QuarterPiDSquaredMm(double d) { return std::atan(1.0) * d * d / 1e6; }

// Every variant, size and neck that the neck rules offer sets up in both
// air directions with a closed damper, giving positive constants; a neck
// number just outside the offered range of a neck variant is refused.
// `fixedVariant` is the variant with one neck per size.
inline void ExpectCorrectionsCoverOfferedNecks(std::int16_t typeId, std::int16_t fixedVariant) {
  using modeltest::ErrorOf;
  for (std::int16_t supply : {std::int16_t{0}, std::int16_t{-1}}) {
    for (std::int16_t variant = 0; variant <= VariantCount(typeId); ++variant) {
      for (std::int16_t size = 0; size <= SizeCount(typeId); ++size) {
        const std::int16_t lo = MinNeckNumber(typeId, variant, size);
        const std::int16_t hi = MaxNeckNumber(typeId, variant, size);
        for (std::int16_t neck = lo; neck <= hi; ++neck) {
          OutletOptions.Damper = 0;
          OutletOptions.DamperClosed = 0;
          SetUpOutlet(typeId, supply, variant, size, neck);
          const double intercept = TypeConstants.SoundIntercept;
          const double pf = TypeConstants.PressureFactor;
          EXPECT_GT(pf, 0) << typeId << " " << supply << " " << variant << "/" << size << "/"
                           << neck;
          EXPECT_GT(TypeConstants.SoundSlope, 0);
          OutletOptions.Damper = -1;
          OutletOptions.DamperClosed = -1;
          ASSERT_EQ(ErrorOf([&] { SetUpOutlet(typeId, supply, variant, size, neck); }), 0)
              << typeId << " " << supply << " " << variant << "/" << size << "/" << neck;
          // A closed damper raises the pressure drop (factors above 1);
          // the level may even fall a little.
          EXPECT_GT(TypeConstants.PressureFactor, pf);
          EXPECT_GT(TypeConstants.SoundIntercept, intercept - 1);
        }
        if (variant == fixedVariant) continue;
        if (lo > 0) {
          EXPECT_EQ(ErrorOf([&] { SetUpOutlet(typeId, supply, variant, size, lo - 1); }),
                    vb::errSubscript)
              << typeId << " " << supply << " " << variant << "/" << size;
        }
        if (hi + 1 < 12) {
          const int error = ErrorOf([&] { SetUpOutlet(typeId, supply, variant, size, hi + 1); });
          // A size with a single neck 0 may have one entry for every neck.
          if (lo != hi || lo != 0) {
            EXPECT_EQ(error, vb::errSubscript) << typeId << " " << supply << " " << variant
                                               << "/" << size;
          }
        }
      }
    }
  }
  OutletOptions.Damper = 0;
  OutletOptions.DamperClosed = 0;
}

}  // namespace plenumtest
