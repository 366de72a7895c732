// The main window's tab pages and what they enable, the outlet shape
// filter, the timer that reloads the position list when another program
// wrote the project file, the position list's focus colours, the RAL
// swatches and the new request.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/SPRACHEN.h"
#include "foundation/store_testutil.h"
#include "platform/forms_input.h"
#include "platform/timers.h"

namespace {

namespace fs = std::filesystem;

class TabsTest : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    w = &Start();
  }
  // The person types a text into a box (replacing what it holds) and
  // moves on, so that the box's leave handling runs.
  void TypeInto(ui::TextBox& box, const std::string& text) {
    ui::user::Focus(box);
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
    ui::user::Type(box, text);
  }
  std::vector<std::string> Grids() const {
    std::vector<std::string> items;
    for (int i = 0; i < w->Combo2.ListCount(); ++i) items.push_back(w->Combo2.List(i));
    return items;
  }
  std::vector<std::string> Types() const {
    std::vector<std::string> items;
    for (int i = 0; i < w->List1.ListCount(); ++i) items.push_back(w->List1.List(i));
    return items;
  }
  ARX* w = nullptr;
};

// ---- Shape filter -------------------------------------------------------------

TEST_F(TabsTest, FourthShapeDropsTheLargeGridsAndSwitchingBackAddsThemOnce) {
  std::vector<std::string> full;
  for (const char* key : {"txtkein", "txt600", "txt625", "txt800", "txt825"}) full.push_back(LngText(key));
  ASSERT_EQ(Grids(), full);
  w->Combo2.SetListIndex(4);  // 825 mm, which the fourth shape does not have
  w->Combo1.SetListIndex(1);  // free-hanging

  ui::user::Click(w->optXeTypen[3]);
  EXPECT_EQ(OutletOptions.ShapeFilter, 4);
  EXPECT_EQ(Grids(), std::vector<std::string>(full.begin(), full.begin() + 3));
  EXPECT_EQ(w->Combo2.ListIndex(), 0);  // the removed choice falls back to "no grid"
  EXPECT_EQ(w->Combo1.ListIndex(), 0);  // in the ceiling
  EXPECT_EQ(OutletOptions.CeilingInstall, -1);
  EXPECT_FALSE(w->Combo1.Enabled());

  // Options 1 to 3 in turn: the two grids come back once.
  for (int option : {2, 0, 1, 2}) {
    ui::user::Click(w->optXeTypen[option]);
    EXPECT_EQ(Grids(), full) << option;
    EXPECT_TRUE(w->Combo1.Enabled()) << option;
  }
  EXPECT_EQ(w->Combo2.ItemData(3), 3);
  EXPECT_EQ(w->Combo2.ItemData(4), 4);
}

TEST_F(TabsTest, RoundShapeChoosesNoGridAndLocksTheGridList) {
  w->Combo2.SetListIndex(2);
  ui::user::Click(w->optXeTypen[0]);
  EXPECT_EQ(OutletOptions.ShapeFilter, 1);
  EXPECT_EQ(OutletOptions.RoundShape, -1);
  EXPECT_EQ(w->Combo2.ListIndex(), 0);
  EXPECT_FALSE(w->Combo2.Enabled());
  ui::user::Click(w->optXeTypen[2]);
  EXPECT_EQ(OutletOptions.RoundShape, 0);
  EXPECT_TRUE(w->Combo2.Enabled());
}

TEST_F(TabsTest, ShapeFilterNarrowsTheTypeListToTheTypesOfThatShape) {
  std::set<std::vector<std::string>> distinct;
  for (int option = 0; option < 4; ++option) {
    ui::user::Click(w->optXeTypen[option]);
    const int shape = option + 1;
    std::vector<std::string> expected;
    for (std::int16_t pos = 1; pos <= 15; ++pos) {
      const std::int16_t id = TypeIdFromListIndex(pos);
      if (TypeMatchesShape(id, 0, shape == 1 ? -1 : 0, shape != 4 ? -1 : 0, shape == 3 ? -1 : 0))
        expected.push_back(TypeCode(id));
    }
    EXPECT_EQ(Types(), expected) << option;
    EXPECT_EQ(w->List1.SelCount(), w->List1.ListCount()) << option;  // every type offered is chosen
    distinct.insert(Types());
  }
  // The filter does narrow: not every shape offers the same types.
  EXPECT_GT(distinct.size(), 1u);
}

// ---- Input tabs ---------------------------------------------------------------

