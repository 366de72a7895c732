// The position list: loading a stored fire damper position back into the
// window, and reordering the positions under free numbering.
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/DamperState.h"
#include "foundation/DIVERS.h"
#include "foundation/PositionListDrag.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {
// Brings a stored position back into the window and lets the user reorder positions by dragging.
// Each row carries its sort number and the name of its section in the project file, which is the
// key for reading and writing. A drag starts in MouseMove, which notes the row in the grid's tag
// and the file time; the drop moves the row and renumbers, provided the file has not changed.
// Drawing is off during a drag, so the ways out of it turn it on again.
constexpr int kSortColumn = 16;
constexpr int kSectionColumn = 17;
}  // namespace

// Flag and section belong together: a section left behind would still name a position that is no
// longer loaded.
void FDX_DIM::ForgetLoadedPosition() {
  PositionLoaded = 0;
  CurrentSection.clear();
}

// Restores the inputs, calculates again and then looks for the result row with the stored size.
// The order matters, because the result rows exist only after the calculation.
void FDX_DIM::FGPoslist_DblClick() {
  const int r = FGPoslist.Row();
  if (r < FGPoslist.FixedRows() || r >= FGPoslist.Rows()) return;
  const std::string section = FGPoslist.TextMatrix(r, kSectionColumn);
  // Only sections whose name starts with FDXD can be loaded here; other positions just bring a
  // notice.
  if (vb::Left(section, 4) != "FDXD") {
    ShowInfo("txtNotHere");
    return;
  }
  // The mouse presses of a double click may have begun a drag, so it is ended and drawing is
  // turned on before anything else.
  txtDrag.Drag(ui::vbEndDrag);
  txtDrag.SetVisible(false);
  FGPoslist.SetTag("");
  FGPoslist.SetRedraw(true);
  if (FGErgebnis.Rows() > 2) {
    FGErgebnis.SetRow(2);
    FGErgebnis.Refresh();
  }
  PositionLoaded = -1;
  CurrentSection = section;
  // Both input strings must be read before RestoreEingaben, which takes no arguments.
  CurrentEingaben = IniGetValue(section, "Eingaben", "", 0, gProjectFile);
  CurrentEinga2 = IniGetValue(section, "Einga2", "", 0, gProjectFile);
  if (!RestoreEingaben()) {
    // A refused string or an accessory position leaves the window as it
    // was: no stored damper position stands behind it.
    ForgetLoadedPosition();
    return;
  }
  Text1[10].SetText(IniGetValue(section, "Anzahl", "", 0, gProjectFile));
  const std::string position = IniGetValue(section, "Position", "", 0, gProjectFile);
  // Only the part before the caret is shown: for "12^3" the caret is at 3, so two characters
  // remain. Without a caret the result is 0 and the whole text is used.
  const int caret = vb::InStr(position, "^");
  Text1[11].SetText(caret > 0 ? vb::Left(position, caret - 1) : position);
  PositionLoaded = -1;
  EditingStoredPosition = -1;
  CurrentEingaben.clear();
  SSTab1.SetTab(2);
  ui::DoEvents();
  cmdCALC_Click();
  ui::DoEvents();
  // Set once more after the calculation and the event loop, so that the flags hold whatever the
  // handlers run in between have done to them.
  PositionLoaded = -1;
  EditingStoredPosition = -1;
  // The size stands in columns 4 to 6 of the position list but in columns 2 to 4 of the results.
  for (int c = 0; c < 3; ++c) SelectedSize[static_cast<size_t>(c)] = FGPoslist.TextMatrix(r, 4 + c);
  // If no size matches, the first result row, 2, is taken; without results it is row 1.
  int found = FGErgebnis.Rows() > 2 ? 2 : 1;
  for (int row = 2; row < FGErgebnis.Rows(); ++row) {
    if (FGErgebnis.TextMatrix(row, 2) == SelectedSize[0] && FGErgebnis.TextMatrix(row, 3) == SelectedSize[1] &&
        FGErgebnis.TextMatrix(row, 4) == SelectedSize[2]) {
      found = row;
      break;
    }
  }
  if (found < FGErgebnis.Rows()) FGErgebnis.SetRow(found);
  ui::DoEvents();
  // Called directly, so the display is updated even if the row was already the current one.
  FGErgebnis_SelChange();
  PositionLoaded = -1;
}

