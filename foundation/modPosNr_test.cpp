// Position numbers and the position list, driven through the test program.
#include "foundation/modPosNr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/test_program.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"
#include "platform/vbruntime.h"

namespace {

using testprog::Main;
using testprog::Store;

// ---- IncPosNr ------------------------------------------------------------------------

struct IncCase {
  const char* last;
  const char* increment;
  const char* next;
};

class IncPosNrTest : public ::testing::TestWithParam<IncCase> {};

TEST_P(IncPosNrTest, AddsTheIncrementFieldByField) {
  LastPosNr = GetParam().last;
  PosNrIncrement = GetParam().increment;
  EXPECT_EQ(IncPosNr(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncPosNrTest,
    ::testing::Values(
        // The increment's fields line up with the number's last fields.
        IncCase{"01.000", "0.010", "01.010"}, IncCase{"01.000", "1", "01.001"},
        IncCase{"01.000", "10", "01.010"}, IncCase{"01.000", "1.000", "02.000"},
        IncCase{"01.010.1", "1", "01.010.2"},
        // A field that runs over carries into the field before it, each
        // field keeping its width.
        IncCase{"01.990", "0.010", "02.000"}, IncCase{"01.995", "0.010", "02.005"},
        IncCase{"01.99.990", "0.010", "02.00.000"}, IncCase{"1.5", "0.5", "2.0"},
        // The first field has nothing before it: it grows, so the number is new.
        IncCase{"99.990", "0.010", "100.000"}, IncCase{"9", "1", "10"},
        // A project without positions: both fields stay empty.
        IncCase{"", "0.010", "."},
        // An increment with more fields than the number gets empty fields in front.
        IncCase{"01.010", "0.0.010", ".01.020"},
        // No increment, or a zero one: the number stays.
        IncCase{"01.000", "", "01.000"}, IncCase{"01.000", "0.000", "01.000"},
        // A field's value is the number at its start.
        IncCase{"01.0a0", "0.010", "01.010"},
        // Fields longer than any machine integer.
        IncCase{"123456789012345678901.0", "1.0", "123456789012345678902.0"}));

// ---- A project with positions of three programs --------------------------------------

class PositionListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project = testprog::CopyFixture(dir.path(), "three_programs.vyd");
    testprog::InstallLouvreProgram(project);
  }
  void TearDown() override {
    // Unwritten changes of a test must not reach a later test's flush.
    IniReload(project);
    testprog::UninstallProgram();
    SetLanguage("", "");
  }

  // Rewrites a key line of the fixture on disk before the program reads it.
  void EditFixture(const std::string& from, const std::string& to) {
    std::string bytes = ostest::ReadBytes(project);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    dir.Write("three_programs.vyd", bytes);
  }

  static ui::FlexGrid& Grid() { return Main().FGPoslist; }
  // The program starts: its main window loads (and fills the list) and shows.
  static testprog::MainWindow& Open() {
    Main().Show();
    return Main();
  }
  static void Retype(ui::TextBox& box, const std::string& text) {
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
    ui::user::Type(box, text);
  }

  static std::vector<std::string> Row(int r) {
    std::vector<std::string> cells;
    for (int c = 0; c < Grid().Cols(); ++c) cells.push_back(Grid().TextMatrix(r, c));
    return cells;
  }

  static std::vector<std::string> Column(int c) {
    std::vector<std::string> cells;
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) cells.push_back(Grid().TextMatrix(r, c));
    return cells;
  }

  static int RowOf(const std::string& section) {
    const int col = ProgramLayout().sectionColumn;
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
      if (Grid().TextMatrix(r, col) == section) return r;
    ADD_FAILURE() << section << " is not in the list";
    return -1;
  }

  // Another program stores a position into the project file through its
  // own cache, and moves the project's LastPos on.
  void OtherProgramStores(const std::string& section, const std::string& number) {
    IniEngine other;
    other.IniPutSection(section,
                        "Version=V1.0\r\nPosition=" + number + "^N\r\nAnzahl=1\r\nPreis=10\r\nSORT=5\r\nBEST=FK30-100",
                        project);
    other.IniPutValue("ABOUT", "LastPos", number, project);
    other.gIniFlush(project);
  }

