// The limit settings dialog: its rows and texts after the load, the tabs of
// the limit groups, the key filter, range check and arrow keys of its
// fields, and what OK, Cancel, the reset and leaving the dialog keep or
// store.
#include "firedamper/core/EINSTELL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/SETTINGS.h"
#include "firedamper/model/DamperState.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"

namespace {

using fdx::EINSTELL;

// Another window of the program, to turn to.
class OtherWindow : public ui::Form {
 public:
  OtherWindow() : Form("OtherWindow") {}
};

// The program under test keeps its state in globals: current program, settings file path,
// language, selection and limits. SetUp points them at a temporary directory and a fixed user, and
// TearDown puts them back or clears them, so a test's limits do not reach the next one.
class LimitDialog : public ::testing::Test {
 protected:
  // The order matters: user and file path must be in place before EinstellungenLaden reads the
  // user's section from that path. No settings file has been written yet, so the limits start at
  // their factory values, which kGroup0 lists for the first group.
  void SetUp() override {
    previousProgram_ = CurrentProgram();
    SetCurrentProgram(SuiteProgram::FireDamper);
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    SetLanguage("de", SUITE_DATA_DIR "/FDXDIM.LNG");
    previousIni_ = gProgramIni;
    gProgramIni = dir / "FDXDIM.INI";
    DamperSelection = {};
    fdx::EinstellungenLaden();
  }
  void TearDown() override {
    gProgramIni = previousIni_;
    SetLanguage("", "");
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    SetCurrentProgram(previousProgram_);
    DamperSelection = {};
    fdx::DamperLimits = {};
  }
  // The dialog shown without waiting, so that the test can act on it.
  EINSTELL& Dialog() {
    // Default hands out the program's one shared instance. A second call within a test therefore
    // shows the same dialog again, and a reference taken earlier still refers to it.
    EINSTELL& d = ui::Default<EINSTELL>();
    d.Show();
    ui::DoEvents();
    return d;
  }
  // Call it before Dialog() when the fields are to show these values: it reloads the limits but
  // does not touch the dialog. The text needs the section of the user set in SetUp.
  void Saved(const std::string& text) {
    dir.Write("FDXDIM.INI", text);
    IniReload(gProgramIni);
    fdx::EinstellungenLaden();
  }
  // What the settings file on disk holds for the user.
  std::string Stored(const std::string& key) {
    // The reload makes the answer come from the disk and not from values read earlier. A number
    // stored by OK comes back with a leading blank (" 90"), one written through Saved comes back
    // as it was typed ("90"), so the two can be told apart.
    IniReload(gProgramIni);
    return IniGetValue("Muster", key, "<none>", 0, gProgramIni);
  }
  // Fields 1 to 4 are the group's limits, 5 to 8 the common tolerances; field i lands at element i
  // - 1.
  static std::vector<std::string> Fields(const EINSTELL& d) {
    std::vector<std::string> v;
    for (int i = 1; i <= 8; ++i) v.push_back(d.Text1[i].Text());
    return v;
  }
  // Types into a field as a person does: focus, select all, type.
  static void Enter(EINSTELL& d, int i, const std::string& text) {
    // A failed ASSERT ends this helper but not the test that called it. Taking the focus also
    // makes the field left before hand over its value.
    ASSERT_TRUE(ui::user::Focus(d.Text1[i]));
    ui::DoEvents();
    // With the whole text selected, typing replaces it. Without the selection "90" would be added
    // to "100" and run into the limit of three characters.
    d.Text1[i].SetSelStart(0);
    d.Text1[i].SetSelLength(static_cast<int>(d.Text1[i].Text().size()));
    ui::user::Type(d.Text1[i], text);
  }
  testsupport::TempDir dir{"fdxdlg"};
  SuiteProgram previousProgram_ = SuiteProgram::Louvre;
  std::string previousIni_;
};

// In field order: pressure drop 100 Pa, face velocity 20 m/s, duct velocity 12 m/s, sound power 70
// dB(A), then their four tolerances.
const std::vector<std::string> kGroup0 = {"100", "20", "12", "70", "5", "2", "2", "5"};

// ---- Load ---------------------------------------------------------------------

TEST_F(LimitDialog, LoadBuildsARowPerSettingWithItsTexts) {
  EINSTELL& d = Dialog();
  EXPECT_EQ(d.Caption(), "Grenzwerte von Muster");
  EXPECT_EQ(d.ScaleMode(), ui::vbPixels);
  ASSERT_EQ(d.TabStrip1.TabCount(), 7);
  const char* tabs[] = {"QA90", "QB90", "QA90K", "QE92", "QB90K/F", "QAU", "QD90"};
  // Tabs count from 1 and limit groups from 0, so tab t shows group t - 1.
  for (int t = 1; t <= 7; ++t) EXPECT_EQ(d.TabStrip1.Tabs(t).Caption(), tabs[t - 1]) << t;
  EXPECT_EQ(d.TabStrip1.SelectedIndex(), 1);
  EXPECT_EQ(d.ShownTypeGroup, 0);
  EXPECT_EQ(Fields(d), kGroup0);

  const char* names[] = {"Druckverlust max.", "Geschwindigkeit v0 max.", "Kanalgeschwindigkeit va max.",
                         "Schallleistung max.", "Toleranz Druckverlust", "Toleranz Geschwindigkeit v0",
                         "Toleranz Kanalgeschwindigkeit va", "Toleranz Schallleistung"};
  const char* units[] = {"Pa", "m/s", "m/s", "dB(A)", "Pa", "m/s", "m/s", "dB(A)"};
  const char* ranges[] = {"1 bis 300", "1 bis 20", "1 bis 15", "20 bis 80", "0 bis 5", "0 bis 2", "0 bis 2", "0 bis 5"};
  for (int i = 1; i <= 8; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    const ui::TextBox& value = d.Text1[i];
    EXPECT_EQ(d.Label1[i].Caption(), names[k]) << i;
    EXPECT_EQ(d.Label2[i].Caption(), units[k]) << i;
    EXPECT_EQ(value.ToolTipText(), std::string(names[k]) + " (Bereich " + ranges[k] + ")") << i;
    EXPECT_EQ(value.MaxLength(), 3) << i;
    EXPECT_DOUBLE_EQ(value.Width(), 33) << i;
    // Rows are 30 pixels apart: the first field is at 44, the eighth at 44 + 30 * 7 = 254.
    EXPECT_DOUBLE_EQ(value.Top(), 44 + 30.0 * (i - 1)) << i;
    // The labels sit on the text line of their field.
    EXPECT_DOUBLE_EQ(d.Label1[i].Top(), value.Top() + 3) << i;
    EXPECT_DOUBLE_EQ(d.Label2[i].Top(), value.Top() + 3) << i;
    EXPECT_DOUBLE_EQ(d.Label2[i].Left(), value.Left() + 33 + 3) << i;
    EXPECT_TRUE(value.IsShown() && d.Label1[i].IsShown() && d.Label2[i].IsShown()) << i;
    EXPECT_FALSE(d.Label1[i].CanFocusNow()) << i;
    EXPECT_FALSE(d.Label2[i].CanFocusNow()) << i;
  }
  EXPECT_FALSE(d.Label1[0].Visible());
  EXPECT_FALSE(d.Text1[0].Visible());
  EXPECT_FALSE(d.Label2[0].Visible());
  EXPECT_EQ(d.Command1.Caption(), "OK");
  EXPECT_EQ(d.Command2.Caption(), "Abbrechen");
  EXPECT_EQ(d.cmdReset.Caption(), "Standardwerte");
  // Because OK is the default button, Return pressed in a field acts as OK.
  EXPECT_EQ(d.DefaultButton(), &d.Command1);
}

TEST_F(LimitDialog, TheTabOfTheChosenTypesLimitGroupIsTheOneShown) {
  // The second group's own pressure drop limit, to tell its values apart.
  fdx::SetEinstellung(1, 2, 250);
  DamperSelection.LimitGroup = 2;
  // The handler has to be registered before the modal call, which comes back once the dialog is
  // hidden. The click on Cancel inside it does that, and also reloads the limits, so the 250 is
  // gone for the second showing.
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& form) {
    auto& d = static_cast<EINSTELL&>(form);
    EXPECT_EQ(d.TabStrip1.SelectedIndex(), 3);
    EXPECT_EQ(d.ShownTypeGroup, 2);
    EXPECT_EQ(d.Text1[1].Text(), "250");
    ui::user::Click(d.Command2);
  });
  ShowLimitSettings();
  // Shown again for another type: its group, also on the loaded dialog.
  DamperSelection.LimitGroup = 0;
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& form) {
    auto& d = static_cast<EINSTELL&>(form);
    EXPECT_EQ(d.TabStrip1.SelectedIndex(), 1);
    EXPECT_EQ(d.Text1[1].Text(), "100");
    ui::user::Click(d.Command2);
  });
  ShowLimitSettings();
}

