// The louvre re-pricing of one stored position whose keys come from the
// input (one line each: BEST, Anzahl, Eingaben, Bm, Hm), with the sample
// price list. The run must not fall over; a position it reports as kept
// keeps both prices, one it prices gets both, never a negative one.
#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/PriceList.h"
#include "louvre/program/LvxStart.h"
#include "platform/os.h"

namespace {

const char* const kKeys[] = {"BEST", "Anzahl", "Eingaben", "Bm", "Hm"};

}  // namespace

int FuzzLvxRepricing(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietScope quiet;
  const std::string folder = fuzzing::SamplePriceListFolder("lvx_reprice");
  os::SetAppForTesting(folder, "LVXDIM");
  const std::string path = folder + "/P.VYD";
  fuzzing::WriteBytes(path, fuzzing::PositionProject("LVX000", kKeys, std::size(kKeys), data, size));

  gProjectFile = path;
  IniReload(path);
  lvx::SetPriceFile(folder + "\\PLSAMPLE.DAT");
  std::vector<std::string> problems;
  lvx::RepriceLouvrePositions(problems);
  fuzzing::CheckRepricedPosition(path, "LVX000", problems);
  // A selection the window never stores, or one of which no part counts,
  // is not priced (at 0 or as another product).
  fuzzing::PricedSoundly(path, "LVX000", problems);
  gProjectFile.clear();
  lvx::ResetLouvreSelection();
  os::SetAppForTesting("", "");
  return 0;
}
