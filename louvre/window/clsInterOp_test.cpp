// The automation class on a program folder of its own: the request it
// writes into the main window (rounded, held, fixed), the refused group
// and the text that stays, the store window's changes as its event,
// loading a position by the name the event gave, and the release of the
// last instance, which ends the program without the unload steps.
#include "louvre/window/clsInterOp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/program/LvxStart.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "louvre/window/lvx_window_testutil.h"
#include "platform/codec.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/scripted_frontend.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

using lvx::clsInterOp;
using lvx::LVX_DIM;
using lvx::TOPOSLIS;

struct Request {
  std::int32_t VOL = 0, dP = 0, LWA = 0;
  std::string PosNr = "";
  std::int32_t B = 0, H = 0, L = 0, lType = 1;
};

class LvxInterOpTest : public ProgramFolderTest {
 protected:
  LvxInterOpTest() : ProgramFolderTest("LVXDIM", "lvxinterop") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/LVXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT"}, "PROBE.VYD");
    lvxtest::InstallFreshLouvreWindows();
    std::ofstream(project, std::ios::binary)
        << "[ABOUT]\r\nProjekt=Probe\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\nLastPos=01.002\r\n"
           "INCPOS=0.001\r\nSortTyp=GAEB\r\n";
    IniReload(project);
  }
  void TearDown() override {
    lvxtest::UnloadLouvreWindows();
    TearDownProgramFolder();
  }
  static std::int32_t New(clsInterOp& app, const Request& r) {
    return app.NewOptimization(r.VOL, r.dP, r.LWA, r.PosNr, r.B, r.H, r.L, r.lType);
  }
  // The settings files in the settings folder.
  std::vector<std::string> SettingsFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(settings))
      if (e.is_regular_file()) names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(LvxInterOpTest, TheRequestIsWrittenInTheBoxesUnitsRoundedAndHeld) {
  clsInterOp app;
  app.OpenFile(project);
  LVX_DIM& w = ui::Default<LVX_DIM>();
  struct Case {
    Request r;
    ui::TextBox LVX_DIM::*box;
    int index;  // into Text1 when box is null
    std::string text;
  } cases[] = {
      {{.dP = 1005}, nullptr, 1, "100"},                // 100.5 rounds to the even 100
      {{.dP = 1015}, nullptr, 1, "102"},                // 101.5 rounds to the even 102
      {{.dP = 4}, nullptr, 1, "1"},                     // raised to the lowest
      {{.dP = 0}, nullptr, 1, ""},                      // emptied
      {{.dP = -5000}, nullptr, 1, "300"},               // the magnitude, held
      {{.LWA = 455}, nullptr, 3, "46"},                 // 45.5 rounds to the even 46
      {{.LWA = 100}, nullptr, 3, "20"},                 // raised to the lowest
      {{.VOL = 90000}, nullptr, 0, "80000"},            // held to the highest
      {{.VOL = -500}, nullptr, 0, "500"},               // never a fixed flow
      {{.B = -1250}, nullptr, 5, "1250="},              // a fixed width
      {{.B = 100}, nullptr, 5, "200"},                  // raised to the lowest
      {{.H = -3000}, nullptr, 6, "1995="},              // fixed and held
      {{.PosNr = "07.005"}, nullptr, 8, "07.005"},      // as given
      {{.B = -1250, .lType = 0}, &LVX_DIM::txtWidth, 0, "1250"},  // the wall: no mark
      {{.H = 100, .lType = 2}, &LVX_DIM::txtHeight, 0, "345"},
      {{.VOL = -1000000, .lType = 0}, &LVX_DIM::txtGesVol, 0, "999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui::TextBox& box = c.box ? w.*c.box : w.Text1[c.index];
    EXPECT_EQ(New(app, c.r), 0);
    EXPECT_EQ(box.Text(), c.text);
    EXPECT_TRUE(w.optDimGrp[c.r.lType].Value());
  }
  // A single damper's flow and size go to the dimensioning boxes, a
  // wall's to the wall page only.
  New(app, {.VOL = 3000, .B = 1500, .H = 1000, .lType = 0});
  EXPECT_EQ(w.Text1[0].Text(), "");
  EXPECT_EQ(w.Text1[5].Text(), "");
  EXPECT_EQ(w.txtGesVol.Text(), "3000");
  New(app, {.VOL = 3000, .B = 1500, .H = 1000, .lType = 1});
  EXPECT_EQ(w.Text1[0].Text(), "3000");
  EXPECT_EQ(w.txtGesVol.Text(), "");
  EXPECT_EQ(app.GetLastError(), "");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxInterOpTest, ARefusedGroupResetsTheInputsAndItsTextStaysAfterALaterSuccess) {
  clsInterOp app;
  app.OpenFile(project);
  LVX_DIM& w = ui::Default<LVX_DIM>();
  New(app, {.VOL = 2000, .dP = 500, .PosNr = "01.007", .lType = 1});
  ASSERT_EQ(w.Text1[0].Text(), "2000");
  for (std::int32_t bad : {3, -1}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(New(app, {.VOL = 4000, .dP = 800, .PosNr = "01.008", .lType = bad}), -1);
    EXPECT_EQ(app.GetLastError(), "Ungültiger Wert für lType übergeben (nur 0 bis 2 erlaubt)!");
    // Reset, and nothing of the request written.
    EXPECT_EQ(w.Text1[0].Text(), "");
    EXPECT_EQ(w.Text1[1].Text(), "");
    EXPECT_EQ(w.Text1[8].Text(), "");
  }
  EXPECT_EQ(New(app, {.VOL = 2000, .lType = 2}), 0);
  EXPECT_EQ(app.GetLastError(), "Ungültiger Wert für lType übergeben (nur 0 bis 2 erlaubt)!");
}

TEST_F(LvxInterOpTest, AStoredPositionReachesTheClientAsSectionBlankLetterAndLoadsByThatName) {
  clsInterOp app;
  std::vector<std::string> saved;
  app.PositionSaved = [&](std::string& p) { saved.push_back(p); };
  app.OpenFile(project);
  LVX_DIM& w = ui::Default<LVX_DIM>();
  ASSERT_EQ(New(app, {.VOL = 2000, .PosNr = "01.003", .lType = 1}), 0);
  app.StartOptimization();
  ASSERT_GT(w.FGErgebnis.Rows(), 2) << "the calculation gave no result row";
  const std::string width = w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 2);
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) { ui::user::Click(static_cast<TOPOSLIS&>(f).cmdNorm); });
  ui::user::Click(w.cmdToPos);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], "LVX000 I");
  EXPECT_EQ(IniGetValue("LVX000", "Position", "", 0, project), "01.003^N");

  // Another request, then the position loaded by the event's section name.
  New(app, {.VOL = 5000, .lType = 1});
  lvx::gLoadedSection.clear();
  app.LoadPosition("lvx000");  // names keep their case: nothing happens
  EXPECT_EQ(w.Text1[0].Text(), "5000");
  app.LoadPosition(saved[0].substr(0, saved[0].find(' ')));
  EXPECT_EQ(lvx::gLoadedSection, "LVX000");
  EXPECT_EQ(w.Text1[0].Text(), "2000");
  EXPECT_EQ(w.Text1[8].Text(), "01.003");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 2), width);

  // A delete through the list: "D".
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbYes);
  w.cmddelpos_Click();
  EXPECT_EQ(saved, (std::vector<std::string>{"LVX000 I", "LVX000 D"}));
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// The class is made before the program starts (and reads its language),
// as the bus makes it; the store window it holds shows the texts all the
// same.
TEST_F(LvxInterOpTest, TheStoreWindowShowsTheProgramsTextsAfterTheStart) {
  clsInterOp app;
  std::vector<std::string> saved;
  app.PositionSaved = [&](std::string& p) { saved.push_back(p); };
  app.OpenFile(project);
  TOPOSLIS& store = ui::Default<TOPOSLIS>();
  EXPECT_EQ(store.cmdNorm.Caption(), LngText("lblNorm"));
  EXPECT_NE(store.cmdNorm.Caption(), "lblNorm");
  EXPECT_EQ(store.Caption(), vb::Replace(LngText("lbl2Pos"), "&", ""));
  // Still heard.
  store.PositionChanged("LVX004", "D");
  EXPECT_EQ(saved, std::vector<std::string>{"LVX004 D"});
}

