// Files, folders, environment and identity on POSIX. The suite's paths are
// written the Windows way ("\" and any letter case); everything here maps
// them to the spelling on disk first.
#include "platform/os.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/vberror.h"

extern char** environ;

namespace os {

namespace {

std::mutex g_mutex;
std::optional<std::string> g_appFolder;  // test override
std::string g_appExe;
std::optional<std::string> g_user;       // test overrides
std::optional<std::string> g_computer;

bool StatPath(const std::string& path, struct stat& st) {
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool EntryExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder == ".") return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string StripTrailingSlashes(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

bool IsAbsolute(const std::string& p) { return !p.empty() && p[0] == '/'; }

// Order of folder listings: upper-cased name, then the name as it is, so
// the result does not depend on the file system's order.
bool DirLess(const std::string& a, const std::string& b) {
  std::string fa = FoldCase(a), fb = FoldCase(b);
  if (fa != fb) return fa < fb;
  return a < b;
}

// Entries of a folder (without "." and ".."); empty when it cannot be read.
std::vector<std::string> ReadFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  return names;
}

std::u32string CodePoints(std::string_view utf8) {
  std::u32string out;
  size_t pos = 0;
  while (pos < utf8.size()) out.push_back(codec::NextCodePoint(utf8, pos));
  return out;
}

bool HasWildcard(std::string_view s) {
  return s.find_first_of("*?") != std::string_view::npos;
}

// Splits "folder/pattern" at the last separator ("\" or "/").
void SplitLast(std::string_view path, std::string& folder, std::string& last) {
  size_t cut = path.find_last_of("/\\");
  if (cut == std::string_view::npos) {
    folder = ".";
    last = std::string(path);
  } else {
    folder = std::string(path.substr(0, cut + 1));
    last = std::string(path.substr(cut + 1));
  }
}

std::optional<std::string> LookupEnv(std::string_view name) {
  if (name.empty() || name.find('=') != std::string_view::npos) return std::nullopt;
  std::string n(name);
  if (const char* v = std::getenv(n.c_str())) return std::string(v);
  // Windows names are case-blind; ours are not, so a name written the
  // Windows way (%SystemRoot%, Temp) still finds its variable.
  std::string folded = FoldCase(n);
  for (char** e = environ; e && *e; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (!eq) continue;
    if (FoldCase(std::string_view(*e, eq - *e)) == folded) return std::string(eq + 1);
  }
  if (folded == "TEMP" || folded == "TMP") return TempFolder();
  return std::nullopt;
}

std::string PasswdHome() {
  struct passwd pw;
  struct passwd* res = nullptr;
  std::vector<char> buf(16384);
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &res) == 0 && res &&
      res->pw_dir && *res->pw_dir)
    return res->pw_dir;
  return "";
}

// One entry of the XDG user-dirs file ("XDG_DOCUMENTS_DIR="$HOME/Documents"").
std::optional<std::string> XdgUserDir(const std::string& key) {
  std::ifstream in(SettingsRoot() + "/user-dirs.dirs");
  if (!in) return std::nullopt;
  std::string line;
  std::optional<std::string> found;
  const std::string want = "XDG_" + key + "_DIR=";
  while (std::getline(in, line)) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    if (line.compare(start, want.size(), want) != 0) continue;
    std::string v = line.substr(start + want.size());
    while (!v.empty() && (v.back() == '\r' || v.back() == ' ' || v.back() == '\t')) v.pop_back();
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = HomeFolder() + v.substr(5);
    if (!IsAbsolute(v)) continue;
    found = StripTrailingSlashes(v);  // a later line wins, as with the shell
  }
  return found;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

// ---- The running program ------------------------------------------------

namespace {
std::string SelfExe() {
  std::vector<char> buf(PATH_MAX + 1);
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "";
  return std::string(buf.data(), static_cast<size_t>(n));
}
}  // namespace

std::string AppPath() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_appFolder) return *g_appFolder;
  }
  std::string exe = SelfExe();
  size_t cut = exe.rfind('/');
  if (cut == std::string::npos) return CurrentDir();
  if (cut == 0) return "/";
  return exe.substr(0, cut);
}

std::string ExeName() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_appFolder) return g_appExe;
  }
  std::string exe = SelfExe();
  std::string name = exe.substr(exe.rfind('/') + 1);
  size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void SetAppForTesting(std::string folder, std::string exeName) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (folder.empty()) {
    g_appFolder.reset();
    g_appExe.clear();
  } else {
    g_appFolder = StripTrailingSlashes(std::move(folder));
    g_appExe = std::move(exeName);
  }
}

