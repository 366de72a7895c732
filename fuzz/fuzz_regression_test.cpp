// Every input kept under fuzz/regressions/<target>/ (the inputs that once
// crashed a fuzz target, and a few seeds) runs through the same target
// body in the normal build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Inputs(const std::string& target) {
  std::vector<fs::path> files;
  const fs::path folder = fs::path(FUZZ_REGRESSION_DIR) / target;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

void RunAll(const std::string& target, int (*body)(const std::uint8_t*, std::size_t)) {
  const std::vector<fs::path> files = Inputs(target);
  ASSERT_FALSE(files.empty()) << "no inputs kept for " << target;
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    const std::string bytes = fuzzing::ReadBytes(f.string());
    EXPECT_EQ(body(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
  }
}

TEST(FuzzRegressions, IniEngine) { RunAll("ini", FuzzIniEngine); }
TEST(FuzzRegressions, Repricing) { RunAll("reprice", FuzzRepricing); }
TEST(FuzzRegressions, PositionLoader) { RunAll("loader", FuzzPositionLoader); }
TEST(FuzzRegressions, HandOverMessage) { RunAll("handover", FuzzHandOverMessage); }

}  // namespace
