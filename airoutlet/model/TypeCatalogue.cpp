/*
 * Answers questions about an outlet type from its id: names, product documents, default input
 * limits and whether a shape filter offers it. Names and documents start at one table row; a
 * document code becomes a file name prefix, and CatalogueFile picks one match from the catalogue
 * folder. That folder is read for each question unless a CatalogueFolderListed object is alive,
 * whose listing is then shared through a file-wide pointer. The limits, old ids and shape filter
 * are plain case decisions, of which the id conversion also reads OutletOptions.
 */
#include "airoutlet/model/TypeCatalogue.h"

#include "airoutlet/model/ModelFlags.h"
#include "airoutlet/model/OutletOptions.h"
#include "foundation/SPRACHEN.h"
#include "platform/os.h"
#include "platform/vbruntime.h"

using outlet_model::Flag;

namespace {

// An absent code is an empty string and not null, because the lookups test it by reading its first
// character.
struct CatalogueEntry {
  const char* typeCode;
  const char* family;    // "" when the id has no family
  const char* handbook;  // "" when the id has no handbook
  const char* hygiene;   // "" when the id has no hygiene document
};

// Ids 2 to 15.
constexpr CatalogueEntry kCatalogue[] = {
    {"XB", "XB", "XB", "XB"},        // 2
    {"XC", "XC", "XC", "XC"},        // 3
    {"XHQ", "", "", ""},             // 4
    {"XJQ", "", "", ""},             // 5
    {"XFQ", "XF", "XFQ", "XFQ"},     // 6
    {"XBQ0", "XB", "", ""},          // 7
    {"XBR0", "XB", "", ""},          // 8
    {"XCQ0", "XC", "", ""},          // 9
    {"XCR0", "XC", "", ""},          // 10
    {"XEQ0", "XE", "XE", "XE"},      // 11
    {"XER0", "XE", "", ""},          // 12
    {"XEQ1", "XE", "", ""},          // 13
    {"XGQ", "XGQ", "XGQ", "XGQ"},    // 14
    {"XA2", "XA", "XA2", "XA"},      // 15
};

// Row 0 belongs to id 2 and row 13 to id 15. The bounds must change together with the table, or
// the index would leave it.
const CatalogueEntry* Entry(std::int16_t typeId) {
  if (typeId < 2 || typeId > 15) return nullptr;
  return &kCatalogue[typeId - 2];
}

}  // namespace

std::string TypeCode(std::int16_t typeId) {
  const CatalogueEntry* e = Entry(typeId);
  return e ? e->typeCode : "???";
}

std::string FamilyMenuText(std::int16_t typeId) {
  const CatalogueEntry* e = Entry(typeId);
  if (!e || !*e->family) return "???";
  return vb::Replace(LngText(std::string("mnu") + e->family), "&", "");
}

namespace {
// Points into the names_ of the outermost CatalogueFolderListed and owns nothing; null means that
// each question lists the folder anew.
const std::vector<std::string>* g_listedCatalogue = nullptr;

std::string CatalogueFolder() { return os::MapPath(os::AppPath() + "\\KATALOG"); }

// The catalogue's files matching `pattern`, in the order of os::Dir.
std::vector<std::string> CatalogueMatching(const std::string& pattern) {
  if (!g_listedCatalogue) return os::Dir(CatalogueFolder(), pattern);
  return os::NamesMatching(*g_listedCatalogue, pattern);
}
}  // namespace

CatalogueFolderListed::CatalogueFolderListed() : outermost_(g_listedCatalogue == nullptr) {
  if (!outermost_) return;
  names_ = os::Dir(CatalogueFolder(), "*.pdf");
  g_listedCatalogue = &names_;
}

// A nested object leaves the pointer alone, since the outer listing is still in use. The outermost
// clears it before its names_ is destroyed.
CatalogueFolderListed::~CatalogueFolderListed() {
  if (outermost_) g_listedCatalogue = nullptr;
}

std::string CatalogueFile(const std::string& prefix) {
  const int prefixLen = vb::Len(prefix);
  std::string best;
  for (const std::string& name : CatalogueMatching(prefix + "*.pdf")) {
    // The first match is kept whatever its form, and later ones must look like an edition to
    // replace it. For "XFQ_HB" (6 characters), "XFQ_HB_2021_03.pdf" has "_" at positions 7 and 12
    // and is 6 + 12 = 18 long. With these fixed widths, comparing text also orders the numbers.
    if (best.empty() || name == prefix) {
      best = name;
    } else if (vb::Mid(name, prefixLen + 1, 1) == "_" && vb::Mid(name, prefixLen + 6, 1) == "_" &&
               vb::Len(name) == prefixLen + 12 && name > best) {
      // An edition "<prefix>_XXXX_YY.pdf": the greatest one wins.
      best = name;
    }
  }
  return best;
}

