// The design limits dialog: its tabs and rows after the load, the key
// filter, range check and arrow keys of its boxes, and what OK, Cancel,
// the reset and leaving the dialog keep or store.
#include "louvre/window/EINSTELL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "louvre/model/DesignLimits.h"
#include "louvre/model/LouvreSelection.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"

namespace {

using lvx::EINSTELL;

// A bare second form. Activating it takes the activation away from the dialog, which is what the
// last test needs.
class OtherWindow : public ui::Form {
 public:
  OtherWindow() : Form("OtherWindow") {}
};

// The limits, the current program, the language, the identity and gProgramIni are shared by the
// whole process, so the fixture sets them before each test and puts them back or clears them
// afterwards. The settings file lies in a temporary folder of its own.
class LvxLimitsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    previousProgram_ = CurrentProgram();
    SetCurrentProgram(SuiteProgram::Louvre);
    os::SetIdentityForTesting("Muster", "PC1");
    // The cached user name has to go after the identity is set, so that the next query yields the
    // section name that Stored reads.
    ResetUserNameCacheForTesting();
    SetLanguage("de", SUITE_DATA_DIR "/LVXDIM.LNG");
    gProgramIni = dir / "LVXDIM.INI";
    // Needs gProgramIni set first. The new folder holds no settings file yet, so the load leaves
    // the factory values of kGroup0.
    lvx::EinstellungenLaden();
    changed_ = 0;
  }
  void TearDown() override {
    // OK and Cancel merely hide the dialog, so it can still be loaded here with a callback that
    // points into this fixture. Unloading it also makes the next test run Form_Load again.
    if (EINSTELL* d = ui::LoadedDefault<EINSTELL>()) ui::Unload(*d);
    SetLanguage("", "");
    // Has to come before the path is cleared, as the path says which file to flush.
    gIniFlush(gProgramIni);
    gProgramIni.clear();
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    SetCurrentProgram(previousProgram_);
    lvx::EinstellungenReset();
  }
  // The dialog shown without waiting, so that the test can act on it.
  EINSTELL& Dialog() {
    EINSTELL& d = ui::Default<EINSTELL>();
    d.InputsChanged = [this] { ++changed_; };
    // Shown without vbModal, so the call returns while the dialog is open; DoEvents then handles
    // what the showing left pending.
    d.Show();
    ui::DoEvents();
    return d;
  }
  // Call it before Dialog(): the boxes are filled at the load and would not follow limits loaded
  // later.
  void Saved(const std::string& text) {
    dir.Write("LVXDIM.INI", text);
    IniReload(gProgramIni);
    lvx::EinstellungenLaden();
  }
  std::string Stored(const std::string& key) {
    // Drops what is held in memory, so the answer comes from the file and not from limits that
    // were merely handed over.
    IniReload(gProgramIni);
    return IniGetValue("Muster", key, "<none>", 0, gProgramIni);
  }
  static std::vector<std::string> Boxes(const EINSTELL& d) {
    std::vector<std::string> v;
    // Starts at 1 because element 0 is the hidden template row.
    for (int i = 1; i <= 6; ++i) v.push_back(d.Text1[i].Text());
    return v;
  }
  // Types into a box as a person does: focus, select all, type.
  static void Enter(EINSTELL& d, int i, const std::string& text) {
    // A failed ASSERT here leaves this helper only; the calling test runs on.
    ASSERT_TRUE(ui::user::Focus(d.Text1[i]));
    // The focus handlers run before the selection is set, so they cannot change it afterwards.
    ui::DoEvents();
    d.Text1[i].SetSelStart(0);
    // With everything selected the typing replaces the old text. Otherwise a box holding "999"
    // would already be full at three characters.
    d.Text1[i].SetSelLength(static_cast<int>(d.Text1[i].Text().size()));
    ui::user::Type(d.Text1[i], text);
  }
  testsupport::TempDir dir{"lvxdlg"};
  SuiteProgram previousProgram_ = SuiteProgram::Louvre;
  int changed_ = 0;
};

