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

// The start-up through the shared start of the louvre family: the exit
// code of a re-pricing run, 1 when the program could not start.
int Start(const std::string& arguments, bool startedAsServer) {
  return lvx::Main(arguments, startedAsServer,
                   {.StartProgram = [] { return snx::StartProgram() ? 0 : 1; },
                    .SetPriceFile = [](const std::string& path) { snx::SetPriceFile(path); },
                    .UpdatePrices = [] { return snx::UpdatePrices(); },
                    .Name = "SNXDIM"});
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "SNXDIM",
                         .automationClass = snx::clsInterOpDescription,
                         .install = snx::InstallSilencerProgram,
                         .startAsServer = [] { Start("", /*startedAsServer=*/true); },
                         .start = [](const std::string& arguments) { return Start(arguments, false); },
                         .failedStartEnds = true,
                         .mainWindow = []() -> ui::Form* { return ui::LoadedDefault<snx::SNX_DIM>(); }});
}
