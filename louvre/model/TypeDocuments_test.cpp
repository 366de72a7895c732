// The type catalogue: codes and names, groups and combinations, the air
// directions and mountings a selection offers, the mountings' codes, and
// the documents and pictures of the KATALOG and IMAGES folders.
#include "louvre/model/TypeDocuments.h"

#include <gtest/gtest.h>

#include "louvre/model/lvxmodel_testutil.h"
#include "platform/os.h"

namespace {

using namespace lvx;
using lvxtest::Select;

class TypeDocumentsTest : public lvxtest::ModelTest {};

TEST_F(TypeDocumentsTest, CodesAndNamesOfTheCatalogue) {
  // Code and name differ for two types: index 0 is "-" against "KOMBI", and type 3 has spaces
  // around the hyphen only in its name.
  const char* const codes[] = {"-", "W", "QW", "QW-E", "QWK", "QYK", "QYL", "QV", "QM", "QS"};
  const char* const names[] = {"KOMBI", "W", "QW", "QW - E", "QWK", "QYK", "QYL", "QV", "QM", "QS"};
  for (std::int32_t t = 0; t <= 9; ++t) {
    EXPECT_EQ(TypeCode(t), codes[t]) << t;
    EXPECT_EQ(TypeName(t), names[t]) << t;
    EXPECT_EQ(TypeIndex(t), t);
  }
  // The first index on either side of the catalogue must give empty strings instead of an error.
  for (std::int32_t t : {-1, 10}) {
    EXPECT_EQ(TypeCode(t), "") << t;
    EXPECT_EQ(TypeName(t), "") << t;
  }
}

TEST_F(TypeDocumentsTest, GroupsAndCombinations) {
  std::string louvres, dampers, combined;
  for (std::int32_t t = 0; t <= 10; ++t) {
    if (TypeInGroup(t, 0)) louvres += std::to_string(t);
    if (TypeInGroup(t, 1)) dampers += std::to_string(t);
    // No type belongs to group 2. If one were accepted, the question mark would spoil the expected
    // digits below, so one string checks both functions.
    if (TypeInGroup(t, 2)) combined += "?";
    if (TypeAllowedInCombination(t)) combined += std::to_string(t);
  }
  EXPECT_EQ(louvres, "1234");
  EXPECT_EQ(dampers, "56789");
  EXPECT_EQ(combined, "123568");
}

// The expected directions are written as a string of digits, so "1245" means that 1, 2, 4 and 5
// are offered and nothing else.
struct OfferCase {
  const char* what;
  std::int32_t group, louvre, damper;
  bool inside;
  const char* directions;
};

TEST_F(TypeDocumentsTest, AirDirectionsOfTheSelection) {
  const OfferCase cases[] = {
      {"combination", 2, 2, 5, false, "1245"},
      {"combination, linkage inside", 2, 2, 5, true, "45"},
      {"W", 0, 1, 0, false, "12"},
      {"QWK", 0, 4, 0, true, "12"},
      {"no louvre type", 0, 0, 5, false, ""},
      {"QYK", 1, 0, 5, false, "0123"},
      {"QYK, linkage inside", 1, 0, 5, true, "123"},
      {"QYL, linkage inside", 1, 0, 6, true, "123"},
      {"QV", 1, 0, 7, true, "0123"},
      {"QM", 1, 0, 8, false, ""},
      {"QS", 1, 0, 9, false, "12"},
      {"no damper type", 1, 1, 0, false, ""},
  };
  for (const OfferCase& c : cases) {
    Select(c.group, c.louvre, c.damper).LinkageInside = c.inside;
    std::string offered;
    // Runs one past both ends of 0 to 5, so an offered -1 or 6 would also appear in the string.
    for (std::int32_t d = -1; d <= 6; ++d)
      if (AirDirectionAllowed(d)) offered += std::to_string(d);
    EXPECT_EQ(offered, c.directions) << c.what;
  }
}

struct MountingCase {
  const char* what;
  std::int32_t group, louvre, damper, direction;
  const char* mountings;
};

TEST_F(TypeDocumentsTest, MountingsOfTheSelection) {
  // The same damper offers different mountings depending on the direction: the QYK has all five at
  // 0 but loses 3 and 4 at 1, while the combination keeps 4 there. The last row leaves type 5 in
  // the damper slot to show that the louvre group ignores it.
  const MountingCase cases[] = {
      {"QYK, direction 0", 1, 0, 5, 0, "01234"},
      {"QYK, direction 1", 1, 0, 5, 1, "012"},
      {"QYL, direction 2", 1, 0, 6, 2, "012"},
      {"QM, direction 3", 1, 0, 8, 3, "01"},
      {"QV, direction 0", 1, 0, 7, 0, "01"},
      {"QS, direction 0", 1, 0, 9, 0, "01"},
      {"combination with QYK, direction 1", 2, 2, 5, 1, "0124"},
      {"combination with QM, direction 2", 2, 2, 8, 2, "0124"},
      {"combination, direction 4", 2, 2, 5, 4, "01"},
      {"louvre group, direction 0", 0, 2, 5, 0, "01"},
  };
  for (const MountingCase& c : cases) {
    Select(c.group, c.louvre, c.damper).AirDirection = c.direction;
    std::string offered;
    // 5 is the first number outside the table. MountingAllowed must refuse it without an error,
    // unlike the lookups of code and counts tested below.
    for (std::int32_t m = 0; m <= 5; ++m)
      if (MountingAllowed(m)) offered += std::to_string(m);
    EXPECT_EQ(offered, c.mountings) << c.what;
  }
}

TEST_F(TypeDocumentsTest, MountingCodesCountsAndTexts) {
  // The position in the array is the mounting number, as in the table under test.
  struct Row {
    const char* code;
    std::int32_t frames, flanges;
    const char* text;
  };
  const Row rows[] = {{"", 0, 0, "ohne Anbauteile"},
                      {"MR", 1, 0, "Montagerahmen"},
                      {"1GF", 0, 1, "ein Gegenflansch"},
                      {"2GF", 0, 2, "zwei Gegenflansche"},
                      {"MRGF", 1, 1, "Montagerahmen mit Gegenflansch"}};
  for (std::int32_t m = 0; m <= 4; ++m) {
    EXPECT_EQ(MountingCode(m), rows[m].code) << m;
    EXPECT_EQ(HasMountingFrame(m), rows[m].frames) << m;
    EXPECT_EQ(CounterFlangeCount(m), rows[m].flanges) << m;
    EXPECT_EQ(MountingText(m), rows[m].text) << m;
  }
  EXPECT_EQ(lvxtest::ErrorOf([] { MountingCode(5); }), 9);
  EXPECT_EQ(lvxtest::ErrorOf([] { HasMountingFrame(-1); }), 9);
  EXPECT_EQ(AirDirectionText(0), "Kanalanschluss auf beiden Seiten");
  EXPECT_EQ(AirDirectionText(3), "Überströmung");
  EXPECT_EQ(AirDirectionText(5), "Umluft, anströmend");
}

// Points the program folder at a temporary directory, so the searches see only the files a test
// writes. The directory is a member and therefore exists before SetUp and until after TearDown,
// which resets the program folder first.
class CatalogueFolder : public lvxtest::ModelTest {
 protected:
  void SetUp() override {
    lvxtest::ModelTest::SetUp();
    os::SetAppForTesting(dir.path(), "LVXDIM");
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    lvxtest::ModelTest::TearDown();
  }
  testsupport::TempDir dir{"lvxkat"};
};

TEST_F(CatalogueFolder, TheNewestDatedEditionWins) {
  dir.Write("KATALOG/QYK_2015_10.pdf");
  dir.Write("KATALOG/QYK_2017_03.pdf");
  // Sorts after the dated names because letters follow digits, but has no date and so must not
  // replace the 2017 edition.
  dir.Write("KATALOG/QYK_Info.pdf");
  EXPECT_EQ(FindCatalogFile("QYK"), "QYK_2017_03.pdf");
}

TEST_F(CatalogueFolder, AnUndatedFirstNameStaysWhenTheDatedOnesSortBeforeIt) {
  // The names are passed in directly to fix their order. "QYK_Info.pdf" comes first, and the dated
  // ones sort before it ('2' is less than 'I'), so neither replaces it.
  EXPECT_EQ(NewestCatalogName("QYK", {"QYK_Info.pdf", "QYK_2015_10.pdf", "QYK_2017_03.pdf"}), "QYK_Info.pdf");
  EXPECT_EQ(FindCatalogFile("QYK"), "") << "no KATALOG folder";
  dir.Write("KATALOG/QYL_Info.pdf");
  EXPECT_EQ(FindCatalogFile("QYK"), "") << "no file of the prefix";
}

TEST_F(CatalogueFolder, DocumentsOfTheTypes) {
  // Has to run before the first Write, which creates the KATALOG folder.
  EXPECT_EQ(HandbookFile(1), "") << "no KATALOG folder";
  dir.Write("KATALOG/LVXJAL_HB_2019_01.pdf");
  dir.Write("KATALOG/LVXJAL_HB_2021_06.pdf");
  dir.Write("KATALOG/QV_HB_2020_02.pdf");
  dir.Write("KATALOG/QV_ZUL_2020_02.pdf");
  dir.Write("KATALOG/HyR_QW_2018_05.pdf");
  dir.Write("KATALOG/HyR_QWK_2018_05.pdf");
  // Type 7 is left out because it has a handbook of its own, checked next.
  for (std::int32_t t : {1, 2, 3, 4, 5, 6, 8, 9}) EXPECT_EQ(HandbookFile(t), "LVXJAL_HB_2021_06.pdf") << t;
  EXPECT_EQ(HandbookFile(7), "QV_HB_2020_02.pdf");
  EXPECT_EQ(HandbookFile(0), "");
  EXPECT_EQ(HandbookFile(10), "");
  EXPECT_EQ(ApprovalFile(7), "QV_ZUL_2020_02.pdf");
  EXPECT_NE(ApprovalNumber(7), "");
  for (std::int32_t t : {0, 1, 5, 6, 8, 9}) {
    EXPECT_EQ(ApprovalFile(t), "") << t;
    EXPECT_EQ(ApprovalNumber(t), "") << t;
  }
  // "HyR_QW" also lists the QWK certificate, first by name; the dated QW
  // name replaces it.
  EXPECT_EQ(HygieneFile(2), "HyR_QW_2018_05.pdf");
  EXPECT_EQ(HygieneFile(4), "HyR_QWK_2018_05.pdf");
  EXPECT_EQ(HygieneFile(3), "") << "QW - E has no certificate";
  // Empty for another reason than type 3: type 1 does have a prefix, "HyR_W", but no file written
  // here starts with it.
  EXPECT_EQ(HygieneFile(1), "");
  EXPECT_EQ(HygieneFile(0), "");
}

TEST_F(CatalogueFolder, PicturesOfTheTypes) {
  const std::string images = os::AppPath() + "\\IMAGES\\";
  // Types 1 to 3 share one picture. The empty codes for 0 and 10 mean that the path is still
  // built, only without a picture name.
  const char* const codes[] = {"", "W", "W", "W", "QWK", "QYK", "QYL", "QV", "QM", "QS", ""};
  for (std::int32_t t = 0; t <= 10; ++t) EXPECT_EQ(TypeImage(t), images + codes[t] + ".JPG") << t;
}

}  // namespace
