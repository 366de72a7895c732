/*
 * Tests the icon lookup in a temporary directory set as the program's, then compares window icons
 * pixel by pixel with their quarter pictures.
 */
#include "foundation/SmallIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
  // The file now exists, so this call gets past the existence check and reaches LoadPicture,
  // unlike the one above.
  dir.Write("PROG.png", "not a picture");
  EXPECT_TRUE(smallicons::ProgramIconBeside().Empty());
  // The broken PROG.png is still there, and copy_file would throw without overwrite_existing.
  std::filesystem::copy_file(SUITE_DATA_DIR "/FDXDIM.png", dir.path() + "/PROG.png",
                             std::filesystem::copy_options::overwrite_existing);
  const gfx::Picture icon = smallicons::ProgramIconBeside();
  EXPECT_EQ(icon.PixelWidth(), 64);
}

// A window's icon beside the program (its title bar, its about box) is the
// whole drawing of the program: its four quarters are the launcher's four
// icons of the program, pixel for pixel, not one quarter alone.
TEST(ProgramIconDrawing, EachWindowIconIsTheWholeDrawingOfItsProgram) {
  // SNXLIST is compared with the quarters of SNXDIM, so those two icons must show the same
  // drawing.
  const struct {
    const char* icon;
    const char* program;
  } kCases[] = {{"SNXDIM", "SNXDIM"}, {"SNXLIST", "SNXDIM"}, {"VCXDIM", "VCXDIM"},
                {"LVXDIM", "LVXDIM"}, {"TNDTEXT", "TNDTEXT"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.icon);
    const gfx::Picture icon = gfx::LoadPicture(std::string(SUITE_DATA_DIR "/") + c.icon + ".png");
    // Checked before any pixel is read: the index arithmetic below assumes rows of 64 and 32.
    ASSERT_EQ(icon.PixelWidth(), 64);
    ASSERT_EQ(icon.PixelHeight(), 64);
    const int origin[4][2] = {{0, 0}, {32, 0}, {0, 32}, {32, 32}};
    for (int q = 0; q < 4; ++q) {
      const gfx::Picture quarter =
          gfx::LoadPicture(std::string(SUITE_DATA_DIR "/") + c.program + "_" + std::to_string(q + 1) + ".png");
      ASSERT_EQ(quarter.PixelWidth(), 32) << q + 1;
      ASSERT_EQ(quarter.PixelHeight(), 32) << q + 1;
      int differ = 0;
      // Each quarter pixel is shifted by the quarter's origin: for q = 1, x = 5, y = 3, index 3 *
      // 32 + 5 = 101 is compared with 3 * 64 + 32 + 5 = 229.
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (quarter.Data()->pixels[static_cast<size_t>(y * 32 + x)] !=
              icon.Data()->pixels[static_cast<size_t>((origin[q][1] + y) * 64 + origin[q][0] + x)])
            ++differ;
      EXPECT_EQ(differ, 0) << "quarter " << q + 1;
    }
  }
}

}  // namespace
