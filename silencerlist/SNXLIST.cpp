// SNXLIST: the offer list of a project's silencer positions. It has no
// window and no automation class: the silencer program starts it on the
// open project, the launcher's re-pricing only waits for its answer.
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/ProgramMain.h"
#include "platform/automation.h"
#include "silencerlist/core/OfferList.h"

int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "SNXLIST",
                         .automationClass =
                             [] {
                               automation::ClassDescription d;
                               d.program = "SNXLIST";
                               return d;
                             },
                         .install = [] { SetCurrentProgram(SuiteProgram::SilencerList); },
                         .startAsServer = [] {},
                         .start = [](const std::string& arguments) { return snxlist::Main(arguments); },
                         // It prints; its boxes use a display where there is one.
                         .opensWindow = [](const std::string&) { return false; },
                         .mainWindow = []() -> ui::Form* { return nullptr; }});
}
