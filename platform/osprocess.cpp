// Programs we start and the shell's "open" verb. No shell stands between
// us and a program: its arguments reach it exactly as given.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "platform/os.h"

extern char** environ;

namespace os {

namespace {

// Never destroyed: a watcher of a child (WatchChild) may still wake up
// while the program ends.
std::mutex& g_mutex = *new std::mutex;
std::set<pid_t>& g_children = *new std::set<pid_t>;          // started by us, not reaped yet
std::map<pid_t, int>& g_exitCodes = *new std::map<pid_t, int>;  // reaped, with their exit codes
std::function<int(const std::string&)> g_shellOpen;

constexpr const char* kHiddenVar = "OS_START_HIDDEN";
constexpr const char* kOverVar = "OS_START_OVER";
// The desktop's startup notification and activation: ours are never
// passed on, a started program gets its own.
constexpr const char* kStartupIdVar = "DESKTOP_STARTUP_ID";
constexpr const char* kActivationVar = "XDG_ACTIVATION_TOKEN";
std::function<std::string(const std::string&)>& g_startupIdSource = *new std::function<std::string(const std::string&)>;

bool IsVar(const char* entry, const char* name) {
  const size_t n = std::strlen(name);
  return std::strncmp(entry, name, n) == 0 && entry[n] == '=';
}

int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Collects a child's status without waiting. True when it has ended (its
// code is then in g_exitCodes). Caller holds g_mutex.
bool ReapLocked(pid_t pid) {
  int status = 0;
  pid_t r = ::waitpid(pid, &status, WNOHANG);
  if (r == pid) {
    g_children.erase(pid);
    g_exitCodes[pid] = ExitCode(status);
    // A task id is looked at a few times after the end; keep the table small.
    if (g_exitCodes.size() > 256) g_exitCodes.erase(g_exitCodes.begin());
    return true;
  }
  if (r < 0 && errno == ECHILD) {
    // Reaped elsewhere (or by the system, when SIGCHLD is ignored): then
    // only the process table tells whether it still runs.
    if (::kill(pid, 0) == 0) return false;
    g_children.erase(pid);
    g_exitCodes[pid] = -1;
    return true;
  }
  return false;
}

// A program we started is reaped as soon as it ends, so that none stays a
// zombie while we run on. The watcher only waits for the end (WNOWAIT) and
// leaves the reaping to ReapLocked under the lock, so that the exit code
// is kept the one way and no one else's wait finds the child gone early.
void WatchChild(pid_t pid) {
  try {
    std::thread([pid] {
      siginfo_t info{};
      int r;
      do {
        r = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
      } while (r != 0 && errno == EINTR);
      std::lock_guard<std::mutex> lock(g_mutex);
      if (g_children.count(pid)) ReapLocked(pid);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child is reaped at the next start or look.
  }
}

bool IsExecutableFile(const std::string& p) {
  struct stat st;
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(p.c_str(), X_OK) == 0;
}

// The file a path names, also when the Windows ".EXE" is not part of the
// name on disk.
std::string ExecutableAt(const std::string& path) {
  std::string file = ProgramFileOnDisk(path);
  return IsExecutableFile(file) ? file : "";
}

std::string ResolveExecutable(const std::string& exe) {
  if (exe.empty()) return "";
  if (exe.find_first_of("/\\") != std::string::npos) return ExecutableAt(exe);
  // A bare name: the program folder first, then the current folder, then
  // the search path, as the classic program start looks.
  if (auto p = ExecutableAt(AppPath() + "/" + exe); !p.empty()) return p;
  if (auto p = ExecutableAt("./" + exe); !p.empty()) return p;
  std::string path = GetEnv("PATH");
  size_t start = 0;
  while (start <= path.size()) {
    size_t cut = path.find(':', start);
    std::string dir = path.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
    if (!dir.empty()) {
      if (auto p = ExecutableAt(dir + "/" + exe); !p.empty()) return p;
    }
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  return "";
}

// Starts `path` with argv[0] = path and the given arguments. The child gets
// the default handling of the usual signals and our environment, with the
// "hidden" request set or cleared and the frame it starts over set or
// cleared. Returns the pid or 0. `watched`: a watcher reaps the child when
// it ends; without it the caller waits for the end itself.
pid_t Spawn(const std::string& path, const std::vector<std::string>& args, bool hidden,
            bool stdinFromNull, bool watched = true, const std::string& errorFile = {},
            const std::optional<ScreenRect>& over = std::nullopt, bool activate = false) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  std::vector<std::string> envStore;
  for (char** e = environ; e && *e; ++e) {
    if (IsVar(*e, kHiddenVar) || IsVar(*e, kOverVar) || IsVar(*e, kStartupIdVar) || IsVar(*e, kActivationVar))
      continue;
    envStore.emplace_back(*e);
  }
  if (hidden) envStore.push_back(std::string(kHiddenVar) + "=1");
  if (activate) {
    std::function<std::string(const std::string&)> source;
    {
      std::lock_guard<std::mutex> lock(g_mutex);
      source = g_startupIdSource;
    }
    if (source) {
      const std::string id = source(path);
      if (!id.empty()) envStore.push_back(std::string(kStartupIdVar) + "=" + id);
    }
  }
  if (over)
    envStore.push_back(std::string(kOverVar) + "=" + std::to_string(over->left) + "," + std::to_string(over->top) +
                       "," + std::to_string(over->width) + "," + std::to_string(over->height));
  std::vector<char*> envp;
  for (auto& s : envStore) envp.push_back(s.data());
  envp.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD, SIGQUIT}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdinFromNull) posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (!errorFile.empty())
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  pid_t pid = 0;
  int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return 0;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_children.insert(pid);
    g_exitCodes.erase(pid);
  }
  if (watched) WatchChild(pid);
  return pid;
}

// xdg-open knows the desktop's program for a document. Its own codes:
// 0 done, 2 file not found, 1 and 3 and 4 no way to open it. It may also
// stay until the program it started ends; after a short wait we take that
// as success and reap it later.
int XdgOpen(const std::string& target) {
  std::string tool = ResolveExecutable("xdg-open");
  if (tool.empty()) return kShellNoAssociation;
  pid_t pid = Spawn(tool, {target}, false, true);
  if (pid == 0) return kShellNoAssociation;
  int code = WaitForExit(pid, 3000);
  if (code == -1 && ProcessRunning(pid)) return kShellOk;
  if (code == 0) return kShellOk;
  if (code == 2) return kShellFileNotFound;
  return kShellNoAssociation;
}

// "http://...", "mailto:...", "file:..." and the like, but not "C:\...".
bool IsLink(std::string_view s) {
  size_t colon = s.find(':');
  if (colon == std::string_view::npos || colon < 2) return false;
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!alpha(s[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    char c = s[i];
    if (!alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace

std::string ProgramFileOnDisk(std::string_view path) {
  if (path.empty()) return "";
  std::string mapped = MapPath(path);
  struct stat st;
  if (::stat(mapped.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return mapped;
  if (path.size() > 4 && FoldCase(path.substr(path.size() - 4)) == ".EXE") {
    std::string bare = MapPath(path.substr(0, path.size() - 4));
    if (::stat(bare.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return bare;
  }
  return "";
}

int ShellOpen(std::string_view document) {
  if (document.empty()) return kShellFileNotFound;
  std::string target;
  if (IsLink(document)) {
    target = std::string(document);
  } else if (FoldCase(document.substr(0, 4)) == "WWW.") {
    target = "http://" + std::string(document);  // the shell takes these as web links
  } else {
    target = MapPath(document);
    struct stat st;
    if (::stat(target.c_str(), &st) != 0) return kShellFileNotFound;
  }
  std::function<int(const std::string&)> launcher;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    launcher = g_shellOpen;
  }
  return launcher ? launcher(target) : XdgOpen(target);
}

void SetStartupIdSource(std::function<std::string(const std::string& program)> source) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_startupIdSource = std::move(source);
}

void SetShellOpenForTesting(std::function<int(const std::string&)> launcher) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_shellOpen = std::move(launcher);
}

namespace {
int Start(const std::string& exe, const std::vector<std::string>& args, bool hidden, bool watched,
          const std::string& errorFile = {}, const std::optional<ScreenRect>& over = std::nullopt) {
  ReapChildren();
  std::string path = ResolveExecutable(exe);
  if (path.empty()) return 0;
  // A program started for the person with a window gets the activation.
  return static_cast<int>(Spawn(path, args, hidden, false, watched, errorFile, over, !hidden && watched));
}
}  // namespace

int StartProgram(const std::string& exe, const std::vector<std::string>& args, bool hidden,
                 const std::optional<ScreenRect>& over) {
  return Start(exe, args, hidden, true, {}, over);
}

int StartAwaitedProgram(const std::string& exe, const std::vector<std::string>& args, bool hidden,
                        const std::string& errorFile) {
  return Start(exe, args, hidden, false, errorFile);
}

bool ProcessRunning(int pid) {
  if (pid <= 0) return false;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_children.count(pid)) return !ReapLocked(pid);
    if (g_exitCodes.count(pid)) return false;
  }
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

void RequestClose(int pid) {
  // Only a task of ours that still runs: a pid of a task that ended may
  // already belong to some other program.
  std::lock_guard<std::mutex> lock(g_mutex);
  if (pid <= 0 || !g_children.count(pid) || ReapLocked(pid)) return;
  ::kill(pid, SIGTERM);
}

std::vector<int> RunningInstancesOf(std::string_view path) {
  std::vector<int> pids;
  char* resolved = ::realpath(MapPath(path).c_str(), nullptr);
  if (!resolved) return pids;
  const std::string want = resolved;
  std::free(resolved);
  DIR* proc = ::opendir("/proc");
  if (!proc) return pids;
  const uid_t me = ::getuid();
  while (const dirent* e = ::readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(e->d_name, &end, 10);
    if (pid <= 0 || *end || pid == ::getpid()) continue;
    const std::string dir = std::string("/proc/") + e->d_name;
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || st.st_uid != me) continue;
    char exe[PATH_MAX];
    const ssize_t n = ::readlink((dir + "/exe").c_str(), exe, sizeof exe - 1);
    if (n <= 0) continue;
    std::string target(exe, static_cast<size_t>(n));
    // A program file replaced while it runs reads "<path> (deleted)".
    if (target == want) pids.push_back(static_cast<int>(pid));
  }
  ::closedir(proc);
  std::sort(pids.begin(), pids.end());
  return pids;
}

void RequestCloseOfInstance(int pid) {
  if (pid <= 0 || pid == ::getpid()) return;
  struct stat st;
  if (::stat(("/proc/" + std::to_string(pid)).c_str(), &st) != 0 || st.st_uid != ::getuid()) return;
  ::kill(pid, SIGTERM);
}

void ForceEnd(int pid) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (pid <= 0 || !g_children.count(pid) || ReapLocked(pid)) return;
  ::kill(pid, SIGKILL);
}

int WaitForExit(int pid, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(g_mutex);
      if (auto it = g_exitCodes.find(pid); it != g_exitCodes.end()) return it->second;
      if (!g_children.count(pid)) return -1;
      if (ReapLocked(pid)) return g_exitCodes[pid];
    }
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void ReapChildren() {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<pid_t> pids(g_children.begin(), g_children.end());
  for (pid_t p : pids) ReapLocked(p);
}

}  // namespace os
