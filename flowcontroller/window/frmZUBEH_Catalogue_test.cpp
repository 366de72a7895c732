// The accessory catalogue: which type offers which item, the packs for a
// number of controllers, the order codes and units.
#include "flowcontroller/window/frmZUBEH_Catalogue.h"

#include <gtest/gtest.h>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/SizeData.h"
#include "foundation/SPRACHEN.h"

namespace {

using namespace vcx;

class AccessoryCatalogueTest : public ::testing::Test {
 protected:
  // The catalogue reads a global size record, so it is reset before and after each test to keep
  // one test's type and width out of the next.
  void SetUp() override {
    ResetControllerState();
    SetLanguage("de", SUITE_DATA_DIR "/VCXDIM.LNG");
  }
  void TearDown() override {
    ResetControllerState();
    SetLanguage("", "");
  }
  // Joins the counts of the four mounting sets with a space after each, which is why the expected
  // strings end in a space.
  static std::string Packs(std::int32_t n) {
    std::string s;
    for (std::int32_t i = 0; i < 4; ++i) s += std::to_string(AccessoryPackCount(i, n)) + " ";
    return s;
  }
};

TEST_F(AccessoryCatalogueTest, MountingSetsComeInSinglePacksAndTensBySize) {
  struct Case {
    std::int32_t col;  // XTL1: 80, 100, 125, 160, 200, 250 mm
    std::int32_t n;
    const char* packs;
  } cases[] = {
      {2, 23, "3 2 0 0 "}, {3, 23, "0 0 3 2 "}, {1, 1, "1 0 0 0 "}, {5, 10, "0 0 0 1 "}, {0, 9, "9 0 0 0 "},
  };
  // Columns 2 and 3 are 125 and 160 mm, the last small and the first large width. The counts 9 and
  // 10 sit on either side of the first full pack of ten.
  for (const Case& c : cases) {
    SelectSize(kXTL1, c.col, 0, 0);
    EXPECT_EQ(Packs(c.n), c.packs) << ControllerSizeData.B << " " << c.n;
  }
  // The other items and the indices just outside the table give 0 whatever the count.
  for (std::int32_t i : {4, 5, 6, 7, 8, -1}) EXPECT_EQ(AccessoryPackCount(i, 23), 0) << i;
}

TEST_F(AccessoryCatalogueTest, EachTypeOffersItsOwnItems) {
  struct Case {
    std::int32_t type;
    const char* offered;
  } cases[] = {
      {kXT1, ""},         {kXN2, ""},    {kXTE1, ""},   {kXNE1, ""},
      {kXTL1, "0 1 2 3 "}, {kXPpro, "4 5 6 7 "}, {kXTpro, "4 "}, {kXTup, "4 "},
  };
  for (const Case& c : cases) {
    // Setting the type alone is enough, because availability does not depend on the size.
    ControllerSizeData.Type = c.type;
    std::string s;
    // The loop runs one step past both ends, so an index wrongly offered there would show up in
    // the string.
    for (std::int32_t i = -1; i <= 8; ++i)
      if (AccessoryAvailable(i)) s += std::to_string(i) + " ";
    EXPECT_EQ(s, c.offered) << c.type;
  }
}

TEST_F(AccessoryCatalogueTest, OrderCodesUnitsAndLabels) {
  SelectSize(kXPpro, 4, 0, 0);
  // The codes below contain this width, so the test stops here if the column holds another one.
  ASSERT_EQ(ControllerSizeData.B, 250);
  EXPECT_EQ(AccessoryOrderCode(6), "Flomet-250-3S");
  EXPECT_EQ(AccessoryOrderCode(7), "Flomet-250-3D");
  EXPECT_EQ(AccessoryTypeCode(6), "Flomet-250-3S");
  EXPECT_EQ(AccessoryOrderCode(1), "XTL1-00-BK10");
  EXPECT_EQ(AccessoryOrderCode(4), "Tunex");
  EXPECT_EQ(AccessoryOrderCode(5), "Tapkit");
  EXPECT_EQ(AccessoryLabelKey(3), "lblZubBS10GR");
  EXPECT_EQ(AccessoryUnitText(1), LngText("lblME_Set"));
  EXPECT_EQ(AccessoryUnitText(0), LngText("lblME_Stck"));
  // The two checks above look up the same key on both sides and would pass without a translation;
  // this one demands a text that differs from its key.
  EXPECT_NE(LngText("lblME_Set"), "lblME_Set");
  for (std::int32_t i = 0; i < kAccessoryItems; ++i)
    EXPECT_NE(LngText(AccessoryLabelKey(i)), AccessoryLabelKey(i)) << i;
  EXPECT_EQ(AccessoryOrderCode(8), "");
}

}  // namespace
