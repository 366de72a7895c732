// The calculation run of the fire damper window, driven through its
// controls on the sample price list: the size matrix, the result rows,
// the messages of a run that finds nothing, the sort, and the explanation
// of a size.
#include <gtest/gtest.h>

#include <cctype>

#include <filesystem>
#include <fstream>
#include <set>

#include "firedamper/core/EINSTELL.h"
#include "firedamper/core/SETTINGS.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/Vocabulary.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modFARBE.h"
#include "foundation/modIniIO.h"
#include "foundation/store_testutil.h"
#include "platform/forms_input.h"
#include "platform/vbruntime.h"
#include "testsupport/typing.h"

namespace {

ui::ScriptedFrontEnd& Script() { return ui::TestFrontEnd(); }

// The result row of a size, -1 when there is none.
int RowOf(const FDX_DIM& w, const std::string& b, const std::string& h) {
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r)
    if (w.FGErgebnis.TextMatrix(r, 2) == b && (h.empty() || w.FGErgebnis.TextMatrix(r, 3) == h)) return r;
  return -1;
}

// The matrix cell of a size.
std::pair<int, int> CellOf(const FDX_DIM& w, const std::string& b, const std::string& h) {
  const auto& g = w.FGSizes;
  int col = -1, row = g.FixedRows();
  for (int c = g.FixedCols(); c < g.Cols(); ++c)
    if (g.TextMatrix(0, c) == b) col = c;
  if (!h.empty())
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
      if (g.TextMatrix(r, 0) == h) row = r;
  return {row, col};
}

int NonEmptyMatrixCells(const FDX_DIM& w) {
  int n = 0;
  for (int r = w.FGSizes.FixedRows(); r < w.FGSizes.Rows(); ++r)
    for (int c = w.FGSizes.FixedCols(); c < w.FGSizes.Cols(); ++c) n += !w.FGSizes.TextMatrix(r, c).empty();
  return n;
}

class FdxCalcTest : public FdxTest {
 protected:
  // The window on type 24 in situation 0 (what the load chooses), with
  // the flow typed on the dimensioning page.
  FDX_DIM& StartWithFlow(const std::string& flow) {
    FDX_DIM& w = Start();
    ui::user::ClickTab(w.SSTab1, 2);
    testsupport::TypeOver(w.Text1[0], flow);
    return w;
  }
  // Berechnen, as a person clicks it on the dimensioning page.
  void Calculate(FDX_DIM& w) {
    if (w.SSTab1.Tab() != 2) ui::user::ClickTab(w.SSTab1, 2);
    ui::user::Click(w.cmdCALC);
    ui::DoEvents();
  }
  void TearDown() override {
    const auto problems = Script().Problems();
    for (const auto& p : problems) ADD_FAILURE() << p;
    Script().Reset();
    FdxTest::TearDown();
  }
};

TEST_F(FdxCalcTest, Type24At2000GivesPricedRowsAndThe400x300RowOfTheWorkedExample) {
  FDX_DIM& w = StartWithFlow("2000");
  ASSERT_EQ(DamperTypeData.TypeIndex, 24);
  ASSERT_EQ(DamperSelection.Einbau, 0);
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  const int r = RowOf(w, "400", "300");
  ASSERT_GE(r, 0) << "400 x 300 is no result row";
  const auto& g = w.FGErgebnis;
  EXPECT_EQ(g.TextMatrix(r, 6), "12,4");
  EXPECT_EQ(g.TextMatrix(r, 5), "0,077");  // 216 x 356 mm free
  EXPECT_EQ(g.TextMatrix(r, 8), "7,2");
  EXPECT_EQ(g.TextMatrix(r, 9), "4,6");
  EXPECT_EQ(g.TextMatrix(r, 10), "2000");
  EXPECT_EQ(g.TextMatrix(r, 1), TypeText(24));
  EXPECT_FALSE(g.TextMatrix(r, 4).empty());
  EXPECT_FALSE(g.TextMatrix(r, 11).empty()) << "type 24 shows the actuator pressure";
  // The price of that size, worked out from the sample list: 500 mm long
  // in the execution VUNG, so the section QA90LAVUNG, whose row 300 holds
  // 52000 in the column of 400; no end switch, and the actuator K01 adds
  // its entry "01" of [MOT91], 0: 52000 units, 520,00.
  EXPECT_EQ(g.TextMatrix(r, 4), "500");
  EXPECT_EQ(g.TextMatrix(r, 13), "520,00");
  const auto [mr, mc] = CellOf(w, "400", "300");
  ASSERT_GE(mc, 0);
  // The colours of the row.
  EXPECT_EQ(g.Cell(r, 2).backColor, 0xFFE0E0);
  EXPECT_EQ(g.Cell(r, 6).backColor, 0xE0FFE0);
  EXPECT_EQ(g.Cell(r, 7).backColor, 0xE0E0FF);
  EXPECT_EQ(g.Cell(r, 10).backColor, 0xFFFFE0);
  EXPECT_EQ(g.Cell(r, 1).foreColor, 0x010000);
  EXPECT_EQ(g.Cell(r, 1).backColor, w.FGSizes.Cell(mr, mc).backColor);
  // The matrix shows the flow of each size (the first display choice).
  EXPECT_EQ(w.FGSizes.TextMatrix(mr, mc), "2000");
  // The run is over: rows current, command back, inputs taken.
  EXPECT_EQ(g.ForeColor(), 0);
  EXPECT_TRUE(w.cmdCALC.Enabled());
  EXPECT_TRUE(w.FGSizes.Redraw());
  EXPECT_TRUE(g.Redraw());
  EXPECT_EQ(DamperSelection.InputsChanged, 0);
  EXPECT_EQ(w.SSTab2.Tab(), 0);
}

TEST_F(FdxCalcTest, EverySizeGetsTheColoursOfItsStatus) {
  FDX_DIM& w = StartWithFlow("2000");
  Calculate(w);
  int rows = 0;
  for (int r = 1; r < w.FGSizes.Rows(); ++r)
    for (int c = 1; c < w.FGSizes.Cols(); ++c) {
      const auto& cell = w.FGSizes.Cell(r, c);
      EXPECT_FALSE(cell.text.empty()) << r << "," << c;
      bool known = false;
      for (int s = 0; s < 5; ++s)
        known = known || (cell.backColor == CellBackColour[s] && cell.foreColor == CellForeColour[s]);
      EXPECT_TRUE(known) << r << "," << c;
      // Sizes with a row are those of status 0 or 3.
      const bool fits = cell.backColor == CellBackColour[0] || cell.backColor == CellBackColour[3];
      if (fits) ++rows;
      EXPECT_EQ(RowOf(w, w.FGSizes.TextMatrix(0, c), w.FGSizes.TextMatrix(r, 0)) >= 0, fits) << r << "," << c;
    }
  EXPECT_EQ(rows, w.FGErgebnis.Rows() - 2);
}

