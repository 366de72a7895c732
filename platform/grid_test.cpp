#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/forms_testutil.h"
#include "platform/grid.h"
#include "platform/picture.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

using ui::testing::EventLog;
using ui::testing::Events;

class GridForm : public ui::Form {
 public:
  GridForm() : Form("GridForm") {}
  ui::FlexGrid FG{this, "FG", {.width = 6000, .height = 3000}};
};

using testsupport::ErrorOf;

// A position grid: two fixed rows (row 1 the hidden width store), one
// fixed column, data rows from row 2.
void Fill(ui::FlexGrid& g, const std::vector<std::vector<std::string>>& rows, int cols) {
  g.SetCols(cols);
  g.SetRows(2);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  g.SetRowHeight(1, 0);
  for (const auto& r : rows) {
    std::string line;
    for (size_t c = 0; c < r.size(); ++c) line += (c ? "\t" : "") + r[c];
    g.AddItem(line);
  }
}

std::vector<std::string> Column(const ui::FlexGrid& g, int col) {
  std::vector<std::string> v;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) v.push_back(g.TextMatrix(r, col));
  return v;
}

TEST(FlexGridTest, CustomSortMovesEveryCellsAttributesWithItsRow) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  Fill(g, {{"01.030", "third"}, {"01.010", "first"}, {"01.020", "second"}, {"01.010", "first too"}}, 3);
  const gfx::Picture pic = gfx::SolidPicture(4, 4, 0x0000FF);
  // Row 2 ("01.030"): another program's grey row; row 4 ("01.020"): blue
  // position number, bold, a picture, its own height and data.
  g.SetRow(2);
  g.SetCol(0);
  g.SetColSel(2);
  g.SetFillStyle(ui::flexFillRepeat);
  g.SetCellBackColor(0x808080);
  g.SetFillStyle(ui::flexFillSingle);
  g.SetRow(4);
  g.SetCol(0);
  g.SetCellForeColor(0xFF0000);
  g.SetCellFontBold(true);
  g.SetCol(2);
  g.SetCellPicture(pic);
  g.SetRowHeight(4, 480);
  g.SetRowData(4, 77);
  g.SetTextMatrix(0, 0, "Pos");
  g.SetTextMatrix(1, 1, "width store");

  int compares = 0;
  g.Compare = [&](int Row1, int Row2, int& Cmp) {
    ++compares;
    const std::string& a = g.TextMatrix(Row1, 0);
    const std::string& b = g.TextMatrix(Row2, 0);
    Cmp = a < b ? -1 : (a > b ? 1 : 0);
  };
  g.SetRow(2);
  g.SetRowSel(2);  // a single row: every non-fixed row is sorted
  g.SetCol(0);
  g.SetSort(ui::flexSortCustom);

  EXPECT_GT(compares, 0);
  EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"first", "first too", "second", "third"}))
      << "rows that compare equal keep their order";
  // "01.010" rows are plain; "01.020" (now row 4) keeps blue, bold, picture,
  // height and data; "01.030" (now row 5) is grey in all its cells.
  EXPECT_EQ(g.Cell(2, 0).foreColor, 0);
  EXPECT_EQ(g.Cell(4, 0).foreColor, 0xFF0000);
  EXPECT_TRUE(g.CellFont(4, 0).bold);
  EXPECT_FALSE(g.CellFont(2, 0).bold);
  EXPECT_EQ(g.Cell(4, 2).picture, pic);
  EXPECT_TRUE(g.Cell(5, 2).picture.Empty());
  EXPECT_EQ(g.RowHeight(4), 480);
  EXPECT_EQ(g.RowData(4), 77);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(g.Cell(5, c).backColor, 0x808080) << c;
    EXPECT_EQ(g.Cell(3, c).backColor, 0) << c;
  }
  EXPECT_EQ(g.TextMatrix(0, 0), "Pos") << "fixed rows stay";
  EXPECT_EQ(g.TextMatrix(1, 1), "width store");
}

TEST(FlexGridTest, HiddenRowOneStoresAnyWholeNumberAsItsCellsBackColour) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  const std::vector<std::int32_t> widths = {0,       1234,    -1,         INT32_MAX, INT32_MIN,
                                            static_cast<std::int32_t>(0x8000000F), 0x12345678};
  Fill(g, {{"a"}, {"b"}}, static_cast<int>(widths.size()));
  EXPECT_EQ(g.RowHeight(1), 0);
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetRow(1);
    g.SetCol(c);
    g.SetCellBackColor(widths[static_cast<size_t>(c)]);
  }
  g.SetRow(3);
  g.SetSort(ui::flexSortStringAscending);
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetRow(1);
    g.SetCol(c);
    EXPECT_EQ(g.CellBackColor(), widths[static_cast<size_t>(c)]) << c;
  }
  // 0 is "not set": the cell shows the grid's colour.
  EXPECT_EQ(g.ShownBackColor(1, 0), g.BackColorFixed());
  EXPECT_EQ(g.ShownBackColor(1, 1), 1234);
}

