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

namespace {

bool SuiteName(const std::string& path) {
  std::string name = os::FoldCase(path.substr(path.find_last_of("/\\") + 1));
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".EXE") == 0) name.resize(name.size() - 4);
  for (const char* suite : {"ARX_DIM", "FDXDIM", "SNXDIM", "VCXDIM", "LVXDIM", "TNDTEXT", "SNXLIST"})
    if (name == suite) return true;
  return false;
}

// Whether `path` itself (not what it points at) lies directly in the
// program folder.
bool InProgramFolder(const std::string& file) {
  const std::size_t cut = file.find_last_of('/');
  const std::string folder = Resolved(cut == std::string::npos ? "." : cut == 0 ? "/" : file.substr(0, cut));
  const std::string program = Resolved(os::MapPath(os::AppPath()));
  return !folder.empty() && folder == program;
}

}  // namespace

bool IsSuiteProgramOfFolder(const std::string& path) {
  return IsProgramFolderFile(path) && SuiteName(path);
}

SuiteProgramCheck CheckSuiteProgram(const std::string& path, std::string* start) {
  const std::string file = os::MapPath(path);
  struct stat st;
  if (file.empty() || ::lstat(file.c_str(), &st) != 0 || !InProgramFolder(file)) return SuiteProgramCheck::kOutsideFolder;
  if (S_ISLNK(st.st_mode)) {
    // Followed to its end: a program of the suite, a file itself, in the
    // program folder.
    const std::string target = Resolved(file);
    if (target.empty() || !IsSuiteProgramOfFolder(target)) return SuiteProgramCheck::kLink;
    if (start) *start = target;
    return SuiteProgramCheck::kStart;
  }
  if (!S_ISREG(st.st_mode) || !SuiteName(file)) return SuiteProgramCheck::kNotSuite;
  if (start) *start = file;
  return SuiteProgramCheck::kStart;
}
