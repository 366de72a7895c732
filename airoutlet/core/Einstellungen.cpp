/*
 * Keeps the numbered calculation limits and the hidden-column mask in CalcSettings and moves them
 * to and from the user's section of the settings file. One table ties each number to its record
 * member, key, defaults and input format, and loading, saving, resetting and single access all go
 * through it. Loading or resetting also sets the section name that saving writes to, so one of
 * them has to run before a save.
 */
#include "airoutlet/core/Einstellungen.h"

#include <array>

#include "foundation/ProgramContext.h"
#include "foundation/SettingsNumber.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

CalcSettingsRecord CalcSettings;
std::string gUserSection;

namespace {

// Two characters per setting, used for the label and tooltip keys only, not for the file. Settings
// 8 to 10 and 11 to 13 repeat the same codes and so share their texts.
constexpr const char* kCodes = "V1V2DAV3V4INLWM2N2XQM2N2XQ";
constexpr int kCount = 13;

// loadDefault stands in for a key absent from the file, resetValue is what a reset gives. They
// differ for settings 8 and 10 to 13: m2Lix loads as 50 but resets to 100.
struct SettingInfo {
  double CalcSettingsRecord::*field;
  const char* key;
  const char* loadDefault;
  double resetValue;
  std::int16_t decimals;
  std::int16_t length;
};

// Numbered 1 to 13 (entry 0 unused).
const std::array<SettingInfo, kCount + 1> kSettings{{
    {nullptr, "", "", 0, 0, 0},
    {&CalcSettingsRecord::V1, "V1", "0.15", 0.15, 2, 4},
    {&CalcSettingsRecord::V2, "V2", "0.25", 0.25, 2, 4},
    {&CalcSettingsRecord::DA, "DA", "1.8", 1.8, 2, 4},
    {&CalcSettingsRecord::V1min, "V1min", "0.08", 0.08, 2, 4},
    {&CalcSettingsRecord::V2min, "V2min", "0.1", 0.1, 2, 4},
    {&CalcSettingsRecord::INmin, "INmin", "1", 1, 0, 3},
    {&CalcSettingsRecord::LWmax, "LWmax", "50", 50, 0, 3},
    {&CalcSettingsRecord::m2Dra, "m2Dra", "6", 5, 1, 3},
    {&CalcSettingsRecord::m2Drx, "m2Drx", "50", 50, 1, 3},
    {&CalcSettingsRecord::ABquD, "ABquD", "5", 4, 1, 3},
    {&CalcSettingsRecord::m2Lin, "m2Lin", "6", 5, 1, 3},
    {&CalcSettingsRecord::m2Lix, "m2Lix", "50", 100, 1, 3},
    {&CalcSettingsRecord::ABquL, "ABquL", "5", 7, 1, 3},
}};

// Entry 0 of the table holds a null member pointer, so a number has to pass here before its field
// is accessed.
bool Valid(std::int16_t i) { return i >= 1 && i <= kCount; }

std::string Code(std::int16_t i) { return vb::Mid(kCodes, 2 * i - 1, 2); }

}  // namespace

std::int16_t AnzahlEinstellungen() { return static_cast<std::int16_t>(vb::Len(kCodes) / 2); }

// The minimum of V1 and V2 stays 0.01 above its partner V1min or V2min, but never under 0.06:
// V1min 0.08 gives 0.09, while V1min 0.02 gives 0.03 and is lifted to 0.06.
double EinstellungMin(std::int16_t i) {
  switch (i) {
    case 1: {
      const double m = CalcSettings.V1min + 0.01;
      return m < 0.06 ? 0.06 : m;
    }
    case 2: {
      const double m = CalcSettings.V2min + 0.01;
      return m < 0.06 ? 0.06 : m;
    }
    case 3: return 1.5;
    case 4: case 5: return 0.05;
    case 6: return 1;
    case 7: return 40;
    case 8: return 0.1;
    case 9: return 10;
    case 10: return 1.1;
    case 11: return 2.2;
    case 12: return 15;
    case 13: return 1;
    default: return 0;
  }
}

double EinstellungMax(std::int16_t i) {
  switch (i) {
    case 1: case 2: return 0.6;
    case 3: return 2.2;
    case 4: {
      // In binary, 0.15 - 0.01 comes out just below 0.14. The tiny addend lifts the limit over it,
      // so that 0.14 is still accepted when V1 is 0.15. With V1 at 0.6 the result 0.59 is cut to
      // 0.3.
      const double m = CalcSettings.V1 - 0.01 + 1e-16;
      return m > 0.3 ? 0.3 : m;
    }
    case 5: {
      const double m = CalcSettings.V2 - 0.01 + 1e-16;
      return m > 0.3 ? 0.3 : m;
    }
    case 6: return 40;
    case 7: return 60;
    case 8: return 10;
    case 9: return 50;
    case 10: return 15;
    case 11: return 15;
    case 12: return 100;
    case 13: return 7;
    default: return 0;
  }
}

