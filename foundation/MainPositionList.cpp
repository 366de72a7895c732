/*
 * Serves the position lists of several main windows, which pass in their own grids, column numbers
 * and callbacks. Loading checks the selected row and gives its section name back to the caller.
 * Deleting asks first, then reads the list again and renumbers and deletes under the project
 * file's lock, and touches the grid row only after that succeeded.
 */
#include "foundation/MainPositionList.h"

#include "foundation/DIVERS.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/controls.h"
#include "platform/frontend.h"
#include "platform/grid.h"
#include "platform/timers.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

void PositionListKeyDown(int KeyCode, ui::Control& lastInputBox) {
  if (KeyCode != ui::vbKeyAdd) return;
  if (lastInputBox.CanFocusNow()) lastInputBox.SetFocus();
}

void PositionListGotFocus(ui::FlexGrid& list, ui::CommandButton& textButton) {
  list.SetBackColorSel(ui::vbHighlight);
  textButton.SetDefault(true);
}

std::string PositionToLoad(ui::FlexGrid& list, int sectionColumn, const std::string& prefix, ui::Control& dragImage,
                           ui::FlexGrid& results) {
  const int r = list.Row();
  if (r < list.FixedRows() || r >= list.Rows()) return "";
  const std::string section = list.TextMatrix(r, sectionColumn);
  // Exactly three characters are compared, so `prefix` must be three long to match at all.
  if (vb::Left(section, 3) != prefix) {
    ShowInfo("txtNotHere");
    return "";
  }
  dragImage.Drag(ui::vbEndDrag);
  list.SetRedraw(true);
  // Results begin at row 2, so a grid of two rows or fewer has none to select.
  if (results.Rows() > 2) {
    results.SetRow(2);
    results.Refresh();
  }
  return section;
}

void DeleteSelectedPosition(ui::FlexGrid& list, int sortColumn, int sectionColumn, ui::Timer& poll,
                            const std::function<void(const std::string& section)>& deletePosition, bool tellNoLine) {
  ui::FlexGrid& g = list;
  const int shown = g.Row();
  if (shown < g.FixedRows() || shown >= g.Rows()) {
    if (tellNoLine) ShowInfo("txtNoLine");
    return;
  }
  const std::string section = g.TextMatrix(shown, sectionColumn);
  if (section.empty()) return;
  const std::string prompt = vb::Replace(LngText("lblsuredp"), "%s", g.TextMatrix(shown, 0));
  if (ui::MsgBox(prompt, ui::vbYesNo | ui::vbDefaultButton2, LngText("lblInfo")) != ui::vbYes) return;

  poll.SetEnabled(false);
  // Set inside the locked step and used after it: a value still below 0 tells that the position
  // was not found.
  int row = -1;
  const bool deleted = IniUnderLock(gProjectFile, [&] {
    LoadPositionList();
    // Loading the list again may have moved the rows, so `shown` no longer counts and the row is
    // looked up by its section.
    row = PositionGridRowOf(g, section, sectionColumn);
    if (row < 0) return false;
    // The sort number is taken from the row just loaded, so the renumbering starts from the
    // position's present place.
    LowerSortBehind(g, sortColumn, sectionColumn, vb::Val(g.TextMatrix(row, sortColumn)));
    deletePosition(section);
    return true;
  });
  if (!deleted) {
    if (row < 0) ShowInfo("txtPosGone");
  } else {
    RemovePositionGridRow(g, row);
    g.SetColSel(g.Cols() - 1);
  }
  poll.SetEnabled(true);
}
