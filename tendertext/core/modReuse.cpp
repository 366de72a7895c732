#include "tendertext/core/modReuse.h"

#include <unordered_map>
#include <vector>

#include "foundation/SPRACHEN.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"
#include "tendertext/core/modTemplate.h"

namespace {

struct ReuseEntry {
  std::string textNo;
  int count = 0;
  std::string first;
};

std::vector<ReuseEntry> gTable;
// The entries by text number and by their first position: a project of
// many sizes has about as many text numbers as positions, and each position
// asks for its entry while the table is built and again while it is written.
std::unordered_map<std::string, size_t> gByTextNo;
std::unordered_map<std::string, size_t> gByFirst;
bool gBuilt = false;
std::string gProject;

const ReuseEntry* EntryOf(const std::string& textNo) {
  const auto found = gByTextNo.find(textNo);
  return found == gByTextNo.end() ? nullptr : &gTable[found->second];
}

}  // namespace

void BuildReuseTable(const std::string& project) {
  const std::vector<std::string> sections = ExportedSections(project);
  gProject = project;
  gTable.clear();
  gByTextNo.clear();
  gByFirst.clear();
  for (const std::string& section : sections) {
    // A position whose texts cannot be made refers to none and is referred
    // to by none: the exports leave it out and name it.
    std::string textNo;
    try {
      textNo = GetTextNo(project, section);
    } catch (const vb::Error&) {
      continue;
    }
    // Products without a text number have nothing in common with each
    // other: sharing one entry would make them refer to an unrelated text.
    if (textNo.empty()) continue;
    const auto [entry, added] = gByTextNo.try_emplace(textNo, gTable.size());
    if (added) {
      gTable.push_back({textNo, 1, section});
      gByFirst.try_emplace(section, entry->second);
    } else {
      ++gTable[entry->second].count;
    }
  }
  gBuilt = true;
}

bool IsTextReused(const std::string& section) {
  const auto found = gByFirst.find(section);
  return found != gByFirst.end() && gTable[found->second].count > 1;
}

std::string FirstPosWithText(const std::string& section) {
  if (!gBuilt) return {};
  const std::string textNo = GetTextNo(gProject, section);
  if (textNo.empty()) return {};
  const ReuseEntry* e = EntryOf(textNo);
  if (e == nullptr || e->first == section) return {};
  return e->first;
}

std::string ReferenceText(const std::string& project, const std::string& section) {
  if (IsTextReused(section)) return LngText("txtGAEBbe") + "\r\n" + GetLangText(project, section);
  const std::string first = FirstPosWithText(section);
  if (!first.empty()) {
    std::string number = ProjectValue(project, first, "Position", "", 20);
    const size_t caret = number.find('^');
    if (caret != std::string::npos) number.resize(caret);
    return vb::Replace(LngText("txtGAEBas"), "%s", number);
  }
  return GetLangText(project, section);
}
