#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/waiting.h"

extern char** environ;

namespace {

using ostest::EnvGuard;
using ostest::TempDir;

// Writes each argument in brackets, one a line, and whether it was asked
// to stay hidden, into the file named by its first argument; ends with 7.
const char* kEchoScript =
    "#!/bin/sh\n"
    "out=\"$1\"; shift\n"
    ": > \"$out\"\n"
    "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out\"; done\n"
    "printf 'hidden=%s\\n' \"${OS_START_HIDDEN-unset}\" >> \"$out\"\n"
    "exit 7\n";

class StartProgramTest : public ::testing::Test {
 protected:
  void TearDown() override { os::SetAppForTesting("", ""); }
  TempDir dir;
};

TEST_F(StartProgramTest, ArgumentsArriveExactlyAsGivenWithoutAShell) {
  std::string prog = dir.Write("Prog Folder/echo args", kEchoScript, true);
  std::string out = dir / "out.txt";
  int pid = os::StartProgram(prog, {out, "-vy", "C:\\Projekte\\Mein Projekt.VYD", "$HOME", "*"},
                             false);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(os::WaitForExit(pid, 10000), 7);
  EXPECT_EQ(ostest::ReadBytes(out),
            "[-vy]\n[C:\\Projekte\\Mein Projekt.VYD]\n[$HOME]\n[*]\nhidden=unset\n");
  EXPECT_FALSE(os::ProcessRunning(pid));
  EXPECT_EQ(os::WaitForExit(pid, 0), 7);  // the code is kept after reaping
}

TEST_F(StartProgramTest, HiddenIsPassedOnAndNotInherited) {
  std::string prog = dir.Write("echo", kEchoScript, true);
  EnvGuard env;
  env.Set("OS_START_HIDDEN", "1");  // as in a program that was started hidden
  EXPECT_TRUE(os::StartedHidden());

  int pid = os::StartProgram(prog, {dir / "a.txt"}, true);
  ASSERT_GT(pid, 0);
  os::WaitForExit(pid, 10000);
  EXPECT_EQ(ostest::ReadBytes(dir / "a.txt"), "hidden=1\n");

  pid = os::StartProgram(prog, {dir / "b.txt"}, false);
  ASSERT_GT(pid, 0);
  os::WaitForExit(pid, 10000);
  EXPECT_EQ(ostest::ReadBytes(dir / "b.txt"), "hidden=unset\n");
}

// The frame of the window a program is started from reaches that program
// only; one handed to us is not passed on to a program we start.
TEST_F(StartProgramTest, TheFrameToStartOverIsPassedOnAndNotInherited) {
  std::string prog = dir.Write("over", "#!/bin/sh\nprintf 'over=%s\\n' \"${OS_START_OVER-unset}\" > \"$1\"\n", true);
  EnvGuard env;
  env.Set("OS_START_OVER", "-8,30,1296,930");  // as in a program started over a window
  const std::optional<os::ScreenRect> handed = os::StartedOver();
  ASSERT_TRUE(handed.has_value());
  EXPECT_EQ(handed->left, -8);
  EXPECT_EQ(handed->top, 30);
  EXPECT_EQ(handed->width, 1296);
  EXPECT_EQ(handed->height, 930);

  int pid = os::StartProgram(prog, {dir / "a.txt"}, false, os::ScreenRect{420, 260, 640, 480});
  ASSERT_GT(pid, 0);
  os::WaitForExit(pid, 10000);
  EXPECT_EQ(ostest::ReadBytes(dir / "a.txt"), "over=420,260,640,480\n");

  pid = os::StartProgram(prog, {dir / "b.txt"}, false);
  ASSERT_GT(pid, 0);
  os::WaitForExit(pid, 10000);
  EXPECT_EQ(ostest::ReadBytes(dir / "b.txt"), "over=unset\n");

  // Anything but four whole numbers with a size is no frame.
  for (const char* text : {"", "1,2,3", "1,2,3,0", "1,2,-3,4", "a,b,c,d", "1,2,3,4,5", "1,,3,4", "1,2,3,4 ",
                           "1-2,2,3,4", "99999999,2,3,4"}) {
    env.Set("OS_START_OVER", text);
    EXPECT_FALSE(os::StartedOver().has_value()) << text;
  }
}

// A program started with a window gets the person's activation as a
// startup id of its own, from the front end that took the click; a hidden
// one, and one started without a source, gets none; the id or token we
// were started with is never passed on.
TEST_F(StartProgramTest, AProgramStartedWithAWindowGetsAStartupIdOfItsOwn) {
  std::string prog = dir.Write("id", "#!/bin/sh\nprintf 'id=%s token=%s\\n' \"${DESKTOP_STARTUP_ID-unset}\" "
                                     "\"${XDG_ACTIVATION_TOKEN-unset}\" > \"$1\"\n",
                               true);
  EnvGuard env;
  env.Set("DESKTOP_STARTUP_ID", "launcher-1_TIME100");  // as we were started
  env.Set("XDG_ACTIVATION_TOKEN", "token-of-ours");
  std::vector<std::string> asked;
  os::SetStartupIdSource([&](const std::string& program) {
    asked.push_back(program);
    return "VTM_DIM-1-host-id-" + std::to_string(asked.size()) + "_TIME4711";
  });
  int pid = os::StartProgram(prog, {dir / "a.txt"}, false);
  ASSERT_GT(pid, 0);
  os::WaitForExit(pid, 10000);
  EXPECT_EQ(ostest::ReadBytes(dir / "a.txt"), "id=VTM_DIM-1-host-id-1_TIME4711 token=unset\n");
  EXPECT_EQ(asked, std::vector<std::string>{prog});
  pid = os::StartProgram(prog, {dir / "b.txt"}, true);
  ASSERT_GT(pid, 0);
  os::WaitForExit(pid, 10000);
  EXPECT_EQ(ostest::ReadBytes(dir / "b.txt"), "id=unset token=unset\n") << "a hidden start shows no window";
  pid = os::StartAwaitedProgram(prog, {dir / "c.txt"}, false);
  ASSERT_GT(pid, 0);
  os::WaitForExit(pid, 10000);
  EXPECT_EQ(ostest::ReadBytes(dir / "c.txt"), "id=unset token=unset\n");
  EXPECT_EQ(asked.size(), 1u);
  os::SetStartupIdSource({});
  pid = os::StartProgram(prog, {dir / "d.txt"}, false);
  ASSERT_GT(pid, 0);
  os::WaitForExit(pid, 10000);
  EXPECT_EQ(ostest::ReadBytes(dir / "d.txt"), "id=unset token=unset\n");
}

TEST_F(StartProgramTest, WindowsSpellingOfTheProgramPath) {
  dir.Write("Suite/ARX_DIM", kEchoScript, true);
  struct Case {
    std::string exe;
  } cases[] = {
      {dir.path() + "\\SUITE\\arx_dim.exe"},  // ".EXE" is not part of the name on disk
      {dir.path() + "\\suite\\ARX_DIM"},
  };
  int n = 0;
  for (const auto& c : cases) {
    std::string out = dir / ("out" + std::to_string(n++));
    int pid = os::StartProgram(c.exe, {out}, false);
    ASSERT_GT(pid, 0) << c.exe;
    EXPECT_EQ(os::WaitForExit(pid, 10000), 7) << c.exe;
  }
}

TEST_F(StartProgramTest, ProgramFilesAreFoundWithOrWithoutTheirWindowsExtension) {
  dir.Write("Suite/ARX_DIM", kEchoScript, true);
  dir.Write("Suite/TNDTEXT.EXE", "x");
  dir.Mkdir("Suite/FOLDER");
  const std::string suite = dir / "Suite";
  const struct {
    std::string path, onDisk;
  } cases[] = {
      {dir.path() + "\\suite\\arx_dim.exe", suite + "/ARX_DIM"},
      {dir.path() + "\\SUITE\\ARX_DIM", suite + "/ARX_DIM"},
      {suite + "/tndtext.exe", suite + "/TNDTEXT.EXE"},  // on disk with its extension
      {suite + "/FDXDIM.EXE", ""},
      {suite + "/ARX_DIM.LNG", ""},
      {suite + "/FOLDER", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(os::ProgramFileOnDisk(c.path), c.onDisk) << c.path;
}

TEST_F(StartProgramTest, BareNamesAreLookedForInTheProgramFolderFirst) {
  dir.Write("Suite/VTMONLUPD", kEchoScript, true);
  os::SetAppForTesting(dir / "Suite", "VTM_DIM");
  int pid = os::StartProgram("VTMONLUPD.EXE", {dir / "out"}, false);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(os::WaitForExit(pid, 10000), 7);
}

TEST_F(StartProgramTest, FailureGivesZero) {
  dir.Write("notexec", kEchoScript, false);
  EXPECT_EQ(os::StartProgram(dir / "missing", {}, false), 0);
  EXPECT_EQ(os::StartProgram(dir / "notexec", {}, false), 0);
  EXPECT_EQ(os::StartProgram(dir.path(), {}, false), 0);
  EXPECT_EQ(os::StartProgram("", {}, false), 0);
  EXPECT_EQ(os::StartProgram("no-such-program-anywhere", {}, false), 0);
}

TEST(Processes, CloseRequestEndsARunningTask) {
  int pid = os::StartProgram("sleep", {"30"}, false);
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(os::ProcessRunning(pid));
  EXPECT_EQ(os::WaitForExit(pid, 0), -1);
  os::RequestClose(pid);
  EXPECT_EQ(os::WaitForExit(pid, 10000), 128 + SIGTERM);
  EXPECT_FALSE(os::ProcessRunning(pid));
  os::RequestClose(pid);  // a task that ended: nothing happens
  EXPECT_FALSE(os::ProcessRunning(0));
  EXPECT_FALSE(os::ProcessRunning(-1));
}

// A program that ended is no zombie while we run on, and its exit code
// is still known afterwards.
TEST(Processes, AnEndedTaskIsReapedWithoutAnotherStartOrLook) {
  int pid = os::StartProgram("sh", {"-c", "exit 5"}, false);
  ASSERT_GT(pid, 0);
  const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
  bool gone = false;
  for (int i = 0; i < 1000 && !gone; ++i) {
    gone = !std::filesystem::exists(stat);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone) << "the ended task stays a zombie";
  EXPECT_FALSE(os::ProcessRunning(pid));
  EXPECT_EQ(os::WaitForExit(pid, 0), 5);
}

// A program started for a caller that waits for its end itself: the end
// shows on its descriptor, and the caller's look collects it with its
// code, leaving no zombie; one that is asked to close ends the same way.
TEST(Processes, AnAwaitedTaskIsCollectedByItsWaiterWithItsCode) {
  struct Case {
    const char* script;
    bool closeIt;
    int code;
  };
  const Case cases[] = {
      {"exit 5", false, 5},
      {"exit 0", false, 0},
      {"exec sleep 30", true, 128 + SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const int pid = os::StartAwaitedProgram("sh", {"-c", c.script}, true);
    ASSERT_GT(pid, 0);
    const int ended = os::ProcessEndDescriptor(pid);
    ASSERT_GE(ended, 0) << "the end is left to the caller";
    if (c.closeIt) {
      EXPECT_TRUE(os::ProcessRunning(pid));
      os::RequestClose(pid);
    }
    EXPECT_EQ(os::WaitForReadable({ended}, 10000), 0);
    ::close(ended);
    EXPECT_FALSE(os::ProcessRunning(pid));
    EXPECT_EQ(os::WaitForExit(pid, 0), c.code);
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid) + "/stat")) << "left a zombie";
  }
}

// What an awaited task writes on standard error goes to the file given for
// it, replacing what the file held; its standard output stays ours.
TEST(Processes, AnAwaitedTaskWritesItsErrorsToTheFileGivenForIt) {
  const std::string file = os::CreatePrivateTempFile("osprocess-test");
  {
    std::ofstream old(file);
    old << "left from before\n";
  }
  const int pid = os::StartAwaitedProgram("sh", {"-c", "echo one >&2; echo two >&2; exit 2"}, true, file);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(os::WaitForExit(pid, 10000), 2);
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "one\ntwo\n");
  std::filesystem::remove(file);
}

