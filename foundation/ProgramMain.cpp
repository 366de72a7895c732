#include "foundation/ProgramMain.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "foundation/ProgramStart.h"
#include "platform/automation_bus.h"
#include "platform/console.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/frontend_start.h"
#include "platform/vberror.h"

namespace {

volatile std::sig_atomic_t g_closeRequested = 0;

void OnCloseRequest(int) { g_closeRequested = 1; }

// The end of a run without a window (re-pricing): everything it changed is
// on disk when the start returns, so the process ends there, its output
// flushed, and the system takes back its memory whole rather than each of
// the many objects of a large project being destroyed in turn.
[[noreturn]] void EndHeadlessRun(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace

int RunProgramMain(int argc, char** argv, const ProgramMain& program) {
  // --register: the bus learns how to start us for an outside program.
  if (automation::IsRegisterRequest(argc, argv)) {
    try {
      con::Out("registered: " + automation::Register(program.automationClass()) + "\n");
      return 0;
    } catch (const std::exception& e) {
      con::Err(program.name + ": cannot register: " + e.what() + "\n");
      return 1;
    }
  }
  const std::string arguments = CommandLineOf(argc, argv);
  const bool server = automation::IsAutomationStart(argc, argv);
  // A run without a window (re-pricing, a start without a usable project)
  // is fully headless: it must work (and end) even when a display is set
  // but cannot be opened. One that shows its window needs the display.
  const bool window = !server && (program.opensWindow ? program.opensWindow(arguments) : StartOpensWindow(arguments));
  // The look at the main window from a terminal (VTM_PRINT_WINDOW) needs
  // no display either.
  const bool look = program.windowText && std::getenv("VTM_PRINT_WINDOW") && !std::getenv("DISPLAY") &&
                    !std::getenv("WAYLAND_DISPLAY");
  // A start that the shared rule finds without a usable project shows
  // nothing; one that a program's own rule finds without a window (a
  // print, a box) uses the display where there is one.
  if (!server && (IsRepricingRun(arguments) || (!window && !program.opensWindow) || look))
    ::setenv("VTM_FRONTEND", "headless", 1);
  bool visual = false;
  if (window && !look) {
    if (!ui::StartWindowFrontEnd(argc, argv, visual)) return 1;
  } else {
    visual = ui::StartFrontEnd(argc, argv);
  }
  // A close request from another program (the launcher closing a project)
  // closes the main window as its close box would.
  std::signal(SIGTERM, OnCloseRequest);
  std::signal(SIGINT, OnCloseRequest);
  program.install();
  if (server) {
    // Started by the bus for a client: the start-up returns at once and
    // the process lives for the class until its last instance goes.
    try {
      bool windowShown = false;
      return automation::RunServer(program.automationClass(), visual, program.startAsServer,
                                   [&program, &windowShown] {
                                     if (g_closeRequested != 0) return true;
                                     if (!program.serverEndsWithMainWindow) return false;
                                     if (program.mainWindow()) windowShown = true;
                                     return windowShown && !program.mainWindow();
                                   });
    } catch (const vb::Error& e) {
      con::Err(program.name + ": " + e.what() + "\n");
      return 1;
    }
  }
  try {
    const int code = program.start(program.argumentsAfterFrontEnd ? CommandLineOf(argc, argv) : arguments);
    if (IsRepricingRun(arguments)) EndHeadlessRun(code);
    if (code != 0 && program.failedStartEnds) return code;
    if (!program.mainWindow()) return code;
  } catch (const vb::Error& e) {
    con::Err(program.name + ": " + e.what() + "\n");
    return 1;
  }
  if (program.windowText && !visual && std::getenv("VTM_PRINT_WINDOW")) {
    ui::DoEvents();
    if (ui::Form* window = program.mainWindow()) {
      con::Out(program.windowText(*window));
      ui::Unload(*window);
    }
    return 0;
  }
  ui::RunLoop([&program] {
    if (g_closeRequested) {
      g_closeRequested = 0;
      if (ui::Form* w = program.mainWindow()) ui::Unload(*w, ui::vbAppTaskManager);
    }
    return program.mainWindow() != nullptr;
  });
  return 0;
}