TEST_F(LimitDialog, TheValueFieldsComeLastInTheTabOrder) {
  EINSTELL& d = Dialog();
  std::vector<ui::Control*> stops;
  for (ui::Control* c : d.TabOrder())
    if (c->TabStop() && c->Visible()) stops.push_back(c);
  ASSERT_EQ(stops.size(), 12u);  // the tabs, three buttons, eight fields
  // Stops 0 to 3 are the tabs and the three buttons, so field 1 is stop 4 and field 8 is stop 11.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(stops[3 + static_cast<size_t>(i)], &d.Text1[i]) << i;
}

TEST_F(LimitDialog, EachTabShowsTheLimitsOfItsGroupAndTheCommonTolerances) {
  // The number in a key is not always the group's number: dPa6 belongs to group 6 and dPa2 to
  // group 1, but dPa7 to group 0. Settings that the file does not name keep their factory values.
  Saved("[Muster]\r\ndPa6=180\r\nV0t=1\r\n");
  EINSTELL& d = Dialog();
  ui::user::ClickTab(d.TabStrip1, 2);
  EXPECT_EQ(d.ShownTypeGroup, 1);
  EXPECT_EQ(Fields(d), (std::vector<std::string>{"300", "18", "15", "80", "5", "1", "2", "5"}));
  ui::user::ClickTab(d.TabStrip1, 7);
  EXPECT_EQ(d.ShownTypeGroup, 6);
  EXPECT_EQ(Fields(d), (std::vector<std::string>{"180", "15", "15", "70", "5", "1", "2", "5"}));
}

