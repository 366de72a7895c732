// The batch re-pricing of the demo project from copies of the shipped
// price list broken off in each of its lines: no price the broken line or
// the part behind it would give reaches the project unnamed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "airoutlet/core/UpdatePrices.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/modIniIO.h"
#include "foundation/price_list_cuts_testutil.h"
#include "platform/clipboard.h"
#include "platform/vbstring.h"

namespace {

namespace cuts = price_list_cuts;

class ArxCutPriceListTest : public ArxTest {
 protected:
  // One re-pricing run of the demo (with the outlets' older prices) on the
  // list `list`, written to the program folder as `name`.
  cuts::Run Reprice(const std::string& list, const std::string& name) {
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << list;
    std::ofstream(demo, std::ios::binary | std::ios::trunc) << before;
    IniReload(os::AppPath() + "\\" + name);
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
  cuts::NoSyncFs noSync;
  fsys::ScopedFileSystem useNoSync{noSync};
  const std::string sample = cuts::ReadBytes(SUITE_DATA_DIR "/PLSAMPLE.DAT");
  const std::string demo = dir / "DEMO.VYD";
  const std::string before = vb::Replace(
      cuts::WithOldPrices(cuts::ReadBytes(SUITE_DATA_DIR "/DEMO.VYD"), "ARX"), "PRFILE=PLSAMPLE.DAT", "PRFILE=PLKURZ.DAT");
};

TEST_F(ArxCutPriceListTest, EveryLineOfTheSampleListBrokenOffPricesSoundlyOrKeepsAndNames) {
  const cuts::Run whole = Reprice(sample, "PLKURZ.DAT");
  ASSERT_EQ(whole.code, kRepricingDone) << whole.err;
  // The demo's outlets at the sample list's prices, worked out by hand: an
  // XBQ0 400 with plenum box and damper at 211,00 each, four, two and six.
  IniReload(demo);
  for (const auto& [section, each, all] : {std::tuple{"ARX000", "211.00", "844.00"}, {"ARX001", "211.00", "422.00"},
                                          {"ARX002", "211.00", "1266.00"}}) {
    EXPECT_EQ(IniGetValue(section, "Prei1", "", 0, demo), each) << section;
    EXPECT_EQ(IniGetValue(section, "Preis", "", 0, demo), all) << section;
  }
  for (const cuts::Cut& cut : cuts::CutsOf(sample)) {
    SCOPED_TRACE("line " + std::to_string(cut.line) + ": \"" + cut.kept + "\"");
    cuts::ExpectSound(before, whole.project, Reprice(sample.substr(0, cut.end), "PLKURZ.DAT"));
    if (HasFailure()) break;  // one broken line is enough to read
  }
}

}  // namespace