std::int16_t EinstellungDezimalen(std::int16_t i) { return Valid(i) ? kSettings[i].decimals : 0; }
std::int16_t EinstellungStellen(std::int16_t i) { return Valid(i) ? kSettings[i].length : 0; }
std::string EinstellungLabelKey(std::int16_t i) { return "lblSet" + Code(i); }
std::string EinstellungTooltipKey(std::int16_t i) { return "tltSet" + Code(i); }

double GetEinstellung(std::int16_t i) {
  if (!Valid(i)) return -1;
  return CalcSettings.*kSettings[i].field;
}

// The limits come from the partner values in force at the call, so the order of changes matters:
// with V1 at 0.15, V1min cannot go to 0.2 until V1 has been raised to at least 0.21.
std::int16_t SetEinstellung(std::int16_t i, double value) {
  if (!Valid(i)) return -3;
  const bool below = value < EinstellungMin(i);
  // Tested first because a loaded V1min of 0.7 puts the minimum of V1 at 0.71, over its maximum of
  // 0.6. A value of 0.65 then breaks both limits and gives -2.
  if (value > EinstellungMax(i)) return -2;
  if (below) return -1;
  CalcSettings.*kSettings[i].field = value;
  return 0;
}

std::string LeseBenutzerWert(const std::string& section, const std::string& key,
                             const std::string& defaultText) {
  return IniGetValue(section, key, defaultText, 0, gProgramIni);
}

// Values are taken as they stand in the file, without a range check. SetEinstellung would not fit
// here: it would judge V1 against a V1min that has not been read yet.
void EinstellungenLaden() {
  gUserSection = UserSectionOfUser();
  // The file's order of keys: the mask stands between LWmax and m2Dra.
  for (int i = 1; i <= 7; ++i)
    CalcSettings.*kSettings[i].field =
        vb::Val(LeseBenutzerWert(gUserSection, kSettings[i].key, kSettings[i].loadDefault));
  CalcSettings.S_FGE = WholeNumberSetting(LeseBenutzerWert(gUserSection, "S_FGE", "0"));
  for (int i = 8; i <= kCount; ++i)
    CalcSettings.*kSettings[i].field =
        vb::Val(LeseBenutzerWert(gUserSection, kSettings[i].key, kSettings[i].loadDefault));
}

// The leading blank that Str puts before a positive number does no harm, since Val skips it on the
// next load.
void EinstellungenSpeichern() {
  for (int i = 1; i <= 7; ++i)
    IniPutValue(gUserSection, kSettings[i].key, vb::Str(CalcSettings.*kSettings[i].field), gProgramIni);
  IniPutValue(gUserSection, "S_FGE", vb::Str(static_cast<std::int64_t>(CalcSettings.S_FGE)), gProgramIni);
  for (int i = 8; i <= kCount; ++i)
    IniPutValue(gUserSection, kSettings[i].key, vb::Str(CalcSettings.*kSettings[i].field), gProgramIni);
  gIniFlush(gProgramIni);
}

// Changes memory only; the file keeps its values until the next save. The section name is set here
// too, so that save finds the user's section even without an earlier load.
void EinstellungenReset() {
  gUserSection = UserSectionOfUser();
  for (int i = 1; i <= kCount; ++i) CalcSettings.*kSettings[i].field = kSettings[i].resetValue;
}

// The bits are stored in the user's file, so giving a column another bit would change what saved
// masks hide. They do not follow column order throughout: 21 has the highest bit, after 22 and 23.
// Columns without a bit, such as 15, cannot be switched.
std::int32_t SpaltenBit(std::int32_t col) {
  switch (col) {
    case 10: return 1;
    case 11: return 2;
    case 12: return 4;
    case 13: return 8;
    case 14: return 16;
    case 16: return 32;
    case 17: return 64;
    case 18: return 128;
    case 22: return 256;
    case 23: return 512;
    case 21: return 1024;
    default: return 0;
  }
}

bool SpalteSchaltbar(std::int32_t col) { return SpaltenBit(col) != 0; }
// A column without a bit gives 0 here, which leaves the mask as it is. Hiding 10 and 23 gives 1 +
// 512 = 513.
void SpalteAusblenden(std::int32_t col) { CalcSettings.S_FGE |= SpaltenBit(col); }
void SpalteEinblenden(std::int32_t col) { CalcSettings.S_FGE &= ~SpaltenBit(col); }
bool SpalteAusgeblendet(std::int32_t col) {
  return SpalteSchaltbar(col) && (CalcSettings.S_FGE & SpaltenBit(col)) != 0;
}
bool SpalteEingeblendet(std::int32_t col) { return !SpalteAusgeblendet(col); }

// Switchable columns follow the mask. Of the rest, 1 to 4 stay hidden and any other number counts
// as visible, even one past the last column.
std::int16_t SpalteSichtbar(std::int32_t col) {
  if (SpalteSchaltbar(col)) return SpalteAusgeblendet(col) ? 0 : 1;
  return (col >= 1 && col <= 4) ? 0 : 1;
}
