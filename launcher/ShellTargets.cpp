#include "launcher/ShellTargets.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "platform/os.h"

namespace {

// The path with every link and "." or ".." resolved; empty when it does
// not exist.
std::string RealPath(const std::string& path) {
  if (path.empty()) return "";
  char buffer[PATH_MAX];
  if (!::realpath(os::MapPath(path).c_str(), buffer)) return "";
  return buffer;
}

bool IsRegularFile(const std::string& real) {
  struct stat st;
  return ::stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDesktopEntry(const std::string& real) { return os::MatchesPattern(real, "*.desktop"); }

}  // namespace

std::string DocumentInside(const std::string& folder, const std::string& path) {
  const std::string root = RealPath(folder);
  const std::string real = RealPath(path);
  if (root.empty() || real.empty() || !IsRegularFile(real) || IsDesktopEntry(real)) return "";
  const std::string inside = root == "/" ? root : root + "/";
  if (real.compare(0, inside.size(), inside) != 0) return "";
  return real;
}

std::string DocumentOrFolder(const std::string& path) {
  const std::string real = RealPath(path);
  if (real.empty()) return "";
  struct stat st;
  if (::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return real;
  return IsRegularFile(real) && !IsDesktopEntry(real) ? real : "";
}
