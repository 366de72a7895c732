// One start of a window program on an X display, timed from the start of
// the process to its first top-level window mapped and to that window's
// first paint:
//
//   first_window [--cpu N] <timeout ms> <program> [arguments...]
//
// Prints "first_window_ms=<ms> first_paint_ms=<ms> cpu_ms=<ms>" and ends
// the program (its process group) at once after its first paint.
//
// Without a window manager a map request goes straight through, so the
// MapNotify on the root window is the moment the window can be seen; what
// a person then sees is the first picture the program puts into it, which
// the server's damage report of that window tells. cpu_ms is the
// processor time of all the program's threads up to that paint, those that
// had already ended included (the kernel adds theirs to the process when
// they end; the process is killed at the paint and reaped with its usage),
// so that work handed to a second thread still counts. --cpu N binds the
// program to processor N, as on a machine with a single one: then no
// second thread can hide its work behind the first.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Windows that ended before their damage was asked for, input-only windows:
// the errors of those requests say nothing about the start being timed.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuMs(const rusage& u) {
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  int cpu = -1;
  if (argc > 2 && std::strcmp(argv[1], "--cpu") == 0) {
    cpu = std::atoi(argv[2]);
    first = 3;
  }
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: first_window [--cpu N] <timeout ms> <program> [arguments...]\n");
    return 2;
  }
  const int timeout = std::atoi(argv[first]);
  char** program = argv + first + 1;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_window: cannot open display %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first_window: the display has no damage extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  // The program's binding to one processor is inherited from ours at the
  // spawn; ours is given back right after.
  cpu_set_t own;
  sched_getaffinity(0, sizeof own, &own);
  if (cpu >= 0) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) {
      std::fprintf(stderr, "first_window: cannot bind to processor %d\n", cpu);
      return 2;
    }
  }
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program[0], nullptr, &attr, program, environ);
  sched_setaffinity(0, sizeof own, &own);
  if (spawned != 0) {
    std::fprintf(stderr, "first_window: cannot start %s\n", program[0]);
    return 2;
  }
  const int fd = ConnectionNumber(display);
  double mapped = -1, painted = -1;
  std::set<Window> shown;
  bool ended = false;
  int status = 0;
  while (painted < 0) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        // Asked for as the window is made, before it can be drawn into.
        XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        XFlush(display);
      } else if (event.type == MapNotify && !event.xmap.override_redirect) {
        if (mapped < 0) mapped = Ms(std::chrono::steady_clock::now() - start);
        shown.insert(event.xmap.window);
      } else if (event.type == damageEvent + XDamageNotify) {
        const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
        if (shown.count(damage->drawable)) {
          painted = Ms(std::chrono::steady_clock::now() - start);
          kill(-pid, SIGKILL);
          break;
        }
      }
    }
    if (painted >= 0) break;
    if (Ms(std::chrono::steady_clock::now() - start) > timeout) break;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      break;
    }
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 20);
  }
  rusage usage{};
  if (!ended) {
    if (painted < 0) kill(-pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
  }
  XCloseDisplay(display);
  if (ended) {
    std::fprintf(stderr, "first_window: %s ended without a window\n", program[0]);
    return 1;
  }
  if (painted < 0) {
    std::fprintf(stderr, "first_window: no window of %s %s within %d ms\n", program[0],
                 mapped < 0 ? "mapped" : "painted", timeout);
    return 1;
  }
  std::printf("first_window_ms=%.2f first_paint_ms=%.2f cpu_ms=%.2f\n", mapped, painted, CpuMs(usage));
  return 0;
}
