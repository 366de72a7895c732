// The batch re-pricing of the demo project from copies of the shipped
// price list broken off in each of its lines: no price the broken line or
// the part behind it would give reaches the project unnamed.
#include <gtest/gtest.h>

#include <string>

#include "airoutlet/core/UpdatePrices.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/price_list_cuts_testutil.h"

namespace {

class ArxCutPriceListTest : public price_list_cuts::Fixture<ArxTest> {
 protected:
  ArxCutPriceListTest() : Fixture("ARX_DIM", "ARX") {}
  int Entry(const std::string& arguments) override { return Main(arguments); }
};

// The demo's outlets: an XBQ0 400 with plenum box and damper at 211,00
// each, four, two and six of them.
TEST_F(ArxCutPriceListTest, EveryLineOfTheSampleListBrokenOffPricesTheDemoSoundlyOrKeepsAndNames) {
  EveryCutIsSound(OnTheCutList(SUITE_DATA_DIR "/DEMO.VYD"), kRepricingDone,
                  {{"ARX000", "211.00", "844.00"}, {"ARX001", "211.00", "422.00"}, {"ARX002", "211.00", "1266.00"}});
}

}  // namespace
