// Waiting for the end of a child without looking again and again: it
// wakes the wait as it happens.
#include "platform/waiting.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "platform/os.h"

namespace {

using Clock = std::chrono::steady_clock;

long MsSince(Clock::time_point t) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// With pidfds and, as on a system without them, with the waiting thread.
TEST(Waiting, TheEndOfAChildWakesTheWaitAtOnceAndLeavesItsExitCode) {
  for (bool pidfds : {true, false}) {
    os::SetPidfdsForTesting(pidfds);
    const int pid = os::StartProgram("/bin/sh", {"-c", "sleep 0.3; exit 3"}, true);
    ASSERT_NE(pid, 0);
    const int fd = os::ProcessEndDescriptor(pid);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(os::WaitForReadable({fd}, 0), -1) << pidfds;  // still running
    const auto start = Clock::now();
    EXPECT_EQ(os::WaitForReadable({-1, fd}, 10000), 1) << pidfds;
    EXPECT_LT(MsSince(start), 5000);
    EXPECT_GE(MsSince(start), 100);
    ::close(fd);
    EXPECT_EQ(os::WaitForExit(pid, 0), 3) << pidfds;
    // Reaped: no descriptor for it any more.
    EXPECT_EQ(os::ProcessEndDescriptor(pid), -1) << pidfds;
  }
  os::SetPidfdsForTesting(true);
}

TEST(Waiting, AWaitWithoutEventsEndsAtItsTimeOut) {
  const auto start = Clock::now();
  EXPECT_EQ(os::WaitForReadable({}, 50), -1);
  EXPECT_GE(MsSince(start), 45);
}

}  // namespace