void FDX_DIM::FGPoslist_KeyPress(int& KeyAscii) {
  // Enter (13) and the space bar (32) load the position like a double click.
  if (KeyAscii == 13 || KeyAscii == 32) FGPoslist_DblClick();
}

void FDX_DIM::FGPoslist_DragDrop(ui::Control& Source, double X, double Y) {
  (void)Source;
  (void)X;
  (void)Y;
  // The row that MouseMove noted at the start of the drag; a number within the heading rows means
  // that no drag is under way.
  const int d = vb::CInt(vb::Val(FGPoslist.Tag()));
  const int fixed = FGPoslist.FixedRows();
  if (d < fixed) return;
  const int target = FGPoslist.MouseRow();
  // A drop outside the rows moves nothing, but the clean-up below still has to run.
  if (target >= fixed && target < FGPoslist.Rows() && d < FGPoslist.Rows()) FGPoslist.SetRowPosition(d, target);
  txtDrag.SetVisible(false);
  FGPoslist.SetRedraw(true);
  FGPoslist.SetRowSel(FGPoslist.Row());
  FGPoslist.SetTag("");
  ui::DoEvents();
  const double now = os::FileDateTime(gProjectFile);
  // All three times must agree: when the list was last in step with the file, when the drag began,
  // and now. Otherwise the new order is not written and the list is loaded again from the file.
  if (gProjectFileTime == DragStartFileTime && gProjectFileTime == now) {
    for (int i = fixed; i < FGPoslist.Rows(); ++i) {
      // Numbers count from 0 below the headings: with one heading row, row 5 gets 4. Rows that
      // already have their number are skipped, and the file is flushed once after the loop.
      const std::string want = std::to_string(i - fixed);
      if (FGPoslist.TextMatrix(i, kSortColumn) == want) continue;
      FGPoslist.SetTextMatrix(i, kSortColumn, want);
      IniPutValue(FGPoslist.TextMatrix(i, kSectionColumn), "SORT", want, gProjectFile);
    }
    gIniFlush(gProjectFile);
  } else {
    ui::MsgBox(LngTextML("txtSortKo"), ui::vbInformation, LngText("lblInfo"));
    LoadPositionList();
  }
}

void FDX_DIM::WirePositionList() {
  FGPoslist.SelChange = [this] { FGPoslist_SelChange(); };
  FGPoslist.DblClick = [this] { FGPoslist_DblClick(); };
  FGPoslist.Compare = [this](int Row1, int Row2, int& Cmp) { FGPoslist_Compare(Row1, Row2, Cmp); };
  FGPoslist.KeyPress = [this](int& KeyAscii) { FGPoslist_KeyPress(KeyAscii); };
  FGPoslist.KeyDown = [this](int& KeyCode, int Shift) { FGPoslist_KeyDown(KeyCode, Shift); };
  FGPoslist.GotFocus = [this] { FGPoslist_GotFocus(); };
  FGPoslist.LostFocus = [this] { FGPoslist_LostFocus(); };
  FGPoslist.MouseMove = [this](int Button, int Shift, double X, double Y) { FGPoslist_MouseMove(Button, Shift, X, Y); };
  FGPoslist.DragOver = [this](ui::Control& Source, double X, double Y, int State) {
    FGPoslist_DragOver(Source, X, Y, State);
  };
  FGPoslist.DragDrop = [this](ui::Control& Source, double X, double Y) { FGPoslist_DragDrop(Source, X, Y); };
  FGPoslist.Scroll = [this] { FGPoslist_Scroll(); };
}

