// The limits dialog of the volume flow controller program: its rows and
// texts after the load, the key filter, range check and arrow keys of its
// boxes, and what OK, Cancel, the reset and leaving the dialog keep or
// store.
#include "flowcontroller/window/EINSTELL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcontroller/model/SETTINGS.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"

namespace {

using vcx::EINSTELL;

// Another window of the program, to turn to, and one standing in for the
// main window.
class OtherWindow : public ui::Form {
 public:
  OtherWindow() : Form("OtherWindow") {}
};

// Each test gets its own directory and settings file, German texts and the user Muster, whose name
// is the section the dialog reads and writes. The program-wide state that SetUp changes is put
// back in TearDown, so the tests don't depend on their order.
class VcxLimitsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    previousProgram_ = CurrentProgram();
    SetCurrentProgram(SuiteProgram::FlowController);
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    SetLanguage("de", SUITE_DATA_DIR "/VCXDIM.LNG");
    // The path has to stand before EinstellungenLaden below. The directory starts empty, so the
    // limits begin at the values used without a file: 300, 10, 60, 60 and the tolerances 5, 2, 5,
    // 5.
    gProgramIni = dir / "VCXDIM.INI";
    vcx::InstallFlowControllerProgram();
    vcx::SetMainWindowProvider({});
    vcx::EinstellungenLaden();
  }
  void TearDown() override {
    // OK, Cancel and deactivation only hide the dialog. Without the unload its boxes would carry
    // their texts into the next test, and Form_Load would not build the rows again.
    if (EINSTELL* d = ui::LoadedDefault<EINSTELL>()) ui::Unload(*d);
    vcx::SetMainWindowProvider({});
    SetLanguage("", "");
    // The flush takes the path, so it comes before the path is cleared.
    gIniFlush(gProgramIni);
    gProgramIni.clear();
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    SetCurrentProgram(previousProgram_);
    // The limits are global and some tests leave changed ones behind, such as a pressure of 450.
    vcx::ControllerLimits = {};
    vcx::SetMainWindowOpener({});
  }
  // The dialog shown without waiting, so that the test can act on it.
  EINSTELL& Dialog() {
    EINSTELL& d = ui::Default<EINSTELL>();
    d.Show();
    ui::DoEvents();
    return d;
  }
  // Call this before Dialog(): the boxes are filled from the limits at the load, and nothing here
  // fills them again.
  void Saved(const std::string& text) {
    dir.Write("VCXDIM.INI", text);
    IniReload(gProgramIni);
    vcx::EinstellungenLaden();
  }
  // The settings file on disk.
  std::string FileText() { return ostest::ReadBytes(gProgramIni); }
  std::string Stored(const std::string& key) {
    IniReload(gProgramIni);
    return IniGetValue("Muster", key, "<none>", 0, gProgramIni);
  }
  // Starts at 1, since element 0 is the hidden template.
  static std::vector<std::string> Boxes(const EINSTELL& d) {
    std::vector<std::string> v;
    for (int i = 1; i <= 8; ++i) v.push_back(d.Text1[i].Text());
    return v;
  }
  // Types into a box as a person does: focus, select all, type.
  static void Enter(EINSTELL& d, int i, const std::string& text) {
    // Taking the focus makes the box left behind check its value and hand it over. A failed
    // assertion here ends only this helper, not the calling test.
    ASSERT_TRUE(ui::user::Focus(d.Text1[i]));
    ui::DoEvents();
    d.Text1[i].SetSelStart(0);
    // With the old text selected, typing replaces it. Otherwise a box already holding three
    // digits, like "300", would refuse every key.
    d.Text1[i].SetSelLength(static_cast<int>(d.Text1[i].Text().size()));
    ui::user::Type(d.Text1[i], text);
  }
  testsupport::TempDir dir{"vcxdlg"};
  SuiteProgram previousProgram_ = SuiteProgram::Louvre;
};

