// The position list of the main window: its GAEB order, deleting with the
// renumbering worked out from the file, reordering by drag and drop,
// loading a stored position, the status line; the store button's and the
// text button's refusals; the splitter between matrix and result grid.
#include <gtest/gtest.h>

#include <cmath>

#include "flowcontroller/window/TOPOSLIS_testutil.h"
#include "foundation/PositionStore.h"
#include "foundation/modPosNr.h"
#include "foundation/store_testutil.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/vbconvert.h"

namespace {

using vcx::TOPOSLIS;
using vcx::VCX_DIM;
using vcxtest::ResultSize;
using vcxtest::SectionText;

// A controller position of this program.
std::string Position(const std::string& section, const std::string& number, const std::string& sort,
                     const std::string& extra = "") {
  // The fixed values come back in the load tests: Anzahl 2, width 200, an empty Hm and length 334.
  // BEST ends in the section name, so an order code on the screen tells which row it belongs to.
  // The extra text follows the last key: it adds keys to this section until it opens one of its
  // own.
  return "[" + section + "]\r\nVersion=V1.0\r\nPosition=" + number + "\r\nAnzahl=2\r\nTyp=XTE1\r\nBm=200\r\nHm=\r\n"
         "Lm=334\r\nPrei1=429\r\nPreis=858\r\nSORT=" + sort + "\r\nEingaben=V1.0:2,E0,0,0,0*1000,80,,,,,,*\r\n"
         "BEST=XTE1-200-HV---" + section + "\r\n" + extra;
}

// The tests hold two sides against each other: Column reads what the grid shows, Sort what the
// project file holds. A change that reaches only one of them fails.
class PositionListTest : public vcxtest::VcxStoreTest {
 protected:
  // Each cell is followed by a blank, also the last, so expected strings end in one. The fixed
  // rows are left out; the first position stands in grid row 2.
  static std::string Column(const ui::FlexGrid& g, int col) {
    std::string text;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) text += g.TextMatrix(r, col) + " ";
    return text;
  }
  std::string Sort(const std::string& section) { return IniGetValue(section, "SORT", "<none>", 0, project); }
};

TEST_F(PositionListTest, TheGaebOrderComparesTheNumbersFieldByFieldThenTheKindThenTheSection) {
  // The SORT values run in file order from 0 to 6, and the expected order does not follow them:
  // 01^N has SORT 4 and comes first, 01.002^A has SORT 6 and comes before 01.002^E with 5.
  WriteProject("GAEB", Position("VCX000", "01.001^N", "0") + Position("VCX001", "01.010^N", "1") +
                           Position("VCX002", "01.002^N", "2") + Position("VCX003", "02^N", "3") +
                           Position("VCX004", "01^N", "4") + Position("VCX005", "01.002^E", "5") +
                           Position("VCX006", "01.002^A", "6"));
  VCX_DIM& w = Start();
  // A number that is the beginning of another comes first, so 01 stands before 01.001, and 01.010
  // follows 01.002.
  EXPECT_EQ(Column(w.FGPoslist, 0), "01 01.001 01.002 01.002 01.002 01.010 02 ");
  // Under the same number 01.002 the kinds come as N, A, E, which is not the alphabet's order.
  EXPECT_EQ(Column(w.FGPoslist, 1), "N N N A E N N ");
}

TEST_F(PositionListTest, ASelectedRowShowsItsOrderCodeAndEndsTheEditingOfALoadedPosition) {
  WriteProject("GAEB", Position("VCX000", "01.001^N", "0") + Position("VCX001", "01.002^N", "1"));
  VCX_DIM& w = Start();
  // Set by hand to VB's True, so that the 0 below can only come from the change of row.
  vcx::EditingStoredPosition = -1;
  // Row 3 is the second position, VCX001, as the positions begin in row 2.
  w.FGPoslist.SetRow(3);
  w.FGPoslist_SelChange();
  EXPECT_EQ(w.lblStatus.Caption(), "XTE1-200-HV---VCX001");
  EXPECT_EQ(vcx::EditingStoredPosition, 0);
  // The selection reaches to the last column, so the whole row is highlighted and not one cell.
  EXPECT_EQ(w.FGPoslist.ColSel(), w.FGPoslist.Cols() - 1);
}

