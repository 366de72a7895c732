#include <gtest/gtest.h>

#include "platform/qt/qt_activation.h"

namespace {

// The user time a started program takes from its startup id: the number
// after the last "_TIME", as desktop launchers write it; anything else
// gives none, so that no window claims a time it was not given.
TEST(StartupTime, TheNumberAfterTheLastTimeMarkOrNone) {
  const struct {
    const char* id;
    std::uint32_t time;
  } cases[] = {
      {"VTM_DIM-4711-host-ARX_DIM-1_TIME123456", 123456},
      {"a_TIMEb_TIME42", 42},
      {"launcher-1_TIME4294967295", 4294967295u},
      {"launcher-1_TIME4294967296", 0},
      {"launcher-1_TIME99999999999999999999", 0},
      {"launcher-1_TIME", 0},
      {"launcher-1_TIME12x", 0},
      {"launcher-1", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::qt::StartupTime(c.id), c.time) << c.id;
}

}  // namespace
