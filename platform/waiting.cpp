#include "platform/waiting.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <thread>

namespace os {

namespace {

bool g_pidfds = true;

// Without pidfds (an older system, or a tool that does not know the call):
// a thread waits for the end without collecting it (the status stays for
// whoever reaps the child) and then closes the write end of a pipe, whose
// read end the caller waits on. The thread holds nothing of the caller's,
// so the caller may close the read end at any time.
int ProcessEndPipe(pid_t pid) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
  try {
    std::thread([pid, writer = ends[1]] {
      siginfo_t info{};
      while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
      }
      ::close(writer);
    }).detach();
  } catch (...) {
    ::close(ends[0]);
    ::close(ends[1]);
    return -1;
  }
  return ends[0];
}

}  // namespace

int ProcessEndDescriptor(int pid) {
  if (pid <= 0) return -1;
  // Not a child of ours, or reaped already: nothing will end.
  siginfo_t info{};
  if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return -1;
#ifdef SYS_pidfd_open
  const long fd = g_pidfds ? ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0u) : -1;
  if (fd >= 0) {
    ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    return static_cast<int>(fd);
  }
  if (g_pidfds && errno == ESRCH) return -1;
#endif
  return ProcessEndPipe(static_cast<pid_t>(pid));
}

void SetPidfdsForTesting(bool use) { g_pidfds = use; }

int WaitForReadable(const std::vector<int>& fds, int timeoutMs) {
  std::vector<pollfd> polled;
  std::vector<int> index;
  for (size_t i = 0; i < fds.size(); ++i) {
    if (fds[i] < 0) continue;
    polled.push_back({fds[i], POLLIN, 0});
    index.push_back(static_cast<int>(i));
  }
  for (;;) {
    const int n = ::poll(polled.data(), polled.size(), timeoutMs < 0 ? -1 : timeoutMs);
    if (n < 0 && errno == EINTR) continue;  // the time-out starts again: callers wait in slices
    if (n <= 0) return -1;
    for (size_t i = 0; i < polled.size(); ++i)
      if (polled[i].revents != 0) return index[i];
    return -1;
  }
}

FileChangeWatch::FileChangeWatch(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  name_ = slash == std::string::npos ? path : path.substr(slash + 1);
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  const uint32_t mask = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE | IN_MODIFY;
  if (::inotify_add_watch(fd_, folder.c_str(), mask) < 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

FileChangeWatch::~FileChangeWatch() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileChangeWatch::TakeChanges() {
  if (fd_ < 0) return false;
  bool about = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      const char* name = buffer + at + sizeof(inotify_event);
      // The queue ran over: anything may have changed.
      if (event.mask & IN_Q_OVERFLOW) about = true;
      if (event.len > 0 && name_ == name) about = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
    }
  }
  return about;
}

}  // namespace os