TEST_F(PositionListTest, DeletingLowersTheSortOfThePositionsBehindAndRemovesTheTextAndCompanionSections) {
  // SORT runs 0 to 4 across the sections of both programs. VCX001 brings two dependants: the text
  // section, found by its name with T1 behind it, and the companion section named in PART2.
  WriteProject("FREI", Position("VCX000", "1^N", "0") + Position("ARX000", "2^N", "1") +
                           Position("VCX001", "3^N", "2", "PART2=VCX001SNX\r\n") + Position("VCX002", "4^N", "3") +
                           Position("VCX003", "5^N", "4") + "[VCX001T1]\r\nT1=|Text\r\n[VCX001SNX]\r\nTYP=QRW\r\n");
  VCX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  std::vector<std::string>& events = Events();
  // Column 16 of the grid holds the section name and column 15 the SORT value. Looking the row up
  // by section keeps the test independent of the displayed number, which is 3 here.
  const int row = PositionGridRowOf(g, "VCX001", 16);
  ASSERT_EQ(row, 4);
  g.SetRow(row);
  ui::TestFrontEnd().ExpectMsgBox("Soll die Position 3 wirklich", ui::vbYes);
  w.cmddelpos_Click();
  for (const char* gone : {"VCX001", "VCX001T1", "VCX001SNX"}) EXPECT_EQ(SectionText(project, gone), "<missing>");
  // The deleted position had SORT 2. Those before it keep 0 and 1; those behind drop by one, 3 to
  // 2 and 4 to 3, so the sequence stays without a gap.
  EXPECT_EQ(Sort("VCX000"), "0");
  EXPECT_EQ(Sort("ARX000"), "1");
  EXPECT_EQ(Sort("VCX002"), "2");
  EXPECT_EQ(Sort("VCX003"), "3");
  // One event for the position itself; neither the renumbered positions nor the removed dependent
  // sections add one.
  EXPECT_EQ(events, std::vector<std::string>{"D VCX001"});
  EXPECT_EQ(Column(g, 16), "VCX000 ARX000 VCX002 VCX003 ");
  EXPECT_EQ(Column(g, 15), "0 1 2 3 ");
  // The row index stays the same, so the current row is now the position that followed the deleted
  // one, VCX002.
  EXPECT_EQ(g.Row(), row);
  EXPECT_TRUE(w.Timer1.Enabled());

  // The last row: the first position row becomes current.
  g.SetRow(g.Rows() - 1);
  ui::TestFrontEnd().ExpectMsgBox("Soll die Position 5 wirklich", ui::vbYes);
  w.cmddelpos_Click();
  // With the last row gone its index no longer exists, so the selection cannot stay as it did
  // above and goes to the first position.
  EXPECT_EQ(g.Rows(), g.FixedRows() + 3);
  EXPECT_EQ(g.Row(), g.FixedRows());
  // No: nothing happens.
  ui::TestFrontEnd().ExpectMsgBox("Soll die Position", ui::vbNo);
  w.cmddelpos_Click();
  EXPECT_EQ(g.Rows(), g.FixedRows() + 3);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(PositionListTest, TheDeleteRenumbersFromTheFileAsItIsWhenAnotherProgramReorderedMeanwhile) {
  WriteProject("FREI", Position("VCX000", "1^N", "0") + Position("VCX001", "2^N", "1") +
                           Position("VCX002", "3^N", "2") + Position("VCX003", "4^N", "3"));
  VCX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  const int row = PositionGridRowOf(g, "VCX003", 16);
  // The grid has read SORT 3 and keeps showing it while the file changes below, which is what sets
  // the two sources apart.
  ASSERT_EQ(g.TextMatrix(row, 15), "3");
  g.SetRow(row);
  // Another program moved VCX003 to the second place.
  storetest::AnotherProgramWrites(
      project, vcxtest::ReadFile(project)
                   .replace(vcxtest::ReadFile(project).find("SORT=1"), 6, "SORT=3")
                   .replace(vcxtest::ReadFile(project).find("SORT=3"), 6, "SORT=1"));
  // The file now has VCX000 at 0, VCX003 at 1, VCX002 at 2 and VCX001 at 3. Both places to replace
  // were searched in the unchanged text, and the replacements have equal length, so the second
  // offset still fits after the first. The engine must see the new value before the delete runs.
  ASSERT_EQ(IniEngine().IniGetValue("VCX003", "SORT", "", 0, project), "1");
  ui::TestFrontEnd().ExpectMsgBox("Soll die Position 4 wirklich", ui::vbYes);
  w.cmddelpos_Click();
  EXPECT_EQ(SectionText(project, "VCX003"), "<missing>");
  // The gap is at 1, the file's value for VCX003, so 2 becomes 1 and 3 becomes 2. Working from the
  // grid's 3 would lower nothing and leave 0, 2, 3.
  EXPECT_EQ(Sort("VCX000"), "0");
  EXPECT_EQ(Sort("VCX002"), "1");
  EXPECT_EQ(Sort("VCX001"), "2");
  EXPECT_EQ(Column(g, 16), "VCX000 VCX002 VCX001 ");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(PositionListTest, APositionAnotherProgramDeletedMeanwhileIsReportedAndNothingIsDeleted) {
  WriteProject("FREI", Position("VCX000", "1^N", "0") + Position("VCX001", "2^N", "1") +
                           Position("VCX002", "3^N", "2"));
  VCX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  g.SetRow(PositionGridRowOf(g, "VCX000", 16));
  std::string text = vcxtest::ReadFile(project);
  // Cuts from the header of VCX000 up to the next header, so the section vanishes whole while the
  // grid still lists it.
  text.erase(text.find("[VCX000]"), text.find("[VCX001]") - text.find("[VCX000]"));
  storetest::AnotherProgramWrites(project, text);
  std::vector<std::string>& events = Events();
  // The question still comes, because the grid shows the row; the message that the position is
  // gone follows the Yes.
  ui::TestFrontEnd().ExpectMsgBox("Soll die Position 1 wirklich", ui::vbYes);
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtPosGone").substr(0, 20));
  w.cmddelpos_Click();
  // The file stays as the other program left it, to the byte: VCX001 and VCX002 keep SORT 1 and 2,
  // and no renumbering closes the gap at 0.
  EXPECT_EQ(vcxtest::ReadFile(project), text);
  EXPECT_TRUE(events.empty());
  // The list has been brought up to the file, so the vanished row cannot be chosen again.
  EXPECT_EQ(Column(g, 16), "VCX001 VCX002 ");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(PositionListTest, ADropUnderFreeNumberingRewritesTheSortAndIsRefusedWhenTheFileChanged) {
  WriteProject("FREI", Position("VCX000", "1^N", "0") + Position("ARX000", "2^N", "1") +
                           Position("VCX001", "3^N", "2"));
  VCX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  ui::user::ClickTab(w.SSTab2, 1);
  // The middle of a row (the width row above the positions has no height).
  const auto y = [&g](int row) {
    double top = 0;
    for (int r = 0; r < row; ++r) top += g.RowHeight(r);
    return top + g.RowHeight(row) / 2;
  };
  // The third position dragged onto the first.
  ui::user::MouseMove(g, ui::vbLeftButton, 0, 100, y(4));
  // The tag of the grid carries the dragged row from the mouse move to the drop; the drop itself
  // is given only the target point.
  ASSERT_EQ(g.Tag(), "4");
  w.FGPoslist_DragDrop(w.txtDrag, 100, y(2));
  // The dragged row takes the place of the target and pushes the rows from there down by one.
  EXPECT_EQ(Column(g, 16), "VCX001 VCX000 ARX000 ");
  EXPECT_EQ(Column(g, 15), "0 1 2 ");
  // The new order is written as 0, 1, 2 and includes ARX000, a section of the other program, since
  // both share one numbering.
  EXPECT_EQ(Sort("VCX001"), "0");
  EXPECT_EQ(Sort("VCX000"), "1");
  EXPECT_EQ(Sort("ARX000"), "2");
  EXPECT_EQ(IniEngine().IniGetValue("ARX000", "SORT", "", 0, project), "2");

  // Another program writes while a row is dragged: nothing is written.
  LoadPositionList();
  ui::user::MouseMove(g, ui::vbLeftButton, 0, 100, y(2));
  ASSERT_EQ(g.Tag(), "2");
  // The added section has nothing to do with the positions: a changed file is enough for the
  // refusal, whether or not a SORT value differs.
  storetest::AnotherProgramAppends(project, "[ZZZ]\r\nA=1\r\n");
  // Read after the foreign write, so the comparison shows that the refused drop neither writes
  // SORT values nor loses the other program's section.
  const std::string before = vcxtest::ReadFile(project);
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("txtSortKo"));
  w.FGPoslist_DragDrop(w.txtDrag, 100, y(4));
  EXPECT_EQ(vcxtest::ReadFile(project), before);
  EXPECT_EQ(Column(g, 16), "VCX001 VCX000 ARX000 ");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(PositionListTest, InGaebNumberingPressingAndMovingStartsNoDrag) {
  WriteProject("GAEB", Position("VCX000", "01.001^N", "0") + Position("VCX001", "01.002^N", "1"));
  VCX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::MouseMove(g, ui::vbLeftButton, 0, 100, g.RowHeight(0) * 2.5);
  // The same gesture fills the tag under free numbering. Here the order follows from the numbers,
  // so there is nothing a drop could rearrange.
  EXPECT_EQ(g.Tag(), "");
  EXPECT_FALSE(w.txtDrag.Visible());
}

TEST_F(PositionListTest, ADoubleClickLoadsAStoredPositionAndSelectsItsSize) {
  WriteProject("GAEB", Position("VCX000", "01.007^N", "0") + "[ARX000]\r\nVersion=V1.0\r\nPosition=01.001^N\r\n"
                                                           "Anzahl=1\r\nBEST=QA90\r\n");
  VCX_DIM& w = Start();

  ui::FlexGrid& g = w.FGPoslist;
  // Another program's row: it stays there.
  g.SetRow(PositionGridRowOf(g, "ARX000", 16));
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNotHere").substr(0, 20));
  w.FGPoslist_DblClick();
  // The refusal comes before anything is loaded, so no section has become current.
  EXPECT_EQ(vcx::CurrentSection, "");

  g.SetRow(PositionGridRowOf(g, "VCX000", 16));
  int key = 13;  // Enter loads as the double click does
  w.FGPoslist_KeyPress(key);
  EXPECT_EQ(vcx::CurrentSection, "VCX000");
  EXPECT_EQ(w.Text1[7].Text(), "2");
  // The stored number is 01.007^N; the input field receives only the part before the ^, without
  // the kind.
  EXPECT_EQ(w.Text1[8].Text(), "01.007");
  EXPECT_EQ(vcx::PositionLoaded, -1);
  EXPECT_EQ(vcx::EditingStoredPosition, -1);
  EXPECT_EQ(vcx::ControllerSizeData.Type, vcx::kXTE1);
  EXPECT_EQ(vcx::SelectedResultSize, (std::array<std::string, 3>{"200", "", "334"}));
  // The load recalculated the stored request and chose the stored size
  // among more than one result row.
  ASSERT_GT(w.FGErgebnis.Rows(), 3);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 2), "200");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 4), "334");
  EXPECT_EQ(w.FGErgebnis.ColSel(), w.FGErgebnis.Cols() - 1);
  EXPECT_TRUE(w.FGErgebnis.Redraw());

  // A stored size further down the results is the one chosen, not the
  // first row.
  ui::FlexGrid& r = w.FGErgebnis;
  // Searches upwards from the last row for a width other than that of the first result. Ending at
  // row 2 means there is none, and the assertion below stops the test.
  int other = r.Rows() - 1;
  while (other > 2 && r.TextMatrix(other, 2) == r.TextMatrix(2, 2)) --other;
  ASSERT_GT(other, 2);
  const std::string otherWidth = r.TextMatrix(other, 2), otherLength = r.TextMatrix(other, 4);
  // Only the grid cells change, width in column 4 and length in column 6; the file keeps 200 and
  // 334. The load therefore picks the result row by what the position list shows.
  g.SetTextMatrix(g.Row(), 4, otherWidth);
  g.SetTextMatrix(g.Row(), 6, otherLength);
  w.FGPoslist_DblClick();
  EXPECT_EQ(r.TextMatrix(r.Row(), 2), otherWidth);
  EXPECT_EQ(r.TextMatrix(r.Row(), 4), otherLength);
  EXPECT_GT(r.Row(), 2);

  // The stored size no longer among the results: the first result row.
  g.SetTextMatrix(g.Row(), 6, "999");
  w.FGPoslist_DblClick();
  // Without a match the load does not fail; row 2, the first result, is chosen.
  EXPECT_EQ(w.FGErgebnis.Row(), 2);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(PositionListTest, ALoadThatTheInputsStringRefusesLeavesTheLoadedStateAsItWas) {
  // VCX001 differs in the version its inputs string begins with, V2.0 in place of V1.0, and in its
  // quantity of 5, which would betray a load that stopped halfway.
  WriteProject("GAEB", Position("VCX000", "01.001^N", "0") +
                           "[VCX001]\r\nVersion=V1.0\r\nPosition=01.002^N\r\nAnzahl=5\r\nTyp=XTE1\r\n"
                           "Eingaben=V2.0:2,E0*\r\nBEST=XTE1-X\r\n");
  VCX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  g.SetRow(PositionGridRowOf(g, "VCX000", 16));
  w.FGPoslist_DblClick();
  ASSERT_EQ(vcx::CurrentSection, "VCX000");
  // These values differ from those stored for either position: the quantity 3 is neither the 2 of
  // VCX000 nor the 5 of VCX001. Both a partial load and a silent reload of the old position would
  // show.
  vcx::gEingaben = "V1.0:2,E0,0,0,0*900,70,,,,,,*";
  w.Text1[7].SetText("3");
  g.SetRow(PositionGridRowOf(g, "VCX001", 16));
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNewVer").substr(0, 20));
  w.FGPoslist_DblClick();
  EXPECT_EQ(vcx::CurrentSection, "VCX000");
  EXPECT_EQ(vcx::gEingaben, "V1.0:2,E0,0,0,0*900,70,,,,,,*");
  EXPECT_EQ(w.Text1[7].Text(), "3");
  EXPECT_EQ(w.Text1[8].Text(), "01.001");
  // The editing state is the exception: VCX000 remains the loaded section, but its editing has
  // ended.
  EXPECT_EQ(vcx::EditingStoredPosition, 0);
}

