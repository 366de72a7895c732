// fdx_limits_dialog: the fire damper program's limit settings dialog on its
// own, with the German texts beside the executable and the user's limits
// from a settings file, to look at it (or take its snapshot with formsnap)
// before the main window that opens it is there.
//
//   fdx_limits_dialog [settings file]     (default FDXDIM.INI in the
//                                          current folder)
#include <iostream>
#include <string>

#include "firedamper/core/EINSTELL.h"
#include "firedamper/core/SETTINGS.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vberror.h"

int main(int argc, char** argv) {
  ui::StartFrontEnd(argc, argv);
  SetCurrentProgram(SuiteProgram::FireDamper);
  try {
    SetLanguage("de", os::AppPath() + "/FDXDIM.LNG");
    gProgramIni = argc > 1 ? argv[1] : "FDXDIM.INI";
    fdx::EinstellungenLaden();
    ui::Default<fdx::EINSTELL>().Show(ui::vbModal);
  } catch (const vb::Error& e) {
    std::cerr << "fdx_limits_dialog: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