TEST_F(FdxCalcTest, AWidthWithAnEqualsSignIsFixed) {
  FDX_DIM& w = StartWithFlow("2000");
  w.Text1[6].SetText("400=");
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 2), "400") << r;
  EXPECT_EQ(w.RunLimits.FixB, 400);
  EXPECT_EQ(w.RunLimits.MaxB, 400);
}

TEST_F(FdxCalcTest, AnEqualsSignBeforeTheWidthEndsTheRunBeforeAnySize) {
  FDX_DIM& w = StartWithFlow("2000");
  w.Text1[6].SetText("=400");
  Script().ExpectMsgBox(LngText("errFixB"));
  Calculate(w);
  EXPECT_EQ(w.RunLimits.FixB, 99999);
  EXPECT_EQ(NonEmptyMatrixCells(w), 0);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_TRUE(w.FGErgebnis.Redraw());
  EXPECT_TRUE(w.cmdCALC.Enabled());
  EXPECT_EQ(DamperSelection.InputsChanged, -1) << "the run did not complete";
}

TEST_F(FdxCalcTest, AFixedHeightThatTheTypeDoesNotHaveEndsTheRun) {
  FDX_DIM& w = StartWithFlow("2000");
  w.Text1[7].SetText("=310");
  Script().ExpectMsgBox(LngText("errFixH"));
  Calculate(w);
  EXPECT_EQ(NonEmptyMatrixCells(w), 0);
}

TEST_F(FdxCalcTest, AnEmptyRequestAsksAndNoEndsTheRun) {
  FDX_DIM& w = StartWithFlow("");
  Script().ExpectMsgBox(LngTextML("hlpINPUT"), ui::vbNo);
  Calculate(w);
  EXPECT_EQ(NonEmptyMatrixCells(w), 0);
  EXPECT_EQ(w.Text1[3].Text(), "");
  EXPECT_EQ(DamperSelection.InputsChanged, -1);
}

TEST_F(FdxCalcTest, YesEntersTheVelocityLimitOfTheSettingsAndGoesOn) {
  FDX_DIM& w = StartWithFlow("");
  Script().ExpectMsgBox(LngTextML("hlpINPUT"), ui::vbYes);
  Calculate(w);
  // Type 24 is sized by its duct velocity: the Vaa setting of its group.
  EXPECT_EQ(w.Text1[3].Text(), std::to_string(fdx::GetMaxVA(DamperSelection.LimitGroup)));
  EXPECT_EQ(w.Text1[2].Text(), "");
  EXPECT_GT(w.FGErgebnis.Rows(), 2);
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r)
    EXPECT_LE(vb::Val(w.FGErgebnis.TextMatrix(r, 9)), fdx::GetMaxVA(DamperSelection.LimitGroup) + 0.04) << r;
}

// Type 24 (what the load chooses) takes at most 12 m/s in the duct; the
// user's limit of 14 m/s, set in the limits dialog, is larger.
TEST_F(FdxCalcTest, TheHighestVelocityOfTheTypeWinsOverALargerSetting) {
  FDX_DIM& w = Start();
  ASSERT_EQ(DamperTypeData.TypeIndex, 24);
  Script().ExpectModal("EINSTELL", [](ui::Form& form) {
    auto& d = static_cast<fdx::EINSTELL&>(form);
    testsupport::TypeOver(d.Text1[3], "14");
    ui::user::Click(d.Command1);
  });
  ui::user::Click(w.mnuOptions);
  ASSERT_EQ(fdx::GetMaxVA(DamperSelection.LimitGroup), 14);
  Script().ExpectMsgBox(LngTextML("hlpINPUT"), ui::vbYes);
  Calculate(w);
  EXPECT_EQ(w.Text1[3].Text(), "12");
  EXPECT_DOUBLE_EQ(w.Request.Va, 12);
}

TEST_F(FdxCalcTest, AFlowFieldHoldingZeroDoesNotAsk) {
  FDX_DIM& w = StartWithFlow("0");
  // The field is not empty: its range is checked instead (0 is below the
  // lowest flow), and an unexpected question fails the test.
  Script().ExpectMsgBox(vb::Str(w.State.InputMin[0]).substr(1));
  Calculate(w);
  for (const auto& box : Script().Shown()) EXPECT_EQ(box.prompt.find(LngTextML("hlpINPUT")), std::string::npos);
}

TEST_F(FdxCalcTest, ARequestNoSizeMeetsListsEveryReasonInAscendingOrder) {
  FDX_DIM& w = StartWithFlow("20000");
  w.Text1[5].SetText("13");  // kg: no damper is that light
  Script().ExpectMsgBox(LngText("errStart"));
  Calculate(w);
  ASSERT_EQ(w.FGErgebnis.Rows(), 2);
  std::string lines;
  int reasons = 0;
  for (int i = 0; i < 15; ++i)
    if (w.RejectFlags[static_cast<size_t>(i)] != 0) {
      lines += " - " + LngText("errCALC" + std::to_string(i)) + "\r\n";
      ++reasons;
    }
  EXPECT_GE(reasons, 2);
  EXPECT_NE(w.RejectFlags[11], 0) << "the weight";
  ASSERT_FALSE(Script().Shown().empty());
  EXPECT_EQ(Script().Shown().back().prompt, LngText("errStart") + "\r\n" + lines + LngText("errEnde"));
  EXPECT_EQ(Script().Shown().back().title, LngText("lblInfo"));
}

TEST_F(FdxCalcTest, ANewRunOnUnchangedInputsKeepsTheRowsAndTheMatrixCell) {
  FDX_DIM& w = StartWithFlow("2000");
  Calculate(w);
  const int rows = w.FGErgebnis.Rows();
  const auto [mr, mc] = CellOf(w, "400", "300");
  w.FGSizes.MoveTo(mr, mc);
  w.cmbDarst.SetListIndex(1);  // pressure drop
  Calculate(w);
  EXPECT_EQ(w.FGErgebnis.Rows(), rows);
  EXPECT_EQ(w.FGSizes.Row(), mr);
  EXPECT_EQ(w.FGSizes.Col(), mc);
  EXPECT_EQ(w.FGSizes.TextMatrix(mr, mc), "12,4");
}

