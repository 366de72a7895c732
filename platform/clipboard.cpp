#include "platform/clipboard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vberror.h"

namespace ui {
namespace {

std::string& FolderOverride() {
  static std::string* folder = new std::string;
  return *folder;
}

// The user's private runtime folder: $XDG_RUNTIME_DIR, else /tmp/<uid>
// (created for the user alone when missing).
std::string Folder() {
  if (!FolderOverride().empty()) return FolderOverride();
  std::string dir = os::GetEnv("XDG_RUNTIME_DIR");
  if (!dir.empty() && os::FolderExists(dir)) return dir;
  dir = "/tmp/" + std::to_string(static_cast<unsigned long>(getuid()));
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) vb::Raise(vb::errPathNotFound);
  return dir;
}

}  // namespace

std::string ClipboardStore::Path() const { return Folder() + "/classic-clipboard.txt"; }

std::string ClipboardStore::GetText() const {
  const std::string path = Path();
  if (!fsys::Current().Stat(path).exists) return "";
  try {
    return fsys::ReadFile(path);
  } catch (const vb::Error&) {
    // Removed between the test and the read: it holds no text then.
    return "";
  }
}

void ClipboardStore::SetText(const std::string& text) { fsys::ReplaceFile(Path(), text); }

void ClipboardStore::Clear() { SetText(""); }

ClipboardStore& Clipboard() {
  static ClipboardStore store;
  return store;
}

void SetClipboardFolder(const std::string& folder) { FolderOverride() = folder; }

}  // namespace ui
