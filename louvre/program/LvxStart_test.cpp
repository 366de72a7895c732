// The louvre program's re-pricing run on a small project: its positions
// priced from their own stored inputs, other sections untouched, damaged
// positions kept and positions without a price emptied, each reported.
#include "louvre/program/LvxStart.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "foundation/ProgramContext.h"
#include "foundation/Repricing.h"
#include "foundation/modIniIO.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/PriceList.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "testsupport/testutil.h"

namespace {

TEST(LouvrePositionName, StartsWithLVXAndEndsInThreeDigits) {
  const struct {
    const char* name;
    bool own;
  } cases[] = {
      {"LVX000", true},  {"LVX999", true},  {"LVX12A", false}, {"lvx001", false}, {"Lvx001", false},
      {"ARX001", false}, {"LVX", false},    {"LVX01", false},  {"LVX0001", true}, {"XLVX001", false},
  };
  for (const auto& c : cases) EXPECT_EQ(lvx::IsLouvrePosition(c.name), c.own) << c.name;
}

class LouvreRepriceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy_file(TESTDATA_DIR "/REPRICE.VYD", dir / "REPRICE.VYD");
    fs::copy_file(TESTDATA_DIR "/LVXPRICE.DAT", dir / "LVXPRICE.DAT");
    project = dir / "REPRICE.VYD";
    gProjectFile = project;
    lvx::SetPriceFile(dir / "LVXPRICE.DAT");
    lvx::ResetLouvreSelection();
  }
  void TearDown() override {
    IniReload(gProjectFile);
    gProjectFile.clear();
    lvx::ResetLouvreSelection();
  }
  std::string OnDisk(const std::string& section, const std::string& key) {
    IniReload(project);
    return IniGetValue(section, key, "<none>", 0, project);
  }
  testsupport::TempDir dir{"lvxreprice"};
  std::string project;
};

TEST_F(LouvreRepriceTest, PricesEachPositionFromItsOwnInputs) {
  EXPECT_EQ(lvx::UpdatePrices(), repricing::kIncomplete);
  const struct {
    const char* section;
    const char* unit;
    const char* total;
  } cases[] = {
      // QW 800 x 510: 20000 list units at factor 100, two of them.
      {"LVX000", "200.00", "400"},
      // QYK with bearing M, 40000, and the actuator F of 15 per cent; three.
      {"LVX001", "460.00", "1380"},
      // QS has a 0 in the list: no price, and no negative one either.
      {"LVX002", "", ""},
      // The combination: QW at 900 x 593 (31000), QYK-M (40000) and the
      // supplement (2000); one piece. Nothing of LVX001's actuator
      // carries over.
      {"LVX008", "730.00", "730"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OnDisk(c.section, "Prei1"), c.unit) << c.section;
    EXPECT_EQ(OnDisk(c.section, "Preis"), c.total) << c.section;
  }
}

TEST_F(LouvreRepriceTest, KeepsDamagedPositionsAndLeavesOtherSectionsAlone) {
  lvx::UpdatePrices();
  const struct {
    const char* section;
    const char* unit;
    const char* total;
  } cases[] = {
      {"LVX003", "6.00", "6"},    // inputs of another version
      {"LVX004", "7.00", "7"},    // a mounting beyond the five
      {"LVX005", "8.00", "8"},    // a quantity that is no number
      {"LVX006", "9.00", "9"},    // the total beyond 32 bits
      {"LVX007", "10.00", "10"},  // no order code
      {"LVX12A", "12.00", "12"},  // not three digits at the end
      {"lvx009", "13.00", "13"},  // not "LVX"
      {"ARX001", "14.00", "14"},  // another program's
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OnDisk(c.section, "Prei1"), c.unit) << c.section;
    EXPECT_EQ(OnDisk(c.section, "Preis"), c.total) << c.section;
  }
}