TEST_F(VcxLimitsDialog, LoadBuildsARowPerSettingFromTheTemplate) {
  EINSTELL& d = Dialog();
  EXPECT_EQ(d.Caption(), "Grenzwerte von Muster");
  EXPECT_EQ(d.ScaleMode(), ui::vbPixels);
  EXPECT_EQ(Boxes(d), (std::vector<std::string>{"300", "10", "60", "60", "5", "2", "5", "5"}));
  const char* names[] = {"Druckdifferenz max.", "Kanalgeschwindigkeit max.", "Schallleistung im Kanal max.",
                         "Schallleistung abgestrahlt max.", "Toleranz Druckdifferenz", "Toleranz Kanalgeschwindigkeit",
                         "Toleranz Schallleistung im Kanal", "Toleranz Schallleistung abgestrahlt"};
  const char* units[] = {"Pa", "m/s", "dB(A)", "dB(A)", "Pa", "m/s", "dB(A)", "dB(A)"};
  const char* ranges[] = {"1 bis 999", "2 bis 16", "20 bis 80", "20 bis 70", "0 bis 5", "0 bis 2", "0 bis 5", "0 bis 5"};
  for (int i = 1; i <= 8; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    const ui::TextBox& box = d.Text1[i];
    EXPECT_EQ(d.Label1[i].Caption(), names[k]) << i;
    EXPECT_EQ(d.Label2[i].Caption(), units[k]) << i;
    EXPECT_EQ(box.ToolTipText(), std::string(names[k]) + " (Bereich " + ranges[k] + ")") << i;
    EXPECT_EQ(box.HelpContextID(), 299 + i) << i;
    EXPECT_EQ(box.MaxLength(), 3) << i;
    // 8 pixels a digit plus 9 gives 33 for three digits, the width of the template box.
    EXPECT_DOUBLE_EQ(box.Width(), 8 * 3 + 9) << i;
    // 30 pixels a row, the first where the template stood before it moved
    // up: at the top margin, as wide as the left one.
    EXPECT_DOUBLE_EQ(box.Top(), 12 + 30.0 * (i - 1)) << i;
    // Name and unit keep the template's offsets: the label stands 15 - 12 = 3 lower than the box,
    // and the unit starts at 280 + 33 + 3 = 316.
    EXPECT_DOUBLE_EQ(d.Label1[i].Top(), box.Top() + 3) << i;
    EXPECT_DOUBLE_EQ(d.Label2[i].Left(), box.Left() + box.Width() + 3) << i;
    EXPECT_TRUE(box.IsShown() && d.Label1[i].IsShown() && d.Label2[i].IsShown()) << i;
  }
  EXPECT_FALSE(d.Label1[0].Visible());
  EXPECT_FALSE(d.Text1[0].Visible());
  // The template moved up by one row, 12 - 30 = -18, which leaves its old place at 12 to row 1.
  EXPECT_DOUBLE_EQ(d.Text1[0].Top(), -18);
  // The dialog opens in the first box.
  EXPECT_EQ(d.ActiveControl(), &d.Text1[1]);
  EXPECT_EQ(d.Command1.Caption(), "OK");
  EXPECT_EQ(d.Command2.Caption(), "Abbrechen");
  EXPECT_EQ(d.cmdreset.Caption(), "Standardwerte");
  EXPECT_EQ(d.DefaultButton(), &d.Command1);
}

TEST_F(VcxLimitsDialog, WithTheShippedTextsNoCaptionIsCutAndNoControlLiesOverAnother) {
  EINSTELL& d = Dialog();
  // Each finding is reported as a failure of its own, so one run names all the controls concerned.
  for (const ui::Control* c : ui::CutCaptions(d)) ADD_FAILURE() << c->Name() << " " << c->Index();
  for (const auto& [a, b] : ui::OverlappingControls(d))
    ADD_FAILURE() << a->Name() << a->Index() << " over " << b->Name() << b->Index();
}

TEST_F(VcxLimitsDialog, BoxesTakeDigitsOnlyAndThreeAtMost) {
  EINSTELL& d = Dialog();
  const struct {
    const char* typed;
    const char* result;
    int beeps;
  } cases[] = {{"999", "999", 0}, {"1000", "100", 1}, {"1,5", "15", 1}, {"1.5", "15", 1}, {"a-7", "7", 2}};
  for (const auto& c : cases) {
    ASSERT_TRUE(ui::user::Focus(d.Text1[1]));
    d.Text1[1].SetText("");
    // The count runs on through the cases, so only the difference belongs to this one.
    const int before = ui::TestFrontEnd().Beeps();
    ui::user::Type(d.Text1[1], c.typed);
    EXPECT_EQ(d.Text1[1].Text(), c.result) << c.typed;
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - before, c.beeps) << c.typed;
  }
  d.Text1[1].SetText("300");
}