  // The person stores the current result with the kind button `button`
  // of the store window, accepting the proposed number.
  void StoreWith(ui::CommandButton testprog::TOPOSLIS::*button, const std::string& number = "") {
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [button, number](ui::Form& f) {
      auto& store = static_cast<testprog::TOPOSLIS&>(f);
      if (!number.empty()) Retype(store.txtPos, number);
      ui::user::Click(store.*button);
    });
    ui::user::Click(Main().cmdToPos);
  }

  ostest::TempDir dir;
  std::string project;
};

using Cells = std::vector<std::string>;

TEST_F(PositionListTest, ListsEveryProgramsPositionsInPositionNumberOrder) {
  Open();
  ASSERT_EQ(Grid().Rows(), 7);  // two fixed rows, five positions; [ABOUT], texts, companions left out
  // Own V1.0 rows show their value keys; the other programs' rows and the
  // own V1.1 row only number, kind, quantity, order code part, prices, SORT.
  EXPECT_EQ(Row(2), (Cells{"01.010", "A", "3", "FK90", "", "", "", "", "", "", "", "", "100,00", "300,00", "0",
                           "FDXD000"}));
  EXPECT_EQ(Row(3), (Cells{"01.020", "N", "2", "WSG Größe 1", "1000", "500", "100", "12", "35", "2,1", "3600", "12,4",
                           "617,25", "1.234,50", "9", "LVX000"}));
  // Kinds a and E show their unit price but no total.
  EXPECT_EQ(Row(4), (Cells{"01.020", "a", "1", "WSG Größe 2", "800", "400", "100", "20", "40", "3,0", "2400", "9,1",
                           "99,50", "", "10", "LVX002"}));
  EXPECT_EQ(Row(5), (Cells{"01.030", "E", "4", "DLQ", "", "", "", "", "", "", "", "", "50,00", "", "1", "ARX000"}));
  // No "^": kind N; a quantity of 0: no unit price; "abc" as price: 0.
  EXPECT_EQ(Row(6), (Cells{"02.000", "N", "0", "WSG", "", "", "", "", "", "", "", "", "", "0,00", "2", "LVX001"}));
}

// One damaged number in a position (beyond the range of a number) is
// shown as it is stored and the rest of the list as always: the project
// opens.
TEST_F(PositionListTest, ANumberBeyondTheRangeShowsItsStoredText) {
  EditFixture("Preis=300", "Preis=1e400");
  EditFixture("Anzahl=4", "Anzahl=1e400");
  EditFixture("Anzahl=2", "Anzahl=-1e999");
  Open();
  ASSERT_EQ(Grid().Rows(), 7);
  const int damper = RowOf("FDXD000"), outlet = RowOf("ARX000"), louvre = RowOf("LVX000");
  EXPECT_EQ(Grid().TextMatrix(damper, 13), "1e400");
  EXPECT_EQ(Grid().TextMatrix(damper, 12), "");
  EXPECT_EQ(Grid().TextMatrix(outlet, 2), "1e400");
  EXPECT_EQ(Grid().TextMatrix(outlet, 12), "");
  EXPECT_EQ(Grid().TextMatrix(louvre, 2), "-1e999");
  EXPECT_EQ(Grid().TextMatrix(louvre, 13), "1.234,50");
  EXPECT_EQ(Grid().TextMatrix(louvre, 12), "");
  // The other rows as always.
  EXPECT_EQ(Row(RowOf("LVX002"))[12], "99,50");
}

TEST_F(PositionListTest, GreysOtherProgramsRowsAndMarksPositionsWithText) {
  Open();
  for (const char* section : {"FDXD000", "ARX000"})
    for (int c = 0; c < Grid().Cols(); ++c)
      EXPECT_EQ(Grid().Cell(RowOf(section), c).backColor, 0x808080) << section << " column " << c;
  // An own row whose Version fails the test is not greyed either.
  for (const char* section : {"LVX000", "LVX001", "LVX002"})
    for (int c = 0; c < Grid().Cols(); ++c) EXPECT_EQ(Grid().Cell(RowOf(section), c).backColor, 0) << section;

  // LVX000 has a text, the others none.
  const int withText = RowOf("LVX000");
  EXPECT_EQ(Grid().Cell(withText, 0).foreColor, 0xFF0000);
  EXPECT_EQ(Grid().Cell(withText, 1).foreColor, 0xFF0000);
  EXPECT_EQ(Grid().Cell(withText, 2).foreColor, 0);
  EXPECT_EQ(Grid().Cell(RowOf("FDXD000"), 0).foreColor, 0);
  EXPECT_EQ(Grid().Cell(RowOf("LVX002"), 0).foreColor, 0);

  // A deleted text section does not count.
  IniDeleteSection("LVX000T1", project);
  LoadPositionList();
  EXPECT_EQ(Grid().Cell(RowOf("LVX000"), 0).foreColor, 0);
}

