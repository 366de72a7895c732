#pragma once
// Helpers of the air outlet model's tests: a fixture that starts every
// test from zeroed model records and request options, the check for a
// classic runtime error, and a fresh temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/TypeSetup.h"
#include "platform/vberror.h"

namespace modeltest {

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    TypeSelection = {};
    TypeConstants = {};
    OutletOptions = {};
  }
};

// The classic error number that `f` raises; 0 when it raises none.
inline int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

class TempDir {
 public:
  TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "airmodel.XXXXXX").string();
    if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }

  // Creates a file (and its folders) below the folder.
  void Touch(const std::string& relative) const {
    const std::filesystem::path p = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << "%PDF";
  }

 private:
  std::string path_;
};

}  // namespace modeltest