// Factory values: pressure drop 999/2000/999/140, velocity 6/20/6/5, sound
// power 80/80/80/65 for the groups 0 to 3, tolerances 5, 2, 5.
const std::vector<std::string> kGroup0 = {"999", "6", "80", "5", "2", "5"};

TEST_F(LvxLimitsDialog, LoadBuildsATabPerGroupAndARowPerSetting) {
  EINSTELL& d = Dialog();
  EXPECT_EQ(d.Caption(), "Grenzwerte von Muster");
  ASSERT_EQ(d.TabStrip1.TabCount(), 4);
  const char* tabs[] = {"Wetterschutzgitter", "Jalousieklappen", "Kombinationen", "Jalousieklappen QM/QS"};
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(d.TabStrip1.Tabs(t).Caption(), tabs[t - 1]) << t;
  EXPECT_EQ(d.Group, 0);
  EXPECT_EQ(Boxes(d), kGroup0);
  const char* names[] = {"max. Druckverlust", "max. Luftgeschwindigkeit", "max. Schallleistungspegel",
                         "Toleranz des Druckverlusts", "Toleranz der Luftgeschwindigkeit",
                         "Toleranz des Schallleistungspegels"};
  const char* units[] = {"Pa", "m/s", "dB(A)", "Pa", "m/s", "dB(A)"};
  const char* ranges[] = {"1 bis 2000", "2 bis 20", "20 bis 80", "0 bis 5", "0 bis 2", "0 bis 5"};
  for (int i = 1; i <= 6; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    const ui::TextBox& box = d.Text1[i];
    EXPECT_EQ(d.Label1[i].Caption(), names[k]) << i;
    EXPECT_EQ(d.Label2[i].Caption(), units[k]) << i;
    EXPECT_EQ(box.ToolTipText(), std::string(names[k]) + " (Bereich " + ranges[k] + ")") << i;
    EXPECT_EQ(box.HelpContextID(), 299 + i) << i;
    EXPECT_EQ(box.MaxLength(), 3) << i;
    // Gives 33, the width of the template; the unit then starts at 370 + 33 + 3 = 406.
    EXPECT_DOUBLE_EQ(box.Width(), 8 * 3 + 9) << i;
    // Row 1 lies exactly on the template at 50, row 6 at 200.
    EXPECT_DOUBLE_EQ(box.Top(), 50 + 30.0 * (i - 1)) << i;
    EXPECT_DOUBLE_EQ(d.Label2[i].Left(), box.Left() + box.Width() + 3) << i;
    EXPECT_TRUE(box.IsShown() && d.Label1[i].IsShown() && d.Label2[i].IsShown()) << i;
  }
  // Unlike the unit's template, these two are not created invisible: the load has to hide them.
  EXPECT_FALSE(d.Label1[0].Visible());
  EXPECT_FALSE(d.Text1[0].Visible());
  EXPECT_EQ(d.Command1.Caption(), "OK");
  EXPECT_EQ(d.Command2.Caption(), "Abbrechen");
  EXPECT_EQ(d.cmdreset.Caption(), "Standardwerte");
  EXPECT_EQ(d.DefaultButton(), &d.Command1);
}

TEST_F(LvxLimitsDialog, WithTheShippedTextsNoCaptionIsCutAndNoControlLiesOverAnother) {
  EINSTELL& d = Dialog();
  for (int tab = 1; tab <= 4; ++tab) {
    ui::user::ClickTab(d.TabStrip1, tab);
    for (const ui::Control* c : ui::CutCaptions(d)) ADD_FAILURE() << c->Name() << " " << c->Index();
    for (const auto& [a, b] : ui::OverlappingControls(d))
      ADD_FAILURE() << a->Name() << a->Index() << " over " << b->Name() << b->Index();
  }
}

