// The re-pricing of one stored position whose keys come from the input
// (one line each: TYP, BEST, STUT, Size, Anzahl, Eingaben, Version), with
// the sample price list. The run must not fall over; a position it
// reports as kept keeps both prices, and one it prices gets both.
#include <filesystem>
#include <string>
#include <vector>

#include "airoutlet/core/UpdatePrices.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"
#include "platform/os.h"

namespace {

const char* const kKeys[] = {"Typ", "BEST", "STUT", "Size", "Anzahl", "Eingaben", "Version"};

// The program folder with the sample price list, made once.
const std::string& ProgramFolder() {
  static const std::string folder = [] {
    const std::string f = fuzzing::ScratchFolder() + "/reprice";
    std::filesystem::create_directories(f);
    std::filesystem::copy_file(SUITE_DATA_DIR "/PLSAMPLE.DAT", f + "/PLSAMPLE.DAT",
                               std::filesystem::copy_options::overwrite_existing);
    return f;
  }();
  return folder;
}

}  // namespace

int FuzzRepricing(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietScope quiet;
  const std::string folder = ProgramFolder();
  os::SetAppForTesting(folder, "ARX_DIM");
  // A value holds no line end: a CR in it would start another line of the
  // file (the harness's text, not the stored position, would change).
  std::vector<std::string> lines = fuzzing::Lines(data, size);
  for (std::string& l : lines) std::erase(l, '\r');
  std::string project = "[ABOUT]\r\nPRFILE=PLSAMPLE.DAT\r\n[ARX000]\r\n";
  for (std::size_t i = 0; i < std::size(kKeys) && i < lines.size(); ++i)
    project += std::string(kKeys[i]) + "=" + lines[i] + "\r\n";
  project += "Preis=11.11\r\nPrei1=22.22\r\n";
  const std::string path = folder + "/P.VYD";
  fuzzing::WriteBytes(path, project);

  OutletOptions = {};
  gProjectFile = path;
  IniReload(path);
  SetPriceFile();
  std::vector<std::string> problems;
  const std::vector<std::string> unpriced = RepricePositions(&problems);
  IniEngine disk;
  const std::string total = disk.IniGetValue("ARX000", "Preis", "?", 0, path);
  const std::string unit = disk.IniGetValue("ARX000", "Prei1", "?", 0, path);
  const bool kept = !problems.empty() && problems.back().find("prices kept") != std::string::npos;
  if (kept && (total != "11.11" || unit != "22.22")) fuzzing::Broken("a position reported as kept was changed");
  if (total.empty() != unit.empty()) fuzzing::Broken("one price written without the other");
  if (unpriced.empty() && (total.empty() || total[0] == '-' || unit[0] == '-'))
    fuzzing::Broken("a position priced without a sound price: " + total + " / " + unit);
  gProjectFile.clear();
  os::SetAppForTesting("", "");
  return 0;
}
