// One launcher per user: a later start hands its paths to the running one,
// which brings its window forward and opens them once no modal window of
// it is open; the later start reads and writes no file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include <chrono>
#include <filesystem>
#include <thread>

#include "launcher/VYQTD.h"
#include "launcher/launcher_testutil.h"
#include "platform/os_testutil.h"
#include "platform/timers.h"

namespace {

namespace fs = std::filesystem;

class HandOverTest : public LauncherTest {
 protected:
  std::string Project(const std::string& rel) {
    return dir.Write(rel, "[GLOBAL]\r\n[ABOUT]\r\nPREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\n");
  }
  // Lets the running launcher's timers run until `done` or 5 seconds.
  template <class F>
  bool RunUntil(F done) {
    for (int i = 0; i < 500; ++i) {
      ui::RunFor(300);
      if (done()) return true;
      ::usleep(10000);
    }
    return false;
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> v;
    for (VYQTD* w : ui::LoadedDefault<MDIForm1>()->ProjectWindows()) v.push_back(w->Caption());
    return v;
  }
};

TEST_F(HandOverTest, HandedOverPathsOpenInOrderAndBringTheWindowForward) {
  PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
  MDIForm1& first = Start();
  first.SetWindowState(ui::vbMinimized);
  const std::string a = Project("My Projects/a ~(2024).VYD");
  const std::string b = Project("b.VYD");

  // The later start runs in a thread of its own here: its load finds the
  // channel taken, sends, and unloads again.
  std::thread second([&] { EXPECT_TRUE(os::SendToRunningInstance("VTM_DIM", {a, b})); });
  ASSERT_TRUE(RunUntil([&] { return Captions().size() == 3; }));
  second.join();
  EXPECT_EQ(Captions()[1], a);
  EXPECT_EQ(Captions()[2], b);
  EXPECT_EQ(first.WindowState(), ui::vbNormal);
  EXPECT_EQ(first.RecentFiles()[0], b);
  EXPECT_EQ(first.RecentFiles()[1], a);
}

// A running launcher busy with something else (its events not processed
// for a while): the later start is told at once that its paths were taken,
// before they open, so it never says "Nicht geöffnet" for a project that
// opens a little later.
TEST_F(HandOverTest, ABusyLauncherConfirmsThePathsAtOnceAndOpensThemWhenItIsFree) {
  PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
  Start();
  const std::string a = Project("a.VYD");
  bool confirmed = false;
  std::chrono::steady_clock::duration took{};
  std::thread second([&] {
    const auto start = std::chrono::steady_clock::now();
    confirmed = os::SendToRunningInstance("VTM_DIM", {a}, 3000);
    took = std::chrono::steady_clock::now() - start;
  });
  // The launcher's own thread is busy: no event of it runs meanwhile.
  second.join();
  EXPECT_TRUE(confirmed);
  EXPECT_LT(took, std::chrono::seconds(2));
  EXPECT_EQ(Captions().size(), 1u) << "not opened while the launcher was busy";
  ASSERT_TRUE(RunUntil([&] { return Captions().size() == 2; }));
  EXPECT_EQ(Captions()[1], a);
}

TEST_F(HandOverTest, TheLoadOfALaterStartSendsItsTokensAndUnloadsAtOnce) {
  // The first launcher: only its channel, in a folder of its own.
  auto running = os::InstanceChannel::Open("VTM_DIM");
  ASSERT_NE(running, nullptr);
  const std::string cwd = os::CurrentDir();
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  std::vector<std::vector<std::string>> got;
  std::thread receiver([&] {
    for (int i = 0; i < 500 && got.empty(); ++i) {
      got = running->Receive();
      ::usleep(10000);
    }
  });
  gLauncherCommandLine = "\"/x/My Projects/a ~(2024).VYD\" b.VYD";
  MDIForm1& later = ui::Default<MDIForm1>();
  receiver.join();
  ASSERT_EQ(::chdir(cwd.c_str()), 0);
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), nullptr);
  EXPECT_TRUE(later.HandedOver());
  ASSERT_EQ(got.size(), 1u);
  // A relative path is made absolute: the running launcher works elsewhere.
  EXPECT_EQ(got[0], (std::vector<std::string>{"/x/My Projects/a ~(2024).VYD", dir.path() + "/b.VYD"}));
  // It read and wrote nothing: no settings folder, no project folder.
  EXPECT_FALSE(fs::exists(common + "/Veltram"));
  EXPECT_TRUE(fs::is_empty(docs));
}

