// The start of VCXDIM: which command lines start it on a project, the
// clipboard hand-shake, the settings folder, the language, the help file,
// the price list, the sort captions and the user's limits; and a start
// whose error is said rather than swallowed.
#include "flowcontroller/model/VCX_START.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SETTINGS.h"
#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "platform/clipboard.h"
#include "platform/help_copy.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"

namespace {

class VcxStartTest : public ProgramFolderTest {
 protected:
  VcxStartTest() : ProgramFolderTest("VCXDIM", "vcxstart") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/VCXDIM.LNG", TESTDATA_DIR "/REPRICE.DAT", TESTDATA_DIR "/REPRICE.VYD"},
                       "REPRICE.VYD");
    vcx::SetMainWindowOpener([this] { ++opened; });
    vcx::ControllerLimits = {};
  }
  void TearDown() override {
    vcx::SetMainWindowOpener({});
    vcx::ControllerLimits = {};
    vcx::ResetControllerState();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  // Starts the program on the fixture project, as the launcher does.
  void Start() {
    opened = 0;
    ASSERT_EQ(vcx::Main("-vy " + project), 0);
    ASSERT_EQ(opened, 1);
  }
  int opened = 0;
};

TEST_F(VcxStartTest, AProjectStartPreparesTheProcessAndOpensTheMainWindow) {
  dir.Write("settings/VCXDIM.INI", "[Muster]\r\ndPa= 450\r\n");
  Start();
  EXPECT_EQ(gProjectFile, project);
  EXPECT_EQ(gProgramIni, settings + "/VCXDIM.INI");
  EXPECT_EQ(GetLanguage(), "de");
  EXPECT_EQ(gLanguageFilePath, dir.path() + "\\VCXDIM.LNG");
  EXPECT_EQ(gPriceFile, dir.path() + "\\REPRICE.DAT");
  EXPECT_EQ(vcx::PriceTitle(), "Testliste Neubepreisung");
  // The user's limits are read from the program settings file.
  EXPECT_EQ(vcx::GetMaxDP(), 450);
  EXPECT_EQ(vcx::GetMaxVA(), 10);
  // Every sort level on the price column, ascending, in its colour.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(SortSettings.SortKey[static_cast<size_t>(i)], 14) << i;
    EXPECT_EQ(SortSettings.SortDir[static_cast<size_t>(i)], 1) << i;
    const double grey = 255 - 48 * i;
    EXPECT_EQ(SortSettings.SortLevelColour[static_cast<size_t>(i)], grey + 256 * grey + 65536.0 * 48 * i) << i;
  }
}

TEST_F(VcxStartTest, CommandLinesWithoutAUsableProjectOpenNoWindow) {
  const struct {
    std::string line, before, after;
  } cases[] = {
      {"-vy " + dir.path() + "/MISSING.VYD", "*", ""},
      {"-vy " + dir.path() + "/MISSING.VYD", "Notiz", "Notiz"},
      {"-VY " + project, "*", ""},
      {"-vy" + project, "*", ""},
      {project, "*", ""},
      {"", "**", "**"},
      {"-pu " + dir.path() + "/MISSING.VYD", "*", ""},
  };
  for (const auto& c : cases) {
    opened = 0;
    ui::Clipboard().SetText(c.before);
    vcx::Main(c.line);
    EXPECT_EQ(opened, 0) << c.line;
    EXPECT_EQ(ui::Clipboard().GetText(), c.after) << c.line;
    EXPECT_TRUE(gProjectFile.empty()) << c.line;
  }
}