TEST_F(FdxCalcTest, TheDisplayChoiceWritesEachQuantityWithAPoint) {
  FDX_DIM& w = StartWithFlow("2000");
  Calculate(w);
  const auto [mr, mc] = CellOf(w, "400", "300");
  const int r = RowOf(w, "400", "300");
  const struct {
    int choice;
    int column;  // the same quantity in the result row
  } cases[] = {{0, 10}, {1, 6}, {2, 8}, {3, 9}, {4, 7}, {5, 12}, {6, 5}, {7, 13}};
  for (const auto& c : cases) {
    w.cmbDarst.SetListIndex(c.choice);
    Calculate(w);
    EXPECT_EQ(w.FGSizes.TextMatrix(mr, mc), w.FGErgebnis.TextMatrix(r, c.column)) << c.choice;
  }
}

// The free area with three decimals, the pressure drop and the velocities
// with one, each rounded, with the user's decimal mark. Type 24 of 500 x 250
// (K1 40) at 2000 m³/h: Af = (250 - 44 - 40) x (500 - 44) / 10^6 =
// 0.075696 m², the duct 0.125 m², the flow width 75.696 / (125 - 86 + 500)
// = 0.140438 m; connected on both sides Zeta = 0.037 x 0.140438^-1.5289 =
// 0.744069, va = 2000 / 3600 / 0.125 = 4.4444 m/s, so dP = 0.744069 x
// 4.4444² = 14.698 Pa, and v0 = 2000 / 3600 / 0.075696 = 7.339 m/s.
TEST_F(FdxCalcTest, AResultRowShowsItsFiguresRoundedWithTheUsersMark) {
  FDX_DIM& w = StartWithFlow("2000");
  Calculate(w);
  const int r = RowOf(w, "500", "250");
  ASSERT_GE(r, 0) << "500 x 250 is no result row";
  const auto& g = w.FGErgebnis;
  EXPECT_EQ(g.TextMatrix(r, 5), "0,076");
  EXPECT_EQ(g.TextMatrix(r, 6), "14,7");
  EXPECT_EQ(g.TextMatrix(r, 8), "7,3");
  EXPECT_EQ(g.TextMatrix(r, 9), "4,4");
  EXPECT_EQ(g.TextMatrix(r, 10), "2000");
  // After the run the first result row is current, never the width row.
  EXPECT_EQ(g.Row(), 2);
}

// A pressure drop above the user's limit is red only when the request
// gave none. Limits typed in the limits dialog: 20 Pa with a tolerance of
// 5 Pa. Type 24 of 400 x 250 at 2000 m³/h: Af = 166 x 356 / 10^6 =
// 0.059096 m², flow width 59.096 / (125 - 86 + 400) = 0.134615 m, Zeta =
// 0.037 x 0.134615^-1.5289 = 0.793836, va = 2000 / 3600 / 0.1 = 5.5556 m/s,
// dP = 24.501 Pa: above the limit, within its tolerance. An entered 25 Pa
// allows it: the setting yields to the entry, and the row is not red.
TEST_F(FdxCalcTest, AValueAboveItsSettingIsRedOnlyWhenNothingWasEntered) {
  FDX_DIM& w = Start();
  Script().ExpectModal("EINSTELL", [](ui::Form& form) {
    auto& d = static_cast<fdx::EINSTELL&>(form);
    testsupport::TypeOver(d.Text1[1], "20");
    testsupport::TypeOver(d.Text1[5], "5");
    ui::user::Click(d.Command1);
  });
  ui::user::Click(w.mnuOptions);
  const struct {
    const char* entered;
    bool red;
  } cases[] = {{"", true}, {"25", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    ui::user::ClickTab(w.SSTab1, 2);
    testsupport::TypeOver(w.Text1[0], "2000");
    testsupport::TypeOver(w.Text1[1], c.entered);
    Calculate(w);
    const int r = RowOf(w, "400", "250");
    ASSERT_GE(r, 0) << "400 x 250 is no result row";
    EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 6), "24,5");
    EXPECT_EQ(w.FGErgebnis.Cell(r, 6).foreColor == 0xFF, c.red);
    EXPECT_NE(w.FGErgebnis.Cell(r, 7).foreColor, 0xFF);
  }
}

// The width row holds, per column, at least the width of every text a row
// of the run shows there (the type's name is wider than its caption).
TEST_F(FdxCalcTest, AddedRowsWidenTheStoredColumnWidths) {
  FDX_DIM& w = StartWithFlow("2000");
  Calculate(w);
  const auto& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  for (int r = 2; r < g.Rows(); ++r)
    for (int c = 1; c < g.Cols(); ++c)
      EXPECT_GE(g.Cell(1, c).backColor, vb::CLng(w.TextWidth(g.TextMatrix(r, c)))) << r << ", " << c;
}

TEST_F(FdxCalcTest, ClickingTheSameCaptionTwiceSortsDescending) {
  FDX_DIM& w = StartWithFlow("2000");
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 4);
  auto& g = w.FGErgebnis;
  double x = 1;
  for (int c = 0; c < 6; ++c) x += g.ColWidth(c);  // inside column 6, dP
  for (int click = 0; click < 2; ++click) {
    g.HitTest(x, 10);
    ASSERT_EQ(g.MouseRow(), 0);
    w.FGErgebnis_MouseDown(1, 0, x, 10);
  }
  EXPECT_EQ(SortSettings.SortKey[0], 6);
  EXPECT_EQ(SortSettings.SortDir[0], -1);
  for (int r = 3; r < g.Rows(); ++r)
    EXPECT_GE(vb::Val(g.TextMatrix(r - 1, 6)), vb::Val(g.TextMatrix(r, 6))) << r;
  const std::string status = w.lblStatus.Caption();
  const std::string named = SortSettings.SortCaption[6] + " (" + LngText("lblSortDE") + ")";
  EXPECT_EQ(status.find(named), status.find(SortSettings.SortCaption[6])) << status;
  EXPECT_NE(status.find(named), std::string::npos) << status;
  EXPECT_EQ(g.Cell(0, 6).backColor, vb::CLng(SortSettings.SortLevelColour[0]));
}

