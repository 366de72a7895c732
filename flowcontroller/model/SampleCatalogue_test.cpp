// The sample installation's catalogue folder holds what the flow
// controller program offers in its document menus: a handbook for every
// type of its type list and the hygiene documents of the families.
#include <gtest/gtest.h>

#include "flowcontroller/model/ControllerTypes.h"
#include "foundation/CatalogFiles.h"
#include "platform/os.h"

namespace {

class SampleCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { os::SetAppForTesting(SUITE_DATA_DIR, "VCXDIM"); }
  void TearDown() override { os::SetAppForTesting("", ""); }
};

TEST_F(SampleCatalogue, EveryListedTypeHasItsHandbookAndHygieneDocument) {
  for (std::int32_t type = 0; type <= 7; ++type) {
    EXPECT_NE(vcx::HandbookFile(type), "") << vcx::TypeCode(type);
    EXPECT_NE(vcx::HygieneFile(type), "") << vcx::TypeCode(type);
  }
  EXPECT_EQ(vcx::HandbookFile(0), "XT1_HB_2024_05.PDF");
  EXPECT_EQ(vcx::HygieneFile(6), "HyR_VCX_XPpro_XTpro_XTup_.PDF");
  // The families' prefix of the language file names one of them.
  EXPECT_EQ(FindCatalogFile("HyR_VCX_"), "HyR_VCX_XPpro_XTpro_XTup_.PDF");
}

}  // namespace