TEST_F(TabsTest, EachInputPageEnablesOnlyItsOwnControls) {
  struct Expect {
    ui::Control* control;
    bool onPage[3];
  };
  const Expect table[] = {
      {&w->optXeTypen[0], {true, false, false}}, {&w->List1, {true, false, false}},
      {&w->List3, {true, false, false}},         {&w->cmbStutzen, {true, false, false}},
      {&w->cboKasFarb, {true, false, false}},    {&w->chkLipDicht, {true, false, false}},
      {&w->cmdRstPg1, {true, false, false}},     {&w->Frame1, {true, false, false}},
      {&w->Check1, {true, false, false}},        {&w->Combo1, {true, false, false}},
      {&w->txtRaumName, {false, true, false}},   {&w->Combo3, {false, true, false}},
      {&w->cmdRstPg2, {false, true, false}},     {&w->Text2[0], {false, true, false}},
      {&w->Text2[6], {false, true, false}},      {&w->Text2[4], {false, true, false}},
      {&w->Command1, {false, false, true}},      {&w->chk1reihig, {false, false, true}},
  };
  for (int page : {1, 2, 0}) {
    ui::user::ClickTab(w->SSTab2, page);
    for (const Expect& e : table) EXPECT_EQ(e.control->Enabled(), e.onPage[page]) << e.control->Name() << " " << page;
    // Only computed, never typed.
    EXPECT_FALSE(w->Text2[9].Enabled()) << page;
    // The damper position and the grid snapping wait for their choice.
    EXPECT_FALSE(w->Frame2.Enabled()) << page;
    EXPECT_FALSE(w->chkraster.Enabled()) << page;
    // In the ceiling there is no suspension height.
    EXPECT_FALSE(w->Text2[3].Enabled()) << page;
  }
}

TEST_F(TabsTest, RoomFlowAndLoadBoxesNeedTheRoomDimensions) {
  ui::user::ClickTab(w->SSTab2, 1);
  EXPECT_FALSE(w->Text2[7].Enabled());
  EXPECT_FALSE(w->Text2[8].Enabled());
  TypeInto(w->Text2[0], "10");
  TypeInto(w->Text2[1], "5");
  TypeInto(w->Text2[2], "3");
  ui::user::ClickTab(w->SSTab2, 0);
  ui::user::ClickTab(w->SSTab2, 1);
  EXPECT_TRUE(w->Text2[7].Enabled());
  EXPECT_TRUE(w->Text2[8].Enabled());
  EXPECT_FALSE(w->Text2[9].Enabled());
  // With the room given the outlets are laid out by it, not in one row.
  ui::user::ClickTab(w->SSTab2, 2);
  EXPECT_FALSE(w->chk1reihig.Enabled());
}

TEST_F(TabsTest, SingleRowOptionIsOfferedOnlyWithoutRoomAndNotForTheFourthShape) {
  ui::user::ClickTab(w->SSTab2, 2);
  EXPECT_TRUE(w->chk1reihig.Enabled());
  ui::user::ClickTab(w->SSTab2, 0);
  ui::user::Click(w->optXeTypen[3]);
  ui::user::ClickTab(w->SSTab2, 2);
  EXPECT_FALSE(w->chk1reihig.Enabled());
}

TEST_F(TabsTest, ExtractAirGreysTheOutletCountsOnEveryPage) {
  ui::user::Click(w->optAb);
  for (int page : {1, 2, 0, 1}) {
    ui::user::ClickTab(w->SSTab2, page);
    for (int i : {4, 5}) {
      EXPECT_FALSE(w->Text2[i].Enabled()) << i << " " << page;
      EXPECT_EQ(w->Text2[i].BackColor(), 0x808080) << i << " " << page;
    }
    EXPECT_FALSE(w->lblNumL.Enabled());
    EXPECT_FALSE(w->lblNumW.Enabled());
  }
  ui::user::ClickTab(w->SSTab2, 0);
  ui::user::Click(w->optZu);
  ui::user::ClickTab(w->SSTab2, 1);
  for (int i : {4, 5}) {
    EXPECT_TRUE(w->Text2[i].Enabled()) << i;
    EXPECT_EQ(w->Text2[i].BackColor(), 0xFFFFFF) << i;
  }
  EXPECT_TRUE(w->lblNumL.Enabled());
}

TEST_F(TabsTest, DependentChoicesOfTheTypePageFollowTheirSwitches) {
  ui::user::Click(w->Check1);
  ui::user::SelectItem(w->Combo2, 1);
  ui::user::ClickTab(w->SSTab2, 1);
  EXPECT_FALSE(w->Frame2.Enabled());
  EXPECT_FALSE(w->chkraster.Enabled());
  ui::user::ClickTab(w->SSTab2, 0);
  EXPECT_TRUE(w->Frame2.Enabled());
  EXPECT_TRUE(w->chkraster.Enabled());
  EXPECT_TRUE(w->Combo2.Enabled());

  // Free-hanging: the grid list is locked on every page switch and the
  // suspension height is asked on the room page.
  ui::user::SelectItem(w->Combo1, 1);
  ui::user::ClickTab(w->SSTab2, 1);
  EXPECT_TRUE(w->Text2[3].Enabled());
  ui::user::ClickTab(w->SSTab2, 0);
  EXPECT_FALSE(w->Combo2.Enabled());
  EXPECT_FALSE(w->chkraster.Enabled());
}

