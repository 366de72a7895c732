#pragma once
// Position numbers and the position list of the open project.
//
// A position number is a row of dot-separated fields of digits of fixed
// width ("01.010"); the project's increment ([ABOUT] INCPOS) is added
// field by field, lined up with the number's last fields. The last number
// stored lives in [ABOUT] LastPos, so that every program storing into the
// project continues one numbering. The position list shows the positions
// of all programs, the program's own with their values and the others
// greyed. Everything program-specific comes from the program context.
#include <cstdint>
#include <string>

// 0: the typed number can be used; 1: it names a group (ends with "." or
// is the group of an existing position); -1: it is empty or lies below an
// existing position. Free numbering checks only for an empty number.
std::int16_t CheckPosNr(const std::string& number);

// The number that follows LastPosNr by PosNrIncrement. A field that runs
// over its width carries into the field before it.
std::string IncPosNr();

// Takes the number typed in the store window for the position about to be
// stored: true when it may be stored now, false (after telling the user)
// when another program moved the numbering meanwhile. With `refusal`
// given, the message goes there instead of into a box: a caller that runs
// this under the project file's lock shows it after releasing the lock,
// so that no other program waits while the user reads it.
bool TakePosNr(std::string* refusal = nullptr);
// The key of TakePosNr's refusal ("the numbering moved, try again"), for
// a store that finds the same under the lock.
inline constexpr const char* kPosNrChangedKey = "Positionsnummer veraendert, bitte erneut versuchen!";

// Fills the main window's position grid from the project file, orders it,
// remembers the file's change time and refreshes the number proposal.
void LoadPositionList();

namespace ui {
class FlexGrid;
}

// The order of two rows of a position grid in the GAEB numbering (the
// custom comparison of the grid's sort): the numbers in column 0 field by
// field (numbers right-aligned, so 9 comes before 10), then the kind in
// column 1 in the order "N" (or none), "A", "a", "E", then the section
// name in `sectionColumn`. -1 or 1.
int ComparePositionRows(const ui::FlexGrid& grid, int row1, int row2, int sectionColumn);
