#include "launcher/ProgramFolderFile.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/os.h"

namespace {

std::string Resolved(const std::string& folder) {
  char* r = ::realpath(folder.c_str(), nullptr);
  if (!r) return "";
  std::string s = r;
  std::free(r);
  return s;
}

}  // namespace

bool IsProgramFolderFile(const std::string& path) {
  if (path.empty()) return false;
  const std::string file = os::MapPath(path);
  struct stat st;
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const std::size_t cut = file.find_last_of('/');
  const std::string folder = Resolved(cut == std::string::npos ? "." : cut == 0 ? "/" : file.substr(0, cut));
  const std::string program = Resolved(os::MapPath(os::AppPath()));
  return !folder.empty() && folder == program;
}
