// The start of ARX_DIM: which command lines open the window, the clipboard
// hand-shake, the settings folder, the language and the help file.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "airoutlet/window/arx_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/clipboard.h"

namespace {

TEST_F(ArxTest, OpenSwitchWithAnExistingProjectShowsTheMainWindow) {
  ARX& w = Start();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(gProjectFile, project);
  EXPECT_EQ(gProgramIni, settings + "/ARX_DIM.INI");
  EXPECT_EQ(GetLanguage(), "de");
  EXPECT_EQ(gLanguageFilePath, dir.path() + "\\ARX_DIM.LNG");
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.15);  // the user's settings were loaded
}

TEST_F(ArxTest, CommandLinesWithoutAUsableProjectShowNoWindowAndClearTheMarker) {
  const std::string cases[] = {
      "-vy " + dir.path() + "/MISSING.VYD",
      "-VY " + project,
      "/vy " + project,
      " -vy" + project,
      "-pu " + project,
      "-pu " + dir.path() + "/MISSING.VYD",
      "",
      "irgendwas",
  };
  for (const std::string& line : cases) {
    ui::Clipboard().SetText("*");
    Main(line);
    EXPECT_EQ(ui::LoadedDefault<ARX>(), nullptr) << line;
    EXPECT_EQ(ui::Clipboard().GetText(), "") << line;
    EXPECT_TRUE(gProjectFile.empty()) << line;
  }
}

// An empty file or garbage is no project: no window opens on it, and the
// start says what it is, as a re-pricing run does.
TEST_F(ArxTest, AFileWithoutTheProjectHeaderOpensNoWindowAndIsNamed) {
  std::string garbage;
  for (int i = 0; i < 65536; ++i) garbage += static_cast<char>((i * 7919 + 13) % 251);
  for (const std::string& bytes : {std::string(), garbage, std::string("[ARXD000]\r\nPosition=01.001^N\r\n")}) {
    const std::string file = dir.Write("KEIN.VYD", bytes);
    testing::internal::CaptureStderr();
    Main("-vy " + file);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("KEIN.VYD: no project file (it has no [ABOUT] header)"), std::string::npos) << err;
    EXPECT_EQ(ui::LoadedDefault<ARX>(), nullptr);
    EXPECT_TRUE(gProjectFile.empty());
  }
}

TEST_F(ArxTest, AClipboardWithAnyOtherTextIsLeftAlone) {
  for (const char* text : {"* ", "**", " *", "x"}) {
    ui::Clipboard().SetText(text);
    Main("-pu " + project);
    EXPECT_EQ(ui::Clipboard().GetText(), text);
  }
}

TEST_F(ArxTest, RepricingRunReadsTheGermanTextsAndThePriceListOfTheProject) {
  Main("-pu " + project);
  EXPECT_EQ(GetLanguage(), "de");
  EXPECT_EQ(gPriceFormat, "#,###.00");
  EXPECT_TRUE(gProgramIni.empty());  // no settings folder for a re-pricing run
}

TEST_F(ArxTest, MarkerFileInTheCurrentFolderPutsTheSettingsIntoTheProgramFolder) {
  dir.Write("VTMDIM_CD.INI", "");
  const std::string before = std::filesystem::current_path().string();
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  Start();
  ASSERT_EQ(::chdir(before.c_str()), 0);
  EXPECT_EQ(gProgramIni, dir.path() + "/ARX_DIM.INI");
}

TEST_F(ArxTest, IniPathWithAndWithoutFinalBackslashGiveTheSameSettingsFile) {
  for (const std::string& value : {settings, settings + "\\"}) {
    dir.Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + value + "\r\n");
    IniReload(dir.path() + "\\VTM_DIM.INI");
    gProjectFile = project;
    StartProgram();
    EXPECT_EQ(gProgramIni, settings + "/ARX_DIM.INI") << value;
    ui::Unload(*ui::LoadedDefault<ARX>());
  }
}

