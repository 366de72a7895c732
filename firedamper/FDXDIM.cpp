// FDXDIM: the fire damper dimensioning program.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/core/clsInterOp.h"
#include "platform/automation.h"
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
      std::cout << "registered: " << automation::Register(fdx::clsInterOpDescription()) << "\n";
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "FDXDIM: cannot register: %s\n", e.what());
      return 1;
    }
  }
  const std::string arguments = CommandLineOf(argc, argv);
  const bool server = automation::IsAutomationStart(argc, argv);
  // A re-pricing run is fully headless: it must work (and end) even when a
  // display is set but cannot be opened.
  if (IsRepricingRun(arguments)) ::setenv("VTM_FRONTEND", "headless", 1);
  const bool visual = ui::StartFrontEnd(argc, argv);
  // A close request from another program (the launcher closing a project)
  // closes the main window as its close box would.
  std::signal(SIGTERM, OnCloseRequest);
  std::signal(SIGINT, OnCloseRequest);
  InstallFireDamperProgram();
  if (server) {
    // Started by the bus for a client: the start-up returns at once and
    // the process lives for the class until its last instance goes.
    try {
      return automation::RunServer(
          fdx::clsInterOpDescription(), visual, [] { Main("", /*startedAsServer=*/true); },
          [] { return g_closeRequested != 0; });
    } catch (const vb::Error& e) {
      std::fprintf(stderr, "FDXDIM: %s\n", e.what());
      return 1;
    }
  }
  try {
    const int code = Main(arguments);
    if (!ui::LoadedDefault<FDX_DIM>()) return code;
  } catch (const vb::Error& e) {
    std::fprintf(stderr, "FDXDIM: %s\n", e.what());
    return 1;
  }
  ui::RunLoop([] {
    if (g_closeRequested) {
      g_closeRequested = 0;
      if (FDX_DIM* w = ui::LoadedDefault<FDX_DIM>()) ui::Unload(*w, ui::vbAppTaskManager);
    }
    return ui::LoadedDefault<FDX_DIM>() != nullptr;
  });
  return 0;
}
