// The program drive's clusters, a private temporary file and the running
// instances of a program file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/os.h"
#include "platform/os_testutil.h"

namespace {

TEST(DiskClustersOf, CountsTheFreeSpaceInClusters) {
  ostest::TempDir dir;
  const os::DiskClusters c = os::DiskClustersOf(dir.path());
  ASSERT_GT(c.clusterBytes, 0u);
  // A power of two shares no bit with the number below it, as in 4096 & 4095 == 0. Zero would pass
  // as well, which is why the size is first asserted to be above 0.
  EXPECT_EQ(c.clusterBytes & (c.clusterBytes - 1), 0u) << "a power of two";
  // The same file system as DiskFreeBytes, and a missing folder is the
  // nearest existing one's.
  const std::uint64_t free = os::DiskFreeBytes(dir.path());
  const std::uint64_t counted = c.freeClusters * c.clusterBytes;
  // The two readings are taken one after the other while other programs may write, so 64 MiB of
  // drift is allowed. The smaller is subtracted from the larger because an unsigned difference
  // would wrap.
  EXPECT_LE(counted > free ? counted - free : free - counted, 64u * 1024 * 1024);
  EXPECT_EQ(os::DiskClustersOf(dir / "missing/deeper").clusterBytes, c.clusterBytes);
}

TEST(CreatePrivateTempFile, MakesANewEmptyFileOnlyTheUserReads) {
  const std::string a = os::CreatePrivateTempFile("VTMTEST");
  const std::string b = os::CreatePrivateTempFile("VTMTEST");
  EXPECT_NE(a, b);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(a.rfind(os::TempFolder() + "/VTMTEST-", 0), 0u) << a;
  struct stat st;
  ASSERT_EQ(::stat(a.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::filesystem::remove(a);
  std::filesystem::remove(b);
}

TEST(RunningInstancesOf, FindsTheProcessesOfAProgramFileByItsPath) {
  ostest::TempDir dir;
  // A private copy gives the process a program path of its own, so a sleep running elsewhere is
  // not counted.
  std::filesystem::copy_file("/bin/sleep", dir / "SLEEPER");
  std::filesystem::copy_file("/bin/sleep", dir / "OTHER");
  EXPECT_TRUE(os::RunningInstancesOf(dir / "SLEEPER").empty());
  EXPECT_TRUE(os::RunningInstancesOf(dir / "MISSING").empty());
  const int pid = os::StartProgram(dir / "SLEEPER", {"30"}, true);
  ASSERT_GT(pid, 0);
  // Looks up to 300 times, 10 ms apart, so about 3 seconds pass before the comparison below fails.
  for (int i = 0; i < 300 && os::RunningInstancesOf(dir / "SLEEPER").empty(); ++i) ::usleep(10000);
  EXPECT_EQ(os::RunningInstancesOf(dir / "SLEEPER"), std::vector<int>{pid});
  EXPECT_TRUE(os::RunningInstancesOf(dir / "OTHER").empty());
  // Through a link to it too.
  std::filesystem::create_symlink(dir / "SLEEPER", dir / "LINK");
  EXPECT_EQ(os::RunningInstancesOf(dir / "LINK"), std::vector<int>{pid});
  os::RequestCloseOfInstance(pid);
  // A child ended by a signal reports 128 plus its number, here 128 + 15 = 143; a timeout would
  // give -1.
  EXPECT_EQ(os::WaitForExit(pid, 5000), 128 + SIGTERM);
  EXPECT_TRUE(os::RunningInstancesOf(dir / "SLEEPER").empty());
  // Never the asking program itself.
  os::RequestCloseOfInstance(::getpid());
}

}  // namespace
