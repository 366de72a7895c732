// The settings dialog: its load from the settings and the language file,
// the key filter, range check and arrow keys of its boxes, the column
// list, and what OK, Cancel, Reset and leaving the dialog store.
#include "airoutlet/window/EINSTELL.h"

#include <gtest/gtest.h>

#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/window/menus_testutil.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"

namespace {

class Settings : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    w = &Start();
  }
  // The dialog shown without waiting, so that the test can act on it.
  EINSTELL& Dialog() {
    EINSTELL& d = ui::Default<EINSTELL>();
    d.Show();
    ui::DoEvents();  // the first focus of the showing
    return d;
  }
  // What the settings file on disk holds for the user.
  std::string Stored(const std::string& key) {
    IniReload(gProgramIni);
    return IniGetValue(GetUser(), key, "<none>", 0, gProgramIni);
  }
  static std::vector<std::string> Boxes(const EINSTELL& d) {
    std::vector<std::string> v;
    for (int i = 1; i <= 13; ++i) v.push_back(d.Text1[i].Text());
    return v;
  }
  static int EntryOf(const EINSTELL& d, int column) {
    for (int n = 0; n < d.List1.ListCount(); ++n)
      if (d.List1.ItemData(n) == column) return n;
    return -1;
  }
  ARX* w = nullptr;
};

// In the user's number format, as every other box of the program.
const std::vector<std::string> kLoadDefaults = {"0,15", "0,25", "1,8", "0,08", "0,1", "1", "50",
                                                "6",    "50",   "5",   "6",    "50",  "5"};
const std::vector<std::string> kResetValues = {"0,15", "0,25", "1,8", "0,08", "0,1", "1", "50",
                                               "5",    "50",   "4",   "5",    "100", "7"};

// ---- Load ---------------------------------------------------------------------

TEST_F(Settings, LoadShowsTheSettingsWithTheirLabelsTipsAndLengths) {
  EINSTELL& d = Dialog();
  EXPECT_EQ(d.Caption(), "Einstellungen von " + GetUser());
  EXPECT_EQ(d.SSTab1.Tabs(), 3);
  EXPECT_EQ(Boxes(d), kLoadDefaults);
  EXPECT_FALSE(d.Text1[0].Visible());
  EXPECT_FALSE(d.Label1[0].Visible());
  EXPECT_EQ(d.Label1[1].Caption(), "V1 max");
  // Both outlet groups show the same label text for their areas.
  EXPECT_EQ(d.Label1[8].Caption(), "Fläche min");
  EXPECT_EQ(d.Label1[11].Caption(), "Fläche min");
  EXPECT_EQ(d.Text1[1].ToolTipText(), "Obergrenze V1 [0,09 bis 0,6]");
  for (int i = 1; i <= 13; ++i) {
    const int length = EinstellungStellen(static_cast<std::int16_t>(i));
    EXPECT_EQ(d.Text1[i].MaxLength(), length) << i;
    EXPECT_DOUBLE_EQ(d.Text1[i].Width(), (length * 8 + 9) * 15.0) << i;
    EXPECT_EQ(d.Text1[i].HelpContextID(), 299 + i) << i;
  }
  EXPECT_EQ(d.lblUnit[8].Caption(), "m²");
  EXPECT_EQ(d.lblUnit[13].Caption(), ":1");
}

TEST_F(Settings, ColumnListOffersTheSwitchableColumnsWithASortCaption) {
  CalcSettings.S_FGE = 1024;  // NR hidden
  EINSTELL& d = Dialog();
  ASSERT_EQ(d.List1.ListCount(), 4);
  EXPECT_EQ(d.List1.Items(), (std::vector<std::string>{"Abstand A", "NR-Wert", "Induktion", "dT"}));
  const int columns[4] = {10, 21, 22, 23};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(d.List1.ItemData(n), columns[n]);
    EXPECT_EQ(d.List1.Selected(n), columns[n] != 21) << n;
  }
  EXPECT_EQ(CalcSettings.S_FGE, 1024);  // filling the list changes nothing
  // The list and its buttons end at the last box of the first page.
  EXPECT_DOUBLE_EQ(d.cmdAllF.Top() + d.cmdAllF.Height(), d.Text1[7].Top() + d.Text1[7].Height());
}

