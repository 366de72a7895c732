// INI engine benchmark: a project file of 999 position sections of about 30
// keys each, (a) loaded and every key of every section read, (b) two price
// keys put into every section and the file flushed. Prints the best time of
// several runs of each task; bench/run-all sets them against Python's
// configparser doing the same on the same file.
//
//   ini_bench <work folder>          writes <work folder>/bench.vyd
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/fileio.h"

namespace {

constexpr int kSections = 999;
constexpr int kRuns = 7;

const char* const kFixedKeys[] = {"BEST", "Position", "Anzahl", "Preis", "SORT",
                                  "Version", "TYP", "STUT", "PART2"};
constexpr int kValueKeys = 21;

std::vector<std::string> SectionNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kSections; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "LVX%03d", i);
    names.emplace_back(buf);
  }
  return names;
}

std::vector<std::string> KeyNames() {
  std::vector<std::string> keys(std::begin(kFixedKeys), std::end(kFixedKeys));
  for (int i = 1; i <= kValueKeys; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "V%02d", i);
    keys.emplace_back(buf);
  }
  return keys;
}

// The project file as the suite writes it: Windows-1252, CR LF.
std::string ProjectFile(const std::vector<std::string>& sections,
                        const std::vector<std::string>& keys) {
  std::string text = "[GLOBAL]\r\nTITEL=Bürogebäude Süd\r\n[ABOUT]\r\nLastPos=999\r\nINCPOS=1\r\n";
  for (int s = 0; s < kSections; ++s) {
    text += "[" + sections[s] + "]\r\n";
    for (const std::string& key : keys) {
      std::string value;
      if (key == "BEST") value = "WG-AL-" + std::to_string(300 + s % 700) + "x" + std::to_string(200 + s % 5 * 100);
      else if (key == "Position") value = std::to_string(s + 1) + "^N";
      else if (key == "Anzahl") value = std::to_string(1 + s % 12);
      else if (key == "Preis") value = std::to_string(100 + s) + ".50";
      else if (key == "TYP") value = s % 3 ? "WG" : "Lüftungsgitter weiß";
      else value = std::to_string(s * 7 % 1000) + "." + std::to_string(s % 10) + ";Maß " + key;
      text += key + "=" + value + "\r\n";
    }
  }
  return codec::Utf8ToCp1252(text);
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ini_bench <work folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::vector<std::string> sections = SectionNames();
  const std::vector<std::string> keys = KeyNames();
  const std::string original = ProjectFile(sections, keys);
  fsys::ReplaceFile(folder + "/bench.vyd", original);
  const std::string file = folder + "/ours.vyd";

  double bestRead = 1e9, bestWrite = 1e9;
  size_t checksum = 0;
  for (int run = 0; run < kRuns; ++run) {
    fsys::ReplaceFile(file, original);
    // A new engine per run: the file is not cached yet, as in a new program.
    auto engine = std::make_unique<IniEngine>();

    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& section : sections)
      for (const std::string& key : keys) checksum += engine->IniGetValue(section, key, "", 0, file).size();
    auto t1 = std::chrono::steady_clock::now();
    for (int s = 0; s < kSections; ++s) {
      const std::string price = std::to_string(200 + s) + ".75";
      engine->IniPutValue(sections[s], "Preis", price, file);
      engine->IniPutValue(sections[s], "PreisNetto", price, file);
    }
    engine->gIniFlush(file);
    auto t2 = std::chrono::steady_clock::now();

    bestRead = std::min(bestRead, Ms(t1 - t0));
    bestWrite = std::min(bestWrite, Ms(t2 - t1));
  }
  std::printf("file=%s sections=%d keys=%zu bytes=%zu checksum=%zu\n", (folder + "/bench.vyd").c_str(),
              kSections, keys.size(), original.size(), checksum / kRuns);
  const double mb = static_cast<double>(original.size()) / 1e6;
  std::printf("ours load_read_ms=%.3f put_flush_ms=%.3f load_read_ms_per_mb=%.3f put_flush_ms_per_mb=%.3f\n",
              bestRead, bestWrite, bestRead / mb, bestWrite / mb);
  return 0;
}
