// One instance per user: the first start listens, a later one hands over
// its texts as data, and a socket left by a crashed start blocks nobody.
#include "platform/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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

// A program busy with a long step (or starved on a loaded machine) takes
// no turn at its channel for a while: later starts are answered all the
// same, and the program finds their texts when it looks.
TEST_F(InstanceChannelTest, AStartIsAnsweredWhileTheProgramTakesNoTurn) {
  auto first = os::InstanceChannel::Open("probe");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(os::SendToRunningInstance("probe", {"/tmp/a.VYD"}, 3000));
  EXPECT_TRUE(os::SendToRunningInstance("probe", {"/tmp/b.VYD", "/tmp/c.VYD"}, 3000));
  const auto got = first->Receive();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], std::vector<std::string>{"/tmp/a.VYD"});
  EXPECT_EQ(got[1], (std::vector<std::string>{"/tmp/b.VYD", "/tmp/c.VYD"}));
  EXPECT_TRUE(first->Receive().empty());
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

// The runtime folder holds nothing of the program once it ended, and
// starts that come while the first one ends still agree on one first.
TEST_F(InstanceChannelTest, TheEndedInstanceLeavesNoFileAndStartsMeanwhileFindOneFirst) {
  {
    auto first = os::InstanceChannel::Open("probe");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(os::InstanceChannel::Open("probe"), nullptr);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "probe.sock"));
  EXPECT_FALSE(std::filesystem::exists(dir / "probe.sock.lock"));
  for (int round = 0; round < 20; ++round) {
    auto first = os::InstanceChannel::Open("probe");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->Active());
    constexpr int kStarts = 6;
    std::vector<std::unique_ptr<os::InstanceChannel>> got(kStarts);
    std::vector<std::thread> starts;
    for (int i = 0; i < kStarts; ++i)
      starts.emplace_back([&got, i] { got[i] = os::InstanceChannel::Open("probe"); });
    first.reset();
    for (auto& t : starts) t.join();
    const auto firsts = std::count_if(got.begin(), got.end(), [](const auto& c) { return c != nullptr; });
    EXPECT_LE(firsts, 1) << "round " << round;
    for (const auto& c : got) {
      if (c) {
        EXPECT_TRUE(c->Active());
      }
    }
    got.clear();
    EXPECT_FALSE(std::filesystem::exists(dir / "probe.sock"));
    EXPECT_FALSE(std::filesystem::exists(dir / "probe.sock.lock"));
  }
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

// A raw connection to the channel that sends `bytes` and then nothing
// more (it neither finishes nor closes); -1 when it could not connect.
int IdlePeer(const std::string& path, const std::string& bytes = "") {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strcpy(addr.sun_path, path.c_str());
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  if (!bytes.empty()) {
    EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
  }
  return fd;
}

// Peers that connect and then send nothing (or half a message) never make
// the listener wait: every Receive returns at once, a real start that
// comes after them is answered at once, and the idle ones are dropped
// after their time.
TEST_F(InstanceChannelTest, IdlePeersNeitherHoldUpTheListenerNorKeepARealStartOut) {
  auto first = os::InstanceChannel::Open("probe");
  ASSERT_NE(first, nullptr);
  std::vector<int> idle;
  for (int i = 0; i < 17; ++i) {
    const int fd = IdlePeer(first->Path(), i % 2 ? std::string("\x01/half/a") : std::string());
    ASSERT_GE(fd, 0) << i;
    idle.push_back(fd);
  }
  bool confirmed = false;
  std::thread sender([&] { confirmed = os::SendToRunningInstance("probe", {"/tmp/real.VYD"}, 5000); });
  using Clock = std::chrono::steady_clock;
  std::vector<std::vector<std::string>> got;
  Clock::duration longest{};
  const auto start = Clock::now();
  while (got.empty() && Clock::now() - start < std::chrono::seconds(5)) {
    const auto t = Clock::now();
    got = first->Receive();
    longest = std::max(longest, Clock::now() - t);
    ::usleep(5000);
  }
  const auto took = Clock::now() - start;
  sender.join();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::vector<std::string>{"/tmp/real.VYD"});
  EXPECT_TRUE(confirmed);
  EXPECT_LT(took, std::chrono::milliseconds(1000));
  EXPECT_LT(longest, std::chrono::milliseconds(100));
  // After their time the idle peers are dropped: each sees the end.
  const auto dropStart = Clock::now();
  while (Clock::now() - dropStart < std::chrono::seconds(3)) {
    EXPECT_TRUE(first->Receive().empty());
    ::usleep(20000);
  }
  for (int fd : idle) {
    char c;
    EXPECT_EQ(::recv(fd, &c, 1, 0), 0) << "still held open";
    ::close(fd);
  }
}

