// The position list of the main window: selection, loading a stored
// position back into the window, deleting, reordering by drag and drop,
// the text window, the printed list and the button that opens the store
// window.
#include <string>

#include "foundation/DIVERS.h"
#include "foundation/DimMainWindow.h"
#include "foundation/MainPositionList.h"
#include "foundation/PositionListDrag.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SharedHelpers.h"
#include "foundation/frmText.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LVX_ListPrint.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

constexpr int kSortColumn = 14;
// Holds the name of the row's section in the project file, for example LVX000. The stored values
// of a row are read through it, so it has to move with the row.
constexpr int kSectionColumn = 15;
constexpr std::int32_t kInactiveSelection = 0xFF8080;

// Built anew for each drag event, so whatever must last from one event to the next belongs in the
// window's own members, as DragStartFileTime does.
PositionListDrag DragOf(LVX_DIM& w) {
  return {w.FGPoslist, w.txtDrag, w.DragStartFileTime, kSortColumn, kSectionColumn};
}

}  // namespace

// The handlers capture this window, so they may run only while it exists.
void LVX_DIM::WirePositionList() {
  FGPoslist.DblClick = [this] { FGPoslist_DblClick(); };
  FGPoslist.KeyPress = [this](int& KeyAscii) { FGPoslist_KeyPress(KeyAscii); };
  FGPoslist.KeyDown = [this](int& KeyCode, int Shift) { FGPoslist_KeyDown(KeyCode, Shift); };
  FGPoslist.MouseDown = [this](int Button, int Shift, double X, double Y) { FGPoslist_MouseDown(Button, Shift, X, Y); };
  FGPoslist.MouseMove = [this](int Button, int Shift, double X, double Y) { FGPoslist_MouseMove(Button, Shift, X, Y); };
  FGPoslist.DragOver = [this](ui::Control& Source, double X, double Y, int State) {
    FGPoslist_DragOver(Source, X, Y, State);
  };
  FGPoslist.DragDrop = [this](ui::Control& Source, double X, double Y) { FGPoslist_DragDrop(Source, X, Y); };
  FGPoslist.Scroll = [this] { FGPoslist_Scroll(); };
  FGPoslist.GotFocus = [this] { FGPoslist_GotFocus(); };
  FGPoslist.LostFocus = [this] { FGPoslist_LostFocus(); };
  cmddelpos.Click = [this] { cmddelpos_Click(); };
  cmdText.Click = [this] { cmdText_Click(); };
  cmdpripos.Click = [this] { cmdpripos_Click(); };
  mnuToPos.Click = [this] { mnuToPos_Click(); };
}

// ---- Selection, keys, focus -------------------------------------------------------

void LVX_DIM::FGPoslist_SelChange() {
  ui::FlexGrid& g = FGPoslist;
  // Setting the column and its selection end below can raise the selection event again, and the
  // flag stops that recursion. It is cleared only on the last line, so a return added in between
  // would silence this handler for good.
  static bool busy = false;
  if (busy) return;
  busy = true;
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  std::string order;
  const int r = g.Row();
  // A heading row or a row past the end, as in an empty list, leaves the order code empty and so
  // clears the status line.
  if (r >= g.FixedRows() && r < g.Rows()) {
    const std::string section = g.TextMatrix(r, kSectionColumn);
    if (!section.empty()) order = IniGetValue(section, "BEST", "", 0, gProjectFile);
  }
  lblStatus.SetCaption(order);
  // Moving the selection ends the state of an unchanged loaded position. A reload after a change
  // of the project file also moves it, but must not count as such a step.
  if (!ReloadingChangedProject()) gLoadedPositionUnchanged = false;
  busy = false;
}

void LVX_DIM::FGPoslist_KeyPress(int& KeyAscii) {
  // Space (32) and Enter (13) load the position as a double click does.
  if (KeyAscii == 32 || KeyAscii == 13) FGPoslist_DblClick();
}

void LVX_DIM::FGPoslist_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  PositionListKeyDown(KeyCode, Text1[gLastInputIndex]);
}

void LVX_DIM::FGPoslist_GotFocus() { PositionListGotFocus(FGPoslist, cmdText); }

void LVX_DIM::FGPoslist_LostFocus() { FGPoslist.SetBackColorSel(kInactiveSelection); }

// ---- Drag and drop ----------------------------------------------------------------

void LVX_DIM::FGPoslist_MouseDown(int Button, int, double X, double Y) {
  PositionListMouseDown(FGPoslist, Button, X, Y);
}

void LVX_DIM::FGPoslist_MouseMove(int Button, int, double X, double Y) {
  PositionListMouseMove(DragOf(*this), Button, X, Y);
}

void LVX_DIM::FGPoslist_DragOver(ui::Control& Source, double, double, int State) {
  PositionListDragOver(DragOf(*this), Source, State);
}

void LVX_DIM::FGPoslist_DragDrop(ui::Control&, double X, double Y) { PositionListDragDrop(DragOf(*this), X, Y); }

void LVX_DIM::FGPoslist_Scroll() { PositionListScroll(DragOf(*this)); }

// ---- Loading a stored position ----------------------------------------------------

