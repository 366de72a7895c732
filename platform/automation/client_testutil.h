#pragma once
// A client of the session bus for the tests of automation servers: its own
// connection (no thread of its own: signals arrive while the test waits),
// proxies on it, and the questions a test asks the bus about a server.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <poll.h>
#include <sdbus-c++/sdbus-c++.h>
#include <string>
#include <thread>
#include <vector>

namespace automation_test {

class BusClient {
 public:
  BusClient() : conn_(sdbus::createSessionBusConnection()) {
    bus_ = sdbus::createProxy(*conn_, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    bus_->finishRegistration();
  }

  sdbus::IConnection& Connection() { return *conn_; }
  std::string UniqueName() const { return conn_->getUniqueName(); }

  std::unique_ptr<sdbus::IProxy> Proxy(const std::string& name, const std::string& path) {
    return sdbus::createProxy(*conn_, name, path);
  }

  // Serves the connection (signals) until `done` says so or `ms` passed.
  bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      while (conn_->processPendingRequest()) {
        if (done()) return true;
      }
      const auto pd = conn_->getEventLoopPollData();
      pollfd p{pd.fd, pd.events, 0};
      ::poll(&p, 1, 20);
    }
    return true;
  }

  bool HasOwner(const std::string& name) {
    bool has = false;
    bus_->callMethod("NameHasOwner").onInterface("org.freedesktop.DBus").withArguments(name).storeResultsTo(has);
    return has;
  }

  // The process that owns the name (0 when none).
  std::uint32_t OwnerPid(const std::string& name) {
    std::uint32_t pid = 0;
    try {
      bus_->callMethod("GetConnectionUnixProcessID")
          .onInterface("org.freedesktop.DBus")
          .withArguments(name)
          .storeResultsTo(pid);
    } catch (const sdbus::Error&) {
      return 0;
    }
    return pid;
  }

  // Waits until nobody owns the name and the process `pid` has ended
  // (gone, or a zombie its parent has not collected yet).
  bool WaitEnded(const std::string& name, std::uint32_t pid, int ms = 15000) {
    return WaitFor([&] { return !HasOwner(name) && !ProcessRuns(pid); }, ms);
  }

  static bool ProcessRuns(std::uint32_t pid) {
    if (pid == 0) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const auto close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || (line[close + 2] != 'Z' && line[close + 2] != 'X');
  }

 private:
  std::unique_ptr<sdbus::IConnection> conn_;
  std::unique_ptr<sdbus::IProxy> bus_;
};

// Creates an instance of the class whose factory object is `path` on the
// program `name`; returns the instance's object path.
inline std::string CreateInstance(BusClient& c, const std::string& name, const std::string& path) {
  sdbus::ObjectPath instance;
  c.Proxy(name, path)->callMethod("Create").onInterface("de.veltram.Automation").storeResultsTo(instance);
  return instance;
}