TEST(FlexGridTest, BuiltInSortsOrderTheSelectedRowsByTheKeyColumns) {
  struct Case {
    int how;
    std::vector<std::string> keys;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {ui::flexSortNumericAscending, {"10", "9", "100", "2.5", ""}, {"", "2.5", "9", "10", "100"}},
      {ui::flexSortNumericDescending, {"10", "9", "100", "2.5"}, {"100", "10", "9", "2.5"}},
      {ui::flexSortStringNoCaseAscending, {"b", "A", "a", "C"}, {"A", "a", "b", "C"}},
      {ui::flexSortStringAscending, {"b", "A", "a", "C"}, {"A", "C", "a", "b"}},
      {ui::flexSortStringDescending, {"b", "A", "a", "C"}, {"b", "a", "C", "A"}},
      {ui::flexSortGenericAscending, {"10", "9", "x", "Ab"}, {"9", "10", "Ab", "x"}},
      {ui::flexSortGenericAscending, {"10", "9", "100"}, {"9", "10", "100"}},
  };
  for (const auto& c : cases) {
    GridForm f;
    std::vector<std::vector<std::string>> rows;
    for (const auto& k : c.keys) rows.push_back({"", k});
    Fill(f.FG, rows, 2);
    f.FG.SetRow(2);
    f.FG.SetCol(1);
    f.FG.SetSort(c.how);
    EXPECT_EQ(Column(f.FG, 1), c.sorted) << "sort " << c.how;
  }
  // Only the rows Row..RowSel take part when a range is selected.
  GridForm f;
  Fill(f.FG, {{"", "d"}, {"", "c"}, {"", "b"}, {"", "a"}}, 2);
  f.FG.SetRow(3);
  f.FG.SetCol(1);
  f.FG.SetRowSel(4);  // after Col, which would make the current cell the selection again
  f.FG.SetSort(ui::flexSortStringAscending);
  EXPECT_EQ(Column(f.FG, 1), (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST(FlexGridTest, MovingTheCurrentCellCollapsesTheSelection) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  Fill(g, {{"a", "b", "c"}, {"d", "e", "f"}}, 3);
  EventLog log;
  g.EnterCell = [&] { log.Add("Enter " + std::to_string(g.Row()) + "," + std::to_string(g.Col())); };
  g.SelChange = [&] { log.Add("SelChange"); };
  g.SetRow(2);
  g.SetCol(0);
  g.SetColSel(2);
  log.Take();
  EXPECT_TRUE(g.IsSelected(2, 2));
  g.SetRow(3);
  EXPECT_EQ(g.RowSel(), 3);
  EXPECT_EQ(g.ColSel(), 0);
  EXPECT_FALSE(g.IsSelected(3, 2));
  g.MoveTo(2, 2);
  EXPECT_EQ(log.Take(), (Events{"Enter 3,0", "SelChange", "Enter 2,2", "SelChange"}));
  EXPECT_EQ(ErrorOf([&] { g.SetRow(4); }), ui::errGridRow);
  EXPECT_EQ(ErrorOf([&] { g.SetCol(-1); }), ui::errGridCol);
  EXPECT_EQ(ErrorOf([&] { (void)g.TextMatrix(0, 3); }), ui::errGridCol);
}

TEST(FlexGridTest, FormatStringSetsHeadingsAlignmentAndWidths) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  g.SetFormatString("<Pos|^Anz|>Preis;|Zeile 1");
  EXPECT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.TextMatrix(0, 0), "Pos");
  EXPECT_EQ(g.TextMatrix(0, 2), "Preis");
  EXPECT_EQ(g.ColAlignment(0), ui::flexAlignLeftCenter);
  EXPECT_EQ(g.ColAlignment(1), ui::flexAlignCenterCenter);
  EXPECT_EQ(g.ColAlignment(2), ui::flexAlignRightCenter);
  EXPECT_GT(g.ColWidth(2), gfx::TextWidthTwips(g.Font(), "Preis"));
  EXPECT_GT(g.ColWidth(2), g.ColWidth(1)) << "a wider heading, a wider column";
  EXPECT_EQ(g.TextMatrix(1, 0), "Zeile 1") << "the part after ; heads the rows";
}

TEST(FlexGridTest, RowsComeAndGoWithinTheFixedRows) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  Fill(g, {{"a"}}, 2);
  EXPECT_EQ(ErrorOf([&] { g.RemoveItem(2); }), ui::errGridRemoveLastRow);
  EXPECT_EQ(ErrorOf([&] { g.RemoveItem(0); }), ui::errGridRemoveFixed);
  g.AddItem("b\tB");
  g.AddItem("first\tF", 2);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"first", "a", "b"}));
  EXPECT_EQ(g.TextMatrix(4, 1), "B");
  g.RemoveItem(3);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"first", "b"}));
  g.SetRows(2);  // emptied to its fixed rows
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(ErrorOf([&] { g.SetRows(1); }), 380);
  g.SetRows(g.Rows() + 1);
  EXPECT_EQ(g.TextMatrix(2, 0), "") << "a new row is empty";
}

