/*
 * Finds the catalogue PDF for a prefix: the folder is listed by pattern, then the names are
 * compared as text to pick one.
 */
#include "foundation/CatalogFiles.h"

#include "platform/os.h"
#include "platform/vbstring.h"

std::string NewestCatalogName(const std::string& prefix, const std::vector<std::string>& names) {
  const int prefixLength = vb::Len(prefix);
  std::string result;
  bool first = true;
  for (const std::string& name : names) {
    if (first) {
      result = name;
      first = false;
      continue;
    }
    // prefix_YYYY_MM.pdf: "_" right after the prefix and five characters on.
    const bool dated = vb::Mid(name, prefixLength + 1, 1) == "_" && vb::Mid(name, prefixLength + 6, 1) == "_" &&
                       vb::Len(name) == prefixLength + 12;
    // Year stands before month at fixed width, so text order is date order: for prefix "AB",
    // AB_2024_03.pdf replaces AB_2023_11.pdf.
    if (dated && vb::StrComp(name, result, vb::vbBinaryCompare) > 0) result = name;
  }
  return result;
}

std::string FindCatalogFile(const std::string& prefix) {
  return NewestCatalogName(prefix, os::Dir(os::AppPath() + "\\KATALOG\\" + prefix + "*.pdf"));
}
