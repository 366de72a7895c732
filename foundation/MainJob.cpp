#include "foundation/MainJob.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/os.h"
#include "platform/vbstring.h"

namespace fs = std::filesystem;

std::string MakeJobFolder(const std::string& wanted, const std::string& prefix) {
  if (!wanted.empty()) {
    fs::create_directories(wanted);
    return fs::absolute(wanted).lexically_normal().string();
  }
  std::string base = os::GetEnv("XDG_RUNTIME_DIR");
  if (base.empty() || !fs::is_directory(base)) base = os::TempFolder();
  std::string pattern = base + "/" + prefix + "-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a work folder under " + base);
  return buf.data();
}

std::string KeepJobInside(const std::string& folder) {
  const std::string settings = folder + "/settings", runtime = folder + "/runtime", documents = folder + "/documents";
  for (const std::string& d : {settings, runtime, documents}) fs::create_directories(d);
  ::chmod(runtime.c_str(), 0700);
  ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  std::ofstream(settings + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << documents << "\"\n";
  return settings;
}

std::vector<std::string> StoredPrices(const std::string& project, const std::string& sectionPrefix) {
  std::vector<std::string> out;
  std::ifstream in(project, std::ios::binary);
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') section = line;
    if (vb::Left(section, vb::Len(sectionPrefix)) == sectionPrefix &&
        (vb::Left(line, 6) == "Prei1=" || vb::Left(line, 6) == "Preis="))
      out.push_back(section + line);
  }
  return out;
}