TEST_F(FdxCalcTest, AllLevelsOnThePriceNameItThreeTimesAndColourOnlyItsCaption) {
  FDX_DIM& w = StartWithFlow("2000");
  Calculate(w);
  SortSettings.SortKey = {13, 13, 13};
  SortSettings.SortDir = {1, 1, 1};
  w.SortResultGrid();
  const std::string price = SortSettings.SortCaption[13] + " (" + LngText("lblSortAS") + ")";
  std::string expected = LngText("lblSorted");
  for (int i = 0; i < 3; ++i) {
    expected = vb::Replace(expected, "%s", SortSettings.SortCaption[13], 1, 1);
    expected = vb::Replace(expected, "%d", LngText("lblSortAS"), 1, 1);
  }
  EXPECT_EQ(w.lblStatus.Caption(), expected);
  for (int c = 0; c < w.FGErgebnis.Cols(); ++c)
    EXPECT_EQ(w.FGErgebnis.Cell(0, c).backColor,
              c == 13 ? vb::CLng(SortSettings.SortLevelColour[0]) : w.FGErgebnis.BackColorFixed())
        << c;
  EXPECT_EQ(w.FGErgebnis.Row(), 2);
  EXPECT_NE(w.lblStatus.Caption().find(price), std::string::npos);
}

TEST_F(FdxCalcTest, ARoundTypeLeavesTheHeightColumnEmptyAndFillsOneMatrixRow) {
  FDX_DIM& w = Start();
  OfferType(w, 25);
  ASSERT_TRUE(IsRoundType(25));
  w.Text1[0].SetText("300");
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) {
    EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 3), "") << r;
    EXPECT_FALSE(w.FGErgebnis.TextMatrix(r, 2).empty()) << r;
  }
  EXPECT_EQ(w.FGSizes.Rows(), 2);
  EXPECT_EQ(w.FGSizes.FixedCols(), 0);
  for (int c = 0; c < w.FGSizes.Cols(); ++c) EXPECT_FALSE(w.FGSizes.TextMatrix(1, c).empty()) << c;
}

TEST_F(FdxCalcTest, OutletCombinationsShowTheirSizeAndOutletInsteadOfTheDamperFace) {
  const struct {
    int type;
    bool outlet;  // size "B/H" and the outlet code in column 3
  } cases[] = {{31, true}, {17, false}};  // a stored type 16 is loaded as 31
  FDX_DIM& w = Start();
  for (const auto& c : cases) {
    OfferType(w, c.type);
    ui::user::ClickTab(w.SSTab1, 2);
    testsupport::TypeOver(w.Text1[0], "150");
    // Offered where the situation is left open, with an add-on part: the
    // run takes the damper as installed in the duct and says so.
    Script().ExpectMsgBox(LngTextML("infEinUnbKanal").substr(0, 20));
    Calculate(w);
    ASSERT_GT(w.FGErgebnis.Rows(), 2) << c.type;
    for (int r = 2; r < w.FGErgebnis.Rows(); ++r) {
      const auto& g = w.FGErgebnis;
      EXPECT_EQ(g.TextMatrix(r, 2).find('/') != std::string::npos, c.outlet) << c.type;
      EXPECT_EQ(g.TextMatrix(r, 3).empty(), !c.outlet) << c.type;
      for (int col : {4, 5, 8}) EXPECT_EQ(g.TextMatrix(r, col), "") << c.type << " column " << col;
      EXPECT_FALSE(g.TextMatrix(r, 6).empty()) << c.type;
    }
  }
}

TEST_F(FdxCalcTest, AnEmptiedGridHasTwoRowsWithEachCaptionsWidthInRowOne) {
  FDX_DIM& w = StartWithFlow("2000");
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  w.LeereGrid(w.FGErgebnis);
  const auto& g = w.FGErgebnis;
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.RowHeight(1), 0);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 0);
  EXPECT_EQ(g.ColSel(), g.Cols() - 1);
  for (int c = 0; c < g.Cols(); ++c) {
    EXPECT_EQ(g.TextMatrix(1, c), "");
    EXPECT_EQ(g.Cell(1, c).backColor, vb::CLng(w.TextWidth(g.TextMatrix(0, c)))) << c;
  }
  for (int i : w.lblErg.Indexes()) EXPECT_EQ(w.lblErg[i].Caption(), "") << i;
}

TEST_F(FdxCalcTest, TheExplanationNamesTheReasonsOfASizeWithoutARow) {
  FDX_DIM& w = StartWithFlow("2000");
  // Before any run a cell has no text to explain.
  w.FGSizes.MoveTo(1, 1);
  EXPECT_EQ(w.ExplainSelectedSize(), LngText("infNoCALC"));
  w.Text1[5].SetText("40");  // kg: the large sizes are heavier
  w.Text1[6].SetText("400=");  // and wider than the fixed width
  Calculate(w);
  const int lastRow = w.FGSizes.Rows() - 1, lastCol = w.FGSizes.Cols() - 1;
  ASSERT_LT(RowOf(w, w.FGSizes.TextMatrix(0, lastCol), w.FGSizes.TextMatrix(lastRow, 0)), 0);
  w.FGSizes.MoveTo(1, 1);
  w.FGSizes.MoveTo(lastRow, lastCol);  // the selection handler explains it
  const std::string text = w.lblStatus.Caption();
  // A reason behind a comma goes on in small letters: one sentence.
  EXPECT_NE(text.find(vb::Mid(LngText("errCALC11"), 2)), std::string::npos) << text;
  for (size_t at = text.find(", "); at != std::string::npos; at = text.find(", ", at + 1))
    EXPECT_FALSE(at + 2 < text.size() && std::isupper(static_cast<unsigned char>(text[at + 2]))) << text;
  EXPECT_NE(text.find(", "), std::string::npos) << "one reason only: " << text;
  EXPECT_EQ(text, w.ExplainSelectedSize());
  EXPECT_EQ(DamperTypeData.WidthIndex, lastCol - 1) << "the selected size stays set up";
  EXPECT_EQ(DamperTypeData.HeightIndex, lastRow - 1);
}

TEST_F(FdxCalcTest, TheExplanationAddsTheDimensionReasons) {
  FDX_DIM& w = StartWithFlow("2000");
  w.Text1[6].SetText("400=");
  Calculate(w);
  // A size beside the fixed width: its cell was filled by the run.
  const auto [mr, mc] = CellOf(w, "400", "300");
  ASSERT_GE(mc, 0);
  ASSERT_LT(mc + 1, w.FGSizes.Cols());
  w.FGSizes.MoveTo(mr, mc + 1);
  const std::string text = w.ExplainSelectedSize();
  EXPECT_NE(text.find(vb::Mid(LngText("errCALC7"), 2)), std::string::npos) << text;
  EXPECT_EQ(text.find(vb::Mid(LngText("errCALC6"), 2)), std::string::npos) << text;
  w.FGSizes.MoveTo(mr, mc - 1);
  const std::string below = w.ExplainSelectedSize();
  EXPECT_NE(below.find(vb::Mid(LngText("errCALC6"), 2)), std::string::npos) << below;
}

