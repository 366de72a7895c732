// The type catalogue, the groups and texts, the catalogue documents and
// the product pictures.
#include "flowcontroller/model/ControllerTypes.h"

#include <gtest/gtest.h>

#include "flowcontroller/model/vcxmodel_testutil.h"
#include "platform/os.h"

namespace {

using vcx::ControllerSizeData;

class ControllerTypesTest : public vcxtest::ModelTest {};

TEST_F(ControllerTypesTest, CodesAndShapes) {
  const char* codes[] = {"XT1", "XN2", "XTE1", "XNE1", "XTL1", "XPpro", "XTpro", "XTup", "XZpro", "XNpro", "XNup"};
  const bool round[] = {true, false, true, false, true, true, true, true, false, false, false};
  for (std::int32_t t = 0; t <= 10; ++t) {
    EXPECT_EQ(vcx::TypeCode(t), codes[t]);
    EXPECT_EQ(vcx::TypeDisplayCode(t), codes[t]);
    EXPECT_EQ(vcx::IsRoundType(t), round[t]) << t;
  }
  // Numbers just outside the range and far from it must give no code and count as not round,
  // instead of indexing past the code table.
  for (std::int32_t t : {-1, 11, 100}) {
    EXPECT_EQ(vcx::TypeCode(t), "") << t;
    EXPECT_FALSE(vcx::IsRoundType(t)) << t;
  }
}

TEST_F(ControllerTypesTest, GroupsListOnlyOfferedTypesThatPassTheShapeFilter) {
  // Group 0 holds 0 to 4, 6, 7 and the unoffered 9 and 10; group 2 holds 5
  // and the unoffered 8; group 1 none.
  const bool group0[] = {true, true, true, true, true, false, true, true, false, false, false};
  const bool group2[] = {false, false, false, false, false, true, false, false, false, false, false};
  // Relies on both shape filters being on at the start, so that only group membership and the
  // limit of offered types decide.
  for (std::int32_t t = 0; t <= 10; ++t) {
    EXPECT_EQ(vcx::TypeInGroup(t, 0), group0[t]) << t;
    EXPECT_FALSE(vcx::TypeInGroup(t, 1)) << t;
    EXPECT_EQ(vcx::TypeInGroup(t, 2), group2[t]) << t;
    EXPECT_FALSE(vcx::TypeInGroup(t, 3)) << t;
  }
  EXPECT_TRUE(vcx::GroupOffered(0));
  EXPECT_FALSE(vcx::GroupOffered(1));
  EXPECT_TRUE(vcx::GroupOffered(2));

  vcx::ShowRoundTypes = 0;
  vcx::ShowRectangularTypes = -1;
  // With round types hidden, only 1 and 3 remain in group 0, and they are enough to keep that
  // group offered.
  EXPECT_TRUE(vcx::TypeInGroup(1, 0));
  EXPECT_TRUE(vcx::TypeInGroup(3, 0));
  EXPECT_FALSE(vcx::TypeInGroup(0, 0));
  EXPECT_FALSE(vcx::TypeInGroup(5, 2));
  // Its only listed type is round: the pressure group is not offered.
  EXPECT_FALSE(vcx::GroupOffered(2));
  EXPECT_TRUE(vcx::GroupOffered(0));

  vcx::ShowRoundTypes = -1;
  vcx::ShowRectangularTypes = 0;
  EXPECT_FALSE(vcx::TypeInGroup(1, 0));
  EXPECT_TRUE(vcx::TypeInGroup(7, 0));
  // Type 5 is round, so the pressure group comes back once round types are shown again.
  EXPECT_TRUE(vcx::GroupOffered(2));
  // The rectangular filter is still off from above, so now both shapes are hidden and no type is
  // left to keep the group.
  vcx::ShowRoundTypes = 0;
  EXPECT_FALSE(vcx::GroupOffered(0));
}

// Only the first two positions differ from the type numbers; the loop covers the eight offered
// types.
TEST_F(ControllerTypesTest, TheTypeListShowsXN2First) {
  const std::int32_t shown[] = {1, 0, 2, 3, 4, 5, 6, 7};
  for (std::int32_t position = 0; position < 8; ++position)
    EXPECT_EQ(vcx::TypeListOrder(position), shown[position]) << position;
}

// The expected words are German, so the test needs the German texts behind LngText. Group 7 and
// sleeve kind 3 are out of range and check that the bare key has a text of its own.
TEST_F(ControllerTypesTest, GroupSleeveAndSilencerTextsComeFromTheLanguageFile) {
  EXPECT_EQ(vcx::GroupText(0), "Volumenstromregler");
  EXPECT_EQ(vcx::GroupText(2), "Druckregler");
  EXPECT_EQ(vcx::GroupText(7), "Produktgruppe");  // "gru" alone
  EXPECT_EQ(vcx::SleeveText(0), "ohne Hülse");
  EXPECT_EQ(vcx::SleeveText(1), "Schiebehülse");
  EXPECT_EQ(vcx::SleeveText(2), "Rohrhülse");
  EXPECT_EQ(vcx::SleeveText(3), "Hülse");  // "txtHuelse" alone
  EXPECT_EQ(vcx::SilencerTypeText(0), "ohne Schalldämpfer");
  EXPECT_EQ(vcx::SilencerTypeText(4), "Rohrschalldämpfer QRW900");
}

// Passes the names in directly, so no folder is needed and the listing order can be set by hand.
// The two 2099 names would win by year if they counted: one has a single-digit month, the other an
// X where the underscore belongs.
TEST_F(ControllerTypesTest, TheNewestEditionWinsInEitherListingOrder) {
  const std::string older = "XT1_HB_2015_03.pdf", newer = "XT1_HB_2017_11.pdf", plain = "XT1_HB.pdf";
  EXPECT_EQ(vcx::NewestCatalogName("XT1_HB", {older, newer}), newer);
  EXPECT_EQ(vcx::NewestCatalogName("XT1_HB", {newer, older}), newer);
  // An undated name first is replaced by the first dated name after it;
  // after a dated name it never replaces it.
  EXPECT_EQ(vcx::NewestCatalogName("XT1_HB", {plain, older}), older);
  EXPECT_EQ(vcx::NewestCatalogName("XT1_HB", {older, plain}), older);
  EXPECT_EQ(vcx::NewestCatalogName("XT1_HB", {plain}), plain);
  // A name of another form does not count as an edition.
  EXPECT_EQ(vcx::NewestCatalogName("XT1_HB", {older, "XT1_HB_2099_1.pdf", "XT1_HBX2099_12.pdf"}), older);
  EXPECT_EQ(vcx::NewestCatalogName("XT1_HB", {}), "");
}

// Points the program folder at a temporary directory, so that the KATALOG and IMAGES lookups see
// only the files a test writes.
class CatalogueFolderTest : public vcxtest::ModelTest {
 protected:
  // The base fixture is set up first and the program folder is replaced after it; TearDown undoes
  // the two in reverse order.
  void SetUp() override {
    vcxtest::ModelTest::SetUp();
    os::SetAppForTesting(dir.path(), "VCXDIM");
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    vcxtest::ModelTest::TearDown();
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the folder outlasts the
  // time the program path points to it.
  testsupport::TempDir dir{"vcxmodel"};
};

// Two XT1 editions check that the newer one is chosen through the real folder listing. XN2 has a
// hygiene file but no handbook and XT1 the reverse, so a mix-up of the two searches would show.
TEST_F(CatalogueFolderTest, HandbookAndHygieneCertificate) {
  dir.Write("KATALOG/XT1_HB_2015_03.pdf");
  dir.Write("KATALOG/XT1_HB_2017_11.pdf");
  dir.Write("KATALOG/XTE1_HB_2016_01.pdf");
  dir.Write("KATALOG/HyR_VCX_XN2_2018_04.pdf");
  EXPECT_EQ(vcx::HandbookFile(0), "XT1_HB_2017_11.pdf");
  EXPECT_EQ(vcx::HandbookFile(2), "XTE1_HB_2016_01.pdf");
  EXPECT_EQ(vcx::HandbookFile(1), "");
  // Type 11 has no code, and HandbookFile returns before it searches the folder.
  EXPECT_EQ(vcx::HandbookFile(11), "");
  EXPECT_EQ(vcx::HygieneFile(1), "HyR_VCX_XN2_2018_04.pdf");
  EXPECT_EQ(vcx::HygieneFile(0), "");
  EXPECT_EQ(vcx::ApprovalFile(0), "");
  EXPECT_EQ(vcx::ApprovalCaption(0), "");
}

// Folder, name and extension all differ in case from what is searched, and the result keeps the
// spelling found on disk.
TEST_F(CatalogueFolderTest, NamesAreMatchedWithoutRegardToCase) {
  dir.Write("katalog/xt1_hb_2015_03.PDF");
  EXPECT_EQ(vcx::FindCatalogFile("XT1_HB"), "xt1_hb_2015_03.PDF");
}

TEST_F(CatalogueFolderTest, NoFolderNoDocument) { EXPECT_EQ(vcx::FindCatalogFile("XT1_HB"), ""); }

TEST_F(CatalogueFolderTest, ProductPictures) {
  dir.Write("IMAGES/XT1.JPG");
  dir.Write("IMAGES/XTE1.JPG");
  dir.Write("IMAGES/XTE1_DS.JPG");
  // The odd case checks that the search ignores it. The path expected below is still XPpro_BD.JPG,
  // because it is put together from the type code and the suffix.
  dir.Write("IMAGES/xpPRO_bd.jpg");
  const std::string images = dir.path() + "\\IMAGES\\";
  EXPECT_EQ(vcx::ImagePath("XT1"), images + "XT1.JPG");
  // Only the plain picture: the shell falls back to it.
  EXPECT_EQ(vcx::TypeImageFile(vcx::kXT1, -1, 0), images + "XT1.JPG");
  EXPECT_EQ(vcx::TypeImageFile(vcx::kXTE1, -1, 0), images + "XTE1_DS.JPG");
  EXPECT_EQ(vcx::TypeImageFile(vcx::kXTE1, 0, 0), images + "XTE1.JPG");
  // The motor cover is read from the shared option state, unlike the shell and the sleeve, which
  // are passed as arguments.
  vcx::MotorCover = -1;
  EXPECT_EQ(vcx::TypeImageFile(vcx::kXPpro, 0, 0), images + "XPpro_BD.JPG");
  // The shell goes before the motor cover.
  EXPECT_EQ(vcx::TypeImageFile(vcx::kXPpro, -1, 0), images + "XPpro.JPG");
  // XTE1 has a _DS picture but none for _BD, so one variant on disk must not count for another.
  EXPECT_EQ(vcx::ImageVariant("XTE1", "_BD"), "XTE1");

  // XTL1 by its sleeve and drive, whether a picture is there or not.
  ControllerSizeData.Variant = "L0";
  // The shell flag is set here but adds nothing, since XTL1 takes its suffix from the sleeve.
  EXPECT_EQ(vcx::TypeImageFile(vcx::kXTL1, -1, 2), images + "XTL1_R.JPG");
  EXPECT_EQ(vcx::TypeImageFile(vcx::kXTL1, 0, 1), images + "XTL1_S.JPG");
  // L2 sorts after L0 and so counts as motorised, which turns _S into _SM for the same sleeve.
  ControllerSizeData.Variant = "L2";
  EXPECT_EQ(vcx::TypeImageFile(vcx::kXTL1, 0, 1), images + "XTL1_SM.JPG");
  // Without a sleeve the drive code has no effect, although L2 is still selected.
  EXPECT_EQ(vcx::TypeImageFile(vcx::kXTL1, -1, 0), images + "XTL1.JPG");
}

}  // namespace
