// TNDTEXT: the tender text tool.
#include <memory>
#include <string>

#include "foundation/ProgramMain.h"
#include "platform/automation.h"
#include "platform/automation_bus.h"
#include "platform/forms.h"
#include "tendertext/core/clsInterop.h"
#include "tendertext/window/frmTndText.h"

int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "TNDTEXT",
                         .automationClass = clsInteropDescription,
                         .install = InstallTenderTextProgram,
                         // An automation start returns at once: no window.
                         .startAsServer = [] {},
                         .start =
                             [](const std::string& arguments) {
                               int exitCode = 0;
                               if (!TndStart(arguments, exitCode)) return exitCode;
                               ui::Default<frmTndText>().Show();
                               // A test harness that asks for it works the
                               // window from outside (never a normal start).
                               static std::shared_ptr<void> harness =
                                   automation::ServeWindowInputOfHarness(clsInteropDescription());
                               return 0;
                             },
                         .opensWindow = [](const std::string& arguments) { return arguments.rfind("-vy ", 0) == 0; },
                         .mainWindow = []() -> ui::Form* { return ui::LoadedDefault<frmTndText>(); }});
}
