// LVXDIM: the weather louvre and louvre damper dimensioning program.
#include <string>

#include "foundation/LvxShared.h"
#include "foundation/ProgramMain.h"
#include "louvre/model/PriceList.h"
#include "louvre/program/LvxStart.h"
#include "platform/forms.h"
#include "platform/vberror.h"

namespace {

// The start-up through the shared start of the louvre family: the exit
// code of a re-pricing run, 1 when the program could not start.
int Start(const std::string& arguments, bool startedAsServer) {
  return lvx::Main(arguments, startedAsServer,
                   {.StartProgram = [] { return lvx::StartProgram() ? 0 : 1; },
                    .SetPriceFile = [](const std::string& path) { lvx::SetPriceFile(path); },
                    .UpdatePrices = [] { return lvx::UpdatePrices(); },
                    .Name = "LVXDIM"});
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "LVXDIM",
                         // The automation class comes with its own issue:
                         // until then a bus start or a registration is
                         // refused with a message rather than served.
                         .automationClass = []() -> automation::ClassDescription {
                           throw vb::Error(429, "LVXDIM has no automation class yet");
                         },
                         .install = lvx::InstallLouvreProgram,
                         .startAsServer = [] { Start("", /*startedAsServer=*/true); },
                         .start = [](const std::string& arguments) { return Start(arguments, false); },
                         .failedStartEnds = true,
                         .mainWindow = []() -> ui::Form* { return nullptr; }});
}
