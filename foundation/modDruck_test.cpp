// Printer choice from the suite settings and the cutting of print lines.
#include "foundation/modDruck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/printer.h"
#include "platform/vberror.h"

namespace {

TEST(WrapLineTest, CutsAtLineBreaksBlanksOrTheWidth) {
  struct Case {
    int width;
    const char* text;
    const char* line;
    const char* rest;
  } cases[] = {
      {10, "abc", "abc", ""},
      {10, "abc\r\ndef", "abc", "def"},
      {5, "abcde fgh", "abcde", "fgh"},        // no blank within 5; the one behind goes
      {10, "abc defgh ijk", "abc defgh", "ijk"},
      {5, "abcde\tfgh", "abcde", "fgh"},       // a tab counts as a blank
      {10, "", "", ""},
      {10, "abcdefghij", "abcdefghij", ""},    // exactly the width, no break
      {10, "abcdefghij\r\nxy", "abcdefghij", "\r\nxy"},  // break at w + 1: too long
      {10, "abc de fghij\r\nk", "abc de", "fghij\r\nk"},
      {6, "abcdefghijkl", "abcdef", "ghijkl"},
      {6, "a bcdefghijk", "a bcde", "fghijk"},  // blank at 2: cut hard, nothing dropped
      {6, " bcdefghijk", " bcdef", "ghijk"},
      {4, "ab  cdef", "ab ", "cdef"},  // the last blank within 4 is at 4
      {3, "äöüß xy", "äöü", "ß xy"},   // characters, not bytes
      {10, "\r\nabc", "", "abc"},
      {10, "ab\r\n", "ab", ""},
      {1, "ab", "a", "b"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(WrapLine(static_cast<std::int16_t>(c.width), text), c.line) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

TEST(WrapLineTest, ALineOfExactlyTheWidthBeforeABreakGivesAnEmptyLineNext) {
  std::string text = "abcdefghij\r\nxy";
  std::vector<std::string> lines;
  while (!text.empty()) lines.push_back(WrapLine(10, text));
  EXPECT_EQ(lines, (std::vector<std::string>{"abcdefghij", "", "xy"}));
}

TEST(SheetPathPiecesTest, ASheetMayReserveMoreOfTheLineThanTwelveCharacters) {
  // W = 70 with 16 reserved: cut within 54, a separator before 35 does not
  // count. 50 characters whose last separator is at 30: one line; at 40:
  // the folder part and the file name.
  const std::string at30 = std::string(29, 'a') + "\\" + std::string(20, 'b');
  const std::string at40 = std::string(39, 'a') + "\\" + std::string(10, 'b');
  EXPECT_EQ(SheetPathPieces(at30, 70, 16), std::vector<std::string>{at30});
  EXPECT_EQ(SheetPathPieces(at40, 70, 16), (std::vector<std::string>{at40.substr(0, 40), at40.substr(40)}));
  // 60 characters, separator at 56: beyond 54, so the cut is at 54; with
  // the usual 12 reserved it lies within 58.
  const std::string at56 = std::string(55, 'a') + "\\" + std::string(4, 'b');
  EXPECT_EQ(SheetPathPieces(at56, 70, 16), (std::vector<std::string>{at56.substr(0, 54), at56.substr(54)}));
  EXPECT_EQ(SheetPathPieces(at56, 70), (std::vector<std::string>{at56.substr(0, 56), at56.substr(56)}));
}

TEST(WrapLineTest, AWidthBelowOneIsAnInvalidCall) {
  // It would never shorten the text and the caller's loop would not end.
  std::string text = "abc";
  for (std::int16_t w : {0, -3}) {
    try {
      WrapLine(w, text);
      ADD_FAILURE();
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), vb::errInvalidCall);
    }
  }
  EXPECT_EQ(text, "abc");
}

class SelectSavedPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fresh();
    os::SetIdentityForTesting("tester", "HOST1");
    gfx::SetQueuesForTesting({"Laser", "Plotter"}, "");
    const char* home = std::getenv("XDG_CONFIG_HOME");
    if (home) oldConfig = home;
    hadConfig = home != nullptr;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    os::ResetIdentityForTesting();
    gfx::SetQueuesForTesting({}, "");
    if (hadConfig) setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
  }
  // New program and settings folders; the program runs from the first.
  void Fresh() {
    folders.push_back(std::make_unique<ostest::TempDir>());
    folders.push_back(std::make_unique<ostest::TempDir>());
    os::SetAppForTesting(program().path(), "TEST");
  }
  const ostest::TempDir& program() const { return *folders[folders.size() - 2]; }
  const ostest::TempDir& settings() const { return *folders.back(); }
  // The master copy points at the settings folder, which holds `working`.
  void Settings(const std::string& working, const std::string& iniPath = "") {
    const std::string folder = iniPath.empty() ? settings().path() + "/" : iniPath;
    program().Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + folder + "\r\n");
    settings().Write("VTM_DIM.INI", working);
  }
  static std::string Current() { return gfx::CurrentPrinter().DeviceName(); }
  static gfx::Printer& Named(const std::string& name) {
    for (auto* p : gfx::Printers())
      if (p->DeviceName() == name) return *p;
    throw std::runtime_error(name);
  }
  std::vector<std::unique_ptr<ostest::TempDir>> folders;
  ostest::TempDir config;
  std::string oldConfig;
  bool hadConfig = false;
};

