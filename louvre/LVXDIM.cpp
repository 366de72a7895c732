// LVXDIM: the weather louvre and louvre damper dimensioning program.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/ProgramMain.h"
#include "foundation/StoreClient.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/clsInterOp.h"
#include "platform/forms.h"

int main(int argc, char** argv) {
  const int code = RunProgramMain(argc, argv,
                                  {.name = "LVXDIM",
                                   .automationClass = lvx::clsInterOpDescription,
                                   .install = lvx::InstallLouvreWindows,
                                   .startAsServer = [] { lvx::LvxMain("", /*startedAsServer=*/true); },
                                   .start = [](const std::string& arguments) { return lvx::LvxMain(arguments); },
                                   .failedStartEnds = true,
                                   .mainWindow = []() -> ui::Form* { return lvx::LoadedMainWindow(); }});
  // The client released the class: the program ends here, its windows as
  // they are, without their unload steps and without tearing them down.
  if (interop::EndedAtOnce()) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}
