#include "foundation/SmallIcons.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os.h"
#include "testsupport/testutil.h"

namespace {

class ProgramIcon : public ::testing::Test {
 protected:
  void SetUp() override { os::SetAppForTesting(dir.path(), "PROG"); }
  void TearDown() override { os::SetAppForTesting("", ""); }
  testsupport::TempDir dir{"programicon"};
};

TEST_F(ProgramIcon, TheIconBesideTheProgramOrNoneWhenItIsMissingOrBroken) {
  EXPECT_TRUE(smallicons::ProgramIconBeside().Empty());
  dir.Write("PROG.png", "not a picture");
  EXPECT_TRUE(smallicons::ProgramIconBeside().Empty());
  std::filesystem::copy_file(SUITE_DATA_DIR "/FDXDIM.png", dir.path() + "/PROG.png",
                             std::filesystem::copy_options::overwrite_existing);
  const gfx::Picture icon = smallicons::ProgramIconBeside();
  EXPECT_EQ(icon.PixelWidth(), 64);
}

}  // namespace
