#pragma once
// What the store windows of the dimensioning programs do alike when they
// write or delete a position section of the project file: the number part
// of a `Position` value, the project's sort type, the row of a section in
// the position grid, the removal of a position with its text and companion
// sections, and the renumbering of the `SORT` keys behind a deleted one.
#include <cstdint>
#include <string>

namespace ui {
class FlexGrid;
}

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
