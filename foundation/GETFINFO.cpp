/*
 * Reads the version block of a program file and picks a named item out of its text.
 * ParseVersionText splits what GetVersionText found at the commas and falls back to the caller's
 * default.
 */
#include "foundation/GETFINFO.h"

#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "platform/vbstring.h"
#include "platform/version.h"

std::string LoadVersionInfo(const std::string& path) { return os::GetFileVersionInfo(os::ProgramFileOnDisk(path)); }

std::string VersionString(const std::string& buffer, const std::string& name) {
  const auto value = os::VerQueryValue(buffer, "\\StringFileInfo\\040704B0\\" + name);
  return value ? vb::CutAtNul(*value) : std::string();
}

std::string GetVersionText(const std::string& path) {
  const std::string buffer = LoadVersionInfo(path);
  std::string t = VersionString(buffer, "Comments");
  if (t.empty()) t = VersionString(buffer, "ProductVersion");
  return t;
}

std::string ParseVersionText(const std::string& path, const std::string& name, const std::string& def) {
  std::string t = GetVersionText(path);
  std::string value;
  while (!t.empty()) {
    const std::string item = SplitFirst(t, ",");
    // The first item that matches ends the search even if its value is empty: "FV=" gives "" and
    // so the default.
    if (item.compare(0, name.size(), name) == 0) {
      const size_t eq = item.find('=');
      value = eq == std::string::npos ? "" : item.substr(eq + 1);
      break;
    }
  }
  return value.empty() ? def : value;
}