// A user who never ran the suite has no settings folder: the start makes
// it, reads its missing files without a word, and the settings are kept.
TEST_F(ArxTest, AFreshUserGetsTheSettingsFolderAndKeepsTheSettings) {
  dir.Write("VTM_DIM.INI", "[GLOBAL]\r\n");  // no INIPATH: the default folder
  IniReload(dir.path() + "/VTM_DIM.INI");
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  const std::string config = dir.path() + "/home/.config";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  struct Restore {
    std::string value;
    ~Restore() { value.empty() ? ::unsetenv("XDG_CONFIG_HOME") : ::setenv("XDG_CONFIG_HOME", value.c_str(), 1); }
  } restore{saved};

  Start();  // the scripted front end fails the test on any box
  EXPECT_EQ(gProgramIni, config + "/Veltram/ARX_DIM.INI");
  EXPECT_TRUE(std::filesystem::is_directory(config + "/Veltram"));
  CalcSettings.V1 = 0.35;
  EinstellungenSpeichern();
  gIniFlush(gProgramIni);
  CalcSettings = {};
  IniReload(gProgramIni);
  EinstellungenLaden();
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.35);
}

TEST_F(ArxTest, TheUsersLanguageOverridesTheSuiteLanguage) {
  dir.Write("settings/VTM_DIM.INI", "[GLOBAL]\r\nLANGUAGE=de\r\n[Muster]\r\nLANGUAGE=en\r\n");
  Start();
  EXPECT_EQ(GetLanguage(), "en");
  EXPECT_EQ(gHelpFile, dir.path() + "\\ARXDIMen.CHM");
}

TEST_F(ArxTest, HelpFileOnAnotherDriveIsUsedFromATemporaryCopy) {
  dir.Write("ARXDIMde.CHM", "help");
  ::setenv("SYSTEMDRIVE", "C:", 1);
  ARX& w = Start();
  ASSERT_FALSE(gHelpTempCopy.empty());
  EXPECT_EQ(gHelpFile, gHelpTempCopy);
  EXPECT_EQ(gHelpTempCopy.rfind(temp + "\\", 0), 0u);
  EXPECT_NE(gHelpTempCopy.find("ARXDIMde.CHM"), std::string::npos);
  EXPECT_TRUE(os::FileExists(gHelpTempCopy));
  const std::string copy = gHelpTempCopy;
  ui::Unload(w);
  EXPECT_FALSE(os::FileExists(copy));
  EXPECT_TRUE(os::FileExists(dir / "ARXDIMde.CHM"));
}

TEST_F(ArxTest, HelpFileOnTheSystemDriveOrMissingIsNotCopied) {
  Start();  // the help file does not exist
  EXPECT_TRUE(gHelpTempCopy.empty());
  ui::Unload(*ui::LoadedDefault<ARX>());
  dir.Write("ARXDIMde.CHM", "help");
  Start();  // SYSTEMDRIVE "/" is the drive of the program folder
  EXPECT_TRUE(gHelpTempCopy.empty());
  EXPECT_EQ(gHelpFile, dir.path() + "\\ARXDIMde.CHM");
}

// The installed help file must survive the unload even when its path
// contains the temporary folder's name.
TEST_F(ArxTest, UnloadNeverDeletesAnInstalledHelpFileInsideTheTemporaryFolder) {
  dir.Write("ARXDIMde.CHM", "help");
  ::setenv("TEMP", dir.path().c_str(), 1);  // the program folder lies in TEMP
  ARX& w = Start();
  ASSERT_NE(gHelpFile.find(dir.path()), std::string::npos);
  ui::Unload(w);
  EXPECT_TRUE(os::FileExists(dir / "ARXDIMde.CHM"));
}

TEST_F(ArxTest, StartAsAutomationServerReturnsAtOnce) {
  ui::Clipboard().SetText("*");
  Main("-vy " + project, true);
  EXPECT_EQ(ui::LoadedDefault<ARX>(), nullptr);
  EXPECT_EQ(ui::Clipboard().GetText(), "*");
}

}  // namespace