TEST_F(FdxCalcTest, GoOnLeadsToTheInstallationPageOrTheDimensions) {
  FDX_DIM& w = Start();
  ASSERT_EQ(DamperTypeData.TypeIndex, 24);
  w.cmdGoOn1_Click();
  EXPECT_EQ(w.SSTab1.Tab(), 1);
  w.cmdGoOn2_Click();
  EXPECT_EQ(w.SSTab1.Tab(), 2);
  w.SSTab1.SetTab(0);
  OfferType(w, 25);  // no installation page needed
  w.cmdGoOn1_Click();
  EXPECT_EQ(w.SSTab1.Tab(), 2);
}

TEST_F(FdxCalcTest, TheDoublingButtonRunsTheWallDesignerCommandWhileDisabled) {
  FDX_DIM& w = Start();
  int runs = 0;
  w.mnuWallHelp.Click = [&] {
    ++runs;
    EXPECT_FALSE(w.cmdAufdopp.Enabled());
  };
  w.cmdAufdopp_Click();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(w.cmdAufdopp.Enabled());
}

// Type 21 takes up to 7000 m³/h, and its sizes carry that much: a flow
// entered beyond it (typed for another type, the box then kept) is refused
// by the calculation with the type's range before any size is evaluated.
TEST_F(FdxCalcTest, AnEnteredFlowBeyondTheTypeIsRefusedBeforeAnySize) {
  FDX_DIM& w = StartWithFlow("9000");
  OfferType(w, 21);
  ASSERT_EQ(w.Text1[0].Text(), "9000");
  Script().ExpectMsgBox(" 7000");
  Calculate(w);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(NonEmptyMatrixCells(w), 0);
}

TEST_F(FdxCalcTest, AnActuatorRequirementFailsEveryTypeWithoutActuatorLimits) {
  // The actuator pressure typed for the type of the start, which takes
  // one; then a type without actuator limits chosen, the box keeping it.
  FDX_DIM& w = StartWithFlow("300");
  testsupport::TypeOver(w.Text1[9], "100");
  OfferType(w, 25);
  Script().ExpectMsgBox(LngText("errCALC12"));
  Calculate(w);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_NE(w.RejectFlags[12], 0);
}

TEST_F(FdxCalcTest, AFixedLengthType24DoesNotHaveIsReportedAsItsOwnReason) {
  FDX_DIM& w = StartWithFlow("2000");
  w.Text1[8].SetText("333=");
  Script().ExpectMsgBox(LngText("errCALC13"));
  Calculate(w);
  EXPECT_EQ(w.RejectFlags[2], 0);
  EXPECT_NE(w.RejectFlags[13], 0);
  const std::string& prompt = Script().Shown().back().prompt;
  EXPECT_EQ(prompt.find(LngText("errCALC2")), std::string::npos) << prompt;
}

TEST_F(FdxCalcTest, AQuietSizeIsShownAndTestedAtTwentyDecibels) {
  FDX_DIM& w = StartWithFlow("60");
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  int floors = 0;
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) {
    EXPECT_GE(vb::Val(w.FGErgebnis.TextMatrix(r, 7)), 20.0) << r;
    floors += w.FGErgebnis.TextMatrix(r, 7) == "20,0";
  }
  EXPECT_GT(floors, 0);
}

TEST_F(FdxCalcTest, AnEnteredVelocityGivesTheLargestFlowThatKeepsIt) {
  FDX_DIM& w = Start();
  OfferType(w, 25);
  w.Text1[2].SetText("5,5");  // a decimal comma, as users type it
  Calculate(w);
  EXPECT_DOUBLE_EQ(w.Request.V0, 5.5);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_LE(vb::Val(w.FGErgebnis.TextMatrix(r, 8)), 5.5) << r;
}

TEST_F(FdxCalcTest, AnAddOnPartWithoutSituationIsNotedAndTheRunGoesOn) {
  FDX_DIM& w = StartWithFlow("2000");
  // The add-on part 1 on side 1, chosen in its list; the situation left open.
  ASSERT_EQ(DamperSelection.Einbau, 0);
  ui::user::ClickTab(w.SSTab1, 1);
  int entry = -1;
  for (int i = 0; i < w.cmbAnbau[1].ListCount(); ++i)
    if (w.State.AnbauByList[1][static_cast<size_t>(i)] == 1) entry = i;
  ASSERT_GE(entry, 0) << "side 1 offers no add-on part 1";
  ui::user::SelectItem(w.cmbAnbau[1], entry);
  ASSERT_EQ(DamperSelection.AnbauBySide[1], 1);
  Script().ExpectMsgBox(LngTextML("infEinUnbKanal").substr(0, 20));
  Calculate(w);
  EXPECT_GT(w.FGErgebnis.Rows(), 2);
}

TEST_F(FdxCalcTest, ARunOnUnchangedInputsRepeatsTheReasonsOnlyWithoutRows) {
  FDX_DIM& w = StartWithFlow("20000");
  w.Text1[5].SetText("13");
  Script().ExpectMsgBox(LngText("errStart"));
  Calculate(w);
  Script().ExpectMsgBox(LngText("errStart"));
  Calculate(w);  // the grid is still empty: the reasons again
  w.Text1[0].SetText("2000");
  w.Text1[5].SetText("");
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  Calculate(w);  // rows kept, no box
}

TEST_F(FdxCalcTest, TheBoldMarkWidensTheColumnsAndTheyNeverShrink) {
  FDX_DIM& w = StartWithFlow("2000");
  Calculate(w);
  auto& g = w.FGErgebnis;
  g.SetTextMatrix(2, 1, "Ein besonders langer Typname");
  g.SetRow(2);
  const std::int32_t before = g.Cell(1, 1).backColor;
  w.ZeileFett();
  for (int c = 0; c < g.Cols(); ++c) EXPECT_TRUE(g.CellFont(2, c).bold) << c;
  EXPECT_FALSE(g.CellFont(3, 1).bold);
  EXPECT_FALSE(w.FontBold()) << "the window's font is normal again";
  const std::int32_t widened = g.Cell(1, 1).backColor;
  EXPECT_GT(widened, before);
  EXPECT_GT(widened, vb::CLng(w.TextWidth("Ein besonders langer Typname"))) << "measured bold";
  EXPECT_EQ(g.Row(), 2);
  EXPECT_TRUE(g.Redraw());
  g.SetTextMatrix(2, 1, "kurz");
  w.ZeileFett();
  EXPECT_EQ(g.Cell(1, 1).backColor, widened);
}

