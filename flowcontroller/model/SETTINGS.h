#pragma once
// The user's limits of the controller size search: the largest pressure
// difference, duct velocity, in-duct and radiated sound power, and a
// tolerance for each. Kept in the user's section of the program settings
// file (gProgramIni); a section [DEFAULT] of that file presets values for
// all users and is only read. The settings dialog sees them through the
// indexed view, settings 1 to 8.
#include <array>
#include <cstdint>
#include <string>

namespace vcx {

struct ControllerLimitsRecord {
  // The user name, cut or filled up with blanks to 30 characters.
  std::string UserSection;
  // dPa Pa, Vaa m/s, Lwa dB(A), Lxa dB(A), then their tolerances dPt, Vat,
  // Lwt, Lxt, in the order of the indexed view.
  std::array<std::int32_t, 8> Values{999, 16, 80, 70, 5, 2, 5, 5};
};
// The factory values until EinstellungenLaden runs at start-up.
extern ControllerLimitsRecord ControllerLimits;

std::int32_t GetMaxDP();
std::int32_t GetMaxVA();
std::int32_t GetMaxLW();
std::int32_t GetMaxLX();
std::int32_t GetTolDP();
std::int32_t GetTolVA();
std::int32_t GetTolLW();
std::int32_t GetTolLX();

std::int16_t AnzahlEinstellungen();
// 0 for a number outside 1 to 8.
double EinstellungMin(std::int16_t i);
double EinstellungMax(std::int16_t i);
// Every setting is a whole number of at most three digits.
std::int16_t EinstellungDezimalen(std::int16_t i);
std::int16_t EinstellungStellen(std::int16_t i);
// "lblSet" and the setting's code; the second is the key of the tool tip.
std::string EinstellungLabelKey(std::int16_t i);
std::string EinstellungLabelKey2(std::int16_t i);
std::string EinstellungEinheit(std::int16_t i);
// -1 for a number outside 1 to 8.
double GetEinstellung(std::int16_t i);
// 0 stored (rounded, halves to even); -2 above the maximum, -1 below the
// minimum, -3 no such setting. The range is tested before the rounding.
std::int16_t SetEinstellung(std::int16_t i, double value);

std::string UserSectionName();
// The key of the given section, else of [DEFAULT], else `defaultText`.
std::string LeseBenutzerWert(const std::string& section, const std::string& key,
                             const std::string& defaultText);
// Factory values in memory (the maxima of the limits); the settings file is
// not touched.
void EinstellungenReset();
// The load defaults (300, 10, 60, 60, 5, 2, 5, 5), overridden by [DEFAULT]
// and then by the user's section, each key as its leading number rounded
// to a whole number (letters give 0); no range check.
void EinstellungenLaden();
// Writes the eight keys (" 300": a blank before a number that is not
// negative) and flushes the settings file.
void EinstellungenSpeichern();

}  // namespace vcx
