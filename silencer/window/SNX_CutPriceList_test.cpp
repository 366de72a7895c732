// The batch re-pricing of the demo project from copies of the shipped
// price list broken off in each of its lines: no price the broken line or
// the part behind it would give reaches the project unnamed.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>

#include "foundation/LvxShared.h"
#include "foundation/modIniIO.h"
#include "foundation/price_list_cuts_testutil.h"
#include "platform/clipboard.h"
#include "platform/vbstring.h"
#include "silencer/window/snx_testutil.h"

namespace {

namespace cuts = price_list_cuts;

class SnxCutPriceListTest : public SnxTest {
 protected:
  void SetUp() override {
    SnxTest::SetUp();
    folder.emplace(dir.path(), "SNXDIM");
    demo = *folder / "DEMO.VYD";
  }
  // One re-pricing run of `project` (its silencers at older prices) on the
  // list `list`, written to the program folder as PLKURZ.DAT.
  cuts::Run Reprice(const std::string& list, const std::string& project) {
    std::ofstream(*folder / "PLKURZ.DAT", std::ios::binary | std::ios::trunc) << list;
    std::ofstream(demo, std::ios::binary | std::ios::trunc) << project;
    IniReload(os::AppPath() + "\\PLKURZ.DAT");
    IniReload(demo);  // as a new process reads them
    ui::Clipboard().SetText("*");
    testing::internal::CaptureStderr();
    cuts::Run run;
    // The program's entry as its main calls it, with its exit code.
    run.code = lvx::Main("-pu " + demo, false,
                         {.StartProgram = [] { return snx::StartProgram() ? 0 : 1; },
                          .SetPriceFile = [](const std::string& path) { snx::SetPriceFile(path); },
                          .UpdatePrices = [] { return snx::UpdatePrices(); },
                          .Name = "SNXDIM"});
    run.err = testing::internal::GetCapturedStderr();
    run.project = cuts::ReadBytes(demo);
    EXPECT_EQ(ui::Clipboard().GetText(), "");
    return run;
  }
  static std::string OnTheCutList(const std::string& path) {
    return vb::Replace(cuts::WithOldPrices(cuts::ReadBytes(path), "SNXD"), "PRFILE=PLSAMPLE.DAT", "PRFILE=PLKURZ.DAT");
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

TEST_F(SnxCutPriceListTest, EveryLineOfTheSampleListBrokenOffPricesTheDemoSoundlyOrKeepsAndNames) {
  // The demo's prices as worked out by hand from the sample list.
  EveryCutIsSound(OnTheCutList(SUITE_DATA_DIR "/DEMO.VYD"), 0,
                  {{"SNXD000", "1302.92", "2605.84"}, {"SNXD001", "238.00", "238.00"}, {"SNXD002", "715.40", "715.40"}});
}

// One stored position of each kind of the large re-pricing fixture (its
// order code with the numbers left out).
TEST_F(SnxCutPriceListTest, EveryLineOfTheSampleListBrokenOffPricesEachKindOfPositionSoundlyOrKeepsAndNames) {
  EveryCutIsSound(OnTheCutList(TESTDATA_DIR "/CUTS.VYD"));
}

}  // namespace
