// The type catalogue: codes, families and their menu texts, the product
// documents of the KATALOG folder, old type ids, input ranges and the
// shape filter.
#include "airoutlet/model/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airoutlet/model/model_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/os.h"

namespace {

class TypeCatalogueTest : public modeltest::ModelTest {};

TEST_F(TypeCatalogueTest, TypeCodes) {
  const char* codes[] = {"XB",   "XC",   "XHQ",  "XJQ",  "XFQ", "XBQ0", "XBR0",
                         "XCQ0", "XCR0", "XEQ0", "XER0", "XEQ1", "XGQ", "XA2"};
  for (std::int16_t id = 2; id <= 15; ++id) EXPECT_EQ(TypeCode(id), codes[id - 2]) << id;
  // Ids 1 and 16 lie directly beside the table, where a wrong bound would read outside it.
  for (std::int16_t id : {1, 16, 0, -3}) EXPECT_EQ(TypeCode(id), "???") << id;
}

TEST_F(TypeCatalogueTest, FamilyMenuTextFromTheLanguageFile) {
  SetLanguage("de", TESTDATA_DIR "/ARX_DIM.LNG");
  EXPECT_EQ(FamilyMenuText(2), "Schlitzauslässe");
  EXPECT_EQ(FamilyMenuText(7), "Schlitzauslässe");  // same family XB
  EXPECT_EQ(FamilyMenuText(14), "GitterQuadrat");     // every "&" removed
  EXPECT_EQ(FamilyMenuText(6), "mnuXF");              // no text: the key
  EXPECT_EQ(FamilyMenuText(15), "mnuXA");
  // Two ways to the same answer: 4 and 5 have a row with an empty family, while 1 and 16 have no
  // row.
  for (std::int16_t id : {1, 4, 5, 16}) EXPECT_EQ(FamilyMenuText(id), "???") << id;
  // The language is global state, so it is reset to keep the loaded texts out of later tests.
  SetLanguage("", "");
}

TEST_F(TypeCatalogueTest, OldTypeIds) {
  for (std::int16_t id = 1; id <= 5; ++id) EXPECT_EQ(IsOldTypeId(id), -1) << id;
  for (std::int16_t id : {0, 6, 15}) EXPECT_EQ(IsOldTypeId(id), 0) << id;

  struct Case {
    std::int16_t id, square, round;
  };
  // The columns are the old id and its result without and with RoundShape. Just 2 and 3 depend on
  // the shape; 6, 15 and 0 are not old ids and come back as they are.
  const Case cases[] = {{1, 15, 15}, {2, 7, 8}, {3, 9, 10}, {4, 14, 14},
                        {5, 14, 14}, {6, 6, 6}, {15, 15, 15}, {0, 0, 0}};
  for (const Case& c : cases) {
    OutletOptions.RoundShape = 0;
    EXPECT_EQ(ConvertOldTypeId(c.id), c.square) << c.id;
    OutletOptions.RoundShape = -1;
    EXPECT_EQ(ConvertOldTypeId(c.id), c.round) << c.id;
  }
}

TEST_F(TypeCatalogueTest, InputRangeDefaults) {
  struct Case {
    std::int16_t id, field;
    double min, max;  // -7 / -7: left unchanged
  };
  const Case cases[] = {
      {14, 1, 1.5, 10},  {6, 2, 0.5, 5},    {14, 3, 1.5, 10}, {15, 4, 0.5, 4},
      {9, 5, 0.6, 2.1},  {15, 6, 40, 1920}, {14, 6, 45, 2200}, {6, 6, 75, 1400},
      {8, 6, 25, 2500},  {10, 6, 30, 2400}, {11, 6, 80, 2300}, {13, 6, 25, 2200},
      {4, 6, -7, -7},    {7, 8, 0.05, 0.6}, {15, 10, 10, 200}, {6, 10, 5, 150},
      {14, 10, 5, 150},  {5, 10, -7, -7},   {12, 11, 20, 60},  {12, 12, 20, 55},
      {12, 13, 0, 12},   {12, 14, 0, 999},  {4, 15, 1, 50},    {14, 15, 1, 50},
      {6, 15, 1, 65},    {15, 15, 6, 95},   {6, 0, -7, -7},    {6, 16, -7, -7},
  };
  for (const Case& c : cases) {
    // No limit in the table is negative, so a -7 that survives proves that the function wrote
    // nothing.
    double lo = -7, hi = -7;
    InputRangeDefaults(c.id, c.field, lo, hi);
    EXPECT_EQ(lo, c.min) << c.id << " field " << c.field;
    EXPECT_EQ(hi, c.max) << c.id << " field " << c.field;
  }
}

// The ids a shape filter value offers, as the main window derives the
// three flags from it.
std::vector<int> Offered(int filter, std::int16_t grid) {
  std::vector<int> ids;
  for (std::int16_t id = 0; id <= 16; ++id) {
    // Filter 4 is the one value that clears notFilter4. Filters 0 and 2 give the same flags,
    // neither round nor filter3, and so both offer the square types. Filter 3 becomes 0, -1, -1.
    if (TypeMatchesShape(id, grid, filter == 1 ? -1 : 0, filter != 4 ? -1 : 0,
                         filter == 3 ? -1 : 0)) {
      ids.push_back(id);
    }
  }
  return ids;
}

TEST_F(TypeCatalogueTest, ShapeFilter) {
  struct Case {
    int filter;
    std::int16_t grid;
    std::vector<int> ids;
  };
  // 800 is the first grid size that counts as large: the round filter then loses 8 and 15 and
  // keeps 10 and 12. Filter 4 has nothing but id 14, which needs a small grid, so its list becomes
  // empty.
  const std::vector<Case> cases = {
      {1, 0, {8, 10, 12, 15}}, {1, 625, {8, 10, 12, 15}}, {1, 800, {10, 12}},
      {2, 0, {7, 9, 11, 15}},  {0, 600, {7, 9, 11, 15}},  {2, 825, {9, 11}},
      {3, 0, {6, 13}},         {3, 800, {13}},            {4, 625, {14}},
      {4, 800, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Offered(c.filter, c.grid), c.ids) << c.filter << " " << c.grid;
  }
}

// Makes a temporary directory the program folder, so that the KATALOG folder below it holds just
// the documents a test creates. The test framework builds a new fixture for each test, so no files
// carry over.
class CatalogueFileTest : public TypeCatalogueTest {
 protected:
  void SetUp() override {
    TypeCatalogueTest::SetUp();
    os::SetAppForTesting(dir_.path(), "ARX_DIM");
  }
  void TearDown() override {
    // The program path is global and would otherwise still name this test's directory in later
    // tests.
    os::SetAppForTesting("", "");
    TypeCatalogueTest::TearDown();
  }
  void Documents(const std::vector<std::string>& names) {
    for (const auto& n : names) dir_.Touch("KATALOG/" + n);
  }
  modeltest::TempDir dir_;
};

TEST_F(CatalogueFileTest, NoFolderOrNoMatch) {
  // At this point KATALOG does not exist yet; a missing folder must give an empty answer and not
  // an error.
  EXPECT_EQ(CatalogueFile("XFQ_HB"), "");
  Documents({"XGQ_HB.pdf", "readme.txt"});
  EXPECT_EQ(CatalogueFile("XFQ_HB"), "");
  EXPECT_EQ(HandbookFile(6), "");
}

TEST_F(CatalogueFileTest, TheGreatestEditionWins) {
  // The plain name is 10 characters long and each edition 18, so the editions compete by text:
  // 2021_03 beats 2020_12 and 2019_01.
  Documents({"XFQ_HB.pdf", "XFQ_HB_2019_01.pdf", "XFQ_HB_2021_03.pdf", "XFQ_HB_2020_12.pdf"});
  EXPECT_EQ(CatalogueFile("XFQ_HB"), "XFQ_HB_2021_03.pdf");
  EXPECT_EQ(HandbookFile(6), "XFQ_HB_2021_03.pdf");
}

// "_" compares greater than ".", so the plain name found first gives way.
TEST_F(CatalogueFileTest, PlainNameFoundFirstGivesWayToAnEdition) {
  Documents({"XGQ_HB.pdf", "XGQ_HB_2019_01.pdf"});
  EXPECT_EQ(CatalogueFile("XGQ_HB"), "XGQ_HB_2019_01.pdf");
}

TEST_F(CatalogueFileTest, NamesOfAnotherFormKeepTheFirstFound) {
  // After the 6 characters of the prefix, an edition needs "_" at position 12 and a length of 18.
  // "XA2_HB_neu_2022.pdf" has "2" there and "XA2_HB_x2019_01.pdf" has "9", and both are 19 long,
  // so the first match stays.
  Documents({"XA2_HB_a.pdf", "XA2_HB_neu_2022.pdf", "XA2_HB_x2019_01.pdf"});
  EXPECT_EQ(CatalogueFile("XA2_HB"), "XA2_HB_a.pdf");
  EXPECT_EQ(HandbookFile(15), "XA2_HB_a.pdf");
}

TEST_F(CatalogueFileTest, MatchingIgnoresCase) {
  Documents({"xfq_hb_2019_01.PDF"});
  // The name comes back in the spelling on disk, not in that of the prefix.
  EXPECT_EQ(CatalogueFile("XFQ_HB"), "xfq_hb_2019_01.PDF");
}

TEST_F(CatalogueFileTest, HandbookAndHygieneCodes) {
  Documents({"XB_HB.pdf", "XE_HB.pdf", "XA2_HB.pdf", "HyR_XB_XC_2019_01.pdf", "HyR_XA_.pdf",
             "HyR_XFQ_XGQ_.pdf"});
  EXPECT_EQ(HandbookFile(2), "XB_HB.pdf");
  EXPECT_EQ(HandbookFile(7), "");  // family XB, but no handbook of its own
  EXPECT_EQ(HandbookFile(11), "XE_HB.pdf");
  EXPECT_EQ(HandbookFile(15), "XA2_HB.pdf");
  EXPECT_EQ(HandbookFile(1), "");
  // One hygiene document may name several families.
  EXPECT_EQ(HygieneFile(2), "HyR_XB_XC_2019_01.pdf");
  EXPECT_EQ(HygieneFile(3), "HyR_XB_XC_2019_01.pdf");
  EXPECT_EQ(HygieneFile(6), "HyR_XFQ_XGQ_.pdf");
  EXPECT_EQ(HygieneFile(14), "HyR_XFQ_XGQ_.pdf");
  EXPECT_EQ(HygieneFile(15), "HyR_XA_.pdf");
  // Id 11 has a hygiene code but no matching document here, whereas id 9 has no code and returns
  // before the folder is searched.
  EXPECT_EQ(HygieneFile(11), "");
  EXPECT_EQ(HygieneFile(9), "");
}

// One listing for many questions gives each the answer of its own listing;
// a document added meanwhile counts once the listing is gone.
TEST_F(CatalogueFileTest, OneListingAnswersAsAListingPerQuestion) {
  Documents({"XB_HB.pdf", "xfq_hb_2019_01.PDF", "XFQ_HB_2021_03.pdf", "XGQ_HB.pdf", "XGQ_HB_2019_01.pdf",
             "XA2_HB_a.pdf", "XA2_HB_neu_2022.pdf", "HyR_XB_XC_2019_01.pdf", "HyR_XFQ_XGQ_.pdf", "readme.txt",
             "XE_HB.txt"});
  const std::vector<std::string> prefixes = {"XB_HB", "XFQ_HB", "XGQ_HB", "XA2_HB", "XE_HB", "HyR_*XC_",
                                             "HyR_*XGQ_", "HyR_*XA_", "readme", ""};
  std::vector<std::string> each;
  // These answers come from a separate listing per prefix and serve as the reference for the
  // shared one.
  for (const std::string& p : prefixes) each.push_back(CatalogueFile(p));
  EXPECT_EQ(each[0], "XB_HB.pdf");
  EXPECT_EQ(each[5], "HyR_XB_XC_2019_01.pdf");
  {
    // The inner block limits the life of the listing: its end runs the destructor, and questions
    // after it read the folder again.
    const CatalogueFolderListed listed;
    std::vector<std::string> once;
    for (const std::string& p : prefixes) once.push_back(CatalogueFile(p));
    EXPECT_EQ(once, each);
    Documents({"XE_HB.pdf"});
    // Until now there was just "XE_HB.txt", which is not a PDF. The new file is on disk, but the
    // shared listing was made before it.
    EXPECT_EQ(CatalogueFile("XE_HB"), "");
  }
  EXPECT_EQ(CatalogueFile("XE_HB"), "XE_HB.pdf");
}

}  // namespace
