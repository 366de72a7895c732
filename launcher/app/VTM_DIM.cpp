// VTM_DIM: the launcher of the suite, holding the projects.
#include <csignal>

#include "foundation/ProgramContext.h"
#include "launcher/LauncherStart.h"
#include "launcher/MDIForm1.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/frontend_start.h"

namespace {

void OnCloseRequest(int) { ui::RequestProgramClose(); }

}  // namespace

int main(int argc, char** argv) {
  // The launcher always shows its window (a later start hands over to the
  // running one): without a display to show it on it ends with 1.
  if (bool visual = false; !ui::StartWindowFrontEnd(argc, argv, visual)) return 1;
  // A close request from outside (the session, another program) closes the
  // main window as its close box would, projects first; an open box or
  // dialog ends first.
  std::signal(SIGTERM, OnCloseRequest);
  std::signal(SIGINT, OnCloseRequest);
  SetCurrentProgram(SuiteProgram::Launcher);
  gLauncherCommandLine = LauncherCommandLineOf(argc, argv);
  MDIForm1& start = ui::Default<MDIForm1>();
  // A start that handed its paths to the running launcher ends here; one
  // whose paths the running launcher did not take ends with 1.
  MDIForm1* window = ui::LoadedDefault<MDIForm1>();
  if (!window) return start.HandOverFailed() ? 1 : 0;
  window->Show();
  ui::RunLoop([] {
    if (ui::TakeProgramCloseRequest()) {
      if (MDIForm1* w = ui::LoadedDefault<MDIForm1>()) ui::Unload(*w, ui::vbAppTaskManager);
    }
    return ui::LoadedDefault<MDIForm1>() != nullptr;
  });
  return 0;
}
