// Common main of the test programs. Each test runs with the scripted front
// end installed: a box that the test did not expect, or an expected box
// that never came, fails the test.
#include <gtest/gtest.h>

#include "platform/scripted_frontend.h"

namespace {

class FrontEndVerifier : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    ui::TestFrontEnd().Reset();
    ui::SetCurrent(&ui::TestFrontEnd());
  }
  // End events reach the listeners in reverse order, so this runs before
  // the result printer and the failure is counted against this test.
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::TestFrontEnd().Reset();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FrontEndVerifier);
  return RUN_ALL_TESTS();
}
