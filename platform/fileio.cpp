// POSIX implementation of the file interface, and the safe ways to replace
// and append to a file that every writer of the suite uses.
#include "platform/fileio.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unordered_map>

#include "platform/os.h"
#include "platform/vberror.h"

namespace fsys {
namespace {

// The folder part of a path with "/" separators ("." when there is none).
std::string FolderOf(const std::string& path) {
  const size_t cut = path.rfind('/');
  if (cut == std::string::npos) return ".";
  if (cut == 0) return "/";
  return path.substr(0, cut);
}

bool FolderPresent(const std::string& path) {
  struct stat st;
  return ::stat(FolderOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string DocumentFault(const std::string& path, std::int64_t maxBytes) {
  std::string p;
  struct stat st;
  if (os::OnExistingPath(path, p, [&st](const char* q) { return ::stat(q, &st); }) != 0) return {};
  if (!S_ISREG(st.st_mode)) return p + " is no regular file";
  if (st.st_size > maxBytes)
    return p + " has " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
           " bytes a document may have";
  return {};
}

int ClassicErrorNumber(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      return FolderPresent(path) ? vb::errFileNotFound : vb::errPathNotFound;
    case ENOTDIR:
      return vb::errPathNotFound;
    case EACCES:
    case EPERM:
    case EWOULDBLOCK:
      return vb::errPermissionDenied;
    case ENOSPC:
    case EDQUOT:
      return vb::errDiskFull;
    case EIO:
      return vb::errDeviceIO;
    default:
      return vb::errPathFileAccess;
  }
}

namespace {

[[noreturn]] void Fail(int err, const std::string& path) {
  vb::Raise(ClassicErrorNumber(err, path));
}

// Opens a file for reading; only a regular file is read. A device
// ("/dev/zero") would be read until memory runs out and a FIFO would block
// the reader for good: the open does not wait (O_NONBLOCK) and either is
// refused with error 75 (as a folder always was) before a byte is read.
int OpenRegular(const std::string& path, std::string& p) {
  const int fd = os::OnExistingPath(
      path, p, [](const char* q) { return ::open(q, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); });
  if (fd < 0) Fail(errno, p);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    vb::Raise(vb::errPathFileAccess);
  }
  // Reads of a regular file do not block anyway; the flag is dropped so that
  // the reads are as they always were.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::int64_t Ns(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

constexpr const char* kInUse = "Permission denied: another program is using the file";

void NoOp(int) {}

// Waits for the flock in a blocking call, so that the kernel hands the lock
// to a waiter as soon as it is released (polling with a non-blocking try
// loses to a holder that takes the lock again at once). A timer aimed at
// this thread interrupts the wait when `wait` has passed; it fires again
// every few milliseconds after that, so a signal that arrives just before
// the call cannot leave it blocked. Returns 0, EWOULDBLOCK on time-out, or
// the error of the call.
int BlockingLock(int fd, std::chrono::milliseconds wait) {
  struct sigaction quiet{}, old{};
  quiet.sa_handler = NoOp;
  sigemptyset(&quiet.sa_mask);
  quiet.sa_flags = 0;  // no SA_RESTART: the signal ends the wait
  if (::sigaction(SIGALRM, &quiet, &old) != 0) return errno;
  sigset_t alarm, saved;
  sigemptyset(&alarm);
  sigaddset(&alarm, SIGALRM);
  ::pthread_sigmask(SIG_UNBLOCK, &alarm, &saved);

  struct sigevent ev{};
  ev.sigev_notify = SIGEV_THREAD_ID;
  ev.sigev_signo = SIGALRM;
  ev._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
  timer_t timer;
  int result = 0;
  if (::timer_create(CLOCK_MONOTONIC, &ev, &timer) != 0) {
    result = errno;
  } else {
    const auto ms = wait.count();
    struct itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    when.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    when.it_interval.tv_nsec = 5 * 1000000L;
    const auto until = std::chrono::steady_clock::now() + wait;
    ::timer_settime(timer, 0, &when, nullptr);
    for (;;) {
      if (::flock(fd, LOCK_EX) == 0) break;
      if (errno != EINTR) {
        result = errno;
        break;
      }
      if (std::chrono::steady_clock::now() >= until) {
        result = EWOULDBLOCK;
        break;
      }
    }
    ::timer_delete(timer);
  }
  ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  ::sigaction(SIGALRM, &old, nullptr);
  return result;
}

// What the holder of a lock writes into the lock file: process, program,
// user, computer and the moment it took the lock, one field a line. The
// moment tells two holders of one process apart, so a waiter sees the
// lock pass on.
std::string HolderRecord() {
  struct timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return std::to_string(::getpid()) + "\n" + os::ExeName() + "\n" + os::UserName() + "\n" + os::ComputerName() +
         "\n" + std::to_string(now.tv_sec) + "." + std::to_string(now.tv_nsec) + "\n";
}

// The record in the lock file at `lockPath` (empty when there is none).
std::string ReadHolderRecord(const std::string& lockPath) {
  const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char buf[1024];
  const ssize_t got = ::pread(fd, buf, sizeof buf, 0);
  ::close(fd);
  return got > 0 ? std::string(buf, static_cast<size_t>(got)) : std::string();
}

// How long a waiter blocks before it looks who holds the lock.
constexpr std::chrono::milliseconds kLookAtHolder{250};

// The lock file goes as its holder lets go, so that none is left in the
// user's folders: it is removed while still locked, and a program that
// waited on it meanwhile finds that its lock is on a file no longer at the
// path and locks afresh (see Lock).
class PosixLock : public FileLock {
 public:
  PosixLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixLock() override {
    ::unlink(path_.c_str());
    ::close(fd_);  // closing the description drops the flock
  }

 private:
  int fd_;
  std::string path_;
};

class PosixFileSystem : public FileSystem {
  // Bytes read or written at a time by the piecewise reads and writes.
  static constexpr size_t kPiece = 64 * 1024;

 public:
  std::string ReadAll(const std::string& path) override {
    std::string p;
    const int fd = OpenRegular(path, p);
    // Straight into the string, in as few reads as the file's size allows;
    // a file that grows meanwhile is read to its end.
    std::string bytes;
    struct stat st;
    size_t have = 0;
    bytes.resize(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 65536);
    for (;;) {
      if (have == bytes.size()) bytes.resize(2 * bytes.size());
      const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
      if (got < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        Fail(err, p);
      }
      if (got == 0) break;
      have += static_cast<size_t>(got);
    }
    ::close(fd);
    bytes.resize(have);
    return bytes;
  }

  void ReadPieces(const std::string& path, const PieceTaker& take) override {
    std::string p;
    const int fd = OpenRegular(path, p);
    struct Closer {
      int fd;
      ~Closer() { ::close(fd); }
    } closer{fd};
    // One buffer, filled again and again: each page of it is touched once
    // however large the file, and nothing is zeroed before it is read
    // into. It grows only for a piece that the reader cannot take yet (a
    // line longer than the buffer).
    size_t size = kPiece, have = 0;
    std::unique_ptr<char[]> buffer(new char[size]);
    for (;;) {
      if (have == size) {
        std::unique_ptr<char[]> larger(new char[2 * size]);
        std::memcpy(larger.get(), buffer.get(), have);
        buffer = std::move(larger);
        size *= 2;
      }
      const ssize_t got = ::read(fd, buffer.get() + have, size - have);
      if (got < 0) {
        if (errno == EINTR) continue;
        Fail(errno, p);
      }
      have += static_cast<size_t>(got);
      const bool atEnd = got == 0;
      // A short read is not the end: the end is a read that gives nothing.
      if (!atEnd && have < size) continue;
      const size_t taken = take(std::string_view(buffer.get(), have), atEnd);
      if (atEnd) return;
      std::memmove(buffer.get(), buffer.get() + taken, have - taken);
      have -= taken;
    }
  }

  int Open(const std::string& path, OpenMode mode) override {
    // A new file is only ever a temporary one: a name of our own beside a
    // file whose path is mapped already. It is created as spelt; matching
    // it against the folder's names without regard to case would list the
    // folder for nothing, or find another program's file to truncate.
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (mode == OpenMode::Append) {
      // A file that is there as spelt is the one MapPath finds; only a
      // file that is not is looked for in another case, or created.
      const int fd = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (fd >= 0) {
        paths_[fd] = p;
        return fd;
      }
      if (errno != ENOENT && errno != ENOTDIR) Fail(errno, p);
      p = os::MapPath(path);
    }
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC |
                      (mode == OpenMode::Append ? O_APPEND : O_TRUNC);
    const int fd = ::open(p.c_str(), flags, 0666);
    if (fd < 0) Fail(errno, p);
    paths_[fd] = p;
    return fd;
  }

  void Write(int handle, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t put = ::write(handle, bytes.data(), bytes.size());
      if (put < 0) {
        if (errno == EINTR) continue;
        Fail(errno, PathOf(handle));
      }
      bytes.remove_prefix(static_cast<size_t>(put));
    }
  }

  void Sync(int handle) override {
    if (::fsync(handle) != 0) Fail(errno, PathOf(handle));
  }

  void Close(int handle) override {
    const std::string p = PathOf(handle);
    paths_.erase(handle);
    // The descriptor is gone whatever close says, so it is never retried.
    if (::close(handle) != 0 && errno != EINTR) Fail(errno, p);
  }

  void Rename(const std::string& from, const std::string& to) override {
    const std::string f = os::MapPath(from), t = os::MapPath(to);
    if (::rename(f.c_str(), t.c_str()) != 0) Fail(errno, errno == ENOENT ? f : t);
  }

  void Remove(const std::string& path) override {
    std::string p;
    if (os::OnExistingPath(path, p, [](const char* q) { return ::unlink(q); }) != 0) Fail(errno, p);
  }

  void SyncDir(const std::string& dir) override {
    std::string p;
    const int fd = os::OnExistingPath(dir.empty() ? std::string(".") : dir, p, [](const char* q) {
      return ::open(q, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    });
    if (fd < 0) Fail(errno, p + "/");
    // Some file systems cannot sync a folder; their renames are durable
    // anyway or not at all, and there is nothing better to do.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
      const int err = errno;
      ::close(fd);
      Fail(err, p + "/");
    }
    ::close(fd);
  }

  FileId Stat(const std::string& path) override {
    std::string p;
    struct stat st;
    FileId id;
    if (os::OnExistingPath(path, p, [&st](const char* q) { return ::stat(q, &st); }) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return id;
      Fail(errno, p);
    }
    id.exists = true;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.inode = static_cast<std::uint64_t>(st.st_ino);
    id.size = static_cast<std::int64_t>(st.st_size);
    id.mtimeNs = Ns(st.st_mtim);
    id.ctimeNs = Ns(st.st_ctim);
    return id;
  }

  std::unique_ptr<FileLock> Lock(const std::string& path, std::chrono::milliseconds wait) override {
    const std::string p = os::MapPath(path) + ".lck";
    auto until = std::chrono::steady_clock::now() + wait;
    // The holder last seen: while the lock passes on, the wait goes on.
    std::string seen = wait.count() > 0 ? ReadHolderRecord(p) : std::string();
    for (;;) {
      const int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (fd < 0) Fail(errno, p);
      // flock belongs to the open file description: a second description of
      // the same file, even in this process, waits like another program.
      int err = 0;
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        err = errno;
        while (err == EWOULDBLOCK) {
          const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
              until - std::chrono::steady_clock::now());
          if (left.count() <= 0) break;
          err = BlockingLock(fd, std::min(left, kLookAtHolder));
          if (err != EWOULDBLOCK) break;
          const std::string holder = ReadHolderRecord(p);
          if (holder != seen) {
            seen = holder;
            until = std::chrono::steady_clock::now() + wait;
          }
        }
      }
      if (err == 0) {
        // The holder before us removed the file as it let go: a lock on a
        // file that is no longer at the path locks nothing.
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && ::stat(p.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
          const std::string me = HolderRecord();
          if (::pwrite(fd, me.data(), me.size(), 0) == static_cast<ssize_t>(me.size()))
            (void)::ftruncate(fd, static_cast<off_t>(me.size()));
          return std::make_unique<PosixLock>(fd, p);
        }
        ::close(fd);
        continue;
      }
      ::close(fd);
      if (err == EWOULDBLOCK) vb::Raise(vb::errPermissionDenied, kInUse);
      Fail(err, p);
    }
  }

