#include "tendertext/core/modReuse.h"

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
bool gBuilt = false;
std::string gProject;

const ReuseEntry* EntryOf(const std::string& textNo) {
  for (const ReuseEntry& e : gTable)
    if (e.textNo == textNo) return &e;
  return nullptr;
}

}  // namespace

void BuildReuseTable(const std::string& project) {
  const std::vector<std::string> sections = ExportedSections(project);
  gProject = project;
  gTable.clear();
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
    bool found = false;
    for (ReuseEntry& e : gTable) {
      if (e.textNo == textNo) {
        ++e.count;
        found = true;
        break;
      }
    }
    if (!found) gTable.push_back({textNo, 1, section});
  }
  gBuilt = true;
}

bool IsTextReused(const std::string& section) {
  for (const ReuseEntry& e : gTable)
    if (e.first == section && e.count > 1) return true;
  return false;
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