TEST_F(FdxCalcTest, TheProductPictureFillsTheFrameHeightAndIsCentred) {
  namespace fs = std::filesystem;
  fs::create_directories(dir / "IMAGES");
  const std::string path = TypeImagePath(24);
  fs::copy_file(TESTDATA_DIR "/square.png", fs::path(dir / "IMAGES") / path.substr(path.rfind('\\') + 1));
  FDX_DIM& w = Start();
  w.SSTab1.SetTab(2);
  w.Picture1.Move(w.Picture1.Left(), w.Picture1.Top(), 4000, 2000);
  w.cmbDarst.SetListIndex(w.cmbDarst.ListCount() - 1);  // the type picture
  ASSERT_TRUE(w.Picture1.Visible());
  w.FitProductPicture();
  EXPECT_FALSE(w.FGSizes.Visible());
  const auto& ops = w.Picture1.Surface().Ops();
  ASSERT_GT(ops.size(), 0u);
  const auto& op = ops.back();
  ASSERT_EQ(op.kind, gfx::DrawOp::Kind::Picture);
  const double fw = w.Picture1.ScaleWidth(), fh = w.Picture1.ScaleHeight();
  EXPECT_DOUBLE_EQ(op.y1, 0);
  EXPECT_DOUBLE_EQ(op.y2 - op.y1, vb::CLng(fh));
  EXPECT_DOUBLE_EQ(op.x2 - op.x1, vb::CLng(fh));
  EXPECT_DOUBLE_EQ(op.x1, vb::IntDiv(fw - vb::CLng(fh), 2));
}

TEST_F(FdxCalcTest, WithoutAPictureTheMatrixStillMakesRoom) {
  FDX_DIM& w = Start();
  w.SSTab1.SetTab(2);
  w.cmbDarst.SetListIndex(w.cmbDarst.ListCount() - 1);
  w.FGSizes.SetVisible(true);
  w.FitProductPicture();
  EXPECT_FALSE(w.FGSizes.Visible());
}

TEST_F(FdxCalcTest, TheFieldBeingLeftIsCheckedFirstAndARefusalEndsTheRun) {
  FDX_DIM& w = StartWithFlow("2000");
  w.SSTab1.SetTab(2);
  w.Text1[5].SetText("5");  // kg, below the lowest weight
  w.Text1[5].SetFocus();
  ui::DoEvents();
  ASSERT_EQ(w.ActiveControl(), &w.Text1[5]);
  Script().ExpectMsgBox(vb::Str(w.State.InputMin[5]).substr(1));
  w.cmdCALC_Click();
  EXPECT_EQ(NonEmptyMatrixCells(w), 0);
  EXPECT_EQ(DamperSelection.InputsChanged, -1);
}

TEST_F(FdxCalcTest, WithPressureAndVelocityGivenTheSmallerFlowIsSized) {
  FDX_DIM& w = Start();
  w.Text1[1].SetText("20");
  Calculate(w);
  const int r = RowOf(w, "400", "300");
  ASSERT_GE(r, 0);
  const std::int32_t byPressure = std::stoi(w.FGErgebnis.TextMatrix(r, 10));
  w.Text1[2].SetText("3");  // a velocity that needs less flow than 20 Pa
  Calculate(w);
  const int r2 = RowOf(w, "400", "300");
  ASSERT_GE(r2, 0);
  const std::int32_t both = std::stoi(w.FGErgebnis.TextMatrix(r2, 10));
  EXPECT_LT(both, byPressure);
  EXPECT_LE(vb::Val(w.FGErgebnis.TextMatrix(r2, 8)), 3.0);
  EXPECT_LE(vb::Val(w.FGErgebnis.TextMatrix(r2, 6)), 20.1);
}

// ---- Faults the original left to the user --------------------------------

TEST_F(FdxCalcTest, ASizeTheModelCannotEvaluateIsMarkedAndReportedAndTheRunGoesOn) {
  // A damaged price list whose every price is 9E12, far beyond a whole
  // number of 32 bits: with the price shown in the matrix, no size can be
  // priced.
  const std::filesystem::path list = dir / "PLSAMPLE.DAT";
  std::string text;
  {
    std::ifstream in(list, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const size_t firstPrices = text.find("[DRALL2006]");
  ASSERT_NE(firstPrices, std::string::npos);
  std::string damaged = text.substr(0, firstPrices);
  for (size_t i = firstPrices; i < text.size();) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) && damaged.back() != '[' &&
        !std::isalnum(static_cast<unsigned char>(damaged.back()))) {
      size_t j = i;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      // Figures of four digits and more are prices; smaller ones are
      // sizes and counts the list is looked up by.
      damaged += j - i >= 4 ? std::string("9E12") : text.substr(i, j - i);
      i = j;
    } else
      damaged += text[i++];
  }
  {
    std::ofstream out(list, std::ios::binary | std::ios::trunc);
    out << damaged;
  }
  FDX_DIM& w = StartWithFlow("500");
  IniReload(fdx::PriceListInfo.PriceFile);
  ui::user::SelectItem(w.cmbDarst, 7);  // the price in the matrix
  Script().ExpectMsgBox(LngTextML("errSizeFault"));
  Calculate(w);
  const std::string message = Script().Shown().empty() ? "" : Script().Shown().back().prompt;
  int cells = 0, all = 0, faultRow = -1, faultCol = -1;
  for (int r = w.FGSizes.FixedRows(); r < w.FGSizes.Rows(); ++r)
    for (int c = w.FGSizes.FixedCols(); c < w.FGSizes.Cols(); ++c) {
      ++all;
      if (w.FGSizes.TextMatrix(r, c) != "***") continue;
      if (faultRow < 0) faultRow = r, faultCol = c;
      ++cells;
      EXPECT_EQ(w.FGSizes.Cell(r, c).backColor, CellBackColour[4]);
      // Each size is named once, with the reason.
      const std::string name = w.FGSizes.TextMatrix(0, c) +
                               (w.FGSizes.FixedCols() > 0 ? " × " + w.FGSizes.TextMatrix(r, 0) : std::string());
      EXPECT_NE(message.find(" - " + name + ": " + LngText("errRun6")), std::string::npos) << name;
    }
  ASSERT_GT(cells, 0);
  EXPECT_EQ(cells, all);  // no size is priced
  EXPECT_EQ(static_cast<int>(w.FaultySizes.size()), cells);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  // The window is usable again.
  EXPECT_TRUE(w.cmdCALC.Enabled());
  EXPECT_TRUE(w.FGSizes.Redraw());
  EXPECT_TRUE(w.FGErgebnis.Redraw());
  EXPECT_EQ(DamperSelection.InputsChanged, 0);
  // The explanation of such a size says why, though the explanation
  // itself prices nothing.
  w.FGSizes.MoveTo(faultRow, faultCol);
  EXPECT_EQ(w.ExplainSelectedSize(), vb::Replace(LngText("infSizeFault"), "%s", LngText("errRun6")));
}

