// The pieces of the launcher's start: command-line tokens, the default
// price list, folders created level by level, program files on disk.
#include "launcher/LauncherStart.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "launcher/launcher_testutil.h"

namespace {

using Tokens = std::vector<std::string>;

TEST(SplitCommandTokens, QuotedAndPlainPathsComeOutWithoutTheirQuotes) {
  const struct {
    std::string line;
    Tokens tokens;
  } cases[] = {
      {"\"C:\\My Projects\\a.VYD\" b.VYD", {"C:\\My Projects\\a.VYD", "b.VYD"}},
      {"\"/home/u/My Projects/a.VYD\" \"/home/u/Other One/b.VYD\"",
       {"/home/u/My Projects/a.VYD", "/home/u/Other One/b.VYD"}},
      {"a.VYD   b.VYD", {"a.VYD", "b.VYD"}},
      // Without its closing quote the token runs to the end and keeps the
      // opening one.
      {"\"/x/open end.VYD b.VYD", {"\"/x/open end.VYD b.VYD"}},
      {"a.VYD \"/x/open end.VYD", {"a.VYD", "\"/x/open end.VYD"}},
      {"", {}},
      {"   ", {}},
      {"\"\"", {}},
      {"one", {"one"}},
      {"Größe ~(2024).VYD", {"Größe", "~(2024).VYD"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandTokens(c.line), c.tokens) << c.line;
}

TEST(SplitCommandTokens, ACommandLineOfArgumentsQuotesThoseWithBlanks) {
  const char* argv[] = {"VTM_DIM", "/a b/x ~(2024).VYD", "/c/y.VYD"};
  const std::string line = LauncherCommandLineOf(3, const_cast<char**>(argv));
  EXPECT_EQ(line, "\"/a b/x ~(2024).VYD\" /c/y.VYD");
  EXPECT_EQ(SplitCommandTokens(line), (Tokens{"/a b/x ~(2024).VYD", "/c/y.VYD"}));
}

TEST(YearAndMonth, IsTheYearPlusTheMonthInHundredths) {
  EXPECT_DOUBLE_EQ(YearAndMonth(vb::DateSerial(2026, 3, 31)), 2026.03);
  EXPECT_DOUBLE_EQ(YearAndMonth(vb::DateSerial(2025, 12, 1)), 2025.12);
}

class DefaultPriceListTest : public LauncherTest {};

TEST_F(DefaultPriceListTest, TheNewestListThatIsNotInTheFutureWins) {
  // The folder order is the order of the names: PL1, PL2, PL3.
  const struct {
    std::vector<std::string> jahr;  // JAHR of PL1..PL3
    double now;
    std::string chosen;
  } cases[] = {
      {{"2024.01", "2025.07", "2099.01"}, 2025.09, "PL2.DAT"},
      {{"2099.01", "2024.01", "2025.07"}, 2025.09, "PL3.DAT"},
      {{"2099.01", "2025.07", "2024.01"}, 2025.09, "PL2.DAT"},
      {{"2025.07", "2024.01"}, 2025.09, "PL1.DAT"},
      // In June 2025 July's list lies in the future.
      {{"2024.01", "2025.07"}, 2025.06, "PL1.DAT"},
      {{"2025.07", "2024.01"}, 2025.06, "PL1.DAT"},
      // The first of equal lists stays; a list without JAHR counts 0.
      {{"2025.01", "2025.01"}, 2025.09, "PL1.DAT"},
      {{"", "2025.01"}, 2025.09, "PL2.DAT"},
  };
  int run = 0;
  for (const auto& c : cases) {
    const std::string folder = dir.Mkdir("lists" + std::to_string(run++));
    for (size_t i = 0; i < c.jahr.size(); ++i) {
      std::string text = "[GLOBAL]\r\nTITEL=Liste " + std::to_string(i + 1) + "\r\nFAKTOR=100\r\n";
      if (!c.jahr[i].empty()) text += "JAHR=" + c.jahr[i] + "\r\n";
      dir.Write(folder.substr(dir.path().size() + 1) + "/PL" + std::to_string(i + 1) + ".DAT", text);
    }
    const DefaultPriceList choice = ChooseDefaultPriceList(folder, c.now);
    EXPECT_EQ(choice.file, c.chosen) << c.jahr[0] << " " << c.now;
    EXPECT_EQ(choice.title, "Liste " + c.chosen.substr(2, 1));
  }
}

TEST_F(DefaultPriceListTest, NoListLeavesBothEmptyAndAListWithoutTitleIsCalledQuestionMark) {
  const std::string empty = dir.Mkdir("none");
  dir.Write("none/OTHER.DAT", "[GLOBAL]\r\nJAHR=2025.01\r\n");
  EXPECT_EQ(ChooseDefaultPriceList(empty, 2025.09).file, "");
  EXPECT_EQ(ChooseDefaultPriceList(empty, 2025.09).title, "");
  dir.Write("one/pl_x.dat", "[GLOBAL]\r\nFAKTOR=100\r\nJAHR=2025.01\r\n");
  const DefaultPriceList choice = ChooseDefaultPriceList(dir / "one", 2025.09);
  EXPECT_EQ(choice.file, "pl_x.dat");
  EXPECT_EQ(choice.title, "?");
}

// A list the programs would refuse (a factor of 0, no factor, decimals
// beyond a price's, no head) is never the default, however new it is: the
// next good one is.
TEST_F(DefaultPriceListTest, AListTheProgramsWouldRefuseIsSkipped) {
  const std::string folder = dir.Mkdir("lists");
  dir.Write("lists/PL1.DAT", "[GLOBAL]\r\nTITEL=Liste 1\r\nFAKTOR=100\r\nJAHR=2024.01\r\n");
  for (const char* head : {"[GLOBAL]\r\nTITEL=Liste 2\r\nFAKTOR=0\r\n", "[GLOBAL]\r\nTITEL=Liste 2\r\n",
                           "[GLOBAL]\r\nTITEL=Liste 2\r\nFAKTOR=100\r\nDECIMALS=99999\r\n",
                           "[GLOBUS]\r\nTITEL=Liste 2\r\nFAKTOR=100\r\n"}) {
    dir.Write("lists/PL2.DAT", std::string(head) + "JAHR=2025.07\r\n");
    IniReload(folder + "\\PL2.DAT");
    const DefaultPriceList choice = ChooseDefaultPriceList(folder, 2025.09);
    EXPECT_EQ(choice.file, "PL1.DAT") << head;
    EXPECT_EQ(choice.title, "Liste 1") << head;
  }
}

TEST_F(DefaultPriceListTest, FolderLevelsAreCreatedOneByOne) {
  dir.Mkdir("A");
  CreateFolderLevels(dir.path() + "\\A\\B\\C\\");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "A/B/C"));
  CreateFolderLevels(dir.path() + "/D/E");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "D/E"));
  // A network path is left alone.
  CreateFolderLevels("\\\\server\\share\\X");
  EXPECT_FALSE(std::filesystem::exists("\\\\server"));
  // A level that cannot be created (a file is in its way) stops the rest.
  dir.Write("F", "file");
  CreateFolderLevels(dir.path() + "/F/G/H");
  EXPECT_FALSE(std::filesystem::exists(dir / "F/G"));
}

}  // namespace
