// The position list of the volume flow controller program on a project
// with positions of three programs: its own columns, prefix and position
// field come from its program context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmCSVEx.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "foundation/test_program.h"
#include "platform/forms_input.h"
#include "platform/os_testutil.h"
#include "platform/scripted_frontend.h"

namespace {

using testprog::Main;
using Cells = std::vector<std::string>;

class FlowControllerPositionListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project = testprog::CopyFixture(dir.path(), "flow_controller_three_programs.vyd");
    testprog::InstallFlowControllerProgram(project);
  }
  void TearDown() override {
    IniReload(project);
    testprog::UninstallProgram();
    SetLanguage("", "");
  }

  static ui::FlexGrid& Grid() { return Main().FGPoslist; }
  static Cells Row(int r) {
    Cells cells;
    for (int c = 0; c < Grid().Cols(); ++c) cells.push_back(Grid().TextMatrix(r, c));
    return cells;
  }
  static int RowOf(const std::string& section) {
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
      if (Grid().TextMatrix(r, 16) == section) return r;
    ADD_FAILURE() << section << " is not in the list";
    return -1;
  }

  ostest::TempDir dir;
  std::string project;
};

TEST_F(FlowControllerPositionListTest, OwnRowsShowTheirValueKeysOthersAreGreyed) {
  Main().Show();
  ASSERT_EQ(Grid().Cols(), 17);
  ASSERT_EQ(Grid().Rows(), 6);  // two fixed rows, four positions; the text section is no row
  EXPECT_EQ(Main().Name(), "VCX_DIM");
  // Position number order; the own V1.0 row with Anzahl to kg in columns 2
  // to 12, the unit price (Preis / Anzahl) in 13, Preis in 14.
  EXPECT_EQ(Row(2), (Cells{"01.010", "N", "2", "XT1", "200", "0", "334", "100", "52", "38", "5,0", "565", "2",
                           "250,50", "501,00", "0", "VCX000"}));
  EXPECT_EQ(Row(3), (Cells{"01.020", "A", "3", "FK90", "", "", "", "", "", "", "", "", "", "100,00", "300,00", "1",
                           "FDXD000"}));
  // Kinds a and E show no total.
  EXPECT_EQ(Row(4), (Cells{"01.030", "a", "1", "WSG", "", "", "", "", "", "", "", "", "", "617,25", "", "2",
                           "LVX000"}));
  // An own row of another version: only the common columns (and, being
  // the program's own, not greyed).
  EXPECT_EQ(Row(5), (Cells{"02.000", "E", "4", "XN2", "", "", "", "", "", "", "", "", "", "80,00", "", "3",
                           "VCX001"}));
  for (int c = 0; c < Grid().Cols(); ++c) {
    EXPECT_EQ(Grid().Cell(RowOf("VCX000"), c).backColor, 0) << c;
    EXPECT_EQ(Grid().Cell(RowOf("VCX001"), c).backColor, 0) << c;
    for (const char* section : {"FDXD000", "LVX000"})
      EXPECT_EQ(Grid().Cell(RowOf(section), c).backColor, 0x808080) << section << " column " << c;
  }
  // The own position with a text shows its first two cells in blue.
  EXPECT_EQ(Grid().Cell(RowOf("VCX000"), 0).foreColor, 0xFF0000);
  EXPECT_EQ(Grid().Cell(RowOf("VCX000"), 1).foreColor, 0xFF0000);
  EXPECT_EQ(Grid().Cell(RowOf("VCX000"), 2).foreColor, 0);
  EXPECT_EQ(Grid().Cell(RowOf("LVX000"), 0).foreColor, 0);
  // The proposal goes to the number field Text1(8).
  EXPECT_EQ(Main().Text1[8].Text(), "02.010");
  EXPECT_EQ(NextPosNr, "02.010");
}

