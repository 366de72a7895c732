/*
 * Turns a configured controller and its results into the "key=value" text of a stored position.
 * Prices go from their displayed form to stored text, AcousticsOf computes the sound lines, and
 * PositionSectionBody writes a filled record out in a fixed order of keys. CompanionSilencerBody
 * writes the separate section for the combined silencer. The acoustic functions and the silencer
 * body work on the current ControllerSizeData, so the size must still be selected when they run.
 */
#include "flowcontroller/model/PositionRecord.h"

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerSound.h"
#include "flowcontroller/model/InDuctSound.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/OrderKey.h"
#include "flowcontroller/model/SizeData.h"
#include "foundation/PositionTotal.h"
#include "foundation/Repricing.h"
#include "foundation/SharedHelpers.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace vcx {

// ResetPositionState puts these five back to their starting values; a variable added here needs a
// line there too.
std::string CurrentSection;
std::string CurrentEinga2;
std::int16_t PositionLoaded = 0;
std::int16_t EditingStoredPosition = 0;
std::array<std::string, 3> SelectedResultSize;

void ResetPositionState() {
  CurrentSection.clear();
  CurrentEinga2.clear();
  PositionLoaded = 0;
  EditingStoredPosition = 0;
  SelectedResultSize = {};
}

namespace {

constexpr double kAirDensity = 1.204;
constexpr const char* kOctaveKeys[8] = {"06", "12", "25", "50", "1k", "2k", "4k", "8k"};

std::string Line(const std::string& key, const std::string& value) { return key + "=" + value + "\r\n"; }

// A section body is its lines joined by CR LF, with no empty last line.
std::string WithoutLastBreak(std::string body) {
  // Cuts two characters unseen, so the body must end in a line break; bodies built from Line do.
  if (body.size() >= 2) body.resize(body.size() - 2);
  return body;
}

}  // namespace

std::string OctaveLevelList(const OctaveLevels& levels, double threshold) {
  std::string text;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i) text += " ";
    // With a threshold of 24 a level of 23.9 becomes "<24", while 24 itself is printed as a
    // number.
    text += levels[i] < threshold ? "<" + vb::CStr(static_cast<std::int64_t>(threshold))
                                  : std::to_string(vb::CLng(levels[i]));
  }
  return text;
}

std::string OctaveKeyLines(const OctaveLevels& levels) {
  std::string text;
  for (size_t i = 0; i < levels.size(); ++i) text += Line(kOctaveKeys[i], vb::Format(levels[i], "00"));
  return text;
}

std::string StoredNumberText(double value) {
  // Stored numbers use a point whatever the user's settings: "12,5" is written as "12.5".
  const std::string decimal = vb::UserFormat().decimal;
  const std::string text = vb::CStr(value);
  return decimal == "." ? text : vb::Replace(text, decimal, ".");
}

double ShownPriceValue(const std::string& shown) {
  // The text as it was shown: without the grouping marks and the currency,
  // its decimal mark made the point that Val reads.
  const vb::NumberFormat& f = vb::UserFormat();
  std::string text = vb::Trim(shown);
  // Grouping marks go before the decimal mark is changed: "1.234,50" becomes "1234,50", then
  // "1234.50". The other order would leave two points. If both marks are the same, removing one
  // would remove the other, so the step is skipped.
  if (!f.thousands.empty() && f.thousands != f.decimal) text = vb::Replace(text, f.thousands, "");
  if (f.decimal != ".") text = vb::Replace(text, f.decimal, ".");
  text = vb::Replace(text, " ", "");
  return vb::Val(text);
}

PositionPrices PricesFromShown(const std::string& shownPrice, std::int32_t quantity) {
  // No shown price gives empty default prices, not a price of zero.
  if (vb::Trim(shownPrice).empty()) return {};
  PositionPrices p;
  // The unit price in the form the re-pricing writes it ("429.00"), so
  // that a re-pricing with the same list finds nothing to rewrite.
  p.unit = repricing::FixedPriceText(ShownPriceValue(shownPrice), 2);
  // The total of the unit price as written, so that the two keys agree.
  p.total = StoredNumberText(PositionTotal(vb::Val(p.unit), quantity, 2));
  return p;
}

