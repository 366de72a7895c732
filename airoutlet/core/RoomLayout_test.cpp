// The count window, the count ranges and the spacings of room layouts.
#include "airoutlet/core/RoomLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomCounts, WindowFromFlowsRoundsHalvesToEven) {
  // 1000 / (99.5 + 0.5) = 10; 1000 / (40.5 - 0.5) = 25.
  RoomCountWindow n = CountWindow(1000, 40.5, 99.5, 1000, 5);
  EXPECT_EQ(n.Nmin, 10);
  EXPECT_EQ(n.Nmax, 25);
  // 250 / 100 = 2.5 -> 2, 350 / 100 = 3.5 -> 4.
  EXPECT_EQ(CountWindow(250, 10, 99.5, 1000, 5).Nmin, 2);
  EXPECT_EQ(CountWindow(350, 10, 99.5, 1000, 5).Nmin, 4);
}

TEST(RoomCounts, FloorAreaLimitsTheLargestCount) {
  struct Case {
    double area, perOutlet;
    int nmax;
  } cases[] = {
      {19, 5, 4},     // 3.8 rounds to 4
      {12.5, 5, 2},   // 2.5 rounds to the even 2
      {100, 4, 25},   // the filter's area per outlet
      {1e6, 5, 6400}, // the flow's limit is cut to 6400 first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    EXPECT_EQ(CountWindow(1e6, 10.5, 1e6, c.area, c.perOutlet).Nmax, c.nmax);
  }
}

TEST(RoomCounts, LowestFlowOfHalfAUnitOrLessSetsNoCountLimit) {
  // The classic formula would divide by zero here.
  EXPECT_EQ(CountWindow(1000, 0.5, 100, 1e6, 5).Nmax, 6400);
  EXPECT_EQ(CountWindow(1000, 0, 100, 1e6, 5).Nmax, 6400);
}

TEST(RoomCounts, GivenCounts) {
  const RoomCountWindow n{7, 20};
  EXPECT_EQ(GivenCountsFlag(2, 3, n), 3);   // 6 below Nmin
  EXPECT_EQ(GivenCountsFlag(3, 7, n), 2);   // 21 above Nmax
  EXPECT_EQ(GivenCountsFlag(2, 4, n), 0);
  EXPECT_EQ(GivenCountsFlag(21, 0, n), 2);  // one count alone above Nmax
  EXPECT_EQ(GivenCountsFlag(0, 21, n), 2);
  EXPECT_EQ(GivenCountsFlag(3, 0, n), 0);
  EXPECT_EQ(GivenCountsFlag(0, 0, n), 0);
  // Both tests fail: too few is the one reported.
  EXPECT_EQ(GivenCountsFlag(1, 1, RoomCountWindow{7, 0}), 3);
}

TEST(RoomCounts, RangesAlongLengthAndWidth) {
  const RoomCountWindow n{7, 20};
  auto eq = [](CountRange r, int lo, int hi) {
    EXPECT_EQ(r.lo, lo);
    EXPECT_EQ(r.hi, hi);
  };
  eq(NARange(0, 0, n, true), 1, 20);
  eq(NARange(0, 0, n, false), 1, 1);  // extract air: one row
  eq(NARange(0, 3, n, true), 2, 6);   // 7 div 3, 20 div 3
  eq(NARange(0, 9, n, true), 1, 2);   // 7 div 9 = 0 -> 1
  eq(NARange(4, 0, n, true), 4, 4);
  eq(NARange(4, 0, n, false), 4, 4);
  // NA given: NB from (Nmin + NA - 1) div NA to (Nmax + NA - 1) div NA.
  eq(NBRange(3, 0, n), 3, 7);
  eq(NBRange(1, 0, n), 7, 20);
  eq(NBRange(2, 5, n), 5, 5);
  eq(NBRange(3, 0, RoomCountWindow{0, 2}), 1, 1);  // lower end 0 becomes 1
}

TEST(RoomLayouts, FreeWallDistancesCentreTheOutlets) {
  LayoutRequest r{.L = 12, .W = 6, .NA = 4, .NB = 2, .Amax = 5};
  auto v = RoomLayouts(r);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_DOUBLE_EQ(v[0].A, 3);
  EXPECT_DOUBLE_EQ(v[0].WB, 1.5);
  EXPECT_DOUBLE_EQ(v[0].B, 3);
  EXPECT_DOUBLE_EQ(v[0].WA, 1.5);
  EXPECT_FALSE(v[0].gridAligned);
}

TEST(RoomLayouts, EnteredWallDistancesSetTheSpacings) {
  LayoutRequest r{.L = 12, .W = 6, .NA = 3, .NB = 3, .WAg = 1, .WBg = 2, .Amax = 5};
  auto v = RoomLayouts(r);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_DOUBLE_EQ(v[0].A, 4);  // (12 - 4) / 2
  EXPECT_DOUBLE_EQ(v[0].WB, 2);
  EXPECT_DOUBLE_EQ(v[0].B, 2);  // (6 - 2) / 2
  EXPECT_DOUBLE_EQ(v[0].WA, 1);
}