// ---- Fields -------------------------------------------------------------------

TEST_F(LimitDialog, FieldsTakeDigitsOnly) {
  EINSTELL& d = Dialog();
  struct Case {
    const char* start;
    const char* typed;
    const char* result;
    int beeps;
  } cases[] = {
      {"", "123", "123", 0},
      {"", "1234", "123", 1},  // three digits at most
      {"", "1,5", "15", 1},
      {"", "1.5", "15", 1},
      {"", "a-7", "7", 2},
      {".", "5", "0.5", 0},    // a leading point gets its zero first
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ui::user::Focus(d.Text1[2]));
    // Setting the text from code goes past the key filter, which is how a lone "." gets into the
    // field.
    d.Text1[2].SetText(c.start);
    d.Text1[2].SetSelStart(static_cast<int>(std::string(c.start).size()));
    // The front end's beep count runs on from case to case, so the difference is compared.
    const int before = ui::TestFrontEnd().Beeps();
    ui::user::Type(d.Text1[2], c.typed);
    EXPECT_EQ(d.Text1[2].Text(), c.result) << c.typed;
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - before, c.beeps) << c.typed;
    d.Text1[2].SetText("");
  }
}

TEST_F(LimitDialog, GettingTheFocusSelectsTheWholeText) {
  EINSTELL& d = Dialog();
  ASSERT_TRUE(ui::user::Focus(d.Text1[4]));
  ui::DoEvents();
  EXPECT_EQ(d.Text1[4].SelStart(), 0);
  EXPECT_EQ(d.Text1[4].SelLength(), 2);
}

