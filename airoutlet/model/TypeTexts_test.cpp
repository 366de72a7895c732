// Size captions, variant letters, pictures and the finish and option rules.
#include "airoutlet/model/TypeTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/model_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/os.h"

namespace {

using modeltest::ErrorOf;

TEST(TypeTextsTest, SizeCaptions) {
  struct Case {
    std::int16_t id, size, variant, plain;
    const char* caption;
  };
  // Pairs of rows isolate one argument: type 2 at size 0 with and without `plain`, and type 4 at
  // size 5 with variants 2 and 3, where the caption grows from "500" to "500 / Ø248".
  const Case cases[] = {
      {15, 0, 0, 0, "100"},          {15, 6, 8, 0, "355"},
      {6, 2, 0, 0, "500"},           {14, 3, 3, 0, "600"},
      {9, 4, 0, 0, "800"},           {11, 0, 0, 0, "325( 8)"},
      {12, 3, 1, 0, "500(24)"},      {11, 8, 0, 0, "800(64)"},
      {2, 0, 0, 0, "A 400 / Ø178"},  {2, 0, 0, -1, "400 / Ø178"},
      {2, 4, 0, -1, "325 / Ø158"},   {3, 5, 2, -1, "800 / Ø353"},
      {3, 6, 0, 0, "A 325 / Ø158"},  {4, 5, 2, 0, "500"},
      {4, 5, 3, 0, "500 / Ø248"},    {5, 11, 6, -1, "600 / Ø312"},
      {1, 0, 0, 0, ""},              {16, 0, 0, 0, ""},
      {15, 7, 0, 0, ""},             {6, 5, 0, 0, ""},  // past the captions
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SizeText(c.id, c.size, c.variant, c.plain), c.caption)
        << c.id << " size " << c.size << " variant " << c.variant;
  }
  // The lower end behaves differently from the upper one: past the captions the result is empty,
  // below 0 an error is raised.
  EXPECT_EQ(ErrorOf([] { SizeText(6, -1, 0, 0); }), vb::errSubscript);
}

TEST(TypeTextsTest, VariantLetters) {
  struct Case {
    std::int16_t id;
    std::vector<std::string> letters;  // by variant index from 0
  };
  // Several lists run past the last named variant on purpose. Types 15 and 4 then give an empty
  // text, while type 3 gives "" at index 6 but "D" at index 7, because the odd index still adds
  // its letter.
  const std::vector<Case> cases = {
      {15, {"", "L", "R", "RK", "K", "KD", "F", "FD", "K4", ""}},
      {14, {"K1", "K2", "K3", "W"}},
      {6, {"K1", "K2", "K3"}},
      {13, {"K1", "K2", "K3", "W"}},
      {10, {"R1", "R3"}},
      {8, {"R1", "R3"}},
      {3, {"K", "KD", "F", "FD", "S", "SD", "", "D"}},
      {4, {"O", "M", "L", "K0", "KD", "KL", "KLD", ""}},
      {1, {"", ""}},
      {16, {""}},
  };
  for (const Case& c : cases) {
    for (std::size_t v = 0; v < c.letters.size(); ++v) {
      EXPECT_EQ(VariantText(c.id, static_cast<std::int16_t>(v)), c.letters[v]) << c.id << " " << v;
    }
  }
}

class TypeImageTest : public ::testing::Test {
 protected:
  // A fixed application path makes the expected picture names independent of where the test runs.
  void SetUp() override { os::SetAppForTesting("/opt/suite", "ARX_DIM"); }
  // The path lives outside the fixture object, so it is cleared here to keep it from reaching
  // later tests.
  void TearDown() override { os::SetAppForTesting("", ""); }
};