TEST_F(PositionListTest, FreeNumberingOrdersBySortKeyAsNumbers) {
  EditFixture("SortTyp=GAEB", "SortTyp=FREI");
  Open();
  // 9 before 10: the SORT column is compared as numbers.
  EXPECT_EQ(Column(15), (Cells{"FDXD000", "ARX000", "LVX001", "LVX000", "LVX002"}));
}

TEST_F(PositionListTest, GaebOrderComparesFieldsAsNumbersAndTiesByKindAndSection) {
  // Fields of different widths: 1.9 before 1.10, 2 before 2.1; equal
  // numbers by kind N A a E, then by section name.
  std::string body = "[ABOUT]\r\nINCPOS=1\r\nLastPos=3\r\n";
  const char* rows[][2] = {{"LVX010", "1.10^N"}, {"LVX011", "2.1^N"}, {"LVX012", "1.9^N"}, {"LVX013", "2^N"},
                           {"LVX014", "2^E"},    {"LVX015", "2^A"},   {"LVX016", "2^a"},   {"LVX009", "2^A"}};
  for (auto& r : rows)
    body += std::string("[") + r[0] + "]\r\nVersion=V1.0\r\nPosition=" + r[1] + "\r\nAnzahl=1\r\nBEST=X\r\n";
  dir.Write("three_programs.vyd", body);
  Open();
  EXPECT_EQ(Column(0), (Cells{"1.9", "1.10", "2", "2", "2", "2", "2", "2.1"}));
  EXPECT_EQ(Column(1), (Cells{"N", "N", "N", "A", "A", "a", "E", "N"}));
  EXPECT_EQ(Column(15), (Cells{"LVX012", "LVX010", "LVX013", "LVX009", "LVX015", "LVX016", "LVX014", "LVX011"}));
}

TEST_F(PositionListTest, WidthStoreHoldsTheWidestTextOfEachColumn) {
  testprog::MainWindow& main = Open();
  ASSERT_EQ(Grid().RowHeight(1), 0);
  for (int c = 0; c < Grid().Cols(); ++c) {
    std::int32_t widest = vb::CLng(main.TextWidth(Grid().TextMatrix(0, c)));
    for (int r = 2; r < Grid().Rows(); ++r) widest = std::max(widest, vb::CLng(main.TextWidth(Grid().TextMatrix(r, c))));
    EXPECT_EQ(Grid().Cell(1, c).backColor, widest) << "column " << c;
  }
  // The type column is wider than its caption "Typ" because of the long type text.
  EXPECT_GT(Grid().Cell(1, 3).backColor, vb::CLng(main.TextWidth(Grid().TextMatrix(0, 3))));
  // The hidden columns stay hidden after the columns were fitted.
  EXPECT_EQ(Grid().ColWidth(14), 0);
  EXPECT_EQ(Grid().ColWidth(15), 0);
  EXPECT_GT(Grid().ColWidth(3), Grid().Cell(1, 3).backColor);
}

TEST_F(PositionListTest, LoadProposesTheNextNumberAndRemembersTheFileTime) {
  Open();
  EXPECT_EQ(PosNrIncrement, "0.010");
  EXPECT_EQ(LastPosNr, "01.030");
  EXPECT_EQ(NextPosNr, "01.040");
  EXPECT_EQ(Main().Text1[8].Text(), "01.040");
  EXPECT_EQ(gProjectFileTime, os::FileDateTime(project));
  EXPECT_GT(Main().selChangeCount, 0);
}

TEST_F(PositionListTest, MissingProjectFileGivesAnEmptyList) {
  gProjectFile = dir / "missing.vyd";
  Open();
  EXPECT_EQ(Grid().Rows(), 2);
  EXPECT_EQ(gProjectFileTime, 0);
  EXPECT_EQ(PosNrIncrement, "");
  EXPECT_EQ(Main().Text1[8].Text(), "");
}

