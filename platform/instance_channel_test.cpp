// One instance per user: the first start listens, a later one hands over
// its texts as data, and a socket left by a crashed start blocks nobody.
#include "platform/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/os_testutil.h"

namespace {

class InstanceChannelTest : public ::testing::Test {
 protected:
  void SetUp() override { os::SetInstanceChannelFolderForTesting(dir.path()); }
  void TearDown() override { os::SetInstanceChannelFolderForTesting(""); }

  // Sends from another thread while this one receives, as two programs do.
  std::vector<std::vector<std::string>> SendAndReceive(os::InstanceChannel& channel,
                                                       const std::vector<std::string>& texts,
                                                       bool& confirmed) {
    std::thread sender([&] { confirmed = os::SendToRunningInstance("probe", texts); });
    std::vector<std::vector<std::string>> got;
    for (int i = 0; i < 400 && got.empty(); ++i) {
      got = channel.Receive();
      if (got.empty()) ::usleep(5000);
    }
    sender.join();
    return got;
  }

  ostest::TempDir dir{"channel"};
};

TEST_F(InstanceChannelTest, TheFirstStartListensAndALaterOneFindsIt) {
  auto first = os::InstanceChannel::Open("probe");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Active());
  EXPECT_EQ(first->Path(), dir / "probe.sock");
  struct stat st;
  ASSERT_EQ(::stat(first->Path().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(os::InstanceChannel::Open("probe"), nullptr);
  // Another program name is another instance.
  EXPECT_NE(os::InstanceChannel::Open("other"), nullptr);
  // The probe of the later start is no message.
  EXPECT_TRUE(first->Receive().empty());
}

TEST_F(InstanceChannelTest, TextsArriveWholeWithEveryCharacterAPathMayHold) {
  auto first = os::InstanceChannel::Open("probe");
  ASSERT_NE(first, nullptr);
  const std::vector<std::string> texts = {"/home/u/My Projects/a ~(2024) +^%{}.VYD",
                                          "/tmp/b.VYD", "", "Größe €.VYD"};
  bool confirmed = false;
  auto got = SendAndReceive(*first, texts, confirmed);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], texts);
  EXPECT_TRUE(confirmed);
  // A start without arguments still reaches the running one.
  got = SendAndReceive(*first, {}, confirmed);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].empty());
}

TEST_F(InstanceChannelTest, NobodyListeningMeansTheSendFails) {
  EXPECT_FALSE(os::SendToRunningInstance("probe", {"/tmp/x.VYD"}, 200));
  {
    auto first = os::InstanceChannel::Open("probe");
    ASSERT_NE(first, nullptr);
  }
  // The channel went with its program, and so did its socket.
  EXPECT_FALSE(std::filesystem::exists(dir / "probe.sock"));
  EXPECT_FALSE(os::SendToRunningInstance("probe", {"/tmp/x.VYD"}, 200));
}

TEST_F(InstanceChannelTest, ASocketLeftByACrashedStartDoesNotBlockTheNext) {
  // A bound socket whose program is gone: nothing listens on it any more.
  const std::string path = dir / "probe.sock";
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strcpy(addr.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ::close(fd);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(os::SendToRunningInstance("probe", {"x"}, 200));
  auto next = os::InstanceChannel::Open("probe");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->Active());
  bool confirmed = false;
  auto got = SendAndReceive(*next, {"/tmp/a.VYD"}, confirmed);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(confirmed);
}

TEST_F(InstanceChannelTest, AFileInThePlaceOfTheSocketIsLeftAloneAndTheProgramRunsAlone) {
  dir.Write("probe.sock", "not a socket");
  auto first = os::InstanceChannel::Open("probe");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->Active());
  EXPECT_TRUE(first->Receive().empty());
  EXPECT_EQ(ostest::ReadBytes(dir / "probe.sock"), "not a socket");
}

TEST_F(InstanceChannelTest, WithoutARuntimeFolderTheSocketLivesInAPrivateFolder) {
  os::SetInstanceChannelFolderForTesting("");
  ostest::EnvGuard env;
  env.Unset("XDG_RUNTIME_DIR");
  const std::string path = os::InstanceChannelPath("vtmchanneltest");
  const std::string folder = "/tmp/vtmchanneltest-" + std::to_string(::getuid());
  EXPECT_EQ(path, folder + "/vtmchanneltest.sock");
  struct stat st;
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());
  // A folder open to others is never used.
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(os::InstanceChannelPath("vtmchanneltest"), "");
  std::filesystem::remove_all(folder);
  env.Set("XDG_RUNTIME_DIR", dir.path());
  EXPECT_EQ(os::InstanceChannelPath("vtmchanneltest"), dir / "vtmchanneltest.sock");
}

}  // namespace
