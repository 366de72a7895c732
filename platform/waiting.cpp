#include "platform/waiting.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

}  // namespace os
