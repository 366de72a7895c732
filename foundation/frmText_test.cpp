// The position text dialog, opened from the test program's position list.
#include "foundation/frmText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "foundation/test_program.h"
#include "platform/forms_input.h"
#include "platform/os_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbruntime.h"

namespace {

using testprog::Main;

// Each test works on its own copy of the project file, so its writes do not reach the fixture. The
// steps go through the main window as a user's would: a row is clicked, the text button opens the
// modal dialog, and the result is read back from the grid or from the disk.
class PositionTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project = testprog::CopyFixture(dir.path(), "three_programs.vyd");
    testprog::InstallLouvreProgram(project);
  }
  void TearDown() override {
    IniReload(project);
    testprog::UninstallProgram();
    SetLanguage("", "");
  }

  static ui::FlexGrid& Grid() { return Main().FGPoslist; }

  static int RowOf(const std::string& section) {
    // The section column belongs to the installed program's layout and is asked for on each call.
    // Form_Load of the dialog builds its section name from the same column.
    const int col = ProgramLayout().sectionColumn;
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
      if (Grid().TextMatrix(r, col) == section) return r;
    ADD_FAILURE() << section << " is not in the list";
    return -1;
  }

  // The person selects the position's row, clicks the text button and
  // works in the dialog.
  void OpenText(const std::string& section, std::function<void(frmText&)> work) {
    Main().Show();
    // Form_Load takes the section name and the caption from the grid's current row, so the row
    // must be selected before the button is clicked.
    ui::user::ClickCell(Grid(), RowOf(section), 2);
    ui::TestFrontEnd().ExpectModal("frmText", [work](ui::Form& f) { work(static_cast<frmText&>(f)); });
    ui::user::Click(Main().cmdText);
  }

  // Replaces the whole text by typing; "\n" is the Enter key.
  static void Retype(ui::TextBox& box, const std::string& text) {
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
    // Typing nothing would leave the selected text in place, so an empty text needs the Delete
    // key.
    if (text.empty())
      ui::user::PressKey(box, ui::vbKeyDelete);
    else
      ui::user::Type(box, text);
  }

  // Types a text as the position's text and presses OK.
  void StoreText(const std::string& section, const std::string& typed) {
    OpenText(section, [typed](frmText& f) {
      Retype(f.Text1, typed);
      ui::user::Click(f.cmdOK);
    });
  }

  // The section's lines as another program reads them from disk.
  std::string OnDisk(const std::string& section) const {
    // A new engine holds nothing from earlier reads, so the answer shows what SavePositionText has
    // flushed to the file, not what the shared engine keeps in memory.
    IniEngine disk;
    return disk.IniGetSection(section, project);
  }

  ostest::TempDir dir;
  std::string project;
};

TEST_F(PositionTextTest, ShowsTheStoredTextWithoutBarsUnderTheTranslatedCaption) {
  OpenText("LVX000", [](frmText& f) {
    // The caption is a language text with "%s" in it, filled from the row's first cell. The
    // translation has to come first, or there would be no "%s" to replace.
    EXPECT_EQ(f.Caption(), "Positionstext zu Pos. 01.020");
    EXPECT_EQ(f.cmdCancel.Caption(), "Abbrechen");
    EXPECT_EQ(f.Text1.FontName(), "Courier New");
    EXPECT_TRUE(f.Text1.MultiLine());
    // The bars behind line breaks go in one replace; the first line's bar is removed separately,
    // as no break stands before it.
    EXPECT_EQ(f.Text1.Text(), "Erste Zeile für Süd\r\n[Zweite] Zeile");
    EXPECT_EQ(f.TextSection(), "LVX000T1");
    ui::user::Click(f.cmdCancel);
  });
}

TEST_F(PositionTextTest, RoundTripStoresEveryLineBehindABar) {
  StoreText("FDXD000", "line one\nline two");
  EXPECT_EQ(OnDisk("FDXD000T1"), "|line one\r\n|line two");
  EXPECT_NE(ostest::ReadBytes(project).find("[FDXD000T1]\r\n|line one\r\n|line two\r\n"), std::string::npos);

  // The row shows that it has a text, and the whole row is selected.
  const int r = RowOf("FDXD000");
  EXPECT_EQ(Grid().Row(), r);
  EXPECT_EQ(Grid().Cell(r, 0).foreColor, 0xFF0000);
  EXPECT_EQ(Grid().Cell(r, 1).foreColor, 0xFF0000);
  EXPECT_EQ(Grid().Col(), 0);
  EXPECT_EQ(Grid().ColSel(), Grid().Cols() - 1);

  OpenText("FDXD000", [](frmText& f) {
    EXPECT_EQ(f.Text1.Text(), "line one\r\nline two");
    ui::user::Click(f.cmdCancel);
  });
}

