// The volume flow controller re-pricing of one stored position whose keys
// come from the input (one line each: BEST, Anzahl, Eingaben, Bm, Hm, Lm,
// Einga2), with the sample price list. The run must not fall over; a
// position it reports as kept keeps both prices, one it prices gets both,
// never a negative one, and a position whose stored fields are not as the
// store writes them is never priced.
#include <filesystem>
#include <string>
#include <vector>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/VCX_START.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"
#include "platform/os.h"

namespace {

const char* const kKeys[] = {"BEST", "Anzahl", "Eingaben", "Bm", "Hm", "Lm", "Einga2"};

}  // namespace

int FuzzVcxRepricing(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietScope quiet;
  const std::string folder = fuzzing::SamplePriceListFolder("vcx_reprice");
  static const bool language = [&] {
    std::filesystem::copy_file(SUITE_DATA_DIR "/VCXDIM.LNG", folder + "/VCXDIM.LNG",
                               std::filesystem::copy_options::overwrite_existing);
    return true;
  }();
  static_cast<void>(language);
  os::SetAppForTesting(folder, "VCXDIM");
  SetLanguage("de", folder + "\\VCXDIM.LNG");
  const std::string path = folder + "/P.VYD";
  fuzzing::WriteBytes(path, fuzzing::PositionProject("VCX000", kKeys, std::size(kKeys), data, size));

  gProjectFile = path;
  IniReload(path);
  vcx::SetPriceFile(folder + "\\PLSAMPLE.DAT");
  std::vector<std::string> problems;
  vcx::RepriceControllerPositions(problems);
  fuzzing::CheckRepricedPosition(path, "VCX000", problems);
  // Fields the store never writes are damage: such a position is not
  // priced (as another controller, or at 0).
  fuzzing::PricedSoundly(path, "VCX000", problems);
  gProjectFile.clear();
  vcx::ResetControllerState();
  os::SetAppForTesting("", "");
  return 0;
}