TEST_F(TypeImageTest, PictureNames) {
  struct Case {
    std::int16_t id, variant, grid, round, kind;
    const char* base;  // "" for no picture
  };
  // Type 15 at kind 0 is decided by shape and grid: round gives XAR, a grid above 0 gives XAG,
  // neither gives XAQ. The type 10 row sets the round flag as well, to show that other types
  // ignore it.
  const Case cases[] = {
      {6, 1, 0, 0, 1, "XFQ_K2"}, {6, 1, 0, 0, 0, "XFQ"},     {10, 1, 0, -1, 1, "XCR0_R3"},
      {15, 0, 0, -1, 0, "XAR"},  {15, 0, 600, 0, 0, "XAG"},  {15, 0, 0, 0, 0, "XAQ"},
      {15, 1, 0, 0, 1, ""},      {15, 2, 0, 0, 1, "XAR_R"},  {15, 3, 0, 0, 1, "XAR_RK"},
      {15, 5, 0, 0, 1, "XAR_KD"}, {15, 6, 0, 0, 1, "XAR_FD"}, {15, 8, 0, 0, 1, "XAR_K4"},
      {6, 0, 0, 0, 2, ""},       {15, 0, 0, 0, -1, ""},
  };
  for (const Case& c : cases) {
    // The forward slash comes from the path set in SetUp, the backslashes from the code under
    // test, which joins the parts without converting them.
    const std::string expected =
        *c.base ? std::string("/opt/suite\\IMAGES\\") + c.base + ".JPG" : std::string();
    EXPECT_EQ(TypeImageFile(c.id, c.variant, c.grid, c.round, c.kind), expected)
        << c.id << " variant " << c.variant << " kind " << c.kind;
  }
}

TEST(TypeTextsTest, OptionRules) {
  // The loop covers all nine variants of type 15, so the change from allowed to not allowed is
  // checked exactly between 3 and 4.
  for (std::int16_t v = 0; v <= 8; ++v) EXPECT_EQ(OptionAllowed(15, v), v <= 3 ? -1 : 0) << v;
  for (std::int16_t v = 0; v <= 3; ++v) EXPECT_EQ(OptionAllowed(14, v), v != 3 ? -1 : 0) << v;
  EXPECT_EQ(OptionAllowed(6, 2), -1);

  // Front finishes offered in the box order 1, 8, 3, 4, 5, 6, 7.
  auto offered = [](std::int16_t supply, std::int16_t filter) {
    std::string s;
    // The codes are joined in this order, so one string comparison covers both which kinds are
    // offered and which are not. Kinds 4 and 7 are tried too and must never show up.
    for (std::int32_t kind : {1, 8, 3, 4, 5, 6, 7}) {
      if (FrontOptionAllowed(kind, supply, filter)) s += FrontKindCode(kind) + " ";
    }
    return s;
  };
  EXPECT_EQ(offered(-1, 2), "S1 S5 S3 FL FS ");
  // Same supply air as the line above, but filter 4 removes S5 and S3.
  EXPECT_EQ(offered(-1, 4), "S1 FL FS ");
  // Here the filter is not 4, so the missing S5 and S3 are due to extract air alone.
  EXPECT_EQ(offered(0, 1), "S1 FL FS ");
  // Kinds outside 1 to 8 are simply not offered; unlike FrontKindCode, the rule raises no error
  // for them.
  EXPECT_EQ(FrontOptionAllowed(9, -1, 1), 0);
  EXPECT_EQ(FrontOptionAllowed(0, -1, 1), 0);
}

TEST(TypeTextsTest, FrontKindCodesAndTexts) {
  const char* codes[] = {"S1", "S2", "S3", "S4", "FL", "FS", "R_", "S5"};
  // Kinds count from 1 and the array from 0, hence the shift by one.
  for (std::int32_t kind = 1; kind <= 8; ++kind) EXPECT_EQ(FrontKindCode(kind), codes[kind - 1]);
  EXPECT_EQ(ErrorOf([] { FrontKindCode(0); }), vb::errSubscript);
  EXPECT_EQ(ErrorOf([] { FrontKindCode(9); }), vb::errSubscript);

  // Loads the German texts from the test data, on which the expected strings below depend.
  SetLanguage("de", TESTDATA_DIR "/ARX_DIM.LNG");
  EXPECT_EQ(FrontOptionText(1), "Standard weiß");
  EXPECT_EQ(FrontOptionText(8), "Sonderfarbe");
  EXPECT_EQ(FrontOptionText(7), "fpl_R_");  // no text: the key
  // A tip can span several lines: the result holds a real line break and a tab.
  EXPECT_EQ(FrontOptionTip(5), "Zeile 1\r\nZeile 2\tEnde");
  EXPECT_EQ(FrontOptionTip(6), "TLT_FS");
  // Resets the language, which is shared by the whole program, so that later tests do not depend
  // on this one.
  SetLanguage("", "");
}

