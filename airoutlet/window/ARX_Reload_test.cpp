// A stored position loaded back: the row it was stored from is selected
// again, so that storing it again unchanged keeps it as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/store_testutil.h"
#include "foundation/modIniIO.h"
#include "foundation/modRAL_Farben.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

class ArxReloadTest : public ArxTest {
 protected:

  // Raum 6 x 5 x 3 m with 2 x 2 outlets at 5 air changes, calculated;
  // `choose` picks on the first page what the grid holds beforehand.
  ARX& RoomCalculated(const std::function<void(ARX&)>& choose = {}) {
    ARX& w = Start();
    if (choose) choose(w);
    ui::user::ClickTab(w.SSTab2, 1);
    testsupport::TypeOver(w.Text2[0], "6");
    testsupport::TypeOver(w.Text2[1], "5");
    testsupport::TypeOver(w.Text2[2], "3");
    ui::user::PressKey(w.Text2[2], ui::vbKeyTab);
    testsupport::TypeOver(w.Text2[4], "2");
    testsupport::TypeOver(w.Text2[5], "2");
    testsupport::TypeOver(w.Text2[6], "5");
    ui::user::ClickTab(w.SSTab2, 2);
    ui::user::Click(w.cmdCALC);
    return w;
  }

  // The room calculated, its row XA2Q0-160-ST-L- stored as a new position
  // (ARX001), and the window closed.
  void StoreAnXa2RowAndClose();

  // The program started again, as after a restart, on its position list.
  ARX& StartAgainOnThePositionList() {
    ResetCalcState();
    OutletOptions = {};
    ARX& w = Start();
    ui::user::ClickTab(w.SSTab1, 1);
    return w;
  }
};

// The row of the grid whose order code is `code`, or -1.
int RowOf(ui::FlexGrid& g, const std::string& code) {
  for (int r = 2; r < g.Rows(); ++r)
    if (g.TextMatrix(r, rcBest) == code) return r;
  return -1;
}

// The list row of a section, or -1.
int ListRowOf(ui::FlexGrid& list, const std::string& section) {
  for (int r = list.FixedRows(); r < list.Rows(); ++r)
    if (list.TextMatrix(r, 29) == section) return r;
  return -1;
}

// F5 with the store window answered by its kind's button for a new number,
// or Yes to the question whether the loaded position is to be replaced.
void StoreWithF5(ARX& w, bool replacing) {
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [replacing](ui::Form& f) {
    auto& s = static_cast<TOPOSLIS&>(f);
    if (replacing) ui::TestFrontEnd().ExpectMsgBox("ErrPosUsed", ui::vbYes);
    ui::user::PressKey(s.cmdNorm, ui::vbKeyReturn);
  });
  ui::user::PressKey(w, ui::vbKeyF1 + 4);
}

void ArxReloadTest::StoreAnXa2RowAndClose() {
  ARX& first = RoomCalculated();
  const int row = RowOf(first.FGErgebnis, "XA2Q0-160-ST-L-");
  ASSERT_GE(row, 2);
  ui::user::ClickCell(first.FGErgebnis, row, rcBest);
  StoreWithF5(first, false);
  ui::Unload(first);
}

// A row that is not the first of its grid, stored and loaded again: the
// load selects it (not the grid's first row), and storing it again changes
// nothing of its section.
TEST_F(ArxReloadTest, ALoadedPositionSelectsItsOwnRowAndIsStoredAgainAsItWas) {
  ARX& w = RoomCalculated();
  std::set<std::string> seen;
  for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r) seen.insert(w.FGPosList.TextMatrix(r, 29));
  for (const char* code : {"XA2Q0-160-ST-L-", "XA2Q0-315-ST-RK-", "XCQ0-325-325-S1-ML-K2-100-L-VK-",
                           "XA2Q0-200-ST-K4-160-L-VK-", "XBQ0-325-325-ST-K1-160-L-VK-"}) {
    SCOPED_TRACE(code);
    ui::user::ClickTab(w.SSTab1, 0);
    const int row = RowOf(w.FGErgebnis, code);
    ASSERT_GE(row, 2);
    const std::string price = w.FGErgebnis.TextMatrix(row, rcPreis);
    ui::user::ClickCell(w.FGErgebnis, row, rcBest);
    StoreWithF5(w, false);
    std::string section;
    for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r)
      if (seen.insert(w.FGPosList.TextMatrix(r, 29)).second) section = w.FGPosList.TextMatrix(r, 29);
    ASSERT_FALSE(section.empty());
    ASSERT_EQ(IniGetValue(section, "BEST", "", 0, project), code);
    const std::string stored = IniGetSection(section, project);

    ui::user::ClickTab(w.SSTab1, 1);
    ui::user::DblClickCell(w.FGPosList, ListRowOf(w.FGPosList, section), 5);
    ASSERT_GE(w.FGErgebnis.Row(), 2);
    EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcBest), code);
    EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcPreis), price);
    const int positions = w.FGPosList.Rows();
    StoreWithF5(w, true);
    EXPECT_EQ(IniGetSection(section, project), stored);
    EXPECT_EQ(w.FGPosList.Rows(), positions) << "no second copy";
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::TestFrontEnd().Reset();
  }
}

