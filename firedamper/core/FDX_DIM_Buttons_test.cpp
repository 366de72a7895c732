// The page resets, the buttons that open the position text, store and
// accessories windows, and the splitter between the size grid and the
// result grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/core/clsInterOp.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/installation/frmZUBEH.h"
#include "foundation/frmText.h"
#include "platform/forms_input.h"
#include "platform/vbconvert.h"
#include "testsupport/typing.h"

namespace {

class FdxButtonsTest : public FdxTest {
 protected:
  // One current result row, as a calculation leaves it.
  static void OneResultRow(FDX_DIM& w) {
    ui::FlexGrid& g = w.FGErgebnis;
    g.SetRows(3);
    g.SetTextMatrix(2, 2, "400");
    g.SetTextMatrix(2, 3, "300");
    g.SetRow(2);
    g.SetForeColor(0);
  }
};

TEST_F(FdxButtonsTest, TheTypePageResetOffersTheGroupsTheRequestAllows) {
  const struct {
    int rect, round;
    std::vector<int> groups;
  } cases[] = {{-1, -1, {0, 3, 2}}, {0, -1, {0, 2}}, {-1, 0, {0, 3}}, {0, 0, {0}}};
  FDX_DIM& w = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rect) + "/" + std::to_string(c.round));
    w.chk90VW.SetValue(ui::vbChecked);
    DamperSelection.AllowRect = static_cast<std::int16_t>(c.rect);
    DamperSelection.AllowRound = static_cast<std::int16_t>(c.round);
    DamperSelection.EBvar = 5;
    ui::user::Click(w.cmdRstPg1);
    std::vector<int> groups;
    for (int i = 0; i < w.cmbGruppe.ListCount(); ++i) groups.push_back(w.cmbGruppe.ItemData(i));
    EXPECT_EQ(groups, c.groups);
    EXPECT_EQ(w.cmbGruppe.ListIndex(), 0);
    EXPECT_EQ(w.chk90VW.Value(), ui::vbUnchecked);
    EXPECT_EQ(DamperSelection.EBvar, -1);
    // The lists' handlers take their first entries back into the request.
    if (w.cmbEinbau.ListCount() > 0) {
      EXPECT_EQ(DamperSelection.Einbau, w.State.SituationByList[0]);
    }
    if (w.cmbTypen.ListCount() > 0) {
      EXPECT_EQ(w.cmbTypen.ListIndex(), 0);
    }
  }
}

TEST_F(FdxButtonsTest, TheDimensioningResetEmptiesEveryBoxWithQuantityAndNumber) {
  FDX_DIM& w = Start();
  for (int i : w.Text1.Indexes()) w.Text1[i].SetText("1");
  w.SSTab1.SetTab(2);
  ui::user::Click(w.cmdRstPg2);
  for (int i : w.Text1.Indexes()) EXPECT_EQ(w.Text1[i].Text(), "") << i;
}

TEST_F(FdxButtonsTest, TheStoreButtonWantsACurrentResultRow) {
  FDX_DIM& w = Start();
  auto& fe = ui::TestFrontEnd();
  fe.ExpectMsgBox(LngTextML("txtNoLine").substr(0, 12));
  w.cmdToPos_Click();

  OneResultRow(w);
  w.Text1[0].SetText("2000");  // an input change: the row is outdated
  fe.ExpectMsgBox(LngTextML("txtRecalculate").substr(0, 12));
  w.cmdToPos_Click();
  EXPECT_TRUE(fe.Problems().empty());
  EXPECT_EQ(w.SSTab1.Tab(), 0);

  w.FGErgebnis.SetForeColor(0);
  bool opened = false;
  fe.ExpectModal("TOPOSLIS", [&](ui::Form& f) {
    opened = true;
    EXPECT_EQ(w.SSTab1.Tab(), 2);
    static_cast<fdx::TOPOSLIS&>(f).cmdCancel_Click();
  });
  w.cmdToPos_Click();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(fe.Problems().empty());
}

