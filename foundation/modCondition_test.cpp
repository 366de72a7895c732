/*
 * Checks the wildcard match, the bracket count, the condition evaluator and the position filter,
 * mostly through tables of input and expected result. Each table runs in one loop that prints the
 * failing pair, so one wrong row does not hide the others.
 */
#include "foundation/modCondition.h"

#include <gtest/gtest.h>

namespace {

struct Match { const char* pattern; const char* value; bool holds; };

TEST(WildMatch, WildcardsAndTheUntestedRest) {
  // "A?C" fails on "AC" because "?" takes the "C" and the last letter meets the end.
  for (const Match& m : {Match{"A?C", "ABC", true}, Match{"A?C", "ABCD", true},
                         Match{"A?C", "AC", false}, Match{"AB?", "AB", true},
                         Match{"12", "123", true}, Match{"12", "12A", true},
                         Match{"12", "1", false}, Match{"*", "", false}, Match{"", "", false},
                         Match{"", "x", true}, Match{"a*", "A1", false}, Match{"1*", "15", true}}) {
    EXPECT_EQ(WildMatch(m.pattern, m.value), m.holds) << m.pattern << " / " << m.value;
  }
}

TEST(BracketDepth, CountsOpenAgainstClosedBrackets) {
  EXPECT_EQ(BracketDepth("(a|(b)", 0), 0);
  EXPECT_EQ(BracketDepth("(a|(b)", 3), 1);
  EXPECT_EQ(BracketDepth("(a|(b)", 6), 1);
  // The depth may go below zero: one opening and two closing brackets give -1.
  EXPECT_EQ(BracketDepth("(a))", 4), -1);
}

TEST(EvalCondition, OperatorsBracketsAndBlanks) {
  // The blanks in "1* | 2*" count: "25" fails because the right pattern starts with a blank, while
  // "15" passes before the left one's blank is reached.
  for (const Match& m : {Match{"!Q*&1*", "125", true}, Match{"!Q*&1*", "Q125", false},
                         Match{"!Q*&1*", "90", false}, Match{"(Q*|R*)&*X", "QX", true},
                         Match{"(Q*|R*)&*X", "SX", false}, Match{"1* | 2*", "15", true},
                         Match{"1* | 2*", "25", false}, Match{"(1*|2*)&!25", "25", false},
                         Match{"(1*|2*)&!25", "21", true}, Match{"", "x", true},
                         Match{"", "", false}, Match{"!(A*)", "B", true}}) {
    EXPECT_EQ(EvalCondition(m.pattern, m.value), m.holds) << m.pattern << " / " << m.value;
  }
}

TEST(InRange, PrefixesAndRanges) {
  struct Case { const char* key; const char* filter; bool holds; };
  // In ",x" the empty first item already accepts the key.
  for (const Case& c : {Case{"01003", "01001-01005", true}, Case{"01003", "01004-01009", false},
                        Case{"01003", ",x", true}, Case{"01003", "", true},
                        Case{"01003", "010", true}, Case{"01003", "011", false},
                        Case{"01003", "-01002", false}, Case{"01003", "01003-", true},
                        Case{"01003", "-", true}, Case{"01003", "02,01", true},
                        Case{"01003", "01004-01009,01003", true}, Case{"010031", "01-01", true}}) {
    EXPECT_EQ(InRange(c.key, c.filter), c.holds) << c.key << " / " << c.filter;
  }
}

}  // namespace
