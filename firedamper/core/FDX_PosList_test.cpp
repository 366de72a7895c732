#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/core/clsInterOp.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/installation/frmZUBEH.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "foundation/store_testutil.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "platform/forms_input.h"

namespace {

class FdxPosListTest : public FdxTest {
 protected:
  // An empty project opened through the automation class, with a request
  // for 2000 m³/h under the number 01.001.
  static FDX_DIM& EmptyProjectWithARequest(fdx::clsInterOp& c, const std::string& file) {
    std::filesystem::copy_file(TESTDATA_DIR "/LEER.VYD", file);
    c.OpenFile(file);
    FDX_DIM& w = *ui::LoadedDefault<FDX_DIM>();
    c.NewOptimization(2000, 0, 0, "01.001", 0, 0, 0);
    return w;
  }
  static int RowOf(ui::FlexGrid& g, const std::string& section) {
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
      if (g.TextMatrix(r, 17) == section) return r;
    return -1;
  }
};

TEST_F(FdxPosListTest, ARowOfAnotherProgramIsNotLoaded) {
  FDX_DIM& w = Start();
  const int r = RowOf(w.FGPoslist, "ARX000");
  ASSERT_GE(r, 0);
  CurrentSection = "before";
  CurrentEingaben = "kept";
  PositionLoaded = 0;
  w.FGPoslist.SetRow(r);
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("txtNotHere"));
  w.FGPoslist_DblClick();
  EXPECT_EQ(CurrentSection, "before");
  EXPECT_EQ(CurrentEingaben, "kept");
  EXPECT_EQ(PositionLoaded, 0);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
  CurrentSection.clear();
  CurrentEingaben.clear();
}

TEST_F(FdxPosListTest, ALoadThatRestoresNothingLeavesNoPositionBehindTheWindow) {
  FDX_DIM& w = Start();
  const int r = RowOf(w.FGPoslist, "FDXD000");
  ASSERT_GE(r, 0);
  w.FGPoslist.SetRow(r);
  ui::TestFrontEnd().ExpectMsgBox("");  // the fixture's string is of no known version
  w.FGPoslist_DblClick();
  EXPECT_EQ(CurrentSection, "");
  EXPECT_EQ(PositionLoaded, 0);
}