  std::string LockHolder(const std::string& path) override {
    const std::string record = ReadHolderRecord(os::MapPath(path) + ".lck");
    std::vector<std::string> f;
    for (size_t at = 0, end; (end = record.find('\n', at)) != std::string::npos; at = end + 1)
      f.push_back(record.substr(at, end - at));
    if (f.size() < 5 || f[0].empty()) return {};
    const time_t since = static_cast<time_t>(std::atoll(f[4].c_str()));
    struct tm local{};
    char clock[16] = "";
    if (::localtime_r(&since, &local)) std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    return (f[1].empty() ? std::string("a program") : f[1]) + " (process " + f[0] + ", user " + f[2] + ", computer " +
           f[3] + ") since " + clock;
  }

  void KeepAttributes(int handle, const std::string& original) override {
    struct stat st;
    std::string p;
    if (os::OnExistingPath(original, p, [&st](const char* q) { return ::stat(q, &st); }) != 0) return;
    // Our own new file: its mode can always be set; its group only to a
    // group we belong to, which is as far as the system lets us go.
    if (::fchmod(handle, st.st_mode & 07777) != 0) Fail(errno, PathOf(handle));
    struct stat mine;
    if (::fstat(handle, &mine) == 0 && mine.st_gid != st.st_gid) {
      if (::fchown(handle, static_cast<uid_t>(-1), st.st_gid) == 0)
        ::fchmod(handle, st.st_mode & 07777);  // a change of group may clear set-id bits
    }
  }

