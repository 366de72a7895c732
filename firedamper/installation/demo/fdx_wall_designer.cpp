// fdx_wall_designer: the wall designer on its own, with the German texts
// beside the executable, for a damper of type 20 in installation variant
// 21, to look at it (or take its snapshot with formsnap) without the main
// window that opens it.
//
//   fdx_wall_designer [--no-notice] [settings file]
//       --no-notice   the user has switched the designer's notice off
//       settings file default FDXDIM.INI in the current folder
#include <iostream>
#include <string>

#include "firedamper/installation/frmWand.h"
#include "firedamper/model/DamperState.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vberror.h"

int main(int argc, char** argv) {
  ui::StartFrontEnd(argc, argv);
  SetCurrentProgram(SuiteProgram::FireDamper);
  bool noNotice = false;
  gProgramIni = "FDXDIM.INI";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--no-notice")
      noNotice = true;
    else
      gProgramIni = a;
  }
  try {
    SetLanguage("de", os::AppPath() + "/FDXDIM.LNG");
    if (noNotice) IniPutValue(GetUser(), "ShowLWand", "FALSE", gProgramIni);
    DamperTypeData.TypeIndex = 20;
    DamperTypeData.LengthIndex = -1;
    DamperSelection.Einbau = 2;
    DamperSelection.EBvar = 21;
    ui::Default<frmWand>().Show(ui::vbModal);
  } catch (const vb::Error& e) {
    std::cerr << "fdx_wall_designer: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
