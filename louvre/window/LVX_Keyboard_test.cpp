// The keyboard and the state of the results in the main window, tried as
// a person does it: "Weiter >>" leads into the volume flow box; Enter on
// the wall page takes its module over or says what the opening lacks;
// looking at the wall page changes nothing; OK in the limits dialog greys the rows;
// after "Eingaben löschen" the store window proposes the next free number.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>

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
#include "testsupport/typing.h"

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
      testsupport::TypeOver(s.txtPos, number);
      testsupport::TypeOver(s.txtANZ, "1");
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

// Enter on the wall page of louvres takes the module over; without a
// module the page says which size of the opening is missing or too small,
// keeps itself shown and puts the focus into that box. With both sizes
// the module goes over and is calculated.
TEST_F(LvxKeyboardTest, EnterOnTheWallPageWithoutAModuleSaysWhatTheOpeningLacks) {
  struct Case {
    const char* width;
    const char* height;
    const char* lacking;  // the lines of the message
    bool focusOnWidth;
  };
  const Case cases[] = {
      {"", "", "\r\n - Breite der \xC3\x96" "ffnung fehlt\r\n - H\xC3\xB6he der \xC3\x96" "ffnung fehlt", true},
      {"150", "600", "\r\n - Breite der \xC3\x96" "ffnung ist zu klein f\xC3\xBCr ein Modul", true},
      {"3000", "", "\r\n - H\xC3\xB6he der \xC3\x96" "ffnung fehlt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height);
    LVX_DIM& w = Start();
    ui::user::Click(w.optDimGrp[0]);
    ui::user::Click(w.cmdGoOn);
    ui::DoEvents();
    ASSERT_EQ(w.SSTab1.Tab(), 1);
    for (auto [box, text] : {std::pair{&w.txtWidth, c.width}, {&w.txtHeight, c.height}}) {
      ui::user::Focus(*box);
      ui::user::Type(*box, text);
    }
    ui::user::Focus(w.txtGesVol);
    ui::TestFrontEnd().ExpectMsgBox("Die Wand ist noch nicht in Module aufgeteilt:" + std::string(c.lacking));
    ui::user::Type(w.txtGesVol, "3000\n");
    ui::DoEvents();
    EXPECT_EQ(w.SSTab1.Tab(), 1);
    EXPECT_EQ(w.ActiveControl(), c.focusOnWidth ? &w.txtWidth : &w.txtHeight);
    EXPECT_EQ(w.Text1[0].Text(), "");
    lvxtest::UnloadLouvreWindows();
    lvxtest::InstallFreshLouvreWindows();
  }
  LVX_DIM& w = Start();
  ui::user::Click(w.optDimGrp[0]);
  ui::user::Click(w.cmdGoOn);
  for (auto [box, text] : {std::pair{&w.txtWidth, "3000"}, {&w.txtHeight, "600"}, {&w.txtGesVol, "3000\n"}}) {
    ui::user::Focus(*box);
    ui::user::Type(*box, text);
  }
  EXPECT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_NE(w.Text1[0].Text(), "");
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

// The rows of the wall's module taken over stand for that division: three
// modules across instead of two, another opening width or total flow greys
// them and F5 asks for a new calculation. Rows of a single unit do not
// depend on the wall page and stay current when its slider moves.
TEST_F(LvxKeyboardTest, AnotherDivisionOfTheWallGreysTheRowsOfItsModule) {
  struct Case {
    const char* what;
    std::function<void(LVX_DIM&)> change;
  };
  auto retype = [](ui::TextBox LVX_DIM::*box, const char* text) {
    return [box, text](LVX_DIM& w) {
      ui::user::Focus(w.*box);
      ui::user::Type(w.*box, text);
    };
  };
  const Case cases[] = {
      {"three modules across", [](LVX_DIM& w) { ui::user::MoveSlider(w.sliNumB, 3); }},
      {"opening width", retype(&LVX_DIM::txtWidth, "2800")},
      {"total flow", retype(&LVX_DIM::txtGesVol, "2400")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LVX_DIM& w = Start();
    const std::string text = LngText("txtRecalculate");
    ui::user::Click(w.optDimGrp[0]);
    ui::user::Click(w.cmdGoOn);
    for (auto [box, typed] : {std::pair{&w.txtGesVol, "3000"}, {&w.txtWidth, "3000"}, {&w.txtHeight, "600\n"}}) {
      ui::user::Focus(*box);
      ui::user::Type(*box, typed);
    }
    ASSERT_EQ(w.SSTab1.Tab(), 2);
    ASSERT_EQ(w.Text1[7].Text(), "2");
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
    ui::user::ClickTab(w.SSTab1, 1);
    ASSERT_EQ(w.FGErgebnis.ForeColor(), 0) << "looking at the page";
    c.change(w);
    EXPECT_EQ(w.FGErgebnis.ForeColor(), kGrey);
    ui::TestFrontEnd().ExpectMsgBox(text.substr(0, text.find("\\n")));
    ui::user::PressKey(w, kKeyF5);
    lvxtest::UnloadLouvreWindows();
    lvxtest::InstallFreshLouvreWindows();
  }
  LVX_DIM& w = Start();
  ui::user::Click(w.optDimGrp[0]);
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickTab(w.SSTab1, 1);
  for (auto [box, typed] : {std::pair{&w.txtGesVol, "3000"}, {&w.txtWidth, "3000"}, {&w.txtHeight, "600"}}) {
    ui::user::Focus(*box);
    ui::user::Type(*box, typed);
  }
  ui::user::MoveSlider(w.sliNumB, 3);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0) << "a single unit's rows";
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