// A message beyond the limits (too many texts, too many bytes) is refused
// whole: the sender hears no answer and the listener delivers nothing; a
// message at the limit arrives.
TEST_F(InstanceChannelTest, AMessageBeyondTheLimitsIsRefusedWhole) {
  auto first = os::InstanceChannel::Open("probe");
  ASSERT_NE(first, nullptr);
  bool confirmed = true;
  const std::vector<std::string> atLimit(os::InstanceChannel::kMaxTexts, "/tmp/x.VYD");
  auto got = SendAndReceive(*first, atLimit, confirmed);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].size(), os::InstanceChannel::kMaxTexts);
  EXPECT_TRUE(confirmed);
  // The sender refuses what it may not send.
  EXPECT_FALSE(os::SendToRunningInstance("probe", std::vector<std::string>(5000, "/tmp/x.VYD"), 500));
  EXPECT_FALSE(os::SendToRunningInstance("probe", {std::string(300 * 1024, 'a')}, 500));
  // A raw peer that sends them anyway gets nothing.
  std::string many(1, '\x01');
  for (int i = 0; i < 5000; ++i) many += "/tmp/missing" + std::to_string(i) + ".VYD" + std::string(1, '\0');
  const int fd = IdlePeer(first->Path());
  ASSERT_GE(fd, 0);
  std::thread writer([&] {
    size_t done = 0;
    while (done < many.size()) {
      ssize_t n = ::send(fd, many.data() + done, many.size() - done, MSG_NOSIGNAL);
      if (n > 0) done += size_t(n);
      else if (errno != EAGAIN) break;
      else ::usleep(1000);
    }
    ::shutdown(fd, SHUT_WR);
  });
  std::vector<std::vector<std::string>> all;
  for (int i = 0; i < 100; ++i) {
    for (auto& m : first->Receive()) all.push_back(m);
    ::usleep(10000);
  }
  writer.join();
  EXPECT_TRUE(all.empty());
  char c = 0;
  ::usleep(50000);
  EXPECT_LE(::recv(fd, &c, 1, 0), 0) << "no answer";
  EXPECT_NE(c, '\x06');
  ::close(fd);
}

// The message as bytes, read and written without a socket: what the
// launcher's fuzz target works on.
TEST(HandOverMessageTest, ParsingTakesWhatTheSenderEncodesAndRefusesTheRest) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    bool taken;
    std::vector<std::string> texts;
  } cases[] = {
      {"\x01/home/a/Projekt1.VYD\0/tmp/b c.VYD\0"s, true, {"/home/a/Projekt1.VYD", "/tmp/b c.VYD"}},
      {"\x01"s, true, {}},                    // a start without paths
      {"\x01\0\0"s, true, {"", ""}},          // empty texts are texts
      {""s, false, {}},                        // a probe: connected, sent nothing
      {"\x02/a\0"s, false, {}},               // no message
      {"/a\0"s, false, {}},
      {"\x01/a\0/b"s, false, {}},             // the last text not ended
      {"\x01" + std::string(256 * 1024, 'x') + "\0"s, false, {}},  // beyond 256 KiB
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts{"left over"};
    EXPECT_EQ(os::ParseHandOverMessage(c.bytes, texts), c.taken) << c.bytes.substr(0, 20);
    EXPECT_EQ(texts, c.texts) << c.bytes.substr(0, 20);
  }

  std::string bytes;
  EXPECT_TRUE(os::EncodeHandOverMessage({"/a", "/b"}, bytes));
  EXPECT_EQ(bytes, "\x01/a\0/b\0"s);
  EXPECT_FALSE(os::EncodeHandOverMessage({"/a\0b"s}, bytes));
  EXPECT_EQ(bytes, "");

  // 256 texts make a message, 257 do not, either way.
  std::vector<std::string> many(os::InstanceChannel::kMaxTexts, "p");
  ASSERT_TRUE(os::EncodeHandOverMessage(many, bytes));
  std::vector<std::string> back;
  EXPECT_TRUE(os::ParseHandOverMessage(bytes, back));
  EXPECT_EQ(back, many);
  many.push_back("p");
  EXPECT_FALSE(os::EncodeHandOverMessage(many, bytes));
  EXPECT_FALSE(os::ParseHandOverMessage("\x01"s + [] {
    std::string s;
    for (int i = 0; i < 257; ++i) s += "p"s + '\0';
    return s;
  }(), back));
  EXPECT_TRUE(back.empty());
}

TEST_F(InstanceChannelTest, WithoutARuntimeFolderTheSocketLivesInAPrivateFolder) {
  os::SetInstanceChannelFolderForTesting("");
  ostest::EnvGuard env;
  env.Unset("XDG_RUNTIME_DIR");
  // A name of this process alone: another run of these tests at the same
  // time uses a folder of its own.
  const std::string name = "vtmchanneltest" + std::to_string(::getpid());
  const std::string path = os::InstanceChannelPath(name);
  const std::string folder = "/tmp/" + name + "-" + std::to_string(::getuid());
  EXPECT_EQ(path, folder + "/" + name + ".sock");
  struct stat st;
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());
  // A folder open to others is never used.
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(os::InstanceChannelPath(name), "");
  std::filesystem::remove_all(folder);
  env.Set("XDG_RUNTIME_DIR", dir.path());
  EXPECT_EQ(os::InstanceChannelPath(name), dir / (name + ".sock"));
}

}  // namespace