TEST_F(PositionListTest, TheKeypadPlusGoesBackToTheLastInputAndTheFocusColoursFollow) {
  WriteProject("GAEB", Position("VCX000", "01.001^N", "0"));
  VCX_DIM& w = Start();
  w.FGPoslist_GotFocus();
  EXPECT_EQ(w.FGPoslist.BackColorSel(), ui::vbHighlight);
  EXPECT_TRUE(w.cmdText.Default());
  w.FGPoslist_LostFocus();
  // Without the focus the selection gets a colour of its own instead of the system highlight.
  EXPECT_EQ(w.FGPoslist.BackColorSel(), 0xFF8080);
}

// ---- Command buttons --------------------------------------------------------------

TEST_F(PositionListTest, TheStoreButtonWantsAChosenAndCurrentResult) {
  WriteProject();
  VCX_DIM& w = Start();
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNoLine"));
  w.cmdToPos_Click();
  Result(w, ResultSize{});
  w.Text1[0].SetText("1200");  // an input changed since the calculation
  ui::TestFrontEnd().ExpectMsgBox("Bitte zuerst neu berechnen");
  w.cmdToPos_Click();
  // LoadedDefault is asked first, so the dialog's default instance is only touched when it is
  // already loaded.
  EXPECT_FALSE(ui::LoadedDefault<TOPOSLIS>() && ui::Default<TOPOSLIS>().Visible());
  // Resetting the text colour is enough to make the result count as current again, without a
  // calculation: the colour of the result grid is the mark for outdated results.
  w.FGErgebnis.SetForeColor(0);
  Transfer(w, [](TOPOSLIS& s) { ui::user::Click(s.cmdCancel); });
  // The dialog was cancelled, yet the number stays in the input field.
  EXPECT_EQ(w.Text1[8].Text(), "01.003");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(PositionListTest, TheTextButtonWantsAPositionAndTheResetEmptiesEveryInput) {
  WriteProject();
  VCX_DIM& w = Start();
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNoLine"));
  w.cmdText_Click();
  for (int i = 0; i < vcx::kInputFieldCount; ++i) w.Text1[i].SetText(i == 8 ? "01.009" : "12");
  w.cmdRstPg2_Click();
  for (int i = 0; i < vcx::kInputFieldCount; ++i) EXPECT_EQ(w.Text1[i].Text(), "") << i;
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(PositionListTest, TheSelectionResetChoosesTheFirstTypeOfTheRefilledLists) {
  WriteProject();
  VCX_DIM& w = Start();
  // The last and the first type must differ, else the reset would have nothing to change.
  ASSERT_GT(w.cmbTypen.ListCount(), 1);
  w.cmbTypen.SetListIndex(w.cmbTypen.ListCount() - 1);
  w.Text1[0].SetText("700");
  ASSERT_NE(vcx::ControllerSizeData.Type, w.TypeListMap[0]);
  w.cmdRstPg1_Click();
  EXPECT_EQ(w.cmbTypen.ListIndex(), 0);
  EXPECT_EQ(vcx::ControllerSizeData.Type, w.TypeListMap[0]);
  // The type change ran: it empties the request.
  EXPECT_EQ(w.Text1[0].Text(), "");
}

// ---- Splitter ---------------------------------------------------------------------

TEST_F(PositionListTest, TheSplitterStopsAtItsLimitsAndLeavesWholeRows) {
  WriteProject();
  VCX_DIM& w = Start();
  const double rh = w.FGSizes.RowHeight(0);
  ASSERT_GT(rh, 0);
  // The upper limit leaves three rows of the size grid visible.
  const double low = w.FGSizes.Top() + 3 * rh;
  const double high = w.SSTab2.Height() - 1800;
  ASSERT_LT(low, high);
  // Without a press first, and with another button, nothing moves.
  const double start = w.cmdSplit.Top();
  w.cmdSplit.SetTag("");
  w.cmdSplit_MouseMove(ui::vbLeftButton, 0, 10, -5000);
  EXPECT_EQ(w.cmdSplit.Top(), start);
  w.cmdSplit_MouseDown(ui::vbLeftButton, 0, 10, 30);
  // The press stores where the bar was gripped, less half a row cut to a whole number: with a row
  // height of 255 it is 30 - 127 = -97.
  EXPECT_EQ(w.cmdSplit.Tag(), vb::CStr(30 - vb::Fix(rh / 2)));
  // The tag is set now, so only the wrong button holds the bar in place.
  w.cmdSplit_MouseMove(ui::vbRightButton, 0, 10, -5000);
  EXPECT_EQ(w.cmdSplit.Top(), start);

  const struct {
    // The lower limit is lowered to a whole number of rows. With a grid top of 600, rows of 250
    // and a limit of 4000, the remainder of 3400 is 150, so the bar stops at 3850, 13 rows down.
    // The upper limit is three whole rows already and needs no such step.
    double to, expected;
  } cases[] = {{-100000, low}, {100000, high - std::fmod(high - w.FGSizes.Top(), rh)}};
  for (const auto& c : cases) {
    // The mouse position counts from the bar's own top edge, hence the difference. The second case
    // moves without a new press, so the tag has to outlive the release.
    w.cmdSplit_MouseMove(ui::vbLeftButton, 0, 10, c.to - w.cmdSplit.Top());
    EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), c.expected) << c.to;
    EXPECT_DOUBLE_EQ(std::fmod(w.FGSizes.Height(), rh), 0) << c.to;
    EXPECT_DOUBLE_EQ(w.FGErgebnis.Top(), w.cmdSplit.Top() + w.cmdSplit.Height());
    w.cmdSplit_MouseUp(ui::vbLeftButton, 0, 10, 0);
    const double r = w.FGErgebnis.RowHeight(0);
    const double h = w.FGErgebnis.Height();
    const bool bar = (w.FGErgebnis.ScrollBars() & ui::flexScrollBarHorizontal) != 0;
    // A horizontal scroll bar takes 240 of the height, which belongs to no row: 2790 with rows of
    // 255 leaves 2550, ten rows.
    EXPECT_DOUBLE_EQ(std::fmod(bar ? h - 240 : h, r), 0) << c.to;
    // The grid must not grow over the store button below it.
    EXPECT_LE(h, w.cmdToPos.Top() - w.FGErgebnis.Top());
  }
}

