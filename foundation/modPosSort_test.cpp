#include "foundation/modPosSort.h"

#include <gtest/gtest.h>

#include "foundation/modProfile.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::TempDir;

// A project with sections of several programs, one [ABOUT] and a free
// text section without a position.
std::string Project(const std::string& sortTyp, const std::vector<std::string>& positions) {
  std::string text = "[ABOUT]\r\nPRO-NR=4711\r\n";
  if (!sortTyp.empty()) text += "SortTyp=" + sortTyp + "\r\n";
  int n = 0;
  for (const std::string& p : positions) {
    ++n;
    text += "[S" + std::to_string(n) + "]\r\n";
    const size_t bar = p.find('|');
    text += "Position=" + p.substr(0, bar) + "\r\n";
    if (bar != std::string::npos) text += "SORT=" + p.substr(bar + 1) + "\r\n";
  }
  text += "[S1T1]\r\nT0=|free text\r\n";
  return text;
}

struct SortFixture : ::testing::Test {
  TempDir dir;
  void SetUp() override { gSortPositions = true; PosFilter.clear(); }
  void TearDown() override { gSortPositions = true; PosFilter.clear(); }
  std::string Write(const std::string& text) { return dir.Write("P.VYD", text); }
};

TEST_F(SortFixture, WidthsAndKeysOfTwoDepthsOfNumbers) {
  const std::string f = Write(Project("", {"01.001^N", "01.02.003^E", "2^A"}));
  CalcPosWidths(f);
  EXPECT_EQ(LevelWidths, (std::array<int, 6>{2, 2, 0, 0, 0, 3}));
  EXPECT_EQ(PosSortKey("01.001^N"), "01000011");
  EXPECT_EQ(PosSortKey("01.02.003^E"), "01020034");
  EXPECT_EQ(PosSortKey("01.001"), "01000011");  // no kind counts as N
  EXPECT_EQ(PosSortKey("01.001^a"), "01000013");
  EXPECT_EQ(PosSortKey("01.001^X"), "01000010");
  EXPECT_EQ(PosSortKey("1^N"), "00000011");  // a short number fills the levels in front
  EXPECT_EQ(PosSortKey(""), "");
}

TEST_F(SortFixture, TheFilterTextBecomesKeyPrefixesAndRanges) {
  const std::string f = Write(Project("", {"01.001^N", "02.003^N"}));
  struct Case { const char* text; const char* normalised; };
  for (const Case& c : {Case{"01.001-01.005,02.003", "01001-01005,02003"},
                        Case{"-01.005", "-01005"}, Case{"01.005-", "01005-"}, Case{"-", "-"},
                        Case{",02.003", ",02003"}, Case{"1", "00001"}, Case{"", ""}}) {
    SetPosFilter(c.text, f);
    EXPECT_EQ(PosFilter, c.normalised) << c.text;
  }
}

TEST_F(SortFixture, TheFilterKeepsPositionsInRangeInFileOrder) {
  const std::string f =
      Write(Project("", {"01.004^N", "01.001^N", "01.005^E", "01.006^N", "02.003^A"}));
  const std::string all = ProfileSectionNames(f);
  struct Case { const char* filter; const char* kept; };
  for (const Case& c : {
           Case{"", "S1\r\nS2\r\nS3\r\nS4\r\nS5"},
           Case{"-01.005", "S1\r\nS2\r\nS3"},
           Case{"01.005-", "S3\r\nS4\r\nS5"},
           Case{"-", "S1\r\nS2\r\nS3\r\nS4\r\nS5"},
           Case{"01.001-01.004,02.003", "S1\r\nS2\r\nS5"},
           Case{",x", "S1\r\nS2\r\nS3\r\nS4\r\nS5"},
           Case{"01", ""},  // a part of a number stands for 00.001
           Case{"01.006", "S4"},
       }) {
    SetPosFilter(c.filter, f);
    EXPECT_EQ(FilterSections(all, f), c.kept) << c.filter;
  }
}

TEST_F(SortFixture, ByNumberEqualKeysComeOutInReverseFileOrder) {
  const std::string f = Write(Project("", {"01.002^N", "01.001^E", "01.001^N", "01.002^N",
                                           "01.001^X", "01.001^N"}));
  SetPosFilter("", f);
  // Key order: X (0) before N (1) before E (4); the two 01.001 N and the two
  // 01.002 N each in reverse file order.
  EXPECT_EQ(ExportSections(f), "S5\r\nS6\r\nS3\r\nS2\r\nS4\r\nS1");
  gSortPositions = false;
  EXPECT_EQ(ExportSections(f), "S1\r\nS2\r\nS3\r\nS4\r\nS5\r\nS6");
}

TEST_F(SortFixture, FreeNumberingSortsBySortValue) {
  const std::string f =
      Write(Project("FREI", {"01.001^N|3", "01.002^N|1", "01.003^N|12", "01.004^N|1", "01.005^N|"}));
  SetPosFilter("", f);
  // 8-digit keys: "" < 00000001 (S4, S2 reversed) < 00000003 < 00000012.
  EXPECT_EQ(ExportSections(f), "S5\r\nS4\r\nS2\r\nS1\r\nS3");
  EXPECT_EQ(SortValueKey("12"), "00000012");
  EXPECT_EQ(SortValueKey("x1"), "x1");
  EXPECT_EQ(SortValueKey(""), "");
}

