// ARX_DIM: the air outlet dimensioning program.
#include "airoutlet/core/Start.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxProgram.h"
#include "airoutlet/window/WindowText.h"
#include "airoutlet/window/clsInterOp.h"
#include "foundation/ProgramMain.h"
#include "platform/forms.h"

// Hands the process to the shared program runner with this program's hooks, and the runner's
// result becomes the exit code. Both starts end in the same Main: an automation start passes an
// empty argument text and the server flag, a normal start passes its arguments.
int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "ARX_DIM",
                         .automationClass = clsInterOpDescription,
                         .install = InstallAirOutletProgram,
                         .startAsServer = [] { Main("", /*startedAsServer=*/true); },
                         .start = [](const std::string& arguments) { return Main(arguments); },
                         .argumentsAfterFrontEnd = true,
                         .mainWindow = []() -> ui::Form* { return ui::LoadedDefault<ARX>(); },
                         .windowText = [](ui::Form& window) { return WindowText(window); }});
}