TEST_F(PositionListTest, TimerReloadsWhenAnotherProgramChangedTheFileAndKeepsTheCurrentRow) {
  Open();
  ui::user::ClickCell(Grid(), 4, 0);
  ASSERT_EQ(Grid().Row(), 4);

  ui::RunFor(3000);  // nothing changed: nothing reloaded
  EXPECT_EQ(Grid().Rows(), 7);

  OtherProgramStores("FDXD001", "01.040");
  testprog::MoveFileTime(project, 5);
  const int before = Main().selChangeCount;
  ui::RunFor(1500);
  ASSERT_EQ(Grid().Rows(), 8);
  EXPECT_EQ(Grid().TextMatrix(RowOf("FDXD001"), 0), "01.040");
  EXPECT_EQ(Grid().Cell(RowOf("FDXD001"), 0).backColor, 0x808080);
  EXPECT_EQ(Grid().Row(), 4);
  EXPECT_EQ(Main().selChangeRow, 4);
  EXPECT_GT(Main().selChangeCount, before);
  // The proposal shown was taken by the other program: it goes on after
  // that program's last number.
  EXPECT_EQ(Main().Text1[8].Text(), "01.050");
  EXPECT_EQ(gProjectFileTime, os::FileDateTime(project));
}

TEST_F(PositionListTest, CurrentRowBeyondAShorterListIsNotKept) {
  Open();
  ui::user::ClickCell(Grid(), 6, 0);
  std::string bytes = ostest::ReadBytes(project);
  dir.Write("three_programs.vyd", bytes.substr(0, bytes.find("[LVX002]")));
  IniReload(project);
  LoadPositionList();
  ASSERT_EQ(Grid().Rows(), 6);
  EXPECT_EQ(Grid().Row(), 5);  // the last row, made current before the sort
}

TEST_F(PositionListTest, TypedNumbersSurviveAReload) {
  Open();
  Retype(Main().Text1[8], "07.000");  // the user types into the position field
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& store = static_cast<testprog::TOPOSLIS&>(f);
    EXPECT_EQ(store.txtPos.Text(), "07.000");
    Retype(store.txtPos, "05.000");
    store.Hide();  // the number stays typed
  });
  ui::user::Click(Main().cmdToPos);
  OtherProgramStores("FDXD001", "01.040");
  IniReload(project);
  LoadPositionList();
  // The user's numbers stay; only the proposal behind them is recomputed,
  // from the last number this program knows.
  EXPECT_EQ(Main().Text1[8].Text(), "07.000");
  EXPECT_EQ(Store().txtPos.Text(), "05.000");
  EXPECT_EQ(LastPosNr, "01.030");
  EXPECT_EQ(NextPosNr, "01.040");
}

// ---- The second program: the library holds no program's constants -------------------------

TEST_F(PositionListTest, FireDamperProgramShowsItsOwnColumnsAndGreysTheLouvres) {
  testprog::InstallFireDamperProgram(project);
  ASSERT_EQ(Grid().Cols(), 18);
  ASSERT_EQ(Grid().Rows(), 7);
  const int own = RowOf("FDXD000");
  EXPECT_EQ(Row(own), (Cells{"01.010", "A", "3", "FK90", "200", "200", "500", "8", "30", "1,5", "2,0", "720", "ja",
                             "7,5", "100,00", "300,00", "0", "FDXD000"}));
  for (int c = 0; c < Grid().Cols(); ++c) EXPECT_EQ(Grid().Cell(own, c).backColor, 0);
  for (const char* section : {"LVX000", "LVX001", "LVX002", "ARX000"}) {
    const int r = RowOf(section);
    EXPECT_EQ(Grid().Cell(r, 0).backColor, 0x808080) << section;
    EXPECT_EQ(Grid().TextMatrix(r, 4), "") << section;  // no value keys of another program
  }
  EXPECT_EQ(Row(RowOf("LVX000")), (Cells{"01.020", "N", "2", "WSG", "", "", "", "", "", "", "", "", "", "", "617,25",
                                         "1.234,50", "9", "LVX000"}));
  // The proposal goes to the fire damper program's position field.
  EXPECT_EQ(Main().Text1[11].Text(), "01.040");
  EXPECT_EQ(Main().Name(), "FDX_DIM");
  // That program proposes anew from the project only into an empty
  // position field; a proposal shown that another program took moves on,
  // a number the user typed stays.
  OtherProgramStores("LVX003", "01.040");
  IniReload(project);
  LoadPositionList();
  EXPECT_EQ(Main().Text1[11].Text(), "01.050");
  Main().Text1[11].SetText("01.020");  // the test window hides the field
  LoadPositionList();
  EXPECT_EQ(Main().Text1[11].Text(), "01.020");
  Main().Text1[11].SetText("");
  LoadPositionList();
  EXPECT_EQ(Main().Text1[11].Text(), "01.050");
}

