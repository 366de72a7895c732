#include "update/LocalVersion.h"

#include <fstream>

#include "foundation/GETFINFO.h"
#include "foundation/modProfile.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/vbstring.h"

namespace {

// The text after the first "=" of the first line that contains "VERSION"
// (exact case); "" without such a line, without "=" or when the file
// cannot be read.
std::string VersionLine(const std::string& path) {
  std::ifstream in(os::MapPath(path), std::ios::binary);
  if (!in) return "";
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("VERSION") == std::string::npos) continue;
    const size_t eq = line.find('=');
    return eq == std::string::npos ? "" : codec::Cp1252ToUtf8(line.substr(eq + 1));
  }
  return "";
}

// The last component of a path given with "\" or "/".
std::string FileNameOf(const std::string& path) {
  const size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

std::string GetLocalVersion(const std::string& path) {
  try {
    const std::string kind = vb::UCase(vb::Right(path, 3));
    // The suite's programs carry no extension here: such a file counts as
    // a program when it has a version block.
    const bool bareProgram = FileNameOf(path).find('.') == std::string::npos &&
                             !LoadVersionInfo(path).empty();
    if (kind == "EXE" || bareProgram) return VersionString(LoadVersionInfo(path), "FileVersion");
    if (kind == "HTM" || kind == "TML") return VersionLine(path);
    if (kind == "CHM" || kind == "CNT" || kind == "HLP")
      return VersionLine(vb::Left(path, vb::Len(path) - 3) + "CNT");
    if (kind == "DAT" || kind == "VGF" || kind == "LNG" || kind == "INI")
      return ProfileGetValue(std::string("VERSION"), std::string("NR"), std::string(), 16, path);
  } catch (...) {
    // Whatever fails gives no version: any version on the server is newer.
  }
  return "";
}