// A number of dampers typed after the calculation is a changed input like
// any other: the store asks for a new calculation first, and the row
// calculated again is stored with that number. The position number is no
// input of the calculation.
TEST_F(FdxButtonsTest, AQuantityTypedAfterTheCalculationAsksForANewOneBeforeTheStore) {
  FDX_DIM& w = Start();
  auto& fe = ui::TestFrontEnd();
  ui::user::ClickTab(w.SSTab1, 2);
  testsupport::TypeOver(w.Text1[0], "2000");
  ui::user::Click(w.cmdCALC);
  ui::DoEvents();
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickCell(w.FGErgebnis, 2, 2);
  testsupport::TypeOver(w.Text1[11], "01.007");
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0) << "the position number changes no result";

  testsupport::TypeOver(w.Text1[10], "3");
  fe.ExpectMsgBox(LngTextML("txtRecalculate").substr(0, 12));
  ui::user::Click(w.cmdToPos);
  EXPECT_EQ(fe.ModalForms().size(), 0u) << "nothing is stored";
  EXPECT_TRUE(fe.Problems().empty());

  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::Click(w.cmdCALC);
  ui::DoEvents();
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickCell(w.FGErgebnis, 2, 2);
  std::string quantity;
  fe.ExpectModal("TOPOSLIS", [&](ui::Form& f) {
    auto& s = static_cast<fdx::TOPOSLIS&>(f);
    quantity = s.txtANZ.Text();
    s.cmdCancel_Click();
  });
  ui::user::Click(w.cmdToPos);
  EXPECT_EQ(quantity, "3");
  EXPECT_TRUE(fe.Problems().empty());
}

TEST_F(FdxButtonsTest, ThePositionTextOpensOnAPositionRowOnly) {
  FDX_DIM& w = Start();
  auto& fe = ui::TestFrontEnd();
  ui::FlexGrid& g = w.FGPoslist;
  ASSERT_GT(g.Rows(), g.FixedRows());
  g.SetRow(0);
  fe.ExpectMsgBox(LngTextML("txtNoLine").substr(0, 12));
  w.cmdText_Click();
  EXPECT_TRUE(fe.Problems().empty());

  g.SetRow(g.FixedRows());
  bool opened = false;
  fe.ExpectModal("frmText", [&](ui::Form& f) {
    opened = true;
    EXPECT_EQ(static_cast<frmText&>(f).TextSection(), g.TextMatrix(g.FixedRows(), 17) + "T1");
    static_cast<frmText&>(f).cmdCancel_Click();
  });
  w.cmdText_Click();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(fe.Problems().empty());
}

TEST_F(FdxButtonsTest, TheAccessoriesDialogOpensModallyAndTheLipSealFollowsItsBox) {
  FDX_DIM& w = Start();
  for (const auto& [box, seal] : {std::pair{ui::vbChecked, -1}, {ui::vbUnchecked, 0}}) {
    w.chkLippD.SetValue(box);
    DamperSelection.LipSeal = static_cast<std::int16_t>(seal == 0 ? -1 : 0);
    bool opened = false;
    ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
      opened = true;
      static_cast<fdx::frmZUBEH&>(f).cmdDone_Click();
    });
    w.cmdZubeh_Click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(DamperSelection.LipSeal, seal);
  }
}

// The splitter stays below three rows of the size grid and 1800 twips
// above the bottom of the tab, and stops on whole rows.
TEST_F(FdxButtonsTest, TheSplitterStaysWithinItsBoundsAndStopsOnWholeRows) {
  FDX_DIM& w = Start();
  const double rs = w.FGSizes.RowHeight(0);
  ASSERT_GT(rs, 0);
  const double grab = 45;
  ui::user::MouseDown(w.cmdSplit, ui::vbLeftButton, 0, 100, grab);
  EXPECT_EQ(w.cmdSplit.Tag(), vb::CStr(grab - vb::CLng(rs) / 2));

  ui::user::MouseMove(w.cmdSplit, ui::vbLeftButton, 0, 100, -50000);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), w.FGSizes.Top() + 3 * rs);
  EXPECT_DOUBLE_EQ(w.FGSizes.Height(), w.cmdSplit.Top() - w.FGSizes.Top());
  EXPECT_DOUBLE_EQ(w.FGErgebnis.Top(), w.cmdSplit.Top() + w.cmdSplit.Height());

  ui::user::MouseMove(w.cmdSplit, ui::vbLeftButton, 0, 100, 50000);
  const double low = w.cmdSplit.Top();
  EXPECT_LE(low, w.SSTab2.Height() - 1800);
  EXPECT_GT(low, w.SSTab2.Height() - 1800 - rs);
  EXPECT_EQ(vb::CLng(low - w.FGSizes.Top()) % vb::CLng(rs), 0);
  EXPECT_DOUBLE_EQ(w.Picture1.Height(), low - w.Picture1.Top());

  // Between two row boundaries: the splitter goes to the nearest.
  const double tag = vb::Val(w.cmdSplit.Tag());
  ui::user::MouseMove(w.cmdSplit, ui::vbLeftButton, 0, 100, tag - 2 * rs + 10);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), low - 2 * rs);
  // A move that would not change the place changes nothing else.
  w.FGErgebnis.SetHeight(1234);
  ui::user::MouseMove(w.cmdSplit, ui::vbLeftButton, 0, 100, tag + rs / 4);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), low - 2 * rs);
  EXPECT_DOUBLE_EQ(w.FGErgebnis.Height(), 1234);
  // Without the left button the splitter stays.
  ui::user::MouseMove(w.cmdSplit, 0, 0, 100, -50000);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), low - 2 * rs);

  // Released: the result grid shows whole rows (above its scroll bar).
  ui::user::MouseUp(w.cmdSplit, ui::vbLeftButton, 0, 100, 0);
  const std::int32_t rh = vb::CLng(w.FGErgebnis.RowHeight(0));
  const std::int32_t h = vb::CLng(w.FGErgebnis.Height());
  const bool bar = (w.FGErgebnis.ScrollBars() & ui::flexScrollBarHorizontal) != 0;
  EXPECT_EQ((bar ? h - 240 : h) % rh, 0) << h;
  EXPECT_LE(w.FGErgebnis.Top() + w.FGErgebnis.Height(), w.cmdToPos.Top());
}