class SettingsWithoutSortTexts : public ArxTest {};

TEST_F(SettingsWithoutSortTexts, ColumnListIsEmpty) {
  Start();
  EXPECT_EQ(ui::Default<EINSTELL>().List1.ListCount(), 0);
}

// ---- Boxes --------------------------------------------------------------------

TEST_F(Settings, KeyFilterByTheDecimalsOfTheSetting) {
  EINSTELL& d = Dialog();
  struct Case {
    int box;
    const char* text;
    int selStart, selLength;
    const char* key;
    const char* result;
    bool beep;
  } cases[] = {
      {6, "1", 1, 0, ",", "1", true},       // INmin takes no decimals
      {6, "1", 1, 0, ".", "1", true},
      {3, "1", 1, 0, ",", "1,", false},     // the comma stays as typed
      {3, "1", 1, 0, ".", "1,", false},     // a point becomes the comma
      {3, "1,5", 3, 0, ",", "1,5", false},  // a second mark is dropped silently
      {3, "1,8", 0, 3, ".", "1,8", false},  // a mark in the text wins over the selection
      {3, "18", 0, 2, ",", "0,", false},    // over the whole text: "0,"
      {3, "1", 1, 0, "a", "1", true},
      {3, "1", 1, 0, "-", "1", true},
      {1, ",2", 2, 0, "5", "0,25", false},  // a leading comma gets its zero
      {9, "5", 1, 0, "0", "50", false},
  };
  for (const Case& c : cases) {
    ui::TextBox& box = d.Text1[c.box];
    ui::user::ClickTab(d.SSTab1, EINSTELL::PageOfBox(c.box));
    ASSERT_TRUE(ui::user::Focus(box));
    box.SetText(c.text);
    box.SetSelStart(c.selStart);
    box.SetSelLength(c.selLength);
    const int beeps = ui::TestFrontEnd().Beeps();
    ui::user::Type(box, c.key);
    EXPECT_EQ(box.Text(), c.result) << c.box << " '" << c.text << "' + " << c.key;
    EXPECT_EQ(ui::TestFrontEnd().Beeps() > beeps, c.beep) << c.box << " '" << c.text << "' + " << c.key;
    box.SetText("");  // an empty box is not checked when the focus moves on
  }
}

TEST_F(Settings, GettingTheFocusSelectsTheWholeText) {
  EINSTELL& d = Dialog();
  ASSERT_TRUE(ui::user::Focus(d.Text1[2]));
  ui::DoEvents();
  EXPECT_EQ(d.Text1[2].SelStart(), 0);
  EXPECT_EQ(d.Text1[2].SelLength(), 4);
}

TEST_F(Settings, LeavingABoxOutOfRangeShowsTheRangeAndKeepsTheFocus) {
  EINSTELL& d = Dialog();
  ASSERT_TRUE(ui::user::Focus(d.Text1[1]));
  d.Text1[1].SetText("0.08");  // V1 must stay above V1min (0.08)
  ui::TestFrontEnd().ExpectMsgBox("Zulässig sind 0,09 bis 0,6.");
  EXPECT_FALSE(ui::user::Focus(d.Text1[2]));
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
  EXPECT_EQ(d.ActiveControl(), &d.Text1[1]);
  EXPECT_EQ(d.Text1[1].SelLength(), 4);
  EXPECT_TRUE(d.Visible());

  d.Text1[1].SetText("0.09");
  EXPECT_TRUE(ui::user::Focus(d.Text1[2]));
  // An empty box is not checked.
  d.Text1[2].SetText("");
  EXPECT_TRUE(ui::user::Focus(d.Text1[3]));
}

