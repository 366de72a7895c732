// The silencer re-pricing of one stored position whose keys come from the
// input (one line each: BEST, Anzahl, Eingaben, KA, KH), with the sample
// price list. The run must not fall over nor take long (the length and
// height splits walk the stored dimensions); a position it reports as
// kept keeps both prices, and one it prices gets both, never a negative
// one.
#include <chrono>
#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"
#include "platform/os.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/modQLMPreis.h"

namespace {

const char* const kKeys[] = {"BEST", "Anzahl", "Eingaben", "KA", "KH"};

}  // namespace

int FuzzSnxRepricing(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietScope quiet;
  const std::string folder = fuzzing::SamplePriceListFolder("snx_reprice");
  os::SetAppForTesting(folder, "SNXDIM");
  const std::string path = folder + "/P.VYD";
  fuzzing::WriteBytes(path, fuzzing::PositionProject("SNXD000", kKeys, std::size(kKeys), data, size));

  gProjectFile = path;
  IniReload(path);
  snx::SetPriceFile(folder + "\\PLSAMPLE.DAT");
  std::vector<std::string> problems;
  const auto start = std::chrono::steady_clock::now();
  snx::RepriceSilencerPositions(problems);
  if (std::chrono::steady_clock::now() - start > std::chrono::seconds(2))
    fuzzing::Broken("one position took more than 2 s to re-price");
  fuzzing::CheckRepricedPosition(path, "SNXD000", problems);
  gProjectFile.clear();
  os::SetAppForTesting("", "");
  return 0;
}