TEST_F(SortFixture, AnyOtherSortTypeThanGaebSortsBySortValue) {
  const std::string f = Write(Project("gaeb", {"01.001^N|2", "01.002^N|1"}));
  SetPosFilter("", f);
  EXPECT_EQ(ExportSections(f), "S2\r\nS1");
}

TEST_F(SortFixture, SortedInputStaysAndAnUnreadableProjectGivesNothing) {
  const std::string f = Write(Project("", {"01.001^N", "01.002^N", "01.003^N"}));
  SetPosFilter("", f);
  EXPECT_EQ(ExportSections(f), "S1\r\nS2\r\nS3");
  EXPECT_EQ(ExportSections(dir / "missing.VYD"), "");
}

// A key is a read of the project file: each is read once, whatever the
// number of passes, and equal keys still come out in reverse order.
TEST(SortByKeys, EachKeyIsAskedForOnce) {
  struct Case {
    std::vector<std::string> names, sorted;
  } cases[] = {{{"c", "a", "b"}, {"a", "b", "c"}},
               {{"b1", "a", "b2", "c", "a2"}, {"a", "a2", "b1", "b2", "c"}},
               {{"d", "c", "b", "a"}, {"a", "b", "c", "d"}}};
  for (const Case& c : cases) {
    int asked = 0;
    const auto sorted = SortByKeys(c.names, [&](const std::string& n) {
      ++asked;
      return n;
    });
    EXPECT_EQ(sorted, c.sorted);
    EXPECT_EQ(asked, static_cast<int>(c.names.size()));
  }
  // Ties: the keys of B1 and B2 are equal, B2 comes first.
  const auto tied = SortByKeys({"B1", "A", "B2"}, [](const std::string& n) { return n.substr(0, 1); });
  EXPECT_EQ(tied, (std::vector<std::string>{"A", "B2", "B1"}));
}

// The sort as the tool had it for years, kept as the measure of the order:
// pass by pass the greatest key (the first of equal ones) is taken out,
// until the rest stands in strictly ascending order; the taken ones follow
// the rest, the one taken last first.
std::vector<std::string> SelectionSortByKeys(std::vector<std::string> names,
                                             const std::function<std::string(const std::string&)>& keyOf) {
  std::vector<std::string> keys;
  for (const std::string& name : names) keys.push_back(keyOf(name));
  std::vector<std::string> sorted;
  for (;;) {
    bool ascending = true;
    size_t greatest = 0;
    for (size_t i = 1; i < keys.size(); ++i) {
      if (!(keys[i - 1] < keys[i])) ascending = false;
      if (keys[i] > keys[greatest]) greatest = i;
    }
    if (ascending) break;
    sorted.push_back(std::move(names[greatest]));
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(greatest));
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(greatest));
  }
  names.insert(names.end(), sorted.rbegin(), sorted.rend());
  return names;
}

// Names "<key>#<place>": the key is what stands before the "#", so lists
// with repeated keys show where each of the equal ones ends up.
std::string KeyOfTagged(const std::string& name) { return name.substr(0, name.find('#')); }

std::vector<std::string> Tagged(const std::vector<std::string>& keys) {
  std::vector<std::string> names;
  for (size_t i = 0; i < keys.size(); ++i) names.push_back(keys[i] + "#" + std::to_string(i));
  return names;
}

TEST(SortByKeys, GivesTheOrderOfTheSelectionSortForRepeatedKeys) {
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"a"},
      {"a", "a"},
      {"a", "a", "a", "a"},
      {"b", "a", "b"},
      {"a", "b", "a"},
      {"a", "b", "b", "c"},                 // ascending but not strictly
      {"a", "b", "c", "c"},                 // equal keys at the end of the rest
      {"c", "c", "b", "b", "a", "a"},
      {"b", "a", "c", "a", "b", "c", "a"},
      {"", "x", "", "y", ""},               // positions without a number
      {"01000011", "01000011", "01000021", "01000014", "01000011", "00000011", "01000021"},
      {"00000003", "00000001", "00000012", "00000001", "", "00000012", "x1", "00000003"},
      {"z", "y", "x", "w", "v", "u", "z", "y", "x", "w"},
  };
  for (const auto& keys : lists) {
    const std::vector<std::string> names = Tagged(keys);
    EXPECT_EQ(SortByKeys(names, KeyOfTagged), SelectionSortByKeys(names, KeyOfTagged))
        << ListOfSections(names);
  }
  // Longer lists of few distinct keys, in an order of a fixed generator.
  unsigned state = 12345;
  for (int length : {50, 200, 777}) {
    for (int distinct : {1, 3, 17, 1000}) {
      std::vector<std::string> keys;
      for (int i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        keys.push_back("K" + std::to_string((state >> 8) % static_cast<unsigned>(distinct)));
      }
      const std::vector<std::string> names = Tagged(keys);
      EXPECT_EQ(SortByKeys(names, KeyOfTagged), SelectionSortByKeys(names, KeyOfTagged))
          << length << " names of " << distinct << " keys";
    }
  }
}

}  // namespace