TEST_F(VcxStartTest, ARepricingRunEndsWithTheSuitesExitCodeAndClearsTheMarker) {
  ui::Clipboard().SetText("*");
  // The fixture holds undecodable and unpriced positions.
  EXPECT_EQ(vcx::Main("-pu " + project), 2);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(gProgramIni.empty());  // a re-pricing run reads no settings
  // Three of 1000.00.
  EXPECT_EQ(IniGetValue("VCX000", "Preis", "", 0, project), "3000");
  ui::Clipboard().SetText("*");
  EXPECT_EQ(vcx::Main("-pu " + dir.path() + "/MISSING.VYD"), 1);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

TEST_F(VcxStartTest, MarkerFileInTheCurrentFolderPutsTheSettingsIntoTheProgramFolder) {
  dir.Write("VTMDIM_CD.INI", "");
  dir.Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + settings + "\r\n");
  const std::string before = std::filesystem::current_path().string();
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  Start();
  ASSERT_EQ(::chdir(before.c_str()), 0);
  EXPECT_EQ(gProgramIni, dir.path() + "/VCXDIM.INI");
}

TEST_F(VcxStartTest, IniPathWithAndWithoutFinalBackslashGiveTheSameSettingsFile) {
  for (const std::string& value : {settings, settings + "\\"}) {
    dir.Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + value + "\r\n");
    IniReload(dir.path() + "\\VTM_DIM.INI");
    Start();
    EXPECT_EQ(gProgramIni, settings + "/VCXDIM.INI") << value;
  }
}

TEST_F(VcxStartTest, TheUsersLanguageOverridesTheSuiteLanguage) {
  const struct {
    const char* ini;
    const char* language;
  } cases[] = {{"[GLOBAL]\r\nLANGUAGE=fr\r\n[Muster]\r\nLANGUAGE=en\r\n", "en"},
               {"[GLOBAL]\r\nLANGUAGE=fr\r\n", "fr"},
               {"[Andere]\r\nLANGUAGE=en\r\n", "de"}};
  for (const auto& c : cases) {
    dir.Write("settings/VTM_DIM.INI", c.ini);
    IniReload(settings + "/VTM_DIM.INI");
    Start();
    EXPECT_EQ(GetLanguage(), c.language) << c.ini;
    EXPECT_EQ(gHelpFile, dir.path() + "\\VCXDIM" + c.language + ".CHM") << c.ini;
  }
}

TEST_F(VcxStartTest, AHelpFileOnAnotherDriveIsCopiedUnderTheSecondsSinceMidnight) {
  dir.Write("VCXDIMde.CHM", "help");
  ::setenv("SYSTEMDRIVE", "C:", 1);
  vb::SetClockForTesting(46000 + (12 * 3600 + 34 * 60 + 56) / 86400.0);
  Start();
  vb::SetClockForTesting(std::nullopt);
  EXPECT_EQ(gHelpTempCopy, temp + "\\45296VCXDIMde.CHM");
  EXPECT_EQ(gHelpFile, gHelpTempCopy);
  EXPECT_TRUE(os::FileExists(gHelpTempCopy));
  DeleteHelpTempCopy();
}

// A start killed before it could unload leaves its copy of the help file
// behind: the next start removes the copies whose process is gone, and
// leaves those of a start that still runs, and every other file.
TEST_F(VcxStartTest, AStartRemovesTheHelpCopiesThatEndedProgramsLeftBehind) {
  dir.Write("VCXDIMde.CHM", "help");
  ::setenv("SYSTEMDRIVE", "C:", 1);
  const std::string abandoned = temp + "/100VCXDIMde.CHM";
  const std::string running = temp + "/200VCXDIMde.CHM";
  for (const char* name : {"100VCXDIMde.CHM", "200VCXDIMde.CHM", "300SNXDIMde.CHM", "notes-VCXDIMde.CHM"})
    dir.Write(std::string("temp/") + name, "old");
  // Made an hour ago.
  for (const std::string& path : {abandoned, running}) {
    const struct timeval old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimes(path.c_str(), old), 0);
  }
  // The running start holds its copy.
  const int held = ::open(running.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_SH), 0);
  Start();
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_TRUE(std::filesystem::exists(running));
  EXPECT_TRUE(std::filesystem::exists(temp + "/300SNXDIMde.CHM"));
  EXPECT_TRUE(std::filesystem::exists(temp + "/notes-VCXDIMde.CHM"));
  ::close(held);
  // This start's own copy is held in turn: a start beside it leaves it.
  const std::string own = os::MapPath(gHelpTempCopy);
  ASSERT_TRUE(std::filesystem::exists(own));
  const struct timeval old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimes(own.c_str(), old), 0);
  os::RemoveAbandonedHelpCopies(temp, "VCXDIMde.CHM");
  EXPECT_TRUE(std::filesystem::exists(own));
  // The other start has ended meanwhile.
  EXPECT_FALSE(std::filesystem::exists(running));
  DeleteHelpTempCopy();
  EXPECT_FALSE(std::filesystem::exists(own));
}

