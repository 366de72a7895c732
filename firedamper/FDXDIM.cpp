// FDXDIM: the fire damper dimensioning program.
#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/core/clsInterOp.h"
#include "foundation/ProgramMain.h"
#include "platform/forms.h"

int main(int argc, char** argv) {
  // The designated initializers have to keep the order in which the struct declares its members.
  // The server start drops Main's result, while the normal start returns it. The window lambda
  // names its return type to hand out the base class pointer.
  return RunProgramMain(argc, argv,
                        {.name = "FDXDIM",
                         .automationClass = fdx::clsInterOpDescription,
                         .install = InstallFireDamperProgram,
                         .startAsServer = [] { Main("", /*startedAsServer=*/true); },
                         .start = [](const std::string& arguments) { return Main(arguments); },
                         .mainWindow = []() -> ui::Form* { return ui::LoadedDefault<FDX_DIM>(); }});
}
