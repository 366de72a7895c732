#pragma once
// The batch re-pricing of the fire damper and accessory positions stored
// in gProjectFile, run by the launcher with " -pu " after it changed the
// project's price list, and the readers of the stored inputs it needs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The stored size of the position being re-priced (mm) and its accessory
// kind (-1 when none).
extern std::int32_t StoredWidth;
extern std::int32_t StoredHeight;
extern std::int32_t StoredLength;
extern std::int32_t AccessoryKind;

// Sets DamperSelection and DamperTypeData from the section's Eingaben and
// finds the stored size among the sizes of the stored type (a damper
// position). False only when that size is not one of the type's; an
// Eingaben of another version is not read (see HasCurrentInputs).
bool ParseEingaben(const std::string& section);
// True when the section's Eingaben is of the version this program reads.
bool HasCurrentInputs(const std::string& section);
// CurrentEinga2 = the section's Einga2; true when it is not empty.
bool ReadEinga2(const std::string& section);
// The accessory kind an AccessoryInputsString says its position was
// stored with (its last group, 0..93); -1 when it says none.
std::int32_t StoredAccessoryKind(const std::string& einga2);
// The kind and size of an accessory position (the stored kind when its
// short text is the Typ, else the first kind of that text); false when
// no kind fits or its width and height are not among the type's.
bool ParseAccessoryPosition(const std::string& section);
bool MatchesStoredSize();
bool MatchesStoredSection();

// The dampers' price sections: the type sections of the series 90 to 92
// (QA90K, QB92, QC90WF, QE90RE, ...).
bool DamperPriceSection(std::string_view section);

// How a re-pricing run ended, as the exit code tells the launcher.
enum FdxRepricingExit : int {
  kFdxRepricingDone = 0,        // every position priced, the file written
  kFdxRepricingFailed = 1,      // nothing changed: no project, no price list, no write
  kFdxRepricingIncomplete = 2,  // written, but some positions are without a new price
};

// Re-prices every own position of gProjectFile with the price list in use
// and flushes the file once. `problems` receives one line per position
// that could not be priced (its prices emptied or kept, as the line says).
// False when the file could not be written.
bool RepriceFdxPositions(std::vector<std::string>& problems);
