#include "firedamper/core/SETTINGS.h"

#include "firedamper/model/DamperState.h"
#include "foundation/ProgramContext.h"
#include "foundation/SettingsNumber.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace fdx {

DamperLimitsRecord DamperLimits;

namespace {

constexpr const char* kCodes = "dPaV0aVaaLwaPatV0tVatLwt";

// The value read for a key: its leading number, rounded half to even.
std::int32_t LoadedNumber(const std::string& key, const std::string& defaultText) {
  return WholeNumberSetting(LeseBenutzerWert(DamperLimits.UserSection, key, defaultText));
}

std::string SlotKey(const char* name, int slot) { return name + vb::CStr(static_cast<std::int64_t>(slot)); }

void Save(const std::string& key, std::int32_t value) {
  IniPutValue(DamperLimits.UserSection, key, vb::Str(static_cast<std::int64_t>(value)), gProgramIni);
}

// The limit arrays of settings 1 to 4, in the order of the settings.
std::array<std::int32_t, 10>* LimitArray(int i) {
  switch (i) {
    case 1: return &DamperLimits.dPa;
    case 2: return &DamperLimits.V0a;
    case 3: return &DamperLimits.Vaa;
    case 4: return &DamperLimits.Lwa;
    default: return nullptr;
  }
}

// The tolerances of settings 5 to 8.
std::int32_t* Tolerance(int i) {
  switch (i) {
    case 5: return &DamperLimits.dPt;
    case 6: return &DamperLimits.V0t;
    case 7: return &DamperLimits.Vat;
    case 8: return &DamperLimits.Lwt;
    default: return nullptr;
  }
}

std::int32_t& Slot(std::array<std::int32_t, 10>& values, std::int16_t group) {
  return values[static_cast<size_t>(LimitSlot(group))];
}

}  // namespace

std::int32_t GetMaxDP(std::int16_t group) { return Slot(DamperLimits.dPa, group); }
std::int32_t GetMaxV0(std::int16_t group) { return Slot(DamperLimits.V0a, group); }
std::int32_t GetMaxVA(std::int16_t group) { return Slot(DamperLimits.Vaa, group); }
std::int32_t GetMaxLW(std::int16_t group) { return Slot(DamperLimits.Lwa, group); }
std::int32_t GetTolDP() { return DamperLimits.dPt; }
std::int32_t GetTolV0() { return DamperLimits.V0t; }
std::int32_t GetTolVA() { return DamperLimits.Vat; }
std::int32_t GetTolLW() { return DamperLimits.Lwt; }

std::int16_t TypeGroup() {
  switch (DamperTypeData.TypeIndex) {
    case 5: case 6: case 25: case 29: return 1;
    case 21: return 2;
    case 30: return 3;
    case 13: case 14: case 15: return 4;
    case 16: case 17: case 31: return 5;
    case 18: case 19: return 6;
    default: return 0;
  }
}

std::int16_t LimitSlot(std::int16_t group) {
  switch (group) {
    case 0: return 7;
    case 1: return 2;
    case 2: return 8;
    case 3: return 9;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    default: return 0;
  }
}

std::int16_t AnzahlEinstellungen() { return static_cast<std::int16_t>(vb::Len(kCodes) / 3); }

double EinstellungMin(std::int16_t i) {
  switch (i) {
    case 1: case 2: case 3: return 1;
    case 4: return 20;
    default: return 0;
  }
}

double EinstellungMax(std::int16_t i) {
  switch (i) {
    case 1: return 300;
    case 2: return 20;
    case 3: return 15;
    case 4: return 80;
    case 5: case 8: return 5;
    case 6: case 7: return 2;
    default: return 0;
  }
}

std::int16_t EinstellungDezimalen(std::int16_t) { return 0; }
std::int16_t EinstellungStellen(std::int16_t) { return 3; }

std::string EinstellungLabelKey(std::int16_t i) { return "lblSet" + vb::Mid(kCodes, 3 * i - 2, 3); }
std::string EinstellungLabelKey2(std::int16_t i) { return EinstellungLabelKey(i); }

std::string EinstellungEinheit(std::int16_t i) {
  switch (i & 3) {
    case 0: return "dB(A)";
    case 1: return "Pa";
    default: return "m/s";
  }
}

double GetEinstellung(std::int16_t i, std::int16_t group) {
  if (auto* values = LimitArray(i)) return Slot(*values, group);
  if (auto* tolerance = Tolerance(i)) return *tolerance;
  return -1;
}

std::int16_t SetEinstellung(std::int16_t i, std::int16_t group, double value) {
  if (value > EinstellungMax(i)) return -2;
  if (value < EinstellungMin(i)) return -1;
  const std::int32_t whole = vb::CLng(value);
  if (auto* values = LimitArray(i)) {
    Slot(*values, group) = whole;
    return 0;
  }
  if (auto* tolerance = Tolerance(i)) {
    *tolerance = whole;
    return 0;
  }
  return -3;
}

std::string UserSectionName() { return DamperLimits.UserSection; }

std::string LeseBenutzerWert(const std::string& section, const std::string& key,
                             const std::string& defaultText) {
  return UserOrDefaultSetting(section, key, defaultText);
}

void EinstellungenReset() {
  const std::string user = UserSectionOfUser();
  DamperLimits = DamperLimitsRecord{};
  DamperLimits.UserSection = user;
}

void EinstellungenLaden() {
  EinstellungenReset();
  DamperLimits.UserSection = UserSectionOfUser();
  for (int s = 0; s < 10; ++s) {
    const auto slot = static_cast<size_t>(s);
    for (auto [name, values] : {std::pair{"dPa", &DamperLimits.dPa}, std::pair{"V0a", &DamperLimits.V0a},
                                std::pair{"Vaa", &DamperLimits.Vaa}, std::pair{"Lwa", &DamperLimits.Lwa}}) {
      std::int32_t& value = (*values)[slot];
      value = LoadedNumber(SlotKey(name, s), vb::CStr(static_cast<std::int64_t>(value)));
    }
  }
  DamperLimits.dPt = LoadedNumber("dPt", "5");
  DamperLimits.V0t = LoadedNumber("V0t", "2");
  DamperLimits.Vat = LoadedNumber("Vat", "2");
  DamperLimits.Lwt = LoadedNumber("Lwt", "5");
}

void EinstellungenSpeichern() {
  // A session that never started on a project (an automation client that
  // opened none) has no settings file: nothing was loaded, nothing is
  // written to a file without a name.
  if (gProgramIni.empty()) return;
  // The settings engine puts a key it adds in front of its section, so the
  // keys go in from the last to the first: a new section then reads dPa0,
  // V0a0, Vaa0, Lwa0, dPa1, ... and ends with the four tolerances.
  Save("Lwt", DamperLimits.Lwt);
  Save("Vat", DamperLimits.Vat);
  Save("V0t", DamperLimits.V0t);
  Save("dPt", DamperLimits.dPt);
  for (int s = 9; s >= 0; --s) {
    const auto slot = static_cast<size_t>(s);
    Save(SlotKey("Lwa", s), DamperLimits.Lwa[slot]);
    Save(SlotKey("Vaa", s), DamperLimits.Vaa[slot]);
    Save(SlotKey("V0a", s), DamperLimits.V0a[slot]);
    Save(SlotKey("dPa", s), DamperLimits.dPa[slot]);
  }
  gIniFlush(gProgramIni);
}

}  // namespace fdx
