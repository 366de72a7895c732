// lvx_positions: stores louvre positions into a project through the store
// window of LVXDIM, without a person and without a display.
//
//   lvx_positions store <project> <number prefix> <count>
//       calculates a louvre of the first type for 2000 m3/h and stores the
//       first result row <count> times, kind N, numbered <prefix>.001,
//       <prefix>.002, ...; exit 1 when one was not stored. Two of these at
//       once on one project are the test of two programs storing into one
//       project file at the same time.
//   lvx_positions show <project>
//       opens the main window on the project with that result row chosen
//       and the store window over it, to look at (or take its snapshot
//       with formsnap).
//   lvx_positions demo <project>
//       stores the demo project's two louvre positions under the next free
//       numbers, as a person does through the windows: a single louvre
//       damper QYK (1200 m3/h, 100 Pa at most) and one module of a louvre
//       wall (20000 m3/h over an opening of 3000 x 1500 mm, taken over from
//       the wall page as 2 x 1 modules), the wall module with a position
//       text written through the text window.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/frmText.h"
#include "foundation/modIniIO.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vberror.h"

namespace {

bool Calculate(lvx::LVX_DIM& w) {
  w.SSTab1.SetTab(2);
  w.Text1[0].SetText("2000");
  w.cmdCALC_Click();
  if (w.FGErgebnis.Rows() <= 2) return false;
  w.FGErgebnis.SetRow(2);
  w.FGErgebnis_SelChange();
  return true;
}

bool StoreShown(const std::string& number) {
  lvx::TOPOSLIS& s = ui::Default<lvx::TOPOSLIS>();
  ui::Load(s);
  s.Form_Activate();
  s.txtPos.SetText(number);
  s.txtANZ.SetText("1");
  s.cmdNorm.Click();
  return !IniFindSectionByValue(1, "Position", number + "^N", gProjectFile).empty();
}

// Stores the chosen result row under the number the main window proposes;
// the section name, "" when it was not stored.
std::string StoreProposed(lvx::LVX_DIM& w) {
  const std::string number = w.Text1[8].Text();
  lvx::TOPOSLIS& s = ui::Default<lvx::TOPOSLIS>();
  ui::Load(s);
  s.Form_Activate();
  s.cmdNorm.Click();
  return IniFindSectionByValue(1, "Position", number + "^N", gProjectFile);
}

// The first result row of the calculation chosen, as a click on it does.
bool ChooseFirstRow(lvx::LVX_DIM& w) {
  if (w.FGErgebnis.Rows() <= 2) return false;
  w.FGErgebnis.SetRow(2);
  w.FGErgebnis_SelChange();
  return true;
}

int Demo(lvx::LVX_DIM& w) {
  // The damper: group 1, the first damper type (QYK) with its standard
  // actuator, the flow and the largest pressure drop.
  w.optDimGrp[1].SetValue(true);
  w.cmbJALTyp.SetListIndex(0);
  w.SSTab1.SetTab(2);
  w.Text1[0].SetText("1200");
  w.Text1[1].SetText("100");
  w.cmdCALC_Click();
  if (!ChooseFirstRow(w) || StoreProposed(w).empty()) {
    std::cerr << "lvx_positions: the damper was not stored\n";
    return 1;
  }
  // The wall: group 0, louvre W, the opening divided on the wall page and
  // one module taken over and calculated.
  w.Text1[1].SetText("");
  w.optDimGrp[0].SetValue(true);
  w.cmbWSGTyp.SetListIndex(0);
  w.SSTab1.SetTab(1);
  w.txtGesVol.SetText("20000");
  w.txtWidth.SetText("3000");
  w.txtHeight.SetText("1500");
  w.cmdCALC1_Click();
  if (!w.IstWandAuslegung() || !ChooseFirstRow(w)) {
    std::cerr << "lvx_positions: the wall module was not calculated\n";
    return 1;
  }
  const std::string wall = StoreProposed(w);
  if (wall.empty()) {
    std::cerr << "lvx_positions: the wall module was not stored\n";
    return 1;
  }
  // Its text, through the text window on its row of the position list.
  w.SSTab2.SetTab(1);
  for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
    if (w.FGPoslist.TextMatrix(r, 15) == wall) w.FGPoslist.SetRow(r);
  if (w.FGPoslist.TextMatrix(w.FGPoslist.Row(), 15) != wall) return 1;
  frmText& text = ui::Default<frmText>();
  ui::Load(text);
  text.Text1.SetText("Wetterschutzgitterwand in der Außenwand der Technikzentrale\r\n"
                     "2 Module nebeneinander, Farbe nach Wahl des Architekten");
  text.cmdOK.Click();
  return IniGetSection(wall + "T1", gProjectFile).empty() ? 1 : 0;
}

int Store(lvx::LVX_DIM& w, const std::string& prefix, int count) {
  if (!Calculate(w)) {
    std::cerr << "lvx_positions: no result row\n";
    return 1;
  }
  int failed = 0;
  for (int i = 1; i <= count; ++i) {
    char number[32];
    std::snprintf(number, sizeof number, "%s.%03d", prefix.c_str(), i);
    bool stored = false;
    // A numbering another program moved meanwhile refuses a store: the
    // person tries again.
    for (int attempt = 0; attempt < 5 && !stored; ++attempt) stored = StoreShown(number);
    if (!stored) {
      std::cerr << "lvx_positions: " << number << " not stored\n";
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (!(mode == "show" || mode == "demo" || (mode == "store" && argc > 4))) {
    std::cerr << "usage: lvx_positions store <project> <prefix> <count> | demo <project> | show <project>\n";
    return 2;
  }
  if (mode != "show") ::setenv("VTM_FRONTEND", "headless", 1);
  ui::StartFrontEnd(argc, argv);
  lvx::InstallLouvreWindows();
  try {
    if (lvx::LvxMain(std::string("-vy ") + argv[2]) != 0) return 1;
    lvx::LVX_DIM* w = ui::LoadedDefault<lvx::LVX_DIM>();
    if (!w) return 1;
    if (mode == "show") {
      if (!Calculate(*w)) return 1;
      w->SSTab2.SetTab(0);
      w->cmdToPos_Click();
      return 0;
    }
    if (mode == "demo") return Demo(*w);
    return Store(*w, argv[3], std::atoi(argv[4]));
  } catch (const vb::Error& e) {
    std::cerr << "lvx_positions: " << e.what() << "\n";
    return 1;
  }
}
