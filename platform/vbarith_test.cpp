// The classic "^" operator and checked Long arithmetic.
#include "platform/vbarith.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;

TEST(VbArith, PowerOfOrdinaryArguments) {
  EXPECT_DOUBLE_EQ(vb::Pow(2, 10), 1024);
  EXPECT_DOUBLE_EQ(vb::Pow(-2, 3), -8);
  EXPECT_DOUBLE_EQ(vb::Pow(0, 0), 1);
  EXPECT_DOUBLE_EQ(vb::Pow(0, 2.5), 0);
  EXPECT_DOUBLE_EQ(vb::Pow(0.165724, -1.5289), std::pow(0.165724, -1.5289));
}

TEST(VbArith, PowerErrorsAreClassic) {
  EXPECT_EQ(ErrorOf([] { vb::Pow(0, -1.03807); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Pow(-0.5, 0.5); }), vb::errInvalidCall);
  EXPECT_EQ(ErrorOf([] { vb::Pow(10, 400); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::Pow(1e-300, -2); }), vb::errOverflow);
}

TEST(VbArith, LongArithmeticOverflowRaisesSix) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(vb::MulLng(46340, 46340), 2147395600);
  EXPECT_EQ(vb::AddLng(kMax - 1, 1), kMax);
  EXPECT_EQ(vb::SubLng(kMin + 1, 1), kMin);
  EXPECT_EQ(ErrorOf([] { vb::MulLng(46341, 46341); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::AddLng(kMax, 1); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::SubLng(kMin, 1); }), vb::errOverflow);
  EXPECT_EQ(ErrorOf([] { vb::MulLng(-65536, 32768); }), 0);
}

}  // namespace
