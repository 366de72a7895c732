// The accepted project versions read from a program file's version block.
#include "foundation/GETFINFO.h"

#include <gtest/gtest.h>

#include "platform/version.h"
#include "testsupport/testutil.h"

namespace {

// Writes a file whose encoded version block stands between other bytes, so the reader has to find
// it inside the file. The default translation is the block that VersionString asks for.
std::string ProgramWith(const testsupport::TempDir& dir, const std::string& name,
                        std::vector<std::pair<std::string, std::string>> strings,
                        std::string translation = "040704B0") {
  os::FileVersionInfo info;
  info.translation = translation;
  info.strings = std::move(strings);
  return dir.Write(name, "\x7F" "ELF....." + os::EncodeFileVersionInfo(info) + "tail", true);
}

// Each case pairs a version block with the expected FV value. The default comes back for a text
// without an FV item, a blank before FV, another translation or an empty value.
TEST(ParseVersionText, FindsTheNamedItemOrGivesTheDefault) {
  testsupport::TempDir dir;
  const struct {
    std::vector<std::pair<std::string, std::string>> strings;
    std::string translation;
    std::string result;
  } cases[] = {
      {{{"Comments", "FV=V1.0-V1.1"}}, "040704B0", "V1.0-V1.1"},
      {{{"Comments", ""}, {"ProductVersion", "1.0.0.0"}}, "040704B0", "V1.0-V1.0"},
      {{{"Comments", ""}, {"ProductVersion", "FV=V1.1-V1.1"}}, "040704B0", "V1.1-V1.1"},
      {{{"Comments", "XY=1,FV=V1.0-V1.2"}}, "040704B0", "V1.0-V1.2"},
      {{{"Comments", "XY=1, FV=V1.0-V1.2"}}, "040704B0", "V1.0-V1.0"},
      {{{"Comments", "FV=V1.0-V1.1"}}, "040904B0", "V1.0-V1.0"},
      {{{"Comments", "FV="}}, "040704B0", "V1.0-V1.0"},
  };
  // Counting up gives each case a file of its own. The number in a failure message is already
  // raised, so the first case reports 1.
  int n = 0;
  for (const auto& c : cases) {
    const std::string exe = ProgramWith(dir, "P" + std::to_string(n++), c.strings, c.translation);
    EXPECT_EQ(ParseVersionText(exe, "FV", "V1.0-V1.0"), c.result) << n;
  }
  // A file that does not exist also ends in the default.
  EXPECT_EQ(ParseVersionText(dir / "MISSING.EXE", "FV", "V1.0-V1.0"), "V1.0-V1.0");
  // A program path ending in ".EXE" names the executable without it.
  ProgramWith(dir, "ARX_DIM", {{"Comments", "FV=V1.0-V1.1"}});
  EXPECT_EQ(ParseVersionText(dir.path() + "\\ARX_DIM.EXE", "FV", "V1.0-V1.0"), "V1.0-V1.1");
}

}  // namespace