TEST_F(TabsTest, RalListsTakeTheFocusOnlyOnTheTypePageWhileShown) {
  ui::user::SelectItem(w->cboKasFarb, 2);  // RAL box colour: its list is shown
  ASSERT_TRUE(w->imgcmbKastRal.Visible());
  ASSERT_FALSE(w->imgCmbRAL.Visible());
  ui::user::ClickTab(w->SSTab2, 2);
  ui::user::ClickTab(w->SSTab2, 0);
  EXPECT_TRUE(w->imgcmbKastRal.TabStop());
  EXPECT_FALSE(w->imgCmbRAL.TabStop());
  ui::user::ClickTab(w->SSTab2, 1);
  EXPECT_FALSE(w->imgcmbKastRal.TabStop());
}

TEST_F(TabsTest, ClickedTabKeepsTheFocus) {
  ui::user::ClickTab(w->SSTab2, 2);
  ui::DoEvents();
  EXPECT_EQ(w->ActiveControl(), &w->SSTab2);
}

// ---- Output tabs --------------------------------------------------------------

TEST_F(TabsTest, OutputPagesEnableTheirGridsAndButtons) {
  for (int page : {1, 0, 1}) {
    ui::user::ClickTab(w->SSTab1, page);
    const bool results = page == 0;
    EXPECT_EQ(w->FGErgebnis.TabStop(), results) << page;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&w->Picture1, &w->Command3, &w->Command4, &w->cmdPrint})
      EXPECT_EQ(c->Enabled(), results) << c->Name() << " " << page;
    EXPECT_EQ(w->FGPosList.TabStop(), !results) << page;
    EXPECT_EQ(w->FGPosList.Redraw(), !results) << page;
    EXPECT_EQ(w->cmddelpos.Enabled(), !results) << page;
    EXPECT_EQ(w->cmdpripos.Enabled(), !results) << page;
  }
}

// ---- Project file poll --------------------------------------------------------

class PollTest : public TabsTest {
 protected:
  // Another program writes the project file: a position of its own is
  // appended, and the file's time moves on as a later write would have it.
  void OtherProgramAddsPosition(const std::string& section, const std::string& number, int seconds = 2) {
    storetest::AnotherProgramAppends(project,
                                     "[" + section + "]\r\nVersion=V1.0\r\nPosition=" + number +
                                         "^N\r\nAnzahl=1\r\nBEST=SNX-100-200\r\nPreis=80.00\r\nSORT=3\r\n",
                                     seconds);
  }
  int RowOf(const std::string& section) const {
    for (int r = w->FGPosList.FixedRows(); r < w->FGPosList.Rows(); ++r)
      if (w->FGPosList.TextMatrix(r, 29) == section) return r;
    return -1;
  }
};

TEST_F(PollTest, PositionListFollowsAWriteOfAnotherProgramWithinASecond) {
  ASSERT_EQ(w->FGPosList.Rows(), 4);
  ASSERT_NE(gProjectFileTime, 0);
  OtherProgramAddsPosition("SNXD000", "01.003");
  ui::RunFor(1000);
  ASSERT_EQ(w->FGPosList.Rows(), 5);
  const int r = RowOf("SNXD000");
  ASSERT_GE(r, 0);
  EXPECT_EQ(w->FGPosList.TextMatrix(r, 0), "01.003");
  EXPECT_EQ(w->FGPosList.TextMatrix(r, 7), "SNX-100-200");
  EXPECT_EQ(gProjectFileTime, os::FileDateTime(project));
  // The cached copy was read again too, not only the grid.
  EXPECT_EQ(IniGetValue("SNXD000", "BEST", "", 0, project), "SNX-100-200");
}

TEST_F(PollTest, SameFileTimeCausesNoSecondReload) {
  OtherProgramAddsPosition("SNXD000", "01.003");
  ui::RunFor(1000);
  ASSERT_EQ(w->FGPosList.Rows(), 5);
  // A further write that leaves the file's time where it was is not noticed.
  OtherProgramAddsPosition("SNXD001", "01.004", 0);
  ui::RunFor(3000);
  EXPECT_EQ(w->FGPosList.Rows(), 5);
  EXPECT_EQ(RowOf("SNXD001"), -1);
}

