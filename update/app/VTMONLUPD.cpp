// VTMONLUPD: the online update. The launcher starts it without arguments;
// its one window compares, downloads and replaces the installed files.
#include <string>

#include "foundation/ProgramMain.h"
#include "platform/automation.h"
#include "platform/clipboard.h"
#include "platform/forms.h"
#include "update/ONLUPD.h"

int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "VTMONLUPD",
                         // No automation class: nothing to serve.
                         .automationClass =
                             [] {
                               automation::ClassDescription d;
                               d.program = "VTMONLUPD";
                               return d;
                             },
                         .install = InstallUpdateProgram,
                         .startAsServer = [] {},
                         .start =
                             [](const std::string& arguments) {
                               // A re-pricing start finds nothing to re-price:
                               // it answers the hand-shake and ends.
                               if (arguments.rfind("-pu ", 0) == 0) {
                                 if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
                                 return 0;
                               }
                               ui::Default<ONLUPD>().Show();
                               return 0;
                             },
                         .mainWindow = []() -> ui::Form* { return ui::LoadedDefault<ONLUPD>(); }});
}