bool StartedHidden() { return GetEnv("OS_START_HIDDEN") == "1"; }

std::optional<ScreenRect> StartedOver() {
  // "left,top,width,height", each a whole number, the size positive.
  const std::string text = GetEnv("OS_START_OVER");
  int v[4] = {};
  size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    size_t end = text.find(',', at);
    if ((end == std::string::npos) != (i == 3)) return std::nullopt;
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(at, end - at);
    if (part.empty() || part.size() > 6 || part.find_first_not_of("-0123456789") != std::string::npos ||
        part.find('-', 1) != std::string::npos || part == "-")
      return std::nullopt;
    v[i] = std::stoi(part);
    at = end + 1;
  }
  if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return ScreenRect{v[0], v[1], v[2], v[3]};
}

// ---- Paths and files ----------------------------------------------------

std::string CurrentDir() {
  std::vector<char> buf(PATH_MAX + 1);
  if (::getcwd(buf.data(), buf.size())) return StripTrailingSlashes(buf.data());
  const char* pwd = std::getenv("PWD");
  return pwd ? pwd : ".";
}

namespace {
bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

char FoldedAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
}  // namespace

std::string FoldCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80) {  // the common case, byte by byte
      out.push_back(FoldedAscii(static_cast<char>(c)));
      ++pos;
      continue;
    }
    size_t start = pos;
    char32_t cp = codec::NextCodePoint(text, pos);
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) {
      codec::AppendUtf8(out, cp - 0x20);
    } else {
      out.append(text.substr(start, pos - start));  // keep the bytes as they are
    }
  }
  return out;
}

namespace {
// The paths mapped while a MappedPathsKept lives on this thread: the path
// with "/" and what MapPath made of it.
thread_local std::vector<std::pair<std::string, std::string>>* t_keptPaths = nullptr;

// FoldCase(name) == folded, without a copy of an ASCII name: MapPath
// compares every entry of a folder this way.
bool FoldsTo(std::string_view name, std::string_view folded) {
  if (!IsAscii(name)) return FoldCase(name) == folded;
  if (name.size() != folded.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (FoldedAscii(name[i]) != folded[i]) return false;
  return true;
}

std::string MapPathLooking(std::string s);
}  // namespace

MappedPathsKept::MappedPathsKept() : outermost_(t_keptPaths == nullptr) {
  if (outermost_) t_keptPaths = new std::vector<std::pair<std::string, std::string>>();
}

MappedPathsKept::~MappedPathsKept() {
  if (!outermost_) return;
  delete t_keptPaths;
  t_keptPaths = nullptr;
}

std::string MapPath(std::string_view path) {
  if (path.empty()) return "";
  std::string s(path);
  std::replace(s.begin(), s.end(), '\\', '/');
  if (!t_keptPaths) return MapPathLooking(std::move(s));
  for (const auto& [given, mapped] : *t_keptPaths)
    if (given == s) return mapped;
  std::string mapped = MapPathLooking(s);
  t_keptPaths->emplace_back(std::move(s), mapped);
  return mapped;
}

namespace {
std::string MapPathLooking(std::string s) {
  // A path that exists as it is spelt maps to itself (each of its folders
  // exists as spelt too): one call in place of one per component.
  if (EntryExists(s)) return s;

  // Components between separators; empty ones (leading "/", "//", a
  // trailing "/") are kept so the result keeps the caller's shape.
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t cut = s.find('/', start);
    parts.push_back(s.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
    if (cut == std::string::npos) break;
    start = cut + 1;
  }

  std::string cur = IsAbsolute(s) ? "/" : ".";
  bool missing = false;
  for (auto& part : parts) {
    if (missing || part.empty() || part == "." || part == "..") {
      if (!missing && !part.empty()) cur = Join(cur, part);
      continue;
    }
    std::string exact = Join(cur, part);
    if (EntryExists(exact)) {
      cur = exact;
      continue;
    }
    std::string want = FoldCase(part);
    std::optional<std::string> best;
    for (auto& name : ReadFolder(cur)) {
      if (FoldsTo(name, want) && (!best || DirLess(name, *best))) best = name;
    }
    if (best) {
      part = *best;
      cur = Join(cur, part);
    } else {
      missing = true;
    }
  }

  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '/';
    out += parts[i];
  }
  return out;
}
}  // namespace

int OnExistingPath(std::string_view path, std::string& used, const std::function<int(const char*)>& call) {
  used.assign(path);
  std::replace(used.begin(), used.end(), '\\', '/');
  int result = call(used.c_str());
  if (result < 0 && (errno == ENOENT || errno == ENOTDIR)) {
    const int err = errno;
    std::string mapped = MapPath(path);
    if (mapped != used) {
      used = std::move(mapped);
      result = call(used.c_str());
    } else {
      errno = err;
    }
  }
  return result;
}

