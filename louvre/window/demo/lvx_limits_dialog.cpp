// lvx_limits_dialog: the louvre program's design limits dialog on its
// own, with the German texts beside the executable and the user's limits
// from a settings file, to look at it (or take its snapshot with formsnap)
// before the main window that opens it is there.
//
//   lvx_limits_dialog [settings file]     (default LVXDIM.INI in the
//                                          current folder)
#include <iostream>
#include <string>

#include "louvre/window/EINSTELL.h"
#include "louvre/model/DesignLimits.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vberror.h"

int main(int argc, char** argv) {
  ui::StartFrontEnd(argc, argv);
  SetCurrentProgram(SuiteProgram::Louvre);
  try {
    SetLanguage("de", os::AppPath() + "/LVXDIM.LNG");
    gProgramIni = argc > 1 ? argv[1] : "LVXDIM.INI";
    lvx::EinstellungenLaden();
    ui::Default<lvx::EINSTELL>().Show(ui::vbModal);
  } catch (const vb::Error& e) {
    std::cerr << "lvx_limits_dialog: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
