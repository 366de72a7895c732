#include "platform/automation.h"

#include <filesystem>
#include <set>
#include <string_view>

#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vberror.h"

namespace automation {

std::string Signature(Type t) {
  switch (t) {
    case Type::Long: return "i";
    case Type::Double: return "d";
    case Type::String: return "s";
    case Type::Boolean: return "b";
  }
  return "";
}

std::string Signature(const std::vector<Param>& params) {
  std::string s;
  for (const Param& p : params) s += Signature(p.type);
  return s;
}

bool Holds(const Value& v, Type t) {
  switch (t) {
    case Type::Long: return std::holds_alternative<std::int32_t>(v);
    case Type::Double: return std::holds_alternative<double>(v);
    case Type::String: return std::holds_alternative<std::string>(v);
    case Type::Boolean: return std::holds_alternative<bool>(v);
  }
  return false;
}

namespace {

// One element of a bus name, an interface or a member: letters, digits
// and "_", not starting with a digit.
bool IsBusElement(std::string_view s) {
  if (s.empty() || s.size() > 255) return false;
  if (s[0] >= '0' && s[0] <= '9') return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::invalid_argument(what);
}

}  // namespace

void Validate(const ClassDescription& d) {
  Require(IsBusElement(d.program), "program name \"" + d.program + "\" is not usable on the bus");
  Require(IsBusElement(d.className), "class name \"" + d.className + "\" is not usable on the bus");
  Require(static_cast<bool>(d.create), d.className + " has no way to make an instance");
  std::set<std::string> names;
  auto member = [&](const std::string& name, const char* kind) {
    Require(IsBusElement(name), std::string(kind) + " name \"" + name + "\" is not usable on the bus");
    Require(names.insert(name).second, d.className + " has two members called " + name);
  };
  for (const MethodInfo& m : d.methods) {
    member(m.name, "method");
    Require(static_cast<bool>(m.call), m.name + " has no body");
    for (const Param& p : m.in) Require(IsBusElement(p.name), m.name + ": argument name \"" + p.name + "\"");
  }
  for (const PropertyInfo& p : d.properties) {
    member(p.name, "property");
    Require(static_cast<bool>(p.get), p.name + " cannot be read");
  }
  for (const EventInfo& e : d.events) member(e.name, "event");
}

std::string BusName(const ClassDescription& d) { return "de.veltram." + d.program; }
std::string ClassPath(const ClassDescription& d) { return "/" + d.className; }
std::string InstancePath(const ClassDescription& d, int n) { return ClassPath(d) + "/" + std::to_string(n); }
std::string ClassInterface(const ClassDescription& d) { return BusName(d) + "." + d.className; }

namespace {

// The bus splits an Exec line as a shell would: a path in single quotes
// stays one argument whatever it holds (a quote itself is closed, escaped
// and opened again).
std::string Quoted(const std::string& path) {
  std::string out = "'";
  for (char c : path) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

std::string DataHome() {
  const std::string x = os::GetEnv("XDG_DATA_HOME");
  if (!x.empty() && x.front() == '/') return x;
  const std::string home = os::GetEnv("HOME");
  if (home.empty()) vb::Raise(vb::errPathNotFound, "no home folder for the service file");
  return home + "/.local/share";
}

bool HasSwitch(int argc, char** argv, std::string_view name) {
  for (int i = 1; i < argc; ++i)
    if (argv[i] && name == argv[i]) return true;
  return false;
}

}  // namespace

std::string ServiceFileText(const ClassDescription& d, const std::string& exec) {
  // Written by the program itself (--register); the bus reads it.
  return "[D-BUS Service]\nName=" + BusName(d) + "\nExec=" + Quoted(exec) + " --automation\n";
}

std::string ServiceFilePath(const ClassDescription& d) {
  return DataHome() + "/dbus-1/services/" + BusName(d) + ".service";
}

std::string Register(const ClassDescription& d) {
  Validate(d);
  const std::string path = ServiceFilePath(d);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) vb::Raise(fsys::ClassicErrorNumber(ec.value(), path), "cannot make the folder of " + path);
  // The running executable itself, as the kernel knows it.
  std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  if (ec || exe.empty()) exe = os::AppPath() + "/" + os::ExeName();
  fsys::ReplaceFile(path, ServiceFileText(d, exe));
  return path;
}

bool IsAutomationStart(int argc, char** argv) { return HasSwitch(argc, argv, "--automation"); }
bool IsRegisterRequest(int argc, char** argv) { return HasSwitch(argc, argv, "--register"); }

std::string RefusedBusAddress(const std::string& address) {
  size_t start = 0;
  while (start <= address.size()) {
    size_t end = address.find(';', start);
    if (end == std::string::npos) end = address.size();
    const std::string one = address.substr(start, end - start);
    if (!one.empty() && one.rfind("unix:", 0) != 0)
      return "the session bus address \"" + one + "\" is not a local socket; only unix: addresses are used";
    start = end + 1;
  }
  return "";
}

}  // namespace automation
