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

namespace ui {
class Form;
class FlexGrid;
}  // namespace ui

namespace ui {
class FlexGrid;
}

// 0: the typed number can be used; 1: it names a group (ends with "." or
// is the group of an existing position); -1: it is empty or lies below an
// existing position. Free numbering checks only for an empty number.
std::int16_t CheckPosNr(const std::string& number);

// The form of a position number: a "0" for each digit, the dots kept
// ("01.014" gives "00.000"); "" for a text that is not one or more
// fields of digits separated by ".".
std::string PosNrFormOf(const std::string& number);
// Whether a typed number fits the open project's numbering. With
// structured numbering its form must be that of the project's last number
// ([ABOUT] LASTPOS) or of a number in the position list; a project that
// has neither takes any number of digit fields, at least as many as its
// increment has. "" when the number fits, else the expected form
// ("00.000") for the message. Free numbering takes any number.
std::string PosNrExpectedForm(const std::string& number);
// The message that refuses a number of another form, naming the form.
std::string PosNrFormMessage(const std::string& form);

// KeyPress of a store window's number box: a decimal comma becomes the
// point; a "^" is refused with a beep, because the stored Position is
// number, "^", kind and every reader splits at the first "^".
void PositionNumberKeyPress(int& KeyAscii);

// The number that follows LastPosNr by PosNrIncrement. A field that runs
// over its width carries into the field before it.
std::string IncPosNr();

// The store window's proposal made to follow the project. An empty number
// becomes the next number after the project's last one that no position
// of the list holds. The program's own proposal (NextPosNr) that is stale
// moves on to the first number no position holds: after the project's
// last number when another program moved that to the proposal or past it
// since this program read it, else after the proposal when a position
// holds it. LastPosNr and NextPosNr follow, so that TakePosNr takes the
// new proposal; a number the user typed stays. True when `number` changed.
bool FollowProjectProposal(std::string& number);

// Takes the number typed in the store window for the position about to be
// stored: true when it may be stored now, false (after telling the user)
// when it does not fit the project's numbering (PosNrExpectedForm) or
// another program moved the numbering meanwhile. With `refusal`
// given, the message goes there instead of into a box: a caller that runs
// this under the project file's lock shows it after releasing the lock,
// so that no other program waits while the user reads it.
bool TakePosNr(std::string* refusal = nullptr);
// The key of TakePosNr's refusal ("the numbering moved, try again"), for
// a store that finds the same under the lock.
inline constexpr const char* kPosNrChangedKey = "Positionsnummer veraendert, bitte erneut versuchen!";
// The key of TakePosNr's refusal of a number of another form.
inline constexpr const char* kPosNrFormKey = "ErrPosForm";
// Shows a refusal of a store (a language key; TakePosNr's refusal of a
// number's form with the form it asked for).
void ShowStoreRefusal(const std::string& refusal);

// Fills the main window's position grid from the project file, orders it,
// remembers the file's change time and refreshes the number proposal.
void LoadPositionList();

// The last step of a main window's load: with a project open and the
// position grid still empty, the project's path goes into the window's
// caption and the application title, and the position list is loaded.
void ShowProjectAndLoadPositions(ui::Form& window, const ui::FlexGrid& positions);

// One look of the main window's project file poll: when the project file's
// change time differs from the one of the last list load, the file is
// read again and the list reloaded. A file that cannot be read just now
// (moved, being written) counts as unchanged and is looked at again on the
// next call; nothing is compared before a list was loaded.
void PollProjectFile();

// True while the position list is read again because another program
// changed the project file: the grid's selection moves then without the
// user, so a main window's selection handler keeps the position it has
// loaded for editing.
bool ReloadingChangedProject();
// Reads the position list again after another program changed the
// project file, as `ReloadingChangedProject` tells the handlers.
void ReloadChangedProject();

// The GAEB order of two rows of a position grid (the grid's custom sort):
// the numbers of column 0 field by field, a shorter numeric field padded
// on the left (9 before 10), a 0 or a text on the right; then the kind of
// column 1 in the order N, A, a, E; last the section name in
// `sectionColumn`. -1 or 1; rows never compare equal.
int GaebPositionCompare(const ui::FlexGrid& grid, int row1, int row2, int sectionColumn);
