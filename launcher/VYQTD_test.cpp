// The project window: its buttons from the program list, the version
// gate, the layout, and the start of a program on the project.
#include <gtest/gtest.h>

#include "launcher/frmPrDat.h"
#include "launcher/programs_testutil.h"
#include "platform/vbstring.h"

namespace {

TEST(ButtonGridOf, OneRowUpToFourThenTheRowsThatWasteTheFewestPlaces) {
  const ButtonGrid expected[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 3},
                                 {2, 4}, {2, 4}, {2, 5}, {2, 5}, {2, 6}, {2, 6}};
  for (int b = 1; b <= 12; ++b) EXPECT_EQ(ButtonGridOf(b), expected[b - 1]) << b;
  EXPECT_EQ(ButtonGridOf(13), (ButtonGrid{2, 7}));
  EXPECT_EQ(ButtonGridOf(14), (ButtonGrid{3, 5}));
  EXPECT_EQ(ButtonGridOf(16), (ButtonGrid{3, 6}));
  EXPECT_EQ(ButtonGridOf(18), (ButtonGrid{4, 5}));
}

class ProjectWindowTest : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
  }
  std::string Project(const std::string& version = "V1.1") {
    return ProjectFile("p/Projekt.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=" + version);
  }
  static std::vector<int> Visible(VYQTD& w) {
    std::vector<int> v;
    for (ui::CommandButton* b : w.Command1.Elements())
      if (b->Visible()) v.push_back(b->Index());
    return v;
  }
};

