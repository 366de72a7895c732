#pragma once
// What the store tests of the programs share: another program writing the
// project file as this one runs, and two programs storing into one project
// at the same time, each a process of its own on a file system that is a
// little slow to take its lock.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/modIniIO.h"
#include "platform/fileio.h"
#include "platform/forms.h"
#include "platform/scripted_frontend.h"

namespace storetest {

// Another program writes the project file `path` anew with `text` (or
// adds it at the end): the file's time moves on by `seconds`, as a later
// write's would, whatever the file system's clock resolution.
inline void AnotherProgramWrites(const std::string& path, const std::string& text, int seconds = 2) {
  const auto before = std::filesystem::last_write_time(path);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  std::filesystem::last_write_time(path, before + std::chrono::seconds(seconds));
}
inline void AnotherProgramAppends(const std::string& path, const std::string& text, int seconds = 2) {
  const auto before = std::filesystem::last_write_time(path);
  std::ofstream(path, std::ios::binary | std::ios::app) << text;
  std::filesystem::last_write_time(path, before + std::chrono::seconds(seconds));
}

// The next time a program's store window (`StoreWindow`, "TOPOSLIS")
// shows modally, `action` plays the person in it.
template <typename StoreWindow>
void WhenTheStoreWindowShows(std::function<void(StoreWindow&)> action) {
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [action](ui::Form& f) { action(static_cast<StoreWindow&>(f)); });
}

// Records the events of the store window `StoreWindow` into `events`
// (emptied first) as "I ARX000": the kind and the section.
template <typename StoreWindow>
std::vector<std::string>& RecordStoreEvents(std::vector<std::string>& events) {
  events.clear();
  ui::Default<StoreWindow>().PositionChanged = [&events](const std::string& c, const std::string& s) {
    events.push_back(c + " " + s);
  };
  return events;
}

// The real file system, a little slow to take a lock: it widens the time
// between a store's choice of its section and its write, where a second
// program could choose the same section, so that two programs storing at
// once really meet at the lock.
class SlowToLock : public fsys::FileSystem {
 public:
  std::string ReadAll(const std::string& path) override { return fs().ReadAll(path); }
  int Open(const std::string& path, fsys::OpenMode mode) override { return fs().Open(path, mode); }
  void Write(int handle, std::string_view bytes) override { fs().Write(handle, bytes); }
  void Sync(int handle) override { fs().Sync(handle); }
  void Close(int handle) override { fs().Close(handle); }
  void Rename(const std::string& from, const std::string& to) override { fs().Rename(from, to); }
  void Remove(const std::string& path) override { fs().Remove(path); }
  void SyncDir(const std::string& dir) override { fs().SyncDir(dir); }
  fsys::FileId Stat(const std::string& path) override { return fs().Stat(path); }
  std::unique_ptr<fsys::FileLock> Lock(const std::string& path, std::chrono::milliseconds wait) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return fs().Lock(path, wait);
  }

 private:
  static fsys::FileSystem& fs() { return fsys::Posix(); }
};

// Two programs, "A" and "B", each a process of its own on SlowToLock, run
// `program` with their tag at the same time; it returns whether the
// program stored all it should (an exception counts as no). Both must
// have ended well.
inline void TwoProgramsStoreAtOnce(const std::function<bool(const std::string& tag)>& program) {
  auto start = [&](const std::string& tag) -> pid_t {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    int code = 2;
    try {
      SlowToLock slow;
      fsys::SetCurrent(&slow);
      code = program(tag) ? 0 : 1;
    } catch (...) {
    }
    ::_exit(code);
  };
  const pid_t a = start("A");
  const pid_t b = start("B");
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  for (pid_t pid : {a, b}) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a program could not store all its positions";
  }
}

// The positions of one program in the project file as a second program
// reads them: the section headers whose name starts with `prefix`, their
// names, and the values of `key` in them.
struct StoredPositions {
  int headers = 0;
  std::set<std::string> sections, values;
};
inline StoredPositions ReadStoredPositions(const std::string& project, const std::string& prefix,
                                           const std::string& key) {
  IniEngine disk;
  StoredPositions found;
  std::string names = disk.IniGetSectionNames(project);
  while (!names.empty()) {
    const std::string name = SplitFirst(names, "\r\n");
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    ++found.headers;
    found.sections.insert(name);
    found.values.insert(disk.IniGetValue(name, key, "", 0, project));
  }
  return found;
}

// The tags "A0".."A<n-1>" and "B0".."B<n-1>": what the two programs of
// TwoProgramsStoreAtOnce store when each stores `n` positions named by its
// tag and count.
inline std::set<std::string> BothProgramsTags(int n) {
  std::set<std::string> tags;
  for (int i = 0; i < n; ++i) tags.insert({"A" + std::to_string(i), "B" + std::to_string(i)});
  return tags;
}

}  // namespace storetest
