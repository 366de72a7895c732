// Column fitting on a fixture grid whose text widths come from the real
// font metrics of the window that holds it.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/registry.h"

namespace {

class GridWindow : public ui::Form {
 public:
  explicit GridWindow(double width, double height) : Form("GridWindow") {
    FG.SetWidth(width);
    FG.SetHeight(height);
    FG.SetCols(4);
    FG.SetRows(2);
    FG.SetFixedRows(1);
    FG.SetFixedCols(1);
    const char* head[] = {"Pos.", "Typ", "Volumenstrom", "Preis"};
    for (int c = 0; c < 4; ++c) FG.SetTextMatrix(0, c, head[c]);
    AddRow({"01.001", "LVX-A", "1200", "1.234,50"});
  }
  void AddRow(std::vector<std::string> cells) {
    const int r = FG.Rows() - (FG.TextMatrix(FG.Rows() - 1, 0).empty() ? 1 : 0);
    if (r == FG.Rows()) FG.SetRows(r + 1);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) FG.SetTextMatrix(r, c, cells[c]);
  }
  // Widest text of a column plus the margin, as the fitting measures it.
  double Desired(int c) {
    double w = 0;
    for (int r = 0; r < FG.Rows(); ++r) w = std::max(w, TextWidth(FG.TextMatrix(r, c)));
    return std::round(w) + 90;
  }
  double Sum() {
    double s = 0;
    for (int c = 0; c < FG.Cols(); ++c) s += FG.ColWidth(c);
    return s;
  }
  ui::FlexGrid FG{this, "FG"};
};

class Fitting : public ::testing::Test {
 protected:
  void TearDown() override {
    SetCurrentProgram(SuiteProgram::Louvre);
    os::RegClearTesting();
  }
};

TEST_F(Fitting, NarrowColumnsAreWidenedInPixelStepsToFillTheGrid) {
  GridWindow w(9007, 3000);
  w.FG.MoveTo(1, 2);
  std::vector<double> desired;
  for (int c = 0; c < 4; ++c) desired.push_back(w.Desired(c));
  FitGridColumns(w.FG);
  for (int c = 0; c < 4; ++c) {
    const double added = w.FG.ColWidth(c) - desired[c];
    EXPECT_GE(added, 0) << c;
    EXPECT_EQ(std::fmod(added, 15.0), 0) << c;  // whole pixels
  }
  const double spare = 9007 - (9007 % 15) - w.Sum();
  EXPECT_GE(spare, 0);
  EXPECT_LT(spare, 15);
  EXPECT_EQ(w.FG.ScrollBars(), ui::flexScrollBarNone);
  EXPECT_EQ(w.FG.Row(), 1);  // current cell left as it was
  EXPECT_EQ(w.FG.Col(), 2);
  EXPECT_TRUE(w.FG.Visible());
}

TEST_F(Fitting, WideColumnsGetTheirTextWidthAndAHorizontalScrollBar) {
  GridWindow w(900, 3000);
  std::vector<double> desired;
  for (int c = 0; c < 4; ++c) desired.push_back(w.Desired(c));
  FitGridColumns(w.FG);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(w.FG.ColWidth(c), desired[c]) << c;
  EXPECT_EQ(w.FG.ScrollBars(), ui::flexScrollBarHorizontal);
}

TEST_F(Fitting, RowsThatDoNotFitTakeTheVerticalScrollBarIntoTheNeededWidth) {
  GridWindow w(0, 600);
  for (int i = 0; i < 20; ++i) w.AddRow({"01.0" + std::to_string(10 + i), "X", "1", "2"});
  double sum = 0;
  for (int c = 0; c < 4; ++c) sum += w.Desired(c);
  // Wide enough for the columns alone, but not for the columns and the bar.
  const double width = sum + 120;
  w.FG.SetWidth(width);
  os::RegSetForTesting(os::HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics",
                       "ScrollWidth", {os::REG_SZ, "-255", 0});
  FitGridColumns(w.FG);
  EXPECT_EQ(w.FG.ScrollBars(), ui::flexScrollBarBoth);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(w.FG.ColWidth(c), w.Desired(c)) << c;
}