TEST(Processes, AForcedEndStopsATaskThatIgnoresTheCloseRequest) {
  int pid = os::StartProgram("sh", {"-c", "trap '' TERM; exec sleep 30"}, false);
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  os::RequestClose(pid);
  EXPECT_EQ(os::WaitForExit(pid, 300), -1);
  os::ForceEnd(pid);
  EXPECT_EQ(os::WaitForExit(pid, 10000), 128 + SIGKILL);
  os::ForceEnd(pid);  // ended: nothing happens
}

TEST(Processes, CloseRequestsReachOnlyOurOwnTasks) {
  // A process we did not start through StartProgram: its pid may be one a
  // task of ours had before, so it is left alone.
  pid_t pid = 0;
  char arg0[] = "sleep";
  char arg1[] = "30";
  char* argv[] = {arg0, arg1, nullptr};
  ASSERT_EQ(::posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ), 0);
  os::RequestClose(pid);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0);  // still running
  EXPECT_TRUE(os::ProcessRunning(pid));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
}

// ---- Shell "open" -------------------------------------------------------

class ShellOpenTest : public ::testing::Test {
 protected:
  void TearDown() override { os::SetShellOpenForTesting({}); }
  TempDir dir;
};

TEST_F(ShellOpenTest, DocumentsAreFoundWithoutRegardToCaseLinksPassAsTheyAre) {
  dir.Write("KATALOG/QYK_HB.pdf");
  std::vector<std::string> opened;
  os::SetShellOpenForTesting([&](const std::string& target) {
    opened.push_back(target);
    return 42;
  });
  struct Case {
    std::string document;
    int code;
    std::string target;  // empty: the launcher is not called
  } cases[] = {
      {dir.path() + "\\katalog\\qyk_hb.PDF", 42, dir / "KATALOG/QYK_HB.pdf"},
      {dir.path() + "\\KATALOG", 42, dir / "KATALOG"},
      {dir.path() + "\\KATALOG\\missing.pdf", 2, ""},
      {"C:\\Programme\\x.pdf", 2, ""},
      {"", 2, ""},
      {"http://www.example.com/docs?a=1&b=2", 42, "http://www.example.com/docs?a=1&b=2"},
      {"mailto:info@example.com", 42, "mailto:info@example.com"},
      {"www.example.com", 42, "http://www.example.com"},
  };
  for (const auto& c : cases) {
    opened.clear();
    EXPECT_EQ(os::ShellOpen(c.document), c.code) << c.document;
    if (c.target.empty())
      EXPECT_TRUE(opened.empty()) << c.document;
    else
      EXPECT_EQ(opened, std::vector<std::string>{c.target}) << c.document;
  }
}