void FDX_DIM::FGPoslist_SelChange() {
  auto& g = FGPoslist;
  // Setting the columns below changes the selection again, so the busy flag stops the handler from
  // entering itself. During a drag drawing is off and changes are ignored.
  if (!g.Redraw() || posSelBusy_) return;
  posSelBusy_ = true;
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  const int r = g.Row();
  // Stays empty for a heading row or a row without a section, which clears the status line.
  std::string order;
  if (r >= g.FixedRows() && r < g.Rows()) {
    const std::string section = g.TextMatrix(r, kSectionColumn);
    if (!section.empty()) order = IniGetValue(section, "BEST", "", 0, gProjectFile);
  }
  lblStatus.SetCaption(order);
  (void)g.CellHeight();  // brings the row into view
  // Choosing another row ends the editing of a stored position, except when the selection changes
  // because the project is being reloaded.
  if (!ReloadingChangedProject()) EditingStoredPosition = 0;
  posSelBusy_ = false;
}

void FDX_DIM::FGPoslist_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = GaebPositionCompare(FGPoslist, Row1, Row2, kSectionColumn);
}

void FDX_DIM::FGPoslist_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode == ui::vbKeyAdd) BackToLastInput();
}

void FDX_DIM::FGPoslist_GotFocus() {
  FGPoslist.SetBackColorSel(ui::vbHighlight);
  cmdText.SetDefault(true);
}

void FDX_DIM::FGPoslist_LostFocus() { FGPoslist.SetBackColorSel(0xFF8080); }

void FDX_DIM::FGPoslist_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Shift;
  (void)X;
  auto& g = FGPoslist;
  // Without a pressed button, or over the headings, a noted row is dropped so that a later drop
  // finds nothing to move.
  if (Button == 0 || g.MouseRow() < g.FixedRows()) {
    g.SetTag("");
    return;
  }
  // Rows are moved only where the project numbers its positions freely.
  if (IniGetValue("ABOUT", "SortTyp", "GAEB", 0, gProjectFile) != "FREI") return;
  const std::int32_t rh = vb::CLng(g.RowHeight(0));
  g.SetRedraw(false);
  g.SetTag(std::to_string(g.MouseRow()));
  // Half a row height is taken off so that the frame is centred on the pointer: with a height of
  // 240 and Y at 600 it starts 480 below the top of the grid.
  txtDrag.Move(g.Left(), g.Top() + Y - static_cast<double>(rh / 2), g.Width(), rh);
  txtDrag.SetVisible(true);
  txtDrag.Drag(ui::vbBeginDrag);
  // Kept for the drop, which compares it with the file time then.
  DragStartFileTime = os::FileDateTime(gProjectFile);
}

void FDX_DIM::FGPoslist_DragOver(ui::Control& Source, double X, double Y, int State) {
  (void)X;
  (void)Y;
  const bool ours = &Source == &txtDrag;
  if (State == ui::vbEnter) {
    if (!ours) Source.SetMousePointer(12);  // no drop
  } else if (State == ui::vbLeave) {
    if (!ours) {
      Source.SetMousePointer(0);
      return;
    }
    // A row dragged out of the list is dropped nowhere.
    txtDrag.Drag(ui::vbCancelDrag);
    txtDrag.SetVisible(false);
    FGPoslist.SetTag("");
    FGPoslist.SetRedraw(true);
  }
}

void FDX_DIM::FGPoslist_Scroll() {
  PositionListScroll({FGPoslist, txtDrag, DragStartFileTime, kSortColumn, kSectionColumn});
}

void FDX_DIM::Timer1_Timer() {
  // A countdown of 2 hides the hint on the third tick: 2 and 1 only count down, 0 hides it and
  // leaves -1, which stops the counting.
  if (HintCountdown >= 0) {
    if (HintCountdown == 0) txtTLT.SetVisible(false);
    --HintCountdown;
  }
  if (gProjectFile.empty()) return;
  PollProjectFile();
}
