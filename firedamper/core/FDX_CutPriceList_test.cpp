// The batch re-pricing of the demo project from copies of the shipped
// price list broken off in each of its lines: no price the broken line or
// the part behind it would give reaches the project unnamed.
#include <gtest/gtest.h>

#include <string>

#include "firedamper/core/fdx_testutil.h"
#include "foundation/price_list_cuts_testutil.h"

namespace {

class FdxCutPriceListTest : public price_list_cuts::Fixture<FdxTest> {
 protected:
  FdxCutPriceListTest() : Fixture("FDXDIM", "FDXD") {}
  int Entry(const std::string& arguments) override { return Main(arguments); }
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
