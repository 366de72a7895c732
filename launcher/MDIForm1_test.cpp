// The launcher's start: the settings folder and its working copy, the
// language, the default price list, the project folder with its shell
// files, the first-start project, the first activation and the window's
// own events.
#include "launcher/MDIForm1.h"

#include <gtest/gtest.h>

#include "platform/os_testutil.h"

#include <filesystem>

#include "launcher/PRUPD.h"
#include "launcher/VYQTD.h"
#include "launcher/frmPrDat.h"
#include "launcher/launcher_testutil.h"
#include "platform/timers.h"

namespace {

namespace fs = std::filesystem;

using ostest::ReadBytes;

void SetMtime(const std::string& path, int secondsAgo) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

TEST_F(LauncherTest, ARelativeIniPathNamesAFolderOfTheProgramAndNothingIsCopied) {
  Master("[GLOBAL]\r\nINIPATH=.\\Settings\r\n");
  dir.Mkdir("prog/Settings");
  dir.Write("prog/Settings/VTM_DIM.INI", "[Muster]\r\nShowLegal=FALSE\r\n");
  MDIForm1& w = Start("", true);
  EXPECT_EQ(w.IniFile, prog + "\\Settings\\VTM_DIM.INI");
  EXPECT_EQ(w.LngFile, prog + "\\VTM_DIM.LNG");
  EXPECT_FALSE(fs::exists(common + "/Veltram"));
  EXPECT_FALSE(fs::exists(prog + "/Settings/VTM_DIM.LNG"));
  EXPECT_EQ(Read("GLOBAL", "LANGUAGE", prog + "/Settings/VTM_DIM.INI"), "<missing>") << "nothing is copied";
}

TEST_F(LauncherTest, ANewSettingsFolderGetsEveryIniOnceAndAnEmptyWorkingCopyIsReplaced) {
  ProgFile("ARX_DIM.INI", "[DEFAULT]\r\nV1=0.15\r\n");
  ProgFile("README.TXT", "x");
  MDIForm1& w = Start();
  EXPECT_EQ(w.IniFile, common + "\\Veltram\\VTM_DIM.INI");
  EXPECT_EQ(w.SettingsFolder(), common + "\\Veltram\\");
  EXPECT_TRUE(fs::exists(common + "/Veltram/ARX_DIM.INI"));
  EXPECT_FALSE(fs::exists(common + "/Veltram/README.TXT"));
  EXPECT_EQ(Read("ProgParts", "Num", Working()), "0");
  Quit();

  // The second start copies nothing more: a settings file the user removed
  // stays away, and the program's own edits stay.
  fs::remove(common + "/Veltram/ARX_DIM.INI");
  Start();
  EXPECT_FALSE(fs::exists(common + "/Veltram/ARX_DIM.INI"));
  Quit();

  // A working copy that an earlier run left empty is replaced at the next
  // start.
  { std::ofstream empty(Working(), std::ios::trunc); }
  SetMtime(prog + "/VTM_DIM.INI", 3600);
  Start("", true);  // the user's choice comes back with the master's copy
  EXPECT_EQ(Read("GLOBAL", "LANGUAGE", Working()), "de");
  EXPECT_TRUE(fs::exists(common + "/Veltram/ARX_DIM.INI")) << "the missing one comes with it";
}

TEST_F(LauncherTest, ANewerMasterReplacesTheSharedSectionsAndKeepsTheUsersOwn) {
  Start();
  Quit();
  Seed("Muster", "LANGUAGE", "de");
  Seed("GLOBAL", "ProjectPath", dir / "old");
  ForgetCache();
  SetMtime(Working(), 60);
  Master("[GLOBAL]\r\nLANGUAGE=de\r\nTextPath_de=.\\TEXTE\r\n[ProgParts]\r\nNum=1\r\nPart1=.\\ARX_DIM.EXE,Luft\r\n");
  Start();
  EXPECT_EQ(Read("ProgParts", "Part1", Working()), ".\\ARX_DIM.EXE,Luft");
  EXPECT_EQ(Read("GLOBAL", "ProjectPath", Working()), "<missing>");
  EXPECT_EQ(Read("Muster", "LANGUAGE", Working()), "de");
  EXPECT_EQ(Read("Muster", "ShowLegal", Working()), "FALSE");
  MDIForm1& w = *ui::LoadedDefault<MDIForm1>();
  EXPECT_EQ(w.TextPath, prog + "\\TEXTE");
  EXPECT_TRUE(w.mnuTexts.Enabled());
}

TEST_F(LauncherTest, TheDefaultPriceListIsTheNewestOneOfTheProgramFolderThatIsNotInTheFuture) {
  PriceList("PL2024.DAT", "2024.01", "Liste 2024");
  PriceList("PL2025.DAT", "2025.07", "Liste 2025");
  PriceList("PL2099.DAT", "2099.01", "Liste 2099");
  MDIForm1& w = Start();
  EXPECT_EQ(w.DefaultPriceFile, "PL2025.DAT");
  EXPECT_EQ(w.DefaultPriceTitle, "Liste 2025");
}

// The default project folder is spelt as on Linux and gets the first
// project, but none of the classic shell's files (desktop.ini, vy2.ico).
TEST_F(LauncherTest, TheDefaultProjectFolderGetsTheFirstProjectAndNoShellFiles) {
  PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
  dir.Write("prog/vy2.ico", "ICON");
  MDIForm1& w = Start();
  const std::string folder = docs + "/Eigene Auslegungen";
  EXPECT_EQ(w.ProjectFolder(), docs + "/Eigene Auslegungen/");
  EXPECT_EQ(w.CommonDialog1.InitDir(), w.ProjectFolder());
  EXPECT_FALSE(fs::exists(folder + "/desktop.ini"));
  EXPECT_FALSE(fs::exists(folder + "/vy2.ico"));
  // The first start of the user: the project exists and its window is open.
  const std::string first = w.ProjectFolder() + "Projekt1.VYD";
  EXPECT_TRUE(fs::exists(folder + "/Projekt1.VYD"));
  ASSERT_EQ(w.ProjectWindows().size(), 1u);
  EXPECT_EQ(w.ProjectWindows()[0]->Caption(), first);
  EXPECT_EQ(w.CurrentProject, first);
  EXPECT_EQ(w.RecentFiles()[0], first);
  EXPECT_EQ(Read("ABOUT", "PRFILE", first), "PLSAMPLE.DAT");
  EXPECT_EQ(Read("ABOUT", "Version", first), "V1.1");
  Quit();

  // Later starts leave the folder's files alone and open no new project.
  fs::remove(folder + "/vy2.ico");
  Start();
  EXPECT_FALSE(fs::exists(folder + "/vy2.ico"));
  EXPECT_TRUE(ui::LoadedDefault<MDIForm1>()->ProjectWindows().empty());
}

TEST_F(LauncherTest, AProjectFolderOfItsOwnIsCreatedWithoutShellFiles) {
  Master("[GLOBAL]\r\nLANGUAGE=de\r\nProjectPath=%VTM_TEST_HOME%\\Projekte\\2025\r\n[Muster]\r\nShowLegal=FALSE\r\n");
  ::setenv("VTM_TEST_HOME", dir.path().c_str(), 1);
  MDIForm1& w = Start();
  ::unsetenv("VTM_TEST_HOME");
  EXPECT_EQ(w.ProjectFolder(), dir.path() + "/Projekte/2025/");
  EXPECT_TRUE(fs::is_directory(dir / "Projekte/2025"));
  EXPECT_FALSE(fs::exists(dir / "Projekte/2025/desktop.ini"));
  EXPECT_TRUE(fs::exists(dir / "Projekte/2025/Projekt1.VYD"));
}

TEST_F(LauncherTest, TheSetupFileGoesAndItsKeyWithIt) {
  const std::string setup = dir.Write("prog/setup.tmp", "x");
  Master("[GLOBAL]\r\nSETUP=" + setup + "\r\nLANGUAGE=de\r\n[Muster]\r\nShowLegal=FALSE\r\n");
  Start();
  EXPECT_FALSE(fs::exists(setup));
  // The key leaves the cached master; it reaches the disk with the cache's
  // next write of that file.
  EXPECT_EQ(IniGetValue("GLOBAL", "SETUP", "<missing>", 0, MasterIni()), "<missing>");
  gIniFlush(MasterIni());
  EXPECT_EQ(Read("GLOBAL", "SETUP", prog + "/VTM_DIM.INI"), "<missing>");
  EXPECT_EQ(Read("GLOBAL", "LANGUAGE", prog + "/VTM_DIM.INI"), "de");
}

// The settings may name for deletion only a file of the program folder:
// the person's file elsewhere, or one reached through a link out of it,
// stays; the key goes all the same.
TEST_F(LauncherTest, ASetupFileOutsideTheProgramFolderStays) {
  const std::string outside = dir.Write("eigene Datei.txt", "mine");
  std::filesystem::create_directory_symlink(dir.path(), prog + "/link");
  for (const std::string& setup : {outside, prog + "/link/eigene Datei.txt", prog + "/../eigene Datei.txt"}) {
    SCOPED_TRACE(setup);
    Master("[GLOBAL]\r\nSETUP=" + setup + "\r\nLANGUAGE=de\r\n[Muster]\r\nShowLegal=FALSE\r\n");
    Start();
    EXPECT_EQ(ostest::ReadBytes(outside), "mine");
    EXPECT_EQ(IniGetValue("GLOBAL", "SETUP", "<missing>", 0, MasterIni()), "<missing>");
    ui::ResetForms();
  }
}

TEST_F(LauncherTest, TheNewUpdateProgramTakesThePlaceOfTheOld) {
  for (const bool withExtension : {false, true}) {
    const std::string exe = withExtension ? "VTMONLUPD.EXE" : "VTMONLUPD";
    dir.Write("prog/" + exe, "current", true);
    dir.Write("prog/VTMONLUPD.OLD", "older");
    dir.Write("prog/VTMONLUPD.NEX", "newest", true);
    Start();
    EXPECT_EQ(ReadBytes(prog + "/" + exe), "newest") << exe;
    EXPECT_EQ(ReadBytes(prog + "/VTMONLUPD.OLD"), "current") << exe;
    EXPECT_FALSE(fs::exists(prog + "/VTMONLUPD.NEX"));
    Quit();
    fs::remove(prog + "/" + exe);
    fs::remove(prog + "/VTMONLUPD.OLD");
  }
}

TEST_F(LauncherTest, TheLanguageMenuHasAnItemPerSectionOfTheLanguageFile) {
  MDIForm1& w = Start();
  // VTM_DIM.LNG: [VERSION], [de], [ln_de], [GLOBAL]; only [de] has a
  // language name.
  ASSERT_EQ(w.mnulanglist.Count(), 5);
  EXPECT_FALSE(w.mnulanglist[0].Visible());
  EXPECT_TRUE(w.mnulanglist[1].Visible());
  EXPECT_EQ(w.mnulanglist[1].Caption(), "Deutsch");
  EXPECT_FALSE(w.mnulanglist[2].Visible());
  EXPECT_FALSE(w.mnulanglist[3].Visible());
  EXPECT_FALSE(w.mnulanglist[4].Visible());
  EXPECT_TRUE(w.mnuLanggs.Visible());
  EXPECT_EQ(w.mnuLanggs.Caption(), "&Sprache") << "hidden at the translation, named when shown";
  EXPECT_EQ(GetLanguage(), "de");
  // The menus speak the language.
  EXPECT_EQ(w.mnuFile.Caption(), "&Datei");
  EXPECT_EQ(w.mnuNew.ItemText(), "&Neues Projekt...\tCtrl+N");
  ui::TestFrontEnd().ExpectMsgBox("Sprache ist gespeichert");
  ui::user::Click(w.mnulanglist[1]);
  EXPECT_EQ(Read("Muster", "LANGUAGE", Working()), "de");
}

TEST_F(LauncherTest, TheFirstActivationNamesTheWindowAndShowsTheLegalNoticeUnlessSwitchedOff) {
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) {
    auto& legal = static_cast<frmLegal&>(f);
    EXPECT_NE(legal.Text1.Text().find("Fachplanung"), std::string::npos);
    EXPECT_EQ(legal.chkNoMore.Value(), ui::vbUnchecked);
    ui::user::Click(legal.chkNoMore);
    ui::user::Click(legal.cmdOK);
  });
  MDIForm1& w = Start("", true);
  EXPECT_EQ(w.Caption(), "VTM Projektzentrale");
  EXPECT_TRUE(w.mnuupd.Visible());
  EXPECT_TRUE(w.mnuPrinter.Enabled());
  // The printer list: the built-in PDF printer.
  EXPECT_TRUE(w.mnuPrinter.Visible());
  EXPECT_EQ(w.mnuPrList[0].Caption(), gfx::kPdfPrinterName);
  EXPECT_TRUE(w.mnuPrList[0].Checked());
  Quit();
  EXPECT_EQ(Read("Muster", "ShowLegal", Working()), "FALSE");
  Start("", true);  // no notice now: the script expects none
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) {
    EXPECT_EQ(static_cast<frmLegal&>(f).chkNoMore.Value(), ui::vbChecked);
    ui::user::Click(static_cast<frmLegal&>(f).cmdOK);
  });
  ui::user::Click(ui::LoadedDefault<MDIForm1>()->mnuLEGAL);
}