TEST_F(Fitting, AScrolledGridWhoseRowsFitScrollsBackExceptInTheAirOutletProgram) {
  for (SuiteProgram p : {SuiteProgram::Louvre, SuiteProgram::AirOutlet}) {
    SetCurrentProgram(p);
    GridWindow w(9000, 3000);
    w.AddRow({"01.002", "B", "3", "4"});
    w.AddRow({"01.003", "C", "5", "6"});
    w.FG.SetTopRow(2);
    FitGridColumns(w.FG);
    EXPECT_EQ(w.FG.TopRow(), p == SuiteProgram::Louvre ? 1 : 2);
  }
}

TEST_F(Fitting, HiddenColumnsStayHiddenAndTakeNoShare) {
  GridWindow w(6000, 3000);
  w.FG.SetColWidth(2, 0);
  FitGridColumns(w.FG);
  EXPECT_EQ(w.FG.ColWidth(2), 0);
  const double spare = 6000 - w.Sum();
  EXPECT_LT(spare, 15);
}

TEST_F(Fitting, AnEmptiedGridTakesTheCaptionWidthsStoredInRowOne) {
  GridWindow w(20000, 3000);
  w.FG.SetRows(2);
  w.FG.SetRowHeight(1, 0);
  const std::int32_t stored[] = {500, 700, 1100, 650};
  w.FG.SetRow(1);
  for (int c = 0; c < 4; ++c) {
    w.FG.SetCol(c);
    w.FG.SetText("");
    w.FG.SetCellBackColor(stored[c]);
  }
  w.FG.SetWidth(500 + 700 + 1100 + 650 + 4 * 90 - 1);  // one twip short: no widening
  FitGridColumns(w.FG);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(w.FG.ColWidth(c), stored[c] + 90) << c;
}

TEST_F(Fitting, TheAirOutletProgramRoundsEachShareToTheNearestPixel) {
  // 4 visible columns sharing 37 free pixels, each taking its share of
  // what is left: the newer version cuts 9.25, 9.33, 9.5 and 10 down to
  // 9, 9, 9 and 10; the older rounds 9.25, 9.33 and 9.5 to 9, 9 and 10
  // (half to even), which leaves 9 for the last.
  for (SuiteProgram p : {SuiteProgram::Louvre, SuiteProgram::AirOutlet}) {
    SetCurrentProgram(p);
    GridWindow w(0, 3000);
    w.FG.SetRows(2);
    w.FG.SetRowHeight(1, 0);
    w.FG.SetRow(1);
    for (int c = 0; c < 4; ++c) {
      w.FG.SetCol(c);
      w.FG.SetCellBackColor(510);
    }
    w.FG.SetWidth(4 * 600 + 37 * 15);
    FitGridColumns(w.FG);
    std::vector<double> added;
    for (int c = 0; c < 4; ++c) added.push_back((w.FG.ColWidth(c) - 600) / 15);
    const std::vector<double> expected = p == SuiteProgram::Louvre
                                             ? std::vector<double>{9, 9, 9, 10}
                                             : std::vector<double>{9, 9, 10, 9};
    EXPECT_EQ(added, expected) << static_cast<int>(p);
  }
}

}  // namespace

namespace {

// The minimum a resize handler keeps is also the window's own minimum, so
// that a person cannot size it smaller at all; with the classic window
// metrics (menu 270, caption 240, borders 15 twips) the height is the base
// height and those 540 twips.
TEST(MinimumWindowSize, TheKeptMinimumIsTheWindowsOwn) {
  ui::Form form("Sized", {.width = 9000, .height = 8000});
  form.Load();
  KeepMinimumWindowSize(form, 9600, 6315);
  EXPECT_EQ(form.MinimumWidth(), 9600);
  EXPECT_EQ(form.MinimumHeight(), 6315 + 540);
  EXPECT_EQ(form.Width(), 9600);
  EXPECT_EQ(form.Height(), 8000);
  ui::Unload(form);
}

}  // namespace