TEST_F(PositionListTest, AirOutletProgramShowsOtherProgramsWholeOrderCode) {
  PositionListLayout layout = ProgramLayout();
  layout.otherProgramsOrderCodeColumn = 7;
  layout.ownVersion = PositionListLayout::OwnVersion::UpToV11;
  SetProgramLayout(layout);
  Open();
  EXPECT_EQ(Grid().TextMatrix(RowOf("FDXD000"), 7), "FK90-200-200");
  EXPECT_EQ(Grid().TextMatrix(RowOf("LVX000"), 7), "12");
  // "V1.1 or less": the V1.1 position shows its values too.
  EXPECT_EQ(Grid().TextMatrix(RowOf("LVX001"), 3), "alt");
  EXPECT_EQ(Grid().TextMatrix(RowOf("LVX001"), 4), "800");
}

// ---- CheckPosNr ---------------------------------------------------------------------------

struct CheckCase {
  const char* number;
  int gaeb;  // with structured numbering
  int frei;  // with free numbering
};

class CheckPosNrTest : public PositionListTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckPosNrTest, StructuredNumbering) {
  Open();  // positions 01.010, 01.020, 01.020, 01.030, 02.000
  EXPECT_EQ(CheckPosNr(GetParam().number), GetParam().gaeb) << "'" << GetParam().number << "'";
}

TEST_P(CheckPosNrTest, FreeNumbering) {
  EditFixture("SortTyp=GAEB", "SortTyp=FREI");
  Open();
  EXPECT_EQ(CheckPosNr(GetParam().number), GetParam().frei) << "'" << GetParam().number << "'";
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckPosNrTest,
                         ::testing::Values(CheckCase{"01.", 1, 0},       // ends with "."
                                           CheckCase{"01", 1, 0},        // group of 01.010
                                           CheckCase{"02", 1, 0},        // group of 02.000
                                           CheckCase{"01.010.1", -1, 0}, // below 01.010
                                           CheckCase{"02.000.5", -1, 0},
                                           CheckCase{"03.000", 0, 0},    // nothing starts with 03
                                           CheckCase{"01.010", 0, 0},    // an existing number is fine
                                           CheckCase{"01.0", 0, 0},      // not a group: 01.010 has no "." there
                                           CheckCase{"", -1, -1}, CheckCase{"   ", -1, -1}));

TEST_F(PositionListTest, CheckPosNrReadsTheNumberingOfTheProject) {
  // No SortTyp at all: structured numbering; any other value: free; the
  // comparison with "GAEB" regards case.
  EditFixture("SortTyp=GAEB\r\n", "");
  Open();
  EXPECT_EQ(CheckPosNr("01"), 1);
  IniPutValue("ABOUT", "SortTyp", "gaeb", project);
  EXPECT_EQ(CheckPosNr("01"), 0);
}

TEST_F(PositionListTest, StoreButtonsFollowTheTypedNumberAndQuantity) {
  Open();
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& store = static_cast<testprog::TOPOSLIS&>(f);
    EXPECT_EQ(store.txtPos.Text(), "01.040");
    EXPECT_EQ(store.txtANZ.Text(), "1");
    EXPECT_TRUE(store.cmdNorm.Enabled());
    auto retype = [&](ui::TextBox& box, const std::string& text) {
      box.SetSelStart(0);
      box.SetSelLength(vb::Len(box.Text()));
      ui::user::Type(box, text);
    };
    retype(store.txtPos, "01,");  // a typed comma becomes a point
    EXPECT_EQ(store.txtPos.Text(), "01.");
    for (ui::CommandButton* b : {&store.cmdNorm, &store.cmdAltM, &store.cmdAltO, &store.cmdMay})
      EXPECT_FALSE(b->Enabled());
    retype(store.txtPos, "02,010");
    EXPECT_EQ(store.txtPos.Text(), "02.010");
    for (ui::CommandButton* b : {&store.cmdNorm, &store.cmdAltM, &store.cmdAltO, &store.cmdMay})
      EXPECT_TRUE(b->Enabled());
    retype(store.txtANZ, "0");
    EXPECT_FALSE(store.cmdNorm.Enabled());
    ui::user::PressKey(store.txtANZ, ui::vbKeyEscape);
  });
  ui::user::Click(Main().cmdToPos);
  EXPECT_FALSE(Store().stored);
}

