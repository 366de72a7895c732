// VCXDIM: the volume flow controller dimensioning program.
#include <string>

#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/ProgramMain.h"
#include "platform/automation.h"
#include "platform/forms.h"
#include "platform/vberror.h"

int main(int argc, char** argv) {
  return RunProgramMain(
      argc, argv,
      {.name = "VCXDIM",
       // The program serves no automation class yet: registering it or a
       // start by the bus ends with that said.
       .automationClass = []() -> automation::ClassDescription {
         vb::Raise(429, "VCXDIM serves no automation class");
       },
       .install = vcx::InstallFlowControllerProgram,
       .startAsServer = [] { vcx::Main("", /*startedAsServer=*/true); },
       .start = [](const std::string& arguments) { return vcx::Main(arguments); },
       .failedStartEnds = true,
       .mainWindow = []() -> ui::Form* { return vcx::LoadedMainWindow(); }});
}
