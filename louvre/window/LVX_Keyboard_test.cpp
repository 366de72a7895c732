// The keyboard and the state of the results in the main window, tried as
// a person does it: "Weiter >>" leads into the volume flow box; looking at
// the wall page changes nothing; OK in the limits dialog greys the rows;
// after "Eingaben löschen" the store window proposes the next free number.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "louvre/window/EINSTELL.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "louvre/window/lvx_window_testutil.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"

namespace {

using lvx::LVX_DIM;
using lvx::TOPOSLIS;

constexpr int kKeyF5 = ui::vbKeyF1 + 4;
constexpr std::int32_t kGrey = 0xAAAAAA;

class LvxKeyboardTest : public ProgramFolderTest {
 protected:
  LvxKeyboardTest() : ProgramFolderTest("LVXDIM", "lvxkeys") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/LVXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT"}, "PROBE.VYD");
    lvxtest::InstallFreshLouvreWindows();
    std::ofstream(project, std::ios::binary | std::ios::trunc) << std::string("[ABOUT]\r\nProjekt=Probe\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\nLastPos=01.002\r\n"
                       "INCPOS=0.001\r\nSortTyp=GAEB\r\n");
    IniReload(project);
  }
  void TearDown() override {
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::TestFrontEnd().Reset();
    lvxtest::UnloadLouvreWindows();
    TearDownProgramFolder();
  }
  LVX_DIM& Start() {
    if (lvx::LvxMain("-vy " + project) != 0) throw std::runtime_error("start failed");
    LVX_DIM* w = ui::LoadedDefault<LVX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  static void Calculate(LVX_DIM& w, const std::string& flow = "2000") {
    ui::user::ClickTab(w.SSTab1, 2);
    ui::user::Focus(w.Text1[0]);
    ui::user::Type(w.Text1[0], flow);
    ui::user::Click(w.cmdCALC);
  }
  // F5 with the store window: what it proposes, then `number` stored
  // (or Cancel when `number` is empty).
  static std::string PressF5(LVX_DIM& w, const std::string& number) {
    std::string proposed = "<no store window>";
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [&](ui::Form& f) {
      auto& s = static_cast<TOPOSLIS&>(f);
      proposed = s.txtPos.Text();
      if (number.empty()) return ui::user::Click(s.cmdCancel);
      s.txtPos.SetText(number);
      s.txtANZ.SetText("1");
      ui::user::Click(s.cmdNorm);
    });
    ui::user::PressKey(w, kKeyF5);
    return proposed;
  }
};

// Weiter >> of the type page for dampers (no wall page): the volume flow box
// takes the keys, Enter calculates.
TEST_F(LvxKeyboardTest, GoOnLeadsIntoTheVolumeFlowAndEnterCalculates) {
  LVX_DIM& w = Start();
  ui::user::Click(w.optDimGrp[1]);
  ui::user::Click(w.cmdGoOn);
  ui::DoEvents();
  ASSERT_EQ(w.SSTab1.Tab(), 2);
  ASSERT_EQ(w.ActiveControl(), &w.Text1[0]);
  ui::user::Type(*w.ActiveControl(), "2000\n");
  EXPECT_EQ(w.Text1[0].Text(), "2000");
  EXPECT_GT(w.FGErgebnis.Rows(), 2);
}

// Each letter stands once in the window with its menus: on every page of
// both tabs, in each group (the wall page only with louvres).
TEST_F(LvxKeyboardTest, NoMnemonicTwiceInTheWindowOrAMenu) {
  LVX_DIM& w = Start();
  std::string clashes;
  for (int g : {0, 1, 2}) {
    ui::user::Click(w.optDimGrp[g]);
    for (int a = 0; a < w.SSTab1.Tabs(); ++a) {
      if (!w.SSTab1.TabEnabled(a)) continue;
      w.SSTab1.SetTab(a);
      for (int b = 0; b < w.SSTab2.Tabs(); ++b) {
        w.SSTab2.SetTab(b);
        for (const auto& [x, y] : ui::ClashingMnemonics(w)) clashes += x + " / " + y + "; ";
      }
    }
    ui::user::ClickTab(w.SSTab1, 0);
  }
  EXPECT_EQ(clashes, "");
}

// Looking at the wall page and back leaves the rows current: F5 stores.
TEST_F(LvxKeyboardTest, LookingAtTheWallPageLeavesTheResultsCurrent) {
  LVX_DIM& w = Start();
  ui::user::Click(w.optDimGrp[0]);
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
  ui::user::ClickTab(w.SSTab1, 1);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0) << "the wall page greyed the rows";
  ui::user::ClickTab(w.SSTab1, 2);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
  PressF5(w, "01.003");
  EXPECT_NE(IniFindSectionByValue(1, "Position", "01.003^N", project), "");
}

// OK in the limits dialog: the rows were judged by the limits before, they
// are grey and F5 asks for a new calculation; Cancel leaves them.
TEST_F(LvxKeyboardTest, OkInTheLimitsDialogGreysTheRowsCancelDoesNot) {
  LVX_DIM& w = Start();
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) { ui::user::Click(static_cast<lvx::EINSTELL&>(f).Command2); });
  ui::user::Click(w.mnuOptions);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) { ui::user::Click(static_cast<lvx::EINSTELL&>(f).Command1); });
  ui::user::Click(w.mnuOptions);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), kGrey);
  const std::string text = LngText("txtRecalculate");
  ui::TestFrontEnd().ExpectMsgBox(text.substr(0, text.find("\\n")));
  ui::user::PressKey(w, kKeyF5);
}

// A loaded position, then "Eingaben löschen": the proposal is the next free
// number, and the loaded position is not offered for overwriting.
TEST_F(LvxKeyboardTest, AfterClearingTheInputsTheProposalIsTheNextFreeNumber) {
  LVX_DIM& w = Start();
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  PressF5(w, "01.003");
  ui::user::ClickTab(w.SSTab2, 1);
  ASSERT_GT(w.FGPoslist.Rows(), 2);
  ui::user::DblClickCell(w.FGPoslist, w.FGPoslist.Rows() - 1, 1);
  ASSERT_EQ(w.Text1[8].Text(), "01.003");
  ui::user::Click(w.mnuDelIn);
  Calculate(w, "2500");
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(PressF5(w, ""), "01.004");
}

}  // namespace