TEST_F(PollTest, NothingIsComparedBeforeAListWasLoaded) {
  gProjectFileTime = 0;
  OtherProgramAddsPosition("SNXD000", "01.003");
  ui::RunFor(2000);
  EXPECT_EQ(w->FGPosList.Rows(), 4);
  EXPECT_EQ(gProjectFileTime, 0);
}

TEST_F(PollTest, StoppedTimerLeavesTheListButStillCountsDownTheHint) {
  w->Timer1.SetEnabled(false);  // as while a position is stored
  OtherProgramAddsPosition("SNXD000", "01.003");
  w->txtTLT.SetVisible(true);
  w->TipTicks = 0;
  w->Timer1_Timer();
  EXPECT_EQ(w->FGPosList.Rows(), 4);
  EXPECT_FALSE(w->txtTLT.Visible());
  EXPECT_EQ(w->TipTicks, -1);
  // Switched on again, the next tick catches up.
  w->Timer1.SetEnabled(true);
  ui::RunFor(1000);
  EXPECT_EQ(w->FGPosList.Rows(), 5);
}

TEST_F(PollTest, MissingFileIsWaitedForWithoutAMessage) {
  const std::string away = project + ".away";
  fs::rename(project, away);
  ui::RunFor(3000);
  EXPECT_EQ(w->FGPosList.Rows(), 4);
  fs::rename(away, project);
  OtherProgramAddsPosition("SNXD000", "01.003");
  ui::RunFor(1000);
  EXPECT_EQ(w->FGPosList.Rows(), 5);
}

TEST_F(PollTest, TimerHidesTheHintAfterItsTicks) {
  w->txtTLT.SetVisible(true);
  w->TipTicks = 2;
  ui::RunFor(2000);
  EXPECT_TRUE(w->txtTLT.Visible());
  ui::RunFor(1000);
  EXPECT_FALSE(w->txtTLT.Visible());
  EXPECT_EQ(w->TipTicks, -1);
  ui::RunFor(2000);
  EXPECT_EQ(w->TipTicks, -1);  // rests there
}

// ---- Focus --------------------------------------------------------------------

TEST_F(TabsTest, PositionListShowsWhetherItHasTheFocus) {
  ui::user::ClickTab(w->SSTab1, 1);
  ASSERT_TRUE(ui::user::Focus(w->FGPosList));
  EXPECT_EQ(w->FGPosList.BackColorSel(), static_cast<std::int32_t>(0x8000000D));
  w->cmdCALC.SetDefault(false);
  ASSERT_TRUE(ui::user::Focus(w->SSTab1));
  EXPECT_EQ(w->FGPosList.BackColorSel(), 0xDD4444);
  EXPECT_TRUE(w->cmdCALC.Default());
}

TEST_F(TabsTest, RalSwatchesPassTheFocusToTheirList) {
  ui::user::SelectItem(w->cboKasFarb, 2);
  ui::user::SelectItem(w->cboSoFarb, 1);
  ASSERT_TRUE(w->picKastRAL.Visible());
  ASSERT_TRUE(w->picRALfarbe.Visible());
  ui::user::Click(w->picKastRAL);
  ui::DoEvents();
  EXPECT_EQ(w->ActiveControl(), &w->imgcmbKastRal);
  ui::user::Click(w->picRALfarbe);
  ui::DoEvents();
  EXPECT_EQ(w->ActiveControl(), &w->imgCmbRAL);
}

// ---- New request --------------------------------------------------------------

TEST_F(TabsTest, NewRequestResetsBothPagesAndShowsTheResults) {
  ui::user::Click(w->optXeTypen[3]);
  ui::user::Click(w->optAb);
  ui::user::ClickTab(w->SSTab2, 1);
  TypeInto(w->Text2[0], "10");
  w->txtRaumName.SetText("Büro 1");
  w->chkSymm.SetValue(ui::vbChecked);
  ui::user::ClickTab(w->SSTab1, 1);

  w->NeueOptimierung();
  EXPECT_EQ(w->SSTab1.Tab(), 0);
  EXPECT_TRUE(w->FGErgebnis.TabStop());  // the page switch ran its handler
  EXPECT_EQ(w->Text2[0].Text(), "");
  EXPECT_EQ(w->txtRaumName.Text(), "");
  EXPECT_EQ(OutletOptions.ShapeFilter, 2);
  EXPECT_EQ(w->Combo2.ListCount(), 5);
  EXPECT_EQ(OutletOptions.Supply, -1);
  EXPECT_TRUE(w->optZu.Value());
}

}  // namespace
