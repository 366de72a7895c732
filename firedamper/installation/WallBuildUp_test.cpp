// The rules of the wall build-up, checked on plain values.
#include "firedamper/installation/WallBuildUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CleanCase {
  std::string typed;
  bool endsAtFirstSemicolon;  // double frame or no frame
  int variant;
  std::string cleaned;
};

TEST(CleanLayerText, KeepsABoardOfAtMost25mmWithASheetOfAtMost1mm) {
  // In "25;0.5;7" the board stays, since 25 is not above 25, and the second ";" drops itself and
  // the 7. For variant 21 the ";" goes but the digits behind it stay, so "12.50.5" is left, which
  // reads as 12.5.
  const std::vector<CleanCase> cases = {
      {"12.5", false, 21, "12.5"},
      {"125", false, 21, "12"},          // above 60: the last digit goes
      {"12.5;5", false, 20, "12.5;1"},   // the sheet is at most 1 mm
      {"30;0.5", false, 20, "3;0.5"},    // a board above 25 loses the digit before ";"
      {"12.5;0.5", false, 21, "12.50.5"},  // ";" only for variant 20; 12.5 is below 60
      {"1a2", false, 21, "12"},
      {"12.5;0.5", true, 20, "12.5"},    // a double frame: the first ";" ends the text
      {"12,5", false, 21, "12,5"},
      {"12,5;5", false, 20, "12,5;1"},  // the lists' own decimal comma reads as the point does
      {"30;0,5", false, 20, "3;0,5"},
      {"", false, 21, ""},
      {"25;0.5;7", false, 20, "25;0.5"},  // the second ";" ends the text
      {"Ü4", false, 21, "4"},
  };
  for (const CleanCase& c : cases)
    EXPECT_EQ(CleanLayerText(c.typed, c.endsAtFirstSemicolon, c.variant), c.cleaned) << c.typed;
}

// The indexes pin the list order: 8 is the first double frame and 11 the first with a gap. The gap
// depths include the gap itself, as in 50 + 5 + 50 = 105 mm, stored as 1050.
TEST(WallFrameEntries, SeventeenEntriesWithTheirDepths) {
  const std::vector<WallFrameEntry> entries = WallFrameEntries("Spalt", "Platte");
  ASSERT_EQ(entries.size(), 17u);
  EXPECT_EQ(entries[0].text, "0 mm");
  EXPECT_EQ(entries[0].depth, 0);
  EXPECT_EQ(entries[1].text, "50 mm");
  EXPECT_EQ(entries[1].depth, 500);
  EXPECT_EQ(entries[8].text, "50 mm: 50 mm");
  EXPECT_EQ(entries[8].depth, 1000);
  EXPECT_EQ(entries[11].text, "50 mm: 5 mm Spalt: 50 mm");
  std::vector<std::int32_t> gaps;
  for (const WallFrameEntry& e : entries)
    if (e.text.find("Spalt") != std::string::npos) gaps.push_back(e.depth);
  EXPECT_EQ(gaps, (std::vector<std::int32_t>{1050, 1550, 2050, 1500, 2000, 2500}));
}

// None of the 17 list forms holds a "w", so the plate form is built directly; 50 + 12 + 50 = 112
// mm gives 1120.
TEST(WallFrameEntries, APlateShowsItsText) {
  const WallFrameEntry e = MakeWallFrameEntry("50:12w:50", "Spalt", "Platte");
  EXPECT_EQ(e.text, "50 mm: 12 mm Platte: 50 mm");
  EXPECT_EQ(e.depth, 1120);
}

