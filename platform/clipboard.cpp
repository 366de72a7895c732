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

// Replaced whole through a rename, so that a reader in another program
// sees the old or the new text, never a part, but not synced to the disk:
// a clipboard does not outlive the session it was filled in, and the
// re-pricing marker is a hand-shake between two programs that both run.
// After a crash nothing waits for the marker any more and nobody expects
// the text back, so a write lost with the crash loses nothing; syncing
// would make every turn of a re-pricing wait for the disk twice (the
// launcher's marker and the program's clearing of it) where the folder
// is not kept in memory (/tmp/<uid>).
//
// An empty clipboard is no file: a hand-over that ends with the text
// cleared leaves nothing behind in the runtime folder, also after the
// programs have ended.
void ClipboardStore::SetText(const std::string& text) {
  const std::string path = Path();
  if (!text.empty()) {
    fsys::ReplaceScratchFile(path, text);
    return;
  }
  fsys::FileSystem& fs = fsys::Current();
  if (!fs.Stat(path).exists) return;
  try {
    fs.Remove(path);
  } catch (const vb::Error&) {
    // Removed meanwhile by another program: empty all the same. One that
    // cannot be removed holds its text still, and says so on the next read.
    if (fs.Stat(path).exists) fsys::ReplaceScratchFile(path, text);
  }
}

void ClipboardStore::Clear() { SetText(""); }

ClipboardStore& Clipboard() {
  static ClipboardStore store;
  return store;
}

void SetClipboardFolder(const std::string& folder) { FolderOverride() = folder; }

}  // namespace ui
