#include "silencer/engine/SilencerSettings.h"

#include "foundation/REGISTRY.h"
#include "foundation/ProgramContext.h"
#include "foundation/SettingsNumber.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace snx {

SilencerSettingsRecord SilencerSettings;

namespace {

constexpr int kValueField = 32;
constexpr int kUserSectionLength = 30;

// The classic fixed-length text field the values pass through.
std::string Field(const std::string& text) {
  if (vb::Len(text) >= kValueField) return vb::Left(text, kValueField);
  return text + vb::Space(kValueField - vb::Len(text));
}

std::int32_t ReadNumber(const std::string& key, const char* def) {
  return WholeNumberSetting(LeseBenutzerWert(SilencerSettings.UserSection, key, def));
}

// The code word that switches the A-weighted levels on.
constexpr const char* kShowALevelsWord = "JaWo?";

}  // namespace

std::string LeseBenutzerWert(const std::string& section, const std::string& key, const std::string& def) {
  const std::string preset = Field(IniGetValue("DEFAULT", key, def, 0, gProgramIni));
  return Field(IniGetValue(section, key, preset, 0, gProgramIni));
}

void EinstellungenLaden() {
  auto& s = SilencerSettings;
  s.UserSection = vb::Left(GetUser(), kUserSectionLength);
  s.dH = ReadNumber("dH", "50");
  if (s.dH < 1) s.dH = 50;
  s.dP = ReadNumber("dP", "100");
  s.dS = ReadNumber("dS", "1");
  if (s.dS < 1) s.dS = 1;
  s.FeldErg = ReadNumber("FeldErg", "2097150");
  s.ShowALevels = vb::Trim(LeseBenutzerWert(s.UserSection, "APegel", "NIE")) == kShowALevelsWord;
}

void EinstellungenSpeichern() {
  const auto& s = SilencerSettings;
  IniPutValue(s.UserSection, "dH", vb::Str(s.dH), gProgramIni);
  IniPutValue(s.UserSection, "dP", vb::Str(s.dP), gProgramIni);
  IniPutValue(s.UserSection, "dS", vb::Str(s.dS), gProgramIni);
  IniPutValue(s.UserSection, "FeldErg", vb::Str(s.FeldErg), gProgramIni);
  gIniFlush(gProgramIni);
}

}  // namespace snx
