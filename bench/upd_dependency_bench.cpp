// The update program's dependency walk on a file list whose files depend
// on one another in a chain of 100,000 entries: the first is older on the
// server, and every file it needs, and every file those need, is chosen.
// The goal: linear, the chain in well under a second.
//   upd_dependency_bench <work folder> [chain length]
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "update/UpdateList.h"

int main(int argc, char** argv) {
  const std::string work = argc > 1 ? argv[1] : "upd-dependency-bench";
  const std::string program = work + "/program";
  std::filesystem::create_directories(program);
  const int kChain = argc > 2 ? std::atoi(argv[2]) : 100000;
  std::string list = "[VERSION]\r\nNR=7\r\n";
  for (int i = 0; i < kChain; ++i) {
    list += "[F" + std::to_string(i) + ".DAT]\r\nVER=2\r\nSIZE=100\r\n";
    if (i + 1 < kChain) list += "DEP=F" + std::to_string(i + 1) + ".DAT\r\n";
  }
  const std::string listFile = work + "/FILELIST.TXT";
  std::ofstream(listFile, std::ios::binary) << list;
  std::ofstream(program + "/F0.DAT", std::ios::binary) << "[VERSION]\r\nNR=1\r\n";
  UpdateComparison run;
  run.TempFile = listFile;
  run.ClusSz = 4096;
  run.NumFreeClus = 1 << 30;
  run.CompareFolder(program);
  // The processor time too: on a loaded machine the clock on the wall
  // also counts the turns of the other programs.
  const auto cpuMs = [] {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  const double cpuStart = cpuMs();
  const auto start = std::chrono::steady_clock::now();
  run.ResolveDependencies();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double cpu = cpuMs() - cpuStart;
  std::size_t chosen = 0;
  for (const UpdateEntry& row : run.Rows) chosen += row.Selected ? 1 : 0;
  std::printf("dependency chain of %d files: %zu chosen, walk %.0f ms (processor %.0f ms)\n", kChain, chosen, ms, cpu);
  std::printf("goal upd-dependencies %.1f %zu %.1f\n", ms, chosen, cpu);
  return chosen == static_cast<std::size_t>(kChain) ? 0 : 1;
}