// Another program stores a position a few seconds after the load: the
// list is read again before the store, and the store still asks for the
// loaded position and replaces it, not a second copy beside it.
TEST_F(ArxReloadTest, ALoadedPositionStoredAfterAnotherProgramWroteTheProjectReplacesItself) {
  ARX& w = RoomCalculated();
  const int row = RowOf(w.FGErgebnis, "XA2Q0-160-ST-L-");
  ASSERT_GE(row, 2);
  ui::user::ClickCell(w.FGErgebnis, row, rcBest);
  StoreWithF5(w, false);
  const std::string section = "ARX001";
  ASSERT_EQ(IniGetValue(section, "BEST", "", 0, project), "XA2Q0-160-ST-L-");
  const std::string stored = IniGetSection(section, project);
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::DblClickCell(w.FGPosList, ListRowOf(w.FGPosList, section), 5);

  IniEngine other;
  other.IniPutSection("FDXD001", "Version=V1.0\r\nPosition=01.009^N\r\nAnzahl=1\r\nBEST=FDX-K90\r\nSORT=0",
                      project);
  ASSERT_TRUE(other.gIniFlush(project));
  std::filesystem::last_write_time(project, std::filesystem::last_write_time(project) + std::chrono::seconds(3));
  const int positions = w.FGPosList.Rows() + 1;  // the other program's

  StoreWithF5(w, true);
  EXPECT_EQ(IniGetSection(section, project), stored);
  EXPECT_EQ(IniGetSection("ARX002", project), "");
  EXPECT_EQ(w.FGPosList.Rows(), positions);
  EXPECT_EQ(w.FGPosList.TextMatrix(w.FGPosList.Row(), 29), section) << "the highlight stays on the loaded position";
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// A stored row that the new calculation does not give (here its neck, as
// an edited or older file may hold it): the load says so and selects no
// row, so that F5 stores no other article under the position's number.
TEST_F(ArxReloadTest, AStoredRowTheCalculationDoesNotGiveIsNamedAndNothingIsSelected) {
  ASSERT_NO_FATAL_FAILURE(StoreAnXa2RowAndClose());
  ASSERT_EQ(IniGetValue("ARX001", "BEST", "", 0, project), "XA2Q0-160-ST-L-");
  IniPutValue("ARX001", "DN", "999", project);
  gIniFlush(project);
  const std::string stored = IniGetSection("ARX001", project);
  ARX& w = StartAgainOnThePositionList();
  const int listed = ListRowOf(w.FGPosList, "ARX001");
  ASSERT_GE(listed, w.FGPosList.FixedRows());
  ui::TestFrontEnd().ExpectMsgBox("txtRowNotFound");
  ui::user::DblClickCell(w.FGPosList, listed, 5);
  EXPECT_GE(w.FGErgebnis.Rows(), 3);
  EXPECT_EQ(w.FGErgebnis.Row(), 1);
  ui::TestFrontEnd().ExpectMsgBox("txtNoLine");
  ui::user::PressKey(w, ui::vbKeyF1 + 4);
  EXPECT_EQ(IniGetSection("ARX001", project), stored);
}

// Outlet counts that no box takes, as an edited or damaged file may bring
// them: the calculation of the loaded position refuses them with the
// count box's range, and no other row is selected in the stored one's place.
TEST_F(ArxReloadTest, LoadedOutletCountsBeyondTheirRangeAreRefusedWithTheRange) {
  ASSERT_NO_FATAL_FAILURE(StoreAnXa2RowAndClose());
  const std::string inputs = IniGetValue("ARX001", "Eingaben", "", 0, project);
  const std::string room = ",6,5,3,,2,2,5,";
  ASSERT_NE(inputs.find(room), std::string::npos) << inputs;
  IniPutValue("ARX001", "Eingaben", vb::Replace(inputs, room, ",6,5,3,,646,4587191,5,"), project);
  gIniFlush(project);
  ARX& w = StartAgainOnThePositionList();
  const int listed = ListRowOf(w.FGPosList, "ARX001");
  ASSERT_GE(listed, w.FGPosList.FixedRows());
  ui::TestFrontEnd().ExpectMsgBox("Zulässig sind 1 bis 20.");
  ui::user::DblClickCell(w.FGPosList, listed, 5);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(w.SSTab2.Tab(), 1);
}

// XA2 alone, front plate "FL" in RAL 1005: the loaded XA2Q0-160-FL1005-L-
// comes back as itself with its price, not as the first row of its grid.
TEST_F(ArxReloadTest, AnXa2AloneWithARalFrontComesBackAsItself) {
  ARX& w = RoomCalculated([](ARX& w) {
    ui::user::ClickTab(w.SSTab2, 0);
    // A click on a type of the list takes it out of the selection.
    for (int i = 0; i < w.List1.ListCount(); ++i)
      if (w.List1.List(i) != "XA2" && w.List1.Selected(i)) ui::user::SelectItem(w.List1, i);
    for (int i = 0; i < w.cboSoFarb.ListCount(); ++i)
      if (w.cboSoFarb.ItemData(i) == 5) ui::user::SelectItem(w.cboSoFarb, i);
    for (int i = 1; i <= w.imgCmbRAL.ItemCount() && i <= static_cast<int>(RalTable.size()); ++i)
      if (RalTable[static_cast<size_t>(i - 1)].Number == 1005) ui::user::SelectItem(w.imgCmbRAL, i);
  });
  const std::string code = "XA2Q0-160-FL1005-L-";
  const int row = RowOf(w.FGErgebnis, code);
  ASSERT_GT(row, 2);
  const std::string price = w.FGErgebnis.TextMatrix(row, rcPreis);
  ui::user::ClickCell(w.FGErgebnis, row, rcBest);
  StoreWithF5(w, false);
  ASSERT_EQ(IniGetValue("ARX001", "BEST", "", 0, project), code);
  const std::string stored = IniGetSection("ARX001", project);
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::DblClickCell(w.FGPosList, ListRowOf(w.FGPosList, "ARX001"), 5);
  ASSERT_GE(w.FGErgebnis.Row(), 2);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcBest), code);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcPreis), price);
  // The grid shows what a calculation shows: the count and the total.
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcNum), "4");
  StoreWithF5(w, true);
  EXPECT_EQ(IniGetSection("ARX001", project), stored);
}

}  // namespace
