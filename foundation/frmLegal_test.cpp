// The notice window the user may switch off, as its openers use it.
#include "foundation/frmLegal.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"

namespace {

// Gives each test its own temporary directory with the program's settings file in it, so that no
// stored switch carries over from one test to the next.
class NoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLanguage("de", TESTDATA_DIR "/lng/NOTICE.LNG");
    gProgramIni = dir.path() + "/PROG.INI";
  }
  void TearDown() override {
    // Needs the path, so it runs before gProgramIni is cleared.
    IniReload(gProgramIni);
    gProgramIni.clear();
    SetLanguage("", "");
  }

  // Opens the notice as the program's windows do: keys set after loading,
  // shown unless the user switched it off.
  bool ShowIfWanted(const std::string& key) {
    // Default loads the form, and Form_Load puts "ShowLegal" into SettingsKey; a key has to be
    // assigned after this line to last.
    frmLegal& n = ui::Default<frmLegal>();
    n.SetCaption("ttlNote");
    n.Text1.SetText("txtNote");
    n.SettingsKey = key;
    const bool wanted = IniGetValue(GetUser(), key, "TRUE", 0, gProgramIni) != "FALSE";
    if (wanted) n.Show(ui::vbModal, &owner);
    // A notice that was switched off is loaded but not shown, so it is unloaded here; after OK
    // there is nothing left to unload.
    if (frmLegal* still = ui::LoadedDefault<frmLegal>()) ui::Unload(*still);
    return wanted;
  }

  // A separate IniEngine reads the file itself, so a value that the shared settings hold but have
  // not written comes back as "".
  std::string OnDisk(const std::string& key) {
    IniEngine disk;
    return disk.IniGetValue(GetUser(), key, "", 0, gProgramIni);
  }

  testsupport::TempDir dir{"notice"};
  ui::Form owner{"Owner"};
};

TEST_F(NoticeTest, LoadingSetsTheDefaultKey) { EXPECT_EQ(ui::Default<frmLegal>().SettingsKey, "ShowLegal"); }

TEST_F(NoticeTest, TickedAwayItStaysAwayUnderItsOwnKey) {
  // The script is registered first because the modal Show inside ShowIfWanted runs it and returns
  // once OK has closed the window.
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) {
    auto& n = static_cast<frmLegal&>(f);
    EXPECT_EQ(n.Caption(), "Bitte beachten");
    EXPECT_EQ(n.Text1.Text(), "Erste Zeile\r\nZweite Zeile");
    EXPECT_EQ(n.chkNoMore.Caption(), "Nicht mehr anzeigen");
    EXPECT_EQ(n.chkNoMore.Value(), ui::vbUnchecked);
    ui::user::Click(n.chkNoMore);
    ui::user::Click(n.cmdOK);
  });
  EXPECT_TRUE(ShowIfWanted("ShowMine"));
  EXPECT_EQ(OnDisk("ShowMine"), "FALSE");  // written back at once
  EXPECT_EQ(OnDisk("ShowLegal"), "");
  EXPECT_FALSE(ShowIfWanted("ShowMine"));  // no window expected
  // Another key is another notice.
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) { ui::user::Click(static_cast<frmLegal&>(f).cmdOK); });
  EXPECT_TRUE(ShowIfWanted("ShowOther"));
  // Closing with the box unticked stores the switch as well, as "TRUE".
  EXPECT_EQ(OnDisk("ShowOther"), "TRUE");
}

TEST_F(NoticeTest, ComingBackToTheWindowKeepsTitleAndText) {
  ui::Form other("Other");
  ui::TestFrontEnd().ExpectModal("frmLegal", [&](ui::Form& f) {
    auto& n = static_cast<frmLegal&>(f);
    other.Show();
    ui::ActivateForm(other);
    // Runs Form_Activate a second time, now with the translated title and text in the controls;
    // the keys kept from the first activation must give the same result.
    ui::ActivateForm(n);
    EXPECT_EQ(n.Caption(), "Bitte beachten");
    EXPECT_EQ(n.Text1.Text(), "Erste Zeile\r\nZweite Zeile");
    ui::user::Click(n.cmdOK);
  });
  ShowIfWanted("ShowMine");
}

// With TextSection set, the lines of that section fill Text1 and its key is not looked up. The
// caption is left alone, so the form's own key "frmLegal" gives the title.
TEST_F(NoticeTest, ATextSectionOfAnotherFileAndASwitchThatWaitsForItsFlush) {
  const std::string suiteIni = dir.path() + "/SUITE.INI";
  frmLegal& n = ui::Default<frmLegal>();
  n.TextSection = "ln_de";
  n.TextFile = TESTDATA_DIR "/lng/NOTICE.LNG";
  n.SettingsFile = suiteIni;
  n.FlushOnClose = false;
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) {
    auto& legal = static_cast<frmLegal&>(f);
    EXPECT_EQ(legal.Caption(), "Hinweis");
    EXPECT_EQ(legal.Text1.Text(), "Erster Absatz\r\nZweiter Absatz");
    ui::user::Click(legal.chkNoMore);
    ui::user::Click(legal.cmdOK);
  });
  n.Show(ui::vbModal, &owner);
  // The shared settings already hold "FALSE", while a fresh engine finds nothing on disk, because
  // FlushOnClose is off.
  EXPECT_EQ(IniGetValue(GetUser(), "ShowLegal", "", 0, suiteIni), "FALSE");
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue(GetUser(), "ShowLegal", "", 0, suiteIni), "");
  // SettingsFile led the switch to the other file, so the program's own file has no entry.
  EXPECT_EQ(OnDisk("ShowLegal"), "");
  // TearDown reloads only gProgramIni, so this second file needs its own call.
  IniReload(suiteIni);
}

}  // namespace