// The entries with a sheet need a frame, a single stud and variant 20 together; the first four
// checks change these conditions. The lists are written with a decimal comma, while the values
// must come out the same from a comma or a point.
TEST(WallBoardLists, EntriesInTheUsersNumberFormatAndTheirValues) {
  EXPECT_EQ(WallBoardEntries(true, true, 21), "10#12,5#15#20#25");
  EXPECT_EQ(WallBoardEntries(true, true, 20), "10#12,5#15#20#25#10;0,5#12,5;0,5#15;0,5#20;0,5#25;0,5");
  EXPECT_EQ(WallBoardEntries(true, false, 20), "10#12,5#15#20#25");
  EXPECT_EQ(WallBoardEntries(false, true, 20), "40#60");
  EXPECT_EQ(WallDoublingEntries(), (std::vector<std::string>{"10", "12,5", "15", "20", "25"}));
  EXPECT_EQ(WallBoardEntryValue("12,5"), 125);
  EXPECT_EQ(WallBoardEntryValue("12,5;0,5"), 130);
  EXPECT_EQ(WallBoardEntryValue("12.5"), 125);
  EXPECT_EQ(WallBoardEntryValue("10;0.5"), 105);
  EXPECT_EQ(WallBoardEntryValue("25;0.5"), 255);
}

// Sums are in tenths of a millimetre: "12,5;0,5" and "12,5" give 125 + 5 + 125 = 255. Stud widths
// stay in whole millimetres. A cell without a leading number, such as a heading, counts as 0.
TEST(WallValues, LayerSumsDoublingsFlangeGapAndStud) {
  EXPECT_EQ(WallLayerSum({"12.5", "10", "0"}), 225);
  EXPECT_EQ(WallLayerSum({"12.5;0.5", "", "0"}), 130);
  EXPECT_EQ(WallLayerSum({"12,5;0,5", "12,5", "0"}), 255);
  EXPECT_EQ(WallDoublingFromCell("12,5+12,5"), 250);
  EXPECT_EQ(WallDoublingFromCell("12,5"), 125);
  EXPECT_EQ(WallDoublingFromCell("A-Seite"), 0);
  EXPECT_EQ(WallFlangeGapV20(1165), 18);  // 17.5, to even
  EXPECT_EQ(WallFlangeGapV20(1175), 12);  // 12.5, to even
  EXPECT_EQ(WallFlangeGapV20(1200), 0);
  EXPECT_EQ(WallFlangeGapV20(1300), 0);
  EXPECT_EQ(StudWidth("50 mm: 5 mm Spalt: 50 mm"), 50);
  EXPECT_EQ(StudWidth("100 mm"), 100);
  EXPECT_EQ(StudWidth("2*75 mm"), 75);
  EXPECT_TRUE(WallSingleFrame("100 mm", 1000));
  EXPECT_FALSE(WallSingleFrame("50 mm: 50 mm", 1000));
}

// Builds a consistent input from the layer texts. boardsA has to be summed here because
// ComputeWallDoublings takes it as given and does not compare it with layersA. The N field counts
// as shown only with a frame, and the selected doublings are the five board thicknesses in tenths
// of a millimetre.
WallDoublingInput Input(int variant, std::int32_t frame, std::array<std::string, 3> a, std::array<std::string, 3> n,
                        std::int32_t length = 500) {
  WallDoublingInput in;
  in.variant = variant;
  in.frameDepth = frame;
  in.layersA = a;
  in.layersN = n;
  in.boardsA = WallLayerSum({a[0], a[1], a[2]});
  in.damperLength = length;
  in.n0Visible = frame > 0;
  in.selectedDoublings = {100, 125, 150, 200, 250};
  return in;
}

using Rows = std::vector<std::vector<std::int32_t>>;
// Turns the rows into plain number lists, in the order wall, A side, N side, so that whole results
// can be compared with ==.
Rows RowsOf(const WallDoublingResult& r) {
  Rows rows;
  for (const WallDoublingRow& row : r.rows) rows.push_back({row.wall, row.doublingA, row.doublingN});
  return rows;
}

TEST(ComputeWallDoublings, OneSidedWallOfVariant21) {
  // N side without boards: the A-side boards carry the wall.
  WallDoublingResult r = ComputeWallDoublings(Input(21, 1000, {"25", "25", "0"}, {"0", "0", "0"}));
  EXPECT_FALSE(r.layerIncomplete);
  // The wall column holds the boards alone, 500, not the 1500 that includes the frame. The thicker
  // candidates from 300 up are tried too but fail the 25 mm limit, and dN must be 0.
  EXPECT_EQ(RowsOf(r), (Rows{{500, 0, 0}, {500, 100, 0}, {500, 125, 0}, {500, 150, 0}, {500, 200, 0}, {500, 250, 0}}));
  // 12.5 mm boards never reach 60 mm with a doubling of at most 25 mm.
  EXPECT_TRUE(ComputeWallDoublings(Input(21, 1000, {"12.5", "0", "0"}, {"0", "0", "0"})).rows.empty());
}

