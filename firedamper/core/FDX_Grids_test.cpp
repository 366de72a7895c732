#include <gtest/gtest.h>

#include <string>

#include "firedamper/core/fdx_testutil.h"
#include "platform/forms_input.h"

namespace {

class FdxGridsTest : public FdxTest {};

TEST_F(FdxGridsTest, PositionNumbersSortFieldByFieldThenByKind) {
  const struct {
    const char *a, *kindA, *b, *kindB;
    int cmp;
  } cases[] = {
      {"1.9", "N", "1.10", "N", -1},
      {"1.10", "N", "1.9", "N", 1},
      {"01.000", "N", "01.000.1", "N", -1},
      {"01.000.1", "N", "01.000", "N", 1},
      {"2", "N", "2", "A", -1},
      {"2", "A", "2", "a", -1},
      {"2", "a", "2", "E", -1},
      {"2", "E", "2", "N", 1},
      {"00", "N", "5", "N", 1},  // a field of zeros is padded like text
  };
  FDX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  g.SetRows(g.FixedRows() + 2);
  const int r1 = g.FixedRows(), r2 = r1 + 1;
  g.SetTextMatrix(r1, 17, "FDXD000");
  g.SetTextMatrix(r2, 17, "FDXD001");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + c.kindA + " / " + c.b + c.kindB);
    g.SetTextMatrix(r1, 0, c.a);
    g.SetTextMatrix(r1, 1, c.kindA);
    g.SetTextMatrix(r2, 0, c.b);
    g.SetTextMatrix(r2, 1, c.kindB);
    int cmp = 0;
    w.FGPoslist_Compare(r1, r2, cmp);
    EXPECT_EQ(cmp, c.cmp);
  }
}

TEST_F(FdxGridsTest, ResultCellsCompareAsTheNumbersTheyShow) {
  const struct {
    const char *a, *b;
    int dir, cmp;
  } cases[] = {
      {"<20", "19", 1, 1},
      {"<20", "20", 1, 0},
      {"1.234,5", "999", 1, 1},
      {"1.234,5", "1234,5", 1, 0},
      {"12,5", "9", -1, -1},
      {"", "1", 1, -1},  // no number counts as 0
  };
  FDX_DIM& w = Start();
  ui::FlexGrid& g = w.FGErgebnis;
  g.SetRows(4);
  SortSettings.SortKey = {6, 6, 6};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    SortSettings.SortDir = {static_cast<std::int16_t>(c.dir), 1, 1};
    g.SetTextMatrix(2, 6, c.a);
    g.SetTextMatrix(3, 6, c.b);
    int cmp = 7;
    w.FGErgebnis_Compare(2, 3, cmp);
    EXPECT_EQ(cmp, c.cmp);
  }
}

TEST_F(FdxGridsTest, ACaptionClickOnAnotherColumnPushesTheLevelsDown) {
  FDX_DIM& w = Start();
  ui::FlexGrid& g = w.FGErgebnis;
  SortSettings.SortKey = {2, 3, 4};
  SortSettings.SortDir = {1, -1, 1};
  // The left edge of column 6, wherever the columns are.
  double x = 0;
  for (int c = 0; c < 6; ++c) x += g.ColWidth(c) > 0 ? g.ColWidth(c) : 0;
  ASSERT_GT(g.ColWidth(6), 0);
  ui::user::MouseDown(g, ui::vbLeftButton, 0, x + g.ColWidth(6) / 2, 10);
  EXPECT_EQ(SortSettings.SortKey[0], 6);
  EXPECT_EQ(SortSettings.SortDir[0], 1);
  EXPECT_EQ(SortSettings.SortKey[1], 2);
  EXPECT_EQ(SortSettings.SortDir[1], 1);
  EXPECT_EQ(SortSettings.SortKey[2], 3);
  EXPECT_EQ(SortSettings.SortDir[2], -1);
  ui::user::MouseDown(g, ui::vbLeftButton, 0, x + g.ColWidth(6) / 2, 10);
  EXPECT_EQ(SortSettings.SortKey[0], 6);
  EXPECT_EQ(SortSettings.SortDir[0], -1);
}

}  // namespace
