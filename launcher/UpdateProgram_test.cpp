// The launcher with the built update program: its update menu starts it,
// and its next start swaps in the new copy an update run wrote.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "launcher/launcher_testutil.h"
#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbstring.h"

namespace {

namespace fs = std::filesystem;

// Runs a program to its end without a display; its exit code.
int RunHeadless(const std::string& exe, const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("VTM_FRONTEND", "headless", 1);
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using UpdateProgramTest = LauncherTest;

// An update run writes the program's new copy as VTMONLUPD.NEX with the
// execute permission (the update's own tests show it); the launcher's next
// start makes it the program file, and it runs.
TEST_F(UpdateProgramTest, TheSwapMakesTheNewCopyTheProgramAndItRuns) {
  dir.Write("prog/VTMONLUPD", "#!/bin/sh\nexit 3\n", true);
  fs::copy_file(VTMONLUPD_PATH, prog + "/VTMONLUPD.NEX");
  fs::permissions(prog + "/VTMONLUPD.NEX", fs::perms(0755));
  Start();
  EXPECT_FALSE(fs::exists(prog + "/VTMONLUPD.NEX"));
  EXPECT_EQ(ostest::ReadBytes(prog + "/VTMONLUPD"), ostest::ReadBytes(VTMONLUPD_PATH));
  EXPECT_EQ(ostest::ReadBytes(prog + "/VTMONLUPD.OLD"), "#!/bin/sh\nexit 3\n");
  EXPECT_EQ(::access((prog + "/VTMONLUPD").c_str(), X_OK), 0);
  // The real program: a re-pricing start answers at once with 0 (the old
  // copy would have ended with 3).
  EXPECT_EQ(RunHeadless(prog + "/VTMONLUPD", {"-pu", "x"}), 0);
}

// The update menu starts the built program without arguments; it opens its
// window (here without a display and without a server) and ends on a close
// request as from its window's close box.
TEST_F(UpdateProgramTest, TheUpdateMenuStartsTheBuiltUpdateProgram) {
  fs::copy_file(VTMONLUPD_PATH, prog + "/VTMONLUPD");
  fs::permissions(prog + "/VTMONLUPD", fs::perms(0755));
  fs::copy_file(SUITE_DATA_DIR "/VTMONLUPD.LNG", prog + "/VTMONLUPD.LNG");
  // Nobody listens at port 9 of this machine.
  dir.Write("prog/VTMONLUPD.INI", "[UPDATE]\r\nUpdateServerBase=http://127.0.0.1:9\r\n");
  const char* before = std::getenv("VTM_FRONTEND");
  const std::string saved = before ? before : "";
  ::setenv("VTM_FRONTEND", "headless", 1);
  MDIForm1& w = Start();
  ui::TestFrontEnd().ExpectMsgBox("Projektzentrale beendet", ui::vbOK);
  ui::user::Click(w.mnuupd);
  if (before) ::setenv("VTM_FRONTEND", saved.c_str(), 1); else ::unsetenv("VTM_FRONTEND");
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), nullptr) << "the launcher ends";
  std::vector<int> running;
  for (int i = 0; i < 500 && running.empty(); ++i) {
    running = os::RunningInstancesOf(prog + "/VTMONLUPD");
    if (running.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(running.size(), 1u);
  // Its window is up once its start sequence has given up on the server.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  os::RequestCloseOfInstance(running[0]);
  EXPECT_EQ(os::WaitForExit(running[0], 20000), 0);
}

}  // namespace