TEST_F(Settings, ArrowKeysMoveThroughTheBoxesOfAllPages) {
  EINSTELL& d = Dialog();
  ASSERT_TRUE(ui::user::Focus(d.Text1[7]));
  ui::user::PressKey(d.Text1[7], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.SSTab1.Tab(), 2);
  EXPECT_EQ(d.ActiveControl(), &d.Text1[8]);
  ui::user::PressKey(d.Text1[8], ui::vbKeyUp);
  ui::DoEvents();
  EXPECT_EQ(d.SSTab1.Tab(), 0);
  EXPECT_EQ(d.ActiveControl(), &d.Text1[7]);

  ui::user::ClickTab(d.SSTab1, 2);
  ASSERT_TRUE(ui::user::Focus(d.Text1[13]));
  ui::user::PressKey(d.Text1[13], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Command1);

  ui::user::ClickTab(d.SSTab1, 0);
  ASSERT_TRUE(ui::user::Focus(d.Text1[1]));
  ui::user::PressKey(d.Text1[1], ui::vbKeyUp);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Command2);
}

TEST_F(Settings, ArrowKeyOverARefusedValueStaysAndKeepsTheKey) {
  EINSTELL& d = Dialog();
  ASSERT_TRUE(ui::user::Focus(d.Text1[6]));
  d.Text1[6].SetText("41");
  ui::TestFrontEnd().ExpectMsgBox("Zulässig sind 1 bis 40.");
  int key = ui::vbKeyDown;
  d.Text1_KeyDown(6, key, 0);
  ui::DoEvents();
  EXPECT_EQ(key, ui::vbKeyDown);
  EXPECT_EQ(d.ActiveControl(), &d.Text1[6]);
}

// ---- Column list --------------------------------------------------------------

TEST_F(Settings, TicksChangeTheHiddenColumnsAtOnce) {
  EINSTELL& d = Dialog();
  ui::user::ClickTab(d.SSTab1, 1);
  d.List1.ClickItem(EntryOf(d, 21));
  EXPECT_EQ(CalcSettings.S_FGE, 1024);
  ui::user::Click(d.cmdSwapMark);
  EXPECT_EQ(CalcSettings.S_FGE, 1 + 256 + 512);  // A, Ind, Temp hidden; NR shown
  EXPECT_TRUE(d.List1.Selected(EntryOf(d, 21)));
  ui::user::Click(d.cmdAllF);
  EXPECT_EQ(CalcSettings.S_FGE, 0);
  for (int n = 0; n < d.List1.ListCount(); ++n) EXPECT_TRUE(d.List1.Selected(n));
  EXPECT_EQ(Stored("S_FGE"), "<none>");  // nothing written before OK
}

// ---- OK, Cancel, Reset, leaving --------------------------------------------------

TEST_F(Settings, OkStoresTheBoxesAndSkipsThoseOutOfRange) {
  EINSTELL& d = Dialog();
  d.Text1[1].SetText("0.2");
  d.Text1[3].SetText("");    // empty: read as 0, below the minimum
  d.Text1[6].SetText("41");  // above the maximum
  d.Text1[13].SetText("6.5");
  d.List1.ClickItem(EntryOf(d, 21));
  ui::user::Click(d.Command1);
  EXPECT_FALSE(d.Visible());
  EXPECT_TRUE(d.IsLoaded());
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.2);
  EXPECT_DOUBLE_EQ(CalcSettings.DA, 1.8);
  EXPECT_DOUBLE_EQ(CalcSettings.INmin, 1);
  EXPECT_DOUBLE_EQ(CalcSettings.ABquL, 6.5);
  EXPECT_EQ(Stored("V1"), " .2");
  EXPECT_EQ(Stored("DA"), " 1.8");
  EXPECT_EQ(Stored("INmin"), " 1");
  EXPECT_EQ(Stored("ABquL"), " 6.5");
  EXPECT_EQ(Stored("S_FGE"), " 1024");
}

// Typed with the decimal comma, a value stays as typed, is stored as the
// number it is, and shows with the comma when the dialog opens again.
TEST_F(Settings, ATypedDecimalCommaStaysAndIsStoredAsItsNumber) {
  EINSTELL& d = Dialog();
  ui::user::ClickTab(d.SSTab1, EINSTELL::PageOfBox(1));
  ASSERT_TRUE(ui::user::Focus(d.Text1[1]));
  d.Text1[1].SetSelStart(0);
  d.Text1[1].SetSelLength(static_cast<int>(d.Text1[1].Text().size()));
  ui::user::Type(d.Text1[1], "0,2");
  EXPECT_EQ(d.Text1[1].Text(), "0,2");
  ui::user::Click(d.Command1);
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.2);
  EXPECT_EQ(Stored("V1"), " .2");  // the settings file keeps its own form
  d.ZeigeEinstellungen();
  EXPECT_EQ(d.Text1[1].Text(), "0,2");
}

