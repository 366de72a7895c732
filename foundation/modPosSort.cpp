#include "foundation/modPosSort.h"

#include <algorithm>

#include "foundation/modIniIO.h"
#include "foundation/modCondition.h"
#include "foundation/modProfile.h"
#include "platform/vbruntime.h"

std::array<int, 6> LevelWidths{};
std::string PosFilter;
bool gSortPositions = true;

namespace {

const std::string kLineBreak = "\r\n";

// The number of a Position value (before the first "^") and its kind.
void SplitPosition(const std::string& value, std::string& number, std::string& kind) {
  const size_t caret = value.find('^');
  if (caret == std::string::npos) {
    number = value;
    kind.clear();
  } else {
    number = value.substr(0, caret);
    kind = value.substr(caret + 1);
  }
}

std::string Padded(const std::string& field, int width) {
  return vb::Right(std::string(static_cast<size_t>(width), '0') + field, width);
}

std::string PositionOf(const std::string& section, const std::string& project) {
  return ProfileGetValue(section, "Position", "", 32, project);
}

// The key of a filter item: the position key without its kind digit.
std::string ItemKey(const std::string& item) {
  const std::string key = PosSortKey(item);
  return key.empty() ? std::string() : key.substr(0, key.size() - 1);
}

}  // namespace

std::vector<std::string> SectionsOfList(const std::string& list) {
  std::vector<std::string> names;
  if (list.empty()) return names;
  size_t start = 0;
  for (;;) {
    const size_t at = list.find(kLineBreak, start);
    if (at == std::string::npos) {
      names.push_back(list.substr(start));
      break;
    }
    names.push_back(list.substr(start, at - start));
    start = at + kLineBreak.size();
  }
  // The profile's own lists end with a line break: no section behind it.
  if (names.back().empty()) names.pop_back();
  return names;
}

std::string ListOfSections(const std::vector<std::string>& names) {
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += kLineBreak;
    list += names[i];
  }
  return list;
}

namespace {

void CalcWidthsOf(const std::vector<std::string>& sections, const std::string& project, int positionRoom) {
  LevelWidths.fill(0);
  for (const std::string& section : sections) {
    std::string number, kind;
    SplitPosition(ProfileGetValue(section, "Position", "", positionRoom + 1, project), number,
                  kind);
    if (number.empty()) continue;
    for (int k = 0; k <= 4 && number.find('.') != std::string::npos; ++k) {
      const std::string field = SplitFirst(number, ".");
      LevelWidths[k] = std::max(LevelWidths[k], vb::Len(field));
    }
    LevelWidths[5] = std::max(LevelWidths[5], vb::Len(number));
  }
}

}  // namespace

void CalcPosWidths(const std::string& project, int positionRoom) {
  CalcWidthsOf(SectionsOfList(ProfileSectionNames(project)), project, positionRoom);
}

std::string PosSortKey(const std::string& positionValue) {
  if (positionValue.empty()) return {};
  std::string rest, kind;
  SplitPosition(positionValue, rest, kind);
  std::string key;
  int k = 0;
  for (; k <= 4 && rest.find('.') != std::string::npos; ++k)
    key += Padded(SplitFirst(rest, "."), LevelWidths[k]);
  for (; k <= 4; ++k) key += std::string(static_cast<size_t>(LevelWidths[k]), '0');
  key += Padded(rest, LevelWidths[5]);
  const int at = kind.empty() ? 1 : vb::InStr(std::string("NAaE"), kind);
  key += static_cast<char>(at + 48);
  return key;
}

void SetPosFilter(const std::string& filterText, const std::string& project) {
  CalcPosWidths(project);
  std::string text = filterText;
  std::string result;
  while (!text.empty()) {
    const size_t dash = text.find('-');
    const size_t comma = text.find(',');
    if (dash == std::string::npos && comma == std::string::npos) {
      result += ItemKey(text);
      break;
    }
    if (comma != std::string::npos && (dash == std::string::npos || comma < dash)) {
      result += ItemKey(SplitFirst(text, ",")) + ",";
    } else {
      result += ItemKey(SplitFirst(text, "-")) + "-";
    }
  }
  PosFilter = result;
}

namespace {

// FilterSections and SortSections on LevelWidths as they stand.
std::vector<std::string> Filtered(const std::vector<std::string>& sections, const std::string& project) {
  std::vector<std::string> kept;
  for (const std::string& section : sections) {
    const std::string key = PosSortKey(PositionOf(section, project));
    if (!key.empty() && InRange(key, PosFilter)) kept.push_back(section);
  }
  return kept;
}

std::vector<std::string> Sorted(std::vector<std::string> sections, const std::string& project);

}  // namespace

std::string FilterSections(const std::string& list, const std::string& project) {
  CalcPosWidths(project);
  return ListOfSections(Filtered(SectionsOfList(list), project));
}

std::string SortValueKey(const std::string& sortValue) {
  if (sortValue.empty()) return {};
  if (!vb::IsNumeric(sortValue)) return sortValue;
  return vb::Format(vb::CDbl(sortValue), "00000000");
}

std::vector<std::string> SortByKeys(std::vector<std::string> names,
                                    const std::function<std::string(const std::string&)>& keyOf) {
  // Each key is read once (a read goes to the project file). The order is
  // the one the tool has always given, which took the greatest key out of
  // the list pass by pass until the rest stood in ascending order: by key,
  // equal keys in the reverse of their order in the list. A stable sort of
  // the reversed list gives it in n log n.
  const size_t n = names.size();
  std::vector<std::string> keys;
  keys.reserve(n);
  for (const std::string& name : names) keys.push_back(keyOf(name));
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = n - 1 - i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<std::string> sorted;
  sorted.reserve(n);
  for (size_t i : order) sorted.push_back(std::move(names[i]));
  return sorted;
}

namespace {

std::vector<std::string> Sorted(std::vector<std::string> sections, const std::string& project) {
  const bool byNumber = ProfileGetValue("ABOUT", "SortTyp", "GAEB", 20, project) == "GAEB";
  const auto keyOf = [&](const std::string& section) {
    if (byNumber) return PosSortKey(PositionOf(section, project));
    return SortValueKey(ProfileGetValue(section, "SORT", "", 20, project));
  };
  return SortByKeys(std::move(sections), keyOf);
}

}  // namespace

std::string SortSections(const std::string& list, const std::string& project) {
  if (!gSortPositions) return list;
  CalcPosWidths(project);
  return ListOfSections(Sorted(SectionsOfList(list), project));
}

std::string ExportSections(const std::string& project) {
  // The names and the widths of the numbers once for the filter and the sort.
  const std::vector<std::string> all = SectionsOfList(ProfileSectionNames(project));
  CalcWidthsOf(all, project, 31);
  std::vector<std::string> kept = Filtered(all, project);
  if (gSortPositions) kept = Sorted(std::move(kept), project);
  return ListOfSections(kept);
}
