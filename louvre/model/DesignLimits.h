#pragma once
// The user's design limits of the louvre program: a maximum pressure drop,
// velocity and sound power for each of four settings groups (0 louvres,
// 1 dampers QYK/QYL/QV, 2 combinations, 3 dampers QM/QS) and three
// tolerances. Kept in the user's section of the program settings file
// (gProgramIni), over an administrator's section DEFAULT, over the factory
// values. The limits dialog edits them through the setting kinds 1 to 6:
// 1 maximum pressure drop, 2 maximum velocity, 3 maximum sound power (each
// per group), 4 to 6 the tolerances.
#include <array>
#include <cstdint>
#include <string>

namespace lvx {

// Entries 0-3 pressure drop (Pa), 4-7 velocity (m/s), 8-11 sound power
// (dB(A)) of the groups 0 to 3; 12-14 the tolerances of pressure drop,
// velocity and sound power.
extern std::array<std::int32_t, 15> DesignLimitsTable;

std::int32_t GrenzeDP(std::int32_t group);
std::int32_t GrenzeVA(std::int32_t group);
std::int32_t GrenzeLW(std::int32_t group);
std::int32_t ToleranzDP();
std::int32_t ToleranzVA();
std::int32_t ToleranzLW();

std::int16_t AnzahlEinstellungen();
// Range, decimals, input length, label key ("lblSet" and the kind's code)
// and unit of a kind; a kind outside 1 to 6 raises error 9.
double EinstellungMin(std::int16_t kind);
double EinstellungMax(std::int16_t kind);
std::int16_t EinstellungDezimalen(std::int16_t kind);
std::int16_t EinstellungStellen(std::int16_t kind);
std::string EinstellungLabelKey(std::int16_t kind);
std::string EinstellungEinheit(std::int16_t kind);
// The stored value; -1 for a kind outside 1 to 6.
double GetEinstellung(std::int16_t kind, std::int32_t group);
// 0 stored (rounded, halves to even); -2 above the kind's maximum, -1
// below its minimum, nothing stored then.
std::int16_t SetEinstellung(std::int16_t kind, std::int32_t group, double value);

// The key of the section of gProgramIni, else of DEFAULT, else the default.
std::string LeseBenutzerWert(const std::string& section, const std::string& key, const std::string& defaultText);
void EinstellungenReset();
// Factory values, replaced by the settings file's (taken without range
// test).
void EinstellungenLaden();
// Writes the fifteen keys into the user's section (" 80": a blank in front
// of a value that is not negative) and flushes the settings file.
void EinstellungenSpeichern();

// Settings group of the current selection.
std::int32_t AktuelleGruppe();

}  // namespace lvx