// A stored wall thickness beyond what its box holds (here beyond 32 bits)
// is no thickness this program wrote: the position is refused with the
// reason named, and no stored text reaches the box (before, its handler
// read it with runtime error 6).
TEST_F(FdxPosListTest, AStoredWallThicknessBeyondItsBoxIsRefusedWithItsReason) {
  IniPutSection("FDXD009", "Version=V1.0\r\nPosition=01.099^N\r\nAnzahl=1\r\nBEST=X\r\nPrei1=1.00\r\nPreis=1.00\r\n"
                "Eingaben=V1.0:0,0,25,0:0,7777777777", project);
  gIniFlush(project);
  FDX_DIM& w = Start();
  const int r = RowOf(w.FGPoslist, "FDXD009");
  ASSERT_GE(r, 0);
  w.FGPoslist.SetRow(r);
  ui::TestFrontEnd().ExpectMsgBox("die gespeicherte Wanddicke \"7777777777\"");
  EXPECT_NO_THROW(w.FGPoslist_DblClick());
  EXPECT_EQ(CurrentSection, "");
  EXPECT_EQ(PositionLoaded, 0);
  EXPECT_NE(w.txtWaDi.Text(), "7777777777");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(FdxPosListTest, ANewRequestForgetsTheLoadedPosition) {
  FDX_DIM& w = Start();
  CurrentSection = "FDXD000";
  PositionLoaded = -1;
  w.NeueOptimierung();
  EXPECT_EQ(CurrentSection, "");
  EXPECT_EQ(PositionLoaded, 0);
  EXPECT_EQ(w.SSTab1.Tab(), 0);
}

// A request calculated and stored through the automation class, another
// request, then a double click on the stored row.
TEST_F(FdxPosListTest, ADoubleClickRestoresRecalculatesAndSelectsTheStoredSize) {
  const std::string file = dir / "LEER.VYD";
  fdx::clsInterOp c;
  FDX_DIM& w = EmptyProjectWithARequest(c, file);
  c.StartOptimization();
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 3);
  const int stored = g.Rows() - 1;  // not the first row: the load has to find it
  g.SetRow(stored);
  w.FGErgebnis_SelChange();
  const std::string b = g.TextMatrix(stored, 2), h = g.TextMatrix(stored, 3), l = g.TextMatrix(stored, 4);
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) { ui::user::Click(static_cast<fdx::TOPOSLIS&>(f).cmdNorm); });
  w.cmdToPos_Click();
  const int r = RowOf(w.FGPoslist, "FDXD000");
  ASSERT_GE(r, 0);

  c.NewOptimization(500, 0, 0, "", 0, 0, 0);
  EXPECT_EQ(w.Text1[0].Text(), "500");
  w.FGPoslist.SetRow(r);
  w.FGPoslist_DblClick();
  EXPECT_EQ(w.Text1[0].Text(), "2000");
  EXPECT_EQ(w.Text1[11].Text(), "01.001");
  EXPECT_EQ(CurrentSection, "FDXD000");
  EXPECT_NE(PositionLoaded, 0);
  EXPECT_NE(EditingStoredPosition, 0);
  EXPECT_EQ(g.ForeColor(), 0);
  ASSERT_GE(g.Row(), 2);
  EXPECT_EQ(g.TextMatrix(g.Row(), 2), b);
  EXPECT_EQ(g.TextMatrix(g.Row(), 3), h);
  EXPECT_EQ(g.TextMatrix(g.Row(), 4), l);
  EXPECT_EQ(w.FGSizes.TextMatrix(0, w.FGSizes.Col()), b);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());

  // The stored size gone from the list: row 2 becomes current.
  w.FGPoslist.SetTextMatrix(r, 4, "1");
  w.FGPoslist_DblClick();
  EXPECT_EQ(g.Row(), 2);
  CurrentSection.clear();
}

// A comma typed into a box stays a comma there and comes back with the
// loaded position; the file keeps the point in its values and in the
// inputs string, and the position list read back from it shows the comma.
TEST_F(FdxPosListTest, ATypedDecimalCommaStaysInItsBoxAndTheListShowsTheCommaWhileTheFileKeepsThePoint) {
  const std::string file = dir / "LEER.VYD";
  fdx::clsInterOp c;
  FDX_DIM& w = EmptyProjectWithARequest(c, file);
  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::Focus(w.Text1[1]);
  ui::user::Type(w.Text1[1], "15,5");
  EXPECT_EQ(w.Text1[1].Text(), "15,5");
  ui::user::Type(w.Text1[1], ".");  // a second mark is refused
  EXPECT_EQ(w.Text1[1].Text(), "15,5");
  c.StartOptimization();
  EXPECT_EQ(w.Text1[1].Text(), "15,5");
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  const std::string shownDrop = g.TextMatrix(g.Row(), 6), shownVelocity = g.TextMatrix(g.Row(), 8);
  ASSERT_NE(shownVelocity.find(','), std::string::npos) << shownVelocity;
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) { ui::user::Click(static_cast<fdx::TOPOSLIS&>(f).cmdNorm); });
  w.cmdToPos_Click();
  EXPECT_EQ(IniGetValue("FDXD000", "dP", "", 0, file), vb::Replace(shownDrop, ",", "."));
  EXPECT_EQ(IniGetValue("FDXD000", "v0", "", 0, file), vb::Replace(shownVelocity, ",", "."));
  EXPECT_NE(IniGetValue("FDXD000", "Eingaben", "", 0, file).find(",15.5,"), std::string::npos);
  const int r = RowOf(w.FGPoslist, "FDXD000");
  ASSERT_GE(r, 0);
  EXPECT_EQ(w.FGPoslist.TextMatrix(r, 7), shownDrop);
  EXPECT_EQ(w.FGPoslist.TextMatrix(r, 9), shownVelocity);

  c.NewOptimization(500, 0, 0, "", 0, 0, 0);
  EXPECT_EQ(w.Text1[1].Text(), "");
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::DblClickCell(w.FGPoslist, r, 0);
  EXPECT_EQ(w.Text1[1].Text(), "15,5");
  EXPECT_EQ(g.TextMatrix(g.Row(), 8), shownVelocity);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
  CurrentSection.clear();
}