TEST_F(FdxButtonsTest, CtrlAndTheArrowsMoveTheSplitterByOneRowWithinLimits) {
  FDX_DIM& w = Start();
  const double rh = w.FGErgebnis.RowHeight(0);
  const struct {
    int key, shift;
    double pictureHeight, resultHeight;
    double moved;  // in rows
    bool consumed;
  } cases[] = {
      {ui::vbKeyUp, ui::vbCtrlMask, 5 * rh, 5 * rh, -1, true},
      {ui::vbKeyUp, ui::vbCtrlMask, rh, 5 * rh, 0, true},  // the picture is one row high
      {ui::vbKeyDown, ui::vbCtrlMask, 5 * rh, 5 * rh, 1, true},
      {ui::vbKeyDown, ui::vbCtrlMask, 5 * rh, 3 * rh, 0, true},  // three result rows are the least
      {ui::vbKeyDown, 0, 5 * rh, 5 * rh, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " shift " + std::to_string(c.shift) + " moved " + std::to_string(c.moved));
    w.Picture1.SetHeight(c.pictureHeight);
    w.FGErgebnis.SetHeight(c.resultHeight);
    const double top = w.cmdSplit.Top(), resultTop = w.FGErgebnis.Top();
    int key = c.key;
    w.cmdSplit_KeyDown(key, c.shift);
    EXPECT_EQ(key, c.consumed ? 0 : c.key);
    EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), top + c.moved * rh);
    EXPECT_DOUBLE_EQ(w.FGErgebnis.Top(), resultTop + c.moved * rh);
    EXPECT_DOUBLE_EQ(w.FGErgebnis.Height(), c.resultHeight - c.moved * rh);
    if (c.moved != 0) {
      EXPECT_DOUBLE_EQ(w.Picture1.Height(), w.cmdSplit.Top() - w.FGSizes.Top());
    }
  }
}

}  // namespace

namespace {

// An automation request is calculated on the type page; the store button
// then shows the dimensioning page, which refills the installation lists
// with the same choices: the results stay current and can be stored. A
// real change of a choice still marks them outdated.
TEST_F(FdxButtonsTest, ResultsOfAnUnchangedRequestStayCurrentWhenTheTypePageIsLeft) {
  FDX_DIM& w = Start();
  fdx::clsInterOp client;
  client.NewOptimization(2000, 0, 0, "01.001", 0, 0, 0);
  client.StartOptimization();
  ASSERT_EQ(w.SSTab1.Tab(), 0);
  ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  bool opened = false;
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [&](ui::Form& f) {
    opened = true;
    static_cast<fdx::TOPOSLIS&>(f).cmdCancel_Click();
  });
  w.cmdToPos_Click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
  EXPECT_EQ(DamperSelection.InputsChanged, 0);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());

  // A choice that differs from what was calculated: outdated.
  w.SSTab1.SetTab(0);
  DamperSelection.EBvar = 99;
  w.SSTab1.SetTab(2);
  EXPECT_NE(w.FGErgebnis.ForeColor(), 0);
}

}  // namespace
