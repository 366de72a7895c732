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
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vberror.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxProgram.h"

namespace {

volatile std::sig_atomic_t g_closeRequested = 0;

void OnCloseRequest(int) { g_closeRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  const std::string arguments = CommandLineOf(argc, argv);
  const bool server = automation::IsAutomationStart(argc, argv);
  // A re-pricing run is fully headless: it must work (and end) even when
  // a display is set but cannot be opened.
  if (IsRepricingRun(arguments)) ::setenv("VTM_FRONTEND", "headless", 1);
  ui::StartFrontEnd(argc, argv);
  // A close request from another program (the launcher closing a project)
  // closes the main window as its close box would.
  std::signal(SIGTERM, OnCloseRequest);
  std::signal(SIGINT, OnCloseRequest);
  snx::InstallSilencerProgram();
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
