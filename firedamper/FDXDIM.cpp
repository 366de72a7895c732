// FDXDIM: the fire damper dimensioning program.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "platform/automation.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vberror.h"

namespace {

volatile std::sig_atomic_t g_closeRequested = 0;

void OnCloseRequest(int) { g_closeRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  const std::string arguments = CommandLineOf(argc, argv);
  // Started by the bus for an outside program: the start-up returns at
  // once, and without an automation class of its own there is nothing to
  // serve, so the process ends.
  if (automation::IsAutomationStart(argc, argv)) return Main("", /*startedAsServer=*/true);
  // A re-pricing run is fully headless: it must work (and end) even when a
  // display is set but cannot be opened.
  if (IsRepricingRun(arguments)) ::setenv("VTM_FRONTEND", "headless", 1);
  ui::StartFrontEnd(argc, argv);
  // A close request from another program (the launcher closing a project)
  // closes the main window as its close box would.
  std::signal(SIGTERM, OnCloseRequest);
  std::signal(SIGINT, OnCloseRequest);
  InstallFireDamperProgram();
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