TEST_F(PositionTextTest, LineBreaksAtTheEndAndSpecialLineStartsAreKept) {
  struct Case {
    const char* typed;
    const char* stored;
    const char* loaded;
  } cases[] = {
      {"a\n", "|a", "a"},                   // a last line break adds no empty line
      {"a\n\n", "|a\r\n|", "a\r\n"},        // the second one keeps one empty line
      {"\nb", "|\r\n|b", "\r\nb"},          // an empty first line
      {"  indented\n[bracket]\nkey=value", "|  indented\r\n|[bracket]\r\n|key=value",
       "  indented\r\n[bracket]\r\nkey=value"},
      {"Größe ÄÖÜ €", "|Größe ÄÖÜ €", "Größe ÄÖÜ €"},
  };
  for (const Case& c : cases) {
    // For "a\n\n" each of the two breaks gets a bar, then the last break and its bar are cut,
    // which leaves "|a\r\n|". For "a\n" the same cut leaves "|a". All cases write the same
    // section, which is deleted before each write, so no lines of the previous case remain.
    StoreText("LVX002", c.typed);
    EXPECT_EQ(OnDisk("LVX002T1"), c.stored) << c.typed;
    OpenText("LVX002", [&c](frmText& f) {
      EXPECT_EQ(f.Text1.Text(), c.loaded) << c.typed;
      ui::user::Click(f.cmdCancel);
    });
  }
  // The other sections are untouched.
  EXPECT_EQ(OnDisk("LVX000T1"), "|Erste Zeile für Süd\r\n|[Zweite] Zeile");
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue("ABOUT", "LastPos", "", 0, project), "01.030");
}

TEST_F(PositionTextTest, EmptyingTheTextRemovesTheSectionAndTheMark) {
  StoreText("LVX000", "");
  // The raw bytes are searched, so a section header left behind without any lines would fail here
  // too.
  EXPECT_EQ(ostest::ReadBytes(project).find("LVX000T1"), std::string::npos);
  const int r = RowOf("LVX000");
  EXPECT_EQ(Grid().Cell(r, 0).foreColor, 0);
  EXPECT_EQ(Grid().Cell(r, 1).foreColor, 0);
  LoadPositionList();
  EXPECT_EQ(Grid().Cell(RowOf("LVX000"), 0).foreColor, 0);
}

TEST_F(PositionTextTest, EnterIsRefusedOnceSixteenLinesAreThere) {
  std::string sixteen;
  for (int i = 1; i <= 16; ++i) sixteen += (i > 1 ? "\n" : "") + std::string("L") + std::to_string(i);
  OpenText("LVX002", [&sixteen](frmText& f) {
    ui::user::Type(f.Text1, sixteen);  // fifteen line breaks: sixteen lines
    // Fifteen breaks with text behind the last one count as 16 lines, so Text1_KeyPress sets the
    // key to 0 and no break is added.
    ui::user::Type(f.Text1, "\n");     // refused
    ui::user::Type(f.Text1, "x");
    EXPECT_EQ(f.Text1.Text(), vb::Replace(sixteen, "\n", "\r\n") + "x");
    ui::user::Click(f.cmdOK);
  });
  const std::string stored = OnDisk("LVX002T1");
  EXPECT_EQ(vb::Split(stored, "\r\n").size(), 16u);
  EXPECT_EQ(vb::Right(stored, 7), "\r\n|L16x");

  // Fifteen lines: an empty sixteenth line can still be begun, no line after it.
  OpenText("LVX002", [](frmText& f) {
    Retype(f.Text1, "");
    // Fifteen breaks with nothing behind the last count as 15 lines, although Split yields 16
    // parts. The next Enter therefore passes. After it, sixteen breaks count as 16 lines and the
    // Enter that follows is refused.
    for (int i = 1; i <= 15; ++i) ui::user::Type(f.Text1, "L\n");
    EXPECT_EQ(vb::Split(f.Text1.Text(), "\r\n").size(), 16u);
    ui::user::Type(f.Text1, "\n");
    EXPECT_EQ(vb::Split(f.Text1.Text(), "\r\n").size(), 17u);
    ui::user::Type(f.Text1, "\n");
    EXPECT_EQ(vb::Split(f.Text1.Text(), "\r\n").size(), 17u);
    ui::user::Click(f.cmdCancel);
  });
}

