#include "firedamper/model/InstallSound.h"

#include "firedamper/model/DamperState.h"
#include "firedamper/model/FlowPressure.h"
#include "foundation/MATH.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbarith.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "foundation/SharedHelpers.h"

namespace {

using SoundDataSet = SoundDataCoefficients;

// Measured lines of the installations: slopes, then intercepts, 63 Hz to 8 kHz.
constexpr SoundDataSet kDuct = {
    {{-13.1584894274062, -11.9353988000935, -3.27114398331912, 2.06129486491769, 1.57310872949024, 9.41403534094948, 16.8753757913119, 10.2837539867882}},
    {{16.8583808627424, 16.585565167252, 3.63380393482939, -5.0589631262413, -7.47405343255644, -17.3169123989712, -30.1440098075729, -31.2252241944724}},
};
constexpr SoundDataSet kExhaustGrille = {
    {{-8.694102, -11.505523, -4.612431, -2.659961, -0.074081, 6.455469, 9.090542, 3.397862}},
    {{11.812756, 4.770314, 2.353352, -1.146308, -5.452459, -11.596118, -20.913838, -21.773466}},
};
constexpr SoundDataSet kExhaustFree = {
    {{-8.92012, -11.494171, -3.763132, 0.37102, 1.570066, 4.227363, 2.976991, -2.505942}},
    {{13.1252, 6.912426, 2.005083, -3.476468, -6.360675, -10.274291, -16.890706, -17.4303}},
};
constexpr SoundDataSet kSupplyGrille = {
    {{0.795453, -4.449658, -5.557028, -6.501497, 1.829754, 10.158704, 13.708431, 14.138387}},
    {{6.452449, 0.966124, 1.86933, 2.551834, -6.379333, -15.688983, -24.262399, -28.530232}},
};
constexpr SoundDataSet kSupplyFree = {
    {{-1.349594, -2.452541, 3.114941, 0.747657, -0.495335, 3.455526, -0.191789, 10.109247}},
    {{11.278703, 1.63015, -2.38143, -2.946789, -5.250828, -11.569847, -14.846169, -24.72217}},
};
constexpr SoundDataSet kQA90KOpen = {
    {{-30.20482646, -11.99591279, -9.688181634, -10.06417724, -1.041492231, 9.791725958, 17.54791174, -4.27193482}},
    {{31.97091153, 13.15975605, 8.404759499, 4.200208562, -4.011789042, -21.14395796, -32.40629359, -16.80624951}},
};
constexpr SoundDataSet kQA90KDuct = {
    {{-18.72701943, -10.06065241, -2.099540531, -0.027282892, 6.45404262, 15.28472579, 28.83128698, 15.36774784}},
    {{21.95329221, 14.02701923, 3.143781697, -3.101987487, -13.22509145, -26.0411084, -44.26507324, -39.5442968}},
};
constexpr SoundDataSet kQB92Duct = {
    {{-19.1582, -7.0192, -5.0209, 1.2477, 3.4912, 13.5965, 27.4306, 20.5253}},
    {{26.5478, 11.1709, 7.565, -3.718, -10.6292, -25.8469, -44.8718, -46.1674}},
};

}  // namespace

void InstallVariantTexts(SoundDataCoefficients& coefficients, std::string& text) {
  const auto& sel = DamperSelection;
  coefficients = {};
  const bool installed = sel.Einbau != 0;
  const bool oneSideOpen = ((sel.AnschlussBySide[0] != 0) != (sel.AnschlussBySide[1] != 0)) && installed;
  const bool grille = sel.AnbauBySide[0] == 1 || sel.AnbauBySide[1] == 1;
  if (oneSideOpen && sel.AirDirection == 1) {
    coefficients = grille ? kExhaustGrille : kExhaustFree;
    text = LngText(grille ? "txtEBAbSG" : "txtEBAbFr");
  } else if (oneSideOpen) {
    coefficients = grille ? kSupplyGrille : kSupplyFree;
    text = LngText(grille ? "txtEBZuSG" : "txtEBZuFr");
  } else if (sel.AnbauBySide[0] == 1 && installed) {
    // A grille on a damper with ducts on both sides: not measured.
    text = LngText("txtEBQA91Ue") + " fehlen noch!";
  } else {
    coefficients = kDuct;
    text = LngText("txtEBKan");
  }
}

void InstallVariantSound(double va, OctaveSpectrum& spectrum, std::string& text) {
  SoundDataCoefficients c;
  switch (DamperTypeData.TypeIndex) {
    case 20: case 23: case 24: case 26: case 27: InstallVariantTexts(c, text); break;
    case 21:
      if (DamperSelection.AnschlussBySide[1] == 0 && DamperSelection.Einbau != 0) {
        c = kQA90KOpen;
        text = LngText("txtEBAbSG");
      } else {
        c = kQA90KDuct;
        text = LngText("txtEBKan");
      }
      break;
    case 25:
      c = kQB92Duct;
      text = LngText("txtEBKan");
      break;
    case 30:
      text = LngText("txtEBKan");
      OctaveBandLevels(va, spectrum);
      return;
    default: text = "???"; break;
  }
  const double lg = va > 0 ? Log10(va) : 0;
  OctaveSpectrum raw{};
  for (std::size_t k = 0; k < 8; ++k) raw[k] = c.slope[k] * lg + c.intercept[k];
  std::int32_t flow = vb::CLng(FlowFromVa(va));
  const double lwa = SoundPower(flow);
  SpectrumAtLevel(raw, lwa, spectrum);
}

void RelativeSpectrum(std::span<double> levels) {
  if (levels.empty()) return;
  const double s = levels[0] >= 0 ? 1 : 0;
  double sum = 0;
  for (std::size_t k = 0; k < levels.size(); ++k)
    sum += vb::Pow(10, (levels[k] + s * AWeighting(static_cast<std::int16_t>(k))) * 0.1);
  const double total = 10 * Log10(sum);
  for (std::size_t k = 0; k < levels.size(); ++k)
    levels[k] = levels[k] - total + (s - 1) * AWeighting(static_cast<std::int16_t>(k));
}

void SpectrumAtLevel(std::span<double> levels, double level, OctaveSpectrum& spectrum) {
  RelativeSpectrum(levels);
  if (levels.size() < spectrum.size()) vb::Raise(vb::errSubscript);
  for (std::size_t i = 0; i < 8; ++i) spectrum[i] = levels[i] + level;
}