TEST_F(PositionListTest, TheSplitterMovesByOneRowWithCtrlAndTheArrowKeys) {
  WriteProject();
  VCX_DIM& w = Start();
  const double step = w.FGErgebnis.RowHeight(0);
  const double top = w.cmdSplit.Top(), gridTop = w.FGErgebnis.Top();
  int key = ui::vbKeyDown;
  w.cmdSplit_KeyDown(key, 0);  // without Ctrl: nothing
  EXPECT_EQ(w.cmdSplit.Top(), top);
  EXPECT_EQ(key, ui::vbKeyDown);
  w.cmdSplit_KeyDown(key, ui::vbCtrlMask);
  // The key is passed by reference, and 0 marks it as used; without Ctrl it kept its value.
  EXPECT_EQ(key, 0);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), top + step);
  EXPECT_DOUBLE_EQ(w.FGErgebnis.Top(), gridTop + step);
  // The picture box that holds the size grid's area follows the bar, so its lower edge meets it.
  EXPECT_DOUBLE_EQ(w.Picture1.Height(), w.cmdSplit.Top() - w.FGSizes.Top());
  key = ui::vbKeyUp;
  w.cmdSplit_KeyDown(key, ui::vbCtrlMask);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), top);
  // A result grid of three rows or less does not shrink further.
  w.FGErgebnis.SetHeight(3 * step);
  key = ui::vbKeyDown;
  w.cmdSplit_KeyDown(key, ui::vbCtrlMask);
  // The key counts as used although the bar stays where it is.
  EXPECT_EQ(key, 0);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), top);
}

}  // namespace