TEST_F(VcxLimitsDialog, ZeroInThePressureBoxShowsTheRangeAndKeepsTheFocus) {
  EINSTELL& d = Dialog();
  // The key filter lets 0 through, as it is a digit; the range 1 to 999 is checked only when the
  // box is left.
  Enter(d, 1, "0");
  ui::TestFrontEnd().ExpectMsgBox("Der Wert muss zwischen 1 und 999 liegen.");
  EXPECT_FALSE(ui::user::Focus(d.Text1[2]));
  ui::DoEvents();
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
  EXPECT_EQ(d.ActiveControl(), &d.Text1[1]);
  // The whole refused text, one character, is selected, so the next key replaces it.
  EXPECT_EQ(d.Text1[1].SelLength(), 1);
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(vcx::GetMaxDP(), 300);
  // A value in range passes and is handed over on leaving the box.
  Enter(d, 1, "450");
  ui::user::PressKey(d.Text1[1], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Text1[2]);
  EXPECT_EQ(vcx::GetMaxDP(), 450);
  // Leaving a box changes the limits in memory only; the file waits for OK.
  EXPECT_EQ(Stored("dPa"), "<none>");
}

TEST_F(VcxLimitsDialog, ArrowKeysMoveThroughTheBoxesToTheButtons) {
  EINSTELL& d = Dialog();
  ASSERT_TRUE(ui::user::Focus(d.Text1[3]));
  ui::user::PressKey(d.Text1[3], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Text1[4]);
  // A disabled box is passed over.
  d.Text1[3].SetEnabled(false);
  ui::user::PressKey(d.Text1[4], ui::vbKeyUp);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Text1[2]);
  d.Text1[3].SetEnabled(true);
  ASSERT_TRUE(ui::user::Focus(d.Text1[8]));
  ui::user::PressKey(d.Text1[8], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(d.ActiveControl(), &d.Command1);
  ASSERT_TRUE(ui::user::Focus(d.Text1[1]));
  int key = ui::vbKeyUp;
  // The handler is called directly so that the test can see the key code set to 0, which marks the
  // key as used up.
  d.Text1_KeyDown(1, key, 0);
  ui::DoEvents();
  EXPECT_EQ(key, 0);
  EXPECT_EQ(d.ActiveControl(), &d.Command2);
}

TEST_F(VcxLimitsDialog, ResetAndOkWriteTheFactoryValues) {
  OtherWindow& main = ui::Default<OtherWindow>();
  main.SetEnabled(false);
  // This window is no VCX_DIM, so OK enables it and sets gInputsChanged but skips the call of
  // Text1_Change.
  vcx::SetMainWindowProvider([&main]() -> ui::Form* { return &main; });
  EINSTELL& d = Dialog();
  ui::user::Click(d.cmdreset);
  // The factory limits are the upper ends of the ranges, not the 300, 10, 60 and 60 that apply
  // without a file.
  EXPECT_EQ(Boxes(d), (std::vector<std::string>{"999", "16", "80", "70", "5", "2", "5", "5"}));
  EXPECT_EQ(FileText(), "");  // nothing written before OK
  ui::user::Click(d.Command1);
  EXPECT_FALSE(d.Visible());
  EXPECT_TRUE(d.IsLoaded());
  EXPECT_TRUE(main.Enabled());
  EXPECT_EQ(vcx::gInputsChanged, -1);
  // The keys stand in the order of the boxes, from dPa for box 1 to Lxt for box 8.
  EXPECT_NE(FileText().find("[Muster]\r\ndPa= 999\r\nVaa= 16\r\nLwa= 80\r\nLxa= 70\r\ndPt= 5\r\nVat= 2\r\nLwt= 5\r\n"
                            "Lxt= 5\r\n"),
            std::string::npos)
      << FileText();
  ui::Unload(main);
}

