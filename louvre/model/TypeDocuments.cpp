/*
 * Answers questions about a type or mounting from small constant tables and turns type numbers
 * into document names and picture paths. The document functions choose a name prefix and leave the
 * search to FindCatalogFile, so an empty result means either no prefix for the type or no matching
 * file. The rules for air directions and mountings read the global LouvreSelection, so their
 * answers change with the group, the types, the linkage and the air direction.
 */
#include "louvre/model/TypeDocuments.h"

#include <array>

#include "foundation/SPRACHEN.h"
#include "louvre/model/LouvreSelection.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

// Three characters per air direction 0 to 5 and per mounting 0 to 4, the
// suffixes of their language keys.
constexpr const char* kAirDirectionKeys = "KANfABfANUEBUABUAN";
constexpr const char* kMountingKeys = "nonMR_GF1GF2MGF";

struct MountingEntry {
  const char* code;
  std::int32_t frames;
  std::int32_t flanges;
};

// The position is the mounting number, so the order must stay in step with kMountingKeys.
constexpr std::array<MountingEntry, 5> kMountings = {{
    {"", 0, 0},
    {"MR", 1, 0},
    {"1GF", 0, 1},
    {"2GF", 0, 2},
    {"MRGF", 1, 1},
}};

const MountingEntry& Mounting(std::int32_t m) {
  // Negative numbers have to be caught before the cast to size_t would turn them into huge
  // indices.
  if (m < 0 || m >= static_cast<std::int32_t>(kMountings.size())) vb::Raise(vb::errSubscript);
  return kMountings[static_cast<std::size_t>(m)];
}

struct TypeFiles {
  const char* picture;
  const char* hygiene;  // without the "HyR_" in front; empty: none
};

// Types 1 to 9.
constexpr std::array<TypeFiles, 9> kTypeFiles = {{
    {"W", "W"},
    {"W", "QW"},
    {"W", ""},
    {"QWK", "QWK"},
    {"QYK", "QYK"},
    {"QYL", "QYL"},
    {"QV", "QV"},
    {"QM", "QM"},
    {"QS", "QS"},
}};

// The table starts with type 1, hence the - 1. Callers must handle the null pointer for other
// types.
const TypeFiles* FilesOf(std::int32_t type) {
  if (type < 1 || type > 9) return nullptr;
  return &kTypeFiles[static_cast<std::size_t>(type - 1)];
}

// The building approval of the QV damper: the prefix of its document in
// KATALOG and its number.
constexpr const char* kQvApprovalPrefix = "QV_ZUL";
constexpr const char* kQvApprovalNumber = "Z-78.4-0101";

}  // namespace

std::string HandbookFile(std::int32_t type) {
  // Must come before the range test, which also includes type 7.
  if (type == 7) return FindCatalogFile("QV_HB");
  if (type >= 1 && type <= 9) return FindCatalogFile("LVXJAL_HB");
  return "";
}

std::string ApprovalFile(std::int32_t type) { return type == 7 ? FindCatalogFile(kQvApprovalPrefix) : ""; }

std::string ApprovalNumber(std::int32_t type) { return type == 7 ? kQvApprovalNumber : ""; }

std::string HygieneFile(std::int32_t type) {
  const TypeFiles* f = FilesOf(type);
  // Without this test type 3 would search for the bare "HyR_" and find another type's certificate.
  if (f == nullptr || *f->hygiene == '\0') return "";
  return FindCatalogFile(std::string("HyR_") + f->hygiene);
}

std::string TypeImage(std::int32_t type) {
  const TypeFiles* f = FilesOf(type);
  // An unknown type still gives a path, ending in "\IMAGES\.JPG".
  return os::AppPath() + "\\IMAGES\\" + (f != nullptr ? f->picture : "") + ".JPG";
}

bool TypeInGroup(std::int32_t type, std::int32_t group) {
  if (group == kGroupLouvre) return type >= 1 && type <= 4;
  if (group == kGroupDamper) return type >= 5 && type <= 9;
  return false;
}

bool TypeAllowedInCombination(std::int32_t type) {
  return type == 1 || type == 2 || type == 3 || type == 5 || type == 6 || type == 8;
}

bool AirDirectionAllowed(std::int32_t d) {
  const LouvreSelectionRecord& s = LouvreSelection;
  if (s.DimGroup == kGroupCombination) return d == 4 || d == 5 || ((d == 1 || d == 2) && !s.LinkageInside);
  // Only the slot of the active group counts; a leftover type in the other one is ignored.
  const std::int32_t t = s.DimGroup == kGroupLouvre ? s.LouvreType : s.DimGroup == kGroupDamper ? s.DamperType : 0;
  if ((t >= 1 && t <= 4) || t == 9) return d == 1 || d == 2;
  if (t == 5 || t == 6) return d == 1 || d == 2 || d == 3 || (d == 0 && !s.LinkageInside);
  if (t == 7) return d >= 0 && d <= 3;
  return false;
}

// Mid counts from 1: direction 3 starts at 10 and gives "UEB".
std::string AirDirectionText(std::int32_t d) { return LngText("txtLuftR" + vb::Mid(kAirDirectionKeys, 3 * d + 1, 3)); }

bool MountingAllowed(std::int32_t m) {
  const LouvreSelectionRecord& s = LouvreSelection;
  const std::int32_t d = s.AirDirection;
  if (m == 0 || m == 1) return true;
  // Counter flanges belong to the dampers QYK, QYL and QM.
  const bool flangedDamper =
      s.DimGroup != kGroupLouvre && (s.DamperType == 5 || s.DamperType == 6 || s.DamperType == 8);
  if (!flangedDamper) return false;
  if (m == 2) return d == 0 || d == 1 || d == 2;
  if (m == 3) return d == 0;
  // In a combination directions 1 and 2 also allow mounting 4, which a single damper offers only
  // for direction 0.
  if (m == 4) return d == 0 || (s.DimGroup == kGroupCombination && (d == 1 || d == 2));
  return false;
}

std::string MountingText(std::int32_t m) { return LngText("txtAnbt" + vb::Mid(kMountingKeys, 3 * m + 1, 3)); }

std::string MountingCode(std::int32_t m) { return Mounting(m).code; }

std::int32_t HasMountingFrame(std::int32_t m) { return Mounting(m).frames; }

std::int32_t CounterFlangeCount(std::int32_t m) { return Mounting(m).flanges; }

}  // namespace lvx