namespace {
// stat through OnExistingPath; an empty path is no file.
bool StatMapped(std::string_view path, struct stat& st) {
  std::string used;
  return !path.empty() && OnExistingPath(path, used, [&st](const char* p) { return ::stat(p, &st); }) == 0;
}
}  // namespace

bool FileExists(std::string_view path) {
  struct stat st;
  return StatMapped(path, st) && S_ISREG(st.st_mode);
}

bool FolderExists(std::string_view path) {
  struct stat st;
  return StatMapped(path, st) && S_ISDIR(st.st_mode);
}

bool PathMatches(std::string_view pathPattern) {
  if (pathPattern.empty()) return false;
  std::string folder, last;
  SplitLast(pathPattern, folder, last);
  if (!HasWildcard(last)) return EntryExists(MapPath(pathPattern));
  return !DirWithFolders(pathPattern).empty();
}

namespace {
// Greedy matching with one backtrack point, the last "*" seen: `at(i)` is
// the name's i-th code point folded, `p` the pattern folded to code points.
template <class At, class PatternAt>
bool MatchesGreedy(size_t size, const At& at, size_t patternSize, const PatternAt& p) {
  // "*" and a literal ending ("*name.htm", a folder searched for the copies
  // of one file): the name's end is compared, not every way of matching it.
  if (patternSize > 1 && p(0) == U'*') {
    bool literal = true;
    for (size_t k = 1; k < patternSize && literal; ++k) literal = p(k) != U'*' && p(k) != U'?';
    if (literal) {
      const size_t ending = patternSize - 1;
      if (size < ending) return false;
      for (size_t k = 0; k < ending; ++k)
        if (at(size - ending + k) != p(1 + k)) return false;
      return true;
    }
  }
  size_t i = 0, j = 0, starP = std::u32string::npos, starN = 0;
  while (i < size) {
    if (j < patternSize && (p(j) == U'?' || p(j) == at(i))) {
      ++i;
      ++j;
    } else if (j < patternSize && p(j) == U'*') {
      starP = j++;
      starN = i;
    } else if (starP != std::u32string::npos) {
      j = starP + 1;
      i = ++starN;
    } else {
      return false;
    }
  }
  while (j < patternSize && p(j) == U'*') ++j;
  return j == patternSize;
}

template <class At>
bool MatchesGreedy(size_t size, const At& at, const std::u32string& p) {
  return MatchesGreedy(size, at, p.size(), [&p](size_t j) { return p[j]; });
}

char32_t FoldedAsciiAt(std::string_view text, size_t i) { return static_cast<char32_t>(FoldedAscii(text[i])); }

// `p` is the pattern folded to code points. Names in ASCII (nearly all of
// a folder) are folded byte by byte as they are compared, not copied: a
// folder of some hundred entries is matched once per listing.
bool MatchesFolded(std::string_view name, const std::u32string& p) {
  if (IsAscii(name))
    return MatchesGreedy(name.size(), [name](size_t i) { return static_cast<char32_t>(FoldedAscii(name[i])); }, p);
  const std::u32string n = CodePoints(FoldCase(name));
  return MatchesGreedy(n.size(), [&n](size_t i) { return n[i]; }, p);
}
}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  // A name and a pattern in ASCII (nearly every call) are folded byte by
  // byte as they are compared.
  if (IsAscii(name) && IsAscii(pattern))
    return MatchesGreedy(name.size(), [name](size_t i) { return FoldedAsciiAt(name, i); }, pattern.size(),
                         [pattern](size_t j) { return FoldedAsciiAt(pattern, j); });
  return MatchesFolded(name, CodePoints(FoldCase(pattern)));
}

std::vector<std::string> NamesMatching(const std::vector<std::string>& names, std::string_view pattern) {
  if (pattern == "*.*" || pattern == "*") return names;
  const std::u32string folded = CodePoints(FoldCase(pattern));
  std::vector<std::string> out;
  for (const std::string& name : names)
    if (MatchesFolded(name, folded)) out.push_back(name);
  return out;
}