TEST_F(LvxLimitsDialog, EachTabShowsTheLimitsOfItsGroupAndTheCommonTolerances) {
  // dPa3 belongs to group 3 alone, while Vat has no group digit and so must show as 1 on both tabs
  // visited below.
  Saved("[Muster]\r\ndPa3=180\r\nVat=1\r\n");
  EINSTELL& d = Dialog();
  ui::user::ClickTab(d.TabStrip1, 2);
  EXPECT_EQ(d.Group, 1);
  EXPECT_EQ(Boxes(d), (std::vector<std::string>{"2000", "20", "80", "5", "1", "5"}));
  ui::user::ClickTab(d.TabStrip1, 4);
  EXPECT_EQ(d.Group, 3);
  EXPECT_EQ(Boxes(d), (std::vector<std::string>{"180", "5", "65", "5", "1", "5"}));
}

TEST_F(LvxLimitsDialog, BoxesTakeThreeDigitsAndNoDecimalMark) {
  EINSTELL& d = Dialog();
  const struct {
    const char* typed;
    const char* result;
    int beeps;
  } cases[] = {
      {"123", "123", 0},
      {"2000", "200", 1},  // a limit of 2000 can be shown but not typed
      {"1,5", "15", 1},
      {"1.5", "15", 1},
      {"x9", "9", 1},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ui::user::Focus(d.Text1[1]));
    d.Text1[1].SetText("");
    // The front end counts beeps on and on, so each case compares with the count before its
    // typing.
    const int before = ui::TestFrontEnd().Beeps();
    ui::user::Type(d.Text1[1], c.typed);
    EXPECT_EQ(d.Text1[1].Text(), c.result) << c.typed;
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - before, c.beeps) << c.typed;
  }
  d.Text1[1].SetText("999");
}

TEST_F(LvxLimitsDialog, AValueOutOfRangeShowsTheRangeAndTheFocusStays) {
  EINSTELL& d = Dialog();
  Enter(d, 2, "25");
  // Announced before the key press, because the message comes up while the key is being handled.
  ui::TestFrontEnd().ExpectMsgBox("Der Wert muss zwischen 2 und 20 liegen.");
  ui::user::PressKey(d.Text1[2], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
  EXPECT_EQ(d.ActiveControl(), &d.Text1[2]);
  // Both characters of "25" are selected, ready to be typed over.
  EXPECT_EQ(d.Text1[2].SelLength(), 2);
  // The rejected 25 did not reach the limit: the factory value 6 still stands.
  EXPECT_EQ(lvx::GrenzeVA(0), 6);
  Enter(d, 2, "12");
  ui::user::PressKey(d.Text1[2], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Text1[3]);
  EXPECT_EQ(lvx::GrenzeVA(0), 12);  // handed over on leaving the box
  // Leaving a box changes the limit in memory; the file waits for OK.
  EXPECT_EQ(Stored("Vaa0"), "<none>");
}

TEST_F(LvxLimitsDialog, ArrowDownInTheLastRowGoesToOkAndUpInTheFirstToCancel) {
  EINSTELL& d = Dialog();
  ASSERT_TRUE(ui::user::Focus(d.Text1[6]));
  ui::user::PressKey(d.Text1[6], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Command1);
  ASSERT_TRUE(ui::user::Focus(d.Text1[1]));
  int key = ui::vbKeyUp;
  // Called directly because the handler takes the key code by reference and sets it to 0 once it
  // has used the key.
  d.Text1_KeyDown(1, key, 0);
  ui::DoEvents();
  EXPECT_EQ(key, 0);  // consumed
  EXPECT_EQ(d.ActiveControl(), &d.Command2);
  ASSERT_TRUE(ui::user::Focus(d.Text1[3]));
  ui::user::PressKey(d.Text1[3], ui::vbKeyUp);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Text1[2]);
}

