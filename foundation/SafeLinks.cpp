#include "foundation/SafeLinks.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "foundation/DIVERS.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbstring.h"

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

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return os::FoldCase(vb::Left(text, vb::Len(prefix))) == os::FoldCase(prefix);
}

}  // namespace

bool IsSafeWebAddress(const std::string& address) {
  for (unsigned char c : address)
    if (c < 0x20 || c == 0x7F) return false;
  for (const char* scheme : {"http://", "https://"}) {
    if (!StartsWithNoCase(address, scheme)) continue;
    const std::string rest = vb::Mid(address, vb::Len(scheme) + 1);
    // A host must follow: "http:///x" would be read as a local file.
    return !rest.empty() && rest[0] != '/' && rest[0] != '\\';
  }
  if (StartsWithNoCase(address, "mailto:")) return vb::Len(address) > 7;
  return false;
}

std::string DocumentInside(const std::string& folder, const std::string& path) {
  const std::string root = RealPath(folder);
  const std::string real = RealPath(path);
  if (root.empty() || real.empty() || !IsRegularFile(real) || IsDesktopEntry(real)) return "";
  const std::string inside = root == "/" ? root : root + "/";
  if (real.compare(0, inside.size(), inside) != 0) return "";
  return real;
}

std::string SafeDocumentPath(const std::string& path) { return DocumentInside(os::AppPath(), path); }

std::string DocumentOrFolder(const std::string& path) {
  const std::string real = RealPath(path);
  if (real.empty()) return "";
  struct stat st;
  if (::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return real;
  return IsRegularFile(real) && !IsDesktopEntry(real) ? real : "";
}

void OpenCatalogueDocument(const std::string& path) {
  const std::string shown = os::MapPath(path);
  // A name that leads out of the program's folder is refused like a
  // missing document.
  const std::string document = SafeDocumentPath(shown);
  const int result = document.empty() ? os::kShellFileNotFound : os::ShellOpen(document);
  if (result == os::kShellFileNotFound)
    ShowInfo(vb::Replace(LngText("ErrFnF"), "%s", shown));
  else if (result == os::kShellNoAssociation)
    ShowInfo(vb::Replace(LngText("ErrNoProg"), "%s", shown));
}

void OpenWebLinkOfKey(const std::string& key) {
  const std::string address = LngText(key);
  // Anything but a web or mail address (a local file, a program, another
  // scheme) is refused like an address nothing can open.
  const int result = IsSafeWebAddress(address) ? os::ShellOpen(address) : os::kShellNoAssociation;
  // Said as a document nothing opens is said, naming the address.
  if (result == os::kShellNoAssociation)
    ui::MsgBox(vb::Replace(LngText("lblnoHTML"), "%s", address), ui::vbInformation, LngText("lblInfo"));
}
