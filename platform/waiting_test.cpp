// Waiting for the end of a child and for the change of a file without
// looking again and again: each wakes the wait as it happens.
#include "platform/waiting.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/os_testutil.h"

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

TEST(Waiting, AFileWatchSeesTheFileReplacedWrittenAndRemovedAndNoOtherFile) {
  ostest::TempDir dir("waiting");
  const std::string file = dir / "marker.txt";
  fsys::ReplaceFile(file, "*");
  os::FileChangeWatch watch(file);
  ASSERT_TRUE(watch.Active());
  EXPECT_FALSE(watch.TakeChanges());
  // Another file of the folder is not the watched one.
  fsys::ReplaceFile(dir / "other.txt", "x");
  EXPECT_EQ(os::WaitForReadable({watch.Descriptor()}, 2000), 0);
  EXPECT_FALSE(watch.TakeChanges());
  EXPECT_EQ(os::WaitForReadable({watch.Descriptor()}, 0), -1);
  // Replaced by a rename: a new inode under the same name.
  fsys::ReplaceFile(file, "");
  EXPECT_EQ(os::WaitForReadable({watch.Descriptor()}, 2000), 0);
  EXPECT_TRUE(watch.TakeChanges());
  EXPECT_FALSE(watch.TakeChanges());
  dir.Write("marker.txt", "written in place");
  EXPECT_EQ(os::WaitForReadable({watch.Descriptor()}, 2000), 0);
  EXPECT_TRUE(watch.TakeChanges());
  ::unlink(file.c_str());
  EXPECT_EQ(os::WaitForReadable({watch.Descriptor()}, 2000), 0);
  EXPECT_TRUE(watch.TakeChanges());
}

}  // namespace