// ---- TakePosNr ----------------------------------------------------------------------------

TEST_F(PositionListTest, StoringUnderTheProposalMovesLastPos) {
  Open();
  StoreWith(&testprog::TOPOSLIS::cmdNorm);
  ASSERT_TRUE(Store().stored);
  EXPECT_EQ(Store().changes, (std::vector<std::string>{"I LVX003"}));
  IniEngine disk;  // what another program reads from the file now
  EXPECT_EQ(disk.IniGetValue("LVX003", "Position", "", 0, project), "01.040^N");
  EXPECT_EQ(disk.IniGetValue("ABOUT", "LastPos", "", 0, project), "01.040");
  EXPECT_EQ(Main().Text1[8].Text(), "01.050");
  EXPECT_EQ(Grid().TextMatrix(RowOf("LVX003"), 0), "01.040");
}

TEST_F(PositionListTest, TakePosNrRefusesWhenAnotherProgramTookTheProposal) {
  Open();
  ASSERT_EQ(Main().Text1[8].Text(), "01.040");
  OtherProgramStores("FDXD001", "01.040");  // within the same second: no timer reload

  ui::TestFrontEnd().ExpectMsgBox("Bitte erneut versuchen!", ui::vbOK);
  StoreWith(&testprog::TOPOSLIS::cmdNorm);
  EXPECT_FALSE(Store().stored);
  EXPECT_TRUE(Store().changes.empty());
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  EXPECT_EQ(ui::TestFrontEnd().Shown()[0].title, "Hinweis");

  IniEngine disk;
  EXPECT_EQ(disk.IniGetSection("LVX003", project), "");
  EXPECT_EQ(disk.IniGetValue("ABOUT", "LastPos", "", 0, project), "01.040");
  // The list shows the other program's position and the new proposal.
  EXPECT_EQ(Main().Text1[8].Text(), "01.050");
  EXPECT_EQ(Grid().TextMatrix(RowOf("FDXD001"), 0), "01.040");

  // Trying again with the new proposal works.
  StoreWith(&testprog::TOPOSLIS::cmdMay);
  EXPECT_TRUE(Store().stored);
  IniEngine after;
  EXPECT_EQ(after.IniGetValue("LVX003", "Position", "", 0, project), "01.050^E");
  EXPECT_EQ(after.IniGetValue("FDXD001", "Position", "", 0, project), "01.040^N");
}

TEST_F(PositionListTest, TakePosNrKeepsOwnUnwrittenChangesWhenItReadsTheFileAgain) {
  Open();
  IniPutValue("LVX000", "Anzahl", "7", project);  // not flushed yet
  OtherProgramStores("FDXD001", "01.040");
  ui::TestFrontEnd().ExpectMsgBox("Bitte erneut versuchen!", ui::vbOK);
  StoreWith(&testprog::TOPOSLIS::cmdNorm);
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue("LVX000", "Anzahl", "", 0, project), "7");
  EXPECT_EQ(disk.IniGetValue("FDXD001", "Position", "", 0, project), "01.040^N");
}

TEST_F(PositionListTest, NumberBelowTheProposalLeavesLastPos) {
  Open();
  Store().txtPos.SetText("01.015");
  EXPECT_TRUE(TakePosNr());
  EXPECT_EQ(LastPosNr, "01.015");
  EXPECT_EQ(NextPosNr, "01.025");
  EXPECT_EQ(Main().Text1[8].Text(), "01.025");
  EXPECT_EQ(IniGetValue("ABOUT", "LastPos", "", 0, project), "01.030");

  // Stored by the person: the project's last number stays 01.030, the
  // program's own numbering goes on from the number stored (the list
  // loaded after the store keeps the program's proposal).
  StoreWith(&testprog::TOPOSLIS::cmdNorm, "01.016");
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue("LVX003", "Position", "", 0, project), "01.016^N");
  EXPECT_EQ(disk.IniGetValue("ABOUT", "LastPos", "", 0, project), "01.030");
  EXPECT_EQ(Main().Text1[8].Text(), "01.026");
}

