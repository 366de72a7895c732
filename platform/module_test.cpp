#include "platform/module.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/fonts.h"
#include "platform/frontend.h"
#include "platform/vberror.h"
#include "testsupport/fresh_process.h"

namespace {

// The shared objects this process has mapped, as /proc/self/maps lists them.
std::string Maps() {
  std::ifstream in("/proc/self/maps");
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

bool Mapped(const std::string& library) { return Maps().find(library) != std::string::npos; }

// In a process of its own, what is mapped at the test's start is what the
// program itself links (run whole, earlier tests have measured texts).
TEST(Modules, DrawingLibrariesAreMappedOnlyWhenATextIsFirstMeasured) {
  if (!testsupport::InFreshProcess()) return;
  for (const char* lib : {"libcairo", "libfontconfig", "libfreetype", "libjpeg", "libpng", "libvtm_draw"})
    EXPECT_FALSE(Mapped(lib)) << lib;
  EXPECT_FALSE(os::ModuleOpened("draw"));
  EXPECT_GT(gfx::TextWidthTwips(gfx::Font{}, "Luftdurchlass"), 0.0);
  EXPECT_TRUE(os::ModuleOpened("draw"));
  for (const char* lib : {"libcairo", "libfontconfig", "libvtm_draw"}) EXPECT_TRUE(Mapped(lib)) << lib;
}

TEST(Modules, AHeadlessStartMapsNoQt) {
  setenv("VTM_FRONTEND", "headless", 1);
  int argc = 1;
  char name[] = "x";
  char* argv[] = {name, nullptr};
  EXPECT_FALSE(ui::StartFrontEnd(argc, argv));
  unsetenv("VTM_FRONTEND");
  EXPECT_FALSE(os::ModuleOpened("qt"));
  EXPECT_FALSE(Mapped("libQt6"));
  EXPECT_FALSE(Mapped("libvtm_qt"));
}

TEST(Modules, AModuleThatIsNotThereIsAnErrorThatNamesItsFile) {
  std::string error;
  EXPECT_EQ(os::OpenModule("nosuchpart", 1, &error), nullptr);
  EXPECT_NE(error.find("libvtm_nosuchpart.so"), std::string::npos) << error;
  // The answer stays the same on the next call.
  error.clear();
  EXPECT_EQ(os::OpenModule("nosuchpart", 1, &error), nullptr);
  EXPECT_NE(error.find("libvtm_nosuchpart.so"), std::string::npos) << error;
  try {
    os::RequireModule("nosuchpart", 1);
    ADD_FAILURE() << "no error raised";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 48);
    EXPECT_NE(e.Description().find("libvtm_nosuchpart.so"), std::string::npos) << e.Description();
  }
  EXPECT_FALSE(os::ModuleOpened("nosuchpart"));
}

// A module one of whose functions calls a function nobody has: refused when
// every reference is bound at its opening, opened when each is bound at its
// first call (the test never calls it).
TEST(Modules, AModuleThatCallsAMissingFunctionIsRefusedUnlessItsCallsAreBoundAsUsed) {
  std::string error;
  EXPECT_EQ(os::OpenModule("probe", 1, &error), nullptr);
  EXPECT_NE(error.find("vtm_probe_nowhere"), std::string::npos) << error;
  error.clear();
  EXPECT_NE(os::OpenModule("probe", 2, &error, os::ModuleBinding::kAsUsed), nullptr) << error;
  EXPECT_TRUE(os::ModuleOpened("probe"));
}

TEST(Modules, AnInterfaceVersionTheModuleDoesNotHaveIsRefused) {
  std::string error;
  EXPECT_EQ(os::OpenModule("draw", 999, &error), nullptr);
  EXPECT_NE(error.find("version 999"), std::string::npos) << error;
  EXPECT_NE(os::OpenModule("draw", 1, &error), nullptr);
}

}  // namespace
