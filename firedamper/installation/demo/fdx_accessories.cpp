// fdx_accessories: the accessories dialog of the fire damper program on a
// project, to look at it (or take its snapshot with formsnap), and a
// headless store of accessory positions, for the test of several programs
// storing into one project file at once.
//
//   fdx_accessories show <project> [type]
//       opens the main window on the project, chooses the type (default
//       24) and shows the dialog modally.
//   fdx_accessories store <project> <number prefix> <count>
//       stores <count> positions of the dialog's first row, numbered
//       <prefix>.001, <prefix>.002, ...; exit 1 when one was not stored.
#include <cstdio>
#include <iostream>
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/installation/frmZUBEH.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vberror.h"

namespace {

bool ChooseType(FDX_DIM& w, int type) {
  for (int g = 0; g < w.cmbGruppe.ListCount(); ++g) {
    w.cmbGruppe.SetListIndex(g);
    for (int s = 0; s < w.cmbEinbau.ListCount(); ++s) {
      w.cmbEinbau.SetListIndex(s);
      for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
        if (w.cmbTypen.ItemData(i) == type) {
          w.cmbTypen.SetListIndex(i);
          return true;
        }
    }
  }
  return false;
}

int Store(fdx::frmZUBEH& z, const std::string& prefix, int count) {
  int row = -1;
  for (int k = 0; k <= 93 && row < 0; ++k) row = z.RowOfKind[static_cast<size_t>(k)];
  if (row < 0) {
    std::cerr << "fdx_accessories: no accessory for the damper\n";
    return 1;
  }
  int failed = 0;
  for (int i = 1; i <= count; ++i) {
    char number[32];
    std::snprintf(number, sizeof number, "%s.%03d", prefix.c_str(), i);
    z.txtANZ[row].SetText("1");
    z.lblPreis[row].SetCaption("10,00");
    z.txtANZ_Change(row);
    z.txtPos.SetText(number);
    z.cmdSave[row].Click();
    if (IniFindSectionByValue(1, "Position", std::string(number) + "^N", gProjectFile).empty()) ++failed;
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode != "show" && !(mode == "store" && argc > 4)) {
    std::cerr << "usage: fdx_accessories show <project> [type] | store <project> <prefix> <count>\n";
    return 2;
  }
  if (mode == "store") ::setenv("VTM_FRONTEND", "headless", 1);
  ui::StartFrontEnd(argc, argv);
  InstallFireDamperProgram();
  try {
    Main(std::string("-vy ") + argv[2]);
    FDX_DIM* w = ui::LoadedDefault<FDX_DIM>();
    if (!w) return 1;
    const int type = mode == "show" && argc > 3 ? std::stoi(argv[3]) : 24;
    // The program's texts (this program has no language file of its own).
    SetLanguage("de", os::AppPath() + "/FDXDIM.LNG");
    if (!ChooseType(*w, type)) std::cerr << "fdx_accessories: type " << type << " not offered\n";
    if (mode == "show") {
      ui::Default<fdx::frmZUBEH>().Show(ui::vbModal);
      return 0;
    }
    fdx::frmZUBEH& z = ui::Default<fdx::frmZUBEH>();
    z.Form_Activate();
    return Store(z, argv[3], std::stoi(argv[4]));
  } catch (const vb::Error& e) {
    std::cerr << "fdx_accessories: " << e.what() << "\n";
    return 1;
  }
}
