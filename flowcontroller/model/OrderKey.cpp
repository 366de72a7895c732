/*
 * Builds the order code of the current controller and the octave spectrum behind its sound power
 * lines. BuildOrderKey joins type, size and option codes from ControllerSizeData and the option
 * globals, with a layout for each type family. OctaveLevelText either takes the duct spectrum as
 * computed elsewhere or forms a casing spectrum: for most types a relative shape from the table is
 * normalised and then raised to the radiated sound power. Both read shared state, so size and
 * options must be set before the call.
 */
#include "flowcontroller/model/OrderKey.h"

#include <array>

#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/InDuctSound.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/RadiatedSound.h"
#include "foundation/MATH.h"
#include "foundation/SPRACHEN.h"

namespace vcx {

namespace {

const char* const kNoSpectrum = "???";

// The relative casing spectra: XN2 by velocity and pressure difference
// (a to d), the round series with electronic drives by velocity (e, f).
struct RadiatedShapeRow {
  double a, b, c, d, e, f;
};
constexpr std::array<RadiatedShapeRow, 8> kRadiatedShape = {{
    {-6.410053, -1.641999, 16.297105, 10.042488, 3.1167, -5.5363},
    {3.68671, -4.728793, -2.640863, 15.034225, 3.3483, -10.643},
    {8.793986, -4.368009, -18.165357, 9.60153, 6.5411, -18.3474},
    {3.272465, -3.573813, -8.857665, 5.270996, 2.0808, -14.1482},
    {-5.326989, 1.258966, 11.691557, -10.344737, -3.3446, -5.4594},
    {-10.34105, 5.677024, 19.137638, -18.565406, -0.1256, -3.3031},
    {-21.964945, 18.553931, 50.527769, -56.661935, 3.6513, -12.1612},
    {-19.310758, 21.29881, 39.773137, -66.805533, 8.5214, -23.4005},
}};

std::string Flag(std::int16_t flag, const char* text) { return flag != 0 ? text : ""; }

// Shapes the spectrum to the casing's A-weighted sound power.
void ScaleToRadiated(double va, double dp, OctaveLevels& levels) {
  // Once the shape totals 0 dB(A), adding one figure to each band makes the A-weighted total
  // exactly that figure.
  NormaliseSpectrumA(levels);
  const double total = SoundPowerRadiated(va, dp);
  for (double& level : levels) level += total;
}

}  // namespace

std::string BuildOrderKey() {
  const ControllerSizeDataRecord& s = ControllerSizeData;
  const std::string b = std::to_string(s.B);
  const std::string drive = DriveShortText(s.Variant);
  std::string key = TypeDisplayCode(s.Type) + "-";
  switch (s.Type) {
    case kXT1:
    case kXTE1:
      // A missing option keeps its separator, so places do not move: with neither option the key
      // reads "XT1-160-A1---...", with both "XT1-160-A1-LD-DS-...".
      key += b + "-" + drive + (LipSeal != 0 ? "-LD-" : "--") + Flag(InsulationShell, "DS");
      break;
    case kXN2:
    case kXNE1:
      key += b + "-" + std::to_string(s.H) + "-" + drive + "-" + Flag(InsulationShell, "DS");
      break;
    case kXTL1:
      key += "01-";
      // No sleeve leaves the place empty, as in "XTL1-01--125-A1-...".
      if (SleeveKind == 2) key += "R";
      if (SleeveKind == 1) key += "S";
      key += "-" + b + "-" + drive;
      break;
    case kXPpro:
    case kXTpro:
      key += b + "-" + SensorCode(SensorIndex) + drive.substr(0, 1);
      // The second letter of an F drive follows an N: sensor "3S", a short text starting with C
      // and variant "FC" give "3SCNC".
      if (!s.Variant.empty() && s.Variant[0] == 'F') key += "N" + s.Variant.substr(1, 1);
      // Shell and motor cover share one place, and the shell wins when both are set.
      key += "-" + Flag(LipSeal, "LD") + "-" + (InsulationShell != 0 ? "DS" : Flag(MotorCover, "BD"));
      break;
    case kXTup:
      key += b + "-" + CommKindCode(CommKindIndex) + "-" + Flag(LipSeal, "LD") + "-" +
             (InsulationShell != 0 ? "DS" : Flag(MotorCover, "BD"));
      break;
    default:
      break;
  }
  key += "-...";
  switch (s.Silencer) {
    case kQLMV:
      key += "-QLM-V";
      break;
    case kQLMVL:
      key += "-QLM-V-L";
      break;
    case kQRW600:
      key += "-QRW600";
      break;
    case kQRW900:
      key += "-QRW900";
      break;
    default:
      break;
  }
  return key;
}

void OctaveLevelText(double va, double dp, bool inDuct, OctaveLevels& levels, std::string& caption) {
  // The logarithm needs a positive argument; a velocity or pressure of 0 or less counts as 1,
  // whose logarithm is 0.
  const double x = va > 0 ? Log10(va) : 0;
  const double y = dp > 0 ? Log10(dp) : 0;
  caption = kNoSpectrum;
  // Cleared first, so a type without a spectrum does not hand back the caller's old values.
  levels = {};
  if (inDuct) {
    caption = LngText("txtLWAin");
    SpectrumInDuct(va, dp, levels);
    // Leaves before the shell suffix is added, which belongs to casing captions only.
    return;
  }
  switch (ControllerSizeData.Type) {
    case kXN2:
      caption = LngText("txtLWAex");
      for (std::size_t i = 0; i < levels.size(); ++i) {
        const RadiatedShapeRow& r = kRadiatedShape[i];
        // Band 0 at va = 10 and dp = 100 has x = 1 and y = 2: 2 * (-6.410053 - 1.641999) +
        // 16.297105 + 10.042488 = 10.235 before scaling.
        levels[i] = (x * r.a + r.b) * y + x * r.c + r.d;
      }
      ScaleToRadiated(va, dp, levels);
      break;
    case kXTE1:
    case kXPpro:
    case kXTpro:
    case kXTup:
      caption = LngText("txtLWAex");
      for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = x * kRadiatedShape[i].e + kRadiatedShape[i].f;
      ScaleToRadiated(va, dp, levels);
      break;
    case kXNE1:
      caption = LngText("txtLWAex");
      // These functions deliver the final levels, so no scaling follows as it does for the table
      // shapes.
      if (InsulationShell != 0)
        RadiatedSpectrumXNE1Shell(va, dp, 1.204, levels);
      else
        RadiatedSpectrumXNE1(va, dp, 1.204, levels);
      break;
    default:
      break;
  }
  if (caption != kNoSpectrum && HasCasingRadiation())
    caption += LngText(InsulationShell != 0 ? "txtDS1" : "txtDS0");
}

}  // namespace vcx