TEST_F(LouvreRepriceTest, NamesEveryPositionWithoutANewPriceAndWhy) {
  std::vector<std::string> problems;
  ASSERT_TRUE(lvx::RepriceLouvrePositions(problems));
  const struct {
    const char* section;
    const char* why;
  } expected[] = {
      {"LVX002", "prices emptied"},   {"LVX003", "prices kept"},       {"LVX004", "mounting \"7\""},
      {"LVX005", "prices kept"},      {"LVX006", "beyond range"},
  };
  ASSERT_EQ(problems.size(), std::size(expected));
  for (std::size_t i = 0; i < problems.size(); ++i) {
    EXPECT_EQ(problems[i].rfind(std::string(expected[i].section) + ": ", 0), 0u) << problems[i];
    EXPECT_NE(problems[i].find(expected[i].why), std::string::npos) << problems[i];
  }
}

// A run in the same process after the price list was read again, or with
// another list, prices from the rows and surcharges of the list as it is
// then: nothing read by the run before stays.
TEST_F(LouvreRepriceTest, ALaterRunPricesFromTheListAsItIsThen) {
  const struct {
    const char* what;
    bool anotherFile;
    const char* row510;  // the QW row of height 510
    const char* actuatorF;
    const char* lvx000;  // QW 800 x 510, two of them
    const char* lvx001;  // QYK-M 800 x 510 (40000) with actuator F, three
  } cases[] = {
      {"the list as it was", false, "510=10000 20000 30000", "F=15%", "200.00", "460.00"},
      {"the list rewritten and read again", false, "510=10000 25000 30000", "F=20%", "250.00", "480.00"},
      {"another list", true, "510=10000 22000 30000", "F=5%", "220.00", "420.00"},
      {"back to the first list rewritten", false, "510=10000 21000 30000", "F=10%", "210.00", "440.00"},
  };
  const std::string original = fsys::ReadFile(dir / "LVXPRICE.DAT");
  for (const auto& c : cases) {
    std::string list = original;
    const auto change = [&list](const std::string& from, const std::string& to) {
      const std::size_t at = list.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      list.replace(at, from.size(), to);
    };
    change("510=10000 20000 30000", c.row510);
    change("F=15%", c.actuatorF);
    const std::string file = dir.Write(c.anotherFile ? "LVXOTHER.DAT" : "LVXPRICE.DAT", list);
    IniReload(file);
    lvx::SetPriceFile(file);
    EXPECT_EQ(lvx::UpdatePrices(), repricing::kIncomplete) << c.what;
    EXPECT_EQ(OnDisk("LVX000", "Prei1"), c.lvx000) << c.what;
    EXPECT_EQ(OnDisk("LVX001", "Prei1"), c.lvx001) << c.what;
  }
}

TEST_F(LouvreRepriceTest, AMissingPriceListChangesNothing) {
  const std::string before = fsys::ReadFile(project);
  lvx::SetPriceFile(dir / "MISSING.DAT");
  EXPECT_EQ(lvx::UpdatePrices(), repricing::kFailed);
  EXPECT_EQ(fsys::ReadFile(project), before);
}

}  // namespace

namespace {

// The start-up on a project: settings file, price list of the project,
// the sort captions from the shipped texts (no column "X"), every level
// on the unit price, and the main window opened through the hook.
TEST(LouvreStart, PreparesTheRunAndOpensTheMainWindowThroughItsHook) {
  testsupport::TempDir dir{"lvxstart"};
  std::filesystem::copy_file(TESTDATA_DIR "/REPRICE.VYD", dir / "REPRICE.VYD");
  // The project's list lies in the program folder, as the installation has it.
  std::filesystem::copy_file(TESTDATA_DIR "/LVXPRICE.DAT", dir / "LVXPRICE.DAT");
  const std::string exe = os::ExeName();
  os::SetAppForTesting(dir.path(), exe);
  gProjectFile = dir / "REPRICE.VYD";
  int opened = 0;
  lvx::SetMainWindowOpener([&opened] { ++opened; });
  ASSERT_TRUE(lvx::StartProgram());
  lvx::SetMainWindowOpener(nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(std::filesystem::path(gProgramIni).filename(), os::ExeName() + ".INI");
  EXPECT_TRUE(gPriceFile.ends_with("\\LVXPRICE.DAT")) << gPriceFile << ": the program folder and the PRFILE of the project";
  for (int level = 0; level < 3; ++level) EXPECT_EQ(SortSettings.SortKey[level], lvx::kPriceColumn) << level;
  gProjectFile.clear();
  gPriceFile.clear();
  os::SetAppForTesting("", "");
}

}  // namespace
