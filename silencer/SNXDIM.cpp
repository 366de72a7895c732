// SNXDIM: the silencer dimensioning program.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "louvre/LvxShared.h"
#include "platform/automation.h"
#include "platform/automation_bus.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vberror.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxProgram.h"
#include "silencer/window/clsInterOp.h"

namespace {

volatile std::sig_atomic_t g_closeRequested = 0;

void OnCloseRequest(int) { g_closeRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  // --register: the bus learns how to start us for an outside program.
  if (automation::IsRegisterRequest(argc, argv)) {
    try {
      std::cout << "registered: " << automation::Register(snx::clsInterOpDescription()) << "\n";
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "SNXDIM: cannot register: %s\n", e.what());
      return 1;
    }
  }
  const std::string arguments = CommandLineOf(argc, argv);
  const bool server = automation::IsAutomationStart(argc, argv);
  // A re-pricing run is fully headless: it must work (and end) even when
  // a display is set but cannot be opened.
  if (IsRepricingRun(arguments)) ::setenv("VTM_FRONTEND", "headless", 1);
  const bool visual = ui::StartFrontEnd(argc, argv);
  // A close request from another program (the launcher closing a project)
  // closes the main window as its close box would.
  std::signal(SIGTERM, OnCloseRequest);
  std::signal(SIGINT, OnCloseRequest);
  snx::InstallSilencerProgram();
  if (server) {
    // Started by the bus for a client: the start-up returns at once and
    // the process lives for the class until its last instance goes.
    try {
      return automation::RunServer(
          snx::clsInterOpDescription(), visual,
          [] {
            lvx::Main("", /*startedAsServer=*/true,
                      {.StartProgram = [] { snx::StartProgram(); },
                       .SetPriceFile = [](const std::string& path) { snx::SetPriceFile(path); },
                       .UpdatePrices = [] { snx::UpdatePrices(); }});
          },
          [] { return g_closeRequested != 0; });
    } catch (const vb::Error& e) {
      std::fprintf(stderr, "SNXDIM: %s\n", e.what());
      return 1;
    }
  }
  bool started = true;
  try {
    lvx::Main(arguments, server,
              {.StartProgram = [&started] { started = snx::StartProgram(); },
               .SetPriceFile = [](const std::string& path) { snx::SetPriceFile(path); },
               .UpdatePrices = [] { snx::UpdatePrices(); }});
  } catch (const vb::Error& e) {
    std::fprintf(stderr, "SNXDIM: %s\n", e.what());
    return 1;
  }
  if (!started) return 1;
  if (!ui::LoadedDefault<snx::SNX_DIM>()) return 0;
  ui::RunLoop([] {
    if (g_closeRequested) {
      g_closeRequested = 0;
      if (snx::SNX_DIM* w = ui::LoadedDefault<snx::SNX_DIM>()) ui::Unload(*w, ui::vbAppTaskManager);
    }
    return ui::LoadedDefault<snx::SNX_DIM>() != nullptr;
  });
  return 0;
}
