// The bounds of the input fields and the actuator list's code form.
#include "firedamper/core/RequestState.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestState, FixedBoundsOfTheInputFields) {
  DamperRequestState state;
  const double min[] = {50, 0, 0.1, 0.1, 20, 13, 0, 0, 0, 0, 0, 0};
  const double max[] = {0, 300, 0, 0, 80, 200, 0, 0, 0, 3000, 999, 0};
  for (int i = 0; i < kInputFieldCount; ++i) {
    EXPECT_DOUBLE_EQ(state.InputMin[static_cast<std::size_t>(i)], min[i]) << i;
    EXPECT_DOUBLE_EQ(state.InputMax[static_cast<std::size_t>(i)], max[i]) << i;
  }
}

TEST(RequestState, FixedBoundsKeepTheTypeBounds) {
  DamperRequestState state;
  state.InputMax[0] = 50000;  // the type's limits, filled in by the window
  state.InputMax[2] = 20;
  state.InputMin[6] = 200;
  state.InputMax[8] = 500;
  state.InputMax[1] = 1;  // a fixed bound changed by mistake
  state.InputMin[4] = 0;
  SetFixedInputBounds(state, 2);
  EXPECT_DOUBLE_EQ(state.InputMin[0], 20);
  EXPECT_DOUBLE_EQ(state.InputMax[0], 50000);
  EXPECT_DOUBLE_EQ(state.InputMax[2], 20);
  EXPECT_DOUBLE_EQ(state.InputMin[6], 200);
  EXPECT_DOUBLE_EQ(state.InputMax[8], 500);
  EXPECT_DOUBLE_EQ(state.InputMax[1], 300);
  EXPECT_DOUBLE_EQ(state.InputMin[4], 20);
  SetFixedInputBounds(state, 0);
  EXPECT_DOUBLE_EQ(state.InputMin[0], 50);
}

TEST(RequestState, ActuatorListEntriesHaveThreeCharacters) {
  EXPECT_EQ(ActuatorListEntry("01"), "01 ");
  EXPECT_EQ(ActuatorListEntry("K77"), "K77");
  EXPECT_EQ(ActuatorListEntry(""), "   ");
  EXPECT_EQ(ActuatorListEntry("ABCD"), "ABC");
}

}  // namespace
