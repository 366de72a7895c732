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

// A program's texts come from the language file its start names. Tests
// name theirs in folders that go with the test, so each test of this
// program begins as a fresh process does: without a language file, not
// with one an earlier test removed.
class EachTestStartsWithoutALanguage : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    CurrentLanguage.clear();
    gLanguageFilePath.clear();
  }
};
const bool kLanguageResetRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new EachTestStartsWithoutALanguage);
  return true;
}();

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

// ---- Lookups of the program's texts ----------------------------------------

#include <cstdio>

#include "foundation/modIniIO.h"
#include "testsupport/testutil.h"

namespace {

// A language file with what trips up a lookup: the same key twice (also
// spelt otherwise), keys that differ only in case, blanks around a key, a
// key that holds "=", an empty key and an empty text, short, eight-byte and
// long keys, keys beyond ASCII (Windows-1252 on disk), lines without "=",
// CR, LF and CR LF line ends, and a later section of the same language,
// which is the one the lookups read.
const char kTrickyLng[] =
    "[VERSION]\r\nNR=1.0\r\n"
    "[de]\r\nhidden=only in the first de section\r\n"
    "[en]\r\nshomot01=english\r\n"
    "[DE]\r\n"
    "shomot01=T72\r\n"
    "SHOMOT01=the later spelling\r\n"
    "shoMot02=E230\n"
    "dup=first\r"
    "dup=second\r\n"
    "a line without an equals sign\r\n"
    "=text of the empty key\r\n"
    " lead=leading blank\r\n"
    "trail =blank before the sign\r\n"
    "a=b=c\r\n"
    "emptyval=\r\n"
    "eightchr=eight\r\n"
    "sixteen_chars_ky=sixteen\r\n"
    "a_key_of_far_more_than_sixteen_bytes_in_all=long\r\n"
    "x=1\r\n"
    "Gr\xF6\xDF" "e=Gr\xF6\xDF" "e (mm)\r\n"
    "key\xC4=beyond ASCII at the end\r\n"
    "\xC4key=beyond ASCII at the start\r\n"
    "shomotK01=Klappe\r\n"
    "last=on the last line without an end";

const char* const kQueries[] = {
    "hidden", "shomot01", "SHOMOT01", "ShOmOt01", "shomot02", "SHOMOT02", "dup", "DUP", "a line without an equals sign",
    "", "lead", " lead", " LEAD", "trail", "trail ", "a", "A", "a=b", "a=", "emptyval", "EMPTYVAL", "eightchr",
    "EIGHTCHR", "eightch", "eightchrs", "sixteen_chars_ky", "SIXTEEN_CHARS_KY", "sixteen_chars_k",
    "a_key_of_far_more_than_sixteen_bytes_in_all", "A_KEY_OF_FAR_MORE_THAN_SIXTEEN_BYTES_IN_ALL",
    "a_key_of_far_more_than_sixteen_bytes_in_al", "x", "X", "y", "Gr\xC3\xB6\xC3\x9F" "e", "GR\xC3\x96\xC3\x9F" "E",
    "Grosse", "key\xC3\x84", "KEY\xC3\xA4", "key", "\xC3\x84key", "\xC3\xA4KEY", "shomotK01", "SHOMOTK01",
    "shomotK0", "last", "LAST", "[", "no such key", std::string(1, '\0').c_str(),
};

class LanguageLookups : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentProgram(SuiteProgram::FireDamper); }
  void TearDown() override { SetCurrentProgram(SuiteProgram::Louvre); }
  // Every query answers as the INI engine answers it.
  void ExpectAsTheEngine(const std::string& language, const std::string& file) {
    for (const char* q : kQueries) {
      const std::string key = q;
      EXPECT_EQ(LngTextDefault(key, "<none>"), IniGetValue(language, key, "<none>", 0, file)) << "key \"" << key << "\"";
    }
  }
  testsupport::TempDir dir{"lngkeys"};
};

