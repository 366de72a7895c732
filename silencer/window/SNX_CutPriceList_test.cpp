// The batch re-pricing of the demo project from copies of the shipped
// price list broken off in each of its lines: no price the broken line or
// the part behind it would give reaches the project unnamed.
#include <gtest/gtest.h>

#include <string>

#include "foundation/LvxShared.h"
#include "foundation/price_list_cuts_testutil.h"
#include "silencer/window/snx_testutil.h"

namespace {

class SnxCutPriceListTest : public price_list_cuts::Fixture<SnxTest> {
 protected:
  SnxCutPriceListTest() : Fixture("SNXDIM", "SNXD") {}
  // The program's entry as its main calls it.
  int Entry(const std::string& arguments) override {
    return lvx::Main(arguments, false,
                     {.StartProgram = [] { return snx::StartProgram() ? 0 : 1; },
                      .SetPriceFile = [](const std::string& path) { snx::SetPriceFile(path); },
                      .UpdatePrices = [] { return snx::UpdatePrices(); },
                      .Name = "SNXDIM"});
  }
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
