// upd_mainjob: the online update's main job without a person. It starts a
// web server of its own on a loopback port, serving a file list that names
// one newer file (a newer edition of the sample price list), and an
// installation of the update program in a fresh folder whose VTMONLUPD.INI
// names that server. Then:
//   1. VTMONLUPD itself, started as the launcher starts it (no arguments),
//      fetches the list and waits for OK; a close request ends it, and it
//      has replaced nothing;
//   2. VTMONLUPD again, its window worked from outside as a person works
//      it: the job starts a session bus of its own (dbus-daemon) and the
//      program's automation start on it with the window input of a test
//      harness (VTM_AUTOMATION_WINDOW_INPUT), reads what the window says
//      and presses its buttons over the bus. The list fetched and
//      compared, OK: the file is replaced by the server's; Cancel ends the
//      program with exit code 0;
//   3. once more with a still newer file whose download the server cuts
//      off halfway (the connection closed mid-file): the old file stays
//      as it was, no half file is left, and the window says in German that
//      the file could not be loaded;
//   4. three program files on the server, one signed with a test maker's
//      key of the job's own (testdata/maker-test.key), one unsigned, one
//      with another file's signature: without a key in VTMONLUPD.INI none
//      is replaced, with the test maker's public key only the signed one,
//      and the window names each refused file;
//   5. the maker's statement binds name and version: SNXTOOL's statement
//      served for another program, an older signed SNXTOOL listed as
//      newer, and a VTM_DIM.INI without statement that names /bin/sh and
//      a file outside the program folder: none is installed or acted on,
//      each is named in the window;
//   6. versions as numbers: 1.3 to 1.10 is an update, the maker's older
//      1.9 listed as 1.11 is refused;
//   7. VTMONLUPD killed the moment its record names a new SNXTOOL: the
//      file is the old one or the new one, never newer than its record,
//      and the maker's older build is refused on the next run;
//   8. a fresh installation with the shipped record: the maker's older
//      build of a program module (no version of its own) is refused.
// It tells what it did and where its files are; exit code 0 when every
// step did what it should, else 1 with "FAILED: <step>: ...".
//
//   upd_mainjob [--folder DIR] [--snapshot out.png]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --snapshot  draw the update window with Qt's offscreen platform and
//                   write it after the replacement as PNG: a window the
//                   job opens in its own process on a copy of the
//                   installation (the program's own window has no screen)
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/MainJob.h"
#include "foundation/SPRACHEN.h"
#include "foundation/mainjob/MainJobRun.h"
#include "platform/automation/client_testutil.h"
#include "platform/console.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/http/digest.h"
#include "platform/os.h"
#include "platform/vbstring.h"
#include "update/LocalVersion.h"
#include "update/ONLUPD.h"
#include "update/SignedStatement.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPriceList = "PLSAMPLE.DAT";

// A web server on 127.0.0.1 at a free port, in a thread of its own: GET
// of a file below its root folder, one request per connection. A path
// marked as cut short gets its full length declared, half of the file,
// and then the connection closes, as a network that breaks mid-file.
class LocalServer {
 public:
  explicit LocalServer(std::string root) : root_(std::move(root)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Check(listen_ >= 0, "no socket for the web server");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    Check(::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(listen_, 8) == 0 &&
              ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) == 0,
          "the web server cannot listen on 127.0.0.1");
    port_ = ntohs(a.sin_port);
    Check(::pipe2(wake_, O_CLOEXEC) == 0, "no pipe for the web server");
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalServer() {
    const char c = 0;
    (void)!::write(wake_[1], &c, 1);
    thread_.join();
    ::close(listen_);
    ::close(wake_[0]);
    ::close(wake_[1]);
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void CutShort(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_);
    cut_.insert(path);
  }
  // The requests answered so far, each as "GET path: what was sent";
  // waits (at most five seconds) for an answer on its way to be done.
  std::vector<std::string> Log() {
    std::unique_lock<std::mutex> lock(m_);
    done_.wait_for(lock, std::chrono::seconds(5), [this] { return answering_ == 0; });
    return log_;
  }
  // How many requests of `path` came, counted as each arrives (a client
  // that sees a connection close may go on before its answer is logged).
  int Served(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_);
    return served_[path];
  }

 private:
  void Serve() {
    for (;;) {
      pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents) return;
      if (!(fds[0].revents & POLLIN)) continue;
      const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      Answer(fd);
      ::close(fd);
    }
  }
  static void SendAll(int fd, const std::string& data) {
    size_t at = 0;
    while (at < data.size()) {
      const ssize_t n = ::send(fd, data.data() + at, data.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return;
      at += static_cast<size_t>(n);
    }
  }
  void Answer(int fd) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0) return;
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<size_t>(n));
    }
    const size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) return;
    const std::string method = request.substr(0, sp1), path = request.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t entry;
    {
      std::lock_guard<std::mutex> lock(m_);
      ++served_[path];
      ++answering_;
      entry = log_.size();
      log_.push_back(method + " " + path + ": ");
    }
    std::string body;
    bool found = false;
    // Only plain paths below the root: nothing with "..", "%" or "\".
    if (method == "GET" && !path.empty() && path[0] == '/' && path.find("..") == std::string::npos &&
        path.find_first_of("%\\?#") == std::string::npos) {
      std::ifstream in(root_ + path, std::ios::binary);
      if (in && fs::is_regular_file(root_ + path)) {
        body.assign(std::istreambuf_iterator<char>(in), {});
        found = true;
      }
    }
    std::string what;
    if (!found) {
      const std::string page = "<html><body>Not Found</body></html>";
      SendAll(fd, "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                      std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
      what = "404 not found";
    } else {
      bool cut;
      {
        std::lock_guard<std::mutex> lock(m_);
        cut = cut_.count(path) > 0;
      }
      SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n");
      if (cut) {
        SendAll(fd, body.substr(0, body.size() / 2));
        what = "200, " + std::to_string(body.size() / 2) + " of " + std::to_string(body.size()) +
               " bytes sent, then the connection closed";
      } else {
        SendAll(fd, body);
        what = "200, " + std::to_string(body.size()) + " bytes";
      }
    }
    ::shutdown(fd, SHUT_RDWR);
    std::lock_guard<std::mutex> lock(m_);
    log_[entry] += what;
    --answering_;
    done_.notify_all();
  }

  std::string root_;
  int listen_ = -1, wake_[2] = {-1, -1}, port_ = 0;
  std::thread thread_;
  std::mutex m_;
  std::condition_variable done_;
  int answering_ = 0;
  std::set<std::string> cut_;
  std::vector<std::string> log_;
  std::map<std::string, int> served_;
};

