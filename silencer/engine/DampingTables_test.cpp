#include "silencer/engine/DampingTables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/os.h"
#include "foundation/SharedHelpers.h"
#include "silencer/engine/damping_reference.h"
#include "testsupport/testutil.h"

namespace {

using damping_reference::kRows;
using snx::DampingTable;

class DampingTables : public ::testing::Test {
 protected:
  void SetUp() override { snx::InitDampingTables(); }

  static std::int16_t GapIndexOf(int kind, int gap) {
    for (std::int16_t g = 0; g <= snx::MaxGapIndex(kind); ++g)
      if (snx::GapWidth(kind, g) == gap) return g;
    ADD_FAILURE() << "no gap " << gap << " for kind " << kind;
    return 0;
  }
};

TEST_F(DampingTables, EveryMeasuredCellHoldsTheCataloguedValue) {
  int rows[2] = {0, 0};
  for (const auto& r : kRows) {
    ++rows[r.kind];
    const std::int16_t li = snx::LengthIndex(r.length);
    const std::int16_t g = GapIndexOf(r.kind, r.gap);
    for (int b = 0; b < 8; ++b)
      EXPECT_DOUBLE_EQ(DampingTable[r.kind][li][g][b], r.band[b])
          << "kind " << r.kind << " gap " << r.gap << " length " << r.length << " band " << b;
  }
  // Every gap of each kind at each of the three measured lengths.
  EXPECT_EQ(rows[0], 4 * 3);
  EXPECT_EQ(rows[1], 5 * 3);
  EXPECT_EQ(snx::PackedDampingText(0).size(), 288u);
  EXPECT_EQ(snx::PackedDampingText(1).size(), 360u);
}

TEST_F(DampingTables, LengthsBetweenTheMeasuredOnesLieOnAStraightLine) {
  for (int kind = 0; kind <= 1; ++kind) {
    for (int g = 0; g <= snx::MaxGapIndex(kind); ++g) {
      for (int b = 0; b < 8; ++b) {
        const double at500 = DampingTable[kind][0][g][b];
        const double at2000 = DampingTable[kind][6][g][b];
        const double at3000 = DampingTable[kind][10][g][b];
        // 1250 mm lies halfway between 500 and 2000 mm, 2500 mm between
        // 2000 and 3000 mm.
        EXPECT_NEAR(DampingTable[kind][3][g][b], (at500 + at2000) / 2, 1e-12);
        EXPECT_NEAR(DampingTable[kind][8][g][b], (at2000 + at3000) / 2, 1e-12);
        EXPECT_NEAR(DampingTable[kind][1][g][b], at500 + (at2000 - at500) / 6, 1e-12);
      }
    }
  }
  for (int li = 0; li <= 10; ++li)
    for (int b = 0; b < 8; ++b) EXPECT_EQ(DampingTable[0][li][4][b], 0) << "kind 0 has no fifth gap";
}

TEST_F(DampingTables, GapsAndLengthsOfBothKinds) {
  EXPECT_EQ(snx::MaxGapIndex(0), 3);
  EXPECT_EQ(snx::MaxGapIndex(1), 4);
  EXPECT_EQ(snx::GapWidth(0, 2), 125);
  EXPECT_EQ(snx::GapWidth(1, 4), 400);
  EXPECT_EQ(testsupport::ErrorOf([] { snx::GapWidth(0, 4); }), 9);
  EXPECT_EQ(snx::GivenLengthIndex(1), 6);
  struct Case {
    std::int32_t length;
    std::int16_t index;
  } cases[] = {{500, 0}, {600, 0}, {740, 0}, {750, 1}, {1250, 3}, {2999, 9}, {3000, 10}};
  for (const Case& c : cases) EXPECT_EQ(snx::LengthIndex(c.length), c.index) << c.length;
  EXPECT_EQ(snx::LengthFromIndex(10), 3000);
  EXPECT_EQ(snx::LengthFromIndex(0), 500);
}

TEST_F(DampingTables, SpectrumAtAMeasuredGapIsTheTableRow) {
  snx::Octaves loss{};
  for (int kind = 0; kind <= 1; ++kind) {
    for (std::int16_t li = 0; li <= 10; ++li) {
      for (std::int16_t g = 0; g <= snx::MaxGapIndex(kind); ++g) {
        snx::DampingSpectrum(kind, li, snx::GapWidth(kind, g), loss);
        for (int b = 0; b < 8; ++b) EXPECT_NEAR(loss[b], DampingTable[kind][li][g][b], 1e-12);
      }
    }
  }
}

TEST_F(DampingTables, SpectrumBetweenGapsIsLinearInTheInverseGap) {
  // 120 mm between 100 and 150 mm: weight 100 * (120 - 150) / (120 * (100 - 150)) = 0.5.
  EXPECT_EQ(snx::GapIndexBelow(1, 120), 1);
  snx::Octaves loss{};
  snx::DampingSpectrum(1, 6, 120, loss);
  for (int b = 0; b < 8; ++b)
    EXPECT_NEAR(loss[b], (DampingTable[1][6][1][b] + DampingTable[1][6][2][b]) / 2, 1e-12);
  // Narrower than 50 mm and wider than the widest gap extrapolate from the
  // first and the last pair.
  EXPECT_EQ(snx::GapIndexBelow(0, 30), 0);
  EXPECT_EQ(snx::GapIndexBelow(0, 300), 2);
  EXPECT_EQ(snx::GapIndexBelow(1, 500), 3);
  snx::DampingSpectrum(0, 0, 30, loss);
  EXPECT_GT(loss[4], DampingTable[0][0][0][4]);
}

TEST_F(DampingTables, GapForBandInvertsTheSpectrum) {
  snx::Octaves loss{};
  for (int kind = 0; kind <= 1; ++kind) {
    for (std::int16_t li : {0, 3, 6, 10}) {
      for (int gap = 55; gap < snx::GapWidth(kind, snx::MaxGapIndex(kind)); gap += 15) {
        snx::DampingSpectrum(kind, li, gap, loss);
        for (std::int16_t b = 0; b < 8; ++b) {
          bool falling = true;
          for (std::int16_t g = 1; g <= snx::MaxGapIndex(kind); ++g)
            falling = falling && DampingTable[kind][li][g][b] < DampingTable[kind][li][g - 1][b];
          if (!falling) continue;
          EXPECT_NEAR(snx::GapForBand(kind, li, loss[b], b), gap, 1)
              << "kind " << kind << " length index " << li << " band " << b;
        }
      }
    }
  }
}

TEST_F(DampingTables, GapForRequirement) {
  snx::Octaves none{};
  EXPECT_EQ(snx::GapForRequirement(0, 6, none), 200);
  EXPECT_EQ(snx::GapForRequirement(1, 6, none), 400);
  snx::Octaves negative{-3, 0, -1, 0, 0, 0, 0, 0};
  EXPECT_EQ(snx::GapForRequirement(1, 0, negative), 400);

  // A requirement that the 50 mm gap meets only with the tolerance.
  snx::Octaves req{};
  req[4] = DampingTable[0][0][0][4] + 0.3;
  EXPECT_EQ(snx::GapForRequirement(0, 0, req), 50);
  req[4] = DampingTable[0][0][0][4] + 0.5;
  EXPECT_EQ(snx::GapForRequirement(0, 0, req), 0);

  // Two bands: the narrower of the two gaps wins.
  snx::Octaves two{};
  two[2] = DampingTable[1][6][1][2] + 0.4;  // exactly the 100 mm gap
  two[5] = DampingTable[1][6][3][5] + 0.4;  // exactly the 200 mm gap
  EXPECT_EQ(snx::GapForRequirement(1, 6, two), 100);
  // Below the widest gap's loss the widest gap suffices.
  snx::Octaves low{};
  low[0] = 0.5;
  EXPECT_EQ(snx::GapForRequirement(1, 10, low), 400);
}

TEST_F(DampingTables, OctaveCorrectionCarriesTheOffset) {
  EXPECT_DOUBLE_EQ(snx::OctaveSpectrumCorr(0), 3.8 + 0.16);
  EXPECT_DOUBLE_EQ(snx::OctaveSpectrumCorr(7), -17.8 + 0.16);
  EXPECT_EQ(testsupport::ErrorOf([] { snx::OctaveSpectrumCorr(8); }), 9);
  // Spread over the octaves, an A-weighted level keeps its A-weighted total.
  double energy = 0;
  for (std::int16_t b = 0; b < 8; ++b) energy += std::pow(10.0, (snx::OctaveSpectrumCorr(b) + AWeighting(b)) / 10);
  EXPECT_NEAR(10 * std::log10(energy), 0, 0.01);
}

class CatalogFiles : public ::testing::Test {
 protected:
  void SetUp() override { os::SetAppForTesting(dir_.path(), "SNXDIM"); }
  void TearDown() override { os::SetAppForTesting("", ""); }
  testsupport::TempDir dir_;
};

TEST_F(CatalogFiles, NewestDatedDocumentWins) {
  EXPECT_EQ(snx::HandbookFile(), "SNX_HB*.pdf");
  dir_.Write("KATALOG/SNX_HB.pdf");
  EXPECT_EQ(snx::HandbookFile(), "SNX_HB.pdf");
  dir_.Write("KATALOG/SNX_HB_2017_03.pdf");
  dir_.Write("KATALOG/SNX_HB_2016_01.pdf");
  EXPECT_EQ(snx::HandbookFile(), "SNX_HB_2017_03.pdf");
  // Names of another form never replace the first match.
  dir_.Write("KATALOG/SNX_HB_2099_1.pdf");
  dir_.Write("KATALOG/SNX_HB_x2099_01.pdf");
  EXPECT_EQ(snx::HandbookFile(), "SNX_HB_2017_03.pdf");
  dir_.Write("KATALOG/HyR_QLM_QN_2020_05.pdf");
  EXPECT_EQ(snx::HygieneFile(), "HyR_QLM_QN_2020_05.pdf");
}

}  // namespace
