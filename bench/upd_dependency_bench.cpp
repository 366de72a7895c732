// The update program's dependency walk on a file list whose files depend
// on one another in a chain of 100,000 entries: the first is older on the
// server, and every file it needs, and every file those need, is chosen.
// The goal: linear, the chain in well under a second.
//   upd_dependency_bench <work folder> [chain length]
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
  const auto start = std::chrono::steady_clock::now();
  run.ResolveDependencies();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::size_t chosen = 0;
  for (const UpdateEntry& row : run.Rows) chosen += row.Selected ? 1 : 0;
  std::printf("dependency chain of %d files: %zu chosen, walk %.0f ms\n", kChain, chosen, ms);
  std::printf("goal upd-dependencies %.1f %zu\n", ms, chosen);
  return chosen == static_cast<std::size_t>(kChain) ? 0 : 1;
}
