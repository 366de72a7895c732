// TNDTEXT: the tender text tool.
#include <memory>
#include <string>

#include "foundation/ProgramMain.h"
#include "platform/automation.h"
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
                               if (TndStart(arguments)) ui::Default<frmTndText>().Show();
                               return 0;
                             },
                         .opensWindow = [](const std::string& arguments) { return arguments.rfind("-vy ", 0) == 0; },
                         .mainWindow = []() -> ui::Form* { return ui::LoadedDefault<frmTndText>(); }});
}
