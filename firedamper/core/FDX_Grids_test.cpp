/*
 * Drives the three grids of the main window, the result list, the size matrix and the position
 * list, through clicks, keys and direct calls of their compare handlers. The sorting tests fill
 * two rows by hand, while the selection and focus tests first run a real calculation through the
 * automation client. A selection then travels from one grid to the other: a result row sets the
 * damper data, the labels beside the inputs and the matrix cell, and a matrix cell finds its
 * result row. The sort order and the current damper are globals shared with the window, so a test
 * sets or reads them only after the window has been started.
 */
#include <gtest/gtest.h>

#include <string>

#include "firedamper/core/clsInterOp.h"
#include "firedamper/core/fdx_testutil.h"
#include "foundation/frmLGND.h"
#include "platform/forms_input.h"
#include "platform/vbconvert.h"

namespace {

class FdxGridsTest : public FdxTest {
 protected:
  // The window after an automation request of 2000 m³/h was calculated.
  FDX_DIM& Calculated() {
    // Start must come first: the client then works on the default instance of the window, which is
    // fetched again below once the run is over.
    Start();
    client.NewOptimization(2000, 0, 0, "", 0, 0, 0);
    client.StartOptimization();
    FDX_DIM& w = *ui::LoadedDefault<FDX_DIM>();
    w.SSTab1.SetTab(2);  // the size grid shows beside the dimensioning page
    // Result rows begin at index 2, below two caption rows, so four rows mean at least two
    // results. It throws because a fatal gtest assertion cannot be used in a function that returns
    // a value.
    if (w.FGErgebnis.Rows() < 4) throw std::runtime_error("too few result rows");
    return w;
  }
  // A matrix cell whose size has no result row, {-1, -1} when all have.
  static std::pair<int, int> CellWithoutResult(FDX_DIM& w) {
    // A size counts as listed when its column caption equals result column 2 and its row caption
    // equals column 3. A matrix without a fixed column has no row captions, so there the column
    // caption alone decides. The pair returned is row first, then column.
    const auto& s = w.FGSizes;
    for (int r = s.FixedRows(); r < s.Rows(); ++r)
      for (int c = s.FixedCols(); c < s.Cols(); ++c) {
        bool listed = false;
        for (int g = 2; g < w.FGErgebnis.Rows() && !listed; ++g)
          listed = w.FGErgebnis.TextMatrix(g, 2) == s.TextMatrix(0, c) &&
                   (s.FixedCols() == 0 || w.FGErgebnis.TextMatrix(g, 3) == s.TextMatrix(r, 0));
        if (!listed) return {r, c};
      }
    return {-1, -1};
  }
  // The style can only be read at the current cell, so the cell is moved and put back. Redraw
  // stays off until the old cell is restored, so that the detour is not taken for a selection, and
  // then returns to its former state.
  static int TextStyleAt(ui::FlexGrid& g, int r, int c) {
    const int row = g.Row(), col = g.Col();
    const bool redraw = g.Redraw();
    g.SetRedraw(false);
    g.MoveTo(r, c);
    const int style = g.CellTextStyle();
    g.MoveTo(row, col);
    g.SetRedraw(redraw);
    return style;
  }
  fdx::clsInterOp client;
};

TEST_F(FdxGridsTest, PositionNumbersSortFieldByFieldThenByKind) {
  const struct {
    const char *a, *kindA, *b, *kindB;
    // The sign is that of the first row against the second. "1.9" comes before "1.10" because 9 is
    // less than 10 as a number, although it is greater as text. With equal numbers the kinds
    // follow the order N, A, a, E.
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
  // Column 17 stays the same for all cases, so only the number and the kind in columns 0 and 1 can
  // change the result.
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
    // The expected sign already includes the direction: 12,5 is greater than 9, which gives 1, and
    // direction -1 turns it to -1. "<20" counts as 20, and the point in "1.234,5" only groups
    // thousands.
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
  // All three levels name the same column, so no other column can break a tie and equal numbers
  // must give 0.
  SortSettings.SortKey = {6, 6, 6};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    SortSettings.SortDir = {static_cast<std::int16_t>(c.dir), 1, 1};
    g.SetTextMatrix(2, 6, c.a);
    g.SetTextMatrix(3, 6, c.b);
    // Starts at a value no comparison returns, so a 0 for equal cells must have been written by
    // the handler.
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
  // Hidden columns take no room on screen and add nothing to the offset.
  for (int c = 0; c < 6; ++c) x += g.ColWidth(c) > 0 ? g.ColWidth(c) : 0;
  ASSERT_GT(g.ColWidth(6), 0);
  ui::user::MouseDown(g, ui::vbLeftButton, 0, x + g.ColWidth(6) / 2, 10);
  // The new column enters in front with direction 1 and the older levels keep their directions:
  // keys 2, 3, 4 become 6, 2, 3 and directions 1, -1, 1 become 1, 1, -1. Column 4 drops out. The
  // second click on the same column only turns its direction.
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

TEST_F(FdxGridsTest, ARowShowsItsValuesBesideTheInputsAndMarksItsSizeInTheMatrix) {
  FDX_DIM& w = Calculated();
  ui::FlexGrid& g = w.FGErgebnis;
  ui::FlexGrid& s = w.FGSizes;
  const int r = g.Rows() - 1;
  const int oldRow = s.Row(), oldCol = s.Col();
  ui::user::ClickCell(g, r, 3);
  ASSERT_EQ(g.Row(), r);
  // Indexed by label, giving the result column it shows: label 0 takes column 10, and labels 6 and
  // 7 take the width and height from columns 2 and 3.
  const int columnOfLabel[10] = {10, 6, 8, 9, 7, 12, 2, 3, 4, 11};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.lblErg[i].Caption(), g.TextMatrix(r, columnOfLabel[i])) << i;
  EXPECT_EQ(DamperTypeData.B, vb::CLng(vb::Val(g.TextMatrix(r, 2))));
  EXPECT_EQ(DamperTypeData.H, vb::CLng(vb::Val(g.TextMatrix(r, 3))));
  EXPECT_EQ(s.TextMatrix(0, s.Col()), g.TextMatrix(r, 2));
  EXPECT_EQ(s.TextMatrix(s.Row(), 0), g.TextMatrix(r, 3));
  EXPECT_EQ(DamperTypeData.WidthIndex, s.Col() - s.FixedCols());
  EXPECT_EQ(DamperTypeData.HeightIndex, s.Row() - s.FixedRows());
  // The new cell's captions are raised, the old one's flat.
  EXPECT_EQ(TextStyleAt(s, 0, s.Col()), ui::flexTextRaised);
  EXPECT_EQ(TextStyleAt(s, s.Row(), 0), ui::flexTextRaised);
  // The old captions are flat only if the cell really left that column or row; otherwise they are
  // still the raised ones.
  if (oldCol != s.Col()) {
    EXPECT_EQ(TextStyleAt(s, 0, oldCol), ui::flexTextFlat);
  }
  if (oldRow != s.Row()) {
    EXPECT_EQ(TextStyleAt(s, oldRow, 0), ui::flexTextFlat);
  }

  // The height label stays empty while the height input is disabled.
  w.lbText1[7].SetEnabled(false);
  // The row was at least 3, since a calculated list has four rows or more, so this is a real
  // change and refreshes the labels.
  g.SetRow(2);
  EXPECT_EQ(w.lblErg[7].Caption(), "");
  EXPECT_EQ(w.lblErg[6].Caption(), g.TextMatrix(2, 2));

  // A caption row clears the labels and leaves the damper and the matrix.
  const std::int32_t b = DamperTypeData.B;
  const int col = s.Col();
  g.SetRow(0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.lblErg[i].Caption(), "") << i;
  EXPECT_EQ(DamperTypeData.B, b);
  EXPECT_EQ(s.Col(), col);

  // While the program changes the grid (redraw off) a selection does nothing.
  g.SetRedraw(false);
  // The labels are still empty from the caption row, so an empty label afterwards shows that the
  // handler left without filling them.
  g.SetRow(r);
  w.FGErgebnis_SelChange();
  EXPECT_EQ(w.lblErg[0].Caption(), "");
  g.SetRedraw(true);
}

TEST_F(FdxGridsTest, AMatrixCellSelectsItsResultRowOrTellsWhyThereIsNone) {
  FDX_DIM& w = Calculated();
  ui::FlexGrid& g = w.FGErgebnis;
  ui::FlexGrid& s = w.FGSizes;
  // A size in the list.
  const int r = g.Rows() - 1;
  int col = -1, row = -1;
  for (int c = s.FixedCols(); c < s.Cols(); ++c)
    if (s.TextMatrix(0, c) == g.TextMatrix(r, 2)) col = c;
  for (int k = s.FixedRows(); k < s.Rows(); ++k)
    if (s.TextMatrix(k, 0) == g.TextMatrix(r, 3)) row = k;
  ASSERT_GE(col, 0);
  ASSERT_GE(row, 0);
  // Moves away from the last row first, so that the click on the matrix has to bring the selection
  // back.
  g.SetRow(2);
  ui::user::ClickCell(s, row, col);
  EXPECT_EQ(g.TextMatrix(g.Row(), 2), s.TextMatrix(0, col));
  EXPECT_EQ(g.TextMatrix(g.Row(), 3), s.TextMatrix(row, 0));
  EXPECT_EQ(w.lblErg[0].Caption(), g.TextMatrix(g.Row(), 10));

  // A caption cell changes nothing.
  const std::string status = w.lblStatus.Caption();
  const int current = g.Row();
  ui::user::ClickCell(s, 0, col);
  EXPECT_EQ(g.Row(), current);
  EXPECT_EQ(w.lblStatus.Caption(), status);
  EXPECT_NE(w.lblErg[0].Caption(), "");

  // A size without a row explains itself; the labels keep the values of
  // the chosen row, which a store or print still takes.
  std::vector<std::string> labels;
  for (int i = 0; i < 10; ++i) labels.push_back(w.lblErg[i].Caption());
  // Needs a size that the run left without a result row; the check below stops the test if every
  // size has one.
  const auto [nr, nc] = CellWithoutResult(w);
  ASSERT_GE(nr, 0);
  ui::user::ClickCell(s, nr, nc);
  EXPECT_EQ(g.Row(), current);
  EXPECT_NE(w.lblStatus.Caption(), status);
  EXPECT_FALSE(w.lblStatus.Caption().empty());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.lblErg[i].Caption(), labels[static_cast<size_t>(i)]) << i;
}

TEST_F(FdxGridsTest, TheKeysMoveTheRaisedCaptionsWithTheCell) {
  FDX_DIM& w = Calculated();
  ui::FlexGrid& s = w.FGSizes;
  // Two data columns and two data rows are needed, or the arrow keys would have nowhere to go.
  ASSERT_GE(s.Cols(), s.FixedCols() + 2);
  ASSERT_GE(s.Rows(), s.FixedRows() + 2);
  s.MoveTo(s.FixedRows(), s.FixedCols());
  ui::DoEvents();
  ASSERT_TRUE(ui::user::Focus(s));
  ui::user::PressKey(s, ui::vbKeyRight);
  ASSERT_EQ(s.Col(), s.FixedCols() + 1);
  EXPECT_EQ(TextStyleAt(s, 0, s.FixedCols() + 1), ui::flexTextRaised);
  EXPECT_EQ(TextStyleAt(s, 0, s.FixedCols()), ui::flexTextFlat);
  EXPECT_EQ(TextStyleAt(s, s.FixedRows(), 0), ui::flexTextRaised);
  ui::user::PressKey(s, ui::vbKeyDown);
  ASSERT_EQ(s.Row(), s.FixedRows() + 1);
  EXPECT_EQ(TextStyleAt(s, s.FixedRows() + 1, 0), ui::flexTextRaised);
  EXPECT_EQ(TextStyleAt(s, s.FixedRows(), 0), ui::flexTextFlat);
  // Moving down keeps the column, so its caption must stay raised while the row captions change.
  EXPECT_EQ(TextStyleAt(s, 0, s.FixedCols() + 1), ui::flexTextRaised);
}

TEST_F(FdxGridsTest, ARightClickOnTheMatrixOpensTheLegendALeftClickDoesNot) {
  FDX_DIM& w = Calculated();
  ui::user::MouseDown(w.FGSizes, ui::vbLeftButton, 0, 100, 100);
  // A legend that was never loaded and one that is loaded but hidden both count as not open. The
  // left click is tried first because the right click leaves the legend open.
  EXPECT_TRUE(ui::LoadedDefault<frmLGND>() == nullptr || !ui::LoadedDefault<frmLGND>()->Visible());
  ui::user::MouseDown(w.FGSizes, ui::vbRightButton, 0, 100, 100);
  ASSERT_NE(ui::LoadedDefault<frmLGND>(), nullptr);
  EXPECT_TRUE(ui::LoadedDefault<frmLGND>()->Visible());
}

// The "+" of the keypad in any grid goes back to the box last typed in;
// each grid shows its focus in its selection colour and sets the default
// button.
TEST_F(FdxGridsTest, EachGridsFocusColourDefaultButtonAndWayBackToTheInputs) {
  FDX_DIM& w = Calculated();
  struct Case {
    ui::FlexGrid* grid;
    int page;
    ui::CommandButton* button;
  };
  // The page is the one of the second tab control that is brought up before the grid gets the
  // focus.
  const Case cases[] = {{&w.FGErgebnis, 0, &w.cmdToPos}, {&w.FGSizes, 0, &w.cmdToPos}, {&w.FGPoslist, 1, &w.cmdText}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid->Name());
    w.SSTab1.SetTab(1);  // beside the installation page the size grid shows
    ui::user::ClickTab(w.SSTab2, c.page);
    // Set by hand in place of typing in box 4; the key must return to that box and switch the
    // first tab control from page 1 to page 2.
    w.LastInputIndex = 4;
    ASSERT_TRUE(ui::user::Focus(*c.grid));
    EXPECT_EQ(c.grid->BackColorSel(), ui::vbHighlight);
    EXPECT_TRUE(c.button->Default());
    ui::user::PressKey(*c.grid, ui::vbKeyAdd);
    ui::DoEvents();
    EXPECT_EQ(w.SSTab1.Tab(), 2);
    EXPECT_EQ(w.ActiveControl(), &w.Text1[4]);
    // Once the focus has gone back to the input box, the grid shows the selection colour it has
    // without focus.
    EXPECT_EQ(c.grid->BackColorSel(), 0xFF8080);
  }
}

