#pragma once
// What the main windows' position lists do alike besides reordering by
// drag (PositionListDrag.h): the key back to the request, the focus
// colours, the check a double click makes before it loads a position, and
// the delete of the selected position.
#include <functional>
#include <string>

namespace ui {
class CommandButton;
class Control;
class FlexGrid;
class Timer;
}  // namespace ui

// KeyDown of the list: keypad + goes back to the request box last used,
// where that box can take the focus now.
void PositionListKeyDown(int KeyCode, ui::Control& lastInputBox);
// GotFocus of the list: the selection in the system's highlight colour,
// the text button the default.
void PositionListGotFocus(ui::FlexGrid& list, ui::CommandButton& textButton);

// The first step of a double click on the list (or its Space and Enter):
// the section of the selected data row, "" when there is none. A section
// of another program (its name does not begin with `prefix`) is refused
// with "txtNotHere" and gives "" too. For one of this program a drag
// still under way ends, the list draws again and the result grid's first
// result row (when it has one) becomes current and is drawn.
std::string PositionToLoad(ui::FlexGrid& list, int sectionColumn, const std::string& prefix, ui::Control& dragImage,
                           ui::FlexGrid& results);

// The delete button of the list. Nothing without a selected data row
// (with `tellNoLine` "txtNoLine" says so) or without its section; else,
// after "lblsuredp" was answered Yes, the renumbering and the delete are
// one step under the project file's lock, worked out from the file as it
// is then: the list is read again there and the position found by its
// section, so that a position another program stored or moved meanwhile
// keeps its place. A position gone meanwhile is told ("txtPosGone"). The
// poll is stopped meanwhile; `deletePosition` is the store window's
// Delete_Position.
void DeleteSelectedPosition(ui::FlexGrid& list, int sortColumn, int sectionColumn, ui::Timer& poll,
                            const std::function<void(const std::string& section)>& deletePosition, bool tellNoLine);
