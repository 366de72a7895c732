// The fire damper re-pricing of one stored position whose keys come from
// the input (one line each: Typ, BEST, Anzahl, Eingaben, Einga2, Bm, Hm,
// Lm), with the sample price list. The run must not fall over; a position
// it reports as kept keeps both prices, and one it prices gets both, never
// a negative one.
#include <string>
#include <vector>

#include "firedamper/core/FDX_Reprice.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"
#include "platform/os.h"

namespace {

const char* const kKeys[] = {"Typ", "BEST", "Anzahl", "Eingaben", "Einga2", "Bm", "Hm", "Lm"};

}  // namespace

int FuzzFdxRepricing(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietScope quiet;
  const std::string folder = fuzzing::SamplePriceListFolder("fdx_reprice");
  os::SetAppForTesting(folder, "FDXDIM");
  const std::string path = folder + "/P.VYD";
  fuzzing::WriteBytes(path, fuzzing::PositionProject("FDXD000", kKeys, std::size(kKeys), data, size));

  gProjectFile = path;
  IniReload(path);
  fdx::SetPriceFile(folder + "\\PLSAMPLE.DAT");
  std::vector<std::string> problems;
  RepriceFdxPositions(problems);
  fuzzing::CheckRepricedPosition(path, "FDXD000", problems);
  gProjectFile.clear();
  os::SetAppForTesting("", "");
  return 0;
}
