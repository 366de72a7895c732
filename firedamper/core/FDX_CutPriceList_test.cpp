// The batch re-pricing of the demo project from copies of the shipped
// price list broken off in each of its lines: no price the broken line or
// the part behind it would give reaches the project unnamed.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>

#include "firedamper/core/fdx_testutil.h"
#include "foundation/modIniIO.h"
#include "foundation/price_list_cuts_testutil.h"
#include "platform/clipboard.h"
#include "platform/vbstring.h"

namespace {

namespace cuts = price_list_cuts;

class FdxCutPriceListTest : public FdxTest {
 protected:
  void SetUp() override {
    FdxTest::SetUp();
    folder.emplace(dir.path(), "FDXDIM");
    demo = *folder / "DEMO.VYD";
  }
  // One re-pricing run of `project` (its dampers at older prices) on the
  // list `list`, written to the program folder as PLKURZ.DAT.
  cuts::Run Reprice(const std::string& list, const std::string& project) {
    std::ofstream(*folder / "PLKURZ.DAT", std::ios::binary | std::ios::trunc) << list;
    std::ofstream(demo, std::ios::binary | std::ios::trunc) << project;
    IniReload(os::AppPath() + "\\PLKURZ.DAT");
    IniReload(demo);  // as a new process reads them
    ui::Clipboard().SetText("*");
    testing::internal::CaptureStderr();
    cuts::Run run;
    run.code = Main("-pu " + demo);
    run.err = testing::internal::GetCapturedStderr();
    run.project = cuts::ReadBytes(demo);
    EXPECT_EQ(ui::Clipboard().GetText(), "");
    return run;
  }
  // The shipped project, or a fixture, on the cut list's name with older
  // prices.
  static std::string OnTheCutList(const std::string& path) {
    return vb::Replace(cuts::WithOldPrices(cuts::ReadBytes(path), "FDXD"), "PRFILE=PLSAMPLE.DAT", "PRFILE=PLKURZ.DAT");
  }
  // `wholeCode`: how the run on the whole list ends (2: it has positions
  // no list prices).
  void EveryCutIsSound(const std::string& before, int wholeCode = 0,
                       std::initializer_list<std::tuple<const char*, const char*, const char*>> prices = {}) {
    const cuts::Run whole = Reprice(sample, before);
    ASSERT_EQ(whole.code, wholeCode) << whole.err;
    IniReload(demo);
    for (const auto& [section, each, all] : prices) {
      EXPECT_EQ(IniGetValue(section, "Prei1", "", 0, demo), each) << section;
      EXPECT_EQ(IniGetValue(section, "Preis", "", 0, demo), all) << section;
    }
    for (const cuts::Cut& cut : cuts::CutsOf(sample)) {
      SCOPED_TRACE("line " + std::to_string(cut.line) + ": \"" + cut.kept + "\"");
      cuts::ExpectSound(before, whole.project, Reprice(sample.substr(0, cut.end), before));
      if (HasFailure()) break;  // one broken line is enough to read
    }
  }
  cuts::NoSyncFs noSync;
  fsys::ScopedFileSystem useNoSync{noSync};
  const std::string sample = cuts::ReadBytes(SUITE_DATA_DIR "/PLSAMPLE.DAT");
  std::optional<cuts::ProgramFolderInMemory> folder;
  std::string demo;
};

TEST_F(FdxCutPriceListTest, EveryLineOfTheSampleListBrokenOffPricesTheDemoSoundlyOrKeepsAndNames) {
  // The demo's prices as worked out by hand from the sample list (the
  // total is written as a plain number).
  EveryCutIsSound(OnTheCutList(SUITE_DATA_DIR "/DEMO.VYD"), 0,
                  {{"FDXD000", "485.00", "485"}, {"FDXD001", "56.00", "56"}});
}

// One stored position of each kind of the large re-pricing fixture (its
// order code with the numbers left out).
TEST_F(FdxCutPriceListTest, EveryLineOfTheSampleListBrokenOffPricesEachKindOfPositionSoundlyOrKeepsAndNames) {
  EveryCutIsSound(OnTheCutList(TESTDATA_DIR "/CUTS.VYD"));
}

}  // namespace