TEST_F(PositionTextTest, PastedTextIsNotLimited) {
  std::string twenty;
  for (int i = 1; i <= 20; ++i) twenty += "Z" + std::to_string(i) + "\r\n";
  OpenText("LVX002", [&twenty](frmText& f) {
    ui::user::Focus(f.Text1);
    // The limit sits in the KeyPress handler and looks at the Enter key alone, so text inserted in
    // one piece does not meet it.
    f.Text1.SetSelText(twenty);  // pasted
    EXPECT_EQ(f.Text1.Text(), twenty);
    ui::user::Click(f.cmdOK);
  });
  // The text ends with its twentieth break. Saving cuts that one, so Split finds 20 parts and not
  // 21.
  EXPECT_EQ(vb::Split(OnDisk("LVX002T1"), "\r\n").size(), 20u);
}

TEST_F(PositionTextTest, PastedLoneLineBreaksCannotBreakOutOfTheTextSection) {
  OpenText("LVX002", [](frmText& f) {
    ui::user::Focus(f.Text1);
    // The text holds two lone CRs and a lone LF. Each becomes CR LF before the bars are set; left
    // as they are, the replace would find no break and a single bar would stand before the whole
    // text.
    f.Text1.SetSelText("a\r[ABOUT]\rLastPos=99.999\nb");
    ui::user::Click(f.cmdOK);
  });
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue("ABOUT", "LastPos", "", 0, project), "01.030");
  EXPECT_EQ(disk.IniGetSection("LVX002T1", project), "|a\r\n|[ABOUT]\r\n|LastPos=99.999\r\n|b");
  // The new engine has read the file from disk, the shared one made the change. Name lists of
  // equal length show that reading the file again turns up no additional section.
  EXPECT_EQ(vb::Len(disk.IniGetSectionNames(project)), vb::Len(IniGetSectionNames(project)));
}

TEST_F(PositionTextTest, ReloadDiscardsTheEditsAndCancelWritesNothing) {
  const std::string before = ostest::ReadBytes(project);
  OpenText("LVX000", [](frmText& f) {
    Retype(f.Text1, "changed");
    ui::user::Click(f.cmdReload);
    EXPECT_EQ(f.Text1.Text(), "Erste Zeile für Süd\r\n[Zweite] Zeile");
    Retype(f.Text1, "changed again");
    ui::user::Click(f.cmdCancel);
  });
  EXPECT_EQ(ostest::ReadBytes(project), before);
  EXPECT_EQ(Grid().Cell(RowOf("LVX000"), 0).foreColor, 0xFF0000);
  EXPECT_EQ(ui::LoadedDefault<frmText>(), nullptr);  // the dialog holds nothing after it closed
}

TEST_F(PositionTextTest, WithoutAPositionRowTheButtonAsksForOne) {
  gProjectFile = testprog::CopyFixture(dir.path(), "empty_project.vyd");
  Main().Show();
  ASSERT_EQ(Grid().Rows(), 2);
  ui::TestFrontEnd().ExpectMsgBox("Bitte zuerst eine Position in der Liste wählen.", ui::vbOK);
  ui::user::Click(Main().cmdText);
  EXPECT_TRUE(ui::TestFrontEnd().ModalForms().empty());
}

TEST_F(PositionTextTest, FireDamperProgramNamesTheTextAfterItsSectionColumn) {
  // This replaces the program installed in SetUp. The layout is asked for at the time of use, so
  // RowOf and the dialog both follow the new section column.
  testprog::InstallFireDamperProgram(project);
  StoreText("FDXD000", "Brandschutz");
  EXPECT_EQ(OnDisk("FDXD000T1"), "|Brandschutz");
  EXPECT_EQ(Grid().Cell(RowOf("FDXD000"), 0).foreColor, 0xFF0000);
}

TEST_F(PositionTextTest, AirOutletProgramKeepsTheDialogInFront) {
  SetCurrentProgram(SuiteProgram::AirOutlet);
  OpenText("LVX000", [](frmText& f) {
    // Activating the main window runs the dialog's Form_Deactivate, which for this program sets
    // the focus back, so the dialog must end up active again.
    ui::user::Activate(Main());
    EXPECT_EQ(ui::ActiveForm(), &f) << (ui::ActiveForm() ? ui::ActiveForm()->Name() : "none");
    ui::user::Click(f.cmdCancel);
  });
}

}  // namespace