TEST_F(ProjectWindowTest, AProgramWithoutItsFourthIconLeavesItsButtonToTheNext) {
  Program("ARX_DIM", "FV=V1.0-V1.1", 4);
  Program("FDXDIM", "FV=V1.0-V1.1", 3);
  Program("SNXDIM", "FV=V1.0-V1.1", 4);
  ProgFile("SNXDIM.lng", "[de]\r\nProgTitle=Dritte Auslegung\r\n");
  ProgramList({".\\ARX_DIM.EXE,Erstes", ".\\FDXDIM.EXE,Zweites", ".\\SNXDIM.EXE,Drittes"});
  Start();
  VYQTD& w = OpenWindow(Project());
  EXPECT_EQ(Visible(w), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(w.Command1.Count(), 4);
  EXPECT_EQ(w.ProgramListSection, "ProgParts");
  EXPECT_EQ(w.ProgramExe[1], prog + "\\ARX_DIM.EXE");
  EXPECT_EQ(w.ProgramExe[2], prog + "\\SNXDIM.EXE");
  EXPECT_EQ(w.Command1[0].Caption(), "Projektdaten\r\n");
  // The caption from the program's language file, else the list's one.
  EXPECT_EQ(vb::Trim(vb::Replace(w.Command1[2].Caption(), "\r\n", "")), "Dritte Auslegung");
  EXPECT_EQ(w.Command1[1].Caption(), "Erstes\r\n");
  EXPECT_FALSE(w.Command1[0].Picture().Empty());
  EXPECT_FALSE(w.Command1[2].Picture().Empty());
  // One row of three.
  EXPECT_DOUBLE_EQ(w.Command1[2].Left(), 2 * w.Command1[0].Width());
  EXPECT_DOUBLE_EQ(w.Command1[2].Top(), w.Command1[0].Top());
  EXPECT_DOUBLE_EQ(w.ScaleWidth(), 3 * w.Command1[0].Width());
}

// A count a person edited in the settings: beyond the parts listed it
// adds nothing, one that is no number lists none, and neither stops the
// window with an overflow.
TEST_F(ProjectWindowTest, AnEditedCountOpensTheListedPartsAndNoOverflow) {
  Program("ARX_DIM", "FV=V1.0-V1.1", 4);
  Program("FDXDIM", "FV=V1.0-V1.1", 4);
  ProgramList({".\\ARX_DIM.EXE,Erstes", ".\\FDXDIM.EXE,Zweites"});
  Start();
  const std::string ini = ui::LoadedDefault<MDIForm1>()->IniFile;
  const std::string path = Project();
  for (const char* num : {"99999", "1e400", "70000 "}) {
    IniPutValue("ProgParts", "Num", num, ini);
    VYQTD& w = OpenWindow(path);
    EXPECT_EQ(Visible(w), (std::vector<int>{0, 1, 2})) << num;
    EXPECT_EQ(w.Command1.Count(), 3) << num;
    ui::Unload(w);
  }
  IniPutValue("ProgParts", "Num", "zwei", ini);
  VYQTD& none = OpenWindow(path);
  EXPECT_EQ(Visible(none), (std::vector<int>{0}));
  EXPECT_EQ(ProgramPartCount("ProgParts", ini), 0);
  IniPutValue("ProgParts", "Num", "1", ini);
  EXPECT_EQ(ProgramPartCount("ProgParts", ini), 1);
}

// A program whose pictures are shipped but whose file is not installed
// keeps its button greyed in every project, also in a new one (format
// V1.0, which the default range of a missing program takes in); each
// button names its program in a tip.
TEST_F(ProjectWindowTest, AProgramThatIsNotInstalledIsGreyedAlsoInANewProject) {
  Program("ARX_DIM", "FV=V1.0-V1.1", 4);
  for (int i = 1; i <= 4; ++i)
    gfx::SavePicturePng(gfx::SolidPicture(32, 32, 0x808080), prog + "/FEHLT_" + std::to_string(i) + ".png");
  ProgramList({".\\ARX_DIM.EXE,Da", ".\\FEHLT.EXE,Fehlt"});
  MDIForm1& main = Start();
  const std::string path = dir.path() + "/neu.VYD";
  ui::TestFrontEnd().ExpectSaveDialog(path);
  ui::user::PressKey(main, 'N', ui::vbCtrlMask);
  ASSERT_FALSE(main.ProjectWindows().empty());
  VYQTD& w = *main.ProjectWindows().back();
  ASSERT_EQ(w.WindowProject, path);
  EXPECT_EQ(Visible(w), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(w.Command1[1].Enabled());
  EXPECT_FALSE(w.Command1[2].Enabled()) << "not installed";
  EXPECT_EQ(w.Command1[1].ToolTipText(), "Da");
  EXPECT_EQ(w.Command1[2].ToolTipText(), "Fehlt");
  EXPECT_EQ(w.Command1[0].ToolTipText(), "Projektdaten");
}

TEST_F(ProjectWindowTest, TheVersionGateComparesTheProjectWithTheProgramsRange) {
  Program("ARX_DIM", "FV=V1.0-V1.0", 4);
  Program("FDXDIM", "FV=V1.0-V1.1", 4);
  Program("SNXDIM", "", 4);  // no version block: V1.0-V1.0
  Program("VCXDIM", "XY=3,FV=V1.1-V1.2", 4);
  ProgramList({".\\ARX_DIM.EXE,a", ".\\FDXDIM.EXE,b", ".\\SNXDIM.EXE,c", ".\\VCXDIM.EXE,d"});
  const struct {
    std::string version;
    std::vector<bool> enabled;
  } cases[] = {
      {"V1.1", {false, true, false, true}},
      {"V1.2", {false, false, false, true}},
  };
  Start();
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = ProjectFile("v" + std::to_string(n++) + ".VYD",
                                         "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=" + c.version);
    if (c.version > "V1.1") ui::TestFrontEnd().ExpectMsgBox("neueren Programmversion");
    VYQTD& w = OpenWindow(path);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(w.Command1[k].Enabled(), c.enabled[k - 1]) << c.version << " " << k;
    EXPECT_TRUE(w.Command1[0].Enabled());
  }
}

TEST_F(ProjectWindowTest, TheUsersOwnListWinsAndSevenButtonsMakeTwoRowsOfFour) {
  std::vector<std::string> six;
  for (const char* name : {"ARX_DIM", "FDXDIM", "SNXDIM", "VCXDIM", "LVXDIM", "TNDTEXT"}) {
    Program(name, "FV=V1.0-V1.1", 4);
    six.push_back(".\\" + std::string(name) + ".EXE," + name);
  }
  ProgramList(six, "[Muster]\r\nNum=2\r\nPart1=.\\LVXDIM.EXE,x\r\nPart2=" + prog + "/TNDTEXT,y\r\n");
  Start();
  const std::string path = Project();
  VYQTD& own = OpenWindow(path);
  EXPECT_EQ(own.ProgramListSection, "Muster");
  EXPECT_EQ(Visible(own), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(own.ProgramExe[2], prog + "/TNDTEXT");
  EXPECT_TRUE(own.Command1[2].Enabled());
  ui::Unload(own);

  IniPutValue("Muster", "Num", "0", ui::LoadedDefault<MDIForm1>()->IniFile);
  VYQTD& w = OpenWindow(path);
  EXPECT_EQ(Visible(w).size(), 7u);
  const double bw = w.Command1[0].Width(), bh = w.Command1[0].Height();
  const double outerBefore = w.Width() - w.ScaleWidth();
  EXPECT_DOUBLE_EQ(w.ScaleWidth(), 4 * bw);
  EXPECT_DOUBLE_EQ(w.Width() - outerBefore, 4 * bw);
  EXPECT_DOUBLE_EQ(w.ScaleHeight(), 2 * bh);
  EXPECT_DOUBLE_EQ(w.Command1[3].Left(), 3 * bw);
  EXPECT_DOUBLE_EQ(w.Command1[4].Left(), 0);
  EXPECT_DOUBLE_EQ(w.Command1[4].Top(), bh);
  EXPECT_DOUBLE_EQ(w.Command1[6].Left(), 2 * bw);
}

TEST_F(ProjectWindowTest, AnotherPriceListThanTheLaunchersIsPointedOutOnce) {
  PriceList("PLANDERS.DAT", "2024.05", "Andere Preise");
  Start();
  const std::string path = ProjectFile("x.VYD", "PREISLI=Andere Preise\r\nPRFILE=PLANDERS.DAT\r\nVersion=V1.1");
  ui::TestFrontEnd().ExpectMsgBox("andere Preisliste");
  VYQTD& w = OpenWindow(path);
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().owner, w.hWnd());
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
}

TEST_F(ProjectWindowTest, TheProgramGetsTheSwitchAndTheProjectPathAsTwoArgumentsWithoutAShell) {
  Program("ARX_DIM", "FV=V1.0-V1.1", 4, "printf '[%s]\\n' \"$@\" > \"$0.args\"\n");
  ProgramList({".\\ARX_DIM.EXE,e"});
  Start();
  const std::string path = ProjectFile("Mein $HOME; Projekt/a b.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1");
  VYQTD& w = OpenWindow(path);
  ui::user::Click(w.Command1[1]);
  const int pid = std::atoi(w.Command1[1].Tag().c_str());
  ASSERT_GT(pid, 0);
  EXPECT_EQ(os::WaitForExit(pid, 10000), 0);
  EXPECT_EQ(ostest::ReadBytes(prog + "/ARX_DIM.args"), "[-vy]\n[" + path + "]\n");
  // Ended: the next click starts it again.
  ui::user::Click(w.Command1[1]);
  const int again = std::atoi(w.Command1[1].Tag().c_str());
  EXPECT_GT(again, 0);
  EXPECT_NE(again, pid);
  os::WaitForExit(again, 10000);
}

// While a program has the project open, its price list stays as it is,
// and the greyed field says why; once the program ended it is free again.
TEST_F(ProjectWindowTest, TheProjectDataDialogSaysWhyThePriceListIsGreyedWhileAProgramRuns) {
  Program("ARX_DIM", "FV=V1.0-V1.1", 4, "while [ ! -e \"$0.stop\" ]; do sleep 0.05; done\n");
  ProgramList({".\\ARX_DIM.EXE,w"});
  Start();
  VYQTD& w = OpenWindow(Project());
  ui::user::Click(w.Command1[1]);
  const int pid = std::atoi(w.Command1[1].Tag().c_str());
  ASSERT_GT(pid, 0);
  started.push_back(pid);
  const std::string why = "Die Preisliste kann nicht gewechselt werden, solange ein Programm dieses Projekt "
                          "ge\xC3\xB6" "ffnet hat.";
  ui::TestFrontEnd().ExpectModal("frmPrDat", [&](ui::Form& f) {
    auto& d = static_cast<frmPrDat&>(f);
    EXPECT_FALSE(d.Combo1.Enabled());
    EXPECT_EQ(d.Combo1.ToolTipText(), why);
    EXPECT_EQ(d.lblPL.ToolTipText(), why);
    ui::user::Click(d.Command2);
  });
  ui::user::Click(w.Command1[0]);
  dir.Write("prog/ARX_DIM.stop", "");
  EXPECT_EQ(os::WaitForExit(pid, 10000), 0);
  ui::TestFrontEnd().ExpectModal("frmPrDat", [&](ui::Form& f) {
    auto& d = static_cast<frmPrDat&>(f);
    EXPECT_TRUE(d.Combo1.Enabled());
    EXPECT_EQ(d.Combo1.ToolTipText(), "");
    EXPECT_EQ(d.lblPL.ToolTipText(), "");
    ui::user::Click(d.Command2);
  });
  ui::user::Click(w.Command1[0]);
}

// Beenden closes the programs started from the project windows, and with
// them what they hold unsaved: the launcher asks first, naming them, as
// the online update does; Abbrechen keeps everything running. Without a
// running program it ends without a question. Before, it closed them
// without a word.
TEST_F(ProjectWindowTest, QuittingWithARunningProgramAsksFirstAndNamesIt) {
  Program("ARX_DIM", "FV=V1.0-V1.1", 4, "trap 'exit 0' TERM\nwhile :; do sleep 0.05; done\n");
  ProgramList({".\\ARX_DIM.EXE,w"});
  MDIForm1& main = Start();
  VYQTD& w = OpenWindow(Project());
  ui::user::Click(w.Command1[1]);
  const int pid = std::atoi(w.Command1[1].Tag().c_str());
  ASSERT_GT(pid, 0);
  started.push_back(pid);
  ui::TestFrontEnd().ExpectMsgBox("geschlossen", ui::vbCancel);
  ui::user::PressKey(main, 'Q', ui::vbCtrlMask);
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  const ui::ShownBox asked = ui::TestFrontEnd().Shown().back();
  EXPECT_NE(asked.prompt.find("\r\n- Projekt.VYD (ARX_DIM)"), std::string::npos) << asked.prompt;
  EXPECT_EQ(asked.title, "Beenden");
  EXPECT_EQ(asked.style & 7, ui::vbOKCancel);
  EXPECT_EQ(asked.owner, main.hWnd());
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), &main) << "Abbrechen keeps the launcher";
  EXPECT_TRUE(os::ProcessRunning(pid));
  // The close box asks the same way.
  ui::TestFrontEnd().ExpectMsgBox("geschlossen", ui::vbCancel);
  ui::user::Close(main);
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), &main);
  ui::TestFrontEnd().ExpectMsgBox("geschlossen", ui::vbOK);
  ui::user::PressKey(main, 'Q', ui::vbCtrlMask);
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), nullptr) << "the launcher ends";
  EXPECT_NE(os::WaitForExit(pid, 10000), -1) << "the program is closed";
}

