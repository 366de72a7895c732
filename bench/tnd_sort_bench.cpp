// The tender text tool's position list of large projects: the filtered,
// sorted sections every export starts from, for 1,000 and 1,500
// positions stored in reverse order, and a GAEB DA 1990 file of them.
// The goal: 1,000 positions well under a second.
//   tnd_sort_bench <work folder>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modPosSort.h"
#include "platform/os.h"
#include "platform/profile.h"
#include "tendertext/core/modGaeb.h"

namespace {

// Index i gives both the section name and the position number: i = 0 is POS0000 with 01.001, i =
// 999 is POS0999 with 10.100. The lowest number is thus written last and has to come first in the
// sorted list.
void WriteProject(const std::string& path, int positions) {
  std::string text = "[ABOUT]\r\nPRO-NR=2026-1000\r\nLV-NAME=Lueftung\r\nSortTyp=GAEB\r\n";
  for (int i = positions - 1; i >= 0; --i) {
    char section[16], position[32];
    std::snprintf(section, sizeof section, "POS%04d", i);
    std::snprintf(position, sizeof position, "%02d.%03d^N", i / 100 + 1, i % 100 + 1);
    text += std::string("[") + section + "]\r\nPosition=" + position + "\r\nAnzahl=2\r\nPreis=246.90\r\n" +
            "BEST=XBQ0-400-400-ST-K1-200-L-VK-\r\n";
  }
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // caller reads it.
  std::ofstream(path, std::ios::binary) << text;
}

double Ms(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string work = argc > 1 ? argv[1] : "tnd-sort-bench";
  std::filesystem::create_directories(work);
  os::SetAppForTesting(SUITE_DATA_DIR, "TNDTEXT");
  SetCurrentProgram(SuiteProgram::TenderText);
  SetLanguage("de", std::string(SUITE_DATA_DIR) + "/TNDTEXT.LNG");
  gSortPositions = true;
  bool fast = true;
  for (int n : {1000, 1500}) {
    const std::string project = work + "/BIG" + std::to_string(n) + ".VYD";
    WriteProject(project, n);
    // Set before the clock starts, so the sort time leaves out the filter's own cost.
    SetPosFilter("", project);
    auto start = std::chrono::steady_clock::now();
    const std::string list = ExportSections(project);
    const double sort = Ms(start);
    start = std::chrono::steady_clock::now();
    WriteGaeb90(project, work + "/BIG" + std::to_string(n) + ".D81");
    const double gaeb = Ms(start);
    // With start 0, rfind tests only the beginning of the list instead of searching all of it.
    const bool first = list.rfind("POS0000\r\n", 0) == 0;
    std::printf("%d positions: sorted list %.0f ms (POS0000 first: %s), GAEB DA 1990 file %.0f ms\n", n, sort,
                first ? "yes" : "NO", gaeb);
    // Only the 1,000 run decides the exit code, by time and first section; the 1,500 run and both
    // GAEB times are just printed.
    if (n == 1000) fast = sort < 1000 && first;
  }
  return fast ? 0 : 1;
}
