#pragma once
// The catalogue of outlet type ids: type codes, families, the product
// documents of the program's KATALOG folder, the ids of the first project
// file version, the default input ranges and the shape filter.
#include <cstdint>
#include <string>
#include <vector>

// The product designation of an id 2 to 15; "???" for any other id.
std::string TypeCode(std::int16_t typeId);
// Language text of "mnu" and the family code, without "&"; "???" for an id
// without a family.
std::string FamilyMenuText(std::int16_t typeId);
// The chosen PDF of the catalogue folder whose name starts with `prefix`
// (file name only), or "" when there is none.
std::string CatalogueFile(const std::string& prefix);
// While one lives, CatalogueFile looks in one listing of the catalogue
// folder made when it was made, not in a listing of its own: for the
// menu of the documents, which asks for some tens of prefixes at once.
class CatalogueFolderListed {
 public:
  CatalogueFolderListed();
  ~CatalogueFolderListed();
  CatalogueFolderListed(const CatalogueFolderListed&) = delete;
  CatalogueFolderListed& operator=(const CatalogueFolderListed&) = delete;

 private:
  std::vector<std::string> names_;
  bool outermost_;
};
std::string HandbookFile(std::int16_t typeId);
std::string HygieneFile(std::int16_t typeId);
// True (-1) for the ids 1 to 5 of the first project file version.
std::int16_t IsOldTypeId(std::int16_t typeId);
// Translates an id of the first version; reads OutletOptions.RoundShape.
std::int16_t ConvertOldTypeId(std::int16_t typeId);
// Default lower and upper limit of request field 1 to 15 for the type;
// leaves both unchanged where the table does not cover the combination.
void InputRangeDefaults(std::int16_t typeId, std::int16_t fieldIndex, double& minimum,
                        double& maximum);
// Whether the type list offers the type under the shape filter and the
// ceiling grid size (mm, 0 without grid).
std::int16_t TypeMatchesShape(std::int16_t typeId, std::int16_t gridSize, std::int16_t roundFilter,
                              std::int16_t notFilter4, std::int16_t filter3);
