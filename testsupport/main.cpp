// Common main of the test programs. Each test runs with the scripted front
// end installed: a box, dialog or modal window that the test did not
// expect, or an expected one that never came, fails the test. Each test
// also starts as a fresh program run of the forms model: no forms, no
// timers, no queued events, the virtual clock at 0, and as a new user on a
// machine that never ran the suite: a home, settings, data, cache and
// runtime folder of its own, empty but for an empty documents folder, and a
// clipboard of its own. Nothing a test does reads or writes the folders of
// the person who runs the tests.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/clipboard.h"
#include "platform/forms.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"

namespace {

namespace fs = std::filesystem;

// The folders of one test's user, made anew under `root` for each test.
void MakeFreshUser(const fs::path& root) {
  std::error_code ec;
  fs::remove_all(root, ec);
  const fs::path home = root / "home", config = root / "config", data = root / "data", cache = root / "cache",
                 runtime = root / "runtime";
  for (const fs::path& d : {home / "Documents", config, data, cache, runtime}) fs::create_directories(d);
  ::chmod(runtime.c_str(), 0700);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  // Without a user-dirs file the documents folder is $HOME/Documents.
  ::unsetenv("XDG_DOCUMENTS_DIR");
  ui::SetClipboardFolder(runtime.string());
}

class FrontEndVerifier : public ::testing::EmptyTestEventListener {
 public:
  explicit FrontEndVerifier(fs::path userRoot) : userRoot_(std::move(userRoot)) {}

  // The seed of this run's order, as the run begins (the unit test moves
  // on to the next seed once the run is over).
  void OnTestIterationStart(const ::testing::UnitTest& unit, int) override { seed_ = unit.random_seed(); }
  int Seed() const { return seed_; }

  void OnTestStart(const ::testing::TestInfo&) override {
    MakeFreshUser(userRoot_);
    ui::TestFrontEnd().Reset();
    ui::SetCurrent(&ui::TestFrontEnd());
    ui::ResetForms();
    // A test may have replaced the event processing of DoEvents.
    ui::SetDoEventsHandler(&ui::ProcessEvents);
    ui::UseVirtualClock(0);
  }
  // End events reach the listeners in reverse order, so this runs before
  // the result printer and the failure is counted against this test.
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::ResetForms();
    ui::TestFrontEnd().Reset();
  }

 private:
  fs::path userRoot_;
  int seed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string folder = (fs::temp_directory_path() / "vtm-test-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 2;
  // A temporary folder of this run's own: the programs leave files there
  // under fixed names and clear up after runs they take to be dead, which
  // must not meet the files of another test program running at the same
  // time (CTest runs the tests one by one next to the whole runs).
  const fs::path temp = fs::path(folder) / "tmp";
  fs::create_directories(temp);
  ::setenv("TMPDIR", temp.c_str(), 1);
  // Also what runs before the first test (test suites' set-up, static
  // objects made on first use) sees a user of its own.
  MakeFreshUser(fs::path(folder) / "user");
  auto* verifier = new FrontEndVerifier(fs::path(folder) / "user");
  ::testing::UnitTest::GetInstance()->listeners().Append(verifier);
  const int rc = RUN_ALL_TESTS();
  // A whole run in an order of its own that fails names its order last,
  // where a shortened log still shows it, so that the order can be run
  // again.
  if (rc != 0 && GTEST_FLAG_GET(shuffle))
    std::printf("This run's order failed; run it again with --gtest_shuffle --gtest_random_seed=%d\n",
                verifier->Seed());
  std::error_code ec;
  fs::remove_all(folder, ec);
  return rc;
}
