#include "foundation/PriceValueMemo.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/modIniIO.h"
#include "testsupport/testutil.h"

namespace {

class PriceValueMemoTest : public ::testing::Test {
 protected:
  void TearDown() override {
    IniReload(a_);
    IniReload(b_);
  }
  testsupport::TempDir dir_;
  std::string a_ = dir_.Write("A.DAT", "[GLOBAL]\r\nFAKTOR=100\r\nLEER=\r\n[QN100]\r\n500=1 2 3\r\n");
  std::string b_ = dir_.Write("B.DAT", "[GLOBAL]\r\nFAKTOR=1\r\n");
};

// Values as the cache reads them, a missing key told from an empty one.
TEST_F(PriceValueMemoTest, ValuesAreTheCachesAndAMissingKeyIsNone) {
  PriceValueMemo memo;
  EXPECT_TRUE(memo.Check(a_));
  ASSERT_NE(memo.Find("GLOBAL", "FAKTOR"), nullptr);
  EXPECT_EQ(*memo.Find("GLOBAL", "FAKTOR"), "100");
  EXPECT_EQ(*memo.Find("global", "faktor"), "100");
  ASSERT_NE(memo.Find("GLOBAL", "LEER"), nullptr);
  EXPECT_EQ(*memo.Find("GLOBAL", "LEER"), "");
  EXPECT_EQ(memo.Find("GLOBAL", "NICHT"), nullptr);
  EXPECT_EQ(memo.Find("NICHT", "FAKTOR"), nullptr);
  EXPECT_EQ(*memo.Find("QN100", "500"), "1 2 3");
  EXPECT_FALSE(memo.Check(a_)) << "nothing changed: the values are kept";
}

// A change of the cached contents, or another list, empties the memo: no
// value of before is given for it.
TEST_F(PriceValueMemoTest, AChangedOrAnotherListIsReadAfresh) {
  PriceValueMemo memo;
  memo.Check(a_);
  EXPECT_EQ(*memo.Find("GLOBAL", "FAKTOR"), "100");
  EXPECT_EQ(memo.Find("GLOBAL", "NEU"), nullptr);
  IniPutValue("GLOBAL", "FAKTOR", "50", a_);
  IniPutValue("GLOBAL", "NEU", "1", a_);
  EXPECT_TRUE(memo.Check(a_));
  EXPECT_EQ(*memo.Find("GLOBAL", "FAKTOR"), "50");
  EXPECT_EQ(*memo.Find("GLOBAL", "NEU"), "1");
  EXPECT_TRUE(memo.Check(b_));
  EXPECT_EQ(*memo.Find("GLOBAL", "FAKTOR"), "1");
  EXPECT_EQ(memo.Find("QN100", "500"), nullptr);
  IniReload(a_);  // read again: the same bytes, but a new state of the cache
  EXPECT_TRUE(memo.Check(a_));
  EXPECT_EQ(*memo.Find("GLOBAL", "FAKTOR"), "100");
}

}  // namespace
