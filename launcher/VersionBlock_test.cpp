// The launcher as built carries the project versions it accepts, read
// through the shared version reader.
#include <gtest/gtest.h>

#include "foundation/GETFINFO.h"

namespace {

TEST(LauncherVersionBlock, TheBuiltLauncherAcceptsProjectVersionsOneZeroToOneOne) {
  EXPECT_EQ(ParseVersionText(VTM_DIM_PATH, "FV", "V1.0-V1.0"), "V1.0-V1.1");
  EXPECT_EQ(VersionString(LoadVersionInfo(VTM_DIM_PATH), "FileVersion"), "1.0.0.0");
}

}  // namespace