TEST(FlexGridTest, FillStyleRepeatFormatsEverySelectedCell) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  Fill(g, {{"a", "b", "c"}, {"d", "e", "f"}}, 3);
  g.SetRow(3);
  g.SetCol(0);
  g.SetColSel(2);
  g.SetCellForeColor(0x808080);
  EXPECT_EQ(g.Cell(3, 0).foreColor, 0x808080);
  EXPECT_EQ(g.Cell(3, 1).foreColor, 0) << "FillStyle single: only the current cell";
  g.SetFillStyle(ui::flexFillRepeat);
  g.SetCellForeColor(0x0000FF);
  g.SetText("x");
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(g.Cell(3, c).foreColor, 0x0000FF);
    EXPECT_EQ(g.TextMatrix(3, c), "x");
    EXPECT_EQ(g.Cell(2, c).foreColor, 0);
  }
  g.Clear();
  EXPECT_EQ(g.Cell(3, 0).foreColor, 0) << "Clear drops formatting too";
  EXPECT_EQ(g.TextMatrix(3, 0), "");
  EXPECT_EQ(g.Rows(), 4);
}

TEST(FlexGridTest, ScrollingKeepsTopRowAndLeftColInRangeAndBringsTheCellIntoView) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  g.SetHeight(1200);  // room for a few rows of 240
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 20; ++i) rows.push_back({std::to_string(i)});
  Fill(g, rows, 4);
  int scrolls = 0;
  g.Scroll = [&] { ++scrolls; };
  EXPECT_EQ(g.TopRow(), 2);
  g.SetTopRow(10);
  EXPECT_EQ(g.TopRow(), 10);
  g.SetTopRow(0);
  EXPECT_EQ(g.TopRow(), 2) << "never above the first row behind the fixed rows";
  EXPECT_EQ(scrolls, 2);
  EXPECT_TRUE(g.ShowsVerticalScrollBar());
  g.SetRow(15);
  EXPECT_FALSE(g.RowIsVisible(15));
  EXPECT_EQ(g.CellHeight(), 240) << "reading the cell's height scrolls it into view";
  EXPECT_TRUE(g.RowIsVisible(15));
  EXPECT_GT(g.TopRow(), 2);
  g.SetColWidth(2, 0);
  EXPECT_FALSE(g.ColIsVisible(2)) << "a column of width 0 is hidden";
  EXPECT_TRUE(g.ColIsVisible(3));
  // Moving a row: the rows between close up.
  g.SetRowPosition(2, 5);
  EXPECT_EQ(g.TextMatrix(5, 0), "0");
  EXPECT_EQ(g.TextMatrix(2, 0), "1");
}

TEST(FlexGridTest, FirstVisibleColumnAndRowFollowTheFixedOnesDown) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  g.SetCols(30);
  g.SetRows(40);
  EXPECT_EQ(g.LeftCol(), 1);
  g.SetFixedCols(0);
  EXPECT_EQ(g.LeftCol(), 0) << "without fixed columns column 0 shows first";
  g.SetFixedRows(0);
  EXPECT_EQ(g.TopRow(), 0);
  g.SetFixedRows(2);
  EXPECT_EQ(g.TopRow(), 2);
  // A scrolled grid keeps its place.
  g.SetLeftCol(7);
  g.SetFixedCols(1);
  EXPECT_EQ(g.LeftCol(), 7);
  g.SetFixedCols(0);
  EXPECT_EQ(g.LeftCol(), 7);
}

TEST(FlexGridTest, ColourSetAtACellMovesNothingAndRaisesNoEvent) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  Fill(g, {{"a", "b", "c"}}, 3);
  g.SetRow(2);
  g.SetCol(2);
  int events = 0;
  g.SelChange = [&] { ++events; };
  g.RowColChange = [&] { ++events; };
  g.SetCellBackColorAt(1, 0, 1234);
  g.SetCellForeColorAt(2, 1, 0x808080);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.Cell(1, 0).backColor, 1234);
  EXPECT_EQ(g.Cell(2, 1).foreColor, 0x808080);
  EXPECT_EQ(g.Cell(2, 2).foreColor, 0);
}

TEST(FlexGridTest, CellsWithTheSameTextMergeWhereMergingIsAllowed) {
  GridForm f;
  ui::FlexGrid& g = f.FG;
  g.SetCols(4);
  g.SetRows(3);
  for (int c = 0; c < 3; ++c) g.SetTextMatrix(0, c, c < 2 ? "Preis" : "Anz");
  g.SetTextMatrix(1, 3, "x");
  g.SetTextMatrix(2, 3, "x");
  EXPECT_EQ(g.MergedRange(0, 0), (ui::CellRange{0, 0, 0, 0})) << "MergeCells is off";
  g.SetMergeCells(ui::flexMergeFree);
  g.SetMergeRow(0, true);
  g.SetMergeCol(3, true);
  EXPECT_EQ(g.MergedRange(0, 1), (ui::CellRange{0, 0, 0, 1}));
  EXPECT_EQ(g.MergedRange(0, 2), (ui::CellRange{0, 2, 0, 2}));
  EXPECT_EQ(g.MergedRange(2, 3), (ui::CellRange{1, 3, 2, 3}));
}

}  // namespace