TEST_F(HandOverTest, HandedOverPathsWaitWhileAModalWindowIsOpen) {
  PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
  MDIForm1& first = Start();
  const std::string a = Project("a.VYD");
  bool sent = false;
  ui::TestFrontEnd().ExpectModal("frmLegal", [&](ui::Form& legal) {
    std::thread second([&] { sent = os::SendToRunningInstance("VTM_DIM", {a}); });
    for (int i = 0; i < 200 && !sent; ++i) {
      ui::RunFor(300);
      ::usleep(10000);
    }
    second.join();
    ui::RunFor(1000);
    EXPECT_TRUE(Captions().empty() || Captions().back() != a) << "opened behind the dialog";
    ui::user::Click(static_cast<frmLegal&>(legal).cmdOK);
  });
  ui::user::Click(first.mnuLEGAL);
  EXPECT_TRUE(sent);
  ASSERT_TRUE(RunUntil([&] { return !Captions().empty() && Captions().back() == a; }));
}

// A hand-over naming many projects that are not there shows one box that
// names them, not a box for each; the ones that are there open.
TEST_F(HandOverTest, MissingProjectsOfAHandOverAreNamedInOneBox) {
  PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
  Start();
  const size_t shown = ui::TestFrontEnd().Shown().size();
  std::vector<std::string> paths;
  for (int i = 0; i < 200; ++i) paths.push_back(dir.path() + "/weg/p" + std::to_string(i) + ".VYD");
  const std::string a = Project("a.VYD");
  paths.push_back(a);
  ui::TestFrontEnd().ExpectMsgBox("nicht gefunden");
  std::thread second([&] { EXPECT_TRUE(os::SendToRunningInstance("VTM_DIM", paths)); });
  ASSERT_TRUE(RunUntil([&] { return !Captions().empty() && Captions().back() == a; }));
  second.join();
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), shown + 1);
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_NE(prompt.find("/weg/p0.VYD"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("weitere"), std::string::npos) << prompt;
}

// ---- Two processes ---------------------------------------------------------------

class TwoLaunchers : public ::testing::Test {
 protected:
  void SetUp() override {
    home = tmp.Mkdir("home");
    config = tmp.Mkdir("config");
    runtime = tmp.Mkdir("run");
    ::chmod(runtime.c_str(), 0700);
    env.Set("HOME", home);
    env.Set("XDG_CONFIG_HOME", config);
    env.Set("XDG_RUNTIME_DIR", runtime);
    env.Set("VTM_FRONTEND", "headless");
    env.Set("USERNAME", "Muster");
    env.Unset("DISPLAY");
    env.Unset("WAYLAND_DISPLAY");
    os::SetInstanceChannelFolderForTesting("");
  }
  void TearDown() override {
    if (first > 0 && os::ProcessRunning(first)) {
      ::kill(first, SIGKILL);
      os::WaitForExit(first, 5000);
    }
  }
  template <class F>
  static bool WaitUntil(F done, int ms = 20000) {
    for (int waited = 0; waited < ms; waited += 50) {
      if (done()) return true;
      ::usleep(50000);
    }
    return false;
  }
  std::string Recent(int i) {
    const std::string working = config + "/Veltram/VTM_DIM.INI";
    // A launcher that has just opened its channel may not have written its
    // settings yet: a loaded machine shows that gap.
    if (!fs::exists(working)) return "";
    IniReload(working);
    return IniGetValue("Muster", "FILE" + std::to_string(i), "", 0, working);
  }

  testsupport::TempDir tmp{"twolaunchers"};
  ostest::EnvGuard env;
  std::string home, config, runtime;
  int first = 0;
};

