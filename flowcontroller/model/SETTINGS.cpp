#include "flowcontroller/model/SETTINGS.h"

#include "foundation/ProgramContext.h"
#include "foundation/SettingsNumber.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace vcx {

ControllerLimitsRecord ControllerLimits;

namespace {

// Three characters per setting; the pressure tolerance is coded Pat, while
// its settings file key is dPt.
constexpr const char* kCodes = "dPaVaaLwaLxaPatVatLwtLxt";
constexpr std::array<const char*, 8> kKeys = {"dPa", "Vaa", "Lwa", "Lxa", "dPt", "Vat", "Lwt", "Lxt"};
constexpr std::array<const char*, 8> kLoadDefaults = {"300", "10", "60", "60", "5", "2", "5", "5"};
constexpr std::array<double, 8> kMin = {1, 2, 20, 20, 0, 0, 0, 0};
constexpr std::array<double, 8> kMax = {999, 16, 80, 70, 5, 2, 5, 5};

bool Valid(std::int16_t i) { return i >= 1 && i <= 8; }
std::size_t Slot(std::int16_t i) { return static_cast<std::size_t>(i - 1); }
std::int32_t Value(std::int16_t i) { return ControllerLimits.Values[Slot(i)]; }

}  // namespace

std::int32_t GetMaxDP() { return Value(1); }
std::int32_t GetMaxVA() { return Value(2); }
std::int32_t GetMaxLW() { return Value(3); }
std::int32_t GetMaxLX() { return Value(4); }
std::int32_t GetTolDP() { return Value(5); }
std::int32_t GetTolVA() { return Value(6); }
std::int32_t GetTolLW() { return Value(7); }
std::int32_t GetTolLX() { return Value(8); }

std::int16_t AnzahlEinstellungen() { return static_cast<std::int16_t>(vb::Len(kCodes) / 3); }

double EinstellungMin(std::int16_t i) { return Valid(i) ? kMin[Slot(i)] : 0; }
double EinstellungMax(std::int16_t i) { return Valid(i) ? kMax[Slot(i)] : 0; }

std::int16_t EinstellungDezimalen(std::int16_t) { return 0; }
std::int16_t EinstellungStellen(std::int16_t) { return 3; }

std::string EinstellungLabelKey(std::int16_t i) { return "lblSet" + vb::Mid(kCodes, 3 * i - 2, 3); }
std::string EinstellungLabelKey2(std::int16_t i) { return EinstellungLabelKey(i); }

std::string EinstellungEinheit(std::int16_t i) {
  switch (i & 3) {
    case 1:
      return "Pa";
    case 2:
      return "m/s";
    default:
      return "dB(A)";
  }
}

double GetEinstellung(std::int16_t i) { return Valid(i) ? Value(i) : -1; }

std::int16_t SetEinstellung(std::int16_t i, double value) {
  if (value > EinstellungMax(i)) return -2;
  if (value < EinstellungMin(i)) return -1;
  if (!Valid(i)) return -3;
  ControllerLimits.Values[Slot(i)] = vb::CLng(value);
  return 0;
}

std::string UserSectionName() { return ControllerLimits.UserSection; }

std::string LeseBenutzerWert(const std::string& section, const std::string& key,
                             const std::string& defaultText) {
  return UserOrDefaultSetting(section, key, defaultText);
}

void EinstellungenReset() {
  ControllerLimits = ControllerLimitsRecord{};
  ControllerLimits.UserSection = UserSectionOfUser();
}

void EinstellungenLaden() {
  EinstellungenReset();
  ControllerLimits.UserSection = UserSectionOfUser();
  for (std::size_t k = 0; k < kKeys.size(); ++k)
    ControllerLimits.Values[k] =
        WholeNumberSetting(LeseBenutzerWert(ControllerLimits.UserSection, kKeys[k], kLoadDefaults[k]));
}

void EinstellungenSpeichern() {
  // A session that never started on a project (an automation client that
  // opened none) has no settings file: nothing was loaded, nothing is
  // written to a file without a name.
  if (gProgramIni.empty()) return;
  // The settings engine puts a key it adds in front of its section, so the
  // keys go in from the last to the first: a new section then reads dPa,
  // Vaa, ... Lxt.
  for (std::size_t k = kKeys.size(); k-- > 0;)
    IniPutValue(ControllerLimits.UserSection, kKeys[k], vb::Str(static_cast<std::int64_t>(ControllerLimits.Values[k])),
                gProgramIni);
  gIniFlush(gProgramIni);
}

}  // namespace vcx
