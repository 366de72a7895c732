// SNXDIM: the silencer dimensioning program.
#include <string>

#include "foundation/ProgramMain.h"
#include "foundation/LvxShared.h"
#include "platform/forms.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxProgram.h"
#include "silencer/window/clsInterOp.h"

namespace {

// The start-up through the shared start of the louvre family; false when
// the program could not start.
bool Start(const std::string& arguments, bool startedAsServer) {
  bool started = true;
  lvx::Main(arguments, startedAsServer,
            {.StartProgram = [&started] { started = snx::StartProgram(); },
             .SetPriceFile = [](const std::string& path) { snx::SetPriceFile(path); },
             .UpdatePrices = [] { snx::UpdatePrices(); }});
  return started;
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "SNXDIM",
                         .automationClass = snx::clsInterOpDescription,
                         .install = snx::InstallSilencerProgram,
                         .startAsServer = [] { Start("", /*startedAsServer=*/true); },
                         .start = [](const std::string& arguments) { return Start(arguments, false) ? 0 : 1; },
                         .failedStartEnds = true,
                         .mainWindow = []() -> ui::Form* { return ui::LoadedDefault<snx::SNX_DIM>(); }});
}
