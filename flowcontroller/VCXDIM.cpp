// VCXDIM: the volume flow controller dimensioning program.
#include <string>

#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/VcxProgram.h"
#include "flowcontroller/window/clsInterOp.h"
#include "foundation/ProgramMain.h"
#include "platform/forms.h"

// The installer, both start routes and the main window are handed over as callbacks, so nothing
// runs before RunProgramMain calls them. A server start sets the server flag and drops Main's
// result; an ordinary start passes its argument text on and returns that result.
int main(int argc, char** argv) {
  return RunProgramMain(
      argc, argv,
      {.name = "VCXDIM",
       .automationClass = vcx::clsInterOpDescription,
       .install = vcx::InstallFlowControllerProgram,
       .startAsServer = [] { vcx::Main("", /*startedAsServer=*/true); },
       .start = [](const std::string& arguments) { return vcx::Main(arguments); },
       .failedStartEnds = true,
       .mainWindow = []() -> ui::Form* { return vcx::LoadedMainWindow(); }});
}