TEST_F(LvxInterOpTest, ReleasingTheLastInstanceEndsTheProgramWithoutSavingTheSettings) {
  {
    auto app = std::make_unique<clsInterOp>();
    app->OpenFile(project);
    EXPECT_NE(app->GetHwnd(), 0);
    EXPECT_EQ(SettingsFiles(), std::vector<std::string>{}) << "written at the start already";
    auto second = std::make_unique<clsInterOp>();
    app.reset();
    EXPECT_FALSE(interop::EndedAtOnce()) << "another instance still holds the program";
  }
  EXPECT_TRUE(interop::EndedAtOnce());
  EXPECT_EQ(SettingsFiles(), std::vector<std::string>{}) << "the main window's unload steps ran";
  ASSERT_NE(ui::LoadedDefault<LVX_DIM>(), nullptr);

  // What the release skipped: closing the main window saves them.
  ui::Unload(ui::Default<LVX_DIM>());
  EXPECT_NE(SettingsFiles(), std::vector<std::string>{});
}

TEST_F(LvxInterOpTest, OpenFileOnAProjectTheProgramCannotStartOnFails) {
  // The start fails where it opens the main window.
  lvx::SetMainWindowOpener([] { vb::Raise(76); });
  clsInterOp app;
  EXPECT_THROW(app.OpenFile(project), vb::Error);
  EXPECT_EQ(ui::LoadedDefault<LVX_DIM>(), nullptr);
}

TEST_F(LvxInterOpTest, OutsideProgramsSeeTheMembersInTheirOrder) {
  const automation::ClassDescription d = lvx::clsInterOpDescription();
  EXPECT_EQ(d.program, "LVXDIM");
  EXPECT_EQ(d.className, "clsInterOp");
  std::vector<std::string> names;
  for (const auto& m : d.methods) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"OpenFile", "StartOptimization", "LoadPosition", "NewOptimization",
                                             "GetLastError", "GetHwnd"}));
  ASSERT_EQ(d.methods[3].in.size(), 8u);
  EXPECT_EQ(d.methods[3].in[7].name, "lType");
  ASSERT_EQ(d.events.size(), 1u);
  EXPECT_EQ(d.events[0].name, "PositionSaved");
}

}  // namespace
