#pragma once
// The user's upper limits of the fire damper size search: per limit group
// of damper types a maximum pressure drop, two maximum velocities and a
// maximum sound power level, and one tolerance for each of the four
// quantities, common to all groups. Kept in the user's section of the
// program settings file (gProgramIni); a section [DEFAULT] of that file may
// preset values for all users and is only read.
//
// The seven limit groups share ten slots; slots 1 and 3 belong to no group
// but are reset, loaded and saved like the others. The settings dialog sees
// the values through an indexed view, settings 1 to 8.
#include <array>
#include <cstdint>
#include <string>

namespace fdx {

struct DamperLimitsRecord {
  // The user name, cut or filled up with blanks to 30 characters.
  std::string UserSection;
  // Per slot: Pa, m/s (in the free area), m/s (in the duct), dB(A).
  std::array<std::int32_t, 10> dPa{300, 300, 300, 300, 300, 120, 200, 100, 50, 150};
  std::array<std::int32_t, 10> V0a{10, 12, 18, 13, 12, 15, 15, 20, 20, 20};
  std::array<std::int32_t, 10> Vaa{10, 12, 15, 11, 10, 15, 15, 12, 12, 15};
  std::array<std::int32_t, 10> Lwa{80, 80, 80, 80, 70, 70, 70, 70, 60, 65};
  std::int32_t dPt = 5;  // Pa
  std::int32_t V0t = 2;  // m/s
  std::int32_t Vat = 2;  // m/s
  std::int32_t Lwt = 5;  // dB(A)
};
// The factory values until EinstellungenLaden runs at start-up.
extern DamperLimitsRecord DamperLimits;

// Limits of a limit group (any group outside 0 to 6 uses slot 0).
std::int32_t GetMaxDP(std::int16_t group);
std::int32_t GetMaxV0(std::int16_t group);
std::int32_t GetMaxVA(std::int16_t group);
std::int32_t GetMaxLW(std::int16_t group);
std::int32_t GetTolDP();
std::int32_t GetTolV0();
std::int32_t GetTolVA();
std::int32_t GetTolLW();

// The limit group (0 to 6) of DamperTypeData.TypeIndex; not the product
// group of the window's group list.
std::int16_t TypeGroup();
// The slot (0 to 9) that holds a limit group's values.
std::int16_t LimitSlot(std::int16_t group);

// The indexed view: 1 dPa, 2 V0a, 3 Vaa, 4 Lwa (of the group's slot),
// 5 to 8 the tolerances of the same quantities.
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
// -1 for a number outside 1 to 8; the group is used by settings 1 to 4.
double GetEinstellung(std::int16_t i, std::int16_t group);
// 0 stored (rounded, halves to even); -2 above the maximum, -1 below the
// minimum, -3 no such setting. The range is tested before the rounding, so
// 300.4 for the pressure drop is refused.
std::int16_t SetEinstellung(std::int16_t i, std::int16_t group, double value);

std::string UserSectionName();
// The key of the given section, else of [DEFAULT], else `defaultText`.
std::string LeseBenutzerWert(const std::string& section, const std::string& key,
                             const std::string& defaultText);
// Factory values in memory; the settings file is not touched.
void EinstellungenReset();
// The factory values, then each key of the user's section or [DEFAULT] as
// its leading number rounded to a whole number ("12,5" gives 12, letters
// give 0); no range check.
void EinstellungenLaden();
// Writes all 44 keys (" 300": a blank before a number that is not
// negative; a new section in the order dPa0, V0a0, Vaa0, Lwa0, dPa1, ...,
// dPt, V0t, Vat, Lwt) and flushes the settings file.
void EinstellungenSpeichern();

}  // namespace fdx
