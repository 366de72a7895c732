// LVXDIM: the weather louvre and louvre damper dimensioning program.
#include <string>

#include "foundation/ProgramMain.h"
#include "louvre/window/LvxProgram.h"
#include "platform/forms.h"
#include "platform/vberror.h"

int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "LVXDIM",
                         // The automation class comes with its own issue:
                         // until then a bus start or a registration is
                         // refused with a message rather than served.
                         .automationClass = []() -> automation::ClassDescription {
                           throw vb::Error(429, "LVXDIM has no automation class yet");
                         },
                         .install = lvx::InstallLouvreWindows,
                         .startAsServer = [] { lvx::LvxMain("", /*startedAsServer=*/true); },
                         .start = [](const std::string& arguments) { return lvx::LvxMain(arguments); },
                         .failedStartEnds = true,
                         .mainWindow = []() -> ui::Form* { return lvx::LoadedMainWindow(); }});
}
