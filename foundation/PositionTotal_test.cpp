// A position's prices: the unit price a list gives, rounded halves up to
// the list's places, and the total of the quantity times that unit price.
#include "foundation/PositionTotal.h"

#include <gtest/gtest.h>

#include "foundation/PriceListHeader.h"

namespace {

TEST(PositionTotal, IsTheQuantityTimesTheUnitPriceAsShown) {
  struct Case {
    double unit, quantity;
    int decimals;
    double total;
  } cases[] = {
      // 1381.085 shows as 1381.09; two of them are 2762.18, not 2762.17.
      {1381.085, 2, 2, 2762.18},
      {1381.09, 2, 2, 2762.18},
      {211.0, 4, 2, 844.00},
      {0.125, 3, 2, 0.39},  // 0.13 each
      {33.333, 3, 2, 99.99},
      {12.34565, 7, 4, 86.4199},  // 12.3457 each
      {485.5, 3, 0, 1458},        // 486 each
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(PositionTotal(c.unit, c.quantity, c.decimals), c.total) << c.unit << " x " << c.quantity;
}

TEST(PositionTotal, AListPriceIsRoundedHalvesUpAndShowsNoNudge) {
  struct Case {
    double factor;
    int decimals;
    std::int32_t stored;
    double price;
  } cases[] = {
      {1000, 2, 1381085, 1381.09},
      {1000, 2, 1381084, 1381.08},
      {100, 2, 48500, 485.00},
      // Four places: 485.0000, 858.0000 and 258.4000, not 485.0001 and the like.
      {100, 4, 48500, 485.0},
      {100, 4, 85800, 858.0},
      {100, 4, 25840, 258.4},
      {1, 2, 485, 485.0},
      {1000, 0, 2500, 3},
  };
  for (const Case& c : cases) {
    PriceListInfoRecord list;
    list.Factor = c.factor;
    list.Decimals = static_cast<std::int16_t>(c.decimals);
    EXPECT_DOUBLE_EQ(ConvertListPrice(c.stored, list), c.price) << c.stored << " / " << c.factor;
  }
}

}  // namespace