TEST_F(ProjectWindowTest, QuittingWithoutARunningProgramAsksNothing) {
  Program("ARX_DIM", "FV=V1.0-V1.1", 4);
  ProgramList({".\\ARX_DIM.EXE,w"});
  MDIForm1& main = Start();
  VYQTD& w = OpenWindow(Project());
  ui::user::Click(w.Command1[1]);
  const int pid = std::atoi(w.Command1[1].Tag().c_str());
  ASSERT_GT(pid, 0);
  EXPECT_EQ(os::WaitForExit(pid, 10000), 0);
  ui::user::PressKey(main, 'Q', ui::vbCtrlMask);
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), nullptr);
}

TEST_F(ProjectWindowTest, AProgramThatCannotStartIsNamedAndItsButtonStaysFree) {
  Program("ARX_DIM", "FV=V1.0-V1.1", 4);
  ProgramList({".\\ARX_DIM.EXE,k"});
  Start();
  VYQTD& w = OpenWindow(Project());
  ::chmod((prog + "/ARX_DIM").c_str(), 0644);  // no longer executable
  // Named as on disk: no "\\", no ".EXE".
  ui::TestFrontEnd().ExpectMsgBox("Das Programm\r\n" + prog + "/ARX_DIM\r\nkonnte");
  ui::user::Click(w.Command1[1]);
  EXPECT_EQ(w.Command1[1].Tag(), "");
}