// A help call that opens nothing names the help beside the program, not
// the copy in the temporary folder, which means nothing to the person.
TEST_F(VcxStartTest, AHelpBoxNamesTheInstalledHelpNotItsCopy) {
  dir.Write("VCXDIMde.CHM", "help");
  ::setenv("SYSTEMDRIVE", "C:", 1);
  Start();
  ASSERT_FALSE(gHelpTempCopy.empty());
  ui::TestFrontEnd().ExpectMsgBox("nicht gefunden");
  ReportHelpFailure(gHelpFile, os::kShellFileNotFound);
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_NE(prompt.find(dir.path() + "/VCXDIMde.CHM"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find(temp), std::string::npos) << prompt;
  DeleteHelpTempCopy();
}

TEST_F(VcxStartTest, WithoutAHelpFileOrACopyThatFailsTheInstalledPathIsUsed) {
  ::setenv("SYSTEMDRIVE", "C:", 1);
  Start();  // no help file: no copy
  EXPECT_TRUE(gHelpTempCopy.empty());
  EXPECT_EQ(gHelpFile, dir.path() + "\\VCXDIMde.CHM");
  // A copy that cannot be written is no reason to stop.
  dir.Write("VCXDIMde.CHM", "help");
  ::setenv("TEMP", (dir / "no such folder").c_str(), 1);
  Start();
  EXPECT_TRUE(gHelpTempCopy.empty());
  EXPECT_EQ(gHelpFile, dir.path() + "\\VCXDIMde.CHM");
}

TEST_F(VcxStartTest, SortCaptionsComeFromTheSorKeys) {
  Start();
  ASSERT_EQ(SortSettings.SortCaption.size(), 15u);
  // The hidden column "X" has no text and is not offered; the type is the
  // first column of the sort lists and the price the last.
  EXPECT_EQ(SortSettings.SortCaption[0], "");
  EXPECT_EQ(SortSettings.SortCaption[1], LngText("sorTyp"));
  EXPECT_NE(SortSettings.SortCaption[1], "sorTyp");
  EXPECT_EQ(SortSettings.SortColumnOfListIndex[0], 1);
  EXPECT_EQ(SortSettings.SortListIndex[14], 13);
  EXPECT_EQ(SortSettings.SortColumnOfListIndex[13], 14);
}

TEST_F(VcxStartTest, ALanguageFileWithoutSorTextsOffersNoColumn) {
  dir.Write("VCXDIM.LNG", "[de]\r\nlblOK=OK\r\n");
  Start();
  for (size_t j = 0; j < 15; ++j) {
    EXPECT_EQ(SortSettings.SortCaption[j], "") << j;
    EXPECT_EQ(SortSettings.SortListIndex[j], 0) << j;
  }
}

TEST_F(VcxStartTest, AnErrorOfTheStartIsSaidAndEndsTheStart) {
  // Any run-time error on the way, here one raised as the window opens.
  vcx::SetMainWindowOpener([] { vb::Raise(76); });
  ui::TestFrontEnd().ExpectMsgBox("VCXDIM: 76: ");
  EXPECT_EQ(vcx::Main("-vy " + project), 1);
}

}  // namespace
