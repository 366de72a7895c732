// The inputs kept under fuzz/regressions/<target>/ of one program's fuzz
// target (FUZZ_BODY) run through its body in the normal build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryKeptInput) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(FUZZ_REGRESSION_DIR)))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << "no inputs kept in " << FUZZ_REGRESSION_DIR;
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    const std::string bytes = fuzzing::ReadBytes(f.string());
    EXPECT_EQ(FUZZ_BODY(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
  }
}

}  // namespace
