#include "platform/faultyfs.h"

#include "platform/vberror.h"

namespace fsys {

const char* StepName(Step step) {
  switch (step) {
    case Step::ReadAll: return "ReadAll";
    case Step::Open: return "Open";
    case Step::Write: return "Write";
    case Step::Sync: return "Sync";
    case Step::Close: return "Close";
    case Step::Rename: return "Rename";
    case Step::Remove: return "Remove";
    case Step::SyncDir: return "SyncDir";
    case Step::Stat: return "Stat";
    case Step::Lock: return "Lock";
  }
  return "?";
}

FaultyFs::FaultyFs(FileSystem& inner) : inner_(inner) {}

void FaultyFs::FailAt(Step step, int nth, int errorNumber) {
  plans_.insert({step, Plan{calls_[step] + nth, false, errorNumber, false}});
}

void FaultyFs::FailFrom(Step step, int nth, int errorNumber) {
  plans_.insert({step, Plan{calls_[step] + nth, true, errorNumber, false}});
}

void FaultyFs::CrashAt(Step step, int nth) {
  plans_.insert({step, Plan{calls_[step] + nth, false, vb::errDeviceIO, true}});
}

void FaultyFs::LockedFor(int reads) { lockedReads_ = reads; }

void FaultyFs::Reset() {
  calls_.clear();
  plans_.clear();
  log_.clear();
  lockedReads_ = 0;
  crashed_ = false;
}

int FaultyFs::Calls(Step step) const {
  auto it = calls_.find(step);
  return it == calls_.end() ? 0 : it->second;
}

bool FaultyFs::Enter(Step step) {
  const int n = ++calls_[step];
  log_.push_back({step, n});
  if (crashed_) vb::Raise(vb::errDeviceIO);
  auto range = plans_.equal_range(step);
  for (auto it = range.first; it != range.second; ++it) {
    const Plan& p = it->second;
    if (n == p.nth || (p.onward && n > p.nth)) {
      if (p.crash) {
        crashed_ = true;
        if (step == Step::Write) return true;
      }
      vb::Raise(p.error);
    }
  }
  if (step == Step::ReadAll && lockedReads_ > 0) {
    --lockedReads_;
    vb::Raise(vb::errPermissionDenied);
  }
  return false;
}

std::string FaultyFs::ReadAll(const std::string& path) {
  Enter(Step::ReadAll);
  return inner_.ReadAll(path);
}

int FaultyFs::Open(const std::string& path, OpenMode mode) {
  Enter(Step::Open);
  return inner_.Open(path, mode);
}

void FaultyFs::Write(int handle, std::string_view bytes) {
  if (Enter(Step::Write)) {
    inner_.Write(handle, bytes.substr(0, bytes.size() / 2));
    // The process is gone: nothing closes the descriptor in an orderly way,
    // but the bytes written so far are in the file, as after a real crash.
    vb::Raise(vb::errDeviceIO);
  }
  inner_.Write(handle, bytes);
}

void FaultyFs::Sync(int handle) {
  Enter(Step::Sync);
  inner_.Sync(handle);
}

void FaultyFs::Close(int handle) {
  // A closing that fails still gives the descriptor back, as close(2) does,
  // so a failed test does not leak descriptors into the next one.
  try {
    Enter(Step::Close);
  } catch (...) {
    try {
      inner_.Close(handle);
    } catch (...) {
    }
    throw;
  }
  inner_.Close(handle);
}

void FaultyFs::Rename(const std::string& from, const std::string& to) {
  Enter(Step::Rename);
  inner_.Rename(from, to);
}

void FaultyFs::Remove(const std::string& path) {
  Enter(Step::Remove);
  inner_.Remove(path);
}

void FaultyFs::SyncDir(const std::string& dir) {
  Enter(Step::SyncDir);
  inner_.SyncDir(dir);
}

FileId FaultyFs::Stat(const std::string& path) {
  Enter(Step::Stat);
  return inner_.Stat(path);
}

std::unique_ptr<FileLock> FaultyFs::Lock(const std::string& path,
                                         std::chrono::milliseconds wait) {
  Enter(Step::Lock);
  return inner_.Lock(path, wait);
}

void FaultyFs::KeepAttributes(int handle, const std::string& original) {
  if (crashed_) vb::Raise(vb::errDeviceIO);
  inner_.KeepAttributes(handle, original);
}

std::vector<std::string> FaultyFs::List(const std::string& dir) {
  if (crashed_) vb::Raise(vb::errDeviceIO);
  return inner_.List(dir);
}

}  // namespace fsys
