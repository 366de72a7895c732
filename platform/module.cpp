/*
 * Opens shared-object modules by name and hands out their interface tables. RequireModule turns a
 * failure of OpenModule into a vb error; OpenModule answers from a table of earlier results and
 * calls Open only for a name and version not asked for before. Failures are kept too, so a module
 * file added later is not noticed by the running process.
 */
#include "platform/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <vector>

#include "platform/vberror.h"

namespace os {
namespace {

constexpr int kErrLoadingLibrary = 48;  // the classic "Error in loading DLL"

struct Opened {
  const void* table = nullptr;
  std::string error;
};

// Held during the whole opening, so two threads cannot open the same module at once. It is not
// recursive: a module's entry or static initialisers must not call OpenModule or ModuleOpened.
std::mutex g_mutex;
// Keyed by name and version but not by binding: a later request with another ModuleBinding gets
// the first result.
std::map<std::pair<std::string, int>, Opened> g_opened;

// The folder of the running program file itself (not os::AppPath, which
// tests may point at a data folder).
std::string ProgramFolder() {
  std::vector<char> buf(4096);
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  std::string exe(buf.data(), static_cast<size_t>(n));
  const size_t cut = exe.rfind('/');
  return cut == std::string::npos ? std::string() : exe.substr(0, cut);
}

std::vector<std::string> SearchFolders() {
  std::vector<std::string> folders;
  if (std::string own = ProgramFolder(); !own.empty()) folders.push_back(own);
#ifdef VTM_MODULE_DIR
  if (folders.empty() || folders.front() != VTM_MODULE_DIR) folders.push_back(VTM_MODULE_DIR);
#endif
  return folders;
}

Opened Open(const std::string& name, int version, ModuleBinding binding) {
  Opened result;
  const std::string file = ModuleFileName(name);
  void* handle = nullptr;
  for (const std::string& folder : SearchFolders()) {
    const std::string path = folder + "/" + file;
    if (::access(path.c_str(), F_OK) != 0) continue;
    handle = ::dlopen(path.c_str(), (binding == ModuleBinding::kAsUsed ? RTLD_LAZY : RTLD_NOW) | RTLD_LOCAL);
    // A file that exists but does not load ends the search, so its real reason is reported and no
    // copy from the next folder is used instead.
    if (!handle) {
      const char* why = ::dlerror();
      result.error = why ? why : path + ": cannot be opened";
      return result;
    }
    break;
  }
  if (!handle) {
    result.error = file + ": not found beside the program";
    return result;
  }
  const std::string entryName = "vtm_module_" + name;
  using Entry = const void* (*)(int);
  // The entry is extern "C", so its plain name can be looked up: "draw" gives vtm_module_draw.
  auto entry = reinterpret_cast<Entry>(::dlsym(handle, entryName.c_str()));
  if (!entry) {
    result.error = file + ": has no entry " + entryName;
    return result;
  }
  result.table = entry(version);
  if (!result.table) result.error = file + ": has no interface of version " + std::to_string(version);
  // The module stays open to the end of the process: its code and the
  // objects it made are in use anywhere.
  return result;
}

}  // namespace

std::string ModuleFileName(const std::string& name) { return "libvtm_" + name + ".so"; }

const void* OpenModule(const std::string& name, int version, std::string* error, ModuleBinding binding) {
  std::lock_guard<std::mutex> lock(g_mutex);
  const auto key = std::make_pair(name, version);
  auto it = g_opened.find(key);
  if (it == g_opened.end()) it = g_opened.emplace(key, Open(name, version, binding)).first;
  // `error` is written only on failure; after a success it keeps what the caller had in it.
  if (!it->second.table && error) *error = it->second.error;
  return it->second.table;
}

const void* RequireModule(const std::string& name, int version, ModuleBinding binding) {
  std::string error;
  const void* table = OpenModule(name, version, &error, binding);
  if (!table) vb::Raise(kErrLoadingLibrary, "Error in loading DLL: " + error);
  return table;
}

bool ModuleOpened(const std::string& name) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Any version counts, but a kept failure has no table and does not: after version 1 fails and
  // version 2 opens, the answer is true.
  for (const auto& [key, opened] : g_opened)
    if (key.first == name && opened.table) return true;
  return false;
}

}  // namespace os
