// fdx_calc_snapshot: the fire damper main window after a calculation, drawn
// with Qt's offscreen platform into a PNG, to look at the size matrix and
// the result rows: the demo project beside the executable (copied into a
// fresh folder, which also holds the settings), type 24 as the window
// chooses it, a volume flow, the Calculate button.
//
//   fdx_calc_snapshot out.png [flow]      (default 2000 m³/h)
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/model/DamperState.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/qt/qt_frontend.h"
#include "platform/vberror.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::cerr << "usage: fdx_calc_snapshot out.png [flow]\n";
    return 2;
  }
  const std::string out = fs::absolute(argv[1]).string();
  const std::string flow = argc > 2 ? argv[2] : "2000";
  const fs::path folder = fs::temp_directory_path() / ("fdx-calc-" + std::to_string(::getpid()));
  fs::create_directories(folder / "config");
  // The settings stay in the folder; the user's are neither read nor changed.
  ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int rc = 0;
  try {
    ui::qt::QtFrontEnd* qt = ui::qt::Create(argc, argv);
    if (!qt) throw std::runtime_error("Qt's offscreen platform could not start");
    ui::SetCurrent(qt);
    const fs::path project = folder / "DEMO.VYD";
    fs::copy_file(os::AppPath() + "/DEMO.VYD", project);
    // The program's files are named after FDXDIM, not after this tool.
    os::SetAppForTesting(os::AppPath(), "FDXDIM");
    InstallFireDamperProgram();
    Main("-vy " + project.string());
    FDX_DIM* main = ui::LoadedDefault<FDX_DIM>();
    if (!main) throw std::runtime_error("the main window did not open");
    FDX_DIM& w = *main;
    // The flow field's range, where the window does not fill it yet.
    if (w.State.InputMax[0] <= 0) w.State.InputMax[0] = DamperTypeData.MaxFlow > 0 ? DamperTypeData.MaxFlow : 99999;
    w.SSTab1.SetTab(2);
    w.Text1[0].SetText(flow);
    w.cmdCALC.Click();
    qt->Sync();
    std::cout << w.FGErgebnis.Rows() - w.FGErgebnis.FixedRows() << " result rows\n";
    if (!qt->WriteSnapshot(w, out)) throw std::runtime_error("cannot write " + out);
    ui::SetCurrent(nullptr);
  } catch (const std::exception& e) {
    std::cerr << "fdx_calc_snapshot: " << e.what() << "\n";
    rc = 1;
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  std::cout.flush();
  std::_Exit(rc);
}