// The value of `key` in `section` of an INI-syntax file ("" when it is
// missing): what a server wrote, read as the test's own bytes.
inline std::string KeyOf(const std::string& file, const std::string& section, const std::string& key) {
  std::ifstream in(file, std::ios::binary);
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') current = line.substr(1, line.find(']') - 1);
    if (current == section && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

// A copy of the file `source` under `name` in the session's own folder
// ($AUTOMATION_TEST_FOLDER, else the temporary folder); its path.
inline std::string SessionCopy(const std::string& source, const std::string& name) {
  const char* folder = std::getenv("AUTOMATION_TEST_FOLDER");
  const std::string dir = folder ? folder : std::filesystem::temp_directory_path().string();
  const std::string copy = dir + "/" + name;
  std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
  return copy;
}

// The handle of a control of the program `name`'s window `form`, found
// through the program's window interface (0 when there is none).
inline std::int32_t FindControl(BusClient& c, const std::string& name, const std::string& form,
                                const std::string& control) {
  std::int32_t h = 0;
  c.Proxy(name, "/window")
      ->callMethod("FindControl")
      .onInterface("de.veltram.Window")
      .withArguments(form, control, std::int32_t{-1})
      .storeResultsTo(h);
  return h;
}

// Clicks the control as the person at the program's screen would.
inline void ClickControl(BusClient& c, const std::string& name, std::int32_t handle) {
  c.Proxy(name, "/window")->callMethod("Click").onInterface("de.veltram.Window").withArguments(handle);
}

// The caption of the control as the program's window shows it now.
inline std::string ControlCaption(BusClient& c, const std::string& name, std::int32_t handle) {
  std::string caption;
  c.Proxy(name, "/window")
      ->callMethod("Caption")
      .onInterface("de.veltram.Window")
      .withArguments(handle)
      .storeResultsTo(caption);
  return caption;
}

// The next file dialog of the program is answered so, as the person at
// its screen would (ok false: cancelled).
inline void AnswerFileDialog(BusClient& c, const std::string& name, bool ok, const std::string& fileName) {
  c.Proxy(name, "/window")
      ->callMethod("AnswerFileDialog")
      .onInterface("de.veltram.Window")
      .withArguments(ok, fileName);
}

// A file dialog the program showed: "open" or "save", its title, the name
// it proposed and its filter.
struct ShownFileDialog {
  std::string kind, title, fileName, filter;
};
inline std::vector<ShownFileDialog> FileDialogs(BusClient& c, const std::string& name) {
  std::vector<sdbus::Struct<std::string, std::string, std::string, std::string>> raw;
  c.Proxy(name, "/window")->callMethod("FileDialogs").onInterface("de.veltram.Window").storeResultsTo(raw);
  std::vector<ShownFileDialog> out;
  for (const auto& r : raw) out.push_back({r.get<0>(), r.get<1>(), r.get<2>(), r.get<3>()});
  return out;
}

// The next message box is answered with this button (1 OK ... 7 No).
inline void AnswerMsgBox(BusClient& c, const std::string& name, std::int32_t answer) {
  c.Proxy(name, "/window")->callMethod("AnswerMsgBox").onInterface("de.veltram.Window").withArguments(answer);
}

// A message box the program showed.
struct ShownMsgBox {
  std::string prompt;
  std::int32_t style = 0;
  std::string title;
};
inline std::vector<ShownMsgBox> MessageBoxes(BusClient& c, const std::string& name) {
  std::vector<sdbus::Struct<std::string, std::int32_t, std::string>> raw;
  c.Proxy(name, "/window")->callMethod("MessageBoxes").onInterface("de.veltram.Window").storeResultsTo(raw);
  std::vector<ShownMsgBox> out;
  for (const auto& r : raw) out.push_back({r.get<0>(), r.get<1>(), r.get<2>()});
  return out;
}

// The name of the error a call raised ("" when it did not fail).
inline std::string ErrorOf(const std::function<void()>& call, std::string* message = nullptr) {
  try {
    call();
  } catch (const sdbus::Error& e) {
    if (message) *message = e.getMessage();
    return e.getName();
  }
  return "";
}

// A client in a process of its own that creates an instance of `path`'s
// class on `name` and then dies without releasing it, when told to.
class DyingClient {
 public:
  DyingClient(const std::string& name, const std::string& path) {
    int toChild[2], toParent[2];
    if (::pipe(toChild) != 0 || ::pipe(toParent) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(toChild[1]);
      ::close(toParent[0]);
      char ok = 'n';
      try {
        auto conn = sdbus::createSessionBusConnection();
        auto factory = sdbus::createProxy(*conn, name, path);
        sdbus::ObjectPath instance;
        factory->callMethod("Create").onInterface("de.veltram.Automation").storeResultsTo(instance);
        ok = 'y';
        (void)!::write(toParent[1], &ok, 1);
        char c;
        (void)!::read(toChild[0], &c, 1);
      } catch (...) {
        (void)!::write(toParent[1], &ok, 1);
      }
      ::_exit(0);  // no Release: the connection just goes
    }
    ::close(toChild[0]);
    ::close(toParent[1]);
    toChild_ = toChild[1];
    fromChild_ = toParent[0];
    char c = 'n';
    created_ = ::read(fromChild_, &c, 1) == 1 && c == 'y';
  }
  ~DyingClient() {
    Die();
    ::close(fromChild_);
  }
  bool Created() const { return created_; }
  void Die() {
    if (pid_ <= 0) return;
    ::close(toChild_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1, fromChild_ = -1;
  bool created_ = false;
};

}  // namespace automation_test