TEST_F(TwoLaunchers, ASecondProcessHandsItsPathsToTheRunningOneWhichOpensThem) {
  first = os::StartProgram(VTM_DIM_PATH, {}, false);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(runtime + "/VTM_DIM.sock"); }));
  // The running launcher has opened its first-start project.
  ASSERT_TRUE(WaitUntil([&] { return !Recent(0).empty(); }));

  const std::string project = "[GLOBAL]\r\n[ABOUT]\r\nPREISLI=x\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\n";
  const std::string a = tmp.Write("work/My Projects ~(2024)/a b.VYD", project);
  tmp.Write("work/b.VYD", project);
  const std::string cwd = os::CurrentDir();
  ASSERT_EQ(::chdir((tmp / "work").c_str()), 0);
  const int second = os::StartProgram(VTM_DIM_PATH, {a, "b.VYD"}, false);
  ASSERT_EQ(::chdir(cwd.c_str()), 0);
  ASSERT_GT(second, 0);
  EXPECT_EQ(os::WaitForExit(second, 60000), 0);
  ASSERT_TRUE(WaitUntil([&] { return Recent(0) == tmp / "work/b.VYD"; }, 60000)) << Recent(0);
  EXPECT_EQ(Recent(1), a);
  EXPECT_TRUE(os::ProcessRunning(first));

  // A close request ends the running launcher as closing its window does.
  os::RequestClose(first);
  EXPECT_EQ(os::WaitForExit(first, 20000), 0);
  EXPECT_FALSE(fs::exists(runtime + "/VTM_DIM.sock"));
}

// A running launcher that takes the connection but never confirms the
// paths (hung, or ended meanwhile): the second start does not end as if
// all were well. It names the paths that did not open and ends with 1.
TEST_F(TwoLaunchers, ASecondStartWithoutAnAnswerNamesThePathsNotOpenedAndFails) {
  const std::string path = runtime + "/VTM_DIM.sock";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strcpy(addr.sun_path, path.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(listener, 8), 0);
  std::atomic<bool> stop{false};
  std::thread refuser([&] {
    // Reads what comes and hangs up without the answer.
    while (!stop) {
      const int peer = ::accept(listener, nullptr, nullptr);
      if (peer < 0) break;
      char buf[4096];
      while (::recv(peer, buf, sizeof buf, 0) > 0) {
      }
      ::close(peer);
    }
  });
  const std::string a = tmp / "work/My Projects/a b.VYD";
  const std::string err = tmp / "err.txt";
  const int second = os::StartProgram(
      "/bin/sh", {"-c", "exec \"$0\" \"$1\" 2> \"$2\"", VTM_DIM_PATH, a, err}, false);
  ASSERT_GT(second, 0);
  EXPECT_EQ(os::WaitForExit(second, 60000), 1);
  stop = true;
  ::shutdown(listener, SHUT_RDWR);
  ::close(listener);
  refuser.join();
  const std::string text = ostest::ReadBytes(err);
  EXPECT_NE(text.find(a), std::string::npos) << text;
  EXPECT_NE(text.find("Nicht ge\xC3\xB6" "ffnet"), std::string::npos) << text;
  // It read and wrote nothing of the running launcher's settings.
  EXPECT_FALSE(fs::exists(config + "/Veltram"));
}

}  // namespace

namespace {

// The session's log-out (SIGTERM) while a modal window waits for the
// person, here the legal notice of a first start on the visual front end:
// the notice ends as closed and the launcher closes as its close box
// would (its channel goes), keeping the first-start project it made and
// listing it among the recent projects, as an opened one is.
TEST_F(TwoLaunchers, ACloseRequestEndsTheLauncherAlsoWhileAModalWindowIsOpen) {
  env.Set("VTM_FRONTEND", "qt");
  env.Set("QT_QPA_PLATFORM", "offscreen");
  first = os::StartProgram(VTM_DIM_PATH, {}, false);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(runtime + "/VTM_DIM.sock"); }));
  // The notice comes first and stays while nobody answers it.
  ::usleep(1500000);
  ASSERT_TRUE(os::ProcessRunning(first));
  EXPECT_EQ(Recent(0), "");
  os::RequestClose(first);
  EXPECT_EQ(os::WaitForExit(first, 20000), 0);
  EXPECT_FALSE(fs::exists(runtime + "/VTM_DIM.sock"));
  const std::string made = home + "/Documents/Eigene Auslegungen/Projekt1.VYD";
  EXPECT_TRUE(fs::exists(made));
  EXPECT_EQ(Recent(0), made);
}

}  // namespace