TEST_F(Settings, OkChecksEachLimitAgainstThePartnerAsStoredSoFar) {
  EINSTELL& d = Dialog();
  // V1 0.1 passes against the old V1min 0.08; V1min 0.09 then passes
  // against the new V1 (at most 0.09).
  d.Text1[1].SetText("0.1");
  d.Text1[4].SetText("0.09");
  ui::user::Click(d.Command1);
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.1);
  EXPECT_DOUBLE_EQ(CalcSettings.V1min, 0.09);
}

TEST_F(Settings, CancelBringsBackWhatTheFileHolds) {
  EINSTELL& d = Dialog();
  d.Text1[1].SetText("0.3");
  ui::user::Click(d.Command1);  // stored: V1 0.3, no hidden column
  ASSERT_EQ(Stored("V1"), " .3");

  ui::Default<EINSTELL>().Show();
  d.List1.ClickItem(EntryOf(d, 21));
  ui::user::Click(d.cmdReset);
  ASSERT_EQ(CalcSettings.S_FGE, 1024);
  ASSERT_DOUBLE_EQ(CalcSettings.V1, 0.15);
  ui::user::Click(d.Command2);
  EXPECT_FALSE(d.Visible());
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.3);
  EXPECT_EQ(CalcSettings.S_FGE, 0);
  EXPECT_EQ(Stored("V1"), " .3");
}

TEST_F(Settings, ResetShowsTheResetValuesAndOkStoresThemWithTheMaskUnchanged) {
  EINSTELL& d = Dialog();
  for (auto [i, v] : std::vector<std::pair<int, const char*>>{{8, "2"}, {10, "9"}, {12, "20"}})
    d.Text1[i].SetText(v);
  ui::user::Click(d.Command1);
  ui::Default<EINSTELL>().Show();
  d.List1.ClickItem(EntryOf(d, 21));
  ui::user::Click(d.cmdReset);
  EXPECT_EQ(Boxes(d), kResetValues);
  EXPECT_EQ(Stored("m2Dra"), " 2");  // nothing stored yet
  ui::user::Click(d.Command1);
  const char* keys[13] = {"V1", "V2", "DA", "V1min", "V2min", "INmin", "LWmax",
                          "m2Dra", "m2Drx", "ABquD", "m2Lin", "m2Lix", "ABquL"};
  const char* stored[13] = {" .15", " .25", " 1.8", " .08", " .1", " 1", " 50", " 5", " 50", " 4", " 5", " 100", " 7"};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(Stored(keys[i]), stored[i]) << keys[i];
  EXPECT_EQ(Stored("S_FGE"), " 1024");
}

TEST_F(Settings, LeavingTheDialogClosesItWithTheColumnChoiceOnlyInMemory) {
  ui::TestFrontEnd().ExpectModal("EINSTELL", [this](ui::Form& f) {
    auto& d = static_cast<EINSTELL&>(f);
    d.Text1[1].SetText("0.3");
    d.List1.ClickItem(EntryOf(d, 21));
    ui::ActivateForm(*w);  // the person turns to another window
  });
  w->mnuOptions_Click();
  EXPECT_FALSE(ui::Default<EINSTELL>().Visible());
  EXPECT_EQ(CalcSettings.S_FGE, 1024);
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.15);
  EXPECT_EQ(w->FGErgebnis.ColWidth(21), 0);  // the window applies it at once
  EXPECT_EQ(Stored("S_FGE"), "<none>");
}

}  // namespace

namespace {

TEST_F(Settings, TabOrderFollowsTheSettingNumbers) {
  EINSTELL& d = Dialog();
  const std::vector<ui::Control*> order = d.TabOrder();
  ASSERT_GE(order.size(), 14u);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(order[static_cast<size_t>(i - 1)], &d.Text1[i]) << i;
  EXPECT_EQ(order[13], &d.List1);
}

}  // namespace
