#pragma once
// A file system for tests: it passes every call to another file system
// (the real one unless told otherwise) and fails where the test says: the
// n-th call of a step with a chosen error number, a crash (a write that
// stops half-way, after which every call fails), or a file that another
// process keeps locked for the next few reads. It records the steps it
// saw, so a test can first learn a writer's steps and then fail each one.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/fileio.h"

namespace fsys {

enum class Step { ReadAll, Open, Write, Sync, Close, Rename, Remove, SyncDir, Stat, Lock };

const char* StepName(Step step);

class FaultyFs : public FileSystem {
 public:
  explicit FaultyFs(FileSystem& inner = Posix());

  // The nth call (1-based, counted from now) of `step` fails with vb::Error
  // `errorNumber` without reaching the real file system.
  void FailAt(Step step, int nth, int errorNumber);
  // Every call of `step` from the nth on fails.
  void FailFrom(Step step, int nth, int errorNumber);
  // The nth call of `step` is where the machine goes down: a Write passes
  // the first half of its bytes on, any other step does nothing; the call
  // and every later call fail with error 57.
  void CrashAt(Step step, int nth);
  bool Crashed() const { return crashed_; }
  // The next `reads` calls of ReadAll fail with 70, as for a file that
  // another program holds open without sharing.
  void LockedFor(int reads);
  // Clears every planned failure, the crash and the counters.
  void Reset();

  // Calls of `step` since construction or Reset.
  int Calls(Step step) const;
  // Every call since construction or Reset, as (step, nth call of it).
  const std::vector<std::pair<Step, int>>& Log() const { return log_; }

  std::string ReadAll(const std::string& path) override;
  int Open(const std::string& path, OpenMode mode) override;
  void Write(int handle, std::string_view bytes) override;
  void Sync(int handle) override;
  void Close(int handle) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void SyncDir(const std::string& dir) override;
  FileId Stat(const std::string& path) override;
  std::unique_ptr<FileLock> Lock(const std::string& path,
                                 std::chrono::milliseconds wait) override;
  std::string LockHolder(const std::string& path) override { return inner_.LockHolder(path); }
  // Passed on as they are (no planned failures), dead after a crash.
  void KeepAttributes(int handle, const std::string& original) override;
  std::vector<std::string> List(const std::string& dir) override;

 private:
  struct Plan {
    int nth = 0;
    bool onward = false;
    int error = 0;
    bool crash = false;
  };
  // Counts the call and throws when it is planned to fail. Returns true
  // when the call is the crashing write (which passes half its bytes on).
  bool Enter(Step step);

  FileSystem& inner_;
  std::map<Step, int> calls_;
  std::multimap<Step, Plan> plans_;
  std::vector<std::pair<Step, int>> log_;
  int lockedReads_ = 0;
  bool crashed_ = false;
};

// Installs a file system as fsys::Current() for the life of the object.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& fs) { SetCurrent(&fs); }
  ~ScopedFileSystem() { SetCurrent(nullptr); }
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;
};

}  // namespace fsys
