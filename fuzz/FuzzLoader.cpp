// The position loader on one stored position whose keys come from the
// input (one line each: Version, TYP, Eingaben, Anzahl, Position,
// RaumName, Preis, SORT): the main window fills its position list with it
// and loads it through the list, as a double click does. Whatever the stored text, no error may escape the
// loader and nothing may crash.
#include <filesystem>
#include <string>
#include <vector>

#include "airoutlet/core/Start.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxProgram.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"
#include "platform/forms.h"
#include "platform/os.h"

namespace {

const char* const kKeys[] = {"Version", "TYP", "Eingaben", "Anzahl", "Position", "RaumName", "Preis", "SORT"};

// The program folder: the shipped language file and price list, a
// settings folder of its own.
const std::string& ProgramFolder() {
  static const std::string folder = [] {
    namespace fs = std::filesystem;
    const std::string f = fuzzing::ScratchFolder() + "/loader";
    fs::create_directories(f + "/settings");
    for (const char* name : {"ARX_DIM.LNG", "PLSAMPLE.DAT", "VTM_DIM.LNG"})
      fs::copy_file(std::string(SUITE_DATA_DIR) + "/" + name, f + "/" + name, fs::copy_options::overwrite_existing);
    fuzzing::WriteBytes(f + "/VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + f + "/settings\\\r\n");
    return f;
  }();
  return folder;
}

}  // namespace

int FuzzPositionLoader(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietScope quiet;
  const std::string folder = ProgramFolder();
  os::SetAppForTesting(folder, "ARX_DIM");
  // A value holds no line end: a CR in it would start another line of the
  // file (the harness's text, not the stored position, would change).
  std::vector<std::string> lines = fuzzing::Lines(data, size);
  for (std::string& l : lines) std::erase(l, '\r');
  std::string project =
      "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nSortTyp=GAEB\r\nINCPOS=0.001\r\nLastPos=01.001\r\n[ARX000]\r\n";
  for (std::size_t i = 0; i < std::size(kKeys) && i < lines.size(); ++i)
    project += std::string(kKeys[i]) + "=" + lines[i] + "\r\n";
  if (lines.size() < std::size(kKeys)) project += "SORT=0\r\n";
  project += "BEST=XBQ0-K1-400-ST\r\n";
  const std::string path = folder + "/P.VYD";
  fuzzing::WriteBytes(path, project);
  IniReload(path);

  OutletOptions = {};
  InstallAirOutletProgram();
  LastPosNr.clear();
  NextPosNr.clear();
  Main("-vy " + path);
  ARX* w = ui::LoadedDefault<ARX>();
  if (!w) fuzzing::Broken("no main window");
  for (int r = w->FGPosList.FixedRows(); r < w->FGPosList.Rows(); ++r) {
    if (w->FGPosList.TextMatrix(r, 29) != "ARX000") continue;
    w->FGPosList.SetRow(r);
    w->FGPosList_DblClick();  // an error escaping here is a finding
  }
  ui::Unload(*w);
  ui::ResetForms();
  gProjectFile.clear();
  os::SetAppForTesting("", "");
  return 0;
}