// An empty box counts as 0, and the range decides: 0 lies below 1, so the pressure stays 300,
// while the tolerance's range 0 to 2 takes it. No message is expected.
TEST_F(VcxLimitsDialog, OkStoresAnEmptyToleranceAsZeroAndKeepsAnEmptyLimit) {
  EINSTELL& d = Dialog();
  d.Text1[1].SetText("");  // 0: below the minimum of the pressure limit
  d.Text1[6].SetText("");  // 0: a tolerance may be 0
  d.Text1[3].SetText("75");
  ui::user::Click(d.Command1);
  EXPECT_EQ(Stored("dPa"), " 300");
  EXPECT_EQ(Stored("Vat"), " 0");
  EXPECT_EQ(Stored("Lwa"), " 75");
}

TEST_F(VcxLimitsDialog, EnterInABoxOutOfRangeKeepsTheDialogOpen) {
  EINSTELL& d = Dialog();
  Enter(d, 2, "17");
  ui::TestFrontEnd().ExpectMsgBox("zwischen 2 und 16");
  // Return stands for OK, the default button, but the range check comes first: 17 is above 16, so
  // nothing is stored.
  ui::user::PressKey(d.Text1[2], ui::vbKeyReturn);
  ui::DoEvents();
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.ActiveControl(), &d.Text1[2]);
  EXPECT_EQ(Stored("Vaa"), "<none>");
}

TEST_F(VcxLimitsDialog, CancelRestoresTheFilesValuesAlsoThoseStoredOnLeavingABox) {
  // The user has no Lwa of his own here, so the 55 of the DEFAULT section applies to him.
  Saved("[DEFAULT]\r\nLwa=55\r\n[Muster]\r\ndPa= 400\r\n");
  EINSTELL& d = Dialog();
  Enter(d, 1, "250");
  Enter(d, 3, "70");  // box 1 handed 250 over on leaving
  EXPECT_EQ(vcx::GetMaxDP(), 250);
  Enter(d, 5, "1");
  ui::user::Click(d.Command2);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(vcx::GetMaxDP(), 400);
  EXPECT_EQ(vcx::GetMaxLW(), 55);
  EXPECT_EQ(vcx::GetTolDP(), 5);
  EXPECT_EQ(Stored("dPa"), " 400");
  // Shown again, the boxes show what was reloaded, so OK cannot store
  // the cancelled texts.
  Dialog();
  EXPECT_EQ(Boxes(d), (std::vector<std::string>{"400", "10", "55", "60", "5", "2", "5", "5"}));
  ui::user::Click(d.Command1);
  EXPECT_EQ(Stored("dPa"), " 400");
  // OK writes all eight values, so the 55 taken from DEFAULT now stands in the user's own section,
  // with the writer's blank.
  EXPECT_EQ(Stored("Lwa"), " 55");
}

TEST_F(VcxLimitsDialog, EscapeCancelsEvenOverABoxOutOfRange) {
  EINSTELL& d = Dialog();
  // 99 is above the maximum of 70, yet Escape closes the dialog with no message expected, and the
  // limit stays 60.
  Enter(d, 4, "99");
  ui::user::PressKey(d.Text1[4], ui::vbKeyEscape);
  ui::DoEvents();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(vcx::GetMaxLX(), 60);
}

TEST_F(VcxLimitsDialog, TurningToAnotherWindowHidesTheDialogAsItWasLeft) {
  OtherWindow& other = ui::Default<OtherWindow>();
  other.Show();
  // The script must be registered before the modal Show, which returns only once the dialog is
  // hidden; here the activation of the other window hides it.
  ui::TestFrontEnd().ExpectModal("EINSTELL", [&](ui::Form& f) {
    auto& d = static_cast<EINSTELL&>(f);
    Enter(d, 2, "12");
    ui::ActivateForm(other);
  });
  ui::Default<EINSTELL>().Show(ui::vbModal);
  EINSTELL& d = ui::Default<EINSTELL>();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(Stored("Vaa"), "<none>");
  Dialog();
  // Unlike Cancel, deactivation reloads nothing: the typed 12 is still in the box, though the file
  // never received it.
  EXPECT_EQ(d.Text1[2].Text(), "12");
  ui::Unload(other);
}

}  // namespace