TEST_F(LimitDialog, AValueOutOfRangeShowsTheRangeAndTheFocusStays) {
  EINSTELL& d = Dialog();
  Enter(d, 1, "400");
  ui::TestFrontEnd().ExpectMsgBox("Der Wert muss zwischen 1 und 300 liegen.");
  // The arrow key has to pass the range check before the focus may move. 400 is above 300, so the
  // focus stays, the text is selected for retyping and the limit remains 100.
  ui::user::PressKey(d.Text1[1], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
  EXPECT_EQ(d.ActiveControl(), &d.Text1[1]);
  EXPECT_EQ(d.Text1[1].SelLength(), 3);
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(fdx::GetMaxDP(0), 100);

  // Leaving it by a click is refused the same way; a tolerance of 0 passes.
  ui::TestFrontEnd().ExpectMsgBox("zwischen 1 und 300");
  EXPECT_FALSE(ui::user::Focus(d.Text1[5]));
  Enter(d, 1, "250");
  ui::user::PressKey(d.Text1[1], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Text1[2]);
  EXPECT_EQ(fdx::GetMaxDP(0), 250);  // handed over on leaving the field
  EXPECT_EQ(Stored("dPa7"), "<none>");
  Enter(d, 5, "0");
  EXPECT_TRUE(ui::user::Focus(d.Text1[6]));
  EXPECT_EQ(fdx::GetTolDP(), 0);
}

TEST_F(LimitDialog, ArrowKeysMoveThroughTheFieldsToTheButtons) {
  EINSTELL& d = Dialog();
  ASSERT_TRUE(ui::user::Focus(d.Text1[3]));
  ui::user::PressKey(d.Text1[3], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Text1[4]);
  ui::user::PressKey(d.Text1[4], ui::vbKeyUp);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Text1[3]);

  ASSERT_TRUE(ui::user::Focus(d.Text1[8]));
  ui::user::PressKey(d.Text1[8], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Command1);
  ASSERT_TRUE(ui::user::Focus(d.Text1[1]));
  // The handler is called directly here because its key argument is a reference, and the test
  // wants to see it set to 0.
  int key = ui::vbKeyUp;
  d.Text1_KeyDown(1, key, 0);
  ui::DoEvents();
  EXPECT_EQ(key, 0);  // swallowed
  EXPECT_EQ(d.ActiveControl(), &d.Command2);
}

// ---- OK, Cancel, Reset, leaving --------------------------------------------------

TEST_F(LimitDialog, OkStoresTheFieldsOfEveryTabVisited) {
  EINSTELL& d = Dialog();
  Enter(d, 1, "90");
  // The hand-over must come before the change of group; otherwise the 90 would go to group 1
  // instead of group 0.
  ui::user::ClickTab(d.TabStrip1, 2);  // the field hands its value over on leaving
  Enter(d, 1, "250");
  Enter(d, 6, "1");
  ui::user::Click(d.Command1);
  EXPECT_FALSE(d.Visible());
  EXPECT_TRUE(d.IsLoaded());
  // -1 is True in the Visual Basic sense: after OK the calculated results count as outdated.
  // Cancel sets the same mark.
  EXPECT_EQ(DamperSelection.InputsChanged, -1);
  EXPECT_EQ(Stored("dPa7"), " 90");
  EXPECT_EQ(Stored("dPa2"), " 250");
  EXPECT_EQ(Stored("V0t"), " 1");
  EXPECT_EQ(Stored("Lwa9"), " 65");  // all keys go to the file
}

TEST_F(LimitDialog, OkLeavesARefusedOrEmptyLimitAsItWas) {
  EINSTELL& d = Dialog();
  d.Text1[1].SetText("");     // 0: below the minimum of a limit
  d.Text1[5].SetText("");     // 0: a tolerance may be 0
  d.Text1[4].SetText("95");   // set by code, never checked
  // Fields are judged one by one: the empty limit and the 95, above its maximum of 80, leave the
  // old values 100 and 70, while the empty tolerance is stored as 0 in the same pass.
  ui::user::Click(d.Command1);
  EXPECT_EQ(Stored("dPa7"), " 100");
  EXPECT_EQ(Stored("dPt"), " 0");
  EXPECT_EQ(Stored("Lwa7"), " 70");
}