 private:
  std::string PathOf(int handle) const {
    auto it = paths_.find(handle);
    return it == paths_.end() ? std::string() : it->second;
  }

  std::unordered_map<int, std::string> paths_;
};

FileSystem* g_current = nullptr;

// A name for the temporary file beside `path` that no listing of the
// suite's data files picks up and no other process uses at the same time.
std::string TemporaryBeside(const std::string& path) {
  const size_t cut = path.rfind('/');
  const std::string folder = cut == std::string::npos ? "" : path.substr(0, cut + 1);
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  return folder + "." + name + "." + std::to_string(::getpid()) + ".tmp";
}

}  // namespace

void FileSystem::KeepAttributes(int, const std::string&) {}

std::string FileSystem::LockHolder(const std::string&) { return {}; }

std::vector<std::string> FileSystem::List(const std::string& dir) {
  std::vector<std::string> names;
  const std::string p = os::MapPath(dir);
  DIR* d = ::opendir(p.empty() ? "." : p.c_str());
  if (!d) Fail(errno, p + "/");
  while (const struct dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  return names;
}

bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  const std::string head = "." + name + ".";
  constexpr std::string_view tail = ".tmp";
  if (entry.size() <= head.size() + tail.size() || entry.compare(0, head.size(), head) != 0 ||
      entry.compare(entry.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  for (size_t i = head.size(); i < entry.size() - tail.size(); ++i)
    if (entry[i] < '0' || entry[i] > '9') return false;
  return true;
}

void RemoveStaleTemporaries(const std::string& path) {
  FileSystem& fs = Current();
  const std::string target = os::MapPath(path);
  const size_t cut = target.rfind('/');
  const std::string folder = FolderOf(target);
  const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
  try {
    for (const std::string& entry : fs.List(folder)) {
      if (!IsTemporaryOf(entry, name)) continue;
      try {
        fs.Remove(folder + "/" + entry);
      } catch (const vb::Error&) {
        // Someone else's file we may not remove: it stays, as it was.
      }
    }
  } catch (const vb::Error&) {
    // A folder we cannot list has nothing we could remove either.
  }
}

FileSystem& Posix() {
  static PosixFileSystem posix;
  return posix;
}

FileSystem& Current() { return g_current ? *g_current : Posix(); }
void SetCurrent(FileSystem* fs) { g_current = fs; }

void FileSystem::ReadPieces(const std::string& path, const PieceTaker& take) {
  const std::string all = ReadAll(path);
  take(all, true);
}

namespace {

void Replace(const std::string& path, const std::function<void(const ByteSink&)>& produce, bool durable) {
  // The file, its temporary one and the folder are looked at by several
  // calls below; a file that is new would have its folder listed by each.
  os::MappedPathsKept kept;
  FileSystem& fs = Current();
  const std::string target = os::MapPath(path);
  const std::string temp = TemporaryBeside(target);
  int handle = -1;
  // A file that we may not write stays as it is, as it would when written
  // in place: the rename alone would replace it through the folder's rights.
  // A program file that is running cannot be opened for writing at all
  // (ETXTBSY); the rename still replaces it, and the running program keeps
  // the file it was started from. So the update of a program that is open
  // does not fail on the check alone.
  const bool runningProgram = [&target] {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd < 0 && errno == ETXTBSY;
  }();
  if (fs.Stat(target).exists && !runningProgram) fs.Close(fs.Open(target, OpenMode::Append));
  bool renamed = false;
  // Durable in two syncs, both needed: the temporary file is synced whole
  // (fsync, not fdatasync: it is new, so its size and blocks must reach
  // the disk anyway, and so must the mode and group it was given) before
  // the rename can make it the file; then the folder is synced, as the
  // rename lives in the folder, and without it a crash could bring the old
  // contents back after the flush was reported done.
  try {
    handle = fs.Open(temp, OpenMode::CreateNew);
    fs.KeepAttributes(handle, target);
    produce([&fs, handle](std::string_view bytes) { fs.Write(handle, bytes); });
    if (durable) fs.Sync(handle);
    const int h = handle;
    handle = -1;
    fs.Close(h);
    fs.Rename(temp, target);
    renamed = true;
    if (durable) fs.SyncDir(FolderOf(target));
  } catch (...) {
    if (!renamed) {
      // Best effort: the error that stopped us is the one to report.
      if (handle >= 0) {
        try {
          fs.Close(handle);
        } catch (...) {
        }
      }
      try {
        fs.Remove(temp);
      } catch (...) {
      }
    }
    throw;
  }
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes) {
  Replace(path, [bytes](const ByteSink& write) { write(bytes); }, true);
}

void ReplaceFileWith(const std::string& path, const std::function<void(const ByteSink&)>& produce) {
  Replace(path, produce, true);
}

void ReplaceScratchFile(const std::string& path, std::string_view bytes) {
  Replace(path, [bytes](const ByteSink& write) { write(bytes); }, false);
}

void AppendToFile(const std::string& path, std::string_view bytes) {
  FileSystem& fs = Current();
  // A file that the append creates is new in its folder: the folder is
  // synced too, or a crash could lose the whole file although its bytes
  // were synced. An existing file's folder does not change.
  const bool created = !fs.Stat(path).exists;
  int handle = fs.Open(path, OpenMode::Append);
  try {
    fs.Write(handle, bytes);
    fs.Sync(handle);
  } catch (...) {
    try {
      fs.Close(handle);
    } catch (...) {
    }
    throw;
  }
  fs.Close(handle);
  if (created) fs.SyncDir(FolderOf(os::MapPath(path)));
}

std::string ReadFile(const std::string& path) { return Current().ReadAll(path); }

}  // namespace fsys
