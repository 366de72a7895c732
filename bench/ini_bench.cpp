// INI engine benchmark: a project file of 999 position sections of about 30
// keys each, (a) loaded and every key of every section read, (b) two price
// keys put into every section and the file flushed (a durable write: the
// file is synced, renamed over the old one and its folder synced). Prints
// the median of several runs of each task; bench/run-all sets them against
// Python's configparser doing the same on the same file.
//
//   ini_bench <work folder>          writes <work folder>/bench.vyd
#include <algorithm>
#include <chrono>
#include <ctime>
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
constexpr int kRuns = 21;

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

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double Best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// A moment as the wall clock and as the CPU time of this thread, in ms.
struct Stamp {
  double wall, cpu;
};
Stamp Now() {
  struct timespec t;
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  const double cpu = static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  const double wall =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  return {wall, cpu};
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

  // Wall-clock and CPU time of each step: on a shared machine the wall
  // clock also counts the time the process waited for a processor.
  struct Times {
    std::vector<double> wall, cpu;
    void Add(const Stamp& from, const Stamp& to) {
      wall.push_back(to.wall - from.wall);
      cpu.push_back(to.cpu - from.cpu);
    }
  };
  Times loadRead, load, put, flush, reread;
  size_t checksum = 0, again = 0;
  for (int run = 0; run < kRuns; ++run) {
    fsys::ReplaceFile(file, original);
    // A new engine per run: the file is not cached yet, as in a new program.
    auto engine = std::make_unique<IniEngine>();

    const Stamp t0 = Now();
    engine->IniSlot(file);
    const Stamp t1 = Now();
    for (const std::string& section : sections)
      for (const std::string& key : keys) checksum += engine->IniGetValue(section, key, "", 0, file).size();
    const Stamp t2 = Now();
    for (int s = 0; s < kSections; ++s) {
      const std::string price = std::to_string(200 + s) + ".75";
      engine->IniPutValue(sections[s], "Preis", price, file);
      engine->IniPutValue(sections[s], "PreisNetto", price, file);
    }
    const Stamp t3 = Now();
    if (!engine->gIniFlush(file)) return 1;
    const Stamp t4 = Now();
    for (const std::string& section : sections)
      for (const std::string& key : keys) again += engine->IniGetValue(section, key, "", 0, file).size();
    const Stamp t5 = Now();

    load.Add(t0, t1);
    loadRead.Add(t0, t2);
    put.Add(t2, t3);
    flush.Add(t2, t4);
    reread.Add(t4, t5);
  }
  std::printf("file=%s sections=%d keys=%zu bytes=%zu checksum=%zu runs=%d\n", (folder + "/bench.vyd").c_str(),
              kSections, keys.size(), original.size(), checksum / kRuns, kRuns);
  const double mb = static_cast<double>(original.size()) / 1e6;
  // Medians: the machine may be shared; the best run is shown beside them.
  std::printf("ours load_read_ms=%.3f put_flush_ms=%.3f load_read_ms_per_mb=%.3f put_flush_ms_per_mb=%.3f\n",
              Median(loadRead.wall), Median(flush.wall), Median(loadRead.wall) / mb, Median(flush.wall) / mb);
  std::printf("ours cpu load_read_cpu_ms=%.3f put_flush_cpu_ms=%.3f load_read_cpu_ms_per_mb=%.3f\n",
              Median(loadRead.cpu), Median(flush.cpu), Median(loadRead.cpu) / mb);
  std::printf("ours best load_read %.3f ms, put_flush %.3f ms; medians: the load alone %.3f ms (CPU %.3f),"
              " the puts alone %.3f ms (the rest of put_flush is the durable write), every key read again"
              " %.3f ms (CPU %.3f)\n",
              Best(loadRead.wall), Best(flush.wall), Median(load.wall), Median(load.cpu), Median(put.wall),
              Median(reread.wall), Median(reread.cpu));
  if (again != checksum) return 1;
  return 0;
}