// The framed wall with N-side boards is turned away by the first check, before any pair is tried,
// so the empty result comes without layerIncomplete.
TEST(ComputeWallDoublings, BoardsOnBothSidesNeedNoDoublingsOutsideVariant20) {
  const WallDoublingResult r = ComputeWallDoublings(Input(21, 1000, {"12.5", "0", "0"}, {"12.5", "0", "0"}));
  EXPECT_FALSE(r.layerIncomplete);
  EXPECT_TRUE(r.rows.empty());
}

// Only one pair lands between 970 and 1030: 300 + 400 + 300 and 200 + 600 + 200 both make 1000.
// The next steps, such as 250 or 350 on each side of the 40 mm wall, give 900 and 1100.
TEST(ComputeWallDoublings, SolidWallsGetEqualDoublingsToAbout100mm) {
  EXPECT_EQ(RowsOf(ComputeWallDoublings(Input(21, 0, {"40", "0", "0"}, {"0", "0", "0"}))), (Rows{{400, 300, 300}}));
  EXPECT_EQ(RowsOf(ComputeWallDoublings(Input(21, 0, {"60", "0", "0"}, {"0", "0", "0"}))), (Rows{{600, 200, 200}}));
}

// Frame and boards make 500 + 125 + 125 = 750, so 200 on each side gives 1150. With doublings of
// at most 250 the wall without its outer N layer stays under 1300, so the 110 to 120 mm band
// applies to every pair.
TEST(ComputeWallDoublings, Variant20KeepsTheWallBetween110And120mm) {
  const WallDoublingResult r = ComputeWallDoublings(Input(20, 500, {"12.5", "0", "0"}, {"12.5", "0", "0"}, 500));
  ASSERT_FALSE(r.rows.empty());
  bool has200 = false;
  for (const WallDoublingRow& row : r.rows) {
    EXPECT_EQ(row.wall, 750);
    const std::int32_t t = row.wall + row.doublingA + row.doublingN;
    EXPECT_GE(t, 1100);
    EXPECT_LE(t, 1200);
    if (row.doublingA == 200 && row.doublingN == 200) has200 = true;
  }
  EXPECT_TRUE(has200);
}

TEST(ComputeWallDoublings, AFirstLayerStillBeingTypedGivesNothing) {
  const WallDoublingResult r = ComputeWallDoublings(Input(21, 1000, {"5", "0", "0"}, {"0", "0", "0"}));
  EXPECT_TRUE(r.layerIncomplete);
  EXPECT_TRUE(r.rows.empty());
  // An N layer being typed counts only while the N field is shown.
  WallDoublingInput hidden = Input(20, 1000, {"12.5", "0", "0"}, {"5", "0", "0"});
  // Variant 20 is needed here: with variant 21, a framed wall with an N layer of 5 mm would return
  // before the check for incomplete layers.
  EXPECT_TRUE(ComputeWallDoublings(hidden).layerIncomplete);
  hidden.n0Visible = false;
  EXPECT_FALSE(ComputeWallDoublings(hidden).layerIncomplete);
}

TEST(ComputeWallDoublings, OnlyTheSelectedDoublingsAreProposed) {
  WallDoublingInput in = Input(21, 1000, {"25", "25", "0"}, {"0", "0", "0"});
  in.selectedDoublings = {150};
  // The row without a doubling stays, because 0 is a candidate whatever is selected; 100, 125, 200
  // and 250 are gone.
  EXPECT_EQ(RowsOf(ComputeWallDoublings(in)), (Rows{{500, 0, 0}, {500, 150, 0}}));
}

}  // namespace