TEST_F(LimitDialog, EnterInAFieldOutOfRangeKeepsTheDialogOpen) {
  EINSTELL& d = Dialog();
  Enter(d, 3, "16");
  ui::TestFrontEnd().ExpectMsgBox("zwischen 1 und 15");
  // Return triggers OK while the focus is still in the field. The refused 16 has to stop the whole
  // action, so the dialog stays and nothing is written.
  ui::user::PressKey(d.Text1[3], ui::vbKeyReturn);
  ui::DoEvents();
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.ActiveControl(), &d.Text1[3]);
  EXPECT_EQ(Stored("Vaa7"), "<none>");
}

TEST_F(LimitDialog, CancelBringsBackTheSavedValuesOnEveryTab) {
  Saved("[Muster]\r\ndPa7=90\r\ndPa2=250\r\n");
  EINSTELL& d = Dialog();
  Enter(d, 1, "80");
  ui::user::ClickTab(d.TabStrip1, 2);
  Enter(d, 1, "200");
  // The 80 was already handed to the limits when the tab changed, so hiding the dialog would not
  // be enough: the limits must be read from the file again.
  ui::user::Click(d.Command2);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(DamperSelection.InputsChanged, -1);
  EXPECT_EQ(fdx::GetMaxDP(0), 90);
  EXPECT_EQ(fdx::GetMaxDP(1), 250);
  EXPECT_EQ(d.Text1[1].Text(), "250");  // the reloaded value, not the typed one
}

TEST_F(LimitDialog, OkAfterACancelStoresTheReloadedValues) {
  Saved("[Muster]\r\ndPa7=90\r\n");
  EINSTELL& d = Dialog();
  Enter(d, 1, "80");
  ui::user::Click(d.Command2);
  Dialog();
  // OK hands over whatever the fields hold. Had Cancel left the typed 80 in the field, this OK
  // would store it.
  EXPECT_EQ(d.Text1[1].Text(), "90");
  ui::user::Click(d.Command1);
  EXPECT_EQ(Stored("dPa7"), " 90");
}

TEST_F(LimitDialog, EscapeCancelsEvenOverAFieldOutOfRange) {
  Saved("[Muster]\r\ndPa7=90\r\n");
  EINSTELL& d = Dialog();
  Enter(d, 1, "999");
  // No message box is expected: Escape has to skip the range check, or a person could not leave a
  // field holding 999.
  ui::user::PressKey(d.Text1[1], ui::vbKeyEscape);
  ui::DoEvents();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(fdx::GetMaxDP(0), 90);
}

TEST_F(LimitDialog, ResetShowsTheFactoryValuesAndStoresNothing) {
  Saved("[Muster]\r\ndPa7=90\r\ndPa5=60\r\nLwt=1\r\n");
  EINSTELL& d = Dialog();
  ui::user::Click(d.cmdReset);
  EXPECT_EQ(Fields(d), kGroup0);
  EXPECT_EQ(fdx::GetMaxDP(5), 120);  // every group, not only the one shown
  // The missing leading blank shows that the file is still the one Saved wrote.
  EXPECT_EQ(Stored("dPa7"), "90");
  // Cancel drops the factory values again.
  ui::user::Click(d.Command2);
  EXPECT_EQ(fdx::GetMaxDP(0), 90);
  EXPECT_EQ(fdx::GetMaxDP(5), 60);
  EXPECT_EQ(fdx::GetTolLW(), 1);
}

TEST_F(LimitDialog, TurningToAnotherWindowHidesTheDialogAsItWasLeft) {
  OtherWindow& other = ui::Default<OtherWindow>();
  other.Show();
  ui::TestFrontEnd().ExpectModal("EINSTELL", [&](ui::Form& f) {
    auto& d = static_cast<EINSTELL&>(f);
    ui::user::ClickTab(d.TabStrip1, 3);
    Enter(d, 1, "40");
    // Activating the other window hides the dialog, and that ends the modal Show below without OK
    // or Cancel.
    ui::ActivateForm(other);
  });
  ui::Default<EINSTELL>().Show(ui::vbModal);
  EINSTELL& d = ui::Default<EINSTELL>();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(Stored("dPa8"), "<none>");
  // Shown again, it has the same tab and texts.
  Dialog();
  EXPECT_EQ(d.TabStrip1.SelectedIndex(), 3);
  // Neither button ran, so the 40 was not stored, and no reload replaced it in the field.
  EXPECT_EQ(d.Text1[1].Text(), "40");
}

}  // namespace