TEST_F(SelectSavedPrinterTest, StoredNameBecomesCurrentWithItsNumber) {
  Settings("[HOST1]\r\nPrinterName=Laser\r\nLaser=3\r\n[GLOBAL]\r\nLaser=9\r\n");
  SelectSavedPrinter();
  EXPECT_EQ(Current(), "Laser");
  EXPECT_EQ(Named("Laser").PaperBin(), 3);
}

TEST_F(SelectSavedPrinterTest, NumberComesFromGlobalWhenTheComputerHasNone) {
  Settings("[HOST1]\r\nPrinterName=Plotter\r\nPlotter=0\r\n[GLOBAL]\r\nPlotter=5\r\n");
  SelectSavedPrinter();
  EXPECT_EQ(Current(), "Plotter");
  EXPECT_EQ(Named("Plotter").PaperBin(), 5);
}

TEST_F(SelectSavedPrinterTest, WithoutANameTheCurrentPrinterStaysAndGetsItsNumber) {
  Settings("[HOST1]\r\nPDF=2\r\n");
  SelectSavedPrinter();
  EXPECT_EQ(Current(), "PDF");
  EXPECT_EQ(Named("PDF").PaperBin(), 2);
}

TEST_F(SelectSavedPrinterTest, UnknownOrDifferentlyCasedNamesChangeNothing) {
  for (const char* name : {"Nirgendwo", "laser"}) {
    // The INI cache keeps files by path: every round has folders of its own.
    Fresh();
    gfx::SetQueuesForTesting({"Laser", "Plotter"}, "");
    Settings(std::string("[HOST1]\r\nPrinterName=") + name + "\r\n" + name + "=4\r\n");
    SelectSavedPrinter();
    EXPECT_EQ(Current(), "PDF") << name;
    EXPECT_EQ(Named("Laser").PaperBin(), 0) << name;
  }
}

TEST_F(SelectSavedPrinterTest, InstallationMarkerReadsTheProgramFolderCopy) {
  Settings("[HOST1]\r\nPrinterName=Laser\r\n");
  program().Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + settings().path() +
                                   "/\r\n[HOST1]\r\nPrinterName=Plotter\r\n");
  ostest::TempDir cwd;
  cwd.Write("VTMDIM_CD.INI", "");
  const std::string old = os::CurrentDir();
  ASSERT_EQ(chdir(cwd.path().c_str()), 0);
  SelectSavedPrinter();
  ASSERT_EQ(chdir(old.c_str()), 0);
  EXPECT_EQ(Current(), "Plotter");
}

TEST_F(SelectSavedPrinterTest, IniPathWithoutTrailingSeparatorWorks) {
  for (const std::string& sep : {std::string(""), std::string("\\"), std::string("/")}) {
    Fresh();
    gfx::SetQueuesForTesting({"Laser", "Plotter"}, "");
    Settings("[HOST1]\r\nPrinterName=Plotter\r\n", settings().path() + sep);
    SelectSavedPrinter();
    EXPECT_EQ(Current(), "Plotter") << sep;
  }
}

TEST_F(SelectSavedPrinterTest, WithoutIniPathTheCommonSettingsFolderIsUsed) {
  config.Write("Veltram/VTM_DIM.INI", "[HOST1]\r\nPrinterName=Laser\r\n");
  SelectSavedPrinter();  // no master copy at all
  EXPECT_EQ(Current(), "Laser");
}

TEST_F(SelectSavedPrinterTest, NothingToReadLeavesThePrinterAlone) {
  config.Mkdir("Veltram");  // the settings folder is there, its file is not
  SelectSavedPrinter();
  EXPECT_EQ(Current(), "PDF");
}

// A new user: no settings folder yet, wherever it is looked for. The
// defaults hold and no box comes (the test front end fails a test on a box
// it did not expect).
TEST_F(SelectSavedPrinterTest, NoSettingsFolderYetIsNoErrorAndLeavesThePrinterAlone) {
  SelectSavedPrinter();  // neither master copy nor common settings folder
  EXPECT_EQ(Current(), "PDF");
  program().Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + settings().path() + "/missing/Veltram/\r\n");
  SelectSavedPrinter();
  EXPECT_EQ(Current(), "PDF");
  SelectSavedPrinter(settings().path() + "/missing/VTM_DIM.INI");
  EXPECT_EQ(Current(), "PDF");
}

TEST_F(SelectSavedPrinterTest, LauncherFormReadsTheGivenFileAndNeedsAName) {
  const std::string file = settings().Write("SUITE.INI", "[HOST1]\r\nPDF=7\r\n");
  SelectSavedPrinter(file);
  EXPECT_EQ(Named("PDF").PaperBin(), 0);  // no name: nothing matches
  const std::string file2 = settings().Write("SUITE2.INI", "[HOST1]\r\nPrinterName=Laser\r\n");
  SelectSavedPrinter(file2);
  EXPECT_EQ(Current(), "Laser");
}

}  // namespace
