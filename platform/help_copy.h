#pragma once
// Temporary copies of a help file: each belongs to the process that made
// it for as long as that process runs (a lock that ends with the process,
// however it ends), so a later start can tell the copies that a program
// killed before it could remove them left behind.
#include <string>

namespace os {

// Copies the help file `from` to `to` for this run (os::CopyFile's errors):
// replaced whole through a rename, but not synced to the disk, since the
// copy is of no use after the run and a start should not wait for the disk.
void CopyHelpFile(const std::string& from, const std::string& to);
// Marks the copy at `path` as held by this process until ReleaseHelpCopy
// (or the end of the process). A copy that cannot be opened is not held.
void HoldHelpCopy(const std::string& path);
// Ends the hold of HoldHelpCopy (before the copy is removed).
void ReleaseHelpCopy();
// Removes the files of `folder` named by digits followed by `name` (the
// copies of that help file: seconds since midnight and the file's name)
// that no running process holds and that were made more than a few
// seconds ago (a start may be making one). Others' copies and other files
// stay.
void RemoveAbandonedHelpCopies(const std::string& folder, const std::string& name);

}  // namespace os
