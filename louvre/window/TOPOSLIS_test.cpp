// The louvre program's store window among other programs storing into the
// same project: its proposal stays its own while nobody takes it, a real
// clash is refused, and an emptied number gets a free one.
#include "louvre/window/TOPOSLIS.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "foundation/store_testutil.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/lvx_window_testutil.h"
#include "platform/codec.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"

namespace {

using lvx::LVX_DIM;
using lvx::TOPOSLIS;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return codec::Cp1252ToUtf8(ss.str());
}

class LvxStoreWindowTest : public ProgramFolderTest {
 protected:
  LvxStoreWindowTest() : ProgramFolderTest("LVXDIM", "lvxstore") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/LVXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT"}, "PROBE.VYD");
    lvxtest::InstallFreshLouvreWindows();
  }
  void TearDown() override {
    lvxtest::UnloadLouvreWindows();
    TearDownProgramFolder();
  }
  // Numbers of the form 00.000, the last one 01.002; `positions` after.
  void WriteProject(const std::string& positions = "") {
    std::ofstream(project, std::ios::binary | std::ios::trunc)
        << codec::Utf8ToCp1252(about + positions);
    IniReload(project);
  }
  LVX_DIM& Start() {
    if (lvx::LvxMain("-vy " + project) != 0) throw std::runtime_error("start failed");
    LVX_DIM* w = ui::LoadedDefault<LVX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // A result row as the person gets it: the volume flow typed, Berechnen.
  static void Calculate(LVX_DIM& w) {
    ui::user::ClickTab(w.SSTab1, 2);
    ui::user::Click(w.Text1[0]);
    ui::user::PressKey(w.Text1[0], 'A', ui::vbCtrlMask);
    ui::user::Type(w.Text1[0], "1500");
    ui::user::Click(w.cmdCALC);
    ASSERT_GT(w.FGErgebnis.Rows(), 2) << "no result";
  }
  // Another program stores `section` under `number` and moves the
  // project's last number to `lastPos`.
  void AnotherProgramStores(const std::string& section, const std::string& number, const std::string& lastPos) {
    std::string text = ReadFile(project);
    const size_t at = text.find("LastPos=");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, text.find("\r\n", at) - at, "LastPos=" + lastPos);
    text += "[" + section + "]\r\nVersion=V1.0\r\nPosition=" + number + "^N\r\nAnzahl=1\r\nBEST=XTE1-200-HV---\r\n";
    storetest::AnotherProgramWrites(project, codec::Utf8ToCp1252(text));
  }
  std::string Value(const std::string& section, const std::string& key) {
    IniEngine disk;
    return disk.IniGetValue(section, key, "<none>", 0, project);
  }
  const std::string about =
      "[ABOUT]\r\nProjekt=Probe\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\nLastPos=01.002\r\nINCPOS=0.001\r\n"
      "SortTyp=GAEB\r\n";
};

// Another program stores meanwhile, under a number of its own: the
// louvre's proposal, which nobody took, is stored as it was shown; a
// number another program took is refused.
TEST_F(LvxStoreWindowTest, AProposalNobodyTookIsStoredWhileAnotherProgramStoresElsewhere) {
  WriteProject();
  LVX_DIM& w = Start();
  Calculate(w);
  ASSERT_EQ(w.Text1[8].Text(), "01.003");
  storetest::WhenTheStoreWindowShows<TOPOSLIS>([&](TOPOSLIS& s) {
    ASSERT_EQ(s.txtPos.Text(), "01.003");
    AnotherProgramStores("VCX000", "01.010", "01.010");
    ui::user::Click(s.cmdNorm);
  });
  ui::user::Click(w.cmdToPos);
  EXPECT_EQ(Value("LVX000", "Position"), "01.003^N");
  EXPECT_EQ(Value("VCX000", "Position"), "01.010^N");
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty()) << ui::TestFrontEnd().Shown()[0].prompt;
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());

  // Another program stores under the very number shown next: refused,
  // and the next proposal goes on after it.
  storetest::WhenTheStoreWindowShows<TOPOSLIS>([&](TOPOSLIS& s) {
    AnotherProgramStores("VCX001", "01.004", "01.011");
    ui::TestFrontEnd().ExpectMsgBox("bitte erneut versuchen", ui::vbOK);
    ui::user::Click(s.cmdMay);
  });
  ui::user::Click(w.cmdToPos);
  EXPECT_EQ(Value("LVX001", "Position"), "<none>");
  EXPECT_EQ(Value("VCX001", "Position"), "01.004^N");
  EXPECT_EQ(w.Text1[8].Text(), "01.012");
  storetest::WhenTheStoreWindowShows<TOPOSLIS>([&](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.012");
    ui::user::Click(s.cmdMay);
  });
  ui::user::Click(w.cmdToPos);
  EXPECT_EQ(Value("LVX001", "Position"), "01.012^E");
  EXPECT_EQ(Value("ABOUT", "LastPos"), "01.012");
}

// "Eingaben löschen" empties the number too: the store window proposes a
// number no position holds.
TEST_F(LvxStoreWindowTest, AfterTheInputsAreClearedTheStoreProposesAFreeNumber) {
  // A fire damper position below that program's proposal: LastPos stays.
  WriteProject("[FDXD000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=FK90-200\r\n");
  LVX_DIM& w = Start();
  EXPECT_EQ(w.Text1[8].Text(), "01.004") << "01.003 is taken";
  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::Click(w.cmdRstPg3);
  ASSERT_EQ(w.Text1[8].Text(), "");
  Calculate(w);
  storetest::WhenTheStoreWindowShows<TOPOSLIS>([&](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.004");
    ui::user::Click(s.cmdNorm);
  });
  ui::user::Click(w.cmdToPos);
  EXPECT_EQ(Value("LVX000", "Position"), "01.004^N");
  EXPECT_EQ(Value("FDXD000", "Position"), "01.003^N");
  EXPECT_EQ(w.Text1[8].Text(), "01.005");
}

}  // namespace