TEST_F(FdxCalcTest, ADamperWithoutAListPriceShowsNoPriceButKeepsItsRow) {
  FDX_DIM& w = StartWithFlow("2000");
  // A price list without the damper sections: every list price is "none".
  {
    std::ofstream f(dir / "PLSAMPLE.DAT", std::ios::binary | std::ios::trunc);
    f << "[GLOBAL]\r\nTITEL=leer\r\nFAKTOR=100\r\nDECIMALS=2\r\n";
  }
  IniReload(fdx::PriceListInfo.PriceFile);
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  SetupType(24, 2, 2);
  ASSERT_LT(fdx::DamperPrice(), 0);
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 13), "") << r;
  w.cmbDarst.SetListIndex(7);  // the price in the matrix
  Calculate(w);
  for (int r = 1; r < w.FGSizes.Rows(); ++r)
    for (int c = 1; c < w.FGSizes.Cols(); ++c) {
      const std::string t = w.FGSizes.TextMatrix(r, c);
      EXPECT_TRUE(t.empty() || t == "***") << t;
    }
}

TEST_F(FdxCalcTest, AHugeNumberInAnUncheckedFieldDoesNotStopTheRun) {
  FDX_DIM& w = StartWithFlow("2000");
  w.Text1[5].SetText("9e99");  // kg: no bound for this field is checked here
  Calculate(w);
  EXPECT_GT(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(w.RunLimits.MaxWeight, 2147483647);
  EXPECT_TRUE(w.cmdCALC.Enabled());
}

class FdxCatalogueTest : public FdxCalcTest {
 protected:
  void SetUp() override {
    FdxCalcTest::SetUp();
    namespace fs = std::filesystem;
    katalog = dir.Mkdir("KATALOG");
    dir.Write("KATALOG/Handbuch.pdf", "%PDF");
    dir.Mkdir("KATALOG/Ordner.pdf");
    dir.Write("geheim.pdf", "%PDF");
    fs::create_symlink(dir / "geheim.pdf", fs::path(katalog) / "Verweis.pdf");
    os::SetShellOpenForTesting([this](const std::string& path) {
      opened.push_back(path);
      return os::kShellOk;
    });
  }
  void TearDown() override {
    os::SetShellOpenForTesting({});
    FdxCalcTest::TearDown();
  }
  std::string katalog;
  std::vector<std::string> opened;
};

TEST_F(FdxCatalogueTest, OnlyRegularFilesInsideTheCatalogueFolderAreOpened) {
  FDX_DIM& w = Start();
  w.ZeigeKatalog("Handbuch.pdf");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(opened[0]).filename(), "Handbuch.pdf");
  for (const char* name : {"Fehlt.pdf", "..\\geheim.pdf", "../FDXDIM.LNG", "Ordner.pdf", "Verweis.pdf"}) {
    Script().ExpectMsgBox(vb::Replace(LngText("ErrFnF"), "%s", os::MapPath(os::AppPath() + "\\KATALOG\\" + name)));
    w.ZeigeKatalog(name);
  }
  EXPECT_EQ(opened.size(), 1u) << opened.back();
}

TEST_F(FdxCatalogueTest, AFileWithoutAProgramSaysSo) {
  FDX_DIM& w = Start();
  os::SetShellOpenForTesting([](const std::string&) { return os::kShellNoAssociation; });
  Script().ExpectMsgBox(vb::Replace(LngText("ErrNoProg"), "%s", os::MapPath(os::AppPath() + "\\KATALOG\\Handbuch.pdf")));
  w.ZeigeKatalog("Handbuch.pdf");
}

// Every text a calculation shows has a German text in the shipped file.
TEST_F(FdxCalcTest, EveryKeyARunLooksUpHasAText) {
  std::set<std::string> missing;
  FDX_DIM& w = StartWithFlow("2000");
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (found || key == "sorX" || key.rfind("errRun", 0) == 0) return;
    // A type without a text of its own shows its name.
    for (int t = 0; t < 32; ++t)
      if (key == TypeDisplayName(t) || key == "typ" + TypeDisplayName(t)) return;
    missing.insert(key);
  });
  for (int i = 0; i < 15; ++i) LngText("errCALC" + std::to_string(i));
  for (const char* k : {"errStart", "errEnde", "errFixB", "errFixH", "hlpINPUT", "infEinUnbKanal", "infNoCALC",
                        "errQEKU", "errSizeFault", "infSizeFault", "lblSorted", "lblSortAS", "lblSortDE"})
    LngText(k);
  for (int n : {5, 6, 9, 11}) EXPECT_NE(LngText("errRun" + std::to_string(n)), "errRun" + std::to_string(n));
  Calculate(w);
  w.SortResultGrid();
  SetLngLookupObserver(nullptr);
  std::string list;
  for (const auto& k : missing) list += k + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