TEST_F(LanguageLookups, EveryKeyIsFoundAsTheEngineFindsIt) {
  const std::string file = dir.Write("TRICKY.LNG", kTrickyLng);
  SetLanguage("de", file);
  ExpectAsTheEngine("de", file);
  // What the engine answers, spelt out: the first line of a key counts,
  // whatever the case of either; a key is the text before the first "=".
  EXPECT_EQ(LngText("hidden"), "hidden");
  EXPECT_EQ(LngText("SHOMOT01"), "T72");
  EXPECT_EQ(LngText("shomot02"), "E230");
  EXPECT_EQ(LngText("Dup"), "first");
  EXPECT_EQ(LngText("a"), "b=c");
  EXPECT_EQ(LngTextDefault("emptyval", "<none>"), "");
  EXPECT_EQ(LngText("A_KEY_OF_FAR_MORE_THAN_SIXTEEN_BYTES_IN_ALL"), "long");
  EXPECT_EQ(LngText("X"), "1");
  EXPECT_EQ(LngText("GR\xC3\x96\xC3\x9F" "E"), "Gr\xC3\xB6\xC3\x9F" "e (mm)");
  EXPECT_EQ(LngText("last"), "on the last line without an end");

  // Another language of the same file, set directly as well as through
  // SetLanguage, and a missing one.
  CurrentLanguage = "en";
  EXPECT_EQ(LngText("shomot01"), "english");
  ExpectAsTheEngine("en", file);
  SetLanguage("fr", file);
  EXPECT_EQ(LngText("shomot01"), "shomot01");
  SetLanguage(" de ", file);  // the engine trims a section name
  ExpectAsTheEngine(" de ", file);
  SetLanguage("de", dir / "MISSING.LNG");
  EXPECT_EQ(LngText("shomot01"), "shomot01");
  SetLanguage("de", "");
  EXPECT_EQ(LngText("shomot01"), "shomot01");
}

TEST_F(LanguageLookups, ChangesOfTheCachedFileAreSeenAtTheNextLookup) {
  const std::string file = dir.Write("CHANGING.LNG", "[de]\r\nlblOld=alt\r\n");
  SetLanguage("de", file);
  EXPECT_EQ(LngText("lblOld"), "alt");
  IniPutValue("de", "lblNew", "neu", file);
  IniPutValue("de", "LBLOLD", "ge\xC3\xA4ndert", file);
  EXPECT_EQ(LngText("lblNew"), "neu");
  EXPECT_EQ(LngText("lblOld"), "ge\xC3\xA4ndert");
  // Read again from the disk, where the file has changed meanwhile.
  dir.Write("CHANGING.LNG", "[de]\r\nlblOther=anders\r\n");
  IniReload(file);
  EXPECT_EQ(LngText("lblNew"), "lblNew");
  EXPECT_EQ(LngText("lblOther"), "anders");
  // Other files take every entry of the cache, the language file's too.
  for (int i = 0; i < IniEngine::kSlots + 1; ++i) {
    const std::string other = dir.Write("OTHER" + std::to_string(i) + ".INI", "[de]\r\nlblOther=fremd\r\n");
    EXPECT_EQ(IniGetValue("de", "lblOther", "", 0, other), "fremd");
  }
  EXPECT_EQ(LngText("lblOther"), "anders");
  // A cache emptied entry by entry, as some tests' fixtures do.
  dir.Write("CHANGING.LNG", "[de]\r\nlblOther=nach dem Leeren\r\n");
  for (IniCacheSlot& slot : TheIniEngine().IniCache) slot = IniCacheSlot{};
  EXPECT_EQ(LngText("lblOther"), "nach dem Leeren");
}

TEST_F(LanguageLookups, ALanguageOfManyKeysFindsEachOfThem) {
  // Keys of long shared beginnings and differing ends, as the programs'
  // language files have them, in many spellings of case.
  std::string text = "[de]\r\n";
  for (int i = 0; i < 1500; ++i) {
    std::string key = "shomot" + std::to_string(i) + (i % 3 == 0 ? "F" : "");
    if (i % 5 == 0) key[0] = 'S';
    text += key + "=text " + std::to_string(i) + "\r\n";
  }
  const std::string file = dir.Write("MANY.LNG", text);
  SetLanguage("de", file);
  for (int i = 0; i < 1500; ++i) {
    const std::string key = "SHOMOT" + std::to_string(i) + (i % 3 == 0 ? "f" : "");
    ASSERT_EQ(LngText(key), "text " + std::to_string(i)) << key;
    ASSERT_EQ(LngText(key + "x"), key + "x");
  }
}

}  // namespace
