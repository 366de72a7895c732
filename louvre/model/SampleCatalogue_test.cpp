// The sample installation's catalogue folder holds what the louvre program
// offers in its document menus: the handbooks, the approval of the QV
// damper and the hygiene documents.
#include <gtest/gtest.h>

#include "foundation/CatalogFiles.h"
#include "louvre/model/TypeDocuments.h"
#include "platform/os.h"

namespace {

class SampleCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { os::SetAppForTesting(SUITE_DATA_DIR, "LVXDIM"); }
  void TearDown() override { os::SetAppForTesting("", ""); }
};

TEST_F(SampleCatalogue, EveryTypeHasItsHandbookAndItsHygieneDocument) {
  for (std::int32_t type = 1; type <= 9; ++type) {
    EXPECT_NE(lvx::HandbookFile(type), "") << type;
    // Type 3 has no hygiene document of its own.
    if (type != 3) {
      EXPECT_NE(lvx::HygieneFile(type), "") << type;
    }
  }
  EXPECT_EQ(lvx::HandbookFile(7), "QV_HB_2023_09.PDF");
  EXPECT_EQ(lvx::HandbookFile(1), "LVXJAL_HB_2024_03.PDF");
  EXPECT_EQ(lvx::ApprovalFile(7), "QV_ZUL.PDF");
  // QW and QWK are two documents, though the one name begins the other.
  EXPECT_EQ(lvx::HygieneFile(2), "HyR_QW.PDF");
  EXPECT_EQ(lvx::HygieneFile(4), "HyR_QWK.PDF");
  EXPECT_EQ(FindCatalogFile("HyR_LVX_"), "HyR_LVX_2024_03.PDF");
}

}  // namespace
