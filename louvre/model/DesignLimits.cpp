/*
 * Keeps the limits in one process-wide table of fifteen whole numbers and moves them between the
 * setting kinds, the settings file and the readers. SetEinstellung tests a value against its
 * kind's range before storing it, while EinstellungenLaden takes what the file gives. Slot turns
 * kind and group into a table position; the Grenze and Toleranz functions use fixed offsets into
 * the same layout, so both must change together. A change lives in memory until
 * EinstellungenSpeichern writes it, and a load before that discards it.
 */
#include "louvre/model/DesignLimits.h"

#include "foundation/ProgramContext.h"
#include "foundation/SettingsNumber.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "louvre/model/LouvreSelection.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

constexpr std::array<std::int32_t, 15> kFactory = {999, 2000, 999, 140,  // pressure drop
                                                    6,   20,   6,   5,    // velocity
                                                    80,  80,   80,  65,   // sound power
                                                    5,   2,    5};        // tolerances

// Three characters per kind 1 to 6.
constexpr const char* kKindCodes = "dPaVaaLwaPatVatLwt";

struct KindRange {
  double min, max;
};
// Indexed by kind - 1 and in the order of kKindCodes; a new kind needs an entry in both, since
// KindCount follows the codes alone.
constexpr std::array<KindRange, 6> kRanges = {{{1, 2000}, {2, 20}, {20, 80}, {0, 5}, {0, 2}, {0, 5}}};

// The group keys of the settings file and the tolerances' keys.
constexpr std::array<const char*, 3> kGroupKeys = {"dPa", "Vaa", "Lwa"};
// Not derivable from kKindCodes: kind 4 has the code "Pat" in its label but the key "dPt" in the
// file.
constexpr std::array<const char*, 3> kToleranceKeys = {"dPt", "Vat", "Lwt"};

std::int16_t KindCount() { return static_cast<std::int16_t>(vb::Len(kKindCodes) / 3); }

const KindRange& Range(std::int16_t kind) {
  if (kind < 1 || kind > KindCount()) vb::Raise(vb::errSubscript);
  return kRanges[static_cast<std::size_t>(kind - 1)];
}

// The table entry of a kind and group.
std::size_t Slot(std::int16_t kind, std::int32_t group) {
  // Kinds 1 to 3 have four entries each: kind 2, group 1 gives (2 - 1) * 4 + 1 = 5. The tolerances
  // ignore the group, so kind 5 gives 12 + 5 - 4 = 13 for every group. The kind itself is not
  // tested here; callers do that first.
  if (kind <= 3) {
    if (group < 0 || group > 3) vb::Raise(vb::errSubscript);
    return static_cast<std::size_t>((kind - 1) * 4 + group);
  }
  return static_cast<std::size_t>(12 + kind - 4);
}

std::int32_t Entry(std::size_t i) { return DesignLimitsTable[i]; }

std::int32_t GroupEntry(std::int32_t first, std::int32_t group) {
  // Without this test a group of 4 would read the first entry of the next quantity.
  if (group < 0 || group > 3) vb::Raise(vb::errSubscript);
  return Entry(static_cast<std::size_t>(first + group));
}

std::string StoredText(std::int32_t value) {
  return (value >= 0 ? " " : "") + vb::CStr(static_cast<std::int64_t>(value));
}

std::string GroupKey(std::size_t k, std::int32_t g) { return kGroupKeys[k] + vb::CStr(static_cast<std::int64_t>(g)); }

}  // namespace

std::array<std::int32_t, 15> DesignLimitsTable = kFactory;

std::int32_t GrenzeDP(std::int32_t group) { return GroupEntry(0, group); }
std::int32_t GrenzeVA(std::int32_t group) { return GroupEntry(4, group); }
std::int32_t GrenzeLW(std::int32_t group) { return GroupEntry(8, group); }
std::int32_t ToleranzDP() { return Entry(12); }
std::int32_t ToleranzVA() { return Entry(13); }
std::int32_t ToleranzLW() { return Entry(14); }