TEST_F(ShellOpenTest, XdgOpenResultsMapToTheClassicCodes) {
  std::string doc = dir.Write("Mein Handbuch.pdf");
  dir.Write("bin/xdg-open",
            "#!/bin/sh\n"
            "printf '%s|%s' \"$#\" \"$1\" > \"$OSTEST_OUT\"\n"
            "exit \"$OSTEST_CODE\"\n",
            true);
  EnvGuard env;
  env.Set("PATH", dir / "bin");
  env.Set("OSTEST_OUT", dir / "args");
  struct Case {
    const char* exitCode;
    int code;
  } cases[] = {{"0", 42}, {"2", 2}, {"3", 31}, {"4", 31}, {"1", 31}};
  for (const auto& c : cases) {
    env.Set("OSTEST_CODE", c.exitCode);
    int r = os::ShellOpen(doc);
    if (c.code > 32)
      EXPECT_GT(r, 32) << c.exitCode;
    else
      EXPECT_EQ(r, c.code) << c.exitCode;
    EXPECT_EQ(ostest::ReadBytes(dir / "args"), "1|" + doc);  // one argument, blank and all
  }

  env.Set("PATH", dir / "nothing");  // no xdg-open at all
  EXPECT_EQ(os::ShellOpen(doc), 31);
}

}  // namespace
