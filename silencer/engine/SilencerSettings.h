#pragma once
// The user's calculation and display choices of the silencer program, kept
// in the program settings file (gProgramIni): each key is read from the
// user's own section, else from section [DEFAULT] (a preset for all users
// that the program never writes), else the built-in default.
#include <cstdint>
#include <string>

namespace snx {

struct SilencerSettingsRecord {
  std::string UserSection;     // the user name, at most 30 characters
  std::int32_t dH = 0;         // height step of the size search, mm ("dH", 50)
  std::int32_t dP = 0;         // preset pressure-drop limit, Pa ("dP", 100)
  std::int32_t dS = 0;         // step of the gap width, mm ("dS", 1)
  std::int32_t FeldErg = 0;    // result columns shown, bit n = column n ("FeldErg")
  bool ShowALevels = false;    // A-weighted octave levels in the level dialogs ("APegel")
};
extern SilencerSettingsRecord SilencerSettings;

// Every result column except X (bits 1 to 20).
inline constexpr std::int32_t kAllResultColumns = 2097150;

// The key of the user's section, else of [DEFAULT], else `def`, as a text
// of exactly 32 characters (cut or filled with blanks).
std::string LeseBenutzerWert(const std::string& section, const std::string& key, const std::string& def);
// Loads the record. The steps dH and dS divide the size search, so a
// stored value below 1 gives way to the built-in default.
void EinstellungenLaden();
// Writes dH, dP, dS and FeldErg to the user's section (" 50": a blank
// before a number that is not negative) and flushes the file.
void EinstellungenSpeichern();

}  // namespace snx