void LVX_DIM::FGPoslist_DblClick() {
  ui::FlexGrid& list = FGPoslist;
  const int r = list.Row();
  const std::string section = PositionToLoad(list, kSectionColumn, "LVX", txtDrag, FGErgebnis);
  // Leaves before any global or input box has been changed, so nothing needs putting back.
  if (section.empty()) return;
  // What the load replaces, put back when the inputs string is refused:
  // the next store must not write other inputs under this position's
  // section, number or quantity.
  const std::string keptSection = gLoadedSection, keptQuantity = Text1[7].Text(), keptNumber = Text1[8].Text();
  const bool keptLoaded = gPositionLoaded;
  gPositionLoaded = true;
  gLoadedSection = section;
  // RestoreEingaben takes no argument: the inputs string reaches it through this global, which is
  // emptied once the restore has succeeded.
  gEingaben = IniGetValue(section, "Eingaben", "", 0, gProjectFile);
  Text1[7].SetText(IniGetValue(section, "Anzahl", "", 0, gProjectFile));
  Text1[8].SetText(PositionNumberOf(IniGetValue(section, "Position", "", 0, gProjectFile)));
  // On refusal the section, the loaded flag, the quantity and the number return to their kept
  // values: if the box held 5 and the position stores 2, it shows 5 again. The unchanged flag is
  // dropped rather than restored, and no calculation follows.
  if (!RestoreEingaben()) {
    gLoadedSection = keptSection;
    gPositionLoaded = keptLoaded;
    gLoadedPositionUnchanged = false;
    Text1[7].SetText(keptQuantity);
    Text1[8].SetText(keptNumber);
    return;
  }
  gPositionLoaded = gLoadedPositionUnchanged = true;
  gEingaben.clear();
  ui::ProcessEvents();
  cmdCALC_Click();
  ui::ProcessEvents();
  // Set a second time because the calculation and the events around it run other handlers, and
  // FGPoslist_SelChange among them clears the unchanged flag.
  gPositionLoaded = gLoadedPositionUnchanged = true;

  // Columns 4, 5 and 6 of the position list correspond to columns 2, 3 and 4 of the result grid. A
  // position of 1000, 510 and 180 therefore looks for a result row with these three texts. They
  // are compared as text, so both grids must write sizes alike.
  SelectedResultKey = {list.TextMatrix(r, 4), list.TextMatrix(r, 5), list.TextMatrix(r, 6)};
  ui::FlexGrid& g = FGErgebnis;
  int found = -1;
  // Rows 0 and 1 hold the heading and the column widths, so results start at row 2. The first
  // match ends the search.
  for (int row = 2; row < g.Rows() && found < 0; ++row)
    if (g.TextMatrix(row, 2) == SelectedResultKey[0] && g.TextMatrix(row, 3) == SelectedResultKey[1] &&
        g.TextMatrix(row, 4) == SelectedResultKey[2])
      found = row;
  // Without a match the first result is taken. A grid of two rows has no results, and row 1 is the
  // only one below the heading that can be selected.
  if (found < 0) found = g.Rows() > 2 ? 2 : 1;
  g.SetRow(found);
  ui::ProcessEvents();
  FGErgebnis_SelChange();
  // Raised once more after the selection change. The unchanged flag is not, and keeps the value
  // the handlers left it.
  gPositionLoaded = true;
}

// ---- Deleting a position ----------------------------------------------------------

void LVX_DIM::cmddelpos_Click() {
  // The shared routine gets the removal of the section as a callback, which goes to the store
  // window's form. That form need not be open for it.
  DeleteSelectedPosition(
      FGPoslist, kSortColumn, kSectionColumn, Timer1,
      [](const std::string& section) { ui::Default<TOPOSLIS>().Delete_Position(section); }, true);
}

// ---- Buttons ----------------------------------------------------------------------

void LVX_DIM::cmdText_Click() {
  // The same range test as in FGPoslist_SelChange: without a real position row there is nothing
  // the text window could belong to.
  if (FGPoslist.Row() < FGPoslist.FixedRows() || FGPoslist.Row() >= FGPoslist.Rows()) {
    ShowInfo("txtNoLine");
    return;
  }
  ui::Default<frmText>().Show(ui::vbModal);
}

void LVX_DIM::cmdpripos_Click() { PrintPositionListCommand(*this, cmdpripos, lblStatus, FGPoslist); }

void LVX_DIM::cmdToPos_Click() {
  // Rows below 2 are heading and width store, not results, so they cannot be stored as a position.
  if (FGErgebnis.Row() < 2) {
    ShowInfo("txtNoLine");
    return;
  }
  // Stale results are put to ResultsMayBeUsed first, and a refusal ends the command before the
  // store window opens.
  if (!ResultsMayBeUsed(hWnd(), ResultsStale())) return;
  ui::Default<TOPOSLIS>().Show(ui::vbModal);
}

// Staleness has no flag here but is read from the greyed look of the result grid, so code that
// recolours the grid also changes this answer.
bool LVX_DIM::ResultsStale() const { return ResultsGreyed(FGErgebnis); }

void LVX_DIM::mnuToPos_Click() { cmdToPos_Click(); }

}  // namespace lvx