// The step that runs: a failure names it.
std::string gStep = "start";

void Step(const std::string& name, const std::string& what) {
  gStep = name;
  Say(what);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
  Check(static_cast<bool>(out.flush()), "cannot write " + path);
}

// The program file `name` on $PATH (/usr/bin:/bin when it is not set);
// "" when none.
std::string OnPath(const std::string& name) {
  const char* given = std::getenv("PATH");
  const std::string path = given ? given : "/usr/bin:/bin";
  size_t at = 0;
  while (at <= path.size()) {
    size_t colon = path.find(':', at);
    if (colon == std::string::npos) colon = path.size();
    const std::string dir = path.substr(at, colon - at);
    at = colon + 1;
    if (dir.empty()) continue;
    const std::string candidate = dir + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate)) return candidate;
  }
  return "";
}

// A session bus of the job's own: dbus-daemon in a child process, on a
// socket in a folder of the job's, open to this user only. Nothing the
// job does reaches the user's own bus, and it works where no user bus
// runs (a machine without a desktop).
class PrivateBus {
 public:
  explicit PrivateBus(const std::string& folder) {
    const std::string daemon = OnPath("dbus-daemon");
    if (daemon.empty())
      throw JobFailed(
          "dbus-daemon is missing (Debian package dbus-daemon, see tools/packages.txt): without a session bus "
          "of its own the job cannot work the update program's window from outside");
    // A socket path holds at most 107 bytes: a long work folder gives way
    // to a private folder of the temporary folder.
    dir_ = folder + "/bus";
    if (dir_.size() > 80) {
      std::string pattern = "/tmp/upd-bus-XXXXXX";
      Check(::mkdtemp(pattern.data()) != nullptr, "cannot make a folder for the session bus in /tmp");
      dir_ = pattern;
      removeDir_ = true;
    } else {
      fs::create_directories(dir_);
    }
    ::chmod(dir_.c_str(), 0700);
    const std::string config = dir_ + "/bus.conf";
    WriteConfig(config);
    int fds[2];
    Check(::pipe(fds) == 0, "no pipe for dbus-daemon");
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> args = {daemon, "--nofork", "--config-file=" + config,
                                     "--print-address=" + std::to_string(fds[1])};
    // Its own complaints (a limit it may not raise, ...) go to a log
    // beside its socket, shown only when it fails.
    const std::string log = dir_ + "/dbus-daemon.log";
    pid_ = ::fork();
    if (pid_ == 0) {
      const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (err >= 0) ::dup2(err, 2);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
      ::close(fds[0]);
      throw JobFailed("dbus-daemon could not be started");
    }
    // The address comes once the bus listens.
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      pollfd p{fds[0], POLLIN, 0};
      if (std::chrono::steady_clock::now() >= until || ::poll(&p, 1, 200) < 0) break;
      if (!(p.revents & (POLLIN | POLLHUP))) continue;
      char c;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    ::close(fds[0]);
    if (line.empty()) {
      int status = 0;
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, &status, 0);
      pid_ = -1;
      std::string said = ReadAll(log);
      while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
      throw JobFailed("dbus-daemon (" + daemon + ") gave no bus address" +
                      (WIFEXITED(status) ? " (exit code " + std::to_string(WEXITSTATUS(status)) + ")" : "") +
                      (said.empty() ? "" : ": " + said));
    }
    address_ = line;
  }
  ~PrivateBus() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    if (removeDir_) fs::remove_all(dir_, ignored);
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& Address() const { return address_; }

 private:
  void WriteConfig(const std::string& config) const {
    WriteAll(config,
             "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
             "<busconfig>\n"
             "  <type>session</type>\n"
             "  <listen>unix:dir=" + dir_ + "</listen>\n"
             "  <auth>EXTERNAL</auth>\n"
             "  <policy context=\"default\">\n"
             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
             "    <allow eavesdrop=\"true\"/>\n"
             "    <allow own=\"*\"/>\n"
             "  </policy>\n"
             "</busconfig>\n");
  }

  std::string dir_, address_;
  bool removeDir_ = false;
  pid_t pid_ = -1;
};