// The program list names what the buttons start: only the suite's
// programs in the program folder get one; a program elsewhere, or one of
// another name in the folder, gets none.
TEST_F(ProjectWindowTest, OnlyTheSuitesProgramsInTheProgramFolderGetAButton) {
  Program("ARX_DIM", "FV=V1.0-V1.1", 4);
  Program("FREMD", "FV=V1.0-V1.1", 4);
  const std::string elsewhere = dir.Write("elsewhere/FDXDIM", "#!/bin/sh\nexit 0\n", true);
  for (int i = 1; i <= 4; ++i)
    gfx::SavePicturePng(gfx::SolidPicture(32, 32, 0x808080 + i), dir.path() + "/elsewhere/FDXDIM_" + std::to_string(i) + ".png");
  ProgramList({elsewhere + ",Fremd", ".\\FREMD.EXE,Fremd", ".\\ARX_DIM.EXE,Luft"});
  Start();
  VYQTD& w = OpenWindow(Project());
  EXPECT_EQ(Visible(w), (std::vector<int>{0, 1}));
  EXPECT_EQ(w.ProgramExe[1], prog + "\\ARX_DIM.EXE");
}

TEST_F(ProjectWindowTest, TheAirOutletProgramStartsOnceOnTheProjectAndEndsWithTheWindow) {
  InstallArx();
  Program("SNXDIM", "", 4);  // built without its version block: disabled
  ProgramList({".\\ARX_DIM.EXE,Luftdurchlässe", ".\\FDXDIM.EXE,Brandschutzklappen", ".\\SNXDIM.EXE,o"});
  Start();
  const std::string path = ProjectFile("Meine Projekte/Büro Nord 1.VYD",
                                       "PREISLI=Muster\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1");
  // The sample list names a year before the launcher's clock: it is the
  // launcher's list too.
  VYQTD& w = OpenWindow(path);
  ASSERT_EQ(Visible(w), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(w.Command1[1].Enabled());
  EXPECT_FALSE(w.Command1[2].Enabled());
  EXPECT_EQ(w.ProgramExe[2], prog + "\\SNXDIM.EXE");

  ui::user::Click(w.Command1[1]);
  const int pid = std::atoi(w.Command1[1].Tag().c_str());
  ASSERT_GT(pid, 0);
  started.push_back(pid);
  EXPECT_TRUE(os::ProcessRunning(pid));
  // Running: a second click starts nothing.
  ui::user::Click(w.Command1[1]);
  EXPECT_EQ(w.Command1[1].Tag(), std::to_string(pid));
  // Given a path that names no project it would end at once: it took the
  // path with its blanks whole.
  ::usleep(800000);
  EXPECT_EQ(os::WaitForExit(pid, 0), -1);
  ui::Unload(w);
  EXPECT_EQ(os::WaitForExit(pid, 20000), 0);
}

}  // namespace