std::int16_t AnzahlEinstellungen() { return KindCount(); }

double EinstellungMin(std::int16_t kind) { return Range(kind).min; }

double EinstellungMax(std::int16_t kind) { return Range(kind).max; }

std::int16_t EinstellungDezimalen(std::int16_t) { return 0; }

std::int16_t EinstellungStellen(std::int16_t) { return 3; }

std::string EinstellungLabelKey(std::int16_t kind) {
  Range(kind);
  // Mid counts from 1: kind 4 starts at character 10 and gives "lblSetPat".
  return "lblSet" + vb::Mid(kKindCodes, 3 * (kind - 1) + 1, 3);
}

std::string EinstellungEinheit(std::int16_t kind) {
  Range(kind);
  // Limit and tolerance of a quantity lie three kinds apart and share the unit: 1 and 4 leave 1, 3
  // and 6 leave 0.
  switch (kind % 3) {
    case 1:
      return "Pa";
    case 2:
      return "m/s";
    default:
      return "dB(A)";
  }
}

double GetEinstellung(std::int16_t kind, std::int32_t group) {
  if (kind < 1 || kind > KindCount()) return -1;
  return Entry(Slot(kind, group));
}

std::int16_t SetEinstellung(std::int16_t kind, std::int32_t group, double value) {
  const KindRange& r = Range(kind);
  // The unrounded value is tested, so 2000.4 is refused for kind 1 although it would round to
  // 2000. A refused value returns before Slot looks at the group.
  if (value > r.max) return -2;
  if (value < r.min) return -1;
  DesignLimitsTable[Slot(kind, group)] = vb::CLng(value);
  return 0;
}

std::string LeseBenutzerWert(const std::string& section, const std::string& key, const std::string& defaultText) {
  return UserOrDefaultSetting(section, key, defaultText);
}

void EinstellungenReset() { DesignLimitsTable = kFactory; }

void EinstellungenLaden() {
  EinstellungenReset();
  const std::string user = UserSectionOfUser();
  auto load = [&](const std::string& key, std::size_t slot) {
    // The factory value goes in as the default text, so a key found in neither section comes back
    // as that value.
    const std::string factory = vb::CStr(static_cast<std::int64_t>(kFactory[slot]));
    DesignLimitsTable[slot] = WholeNumberSetting(LeseBenutzerWert(user, key, factory));
  };
  for (std::int32_t g = 0; g < 4; ++g)
    for (std::size_t k = 0; k < kGroupKeys.size(); ++k) load(GroupKey(k, g), k * 4 + static_cast<std::size_t>(g));
  for (std::size_t k = 0; k < kToleranceKeys.size(); ++k) load(kToleranceKeys[k], 12 + k);
}

void EinstellungenSpeichern() {
  const std::string user = UserSectionOfUser();
  // Writes all values in force, including those that came from DEFAULT; from then on the user's
  // own section decides them.
  for (std::int32_t g = 0; g < 4; ++g)
    for (std::size_t k = 0; k < kGroupKeys.size(); ++k)
      IniPutValue(user, GroupKey(k, g), StoredText(Entry(k * 4 + static_cast<std::size_t>(g))), gProgramIni);
  for (std::size_t k = 0; k < kToleranceKeys.size(); ++k)
    IniPutValue(user, kToleranceKeys[k], StoredText(Entry(12 + k)), gProgramIni);
  gIniFlush(gProgramIni);
}

std::int32_t AktuelleGruppe() {
  const LouvreSelectionRecord& s = LouvreSelection;
  if (s.DimGroup == kGroupLouvre) return 0;
  if (s.DimGroup == kGroupCombination) return 2;
  // Dampers are one dimensioning group but two settings groups, hence the split by type. A damper
  // group without a fitting type falls through to 0.
  if (s.DimGroup == kGroupDamper) {
    if (s.DamperType >= 5 && s.DamperType <= 7) return 1;
    if (s.DamperType == 8 || s.DamperType == 9) return 3;
  }
  return 0;
}

}  // namespace lvx