namespace {
std::vector<std::string> ListMatching(const std::string& mappedFolder, std::string_view pattern,
                                      bool withFolders) {
  std::vector<std::string> out;
  // The pattern is folded once for the whole folder.
  const bool any = pattern == "*.*" || pattern == "*";
  const std::u32string folded = any ? std::u32string() : CodePoints(FoldCase(pattern));
  for (auto& name : ReadFolder(mappedFolder)) {
    if (!any && !MatchesFolded(name, folded)) continue;
    struct stat st;
    if (!StatPath(Join(mappedFolder, name), st)) continue;
    if (S_ISREG(st.st_mode) || (withFolders && S_ISDIR(st.st_mode))) out.push_back(name);
  }
  // In DirLess's order, each name folded once instead of at each comparison.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(out.size());
  for (auto& name : out) keyed.emplace_back(FoldCase(name), std::move(name));
  std::sort(keyed.begin(), keyed.end());
  for (size_t i = 0; i < keyed.size(); ++i) out[i] = std::move(keyed[i].second);
  return out;
}
}  // namespace

std::vector<std::string> Dir(std::string_view folder, std::string_view pattern) {
  std::string mapped = folder.empty() ? "." : MapPath(folder);
  if (pattern.empty()) pattern = "*";
  return ListMatching(mapped, pattern, false);
}

namespace {
std::vector<std::string> ListPathPattern(std::string_view pathPattern, bool withFolders) {
  std::string folder, last;
  SplitLast(pathPattern, folder, last);
  if (last.empty()) last = "*";
  return ListMatching(MapPath(folder), last, withFolders);
}
}  // namespace

std::vector<std::string> Dir(std::string_view pathPattern) {
  return ListPathPattern(pathPattern, false);
}

std::vector<std::string> DirWithFolders(std::string_view pathPattern) {
  return ListPathPattern(pathPattern, true);
}

