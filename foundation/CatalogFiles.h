#pragma once
// The catalogue documents of the dimensioning programs: the PDF files of
// the folder KATALOG beside the programs, found by the prefix of their
// names, where a dated name (prefix_YYYY_MM.pdf) marks an edition.
#include <string>
#include <vector>

// The newest edition among catalogue file names that start with `prefix`:
// the first name, replaced by every later one of the form
// prefix_YYYY_MM.pdf that sorts after it (case-sensitive).
std::string NewestCatalogName(const std::string& prefix, const std::vector<std::string>& names);
// The name (without folder) of the catalogue document of the KATALOG
// folder for the prefix, from the folder's listing (sorted by name,
// case-blind); empty when there is none.
std::string FindCatalogFile(const std::string& prefix);
