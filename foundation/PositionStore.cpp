#include "foundation/PositionStore.h"

#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/grid.h"
#include "platform/os.h"
#include "platform/timers.h"
#include "platform/vbformat.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

std::string PositionNumberOf(const std::string& positionValue) {
  const size_t caret = positionValue.find('^');
  return caret == std::string::npos ? positionValue : positionValue.substr(0, caret);
}

std::string ProjectSortType() { return IniGetValue("ABOUT", "SortTyp", "GAEB", 20, gProjectFile); }

std::int32_t StoredQuantity(const std::string& text) {
  try {
    return vb::CInt(vb::Val(text));
  } catch (const vb::Error&) {
    return 0;
  }
}

int PositionGridRowOf(const ui::FlexGrid& grid, const std::string& section, int sectionColumn) {
  if (section.empty()) return -1;
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
    if (grid.TextMatrix(r, sectionColumn) == section) return r;
  return -1;
}

void DeletePositionSections(const std::string& section) {
  const std::string part2 = IniGetValue(section, "PART2", "", 16, gProjectFile);
  IniDeleteSection(section, gProjectFile);
  IniDeleteSection(section + "T1", gProjectFile);
  if (!part2.empty()) IniDeleteSection(part2, gProjectFile);
}

void LowerSortBehind(ui::FlexGrid& grid, int sortColumn, int sectionColumn, double removedSort) {
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
    const std::string section = grid.TextMatrix(r, sectionColumn);
    const double sort = vb::Val(grid.TextMatrix(r, sortColumn));
    if (section.empty() || sort <= removedSort) continue;
    const std::string lowered = vb::CStr(sort - 1);
    IniPutValue(section, "SORT", lowered, gProjectFile);
    grid.SetTextMatrix(r, sortColumn, lowered);
  }
}

void RemovePositionGridRow(ui::FlexGrid& grid, int row) {
  if (row < grid.FixedRows() || row >= grid.Rows()) return;
  if (row == grid.Rows() - 1) {
    if (grid.Rows() - 1 > grid.FixedRows()) grid.SetRow(grid.FixedRows());
    grid.SetRows(grid.Rows() - 1);
  } else {
    grid.RemoveItem(row);
  }
}

bool StorePositionSection(const PositionStoreRequest& r,
                          const std::function<std::string(const StoredPosition&)>& write,
                          const std::function<void(const std::string& change, const std::string& section)>& changed) {
  ui::FlexGrid& list = *r.grid;
  const auto ownSection = [&r](const std::string& section) {
    return !section.empty() && section.compare(0, r.prefix.size(), r.prefix) == 0;
  };
  StoredPosition stored;
  std::string refusal;
  bool taken = false;
  IniUnderLock(gProjectFile, [&] {
    // The number check before the lock looked at the cached file; under the
    // lock the file is as it is on disk. A position that another program
    // stored under the number meanwhile (or took away) changes what the
    // user was asked about: nothing is stored, as when the numbering moved.
    if (r.recheckNumber &&
        IniFindSectionByValue(1, "Position", r.number + "^" + r.kind, gProjectFile) != r.target) {
      LoadPositionList();
      refusal = kPosNrChangedKey;
      return false;
    }
    // A new section needs a free number below 1000; with all taken a store
    // would replace the position stored last.
    if (!ownSection(r.target) && IniNextFreeNumber(r.prefix, gProjectFile) >= 1000) {
      refusal = "txtProjectFull";
      return false;
    }
    // A position stored again under the number it holds moves no numbering:
    // its number is neither a proposal taken nor one that moved meanwhile.
    const bool ownNumber = !r.target.empty() &&
                           PositionNumberOf(IniGetValue(r.target, "Position", "", 0, gProjectFile)) == r.number;
    if (!ownNumber && !TakePosNr(&refusal)) return false;
    taken = true;
    if (r.poll) r.poll->SetEnabled(false);
    try {
      if (os::FileDateTime(gProjectFile) != gProjectFileTime) ReloadChangedProject();
    } catch (const vb::Error&) {
    }

    // The free order place: an update keeps its own, a replacement takes the
    // replaced position's, a new position goes behind the others.
    if (!r.target.empty()) stored.sortValue = IniGetValue(r.target, "SORT", "", 0, gProjectFile);
    stored.row = PositionGridRowOf(list, r.target, r.sectionColumn);
    if (stored.row < 0) {
      list.SetRows(list.Rows() + 1);
      stored.row = list.Rows() - 1;
    }
    if (stored.sortValue.empty() || !vb::IsNumeric(stored.sortValue))
      stored.sortValue = std::to_string(stored.row - list.FixedRows());
    list.SetRow(stored.row);

    if (ownSection(r.target)) {
      stored.section = r.target;
      stored.change = "U";
    } else {
      if (!r.target.empty() && r.deletePosition) r.deletePosition(r.target);
      stored.section = r.prefix + vb::Format(IniNextFreeNumber(r.prefix, gProjectFile), "000");
      stored.change = "I";
    }
    list.SetTextMatrix(stored.row, r.sortColumn, stored.sortValue);
    list.SetTextMatrix(stored.row, r.sectionColumn, stored.section);
    // The whole body at once, so that the keys stand in their fixed order
    // and an update leaves no key of the old body behind.
    IniPutSection(stored.section, write(stored), gProjectFile);
    return true;
  });
  if (!taken) {
    if (!refusal.empty()) ShowStoreRefusal(refusal);
    return false;
  }
  LoadPositionList();
  if (changed) changed(stored.change, stored.section);
  if (r.poll) r.poll->SetEnabled(true);
  return true;
}