TEST_F(LauncherTest, AnotherProgramNameHidesTheUpdateAndDisablesThePrinters) {
  os::SetAppForTesting(prog, "VTM_TEST");
  fs::copy_file(prog + "/VTM_DIM.LNG", prog + "/VTM_TEST.LNG");
  ProgFile("VTM_TEST.INI", "[Muster]\r\nShowLegal=FALSE\r\n");
  gLauncherCommandLine.clear();
  MDIForm1& w = ui::Default<MDIForm1>();
  w.Show();
  EXPECT_FALSE(w.mnuupd.Visible());
  EXPECT_FALSE(w.mnuPrinter.Enabled());
  EXPECT_EQ(w.IniFile, common + "\\Veltram\\VTM_TEST.INI");
}

TEST_F(LauncherTest, TheProjectDataDialogExistsFromTheFirstResizeAndCountsAmongTheWindows) {
  MDIForm1& w = Start();
  ASSERT_NE(ui::LoadedDefault<frmPrDat>(), nullptr);
  EXPECT_FALSE(ui::LoadedDefault<frmPrDat>()->Visible());
  EXPECT_EQ(ui::Forms().size(), 3u) << "main window, first project, project data dialog";
  // The first project opened during the load, when the main window was the
  // only other window: Close and the Window menu are on for it all the same.
  EXPECT_TRUE(w.mnuClose.Enabled());
  EXPECT_TRUE(w.mnuWindow.Enabled());
  // A project window that is closing does not count.
  w.UpdateMenus(1);
  EXPECT_FALSE(w.mnuClose.Enabled());
  w.UpdateMenus(0);
  EXPECT_TRUE(w.mnuClose.Enabled());
  // Close unloads the active project window; with none left, Close and the
  // Window menu are off, and Close does nothing.
  ui::user::PressKey(w, ui::vbKeyF4, ui::vbCtrlMask);
  EXPECT_TRUE(w.ProjectWindows().empty());
  EXPECT_EQ(ui::Forms().size(), 2u);
  EXPECT_FALSE(w.mnuClose.Enabled());
  EXPECT_FALSE(w.mnuWindow.Enabled());
  w.mnuClose_Click();
  EXPECT_EQ(ui::Forms().size(), 2u);
  EXPECT_TRUE(w.IsLoaded());
}