TEST_F(PositionListTest, NumberAboveTheProposalBecomesLastPos) {
  Open();
  StoreWith(&testprog::TOPOSLIS::cmdAltM, "05.000");
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue("LVX003", "Position", "", 0, project), "05.000^A");
  EXPECT_EQ(disk.IniGetValue("ABOUT", "LastPos", "", 0, project), "05.000");
  EXPECT_EQ(Main().Text1[8].Text(), "05.010");
}

TEST_F(PositionListTest, WithoutProposalTheTypedNumberIsTaken) {
  dir.Write("three_programs.vyd", "[ABOUT]\r\nSortTyp=FREI\r\n");
  Open();
  ASSERT_EQ(NextPosNr, "");
  Store().txtPos.SetText("7");
  EXPECT_TRUE(TakePosNr());
  EXPECT_EQ(IniGetValue("ABOUT", "LastPos", "", 0, project), "7");
  EXPECT_EQ(LastPosNr, "7");
}

TEST_F(PositionListTest, SilencerProgramPutsTheNewProposalIntoTheStoreWindow) {
  Open();
  SetCurrentProgram(SuiteProgram::Silencer);
  Main().Text1[8].SetText("");  // the silencer program proposes again only into an empty field
  Store().txtPos.SetText("01.040");
  OtherProgramStores("FDXD001", "01.040");
  ui::TestFrontEnd().ExpectMsgBox("Bitte erneut versuchen!", ui::vbOK);
  EXPECT_FALSE(TakePosNr());
  EXPECT_EQ(Store().txtPos.Text(), "01.050");
  EXPECT_EQ(Main().Text1[8].Text(), "01.050");
}

TEST_F(PositionListTest, AirOutletProgramProposesOnlyOnTheFirstLoad) {
  SetCurrentProgram(SuiteProgram::AirOutlet);
  Open();
  EXPECT_EQ(Main().Text1[8].Text(), "01.040");
  OtherProgramStores("FDXD001", "01.040");
  IniReload(project);
  LoadPositionList();
  EXPECT_EQ(LastPosNr, "01.030");
  EXPECT_EQ(NextPosNr, "01.040");
  EXPECT_EQ(Main().Text1[8].Text(), "01.040");

  // A first load while the user has a number of his own in the store
  // window takes that number as the last one.
  LastPosNr.clear();
  Main().Text1[8].SetText("x");
  Store().txtPos.SetText("05.000");
  LoadPositionList();
  EXPECT_EQ(LastPosNr, "05.000");
  EXPECT_EQ(Main().Text1[8].Text(), "x");
}

TEST_F(PositionListTest, FirstVisibleRowSurvivesAReload) {
  std::string body = "[ABOUT]\r\nINCPOS=1\r\n";
  for (int i = 10; i < 50; ++i)
    body += "[LVX0" + std::to_string(i) + "]\r\nVersion=V1.0\r\nPosition=" + std::to_string(i) +
            "^N\r\nAnzahl=1\r\nBEST=X\r\n";
  dir.Write("three_programs.vyd", body);
  Open();
  ASSERT_EQ(Grid().Rows(), 42);
  Grid().SetTopRow(20);
  ui::user::ClickCell(Grid(), 25, 0);
  LoadPositionList();
  EXPECT_EQ(Grid().TopRow(), 20);
  EXPECT_EQ(Grid().Row(), 25);
  EXPECT_EQ(Grid().TextMatrix(25, 0), "33");
}

TEST_F(PositionListTest, PricesOfAFormatWithoutDecimals) {
  gPriceFormat = "#,##0.";
  Open();
  EXPECT_EQ(Grid().TextMatrix(RowOf("LVX000"), 13), "1.235,");
  EXPECT_EQ(Grid().TextMatrix(RowOf("LVX000"), 12), "618,");
}

}  // namespace
