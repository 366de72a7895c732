/*
 * Writes a request as one line of comma-closed fields in a fixed order, with list selections
 * packed into bit masks. Colours and the lip seal go in as placeholders, which ResolvePlaceholders
 * later swaps for numbers.
 */
#include "airoutlet/core/InputsString.h"

#include <cstdlib>

#include "platform/vbstring.h"

// Entry i counts 2 to the power i: first and third selected give 1 + 4 = "5", an empty list gives
// "0".
std::string ListMask(const std::vector<bool>& selected) {
  // The mask is summed as a double, as the stored strings were written;
  // entries past 52 bits could not be told apart anyway.
  double mask = 0;
  double bit = 1;
  for (bool s : selected) {
    if (s) mask += bit;
    bit *= 2;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", mask);
  return buf;
}

std::string BuildEingaben(const InputsSnapshot& s) {
  std::string e;
  auto field = [&e](const std::string& v) { e += v + ","; };
  field(std::to_string(s.shapeFilter));
  field(std::to_string(s.installation));
  // The sign is put on as text, so snapping still shows at index 0, as "-0".
  field((s.gridSnapping ? "-" : "") + std::to_string(s.gridIndex));
  field(kPhFrontColour);
  field(s.supply ? "ZU" : "AB");
  std::string parts;
  auto part = [&parts](const std::string& v) { parts += v + "*"; };
  part(std::to_string(s.damper));
  part(std::string(kPhLipSeal) + std::to_string(s.lipSeal));
  part(kPhFrontRal);
  part(kPhBoxColour);
  part(kPhBoxRal);
  part(std::to_string(s.neckChoice));
  // Other neck choices leave this part empty, but its closing asterisk is still written.
  part(s.neckChoice == 2 ? s.neckDiameter : s.neckChoice == 3 ? s.ceilingHeight : std::string());
  field(parts);
  field(s.damperOpen ? "OP" : "CL");
  field(ListMask(s.types));
  field(ListMask(s.variants));
  field(ListMask(s.sizes));
  // Missing entries become empty fields, so the later ones keep their places.
  for (size_t i = 0; i < 10; ++i) field(i < s.room.size() ? s.room[i] : std::string());
  for (size_t i = 0; i < 14; ++i) field(i < s.outlet.size() ? s.outlet[i] : std::string());
  // The first bit is inverted: symm 0 with singleRow and filter at 1 gives 1 + 2 + 4 = 7.
  field(std::to_string((s.symm == 0 ? 1 : 0) + 2 * s.singleRow + 4 * s.filter));
  return e;
}

// The front colour becomes two numbers: frontKind 2 with whiteBlades -1 gives "2*1", the sign
// being dropped.
std::string ResolvePlaceholders(const std::string& eingaben, std::int32_t frontKind,
                                std::int16_t whiteBlades, std::int32_t frontRal,
                                std::int16_t boxKind, std::int32_t boxRal, int lipSeal) {
  std::string e = vb::Replace(eingaben, kPhFrontColour,
                              std::to_string(frontKind) + "*" + std::to_string(std::abs(whiteBlades)));
  e = vb::Replace(e, kPhFrontRal, std::to_string(frontRal));
  e = vb::Replace(e, kPhBoxColour, std::to_string(boxKind));
  e = vb::Replace(e, kPhBoxRal, std::to_string(boxRal));
  return vb::Replace(e, kPhLipSeal, std::to_string(lipSeal));
}