TEST_F(LauncherTest, RestoringTheMinimisedWindowGivesTheVisibleDialogTheFocus) {
  // The dialog fills itself from the first project, which names this list.
  PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
  MDIForm1& w = Start();
  frmPrDat& dialog = *ui::LoadedDefault<frmPrDat>();
  RepriceProject = w.CurrentProject;
  dialog.Show();
  w.SetWindowState(ui::vbMinimized);
  ui::ActivateForm(w);
  EXPECT_EQ(ui::ActiveForm(), &w);
  w.SetWindowState(ui::vbNormal);
  ui::DoEvents();
  EXPECT_EQ(ui::ActiveForm(), &dialog);
  ui::ActivateForm(w);
  w.Form_Click();
  ui::DoEvents();
  EXPECT_EQ(ui::ActiveForm(), &dialog);
}

TEST_F(LauncherTest, QuittingClosesTheProjectWindowsFirstAndWritesTheRecentList) {
  MDIForm1& w = Start();
  const std::string first = w.CurrentProject;
  ASSERT_EQ(w.ProjectWindows().size(), 1u);
  VYQTD* project = w.ProjectWindows()[0];
  ui::user::PressKey(w, 'Q', ui::vbCtrlMask);
  EXPECT_FALSE(project->IsLoaded());
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<frmPrDat>(), nullptr);
  EXPECT_EQ(Read("Muster", "FILE0", Working()), first);
  EXPECT_EQ(Read("Muster", "FILE8", Working()), "");
}

}  // namespace
