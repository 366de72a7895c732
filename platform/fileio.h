#pragma once
// The one way the suite writes files. Every writer (the INI engine, the
// exports, the prints, the updater) goes through the current FileSystem, so
// one test implementation can make any step fail or simulate a crash.
//
// Paths are the program's own spelling: "\" is accepted and mapped to "/"
// at this boundary (see os::MapPath). Errors are vb::Error with the classic
// numbers: 53 file not found, 76 path not found, 70 permission denied (also
// a lock held elsewhere), 61 disk full, 57 device I/O error, 75 any other
// access error.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fsys {

// The identity of a file on disk, as a cache compares it before it writes.
struct FileId {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t mtimeNs = 0;  // modification time, ns since the epoch
  std::int64_t ctimeNs = 0;  // status change time, ns since the epoch
  bool operator==(const FileId&) const = default;
};

enum class OpenMode {
  CreateNew,  // create or truncate (only ever used on a temporary file)
  Append,     // create if missing, write at the end
};

// A held advisory lock; released when destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Whole file as bytes.
  virtual std::string ReadAll(const std::string& path) = 0;
  // The file's bytes in order, for a reader that needs neither the whole
  // file in memory at once nor a copy of it: `take` is given the bytes
  // read and not yet taken, and whether they reach the file's end, and
  // returns how many of them, from the front, it has used; the others are
  // given again with the next bytes behind them. At the end it must take
  // them all. It is called at least once (an empty file: nothing, at its
  // end). The default reads the file with ReadAll and gives it whole.
  using PieceTaker = std::function<size_t(std::string_view bytes, bool atEnd)>;
  virtual void ReadPieces(const std::string& path, const PieceTaker& take);

  // The writing steps. A handle is a small integer owned by the FileSystem.
  virtual int Open(const std::string& path, OpenMode mode) = 0;
  virtual void Write(int handle, std::string_view bytes) = 0;
  virtual void Sync(int handle) = 0;
  virtual void Close(int handle) = 0;
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& path) = 0;
  virtual void SyncDir(const std::string& dir) = 0;

  // Identity of a file; exists == false when it is not there.
  virtual FileId Stat(const std::string& path) = 0;

  // Exclusive advisory lock on the sidecar file path + ".lck" (a stable
  // file: a rename replaces the locked file's inode, so the file itself is
  // never locked). The holder writes who it is into the lock file (see
  // LockHolder). A program that finds the lock held waits in a blocking
  // call, so that waiting programs are served as the lock frees, for as
  // long as the lock passes from holder to holder: `wait` is how long one
  // holder may keep it, counted again whenever another one has taken it.
  // Then it throws vb::Error(70) saying that another program is using the
  // file. A holder that ends (also one killed) lets go at once: the system
  // drops its lock.
  virtual std::unique_ptr<FileLock> Lock(const std::string& path,
                                         std::chrono::milliseconds wait) = 0;
  // Who holds the lock of `path` (see Lock), in words for the person
  // waiting for it: the program, its process, user and computer, and since
  // when ("ARX_DIM (process 4711, user anna, computer pc7) since
  // 10:41:07"); empty when that is not known. The default knows nothing.
  virtual std::string LockHolder(const std::string& path);

  // Gives a file being written (a replacement) the permission bits and,
  // where the system allows it, the group of the file it replaces, so
  // that a file shared by a group stays writable for it. Nothing when
  // `original` does not exist.
  virtual void KeepAttributes(int handle, const std::string& original);
  // The names of the entries of a folder (not "." and ".."), unsorted.
  virtual std::vector<std::string> List(const std::string& dir);
};

// The real file system (POSIX).
FileSystem& Posix();

// The file system every writer uses: Posix() unless a test replaced it.
FileSystem& Current();
// Replaces the current file system (nullptr restores Posix()). Not owned.
void SetCurrent(FileSystem* fs);

// Replaces a file safely: writes a temporary file in the same folder,
// syncs it, renames it over `path` and syncs the folder. On any failure the
// temporary file is removed, the old file is untouched and the error is
// rethrown (a failure after the rename leaves the new file in place and is
// still reported). An existing file that we may not write is refused
// (opened for appending first), as it would be when written in place.
void ReplaceFile(const std::string& path, std::string_view bytes);
// The same with the bytes handed over in pieces: `produce` gets the sink
// that writes them, in order, to the temporary file (each call one write).
// A large file is then written from a small buffer rather than from one
// string of its size.
using ByteSink = std::function<void(std::string_view)>;
void ReplaceFileWith(const std::string& path, const std::function<void(const ByteSink&)>& produce);

// The same for a file of use only while the program runs (a temporary
// copy it reads): replaced through a temporary file and a rename, so that
// nobody reads it half written, but not synced, since after a crash it is
// of no use anyway and waiting for the disk would only hold up the program.
void ReplaceScratchFile(const std::string& path, std::string_view bytes);

// Temporary files of a replacement are named "." + file name + "." + the
// writer's process id + ".tmp" beside the file. A writer that holds the
// file's lock knows that no other writer of the file is at work, so any
// such file is left over from a writer that died: this removes them (best
// effort, through the current file system).
void RemoveStaleTemporaries(const std::string& path);
// Whether a folder entry is a temporary file of a replacement of `name`.
bool IsTemporaryOf(const std::string& entry, const std::string& name);

// Appends bytes to a file (creating it), syncs and closes it.
void AppendToFile(const std::string& path, std::string_view bytes);

// Reads a whole file through the current file system.
std::string ReadFile(const std::string& path);

// The most bytes a document that another program asks a program to open
// may have (64 MiB): far more than any document of the suite holds, and
// few enough to be read into memory at once.
inline constexpr std::int64_t kMaxDocumentBytes = 64LL * 1024 * 1024;
// Why the file at `path` may not be opened as a document: empty when the
// path names no file at all (a new, empty document) or a regular file of
// at most `maxBytes`; otherwise a text that names the path and says why (a
// device, a FIFO or a folder is no regular file; a larger file names the
// bound). Looks only at the entry: nothing is opened or read.
std::string DocumentFault(const std::string& path, std::int64_t maxBytes = kMaxDocumentBytes);

// The classic error number of a failed system call (errno) on `path`:
// ENOENT 53 for the file, 76 when its folder is missing; ENOTDIR 76;
// EACCES, EPERM, EWOULDBLOCK 70; ENOSPC, EDQUOT 61; EIO 57; any other 75.
int ClassicErrorNumber(int err, const std::string& path);

}  // namespace fsys