TEST(RoomLayouts, SingleOutletWithEnteredWallDistanceGetsTheRoomDimension) {
  // Without a value of its own the spacing would be whatever the previous
  // layout left behind.
  LayoutRequest r{.L = 12, .W = 6, .NA = 1, .NB = 1, .WAg = 1, .WBg = 2, .Amax = 4};
  auto v = RoomLayouts(r);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_DOUBLE_EQ(v[0].A, 12);
  EXPECT_DOUBLE_EQ(v[0].B, 6);
  // A room dimension below the largest spacing is raised to it.
  r.Amax = 8;
  v = RoomLayouts(r);
  EXPECT_DOUBLE_EQ(v[0].A, 12);
  EXPECT_DOUBLE_EQ(v[0].B, 8);
}

TEST(RoomLayouts, SupplyWallDistanceAtLeastOneMetre) {
  // One outlet along 1.6 m: the free WB of 0.8 m becomes 1.0 m, A stays.
  LayoutRequest r{.L = 1.6, .W = 4, .NA = 1, .NB = 2, .Amax = 1.2};
  auto v = RoomLayouts(r);
  EXPECT_DOUBLE_EQ(v[0].WB, 1.0);
  EXPECT_DOUBLE_EQ(v[0].A, 1.6);
  // Two outlets across 3 m: WA 0.75 becomes 1 and B (3 - 2) / 1.
  EXPECT_DOUBLE_EQ(RoomLayouts({.L = 6, .W = 3, .NA = 2, .NB = 2, .Amax = 5})[0].B, 1.0);
  // Extract air keeps the centred wall distance.
  r.supply = false;
  EXPECT_DOUBLE_EQ(RoomLayouts(r)[0].WB, 0.8);
}

TEST(RoomLayouts, GridVariantsRoundEachSpacingDownAndUp) {
  // NA = 3 in 6.93 m (A = 2.31) with a 600 mm grid: 1.80 and 2.40.
  LayoutRequest r{.L = 6.93, .W = 4, .NA = 3, .NB = 2, .Amax = 5, .snapping = true, .G = 600};
  auto v = RoomLayouts(r);
  ASSERT_EQ(v.size(), 4u);
  const double A[] = {1.8, 2.4, 2.4, 1.8}, B[] = {1.8, 1.8, 2.4, 2.4};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(v[static_cast<size_t>(i)].gridAligned);
    EXPECT_NEAR(v[static_cast<size_t>(i)].A, A[i], 1e-9);
    EXPECT_NEAR(v[static_cast<size_t>(i)].B, B[i], 1e-9);
    EXPECT_NEAR(v[static_cast<size_t>(i)].WB, (6.93 - 2 * A[i]) / 2, 1e-9);
    EXPECT_NEAR(v[static_cast<size_t>(i)].WA, (4 - B[i]) / 2, 1e-9);
  }
  // One outlet across: only the length spacing varies.
  r.NB = 1;
  v = RoomLayouts(r);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0].A, 1.8, 1e-9);
  EXPECT_NEAR(v[1].A, 2.4, 1e-9);
  EXPECT_DOUBLE_EQ(v[0].B, 5);  // the largest spacing
  // One outlet in total: a single variant.
  r.NA = 1;
  EXPECT_EQ(RoomLayouts(r).size(), 1u);
  // Extract air is never aligned to the grid.
  r.NA = 3, r.supply = false;
  EXPECT_FALSE(RoomLayouts(r)[0].gridAligned);
}

TEST(RoomLayouts, GridVariantKeepsAnEnteredWallDistanceWhereItFits) {
  // A = (6.93 - 2) / 2 = 2.465 -> 2.4 and 3.0; the far wall leaves
  // 6.93 - 2 A - 1: 1.13 keeps the entered 1, -0.07 replaces it (and the
  // half-grid test then rejects that variant).
  LayoutRequest r{.L = 6.93, .W = 4, .NA = 3, .NB = 1, .WBg = 1, .Amax = 5, .snapping = true, .G = 600};
  auto v = RoomLayouts(r);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0].A, 2.4, 1e-9);
  EXPECT_DOUBLE_EQ(v[0].WB, 1);
  EXPECT_NEAR(v[1].A, 3.0, 1e-9);
  EXPECT_NEAR(v[1].WB, -0.07, 1e-9);
}

}  // namespace

namespace {

// Counts as a damaged or edited position may bring them: their product
// is beyond 32 bits and still counts as too many, never as too few.
TEST(RoomCounts, GivenCountsWhoseProductIsBeyond32BitsAreTooMany) {
  const RoomCountWindow n = CountWindow(1000, 40.5, 99.5, 1000, 5);  // 10 to 25
  EXPECT_EQ(GivenCountsFlag(646, 4587191, n), 2);
  EXPECT_EQ(GivenCountsFlag(4587191, 646, n), 2);
  EXPECT_EQ(GivenCountsFlag(65536, 65536, n), 2);
}

}  // namespace