std::string HandbookFile(std::int16_t typeId) {
  const CatalogueEntry* e = Entry(typeId);
  if (!e || !*e->handbook) return "";
  return CatalogueFile(std::string(e->handbook) + "_HB");
}

// The closing "_" ends the code, so "HyR_*XA_" finds "HyR_XA_.pdf" but not a name that has only
// "XA2_".
std::string HygieneFile(std::int16_t typeId) {
  const CatalogueEntry* e = Entry(typeId);
  if (!e || !*e->hygiene) return "";
  // The "*" lets one hygiene document name several families.
  return CatalogueFile(std::string("HyR_*") + e->hygiene + "_");
}

std::int16_t IsOldTypeId(std::int16_t typeId) {
  return Flag(typeId >= 1 && typeId <= 5);
}

// The old ids 2 to 5 also exist in the current numbering with other meanings, so convert only ids
// from an old file. Results are 7 or higher and pass through a second call unchanged.
std::int16_t ConvertOldTypeId(std::int16_t typeId) {
  const bool round = OutletOptions.RoundShape != 0;
  switch (typeId) {
    case 1:
      return 15;
    case 2:
      return round ? 8 : 7;
    case 3:
      return round ? 10 : 9;
    case 4:
    case 5:
      return 14;
    default:
      return typeId;
  }
}

void InputRangeDefaults(std::int16_t typeId, std::int16_t fieldIndex, double& minimum,
                        double& maximum) {
  auto set = [&](double lo, double hi) {
    minimum = lo;
    maximum = hi;
  };
  switch (fieldIndex) {
    case 1:  // Am
    case 2:  // Bm
      if (typeId == 14) set(1.5, 10); else set(0.5, 5);
      break;
    case 3:  // WA
    case 4:  // WB
      if (typeId == 14) set(1.5, 10); else set(0.5, 4);
      break;
    case 5:  // Ym
      set(0.6, 2.1);
      break;
    case 6:  // VS
      // Ids without a case keep the caller's limits, so the caller must have set them beforehand.
      switch (typeId) {
        case 15: set(40, 1920); break;
        case 14: set(45, 2200); break;
        case 6: set(75, 1400); break;
        case 7: case 8: set(25, 2500); break;
        case 9: case 10: set(30, 2400); break;
        case 11: case 12: set(80, 2300); break;
        case 13: set(25, 2200); break;
        default: break;
      }
      break;
    case 7:  // V1
    case 8:  // V2
    case 9:  // V3
      set(0.05, 0.6);
      break;
    case 10:  // dP
      if (typeId == 15) set(10, 200);
      else if (typeId >= 6 && typeId <= 14) set(5, 150);
      break;
    case 11:  // LW
      set(20, 60);
      break;
    case 12:  // NR
      set(20, 55);
      break;
    case 13:  // dT
      set(0, 12);
      break;
    case 14:  // An
      set(0, 999);
      break;
    case 15:  // PO
      if (typeId == 4 || typeId == 5 || typeId == 14) set(1, 50);
      else if (typeId == 6) set(1, 65);
      else set(6, 95);
      break;
    default:
      break;
  }
}

// The flags are tested in order of rank: notFilter4 at 0 decides first, then filter3, then
// roundFilter, and otherwise the square types remain. Grid 0 counts as small and so excludes
// nothing.
std::int16_t TypeMatchesShape(std::int16_t typeId, std::int16_t gridSize, std::int16_t roundFilter,
                              std::int16_t notFilter4, std::int16_t filter3) {
  // A grid of 800 mm or more keeps only the ids 9 to 13.
  const bool smallGrid = gridSize < 800;
  bool offered;
  if (notFilter4 == 0) {
    offered = typeId == 14 && smallGrid;
  } else if (filter3 != 0) {
    offered = (typeId == 6 && smallGrid) || typeId == 13;
  } else if (roundFilter != 0) {
    offered = ((typeId == 8 || typeId == 15) && smallGrid) || typeId == 10 || typeId == 12;
  } else {
    offered = ((typeId == 7 || typeId == 15) && smallGrid) || typeId == 9 || typeId == 11;
  }
  return Flag(offered);
}
