#include "airoutlet/core/RejectReasons.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

ReasonFlags With(std::initializer_list<int> set) {
  ReasonFlags r{};
  for (int n : set) r[static_cast<size_t>(n)] = -1;
  return r;
}

std::vector<int> SetOf(const ReasonFlags& r) {
  std::vector<int> out;
  for (size_t n = 0; n < r.size(); ++n)
    if (r[n] != 0) out.push_back(static_cast<int>(n));
  return out;
}

TEST(ReduceReasons, DropsBothSidesOfAMissedWindowOnlyWhenOthersRemain) {
  struct Case {
    std::initializer_list<int> in;
    std::vector<int> out;
  } cases[] = {
      {{0, 1, 17}, {17}},
      {{0, 1}, {0, 1}},                // nothing else to say: both stay
      {{19, 21, 5}, {5, 22}},          // the area window as one reason
      {{19, 21}, {19, 21}},
      {{2, 3, 4, 9}, {4, 9}},          // k falls to 2 before the second pair
      {{2, 3, 4, 9, 13}, {13}},
      {{0, 1, 19, 21, 17}, {17, 22}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    ReasonFlags r = With(c.in);
    ReduceReasons(r);
    EXPECT_EQ(SetOf(r), c.out);
  }
}

TEST(RejectMessage, ListsTheSetReasonsBetweenStartAndEnd) {
  // Without a language file every text is its key.
  EXPECT_EQ(RejectMessage(With({5, 17})), "ErrStart\r\nErrCalc5\r\nErrCalc17\r\n\r\nErrEnde");
  EXPECT_EQ(RejectMessage(With({})), "");
}

}  // namespace
