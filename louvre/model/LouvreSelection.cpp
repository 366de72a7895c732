/*
 * Holds the one selection record that the rest of the program shares, and answers which components
 * and type names belong to it.
 */
#include "louvre/model/LouvreSelection.h"

#include <array>

namespace lvx {

LouvreSelectionRecord LouvreSelection;
std::string gEingaben;

namespace {

struct CatalogueEntry {
  const char* code;
  const char* name;
};

// The position in the table is the type index, so the order must not change.
constexpr std::array<CatalogueEntry, 10> kCatalogue = {{
    {"-", "KOMBI"},
    {"W", "W"},
    {"QW", "QW"},
    {"QW-E", "QW - E"},
    {"QWK", "QWK"},
    {"QYK", "QYK"},
    {"QYL", "QYL"},
    {"QV", "QV"},
    {"QM", "QM"},
    {"QS", "QS"},
}};

bool InCatalogue(std::int32_t type) { return type >= 0 && type < static_cast<std::int32_t>(kCatalogue.size()); }

}  // namespace

void ResetLouvreSelection() { LouvreSelection = {}; }

bool ComponentTakesPart(std::int32_t component) {
  // With DimGroup 2 both components take part; otherwise just the one whose number equals
  // DimGroup.
  return LouvreSelection.DimGroup == component || LouvreSelection.DimGroup == kGroupCombination;
}

std::int32_t ComponentType(std::int32_t component) {
  // Gives the stored type even when the component takes no part, so callers ask ComponentTakesPart
  // first.
  return component == 0 ? LouvreSelection.LouvreType : LouvreSelection.DamperType;
}

std::string TypeCode(std::int32_t type) {
  return InCatalogue(type) ? kCatalogue[static_cast<std::size_t>(type)].code : "";
}

std::string TypeName(std::int32_t type) {
  return InCatalogue(type) ? kCatalogue[static_cast<std::size_t>(type)].name : "";
}

std::int32_t TypeIndex(std::int32_t listPosition) { return listPosition; }

}  // namespace lvx
