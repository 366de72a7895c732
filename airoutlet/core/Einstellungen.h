#pragma once
// The user's calculation limits (`CalcSettings`) and the mask of hidden
// result columns, kept per user in the program settings file (gProgramIni,
// section named after the user, no DEFAULT section). Settings are numbered
// 1 to 13; the mask S_FGE has no number.
#include <cstdint>
#include <string>

struct CalcSettingsRecord {
  double V1 = 0, V2 = 0, DA = 0, V1min = 0, V2min = 0, INmin = 0, LWmax = 0;
  std::int32_t S_FGE = 0;
  double m2Dra = 0, m2Drx = 0, ABquD = 0, m2Lin = 0, m2Lix = 0, ABquL = 0;
};
// Zero until EinstellungenLaden runs at start-up.
extern CalcSettingsRecord CalcSettings;
// The user name, cut or padded with blanks to 30 characters.
extern std::string gUserSection;

std::int16_t AnzahlEinstellungen();
double EinstellungMin(std::int16_t i);
double EinstellungMax(std::int16_t i);
std::int16_t EinstellungDezimalen(std::int16_t i);
std::int16_t EinstellungStellen(std::int16_t i);
std::string EinstellungLabelKey(std::int16_t i);
std::string EinstellungTooltipKey(std::int16_t i);
// -1 for a number outside 1 to 13.
double GetEinstellung(std::int16_t i);
// 0 stored; -1 below the minimum; -2 above the maximum (wins over -1);
// -3 no such setting. Nothing is stored unless the result is 0.
std::int16_t SetEinstellung(std::int16_t i, double value);
std::string LeseBenutzerWert(const std::string& section, const std::string& key,
                             const std::string& defaultText);
void EinstellungenLaden();
// Writes all fourteen values as the classic Str$ writes them (" .15") and
// flushes the settings file.
void EinstellungenSpeichern();
// The reset values of settings 1 to 13; the hidden columns stay.
void EinstellungenReset();

std::int32_t SpaltenBit(std::int32_t col);
bool SpalteSchaltbar(std::int32_t col);
void SpalteAusblenden(std::int32_t col);
void SpalteEinblenden(std::int32_t col);
bool SpalteAusgeblendet(std::int32_t col);
bool SpalteEingeblendet(std::int32_t col);
// 1: the column gets a width; 0: hidden by the user or internal (1 to 4).
std::int16_t SpalteSichtbar(std::int32_t col);
