#pragma once
// What the store windows of the dimensioning programs do alike when they
// write or delete a position section of the project file: the number part
// of a `Position` value, the project's sort type, the row of a section in
// the position grid, the removal of a position with its text and companion
// sections, and the renumbering of the `SORT` keys behind a deleted one.
#include <cstdint>
#include <functional>
#include <string>

namespace ui {
class FlexGrid;
class Timer;
}  // namespace ui

// The number part of a `Position` value ("01.001^N" gives "01.001").
std::string PositionNumberOf(const std::string& positionValue);
// [ABOUT] `SortTyp` of the project file: "GAEB" when missing.
std::string ProjectSortType();
// The quantity typed into a store window: its leading number rounded to a
// whole number; 0 when there is none or it is too large for one.
std::int32_t StoredQuantity(const std::string& text);
// The data row of the position grid whose `sectionColumn` holds the
// section; -1 when none does.
int PositionGridRowOf(const ui::FlexGrid& grid, const std::string& section, int sectionColumn);
// Deletes the section, its text section (name + "T1") and the section its
// key `PART2` names. Nothing is written to disk.
void DeletePositionSections(const std::string& section);
// Every position behind `removedSort` (column `sortColumn` greater than
// it) moves up one place: its own section's `SORT` is lowered by one, and
// the grid shows the new place, so that a further delete before the list
// is read again starts from the places stored. Positions of all programs
// are renumbered; nothing is written to disk.
void LowerSortBehind(ui::FlexGrid& grid, int sortColumn, int sectionColumn, double removedSort);
// Removes a data row of the position grid; the last row is dropped by
// lowering the row count, after the current row moved to the first data
// row.
void RemovePositionGridRow(ui::FlexGrid& grid, int row);

// One store of a position section, as a store window asks for it.
struct PositionStoreRequest {
  std::string prefix;  // the program's section prefix ("ARX", "SNXD")
  std::string number;  // the typed position number
  std::string kind;    // the kind letter
  // The section to overwrite (a position of this or another program);
  // empty for a new position.
  std::string target;
  // GAEB numbering with a kind that must be unique: the number and kind
  // must still lead to `target` when the file is locked.
  bool recheckNumber = false;
  ui::FlexGrid* grid = nullptr;  // the window's position list
  int sortColumn = 0, sectionColumn = 0;
  ui::Timer* poll = nullptr;  // the window's project file poll
  // Removes another program's section that the store replaces (the
  // window's Delete_Position, which raises "D").
  std::function<void(const std::string& section)> deletePosition;
};

// Where a store puts the position: its row of the position list, its
// free-order place, its section and the change letter ("I" or "U").
struct StoredPosition {
  int row = -1;
  std::string sortValue, section, change;
};

// Takes the number, chooses the section and writes it in one step under
// the project file's lock, so that another program storing at the same
// time either sees this position or waits for it. Under the lock: a
// number and kind that another program took meanwhile, a project without
// a free section, or TakePosNr's refusal store nothing; otherwise the poll
// stops, the list is read again when the file changed, the row is found
// (the overwritten section's row, else a new one behind the others; an
// update keeps its SORT, a replacement takes the replaced position's), a
// section of another program is deleted, the SORT and section columns are
// written and `write` fills the rest of the row and returns the section's
// body, which replaces the section's content. After the lock the refusal
// is shown, or the file is read into the list again, `changed` raised and
// the poll started again. Returns whether the position was stored.
bool StorePositionSection(const PositionStoreRequest& request,
                          const std::function<std::string(const StoredPosition&)>& write,
                          const std::function<void(const std::string& change, const std::string& section)>& changed);