// The environment variable `name` set for the programs the job starts,
// and given back its old value afterwards.
class EnvFor {
 public:
  EnvFor(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvFor() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  EnvFor(const EnvFor&) = delete;
  EnvFor& operator=(const EnvFor&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// VTMONLUPD's own process, started for a client of the job's bus (its
// automation start), with its window worked as a person works it: what a
// label or button says is read, buttons are pressed, over the bus.
class UpdateOverBus {
 public:
  static constexpr const char* kName = "de.veltram.VTMONLUPD";

  UpdateOverBus(const PrivateBus& bus, const std::string& exe) {
    EnvFor address("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    EnvFor input("VTM_AUTOMATION_WINDOW_INPUT", "1");
    client_ = std::make_unique<automation_test::BusClient>();
    con::Flush();
    pid_ = os::StartProgram(exe, {"--automation"}, false);
    Check(pid_ != 0, exe + " could not be started");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!client_->HasOwner(kName)) {
      if (!os::ProcessRunning(pid_))
        throw JobFailed("VTMONLUPD --automation ended (exit code " + std::to_string(os::WaitForExit(pid_, 1000)) +
                        ") before it served the session bus");
      Check(std::chrono::steady_clock::now() < until, "VTMONLUPD --automation did not take its name on the bus");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Check(client_->OwnerPid(kName) == static_cast<std::uint32_t>(pid_),
          "another process than the one started holds " + std::string(kName));
    // The instance is the job's hold on the program and its right to the
    // window.
    instance_ = automation_test::CreateInstance(*client_, kName, "/clsInterOp");
  }
  ~UpdateOverBus() {
    if (pid_ > 0 && os::ProcessRunning(pid_)) {
      os::ForceEnd(pid_);
      os::WaitForExit(pid_, 5000);
    }
  }
  UpdateOverBus(const UpdateOverBus&) = delete;
  UpdateOverBus& operator=(const UpdateOverBus&) = delete;

  int Pid() const { return pid_; }

  // The handle of a control of the update window; the window must be there.
  std::int32_t Control(const std::string& control) {
    const std::int32_t h = automation_test::FindControl(*client_, kName, "ONLUPD", control);
    Check(h != 0, "the update window ONLUPD of VTMONLUPD has no control " + control + " (is it open?)");
    return h;
  }
  std::string Caption(const std::string& control) {
    return automation_test::ControlCaption(*client_, kName, Control(control));
  }
  void Click(const std::string& control) { automation_test::ClickControl(*client_, kName, Control(control)); }
  // Waits (at most `seconds`) until the control says `text`; false when
  // it does not, or the program ended.
  bool WaitFor(const std::string& control, const std::string& text, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
      if (!os::ProcessRunning(pid_)) return false;
      if (Caption(control) == text) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // The same for either of two texts.
  bool WaitForEither(const std::string& control, const std::string& one, const std::string& other, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
      if (!os::ProcessRunning(pid_)) return false;
      const std::string now = Caption(control);
      if (now == one || now == other) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // What the status line says, for a failure's message; or that the
  // program is gone.
  std::string Says() {
    if (pid_ <= 0 || !os::ProcessRunning(pid_)) {
      const int rc = pid_ > 0 ? os::WaitForExit(pid_, 1000) : -1;
      pid_ = -1;
      return "nothing: VTMONLUPD ended (exit code " + std::to_string(rc) + ")";
    }
    return "\"" + Caption("aktStat") + "\", \"" + vb::Replace(Caption("aktInput"), "\r\n", " ") + "\"";
  }
  // Waits for the program to end; its exit code (-1 when it still runs).
  int WaitForEnd(int ms) {
    const int rc = os::WaitForExit(pid_, ms);
    if (rc != -1) pid_ = -1;
    return rc;
  }
  bool OnTheBus() { return client_->HasOwner(kName); }

 private:
  std::unique_ptr<automation_test::BusClient> client_;
  std::string instance_;
  int pid_ = 0;
};

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The price list with another version number in its [VERSION] section.
std::string Edition(const std::string& list, const std::string& from, const std::string& to) {
  const std::string old = "[VERSION]\r\nNR=" + from + "\r\n";
  const size_t at = list.find(old);
  Check(at != std::string::npos, std::string(kPriceList) + " has no [VERSION] NR=" + from);
  std::string out = list;
  out.replace(at, old.size(), "[VERSION]\r\nNR=" + to + "\r\n");
  return out;
}

// The server's file list: the version of the list and the one file.
void PublishList(const std::string& portals, const std::string& version, const std::string& file) {
  WriteAll(portals + "/FILELIST.TXT", "[VERSION]\r\nNR=" + version + "\r\n[" + std::string(kPriceList) +
                                          "]\r\nVER=" + version + "\r\nSIZE=" + std::to_string(file.size()) +
                                          "\r\nSHA256=" + net::Sha256Hex(file) + "\r\n");
  WriteAll(portals + "/" + kPriceList, file);
  Say("  server: FILELIST.TXT names " + std::string(kPriceList) + " version " + version + ", " +
      std::to_string(file.size()) + " bytes, " + portals + "/" + kPriceList);
}

std::vector<std::string> ListLines(const ONLUPD& w) {
  std::vector<std::string> lines;
  for (int i = 0; i < w.lstFiles.ListCount(); ++i) lines.push_back(w.lstFiles.List(i));
  return lines;
}

// The update window opened in this process on the installation: its first
// activation fetches the list and compares. Says what it shows.
ONLUPD& OpenWindow(const std::string& program) {
  os::SetAppForTesting(program, "VTMONLUPD");
  InstallUpdateProgram();
  ONLUPD& w = ui::Default<ONLUPD>();
  w.Show();
  ui::DoEvents();
  std::string lines;
  for (const std::string& l : ListLines(w)) lines += (lines.empty() ? "" : ", ") + l;
  Say("  window \"" + w.Caption() + "\": files " + lines);
  Say("  status \"" + w.aktStat.Caption() + "\"");
  return w;
}

// The row of the price list in the window's comparison, which must be
// chosen for the update with `from` installed and `to` on the server.
void CheckChosen(ONLUPD& w, const std::string& from, const std::string& to) {
  const UpdateEntry* row = nullptr;
  for (size_t i = 1; i < w.Run.Rows.size(); ++i)
    if (w.Run.Rows[i].EntryName == kPriceList) row = &w.Run.Rows[i];
  Check(row != nullptr, std::string("the window does not list ") + kPriceList);
  Check(row->LocalVersion == from && row->ServerVersion == to,
        std::string(kPriceList) + " compared as installed \"" + row->LocalVersion + "\", server \"" +
            row->ServerVersion + "\" instead of " + from + " and " + to);
  Check(row->Selected, std::string(kPriceList) + " is not chosen for the update");
  for (size_t i = 1; i < w.Run.Rows.size(); ++i)
    Check(!w.Run.Rows[i].Selected || w.Run.Rows[i].EntryName == kPriceList,
          "the window chose " + w.Run.Rows[i].EntryName + " as well");
  Check(w.cmdOK.Enabled(), "OK is not enabled");
  Say("  " + std::string(kPriceList) + ": installed " + from + ", on the server " + to + ", chosen; OK enabled");
}

int RunJob(const JobOptions& options, int& argc, char** argv) {
  JobRun run("upd-mainjob", options, argc, argv);
  const std::string& folder = run.Folder();
  JobPerson person(run.Drawing());
  run.Attend(person);
  const std::string bin = os::AppPath();
  const std::string program = folder + "/program", root = folder + "/server", portals = root + "/PorTaLs";
  const std::string installed = program + "/" + kPriceList;

  Step("server", "1. A web server of the job's own on a loopback port");
  fs::create_directories(portals);
  LocalServer server(root);
  Say("  " + server.Base() + "/PorTaLs/ serves " + portals);

  Step("installation", "2. The update program installed in a folder of its own");
  fs::create_directories(program);
  for (const char* name : {"VTMONLUPD", "VTMONLUPD.LNG", kPriceList}) {
    Check(fs::exists(bin + "/" + name), std::string(name) + " is missing beside the job in " + bin);
    fs::copy_file(bin + "/" + name, program + "/" + name, fs::copy_options::overwrite_existing);
  }
  WriteAll(program + "/VTM_DIM.INI", "[GLOBAL]\r\nLANGUAGE=DE\r\n");
  // Its own settings: the job's server, no maker's key (the price list is
  // no program file, which a key would guard).
  WriteAll(program + "/VTMONLUPD.INI", "[UPDATE]\r\nUpdateServerBase=" + server.Base() + "\r\nPublicKey=\r\nCaFile=\r\n");
  const std::string first = ReadAll(installed);
  Check(GetLocalVersion(installed) == "1.0", std::string(kPriceList) + " is not of version 1.0");
  Say("  " + program + ": VTMONLUPD, VTMONLUPD.LNG, VTM_DIM.INI, " + kPriceList + " (version 1.0)");
  Say("  " + program + "/VTMONLUPD.INI: UpdateServerBase=" + server.Base());
  const std::string second = Edition(first, "1.0", "1.1");
  PublishList(portals, "1.1", second);

  Step("program", "3. VTMONLUPD started as the launcher starts it (no arguments), without a display");
  ::setenv("VTM_FRONTEND", "headless", 1);
  con::Flush();
  const int pid = os::StartProgram(program + "/VTMONLUPD", {}, false);
  Check(pid != 0, "VTMONLUPD could not be started");
  // Its start fetches the file list and the two folder listings (the last
  // request of the start); then it waits for OK.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (server.Served("/PorTaLs/IMAGES/dir.php") == 0 && os::ProcessRunning(pid) &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const bool running = os::ProcessRunning(pid);
  if (!running) {
    const int rc = os::WaitForExit(pid, 1000);
    throw JobFailed("VTMONLUPD ended by itself (exit code " + std::to_string(rc) + ") instead of waiting for OK");
  }
  if (server.Served("/PorTaLs/FILELIST.TXT") == 0) {
    os::ForceEnd(pid);
    os::WaitForExit(pid, 5000);
    throw JobFailed("VTMONLUPD did not fetch the file list from " + server.Base() + " within a minute");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Say("  it fetched the file list and the folder listings from " + server.Base() + " and waits for OK");
  os::RequestClose(pid);
  int rc = os::WaitForExit(pid, 20000);
  if (rc == -1) {
    os::ForceEnd(pid);
    os::WaitForExit(pid, 5000);
    throw JobFailed("VTMONLUPD did not end after a close request");
  }
  Check(rc == 0, "VTMONLUPD ended with exit code " + std::to_string(rc) + " after a close request");
  Check(ReadAll(installed) == first, "VTMONLUPD changed " + installed + " without OK");
  Say("  closed by a close request (as the launcher closes a program): exit code 0, nothing replaced");

  // What the window says, in the language of the installation.
  SetLanguage("DE", program + "/VTMONLUPD.LNG");
  const std::string readyText = LngText("lblReady"), doneText = LngText("lblDone"),
                    inputText = LngText("lblInput");
  const std::string listUrl = "/PorTaLs/FILELIST.TXT", fileUrl = std::string("/PorTaLs/") + kPriceList;
  // The same window as a picture (with --snapshot): drawn in the job's
  // own process on a copy of the installation as it is now.
  const std::string picture = folder + "/picture";
  if (!run.SnapshotFile().empty()) fs::copy(program, picture, fs::copy_options::recursive);

  Step("replace", "4. VTMONLUPD's window worked over a session bus of the job's own: the list fetched and compared, OK");
  PrivateBus bus(folder);
  Say("  session bus " + bus.Address() + " (dbus-daemon of the job's own)");
  {
    const int listsBefore = server.Served(listUrl);
    UpdateOverBus upd(bus, program + "/VTMONLUPD");
    Say("  VTMONLUPD --automation (process " + std::to_string(upd.Pid()) +
        ") with the window input of a test harness; the job holds an instance of its class");
    // Its start fetches the list and compares; then it waits for OK.
    if (!upd.WaitFor("aktStat", inputText, 60))
      throw JobFailed("the window did not come to wait for OK: it says " + upd.Says());
    Check(server.Served(listUrl) > listsBefore, "VTMONLUPD did not fetch the file list from " + server.Base());
    const std::string planned = upd.Caption("aktInput");
    const std::string expected = vb::Replace(vb::Replace(LngText("lblMayChk"), "\\n", "\r\n"), "%s",
                                             std::to_string(second.size() / 1024));
    Check(planned == expected, "the window plans \"" + planned + "\" instead of \"" + expected +
                                   "\" (the server's " + kPriceList + " alone)");
    Say("  window \"" + upd.Caption("lblStat") + " " + upd.Caption("aktStat") + "\", \"" +
        vb::Replace(planned, "\r\n", " ") + "\"");
    const int served = server.Served(fileUrl);
    upd.Click("cmdOK");
    Say("  OK pressed");
    if (!upd.WaitFor("cmdCancel", doneText, 120))
      throw JobFailed("the download did not end within two minutes: the window says " + upd.Says());
    Check(server.Served(fileUrl) == served + 1, "OK did not ask the server for " + std::string(kPriceList) + " once");
    Check(ReadAll(installed) == second, installed + " was not replaced by the server's edition 1.1");
    Check(GetLocalVersion(installed) == "1.1", installed + " is not of version 1.1");
    const std::string status = upd.Caption("aktStat");
    const std::string replacedText = vb::Replace(LngText("txtRunReplaced"), "%s", kPriceList);
    Check(status == replacedText, "the window says \"" + status + "\" instead of \"" + replacedText + "\"");
    Say("  " + installed + " replaced: version 1.1, " + std::to_string(second.size()) + " bytes as on the server");
    Say("  status \"" + status + "\", button \"" + upd.Caption("cmdCancel") + "\"");
    upd.Click("cmdCancel");
    const int rc = upd.WaitForEnd(20000);
    Check(rc != -1, "VTMONLUPD did not end after its button \"" + doneText + "\"");
    Check(rc == 0, "VTMONLUPD ended with exit code " + std::to_string(rc) + " after its button \"" + doneText + "\"");
    Check(!upd.OnTheBus(), "VTMONLUPD ended but its name is still on the bus");
    Say("  \"" + doneText + "\" pressed: the window closed and VTMONLUPD ended with exit code 0");
  }
  if (!run.SnapshotFile().empty()) {
    ONLUPD& w = OpenWindow(picture);
    CheckChosen(w, "1.0", "1.1");
    ui::user::Click(w.cmdOK);
    Check(ReadAll(picture + "/" + kPriceList) == second, "the window in the job's process did not replace the file");
    run.Snapshot(w, "the same update window in the job's process, " + picture);
    ui::user::Click(w.cmdCancel);
    Check(ui::LoadedDefault<ONLUPD>() == nullptr, "the window did not close");
    os::SetAppForTesting("", "");
    SetLanguage("DE", program + "/VTMONLUPD.LNG");
  }

  Step("cut-short", "5. Once more, with edition 1.2 whose download the server cuts off mid-file");
  const std::string third = Edition(first, "1.0", "1.2");
  PublishList(portals, "1.2", third);
  server.CutShort(fileUrl);
  const std::set<std::string> before = FilesIn(program);
  {
    UpdateOverBus upd(bus, program + "/VTMONLUPD");
    Say("  VTMONLUPD --automation (process " + std::to_string(upd.Pid()) + ")");
    if (!upd.WaitFor("aktStat", inputText, 60))
      throw JobFailed("the window did not come to wait for OK: it says " + upd.Says());
    const std::string prompt = upd.Caption("aktInput");
    const int served = server.Served(fileUrl);
    upd.Click("cmdOK");
    Say("  OK pressed");
    if (!upd.WaitFor("cmdCancel", doneText, 120))
      throw JobFailed("the broken download did not end within two minutes: the window says " + upd.Says());
    Check(server.Served(fileUrl) > served, "OK did not ask the server for the file");
    Check(ReadAll(installed) == second, installed + " is not the edition 1.1 it was before the broken download");
    Check(FilesIn(program) == before, "the broken download left files behind in " + program);
    const std::string status = upd.Caption("aktStat"), reason = upd.Caption("aktInput");
    const std::string failed =
        LngText("txtRunNothing") + " " + vb::Replace(LngText("txtRunNotLoaded"), "%s", kPriceList);
    Check(status == failed, "after the broken download the window says \"" + status + "\" instead of \"" + failed + "\"");
    Check(!reason.empty() && reason != prompt,
          "after the broken download the window gives no reason: it still says \"" + reason + "\"");
    Say("  " + installed + " kept: version 1.1, " + std::to_string(second.size()) + " bytes, no half file beside it");
    Say("  the window reports: \"" + status + "\", \"" + vb::Replace(reason, "\r\n", " ") + "\"");
    upd.Click("cmdCancel");
    const int rc = upd.WaitForEnd(20000);
    Check(rc != -1, "VTMONLUPD did not end after its button \"" + doneText + "\"");
    Check(rc == 0, "VTMONLUPD ended with exit code " + std::to_string(rc) + " after its button \"" + doneText + "\"");
    Say("  \"" + doneText + "\" pressed: VTMONLUPD ended with exit code 0");
  }
  Step("code", "6. Three program files on the server: one signed with the maker's key, one unsigned, one with a "
               "wrong signature");
  // The job's own test maker: its private key signs on the job's server,
  // its public key goes into the installation's settings.
  std::string privateHex = ReadAll(std::string(UPD_TESTDATA_DIR) + "/maker-test.key");
  const std::optional<std::string> makerKey = net::HexBytes(privateHex);
  Check(makerKey && makerKey->size() == 32, std::string(UPD_TESTDATA_DIR) + "/maker-test.key holds no Ed25519 key");
  const std::string publicHex = net::HexOf(net::Ed25519PublicKeyOf(*makerKey));
  struct Code {
    const char* name;
    const char* signature;  // how the server signs it
    bool replaced;
  };
  const Code codes[] = {{"SNXTOOL", "signed with the maker's key", true},
                        {"LVXTOOL", "without signature", false},
                        {"VCXTOOL", "with SNXTOOL's signed statement served again (a replayed signature)", false}};
  const auto statement = [&](const std::string& name, const std::string& version, const std::string& bytes) {
    return SignedStatementFile({name, version, static_cast<std::int64_t>(bytes.size()), net::Sha256Hex(bytes)},
                               *makerKey);
  };
  std::string list = "[VERSION]\r\nNR=1.3\r\n";
  for (const Code& c : codes) {
    const std::string old = "#!/bin/sh\necho " + std::string(c.name) + " 1.0\n";
    const std::string fresh = "#!/bin/sh\necho " + std::string(c.name) + " 1.3\n";
    WriteAll(program + "/" + c.name, old);
    ::chmod((program + "/" + c.name).c_str(), 0755);
    WriteAll(portals + "/" + c.name, fresh);
    const std::string sig = portals + "/" + c.name + ".SIG";
    if (std::string(c.name) == "SNXTOOL") WriteAll(sig, statement("SNXTOOL", "1.3", fresh));
    if (std::string(c.name) == "VCXTOOL") {
      const std::string snx = "#!/bin/sh\necho SNXTOOL 1.3\n";
      WriteAll(portals + "/" + c.name, snx);
      WriteAll(sig, statement("SNXTOOL", "1.3", snx));
      list += "[" + std::string(c.name) + "]\r\nVER=1.3\r\nSIZE=" + std::to_string(snx.size()) + "\r\n";
      Say("  server: VCXTOOL (a program) " + std::string(c.signature));
      continue;
    }
    list += "[" + std::string(c.name) + "]\r\nVER=1.3\r\nSIZE=" + std::to_string(fresh.size()) +
            "\r\nSHA256=" + net::Sha256Hex(fresh) + "\r\n";
    Say("  server: " + std::string(c.name) + " (a program, " + std::to_string(fresh.size()) + " bytes) " +
        c.signature);
  }
  WriteAll(portals + "/FILELIST.TXT", list);
  // What the window shows for a refused program file.
  const std::string badSigText = LngText("txtWhyBadSig"), otherText = LngText("txtWhySigOther");
  // The window's notes, a line each, as lines of the job.
  const auto SayLines = [](const std::string& said) {
    size_t at = 0;
    while (at <= said.size()) {
      size_t eol = said.find("\r\n", at);
      if (eol == std::string::npos) eol = said.size();
      if (eol > at) Say("    " + said.substr(at, eol - at));
      at = eol + 2;
    }
  };
  // One run of the window: OK pressed, then what it says of each file.
  const auto runWithCode = [&](const std::string& settings, const std::string& title,
                               const std::string& aheadStatus = "") {
    WriteAll(program + "/VTMONLUPD.INI", settings);
    Say("  " + title);
    UpdateOverBus upd(bus, program + "/VTMONLUPD");
    if (!aheadStatus.empty()) {
      // The maker's statements, fetched before OK, vouch for none of the
      // newer program files: each is named before OK, OK stays disabled.
      if (!upd.WaitFor("aktStat", aheadStatus, 60))
        throw JobFailed("the window does not say \"" + aheadStatus + "\" before OK: it says " + upd.Says());
      const std::string said = upd.Caption("aktInput");
      Say("  the window says before OK: \"" + aheadStatus + "\"");
      SayLines(said);
      upd.Click("cmdCancel");
      const int rc = upd.WaitForEnd(20000);
      Check(rc == 0, "VTMONLUPD did not end with exit code 0 after its button \"Abbrechen\"");
      return said;
    }
    if (settings.find("PublicKey=\r\n") != std::string::npos) {
      // Without the key the program files are named before OK as not
      // to be loaded, and nothing else is newer: OK stays disabled.
      const std::string noCheck = vb::Replace(LngText("lblNotLoadedWhy"), "%s", LngText("txtWhyNoSigCheck"));
      if (!upd.WaitFor("aktStat", noCheck, 60))
        throw JobFailed("the window does not say \"" + noCheck + "\" before OK: it says " + upd.Says());
      Say("  the window says before OK: \"" + noCheck + "\"");
      upd.Click("cmdCancel");
      const int rc = upd.WaitForEnd(20000);
      Check(rc == 0, "VTMONLUPD did not end with exit code 0 after its button \"Abbrechen\"");
      return noCheck;
    }
    // OK loads the newer files, or those not named below.
    if (!upd.WaitForEither("aktStat", inputText, LngText("lblInputExcept"), 60))
      throw JobFailed("the window did not come to wait for OK: it says " + upd.Says());
    upd.Click("cmdOK");
    if (!upd.WaitFor("cmdCancel", doneText, 120))
      throw JobFailed("the download did not end within two minutes: the window says " + upd.Says());
    const std::string said = upd.Caption("aktInput");
    Say("  the window reports: \"" + upd.Caption("aktStat") + "\"");
    SayLines(said);
    upd.Click("cmdCancel");
    const int rc = upd.WaitForEnd(20000);
    Check(rc == 0, "VTMONLUPD did not end with exit code 0 after its button \"" + doneText + "\"");
    return said;
  };
  {
    const std::string said = runWithCode("[UPDATE]\r\nUpdateServerBase=" + server.Base() + "\r\nPublicKey=\r\n",
                                         "VTMONLUPD.INI without the maker's key (PublicKey empty), OK:");
    for (const Code& c : codes) {
      const std::string now = ReadAll(program + "/" + c.name);
      Check(now == "#!/bin/sh\necho " + std::string(c.name) + " 1.0\n",
            std::string(c.name) + " was replaced although no maker's key is configured");
    }
    Say("  no program file replaced, none offered: \"" + said + "\"");
  }
  {
    const std::string said = runWithCode("[UPDATE]\r\nUpdateServerBase=" + server.Base() + "\r\nPublicKey=" +
                                             publicHex + "\r\n",
                                         "VTMONLUPD.INI with the test maker's public key " + publicHex + ", OK:");
    for (const Code& c : codes) {
      const std::string now = ReadAll(program + "/" + c.name);
      const std::string fresh = "#!/bin/sh\necho " + std::string(c.name) + " 1.3\n";
      if (c.replaced) {
        Check(now == fresh, std::string(c.name) + ", signed with the maker's key, was not replaced");
        Check(::access((program + "/" + c.name).c_str(), X_OK) == 0, std::string(c.name) + " lost its execute right");
        Say("  " + std::string(c.name) + " replaced (" + c.signature + ")");
      } else {
        Check(now != fresh, std::string(c.name) + ", " + c.signature + ", was replaced");
        Check(now == "#!/bin/sh\necho " + std::string(c.name) + " 1.0\n", std::string(c.name) + " was changed");
        const std::string& why = std::string(c.name) == "VCXTOOL" ? otherText : badSigText;
        Check(said.find(std::string(c.name) + ": " + why) != std::string::npos,
              "the window does not name " + std::string(c.name) + " as \"" + why + "\"");
        Say("  " + std::string(c.name) + " kept as installed (" + c.signature + "), named in the window");
      }
    }
    Check(said.find("SNXTOOL") == std::string::npos, "the window names the signed SNXTOOL as not loaded");
  }

  Step("rollback", "7. An older signed SNXTOOL listed as newer, and settings naming a shell and a file outside");
  {
    // SNXTOOL 1.2, signed as 1.2 by the maker, listed as 1.4 over the 1.3
    // installed in step 6.
    const std::string older = "#!/bin/sh\necho SNXTOOL 1.2\n";
    WriteAll(portals + "/SNXTOOL", older);
    WriteAll(portals + "/SNXTOOL.SIG", statement("SNXTOOL", "1.2", older));
    // A person's file outside the program folder that the settings name
    // for deletion, and a shell as a program to start.
    const std::string outside = folder + "/person-file.txt";
    WriteAll(outside, "the person's own file\n");
    const std::string hostile = "[VERSION]\r\nNR=9\r\n[GLOBAL]\r\nLANGUAGE=DE\r\nSETUP=" + outside +
                                "\r\n[ProgParts]\r\nNum=1\r\nPart1=/bin/sh,Luftdurchlaesse\r\n";
    WriteAll(portals + "/VTM_DIM.INI", hostile);
    WriteAll(portals + "/FILELIST.TXT", "[VERSION]\r\nNR=1.4\r\n[SNXTOOL]\r\nVER=1.4\r\nSIZE=" +
                                            std::to_string(older.size()) + "\r\n[VTM_DIM.INI]\r\nVER=9\r\nSIZE=" +
                                            std::to_string(hostile.size()) + "\r\nSHA256=" + net::Sha256Hex(hostile) +
                                            "\r\n");
    Say("  server: SNXTOOL 1.2 with the maker's statement of 1.2, listed as 1.4; VTM_DIM.INI 9 naming SETUP=" +
        outside + " and Part1=/bin/sh, without a statement");
    const std::string settingsBefore = ReadAll(program + "/VTM_DIM.INI");
    const std::string said = runWithCode("[UPDATE]\r\nUpdateServerBase=" + server.Base() + "\r\nPublicKey=" +
                                             publicHex + "\r\n",
                                         "VTMONLUPD.INI with the test maker's public key:", LngText("lblNotLoadedMany"));
    Check(ReadAll(program + "/SNXTOOL") == "#!/bin/sh\necho SNXTOOL 1.3\n", "SNXTOOL was rolled back to 1.2");
    const std::string olderAhead = LngText("txtWhySigOlder"), badSigAhead = LngText("txtWhyBadSig");
    Check(said.find("SNXTOOL: " + olderAhead) != std::string::npos,
          "the window does not name SNXTOOL before OK as \"" + olderAhead + "\"");
    Check(ReadAll(program + "/VTM_DIM.INI") == settingsBefore, "the unsigned VTM_DIM.INI was installed");
    Check(said.find("VTM_DIM.INI: " + badSigAhead) != std::string::npos,
          "the window does not name VTM_DIM.INI before OK as \"" + badSigAhead + "\"");
    Check(ReadAll(outside) == "the person's own file\n", outside + " was changed");
    Say("  SNXTOOL kept at 1.3, VTM_DIM.INI kept as installed, " + outside + " untouched; each named in the window");
  }

  const std::string withKey =
      "[UPDATE]\r\nUpdateServerBase=" + server.Base() + "\r\nPublicKey=" + publicHex + "\r\n";
  // A file of the person's outside every program folder, which no step may touch.
  const std::string outsideFile = folder + "/person-notes.txt";
  WriteAll(outsideFile, "the person's notes\n");
  const auto tool = [](const std::string& version) { return "#!/bin/sh\necho SNXTOOL " + version + "\n"; };
  const auto offerTool = [&](const std::string& listed, const std::string& version) {
    WriteAll(portals + "/SNXTOOL", tool(version));
    WriteAll(portals + "/SNXTOOL.SIG", statement("SNXTOOL", version, tool(version)));
    WriteAll(portals + "/FILELIST.TXT", "[VERSION]\r\nNR=" + listed + "\r\n[SNXTOOL]\r\nVER=" + listed + "\r\nSIZE=" +
                                            std::to_string(tool(version).size()) + "\r\n");
    Say("  server: SNXTOOL " + version + " with the maker's statement of " + version + ", listed as " + listed);
  };
  const std::string record = program + "/VTMONLUPD.VER";
  const std::string olderText = LngText("txtWhySigOlder");
  const std::string olderStatus = vb::Replace(LngText("lblNotLoadedWhy"), "%s", olderText);

  Step("two-digit", "8. Versions as numbers: SNXTOOL 1.3 to 1.10 is an update, the maker's older 1.9 over 1.10 is not");
  {
    offerTool("1.10", "1.10");
    runWithCode(withKey, "VTMONLUPD.INI with the test maker's public key, OK:");
    Check(ReadAll(program + "/SNXTOOL") == tool("1.10"), "SNXTOOL 1.10 was not installed over 1.3");
    Say("  SNXTOOL 1.10 installed over 1.3");
    offerTool("1.11", "1.9");
    const std::string said = runWithCode(withKey, "VTMONLUPD.INI with the test maker's public key:", olderStatus);
    Check(said.find("SNXTOOL: " + olderText) != std::string::npos,
          "the window does not name SNXTOOL before OK as \"" + olderText + "\"");
    Check(ReadAll(program + "/SNXTOOL") == tool("1.10"), "the maker's older SNXTOOL 1.9 was installed over 1.10");
    Check(ReadAll(outsideFile) == "the person's notes\n", outsideFile + " was changed");
    Say("  SNXTOOL kept at 1.10, " + outsideFile + " untouched");
  }

  Step("killed-record", "9. VTMONLUPD killed while it replaces SNXTOOL: the record is never behind the file");
  {
    offerTool("2.0", "2.0");
    WriteAll(program + "/VTMONLUPD.INI", withKey);
    UpdateOverBus upd(bus, program + "/VTMONLUPD");
    if (!upd.WaitFor("aktStat", inputText, 60))
      throw JobFailed("the window did not come to wait for OK: it says " + upd.Says());
    upd.Click("cmdOK");
    // Killed the moment the record names the new version.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadAll(record).find("VER=2.0") == std::string::npos && std::chrono::steady_clock::now() < until &&
           os::ProcessRunning(upd.Pid()))
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    Check(ReadAll(record).find("VER=2.0") != std::string::npos, "the record never named SNXTOOL 2.0");
    ::kill(upd.Pid(), SIGKILL);
    Check(upd.WaitForEnd(20000) != -1, "VTMONLUPD did not end when it was killed");
    const bool replaced = ReadAll(program + "/SNXTOOL") == tool("2.0");
    Check(replaced || ReadAll(program + "/SNXTOOL") == tool("1.10"), "the kill left SNXTOOL half replaced");
    Say(std::string("  killed: the record names 2.0, SNXTOOL is ") +
        (replaced ? "2.0 (the kill came after the replacement)" : "still 1.10 (the kill came between the record and the file)"));
    offerTool("2.1", "1.0");
    const std::string said = runWithCode(withKey, "the next run, VTMONLUPD.INI with the test maker's public key:",
                                         olderStatus);
    Check(said.find("SNXTOOL: " + olderText) != std::string::npos,
          "after the kill the window does not name SNXTOOL as \"" + olderText + "\"");
    Check(ReadAll(program + "/SNXTOOL") == (replaced ? tool("2.0") : tool("1.10")),
          "after the kill the maker's older SNXTOOL 1.0 was installed");
    Check(ReadAll(outsideFile) == "the person's notes\n", outsideFile + " was changed");
    Say("  the maker's older 1.0 refused, SNXTOOL as the kill left it, " + outsideFile + " untouched");
  }

  Step("fresh-installation", "10. A fresh installation: the shipped record gives a program module its version");
  {
    const std::string fresh = folder + "/fresh";
    fs::create_directories(fresh);
    for (const char* name : {"VTMONLUPD", "VTMONLUPD.LNG", "VTMONLUPD.VER", "libvtm_qt.so"}) {
      Check(fs::exists(bin + "/" + name), std::string(name) + " is missing beside the job in " + bin);
      fs::copy_file(bin + "/" + name, fresh + "/" + name, fs::copy_options::overwrite_existing);
    }
    WriteAll(fresh + "/VTM_DIM.INI", "[GLOBAL]\r\nLANGUAGE=DE\r\n");
    WriteAll(fresh + "/VTMONLUPD.INI", withKey);
    const std::string module = ReadAll(fresh + "/libvtm_qt.so");
    Say("  " + fresh + ": VTMONLUPD, its language file, the shipped record VTMONLUPD.VER and libvtm_qt.so");
    const std::string older = "\x7f" "ELF an older build of the module\n";
    WriteAll(portals + "/LIBVTM_QT.SO", older);
    WriteAll(portals + "/LIBVTM_QT.SO.SIG",
             SignedStatementFile({"libvtm_qt.so", "0.9", static_cast<std::int64_t>(older.size()), net::Sha256Hex(older)},
                                 *makerKey));
    WriteAll(portals + "/FILELIST.TXT", "[VERSION]\r\nNR=1.1\r\n[LIBVTM_QT.SO]\r\nVER=1.1\r\nSIZE=" +
                                            std::to_string(older.size()) + "\r\n");
    Say("  server: libvtm_qt.so 0.9 with the maker's statement of 0.9, listed as 1.1");
    UpdateOverBus upd(bus, fresh + "/VTMONLUPD");
    if (!upd.WaitFor("aktStat", olderStatus, 60))
      throw JobFailed("the window does not say \"" + olderStatus + "\" before OK: it says " + upd.Says());
    const std::string said = upd.Caption("aktInput");
    Check(said.find("libvtm_qt.so: " + olderText) != std::string::npos,
          "the window does not name libvtm_qt.so as \"" + olderText + "\"");
    Say("  the window says before OK: \"" + olderStatus + "\"");
    SayLines(said);
    upd.Click("cmdCancel");
    Check(upd.WaitForEnd(20000) == 0, "VTMONLUPD did not end with exit code 0 after its button \"Abbrechen\"");
    Check(ReadAll(fresh + "/libvtm_qt.so") == module, "the maker's older libvtm_qt.so was installed");
    Check(ReadAll(outsideFile) == "the person's notes\n", outsideFile + " was changed");
    Say("  libvtm_qt.so kept as installed, " + outsideFile + " untouched");
  }

  Check(person.boxes.empty(), "a message box showed: " + (person.boxes.empty() ? "" : person.boxes.front()));

  Say("");
  Say("Requests the server answered:");
  for (const std::string& line : server.Log()) Say("  " + line);
  std::vector<std::pair<std::string, std::string>> files = {{"installation", program},
                                                            {"price list", installed},
                                                            {"server files", portals},
                                                            {"settings", program + "/VTMONLUPD.INI"}};
  if (!run.SnapshotFile().empty()) files.emplace_back("picture copy", picture);
  run.SayDone(person, files);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return JobMain("upd_mainjob", argc, argv,
                 "usage: upd_mainjob [--folder DIR] [--snapshot out.png]\n"
                 "       upd_mainjob --display-check\n",
                 /*withProject=*/false, nullptr, [](const JobOptions& options, int& argc, char** argv) {
                   try {
                     return RunJob(options, argc, argv);
                   } catch (const std::exception& e) {
                     // Every failure names the step it came from.
                     throw JobFailed(gStep + ": " + e.what());
                   }
                 });
}
