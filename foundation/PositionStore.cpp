#include "foundation/PositionStore.h"

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/grid.h"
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
