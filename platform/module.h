#pragma once
// Modules opened on demand. The parts of the platform that stand on large
// libraries (the Qt front end; cairo, fontconfig and FreeType for drawing
// and text metrics) are shared objects of their own, opened the first time
// something needs them. A run that never shows a window or measures a text
// (a re-pricing run, a start without a project) then never maps those
// libraries and starts about as fast as a process can.
//
// Module `name` is the file libvtm_<name>.so, looked for in the folder of
// the running program, then in the build's module folder (test programs
// run from a folder of their own). Its entry is the C function
// vtm_module_<name>(int version) (VTM_MODULE_ENTRY): it returns the
// module's interface, a table the program and the module share through a
// platform header, for the version of that table the program was built
// with, or nullptr when it has none for that version.
//
// A module resolves what it uses of the platform (forms model, file
// interface, runtime) against the program, so every program exports its
// symbols and carries the whole platform library (platform/CMakeLists.txt).
#include <string>

namespace os {

// The file name of module `name`: "libvtm_<name>.so".
std::string ModuleFileName(const std::string& name);

// How a module's references to functions are bound. kAtOpen: all of them
// when it is opened, so that a module that does not fit the program or
// its libraries is reported then and not as a crash in the middle of the
// work. kAsUsed: each at its first call, for a module whose opening the
// person waits for and whose fit is checked otherwise: the program carries
// the whole platform the module calls, and the loader refuses a library
// older than the one the module was built with by the versions the
// library tags its symbols with. The Qt front end (binding its thousand
// references at once took about 4 % of the first window's start) and the
// drawing module (cairo and its own libraries, opened as the first window
// measures its first text) are opened so.
enum class ModuleBinding { kAtOpen, kAsUsed };

// The interface of module `name` for `version`, the module opened on the
// first call (later calls give the same answer, also a failure). nullptr
// when it cannot be opened or has no interface for `version`; `error`
// (when given) then says why.
const void* OpenModule(const std::string& name, int version, std::string* error = nullptr,
                       ModuleBinding binding = ModuleBinding::kAtOpen);

// The interface of module `name` as a `T` (a table with its kVersion);
// raises vb error 48, "Error in loading DLL", with the reason when the
// module cannot be opened.
const void* RequireModule(const std::string& name, int version, ModuleBinding binding = ModuleBinding::kAtOpen);
template <class T>
const T& RequireModule(const std::string& name, ModuleBinding binding = ModuleBinding::kAtOpen) {
  return *static_cast<const T*>(RequireModule(name, T::kVersion, binding));
}

// True when module `name` has been opened by this process.
bool ModuleOpened(const std::string& name);

}  // namespace os

// Defines the entry of module `name` in the module's source:
//   VTM_MODULE_ENTRY(draw) { return version == Table::kVersion ? &table : nullptr; }
#define VTM_MODULE_ENTRY(name) \
  extern "C" __attribute__((visibility("default"))) const void* vtm_module_##name(int version)
