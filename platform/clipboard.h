#pragma once
// The clipboard: one text per user, shared by every program of the user,
// so that programs started without a desktop (the re-pricing hand-shake)
// still see what another program put there. The text lives in a small
// file in $XDG_RUNTIME_DIR (else /tmp/<uid>, made private to the user),
// replaced atomically on every change, so a reader sees the old or the new
// text, never a part.
#include <string>

namespace ui {

class ClipboardStore {
 public:
  // The text on the clipboard ("" when it holds none).
  std::string GetText() const;
  void SetText(const std::string& text);
  void Clear();
  // The file that holds the text.
  std::string Path() const;
};

// The classic Clipboard object.
ClipboardStore& Clipboard();

// Keeps the clipboard file in another folder (tests); "" restores the
// user's runtime folder.
void SetClipboardFolder(const std::string& folder);

}  // namespace ui