TEST_F(FdxPosListTest, ADropUnderFreeNumberingRenumbersOnlyTheChangedKeys) {
  FDX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  ASSERT_EQ(g.Rows(), g.FixedRows() + 2);
  const int fixed = g.FixedRows();
  // One key already right, one out of sequence.
  g.SetTextMatrix(fixed, 16, "7");
  g.SetTextMatrix(fixed + 1, 16, "0");
  const std::string first = g.TextMatrix(fixed, 17), second = g.TextMatrix(fixed + 1, 17);
  IniPutValue(first, "SORT", "7", gProjectFile);
  IniPutValue(second, "SORT", "keep", gProjectFile);  // a changed key would be overwritten
  g.SetTag(std::to_string(fixed + 1));
  w.DragStartFileTime = gProjectFileTime;
  gProjectFileTime = os::FileDateTime(gProjectFile);
  w.DragStartFileTime = gProjectFileTime;
  w.FGPoslist_DragDrop(w.txtDrag, 0, 0);  // over the caption row: no move
  EXPECT_EQ(g.TextMatrix(fixed, 16), "0");
  EXPECT_EQ(g.TextMatrix(fixed + 1, 16), "1");
  EXPECT_EQ(IniGetValue(first, "SORT", "", 0, gProjectFile), "0");
  EXPECT_EQ(IniGetValue(second, "SORT", "", 0, gProjectFile), "1");
  EXPECT_EQ(g.Tag(), "");
  EXPECT_FALSE(w.txtDrag.Visible());
}

TEST_F(FdxPosListTest, ADropAfterAnotherProgramWroteTheFileWritesNothing) {
  FDX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  const int fixed = g.FixedRows();
  g.SetTextMatrix(fixed, 16, "5");
  const std::string first = g.TextMatrix(fixed, 17);
  const std::string before = IniGetValue(first, "SORT", "", 0, gProjectFile);
  g.SetTag(std::to_string(fixed));
  w.DragStartFileTime = gProjectFileTime - 1;
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("txtSortKo"));
  w.FGPoslist_DragDrop(w.txtDrag, 0, 0);
  EXPECT_EQ(IniGetValue(first, "SORT", "", 0, gProjectFile), before);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(FdxPosListTest, ANewRequestOfTheAutomationStartsFromEmptyPages) {
  FDX_DIM& w = Start();
  fdx::clsInterOp c;
  c.NewOptimization(2000, 0, 0, "7", -400, 300, 0);
  c.StartOptimization();
  ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
  w.SSTab1.SetTab(2);
  w.Text1[5].SetText("30");
  for (int twice = 0; twice < 2; ++twice) {
    c.NewOptimization(500, 0, 0, "", 0, 0, 0);
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_EQ(w.Text1[0].Text(), "500");
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) EXPECT_EQ(w.Text1[i].Text(), "") << i;
    EXPECT_EQ(w.cmbGruppe.ListIndex(), 0);
    EXPECT_NE(w.FGErgebnis.ForeColor(), 0);  // the shown results are outdated
    EXPECT_NE(DamperSelection.InputsChanged, 0);
    EXPECT_EQ(CurrentSection, "");
  }
}