TEST_F(FlowControllerPositionListTest, TheStoreWindowWritesAnOwnSectionThatTheListShowsWithItsValues) {
  Main().Show();
  testprog::TOPOSLIS& store = testprog::Store();
  store.Values = {{"Typ", "XTE1"}, {"Bm", "160"}, {"Hm", "0"}, {"Lm", "334"}, {"dP", "80"}, {"Lw", "<20"},
                  {"Lx", "<20"}, {"va", "4,5"}, {"Vol", "326"}, {"kg", "3"}};
  store.OrderCode = "XTE1-160-HV---";
  store.UnitPrice = 310;
  // The person accepts the proposed number and quantity.
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& window = static_cast<testprog::TOPOSLIS&>(f);
    EXPECT_EQ(window.txtPos.Text(), "02.010");
    ui::user::Click(window.cmdNorm);
  });
  ui::user::Click(Main().cmdToPos);
  ASSERT_TRUE(store.stored);
  EXPECT_EQ(store.changes.back(), "I VCX002");
  EXPECT_EQ(Row(RowOf("VCX002")), (Cells{"02.010", "N", "1", "XTE1", "160", "0", "334", "80", "<20", "<20", "4,5",
                                         "326", "3", "310,00", "310,00", "4", "VCX002"}));
  EXPECT_EQ(Grid().Cell(RowOf("VCX002"), 0).backColor, 0);
  EXPECT_EQ(Main().Text1[8].Text(), "02.020");
  EXPECT_EQ(IniGetValue("ABOUT", "LastPos", "", 128, project), "02.010");
}

TEST_F(FlowControllerPositionListTest, TheCsvExportAppendsTheOctaveBandsOfTheOwnRows) {
  testprog::UninstallProgram();
  testprog::InstallFlowControllerProgram(project, dir.path() + "/VCXDIM.INI");
  Main().Show();
  const std::string csv = dir.path() + "/Halle.CSV";
  ui::TestFrontEnd().ExpectSaveDialog(csv);
  ui::TestFrontEnd().ExpectModal("frmCSVEx", [](ui::Form& f) { ui::user::Click(static_cast<frmCSVEx&>(f).cmdOK); });
  ui::user::Click(Main().mnuCSVExport);

  std::vector<std::string> lines;
  const std::string bytes = ostest::ReadBytes(csv);
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  // The header and the two own rows (VCX000, VCX001); the stored levels as
  // they stand, a bound "<20" as text; a row without levels gets empty fields.
  ASSERT_EQ(lines.size(), 3u);
  std::string bands;
  for (const char* side : {"O(St)", "O(Ab)"})
    for (const char* f : {"63", "125", "250", "500", "1000", "2000", "4000", "8000"})
      bands += std::string(";\"") + side + f + "\"";
  EXPECT_TRUE(lines[0].ends_with(bands)) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("\"01.010\";")) << lines[1];
  EXPECT_TRUE(lines[1].ends_with(";47;46;45;44;40;35;30;\"<20\";33;32;31;30;26;21;\"<20\";\"<20\"")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("\"02.000\";")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with(std::string(16, ';'))) << lines[2];
}

TEST_F(FlowControllerPositionListTest, TheLayoutOfTheProgramContext) {
  const PositionListLayout& layout = ProgramLayout();
  EXPECT_EQ(CurrentProgram(), SuiteProgram::FlowController);
  EXPECT_EQ(layout.sectionPrefix, "VCX");
  EXPECT_EQ(layout.valueKeys,
            (std::vector<std::string>{"Anzahl", "Typ", "Bm", "Hm", "Lm", "dP", "Lw", "Lx", "va", "Vol", "kg"}));
  EXPECT_EQ(layout.firstValueColumn, 2);
  EXPECT_EQ(layout.unitPriceColumn, 13);
  EXPECT_EQ(layout.totalPriceColumn, 14);
  EXPECT_EQ(layout.sortColumn, 15);
  EXPECT_EQ(layout.sectionColumn, 16);
  EXPECT_EQ(layout.positionFieldIndex, 8);
  EXPECT_TRUE(layout.csvLessThanValues);
  ASSERT_EQ(layout.csvBandKeys.size(), 2u);
  EXPECT_EQ(layout.csvBandKeys[0].captionPrefix, "O(St)");
  EXPECT_EQ(layout.csvBandKeys[0].key, "LWAin");
  EXPECT_EQ(layout.csvBandKeys[1].captionPrefix, "O(Ab)");
  EXPECT_EQ(layout.csvBandKeys[1].key, "LWAex");
}

}  // namespace
