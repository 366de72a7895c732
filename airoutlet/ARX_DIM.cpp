// ARX_DIM: the air outlet dimensioning program.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "airoutlet/core/Start.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxProgram.h"
#include "airoutlet/window/WindowText.h"
#include "airoutlet/window/clsInterOp.h"
#include "platform/automation_bus.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vberror.h"

namespace {

volatile std::sig_atomic_t g_closeRequested = 0;

void OnCloseRequest(int) { g_closeRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  // --register: the bus learns how to start us for an outside program.
  if (automation::IsRegisterRequest(argc, argv)) {
    try {
      std::cout << "registered: " << automation::Register(clsInterOpDescription()) << "\n";
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "ARX_DIM: cannot register: %s\n", e.what());
      return 1;
    }
  }
  const bool server = automation::IsAutomationStart(argc, argv);
  // A re-pricing run is fully headless: it must work (and end) even when
  // a display is set but cannot be opened.
  if (IsRepricingRun(CommandLineOf(argc, argv))) ::setenv("VTM_FRONTEND", "headless", 1);
  const bool visual = ui::StartFrontEnd(argc, argv);
  // A close request from another program (the launcher closing a project)
  // closes the main window as its close box would.
  std::signal(SIGTERM, OnCloseRequest);
  std::signal(SIGINT, OnCloseRequest);
  InstallAirOutletProgram();
  if (server) {
    // Started by the bus for a client: the start-up returns at once and
    // the process lives for the class until its last instance goes.
    try {
      return automation::RunServer(
          clsInterOpDescription(), visual, [] { Main("", /*startedAsServer=*/true); },
          [] { return g_closeRequested != 0; });
    } catch (const vb::Error& e) {
      std::fprintf(stderr, "ARX_DIM: %s\n", e.what());
      return 1;
    }
  }
  try {
    const int code = Main(CommandLineOf(argc, argv));
    if (!ui::LoadedDefault<ARX>()) return code;
  } catch (const vb::Error& e) {
    std::fprintf(stderr, "ARX_DIM: %s\n", e.what());
    return 1;
  }
  ARX* window = ui::LoadedDefault<ARX>();
  if (!window) return 0;
  // Without a display, VTM_PRINT_WINDOW=1 writes what the window shows and
  // ends the program: a look at the headless model from a terminal.
  if (!visual && std::getenv("VTM_PRINT_WINDOW")) {
    ui::DoEvents();
    std::cout << WindowText(*window);
    ui::Unload(*window);
    return 0;
  }
  ui::RunLoop([] {
    if (g_closeRequested) {
      g_closeRequested = 0;
      if (ARX* w = ui::LoadedDefault<ARX>()) ui::Unload(*w, ui::vbAppTaskManager);
    }
    return ui::LoadedDefault<ARX>() != nullptr;
  });
  return 0;
}
