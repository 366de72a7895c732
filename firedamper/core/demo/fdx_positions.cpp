// fdx_positions: works the fire damper positions of a project through the
// windows of FDXDIM, without a person and without a display.
//
//   fdx_positions demo <project>
//       gives the demo project's fire damper position (the first damper
//       position of the list, FDXD000) its position text, as a person
//       writes it: the position list's tab, the damper's row chosen, the
//       text button, the text typed into the text window, OK. Exit 1 when
//       the project has no such position or the text was not written.
#include <iostream>
#include <stdexcept>
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "foundation/MainJob.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/vberror.h"

namespace {

constexpr const char* kDamperSection = "FDXD000";
constexpr const char* kDamperText =
    "Brandschutzklappe in der Flurwand vor Büro 1.01, Einbau im Deckenhohlraum\r\n"
    "Revisionsöffnung in der Unterdecke bauseits";

int Demo(FDX_DIM& w, JobPerson& person) {
  if (IniGetValue(kDamperSection, "Position", "", 0, gProjectFile).empty()) {
    std::cerr << "fdx_positions: the project has no position " << kDamperSection << "\n";
    return 1;
  }
  person.positionText = kDamperText;
  ui::user::ClickTab(w.SSTab2, 1);
  const int column = ProgramLayout().sectionColumn;
  for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
    if (w.FGPoslist.TextMatrix(r, column) == kDamperSection)
      ui::user::ClickCell(w.FGPoslist, r, w.FGPoslist.FixedCols());
  if (w.FGPoslist.Row() < w.FGPoslist.FixedRows() ||
      w.FGPoslist.TextMatrix(w.FGPoslist.Row(), column) != kDamperSection) {
    std::cerr << "fdx_positions: the position list has no row of " << kDamperSection << "\n";
    return 1;
  }
  ui::user::Click(w.cmdText);
  if (!person.textWritten || !person.boxes.empty() ||
      IniGetSection(std::string(kDamperSection) + "T1", gProjectFile).empty()) {
    std::cerr << "fdx_positions: the text window did not write the text of " << kDamperSection << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode != "demo") {
    std::cerr << "usage: fdx_positions demo <project>\n";
    return 2;
  }
  ::setenv("VTM_FRONTEND", "headless", 1);
  ui::StartFrontEnd(argc, argv);
  // The demo's person at the windows; the console front end is back
  // before the person goes.
  JobPerson person(nullptr);
  struct ConsoleBack {
    ~ConsoleBack() { ui::SetCurrent(nullptr); }
  } consoleBack;
  ui::SetCurrent(&person);
  InstallFireDamperProgram();
  try {
    if (Main(std::string("-vy ") + argv[2]) != 0) return 1;
    FDX_DIM* w = ui::LoadedDefault<FDX_DIM>();
    if (!w) return 1;
    return Demo(*w, person);
  } catch (const vb::Error& e) {
    std::cerr << "fdx_positions: " << e.what() << "\n";
    return 1;
  } catch (const std::logic_error& e) {
    // A control a person could not have used.
    std::cerr << "fdx_positions: " << e.what() << "\n";
    return 1;
  }
}
