// One start of a window program on an X display, timed from the start of
// the process to the moment its first top-level window is mapped:
//
//   first_window <timeout ms> <program> [arguments...]
//
// Prints "first_window_ms=<ms>" and ends the program (its process group)
// afterwards. Without a window manager a map request goes straight
// through, so the MapNotify on the root window is the moment the window
// can be seen. Exit 1 when no window was mapped within the timeout.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

void EndGroup(pid_t pid) {
  kill(-pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_window <timeout ms> <program> [arguments...]\n");
    return 2;
  }
  const int timeout = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_window: cannot open display %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[2], nullptr, &attr, argv + 2, environ) != 0) {
    std::fprintf(stderr, "first_window: cannot start %s\n", argv[2]);
    return 2;
  }
  const int fd = ConnectionNumber(display);
  double ms = -1;
  while (ms < 0) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) {
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        break;
      }
    }
    if (ms >= 0) break;
    const double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (waited > timeout) break;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "first_window: %s ended without a window\n", argv[2]);
      return 1;
    }
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 20);
  }
  EndGroup(pid);
  XCloseDisplay(display);
  if (ms < 0) {
    std::fprintf(stderr, "first_window: no window of %s within %d ms\n", argv[2], timeout);
    return 1;
  }
  std::printf("first_window_ms=%.2f\n", ms);
  return 0;
}