// The demo's fire damper position, loaded by a double click and stored
// again unchanged (Speichern, Normal, Yes to the number in use), keeps its
// section as it was.
TEST_F(FdxPosListTest, TheDemoDamperLoadedAndStoredAgainUnchangedStaysAsItWas) {
  std::filesystem::copy_file(SUITE_DATA_DIR "/DEMO.VYD", project, std::filesystem::copy_options::overwrite_existing);
  IniReload(project);
  FDX_DIM& w = Start();
  const std::string section = "FDXD000";
  const std::string before = IniGetSection(section, project);
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(IniGetValue(section, "Position", "", 0, project), "01.003^N");
  ui::user::ClickTab(w.SSTab2, 1);
  const int r = RowOf(w.FGPoslist, section);
  ASSERT_GE(r, 0);
  ui::user::DblClickCell(w.FGPoslist, r, 0);
  ASSERT_EQ(CurrentSection, section);
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    ui::TestFrontEnd().ExpectMsgBox(LngText("ErrPosUsed").substr(0, 20), ui::vbOK);
    ui::user::Click(static_cast<fdx::TOPOSLIS&>(f).cmdNorm);
  });
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.cmdToPos);
  EXPECT_EQ(IniGetSection(section, project), before);
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
  CurrentSection.clear();
}

// The demo's accessory position (an extension), loaded by a double click,
// stored again from its row of the accessories dialog unchanged (OK to the
// number in use) and the dialog closed with OK, keeps its section as it was.
TEST_F(FdxPosListTest, TheDemoAccessoryLoadedAndStoredAgainUnchangedStaysAsItWas) {
  std::filesystem::copy_file(SUITE_DATA_DIR "/DEMO.VYD", project, std::filesystem::copy_options::overwrite_existing);
  IniReload(project);
  FDX_DIM& w = Start();
  const std::string section = "FDXD001";
  const std::string before = IniGetSection(section, project);
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(IniGetValue(section, "Position", "", 0, project), "01.005^N");
  ui::user::ClickTab(w.SSTab2, 1);
  const int r = RowOf(w.FGPoslist, section);
  ASSERT_GE(r, 0);
  bool opened = false;
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
    opened = true;
    auto& z = static_cast<fdx::frmZUBEH&>(f);
    EXPECT_EQ(z.txtPos.Text(), "01.005");
    const int row = z.RowOfKind[40];
    ASSERT_GE(row, 0);
    EXPECT_EQ(z.txtANZ[row].Text(), "1");
    ui::TestFrontEnd().ExpectMsgBox(LngText("ErrPosUsed").substr(0, 20), ui::vbOK);
    ui::user::Click(z.cmdSave[row]);
    ui::user::Click(z.cmdDone);
  });
  ui::user::DblClickCell(w.FGPoslist, r, 0);
  EXPECT_TRUE(opened);
  EXPECT_EQ(IniGetSection(section, project), before);
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
  CurrentSection.clear();
  CurrentEinga2.clear();
}

// An accessory position stored beside the damper positions: its dialog
// opens on it and the damper window is not recalculated.
TEST_F(FdxPosListTest, AnAccessoryPositionOpensTheAccessoriesDialogAndCalculatesNothing) {
  FDX_DIM& w = Start();
  const char* accessory =
      "\r\n[FDXD009]\r\nVersion=V1.0\r\nPosition=01.009^N\r\nAnzahl=1\r\nTyp=Verl.\r\nBM=400\r\nHm=200\r\n"
      "Einga2=0:0::,400,500,200,*40:1,41:0,42:0,43:0,44:0,47:0,48:0,49:0,85:0,86:0,88:0,89:0,*40\r\n"
      "Eingaben=V1.0:0,0,24,0:0:0:0,100,90:K01,0,0,0,0,0,0,1,1,0,*,-1,0,0,0,0,0,0,2,50,*2000,,,,,,400=,300,,,*\r\n"
      "BEST=Verl.-400-200\r\nSORT=9\r\n";
  std::ofstream(project, std::ios::binary | std::ios::app) << accessory;
  IniReload(gProjectFile);
  LoadPositionList();
  const int r = RowOf(w.FGPoslist, "FDXD009");
  ASSERT_GE(r, 0);
  EditingStoredPosition = 0;
  ui::user::ClickTab(w.SSTab2, 1);
  bool opened = false;
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
    opened = true;
    EXPECT_EQ(CurrentSection, "FDXD009");
    static_cast<fdx::frmZUBEH&>(f).cmdDone_Click();
  });
  ui::user::DblClickCell(w.FGPoslist, r, 0);
  EXPECT_TRUE(opened);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2) << "no calculation";
  EXPECT_NE(w.SSTab1.Tab(), 2);
  EXPECT_EQ(EditingStoredPosition, 0);
  EXPECT_EQ(CurrentSection, "");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(FdxPosListTest, ASelectedRowShowsItsOrderCodeAndIsSelectedWhole) {
  FDX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    const std::string section = g.TextMatrix(r, 17);
    SCOPED_TRACE(section);
    EditingStoredPosition = -1;
    g.SetRow(r);
    g.SetCol(3);
    EXPECT_EQ(w.lblStatus.Caption(), IniGetValue(section, "BEST", "", 0, gProjectFile));
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.ColSel(), g.Cols() - 1);
    EXPECT_EQ(EditingStoredPosition, 0);
  }
}

