// Common main of the test programs. Each test runs with the scripted front
// end installed: a box, dialog or modal window that the test did not
// expect, or an expected one that never came, fails the test. Each test
// also starts as a fresh program run of the forms model: no forms, no
// timers, no queued events, the virtual clock at 0, and a clipboard of its
// own in a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/clipboard.h"
#include "platform/forms.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"

namespace {

class FrontEndVerifier : public ::testing::EmptyTestEventListener {
 public:
  explicit FrontEndVerifier(std::string clipboardFolder) : clipboardFolder_(std::move(clipboardFolder)) {}

  void OnTestStart(const ::testing::TestInfo&) override {
    ui::TestFrontEnd().Reset();
    ui::SetCurrent(&ui::TestFrontEnd());
    ui::ResetForms();
    // A test may have replaced the event processing of DoEvents.
    ui::SetDoEventsHandler(&ui::ProcessEvents);
    ui::UseVirtualClock(0);
    std::filesystem::remove(clipboardFolder_ + "/classic-clipboard.txt");
    ui::SetClipboardFolder(clipboardFolder_);
  }
  // End events reach the listeners in reverse order, so this runs before
  // the result printer and the failure is counted against this test.
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::ResetForms();
    ui::TestFrontEnd().Reset();
  }

 private:
  std::string clipboardFolder_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string folder = (std::filesystem::temp_directory_path() / "clipboard-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 2;
  ::testing::UnitTest::GetInstance()->listeners().Append(new FrontEndVerifier(folder));
  const int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return rc;
}
