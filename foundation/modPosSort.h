#pragma once
// The positions every export of the tender text tool works on: the
// position sections of the project (of all programs alike) that pass the
// user's position filter, in position order when the sort switch is on.
// A list of sections is a text of names separated by line breaks (CR LF),
// without a line break at the end.
#include <array>
#include <functional>
#include <string>
#include <vector>

// Widths of the first five dot-separated fields of the project's position
// numbers (each followed by a "."), and of the last field in entry 5.
extern std::array<int, 6> LevelWidths;
// The normalised position filter (SetPosFilter).
extern std::string PosFilter;
// On: SortSections orders the positions. The main window owns it.
extern bool gSortPositions;

// Sets LevelWidths from the Position of every section of the project
// (read with room for `positionRoom` characters).
void CalcPosWidths(const std::string& project, int positionRoom = 31);

// Zero-padded fields of the position number, then the kind digit ("1" N,
// "2" A, "3" a, "4" E, "0" others, "1" for no kind); empty for an empty
// value.
std::string PosSortKey(const std::string& positionValue);

// Turns the filter text (whole position numbers, ranges with "-", items
// separated by ",") into PosFilter in key form.
void SetPosFilter(const std::string& filterText, const std::string& project);

// The sections of the list whose position passes PosFilter, in order.
std::string FilterSections(const std::string& list, const std::string& project);

// The list in position order (by number, or by SORT when [ABOUT] SortTyp
// is not "GAEB"); unchanged when gSortPositions is off.
std::string SortSections(const std::string& list, const std::string& project);

// The order of the sort: ascending by key, equal keys in the reverse of
// their order in `names`. Each key is asked for once.
std::vector<std::string> SortByKeys(std::vector<std::string> names,
                                    const std::function<std::string(const std::string&)>& keyOf);

// A SORT value as an eight-digit number with leading zeros; a value that is
// no number unchanged; empty stays empty.
std::string SortValueKey(const std::string& sortValue);

// The section names of a list (CR LF separated, no break at the end; an
// empty text is no section) and back.
std::vector<std::string> SectionsOfList(const std::string& list);
std::string ListOfSections(const std::vector<std::string>& names);

// Every section name of the project, filtered and sorted: the list every
// export works on.
std::string ExportSections(const std::string& project);
