// The launcher's re-pricing of a project (RunPriceUpdate) without its
// window: every program of [ProgParts] of the given suite settings in
// turn, hidden with "-pu", each waited for through the clipboard
// hand-shake, then the project read afresh for the positions without a
// price. Prints the wall-clock time of the run.
//
//   launcher_pu_bench <program folder> <suite settings> <project> [--setup-only | --serve]
//
// With --setup-only the process does everything but the run: the
// difference of the instruction counts of the two is the run's own.
// With --serve it stays, as the launcher does, and re-prices the project
// for every line read from its input, answering each with the time of
// that run ("launcher_ms=... ok=1"); the caller lays a new copy of the
// project down before each line.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "launcher/PRUPD.h"
#include "platform/clipboard.h"
#include "platform/os.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: launcher_pu_bench <program folder> <suite settings> <project> [--setup-only]\n");
    return 2;
  }
  const std::string mode = argc > 4 ? argv[4] : "";
  const bool setupOnly = mode == "--setup-only";
  os::SetAppForTesting(argv[1], "VTM_DIM");
  SetCurrentProgram(SuiteProgram::Launcher);
  SetRepricingSettingsFile(argv[2]);
  RepriceProject = argv[3];
  if (setupOnly) return 0;
  auto timedRun = [] {
    const auto start = std::chrono::steady_clock::now();
    RunPriceUpdate();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  if (mode == "--serve") {
    for (std::string line; std::getline(std::cin, line);) {
      const double ms = timedRun();
      std::printf("launcher_ms=%.3f ok=%d\n", ms, ui::Clipboard().GetText().empty() ? 1 : 0);
      std::fflush(stdout);
    }
    return 0;
  }
  const double ms = timedRun();
  std::printf("launcher_ms=%.3f\n", ms);
  return ui::Clipboard().GetText().empty() ? 0 : 1;
}
