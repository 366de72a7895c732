#pragma once
// For the few tests about what a process has done once in its life (the
// libraries it mapped, the heap it made ready): run the current test again
// in a process of its own, as CTest runs it, so that the test program run
// whole, in any order, checks the same thing.
//
//   TEST(Modules, X) {
//     if (!testsupport::InFreshProcess()) return;  // the parent: done
//     ... the checks, in the fresh process ...
//   }
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

// True in the process that is to run the test's checks: the fresh one
// this starts. In the starting process the test's result is the fresh
// process's result (a failure there fails the test here), and it is false.
inline bool InFreshProcess() {
  static const char kMark[] = "VTM_TEST_IN_FRESH_PROCESS";
  if (std::getenv(kMark)) return true;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(kMark) + "=1");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe", filterArg = filter;
  char* argv[] = {self.data(), filterArg.data(), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, envp.data());
  EXPECT_EQ(spawned, 0) << "the test could not start a process of its own";
  if (spawned != 0) return false;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the test failed in a process of its own (its output is above)";
  return false;
}

}  // namespace testsupport
