#include "fuzz/fuzz_common.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/modIniIO.h"

namespace fuzzing {

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string templ = (std::filesystem::temp_directory_path() / "suitefuzz.XXXXXX").string();
    if (!::mkdtemp(templ.data())) Broken("no scratch folder");
    static std::string removeAtExit;
    removeAtExit = templ;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return templ;
  }();
  return folder;
}

QuietScope::QuietScope() : saved_(&ui::Current()) {
  static QuietFrontEnd quiet;
  ui::SetCurrent(&quiet);
}

QuietScope::~QuietScope() { ui::SetCurrent(saved_); }

std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(static_cast<char>(data[i]));
  }
  return lines;
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
  std::abort();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Broken("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string SamplePriceListFolder(const std::string& name) {
  const std::string f = ScratchFolder() + "/" + name;
  if (!std::filesystem::exists(f + "/PLSAMPLE.DAT")) {
    std::filesystem::create_directories(f);
    std::filesystem::copy_file(SUITE_DATA_DIR "/PLSAMPLE.DAT", f + "/PLSAMPLE.DAT",
                               std::filesystem::copy_options::overwrite_existing);
  }
  return f;
}

std::string PositionProject(const std::string& section, const char* const* keys, std::size_t count,
                            const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines = Lines(data, size);
  for (std::string& l : lines) std::erase(l, '\r');
  std::string project = "[ABOUT]\r\nPRFILE=PLSAMPLE.DAT\r\n[" + section + "]\r\n";
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) project += std::string(keys[i]) + "=" + lines[i] + "\r\n";
  return project + "Preis=11.11\r\nPrei1=22.22\r\n";
}

void CheckRepricedPosition(const std::string& path, const std::string& section,
                           const std::vector<std::string>& problems) {
  IniEngine disk;
  const std::string total = disk.IniGetValue(section, "Preis", "?", 0, path);
  const std::string unit = disk.IniGetValue(section, "Prei1", "?", 0, path);
  bool kept = false, reported = false;
  for (const std::string& p : problems) {
    if (p.rfind(section + ":", 0) != 0) continue;
    reported = true;
    kept = kept || p.find("prices kept") != std::string::npos;
  }
  if (kept && (total != "11.11" || unit != "22.22")) Broken("a position reported as kept was changed");
  if (total.empty() != unit.empty()) Broken("one price written without the other");
  if (!reported && (total.empty() || total[0] == '-' || unit[0] == '-'))
    Broken("a position priced without a sound price: " + total + " / " + unit);
}

void PricedSoundly(const std::string& path, const std::string& section, const std::vector<std::string>& problems) {
  for (const std::string& p : problems)
    if (p.rfind(section + ":", 0) == 0) return;
  IniEngine disk;
  // Without an order code it is no position the run prices.
  if (disk.IniGetValue(section, "BEST", "", 0, path).empty()) return;
  const std::string unit = disk.IniGetValue(section, "Prei1", "", 0, path);
  if (unit.empty()) return;
  const auto digits = [](const std::string& t) {
    for (char c : t)
      if (c < '0' || c > '9') return false;
    return true;
  };
  if (!(std::strtod(unit.c_str(), nullptr) > 0)) Broken("a position priced at " + unit + " without a word");
  // An accessory is priced by its type alone, whatever its size.
  const bool accessory = !disk.IniGetValue(section, "Einga2", "", 0, path).empty();
  for (const char* key : {"Bm", "Hm"}) {
    if (accessory) break;
    const std::string v = disk.IniGetValue(section, key, "", 0, path);
    if (!digits(v)) Broken(std::string("a position priced from ") + key + "=" + v);
  }
  const std::string inputs = disk.IniGetValue(section, "Eingaben", "", 0, path);
  if (inputs.size() < 6 || inputs[5] < '0' || inputs[5] > '9')
    Broken("a position priced from the inputs string " + inputs);
}

}  // namespace fuzzing
