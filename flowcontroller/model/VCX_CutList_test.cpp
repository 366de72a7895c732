// The re-pricing run on a price list that was cut short (a copy or a
// download broken off in the middle of a line, no line break at its end):
// no price is taken from the broken line or from what stood behind it; a
// position whose price would read them keeps its prices and is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/VCX_START.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "platform/os.h"
#include "platform/vbstring.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class VcxCutListTest : public ProgramFolderTest {
 protected:
  VcxCutListTest() : ProgramFolderTest("VCXDIM", "vcxcut") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/VCXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT", SUITE_DATA_DIR "/DEMO.VYD"},
                       "DEMO.VYD");
    sample = ReadAll(SUITE_DATA_DIR "/PLSAMPLE.DAT");
  }
  void TearDown() override {
    IniReload(project);
    IniReload(dir.path() + "\\PLKURZ.DAT");
    vcx::ResetControllerState();
    vcx::gEingaben.clear();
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
  // The run as the launcher starts it: its exit code and what it said.
  int Run(std::string& err) {
    testing::internal::CaptureStderr();
    const int code = vcx::Main("-pu " + project);
    err = testing::internal::GetCapturedStderr();
    return code;
  }
  std::string sample;
};

// The two cuts on the demo: in the combined silencer's line (the
// last of the list) and in the base prices of the XTE1. The demo's prices
// are the whole list's: a position either gets the same again or keeps its
// own, and each kept one is named with where the list breaks off.
TEST_F(VcxCutListTest, APositionWhosePriceReadsTheBrokenLineKeepsItsPricesAndIsNamed) {
  const std::string demo = ReadAll(SUITE_DATA_DIR "/DEMO.VYD");
  const struct {
    const char* endsWith;
    std::vector<std::string> named;
    const char* where;
  } cases[] = {
      // 01.010 (XTE1 200 with QRW600) read 619,00 as 430,18 from "600=118".
      {"\r\n600=118", {"VCX001"}, "[QRW] 600"},
      // 01.009 read 429,00 as 0,42 from "...38800 42"; 01.010 as well.
      {"\r\nXTM1=31800 35100 38800 42", {"VCX000", "VCX001"}, "[XTE1] XTM1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endsWith);
    const std::size_t at = sample.find(c.endsWith);
    ASSERT_NE(at, std::string::npos);
    Prepare(demo, at + std::string(c.endsWith).size());
    const std::string before = ReadAll(project);
    std::string err;
    EXPECT_EQ(Run(err), 2);
    EXPECT_TRUE(ReadAll(project) == before) << "a price changed";
    for (const std::string& section : {std::string("VCX000"), std::string("VCX001")}) {
      const std::string line = "VCXDIM -pu: " + section +
                               ": the price list is cut short (it ends in the middle of " + c.where +
                               "), its price cannot be read; prices kept\n";
      const bool named = std::find(c.named.begin(), c.named.end(), section) != c.named.end();
      EXPECT_EQ(err.find(line) != std::string::npos, named) << section << "\n" << err;
    }
  }
}

// Every line of the shipped list cut behind the first digit of its value
// and in its middle, on the 999 positions of every type whose whole-list
// prices the golden run keeps: no price changes and none is emptied (the
// project keeps its bytes), and each position the run keeps because of the
// cut names where the list breaks off.
TEST_F(VcxCutListTest, NoLineOfTheShippedListCutAnywhereChangesAPrice) {
  const std::string golden = ReadAll(TESTDATA_DIR "/PU999.expected.VYD");
  ASSERT_NE(golden.find("PRFILE=PLSAMPLE.DAT"), std::string::npos);
  ASSERT_GT(PriceListLineCuts(sample).size(), 3000u);
  Prepare(golden, sample.size());
  const int kept = WalkPriceListCuts(dir.path(), "PLKURZ.DAT", sample, project,
                                     [&] { return vcx::Main("-pu " + project); });
  // The cuts do take prices away: many positions are kept over the walk.
  EXPECT_GT(kept, 1000);
}

}  // namespace
