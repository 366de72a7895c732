#pragma once
// Small helpers every test program shares: the classic error number a
// call raises, and a fresh temporary folder per test.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <algorithm>

#include "platform/vberror.h"

namespace testsupport {

// The classic error number that `f` raises; 0 when it returns.
template <typename F>
int ErrorOf(F&& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

// A fresh temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "suitetest") {
    std::string templ = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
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
  std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

  // Writes a file (creating its folders) and returns its path.
  std::string Write(const std::string& rel, const std::string& bytes = "x",
                    bool executable = false) const {
    std::string p = *this / rel;
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    if (executable) ::chmod(p.c_str(), 0755);
    return p;
  }

  // Creates a folder (and its parents) and returns its path.
  std::string Mkdir(const std::string& rel) const {
    std::string p = *this / rel;
    std::filesystem::create_directories(p);
    return p;
  }

  // Names of the entries of the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(path_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

}  // namespace testsupport