TEST_F(FdxGridsTest, ASortKeepsTheSelectedSizeAndAClickBesideTheColumnsSortsNothing) {
  FDX_DIM& w = Calculated();
  ui::FlexGrid& g = w.FGErgebnis;
  const int r = g.Rows() - 1;
  g.SetRow(r);
  // Sorting changes row numbers, so the selected row is recognised by its values in columns 2, 3
  // and 4.
  const std::string b = g.TextMatrix(r, 2), h = g.TextMatrix(r, 3), l = g.TextMatrix(r, 4);
  double x = 0;
  for (int c = 0; c < 7; ++c) x += g.ColIsVisible(c) ? g.ColWidth(c) : 0;
  ui::user::MouseDown(g, ui::vbLeftButton, 0, x + 5, 10);  // column 7
  ASSERT_EQ(SortSettings.SortKey[0], 7);
  EXPECT_EQ(g.TextMatrix(g.Row(), 2), b);
  EXPECT_EQ(g.TextMatrix(g.Row(), 3), h);
  EXPECT_EQ(g.TextMatrix(g.Row(), 4), l);
  const std::string sorted = w.lblStatus.Caption();
  EXPECT_NE(sorted.find(SortSettings.SortCaption[7]), std::string::npos) << sorted;

  const auto keys = SortSettings.SortKey;
  const auto dirs = SortSettings.SortDir;
  // Marker texts: a handler that rewrote the status line or refreshed the labels would replace
  // them.
  w.lblStatus.SetCaption("kept");
  w.lblErg[0].SetCaption("kept");
  double all = 0;
  for (int c = 0; c < g.Cols(); ++c) all += g.ColIsVisible(c) ? g.ColWidth(c) : 0;
  ui::user::MouseDown(g, ui::vbLeftButton, 0, all + 50, 10);
  EXPECT_EQ(SortSettings.SortKey, keys);
  EXPECT_EQ(SortSettings.SortDir, dirs);
  EXPECT_EQ(g.TextMatrix(g.Row(), 2), b);
  EXPECT_EQ(w.lblStatus.Caption(), "kept");
  EXPECT_EQ(w.lblErg[0].Caption(), "kept");
  // Redraw must be on again after the click, because a selection made while it is off is ignored.
  EXPECT_TRUE(g.Redraw());
}

}  // namespace
