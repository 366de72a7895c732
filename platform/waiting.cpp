#include "platform/waiting.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace os {

int ProcessEndDescriptor(int pid) {
#ifdef SYS_pidfd_open
  if (pid <= 0) return -1;
  const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0u);
  if (fd < 0) return -1;
  ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
  return static_cast<int>(fd);
#else
  (void)pid;
  return -1;
#endif
}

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
