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

bool IsSuiteProgramOfFolder(const std::string& path) {
  if (!IsProgramFolderFile(path)) return false;
  std::string name = os::FoldCase(path.substr(path.find_last_of("/\\") + 1));
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".EXE") == 0) name.resize(name.size() - 4);
  for (const char* suite : {"ARX_DIM", "FDXDIM", "SNXDIM", "VCXDIM", "LVXDIM", "TNDTEXT", "SNXLIST"})
    if (name == suite) return true;
  return false;
}
