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

// Many values at once: each is found as its own, before and after the memo
// made room for more, and the values found first stay where they were.
TEST_F(PriceValueMemoTest, ManyValuesKeepTheirPlaces) {
  std::string text = "[GLOBAL]\r\n";
  for (int i = 0; i < 300; ++i) text += "K" + std::to_string(i) + "=" + std::to_string(i * 7) + "\r\n";
  const std::string list = dir_.Write("MANY.DAT", text);
  PriceValueMemo memo;
  ASSERT_TRUE(memo.Check(list));
  const PriceValueMemo::Entry& first = memo.FindEntry("GLOBAL", "K0");
  first.tag = 5;
  const std::string* value = &first.value;
  for (int i = 0; i < 300; ++i) {
    const std::string* v = memo.Find("GLOBAL", "K" + std::to_string(i));
    ASSERT_NE(v, nullptr) << i;
    EXPECT_EQ(*v, std::to_string(i * 7));
    EXPECT_EQ(memo.Find("GLOBAL", "X" + std::to_string(i)), nullptr) << i;
  }
  EXPECT_EQ(&memo.FindEntry("GLOBAL", "K0"), &first);
  EXPECT_EQ(&memo.FindEntry("GLOBAL", "K0").value, value);
  EXPECT_EQ(memo.FindEntry("GLOBAL", "K0").tag, 5);
  // A section and a key that join to the same text are two names.
  EXPECT_EQ(memo.Find("GLOBALK", "1"), nullptr);
  IniReload(list);
  ASSERT_TRUE(memo.Check(list));
  EXPECT_EQ(memo.FindEntry("GLOBAL", "K0").tag, -1) << "the caller's marks go with the memo";
}

}  // namespace