TEST_F(FdxPosListTest, ARowIsDraggedOnlyUnderFreeNumberingAndLeavingTheListDropsNothing) {
  FDX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  const int row = g.FixedRows();
  const double rh = g.RowHeight(0);
  const double y = rh * row + rh / 2;
  ui::user::ClickTab(w.SSTab2, 1);
  for (const char* sort : {"GAEB", "FREI"}) {
    SCOPED_TRACE(sort);
    IniPutValue("ABOUT", "SortTyp", sort, gProjectFile);
    gIniFlush(gProjectFile);
    g.SetTag("");
    ui::user::MouseMove(g, ui::vbLeftButton, 0, 100, y);
    const bool free = std::string(sort) == "FREI";
    EXPECT_EQ(g.Tag(), free ? std::to_string(g.MouseRow()) : "");
    EXPECT_EQ(w.txtDrag.Visible(), free);
    EXPECT_EQ(g.Redraw(), !free);
  }
  EXPECT_DOUBLE_EQ(w.txtDrag.Width(), g.Width());
  EXPECT_DOUBLE_EQ(w.txtDrag.Height(), vb::CLng(rh));

  // Scrolling while dragging shows the list and switches the redraw off again.
  g.SetCol(2);
  w.FGPoslist_Scroll();
  EXPECT_FALSE(g.Redraw());
  EXPECT_EQ(g.Col(), 0);

  // Out of the list: nothing is dropped, the list draws again.
  w.FGPoslist_DragOver(w.txtDrag, 0, 0, ui::vbLeave);
  EXPECT_EQ(g.Tag(), "");
  EXPECT_TRUE(g.Redraw());
  EXPECT_FALSE(w.txtDrag.Visible());

  // Anything else dragged over the list shows it cannot be dropped there.
  w.FGPoslist_DragOver(w.cmdText, 0, 0, ui::vbEnter);
  EXPECT_EQ(w.cmdText.MousePointer(), 12);
  w.FGPoslist_DragOver(w.cmdText, 0, 0, ui::vbLeave);
  EXPECT_EQ(w.cmdText.MousePointer(), 0);
}

// A project file that cannot be looked at is tried again at every tick;
// a change is read once.
TEST_F(FdxPosListTest, TheTimerRetriesAFileItCouldNotSeeAndReloadsOncePerChange) {
  namespace fs = std::filesystem;
  FDX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  const int rows = g.Rows();
  storetest::AnotherProgramAppends(
      project, "\r\n[VCXD000]\r\nVersion=V1.0\r\nPosition=01.093^N\r\nAnzahl=1\r\nBEST=VCX-200\r\nSORT=93\r\n");
  // Gone while the other program replaces it: nothing now, the next
  // ticks try again.
  fs::rename(project, project + ".away");
  w.Timer1_Timer();
  w.Timer1_Timer();
  EXPECT_EQ(g.Rows(), rows);
  fs::rename(project + ".away", project);
  w.Timer1_Timer();
  ASSERT_EQ(g.Rows(), rows + 1);
  g.SetTextMatrix(g.FixedRows(), 2, "marked");
  w.Timer1_Timer();
  EXPECT_EQ(g.TextMatrix(g.FixedRows(), 2), "marked") << "the list was read again";
}

}  // namespace