std::string PositionSectionBody(const PositionRecord& r) {
  // Number and kind share one value, joined by "^".
  std::string body = Line("Version", "V1.0") + Line("Position", r.number + "^" + r.kind) +
                     Line("Anzahl", std::to_string(r.quantity));
  // Keys and values are matched by index alone, so the order of kRowValueKeys must follow that of
  // rowValues.
  for (size_t i = 0; i < r.rowValues.size(); ++i) body += Line(kRowValueKeys[i], r.rowValues[i]);
  body += Line("Prei1", r.prei1) + Line("Preis", r.preis) + Line("SORT", r.sort) + Line("Eingaben", r.eingaben);
  // Left out altogether when empty, where other lines are written even without a value.
  if (!r.einstellung.empty()) body += Line("Einstellung", r.einstellung);
  body += Line("BEST", r.best) + Line("LWAin", r.lwain);
  if (r.hasLwaex) body += Line("LWAex", r.lwaex);
  // These three keys appear together or not at all.
  if (r.withSilencer) body += Line("kgVCX", r.kgVCX) + Line("dPVCX", r.dPVCX) + Line("PART2", r.part2);
  return WithoutLastBreak(body);
}

PositionAcoustics AcousticsOf(double va, double controllerDrop) {
  PositionAcoustics a;
  a.controllerDrop = controllerDrop;
  OctaveLevels inDuct{};
  // The controller's own pressure drop feeds both spectra, not the total with a silencer.
  SpectrumController(va, a.controllerDrop, kAirDensity, inDuct);
  a.lwain = OctaveLevelList(inDuct);
  OctaveLevels radiated{};
  std::string caption;
  OctaveLevelText(va, a.controllerDrop, false, radiated, caption);
  // Must stay the same text as the marker OctaveLevelText sets for a type without a casing
  // spectrum; the LWAex line depends on it.
  if (caption != "???") {
    a.hasLwaex = true;
    a.lwaex = OctaveLevelList(radiated);
  }
  return a;
}

std::string CompanionSilencerBody(double va, double dP) {
  const ControllerSizeDataRecord& s = ControllerSizeData;
  // Decides the type name, the KD and KA lines and whether a real height is written; other
  // silencers get -1 for Hm.
  const bool splitter = s.Silencer == kQLMV || s.Silencer == kQLMVL;
  std::string body = Line("TYP", splitter ? "QLM-V" : "QRW");
  // Integer division: a Col of 3 gives 3 / 2 + 1 = 2.
  if (splitter) body += Line("KD", "100") + Line("KA", std::to_string(s.Col / 2 + 1));
  body += Line("Bm", std::to_string(s.B)) + Line("Hm", splitter ? std::to_string(s.H) : std::string("-1")) +
          Line("Lm", std::to_string(SilencerLength())) + Line("kg", std::to_string(ControllerWeight(false, true)));
  OctaveLevels loss{};
  SilencerAttenuation(loss);
  // The attenuation is written as one line per band, while the noise spectra below become single
  // lists.
  body += OctaveKeyLines(loss);
  OctaveLevels noise{};
  SilencerFlowNoise(va, noise);
  body += Line("LA", FmtDec1(TotalLevelA(noise))) + Line("LWAin", OctaveLevelList(noise));
  // This key holds the drop computed from va; the dP passed in serves only the duct spectrum
  // below.
  body += Line("dP", FmtDec1(ShownSilencerDrop(va)));
  OctaveLevels behind{};
  SpectrumInDuct(va, dP, behind);
  body += Line("SumLA", FmtDec1(TotalLevelA(behind))) + Line("SumLWAin", OctaveLevelList(behind));
  return WithoutLastBreak(body);
}

}  // namespace vcx