// A project whose price list is there but would price every size wrongly
// (no price list at all, a factor that is no positive number, decimals
// beyond a price's) shows the sizes of a missing list, each price cell
// saying that the window has no list, and a store (F5) asks first, naming
// the position and the list: No stores nothing, Yes stores it without
// prices.
TEST_F(FdxCalcTest, ADamagedPriceListShowsThePricesOfAMissingList) {
  const auto prices = [&](const std::string& list) {
    UsePriceList(list);
    FDX_DIM& w = StartWithFlow("2000");
    ui::user::Click(w.cmdCALC);
    std::vector<std::string> shown;
    for (int r = 2; r < w.FGErgebnis.Rows(); ++r) shown.push_back(w.FGErgebnis.TextMatrix(r, 13));
    return shown;
  };
  Script().ExpectMsgBox("Die Preisliste \"FEHLT.DAT\" wurde nicht gefunden.");
  const std::vector<std::string> missing = prices("FEHLT.DAT");
  ui::Unload(ui::Default<FDX_DIM>());
  ASSERT_NE(prices("PLSAMPLE.DAT"), missing);
  ui::Unload(ui::Default<FDX_DIM>());
  // Each damaged list is named once, at the start, with what is wrong.
  for (const std::string& list : DamagedPriceLists("FDXDIM.LNG")) {
    SCOPED_TRACE(list);
    std::filesystem::copy_file(TESTDATA_DIR "/PROJEKT.VYD", project, std::filesystem::copy_options::overwrite_existing);
    IniReload(project);
    ExpectDamagedListBox(list);
    const std::vector<std::string> shown = prices(list);
    EXPECT_EQ(shown.size(), missing.size());
    for (const std::string& cell : shown) EXPECT_EQ(cell, "keine Preisliste");
    FDX_DIM& w = ui::Default<FDX_DIM>();
    // Its head names no currency the list could not give.
    EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 13), "Preis");
    const int r = RowOf(w, "400", "300");
    ASSERT_GE(r, 0);
    ui::user::ClickCell(w.FGErgebnis, r, 1);
    const std::string before = IniGetSectionNames(project);
    const std::string ask = "Die Position 01.003 wird daher ohne Preis gespeichert.";
    Script().ExpectMsgBox(ask, ui::vbNo);
    storetest::WhenTheStoreWindowShows<fdx::TOPOSLIS>([](fdx::TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, "01.003");
      ui::user::Click(s.cmdNorm);
      // No: the window stays for another number or Cancel.
      EXPECT_TRUE(s.Visible());
      ui::user::Click(s.cmdCancel);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);  // F5
    EXPECT_EQ(IniGetSectionNames(project), before);
    EXPECT_TRUE(Script().Shown().back().prompt.starts_with("Die Preisliste \"" + list + "\" "));
    Script().ExpectMsgBox(ask, ui::vbYes);
    storetest::WhenTheStoreWindowShows<fdx::TOPOSLIS>([](fdx::TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, "01.003");
      ui::user::Click(s.cmdNorm);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    // The fixture's own position is FDXD000.
    EXPECT_EQ(IniGetValue("FDXD001", "Position", "?", 0, project), "01.003^N");
    EXPECT_EQ(IniGetValue("FDXD001", "Bm", "?", 0, project), "400");
    EXPECT_EQ(IniGetValue("FDXD001", "Hm", "?", 0, project), "300");
    EXPECT_EQ(IniGetValue("FDXD001", "Prei1", "?", 0, project), "");
    EXPECT_EQ(IniGetValue("FDXD001", "Preis", "?", 0, project), "");
    // The position list shows it without a price, not at 0,00.
    int listed = -1;
    for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
      if (w.FGPoslist.TextMatrix(r, 0) == "01.003") listed = r;
    ASSERT_GE(listed, 0);
    EXPECT_EQ(w.FGPoslist.TextMatrix(listed, 14), "");
    EXPECT_EQ(w.FGPoslist.TextMatrix(listed, 15), "");
    ui::Unload(w);
  }
}

// A project whose list is not in the program folder, or whose list was
// cut short (a copy or a download broken off in the middle of a line),
// is told once at the start, naming the list and where it breaks off, and
// then priced as a refused list: each price cell says so and a store asks
// first, No being the default. Before, the start said nothing and F5
// stored the damper with empty prices, or at the price of a broken line.
TEST_F(FdxCalcTest, AMissingListOrOneCutShortIsToldAtTheStartAndAStoreAsksFirst) {
  std::ifstream in(dir / "PLSAMPLE.DAT", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The section the dampers of the start are priced from.
  const size_t section = whole.find("[QA90LAVUNG]");
  ASSERT_NE(section, std::string::npos);
  const size_t firstLine = whole.find("\r\n", section) + 2;
  const struct {
    const char* list;
    size_t keep;  // bytes of the shipped list; 0: no such file
    const char* told;
  } cases[] = {
      {"FEHLT.DAT", 0, "Die Preisliste \"FEHLT.DAT\" wurde nicht gefunden."},
      {"../PLSAMPLE.DAT", 0, "Die Preisliste \"../PLSAMPLE.DAT\" wurde nicht gefunden."},
      {"PLCUT0.DAT", whole.find("FAKTOR=1") + 8, "ist unvollst\u00e4ndig: sie bricht mitten in [GLOBAL] FAKTOR ab."},
      {"PLCUT1.DAT", section + 4, "ist unvollst\u00e4ndig: sie bricht mitten in [QA9] ab."},
      {"PLCUT2.DAT", firstLine + 3, "ist unvollst\u00e4ndig: sie bricht mitten in [QA90LAVUNG] "},
      {"PLCUT3.DAT", whole.size() - 3, "ist unvollst\u00e4ndig: sie bricht mitten in ["},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    if (c.keep) {
      std::string cut = whole.substr(0, c.keep);
      while (!cut.empty() && (cut.back() == '\n' || cut.back() == '\r')) cut.pop_back();
      dir.Write(c.list, cut);
    }
    std::filesystem::copy_file(TESTDATA_DIR "/PROJEKT.VYD", project, std::filesystem::copy_options::overwrite_existing);
    IniReload(project);
    UsePriceList(c.list);
    Script().ExpectMsgBox(c.told);
    FDX_DIM& w = StartWithFlow("2000");
    ASSERT_FALSE(Script().Shown().empty()) << "nothing said at the start";
    const ui::ShownBox start = Script().Shown().back();
    EXPECT_TRUE(start.prompt.starts_with("Die Preisliste \"" + std::string(c.list) + "\" ")) << start.prompt;
    EXPECT_NE(start.prompt.find("Positionen werden ohne Preis gespeichert"), std::string::npos) << start.prompt;
    ui::user::Click(w.cmdCALC);
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 13), "keine Preisliste");
    EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 13), "Preis");
    const int r = RowOf(w, "400", "300");
    ASSERT_GE(r, 0);
    ui::user::ClickCell(w.FGErgebnis, r, 1);
    const std::string before = IniGetSectionNames(project);
    Script().ExpectMsgBox("Die Position 01.003 wird daher ohne Preis gespeichert.", ui::vbNo);
    storetest::WhenTheStoreWindowShows<fdx::TOPOSLIS>([](fdx::TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, "01.003");
      ui::user::Click(s.cmdNorm);
      EXPECT_TRUE(s.Visible());
      ui::user::Click(s.cmdCancel);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);  // F5
    EXPECT_EQ(IniGetSectionNames(project), before);
    ASSERT_GE(Script().Shown().size(), 2u) << "stored without a question";
    const ui::ShownBox ask = Script().Shown().back();
    EXPECT_TRUE(ask.prompt.starts_with("Die Preisliste \"" + std::string(c.list) + "\" ")) << ask.prompt;
    EXPECT_NE(ask.style & ui::vbDefaultButton2, 0) << ask.prompt;
    ui::Unload(w);
  }
}

}  // namespace