TEST(TypeTextsTest, CodesReadBackFromTheOrderCode) {
  struct FrontCase {
    const char* text;
    std::int32_t kind;
  };
  // The rows mark the limits of the comparison. "S3x" counts because only two characters are
  // looked at, "00" does not because "0" must be the entire text, and "r" fails because case
  // matters.
  const FrontCase front[] = {{"R", 7},   {"RAL9010", 7}, {"S2", 2},  {"S3x", 3}, {"S4", 4},
                             {"FL", 5},  {"FS", 6},      {"0", 1},   {"S1", 0},  {"ST", 0},
                             {"", 0},    {"00", 0},      {"r", 0}};
  for (const FrontCase& c : front) EXPECT_EQ(FrontOptionCode(c.text), c.kind) << c.text;

  EXPECT_EQ(OptionPrefixKind("KL9010"), 2);
  EXPECT_EQ(OptionPrefixKind("SK"), 1);
  EXPECT_EQ(OptionPrefixKind("VK"), 0);
  // A single K is shorter than the two characters compared, so it must not pass for KL.
  EXPECT_EQ(OptionPrefixKind("K"), 0);
}

TEST(TypeTextsTest, FinishMappings) {
  struct MapCase {
    std::int32_t kind, kept, mapped;
  };
  // The second column is expected when the kind is kept, the third when it is mapped; kinds 2, 5
  // and 6 are the rows where the two differ.
  const MapCase maps[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 3}, {5, 5, 8},
                          {6, 6, 3}, {7, 7, 7}, {8, 8, 8}};
  for (const MapCase& c : maps) {
    EXPECT_EQ(MapFrontKind(c.kind, -1), c.kept) << c.kind;
    EXPECT_EQ(MapFrontKind(c.kind, 0), c.mapped) << c.kind;
  }

  struct PriceCase {
    std::int32_t kind;
    std::int16_t supply, id;
    std::int32_t column;
  };
  // Kind 8 appears with three results: 3 for supply and 4 for extract air on types 9 and 10, and 5
  // on type 6. Kind 7 gives 7 on type 14 but 1 on types 6 and 9.
  const PriceCase prices[] = {
      {7, -1, 6, 1},  {7, -1, 14, 7}, {8, -1, 9, 3}, {8, 0, 10, 4}, {8, -1, 6, 5},
      {2, 0, 6, 1},   {3, 0, 6, 6},   {4, -1, 15, 6}, {1, 0, 6, 1}, {5, 0, 6, 5},
      {2, -1, 9, 2},  {3, 0, 10, 3},  {7, 0, 9, 1},  {6, -1, 9, 6},
  };
  for (const PriceCase& c : prices) {
    EXPECT_EQ(PriceColumn(c.kind, c.supply, c.id), c.column) << c.kind << " " << c.id;
  }

  EXPECT_EQ(RallOptionApplies(5, -1, 9), -1);
  // Supply is 1 here and -1 in the line above, as any nonzero flag must count.
  EXPECT_EQ(RallOptionApplies(6, 1, 10), -1);
  EXPECT_EQ(RallOptionApplies(5, 0, 9), 0);
  EXPECT_EQ(RallOptionApplies(5, -1, 11), 0);
  EXPECT_EQ(RallOptionApplies(1, -1, 9), 0);

  EXPECT_EQ(RalZOptionApplies(3, 15), -1);
  // Type 2 lies outside 6 to 14 and still gets a yes, because class 4 does not look at the type;
  // the class 6 checks that follow test both ends of that range.
  EXPECT_EQ(RalZOptionApplies(4, 2), -1);
  EXPECT_EQ(RalZOptionApplies(6, 6), -1);
  EXPECT_EQ(RalZOptionApplies(6, 14), -1);
  EXPECT_EQ(RalZOptionApplies(6, 15), 0);
  EXPECT_EQ(RalZOptionApplies(5, 6), 0);
}

TEST(TypeTextsTest, TypeListAndGroup) {
  EXPECT_EQ(TypeIdFromListIndex(1), 15);
  for (std::int16_t i = 2; i <= 14; ++i) EXPECT_EQ(TypeIdFromListIndex(i), i);
  EXPECT_EQ(TypeIdFromListIndex(15), 1);
  EXPECT_EQ(TypeIdFromListIndex(0), 0);
  EXPECT_EQ(TypeIdFromListIndex(16), 0);
  // The last list entry leads to id 1, for which the catalogue has only a placeholder code.
  EXPECT_EQ(TypeCode(TypeIdFromListIndex(15)), "???");
  // Runs from 0 to 16, so ids on both sides of the group from 9 to 13 are checked as well as its
  // members.
  for (std::int16_t id = 0; id <= 16; ++id) {
    EXPECT_EQ(IsTypeGroupX(id), id >= 9 && id <= 13 ? -1 : 0) << id;
  }
}

}  // namespace
