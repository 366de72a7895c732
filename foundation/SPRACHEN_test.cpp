// Window and menu translation on a fixture form and a fixture language
// file, for the program variants whose rules differ.
#include <gtest/gtest.h>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/menu.h"

namespace {

const std::string kLng = TESTDATA_DIR "/lng/TRANSLATE.LNG";

class frmTest : public ui::Form {
 public:
  frmTest() : Form("frmTest", {.caption = "frmTest"}) {
    tabMain.SetTabs(3);
    for (int t = 0; t < 3; ++t) tabMain.SetTabCaption(t, "tab" + std::to_string(t));
    tabMain.SetTab(2);
    tabMain.Click = [this](int previous) { tabClicks.push_back(previous); };
    strip.AddTab(0, "", "strip1").SetToolTipText("tltStrip");
    strip.AddTab(0, "", "strip2");
    lst.AddItem("itemA");
    lst.AddItem("itemB");
    cbo.AddItem("itemA");
    cbo.AddItem("itemB");
    txtLocked.SetLocked(true);
    FG.SetRows(3);
    FG.SetCols(3);
    FG.SetFixedRows(1);
    FG.SetFixedCols(1);
    FG.SetSelectionMode(ui::flexSelectionByRow);
    const char* cells[3][3] = {{"colPos", "colTyp", "colVal"},
                               {"rowA", "dataCell", "dataCell"},
                               {"rowB", "dataCell", "dataCell"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) FG.SetTextMatrix(r, c, cells[r][c]);
    mnuQuit.SetShortcut("Ctrl+Q");
    mnuBlank.SetShortcut("F3");
  }
  std::vector<int> tabClicks;

  ui::Label lblName{this, "lblName", {.caption = "lblName", .toolTipText = "tltName"}};
  ui::Label lblEmpty{this, "lblEmpty", {.caption = "lblEmpty"}};
  ui::CommandButton cmdOK{this, "cmdOK", {.caption = "cmdOK", .toolTipText = "tltName"}};
  ui::CheckBox chkAll{this, "chkAll", {.caption = "chkAll"}};
  ui::Frame fraBox{this, "fraBox", {.caption = "fraBox"}};
  ui::OptionButton optA{this, "optA", {.container = &fraBox, .caption = "optA"}};
  ui::SSTab tabMain{this, "tabMain", {.toolTipText = "tltTab"}};
  ui::TabStrip strip{this, "strip", {.toolTipText = "tltStrip"}};
  ui::ListBox lst{this, "lst", {.toolTipText = "tltList"}};
  ui::ComboBox cbo{this, "cbo", {.toolTipText = "tltList"}};
  ui::TextBox txtLocked{this, "txtLocked", {.text = "lockedKey", .toolTipText = "tltBox"}};
  ui::TextBox txtFree{this, "txtFree", {.text = "lockedKey", .toolTipText = "tltBox"}};
  ui::FlexGrid FG{this, "FG", {.width = 3000, .height = 1500}};
  ui::Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  ui::Menu mnuLong{this, "mnuLong",
                   {.container = &mnuFile, .caption = "Eine sehr lange Men\xC3\xBC" "beschriftung mit \xC3\x9C" "berl\xC3\xA4nge"}};
  ui::Menu mnuSep{this, "mnuSep", {.container = &mnuFile, .caption = "-"}};
  ui::Menu mnuQuit{this, "mnuQuit", {.container = &mnuFile, .caption = "&Beenden"}};
  ui::Menu mnuLGND{this, "mnuLGND", {.caption = "mnuLGND"}};
  ui::Menu mnuView{this, "mnuView", {.caption = "Ansicht"}};
  ui::Menu mnuUnknown{this, "mnuUnknown", {.container = &mnuView, .caption = "unbekannt"}};
  ui::Menu mnuBlank{this, "mnuBlank", {.container = &mnuView, .caption = "lblEmpty"}};
};

class Translation : public ::testing::Test {
 protected:
  void Translate(SuiteProgram program) {
    SetCurrentProgram(program);
    SetLanguage("de", kLng);
    TranslateForm(f);
    TranslateFormMenu(f.hWnd());
  }
  void TearDown() override { SetCurrentProgram(SuiteProgram::Louvre); }
  frmTest f;
};

TEST_F(Translation, CaptionsTipsTabsListsAndLockedTextInTheStandardPrograms) {
  Translate(SuiteProgram::Louvre);
  EXPECT_EQ(f.Caption(), "Testfenster");
  EXPECT_EQ(f.lblName.Caption(), "Name:");
  EXPECT_EQ(f.lblName.ToolTipText(), "Geben Sie den Namen ein");
  EXPECT_EQ(f.lblEmpty.Caption(), "");  // an empty text blanks the caption
  EXPECT_EQ(f.cmdOK.Caption(), "\xC3\x9C" "bernehmen");
  EXPECT_EQ(f.chkAll.Caption(), "Alle Positionen");
  EXPECT_EQ(f.fraBox.Caption(), "Auswahl");
  EXPECT_EQ(f.optA.Caption(), "M\xC3\xB6glichkeit A");
  EXPECT_EQ(f.strip.Tabs(1).Caption(), "Streifen eins");
  EXPECT_EQ(f.strip.Tabs(1).ToolTipText(), "Tipp Streifen");
  EXPECT_EQ(f.strip.Tabs(2).Caption(), "Streifen zwei");
  EXPECT_EQ(f.strip.ToolTipText(), "tltStrip");  // the strip's own tip stays
  EXPECT_EQ(f.lst.List(0), "Eintrag A");
  EXPECT_EQ(f.lst.ToolTipText(), "Tipp Liste");
  EXPECT_EQ(f.cbo.List(1), "Eintrag B");
  EXPECT_EQ(f.txtLocked.Text(), "Gesperrter Text");
  EXPECT_EQ(f.txtFree.Text(), "lockedKey");
  EXPECT_EQ(f.txtFree.ToolTipText(), "Tipp Feld");
}

TEST_F(Translation, EveryTabIsTranslatedAndTheCurrentTabComesBack) {
  Translate(SuiteProgram::Louvre);
  EXPECT_EQ(f.tabMain.TabCaption(0), "Erste Seite");
  EXPECT_EQ(f.tabMain.TabCaption(1), "Zweite Seite");
  EXPECT_EQ(f.tabMain.TabCaption(2), "Dritte Seite");
  EXPECT_EQ(f.tabMain.Tab(), 2);
  EXPECT_EQ(f.tabMain.ToolTipText(), "Tipp Register");
  // Each tab made current in turn raises the tab's Click.
  // (restoring tab 2 raises none: it is current already).
  const std::vector<int> previous = {2, 0, 1};
  EXPECT_EQ(f.tabClicks, previous);
}

TEST_F(Translation, GridHeaderCellsAreTranslatedAndTheFirstDataRowSelected) {
  Translate(SuiteProgram::Louvre);
  EXPECT_EQ(f.FG.TextMatrix(0, 0), "Pos.");
  EXPECT_EQ(f.FG.TextMatrix(0, 2), "Wert");
  EXPECT_EQ(f.FG.TextMatrix(1, 0), "Zeile A");
  EXPECT_EQ(f.FG.TextMatrix(2, 0), "Zeile B");
  EXPECT_EQ(f.FG.TextMatrix(1, 1), "dataCell");
  EXPECT_EQ(f.FG.Row(), 1);
  EXPECT_EQ(f.FG.Col(), 1);
  EXPECT_EQ(f.FG.RowSel(), 1);
  EXPECT_EQ(f.FG.ColSel(), 2);
}

TEST_F(Translation, MenusKeepAcceleratorsAndLookLongTextsUpByTheirFirst31Characters) {
  Translate(SuiteProgram::Louvre);
  EXPECT_EQ(f.mnuFile.Caption(), "&Projekt");
  EXPECT_EQ(f.mnuLong.Caption(), "Kurz");
  EXPECT_EQ(ui::GetMenuString(ui::GetSubMenu(ui::GetMenu(f.hWnd()), 0), 2, 31),
            "&Schlie\xC3\x9F" "en\tCtrl+Q");
  EXPECT_TRUE(f.mnuSep.IsSeparator());
  EXPECT_EQ(f.mnuLGND.ItemText(), "Legende\tF2");  // "\t" in the text becomes a tab
  EXPECT_EQ(f.mnuView.Caption(), "Ansicht");        // empty text: item unchanged
  EXPECT_EQ(f.mnuUnknown.Caption(), "unbekannt");
  EXPECT_EQ(f.mnuBlank.ItemText(), "lblEmpty\tF3");  // empty text: item unchanged
  EXPECT_GE(ui::MenuBarRedraws(f.hWnd()), 1);
  // Items keep their command ids and submenus.
  const ui::MenuHandle bar = ui::GetMenu(f.hWnd());
  EXPECT_NE(ui::GetSubMenu(bar, 0), 0);
  EXPECT_EQ(ui::GetMenuItemID(ui::GetSubMenu(bar, 0), 2), f.mnuQuit.CommandId());
}

TEST_F(Translation, TheAirOutletProgramKeepsListBoxesTextBoxesAndMenuTabsAsTheyAre) {
  Translate(SuiteProgram::AirOutlet);
  EXPECT_EQ(f.lst.List(0), "itemA");
  EXPECT_EQ(f.lst.ToolTipText(), "tltList");
  EXPECT_EQ(f.cbo.List(0), "Eintrag A");
  EXPECT_EQ(f.cbo.ToolTipText(), "Tipp Liste");
  EXPECT_EQ(f.txtLocked.Text(), "lockedKey");
  EXPECT_EQ(f.txtLocked.ToolTipText(), "Tipp Feld");
  EXPECT_EQ(f.mnuLGND.Caption(), "Legende\\tF2");  // looked-up text as it stands
  EXPECT_EQ(f.mnuView.Caption(), "Ansicht");        // text + accelerator empty: left
  EXPECT_EQ(f.mnuBlank.ItemText(), "\tF3");         // empty text, but an accelerator
  EXPECT_EQ(f.lblName.ToolTipText(), "Geben Sie den Namen ein");
}

TEST_F(Translation, SilencerAndLauncherTranslateOnlyTheTipsOfTextBoxes) {
  for (SuiteProgram p : {SuiteProgram::Silencer, SuiteProgram::Launcher}) {
    frmTest g;
    SetCurrentProgram(p);
    SetLanguage("de", kLng);
    TranslateForm(g);
    EXPECT_EQ(g.txtLocked.Text(), "lockedKey");
    EXPECT_EQ(g.txtLocked.ToolTipText(), "Tipp Feld");
    EXPECT_EQ(g.lst.List(1), "Eintrag B");
  }
}

TEST_F(Translation, ToolProgramsTranslateCaptionsAndComboItemsOnly) {
  Translate(SuiteProgram::TenderText);
  EXPECT_EQ(f.lblName.Caption(), "Name:");
  EXPECT_EQ(f.lblName.ToolTipText(), "tltName");
  EXPECT_EQ(f.lblEmpty.Caption(), "lblEmpty");  // an empty text leaves the key
  EXPECT_EQ(f.cbo.List(0), "Eintrag A");
  EXPECT_EQ(f.cbo.ToolTipText(), "tltList");
  EXPECT_EQ(f.lst.List(0), "itemA");
  EXPECT_EQ(f.tabMain.TabCaption(0), "tab0");
  EXPECT_EQ(f.FG.TextMatrix(0, 0), "colPos");
  EXPECT_EQ(f.txtFree.ToolTipText(), "Tipp Feld");
  EXPECT_EQ(f.mnuLGND.Caption(), "Legende\\tF2");
}

}  // namespace