TEST_F(LvxLimitsDialog, OkStoresTheBoxesOfEveryTabVisitedAndMarksTheInputsChanged) {
  EINSTELL& d = Dialog();
  Enter(d, 1, "500");
  // The click takes the focus from the box, so 500 must reach group 0 before Group changes to 2;
  // in the other order it would land in dPa2.
  ui::user::ClickTab(d.TabStrip1, 3);
  Enter(d, 1, "250");
  // Row 6 is a tolerance common to all groups, hence the key Lwt without a group digit.
  Enter(d, 6, "1");
  ui::user::Click(d.Command1);
  EXPECT_FALSE(d.Visible());
  EXPECT_TRUE(d.IsLoaded());
  EXPECT_EQ(changed_, 1);
  // Numbers written by OK carry a leading blank.
  EXPECT_EQ(Stored("dPa0"), " 500");
  EXPECT_EQ(Stored("dPa2"), " 250");
  EXPECT_EQ(Stored("Lwt"), " 1");
  EXPECT_EQ(Stored("Lwa3"), " 65");  // all keys go to the file
}

TEST_F(LvxLimitsDialog, CancelAfterAResetRestoresTheSavedValues) {
  Saved("[Muster]\r\ndPa0=90\r\ndPa3=60\r\nLwt=1\r\n");
  EINSTELL& d = Dialog();
  EXPECT_EQ(d.Text1[1].Text(), "90");
  // The reset works in memory: dPa0 goes from 90 to 999 and dPa3 from 60 to 140, while the file
  // keeps 90 and 60 for Cancel to reload.
  ui::user::Click(d.cmdreset);
  EXPECT_EQ(Boxes(d), kGroup0);
  EXPECT_EQ(lvx::GrenzeDP(3), 140);  // every group, not only the one shown
  ui::user::Click(d.Command2);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(changed_, 1);
  EXPECT_EQ(lvx::GrenzeDP(0), 90);
  EXPECT_EQ(lvx::GrenzeDP(3), 60);
  EXPECT_EQ(lvx::ToleranzLW(), 1);
  EXPECT_EQ(d.Text1[1].Text(), "90");  // the reloaded value, not the factory one
  // A value written by the dialog would read " 90" with a leading blank.
  EXPECT_EQ(Stored("dPa0"), "90");     // nothing written
}

TEST_F(LvxLimitsDialog, TheDialogOpensOnTheTabOfTheGroupBeingCalculated) {
  // Set before the dialog is shown, since Form_Load alone reads the group; group 1 gives tab 2.
  lvx::LouvreSelection.DimGroup = lvx::kGroupDamper;
  EINSTELL& d = Dialog();
  EXPECT_EQ(d.TabStrip1.SelectedIndex(), 2);
  // TearDown does not reset the selection, and a group left here would open the dialog of later
  // tests on the wrong tab.
  lvx::ResetLouvreSelection();
}

TEST_F(LvxLimitsDialog, TurningToAnotherWindowHidesTheDialogAsItWasLeft) {
  OtherWindow& other = ui::Default<OtherWindow>();
  other.Show();
  // The modal Show below returns only when the dialog is hidden, so the steps to take inside it
  // are registered beforehand.
  ui::TestFrontEnd().ExpectModal("EINSTELL", [&](ui::Form& f) {
    auto& d = static_cast<EINSTELL&>(f);
    ui::user::ClickTab(d.TabStrip1, 2);
    Enter(d, 3, "70");
    // Deactivates the dialog, which hides itself and so ends the modal Show.
    ui::ActivateForm(other);
  });
  ui::Default<EINSTELL>().Show(ui::vbModal);
  EINSTELL& d = ui::Default<EINSTELL>();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(Stored("Lwa1"), "<none>");
  // The second showing does not load again: a new load would choose the tab from DimGroup instead
  // of keeping tab 2.
  Dialog();
  EXPECT_EQ(d.TabStrip1.SelectedIndex(), 2);
  EXPECT_EQ(d.Text1[3].Text(), "70");
  // TearDown unloads the dialog alone, so this window is removed here.
  ui::Unload(other);
}

}  // namespace