std::int64_t FileTimeNs(std::string_view path) {
  struct stat st;
  if (!StatPath(MapPath(path), st)) return 0;
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

double FileDateTime(std::string_view path) {
  struct stat st;
  if (!StatPath(MapPath(path), st)) vb::Raise(vb::errFileNotFound);
  std::time_t t = st.st_mtim.tv_sec;
  std::tm tm{};
  if (!::localtime_r(&t, &tm)) vb::Raise(vb::errFileNotFound);
  const std::int64_t day0 = DaysFromCivil(1899, 12, 30);
  const std::int64_t days =
      DaysFromCivil(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                    static_cast<unsigned>(tm.tm_mday)) - day0;
  const double secs = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec;
  // The classic serial: the day count, and the time of day as a fraction
  // that counts away from day zero on both sides of it.
  return days >= 0 ? days + secs / 86400.0 : days - secs / 86400.0;
}

std::int64_t FileLen(std::string_view path) {
  struct stat st;
  if (!StatPath(MapPath(path), st) || S_ISDIR(st.st_mode)) vb::Raise(vb::errFileNotFound);
  return static_cast<std::int64_t>(st.st_size);
}

void MakeDir(std::string_view path) {
  std::string mapped = StripTrailingSlashes(MapPath(path));
  if (mapped.empty()) vb::Raise(vb::errPathNotFound);
  if (::mkdir(mapped.c_str(), 0777) == 0) return;
  switch (errno) {
    case EEXIST: vb::Raise(vb::errPathFileAccess);
    case ENOENT:
    case ENOTDIR: vb::Raise(vb::errPathNotFound);
    case EACCES:
    case EPERM:
    case EROFS: vb::Raise(vb::errPermissionDenied);
    case ENOSPC: vb::Raise(vb::errDiskFull);
    default: vb::Raise(vb::errPathFileAccess);
  }
}

void MakeDirs(std::string_view path) {
  const std::string mapped = StripTrailingSlashes(MapPath(path));
  if (mapped.empty()) vb::Raise(vb::errPathNotFound);
  if (FolderExists(mapped)) return;
  const size_t cut = mapped.find_last_of('/');
  if (cut != std::string::npos && cut > 0) MakeDirs(mapped.substr(0, cut));
  if (FolderExists(mapped)) return;
  MakeDir(mapped);
}

void CopyFile(std::string_view from, std::string_view to) {
  std::string src = MapPath(from);
  if (!FileExists(src)) vb::Raise(vb::errFileNotFound);
  std::string bytes = fsys::ReadFile(src);
  fsys::ReplaceFile(MapPath(to), bytes);
}

void Kill(std::string_view path) {
  std::string mapped = MapPath(path);
  struct stat st;
  if (mapped.empty() || ::lstat(mapped.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
    vb::Raise(vb::errFileNotFound);
  fsys::Current().Remove(mapped);
}

std::uint64_t DiskFreeBytes(std::string_view folder) {
  std::string p = StripTrailingSlashes(MapPath(folder));
  if (p.empty()) p = ".";
  struct stat st;
  // The nearest existing folder stands for the drive the path lies on.
  while (!StatPath(p, st)) {
    size_t cut = p.rfind('/');
    if (cut == std::string::npos) {
      p = ".";
      break;
    }
    p = cut == 0 ? "/" : p.substr(0, cut);
  }
  struct statvfs vfs;
  if (::statvfs(p.c_str(), &vfs) != 0) return 0;
  return static_cast<std::uint64_t>(vfs.f_bavail) * static_cast<std::uint64_t>(vfs.f_frsize);
}

DiskClusters DiskClustersOf(std::string_view folder) {
  std::string p = StripTrailingSlashes(MapPath(folder));
  if (p.empty()) p = ".";
  struct stat st;
  while (!StatPath(p, st)) {
    size_t cut = p.rfind('/');
    if (cut == std::string::npos) {
      p = ".";
      break;
    }
    p = cut == 0 ? "/" : p.substr(0, cut);
  }
  struct statvfs vfs;
  if (::statvfs(p.c_str(), &vfs) != 0 || vfs.f_frsize == 0) return {};
  return {static_cast<std::uint64_t>(vfs.f_frsize), static_cast<std::uint64_t>(vfs.f_bavail)};
}

// ---- Well-known folders -------------------------------------------------

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return StripTrailingSlashes(home);
  std::string pw = PasswdHome();
  return pw.empty() ? "/" : StripTrailingSlashes(pw);
}

namespace {
std::string UnderHome(const char* name) {
  std::string home = HomeFolder();
  return home == "/" ? std::string("/") + name : home + "/" + name;
}
}  // namespace

std::string SettingsRoot() {
  // Relative values are invalid by the XDG rules and are ignored.
  const char* x = std::getenv("XDG_CONFIG_HOME");
  if (x && *x == '/') return StripTrailingSlashes(x);
  return UnderHome(".config");
}

std::string DocumentsFolder() {
  if (auto d = XdgUserDir("DOCUMENTS")) return *d;
  return UnderHome("Documents");
}

std::string DesktopFolder() {
  if (auto d = XdgUserDir("DESKTOP")) return *d;
  return UnderHome("Desktop");
}

std::string TempFolder() {
  const char* t = std::getenv("TMPDIR");
  if (t && *t == '/') return StripTrailingSlashes(t);
  return "/tmp";
}

std::string CreatePrivateTempFile(std::string_view prefix) {
  std::string pattern = TempFolder() + "/" + std::string(prefix) + "-XXXXXX";
  // mkstemp creates the file with mode 0600, so no other user reads it.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) vb::Raise(vb::errPathFileAccess);
  ::close(fd);
  return pattern;
}

// ---- Environment --------------------------------------------------------

std::string GetEnv(std::string_view name) { return LookupEnv(name).value_or(""); }

std::string ExpandEnvironmentStrings(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '%') {
      out.push_back(text[i++]);
      continue;
    }
    size_t close = text.find('%', i + 1);
    if (close != std::string_view::npos) {
      if (auto v = LookupEnv(text.substr(i + 1, close - i - 1))) {
        out += *v;
        i = close + 1;
        continue;
      }
    }
    // Not a known reference: the "%" stays and scanning goes on behind it,
    // so its closing partner may open the next reference.
    out.push_back('%');
    ++i;
  }
  return out;
}

// ---- Identity -----------------------------------------------------------

std::string UserName() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_user) return *g_user;
  }
  struct passwd pw;
  struct passwd* res = nullptr;
  std::vector<char> buf(16384);
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &res) == 0 && res && res->pw_name)
    return res->pw_name;
  return "";
}

std::string ComputerName() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_computer) return *g_computer;
  }
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return "";
  return buf;
}

SystemFacts ReadSystemFacts() {
  SystemFacts f;
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
      std::string v = line.substr(12);
      if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
      f.system = v;
      break;
    }
    if (!f.system.empty()) break;
  }
  struct utsname u {};
  if (::uname(&u) == 0) f.kernel = std::string(u.sysname) + " " + u.release + " (" + u.machine + ")";
  {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("model name", 0) != 0 || !f.processor.empty()) continue;
      const auto colon = line.find(':');
      const auto start = colon == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", colon + 1);
      if (start != std::string::npos) f.processor = line.substr(start);
    }
  }
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  f.processors = online > 0 ? static_cast<int>(online) : 0;
  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) f.memoryBytes = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
  return f;
}

void SetIdentityForTesting(std::string userName, std::string computerName) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_user = std::move(userName);
  g_computer = std::move(computerName);
}

void ResetIdentityForTesting() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_user.reset();
  g_computer.reset();
}

}  // namespace os
