// The louvre program's re-pricing run on a price list that was cut short
// (a copy or a download broken off in the middle of a line, no line break
// at its end): no price is taken from the broken line or from what stood
// behind it; a position whose price would read them keeps its prices and
// is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/window/LvxProgram.h"
#include "platform/vbstring.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class LvxCutListTest : public ProgramFolderTest {
 protected:
  LvxCutListTest() : ProgramFolderTest("LVXDIM", "lvxcut") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/LVXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT"}, "DEMO.VYD");
    sample = ReadAll(SUITE_DATA_DIR "/PLSAMPLE.DAT");
    lvx::ResetLouvreSelection();
  }
  void TearDown() override {
    IniReload(project);
    IniReload(dir.path() + "\\PLKURZ.DAT");
    lvx::ResetLouvreSelection();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  // The project `text` (naming PLSAMPLE.DAT) on a list of the first `end`
  // bytes of the sample, PLKURZ.DAT.
  void Prepare(const std::string& text, std::size_t end) {
    dir.Write("PLKURZ.DAT", sample.substr(0, end));
    IniReload(dir.path() + "\\PLKURZ.DAT");
    dir.Write("DEMO.VYD", vb::Replace(text, "PRFILE=PLSAMPLE.DAT", "PRFILE=PLKURZ.DAT"));
    IniReload(project);
  }
  std::string sample;
};

// The demo's QYK-N 400 x 180 (01.011, 258,40) read 2,58 from a list broken
// off behind "180=258"; the W louvre of 01.012, in front of it, is priced
// as before. Broken off in the W's widths, both read what the cut took.
// Each kept position is named (the demo's prices are the whole list's, so
// the project keeps its bytes).
TEST_F(LvxCutListTest, APositionWhosePriceReadsTheBrokenLineKeepsItsPricesAndIsNamed) {
  const std::string demo = ReadAll(SUITE_DATA_DIR "/DEMO.VYD");
  const struct {
    const char* endsWith;
    std::vector<std::string> named;
    const char* where;
  } cases[] = {
      {"\r\n180=258", {"LVX000"}, "[QYK-N] 180"},
      {"\r\n[W]\r\nB=300 400 500 600", {"LVX000", "LVX001"}, "[W] B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endsWith);
    const std::size_t at = sample.find(c.endsWith);
    ASSERT_NE(at, std::string::npos);
    Prepare(demo, at + std::string(c.endsWith).size());
    const std::string before = ReadAll(project);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lvx::LvxMain("-pu " + project), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ReadAll(project) == before) << "a price changed";
    for (const std::string section : {"LVX000", "LVX001"}) {
      const std::string line = "LVXDIM -pu: " + section + ": the price list is cut short (it ends in the middle of " +
                               c.where + "), its price cannot be read; prices kept\n";
      const bool named = std::find(c.named.begin(), c.named.end(), section) != c.named.end();
      EXPECT_EQ(err.find(line) != std::string::npos, named) << section << "\n" << err;
    }
  }
}

// Every line of the shipped list cut behind the first digit of its value
// and in its middle, on the 999 positions whose whole-list prices the
// golden run keeps: no price changes and none is emptied (the project
// keeps its bytes), and each position the run keeps because of the cut
// names where the list breaks off.
TEST_F(LvxCutListTest, NoLineOfTheShippedListCutAnywhereChangesAPrice) {
  const std::string golden = ReadAll(TESTDATA_DIR "/../../testdata/PU999.expected.VYD");
  ASSERT_NE(golden.find("PRFILE=PLSAMPLE.DAT"), std::string::npos);
  ASSERT_GT(PriceListLineCuts(sample).size(), 3000u);
  Prepare(golden, sample.size());
  const int kept = WalkPriceListCuts(dir.path(), "PLKURZ.DAT", sample, project,
                                     [&] { return lvx::LvxMain("-pu " + project); });
  // The cuts do take prices away: many positions are kept over the walk.
  EXPECT_GT(kept, 1000);
}

}  // namespace
