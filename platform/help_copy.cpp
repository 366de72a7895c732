#include "platform/help_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>

#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vberror.h"

namespace os {

namespace {

int g_held = -1;
// How old a copy is before it can count as left behind.
constexpr time_t kSettleSeconds = 10;

}  // namespace

void CopyHelpFile(const std::string& from, const std::string& to) {
  // The copy is new: its folder (the temporary one, often large) is
  // listed for its name once, not again by each step of the write.
  MappedPathsKept kept;
  const std::string source = MapPath(from);
  if (!FileExists(source)) vb::Raise(vb::errFileNotFound);
  fsys::ReplaceScratchFile(MapPath(to), fsys::ReadFile(source));
}

void HoldHelpCopy(const std::string& path) {
  ReleaseHelpCopy();
  const int fd = ::open(MapPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  // A shared hold: the copy is ours, and a start that looks can tell.
  while (::flock(fd, LOCK_SH) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return;
    }
  }
  g_held = fd;
}

void ReleaseHelpCopy() {
  if (g_held < 0) return;
  ::close(g_held);
  g_held = -1;
}

void RemoveAbandonedHelpCopies(const std::string& folder, const std::string& name) {
  const std::string dir = MapPath(folder);
  for (const std::string& entry : Dir(dir, "*" + name)) {
    // Only "<digits><name>": the copies this help file gets, in any case
    // of the name as the folder listing matches it.
    if (entry.size() <= name.size()) continue;
    const std::string digits = entry.substr(0, entry.size() - name.size());
    bool allDigits = true;
    for (char c : digits) allDigits = allDigits && std::isdigit(static_cast<unsigned char>(c));
    if (!allDigits) continue;
    const std::string path = dir + "/" + entry;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    // Held by no process: the program that made it is gone. A copy made a
    // moment ago may not be held yet by the start that is making it.
    struct stat st;
    const bool settled = ::fstat(fd, &st) == 0 && st.st_mtime + kSettleSeconds < ::time(nullptr);
    if (settled && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
    ::close(fd);
  }
}

}  // namespace os
