// The position list's own behaviour: loading by key, reordering by drag
// and drop with free numbering, the focus colours, and the window's Ctrl
// shortcuts to the input fields.
#include "foundation/MainPositionList.h"
#include "foundation/PositionListDrag.h"
#include "platform/forms.h"
#include "platform/vberror.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/window/SNX_DIM.h"

namespace snx {

namespace {

constexpr int kSortColumn = 24;
constexpr int kSectionColumn = 25;
constexpr std::int32_t kInactiveSelection = 0xDD4444;

// A field that cannot take the focus now (disabled, or hidden) is left
// alone: the key does nothing.
void FocusIfPossible(ui::Control& c) {
  if (!c.CanFocusNow()) return;
  try {
    c.SetFocus();
  } catch (const vb::Error&) {
  }
}

PositionListDrag DragOf(SNX_DIM& w) {
  return {w.FGPosList, w.txtDrag, w.DragStartFileTime, kSortColumn, kSectionColumn};
}

}  // namespace

void SNX_DIM::WirePositionListEvents() {
  SetKeyPreview(true);
  FGPosList.DblClick = [this] { FGPoslist_DblClick(); };
  FGPosList.KeyPress = [this](int& KeyAscii) { FGPosList_KeyPress(KeyAscii); };
  FGPosList.MouseMove = [this](int Button, int Shift, double X, double Y) { FGPosList_MouseMove(Button, Shift, X, Y); };
  FGPosList.MouseDown = [this](int Button, int Shift, double X, double Y) { FGPosList_MouseDown(Button, Shift, X, Y); };
  FGPosList.DragOver = [this](ui::Control& Source, double X, double Y, int State) {
    FGPosList_DragOver(Source, X, Y, State);
  };
  FGPosList.DragDrop = [this](ui::Control& Source, double X, double Y) { FGPosList_DragDrop(Source, X, Y); };
  FGPosList.Scroll = [this] { FGPosList_Scroll(); };
  FGPosList.GotFocus = [this] { FGPosList_GotFocus(); };
  FGPosList.LostFocus = [this] { FGPosList_LostFocus(); };
}

void SNX_DIM::FGPosList_KeyPress(int& KeyAscii) {
  if (KeyAscii == 32 || KeyAscii == 13) {
    FGPoslist_DblClick();
    return;
  }
  FocusIfPossible(Text1[CurrentInputField]);
}

// The position number, kind and quantity are fixed columns: a press there
// (the first of a double click too) chooses the row, so that the double
// click loads the position that was clicked.
void SNX_DIM::FGPosList_MouseDown(int Button, int, double X, double Y) {
  PositionListMouseDown(FGPosList, Button, X, Y);
}

void SNX_DIM::FGPosList_MouseMove(int Button, int, double X, double Y) {
  PositionListMouseMove(DragOf(*this), Button, X, Y);
}

void SNX_DIM::FGPosList_DragOver(ui::Control& Source, double, double, int State) {
  PositionListDragOver(DragOf(*this), Source, State);
}

void SNX_DIM::FGPosList_DragDrop(ui::Control&, double X, double Y) { PositionListDragDrop(DragOf(*this), X, Y); }

void SNX_DIM::FGPosList_Scroll() { PositionListScroll(DragOf(*this)); }

void SNX_DIM::FGPosList_GotFocus() { PositionListGotFocus(FGPosList, cmdText); }

void SNX_DIM::FGPosList_LostFocus() {
  FGPosList.SetBackColorSel(kInactiveSelection);
  cmdCALC.SetDefault(true);
}

void SNX_DIM::Form_KeyDown(int& KeyCode, int Shift) {
  if (Shift != ui::vbCtrlMask) return;
  // In a text box Ctrl+A, C, V, X and Z select, copy, paste, cut and undo,
  // as everywhere else: the jumps of A and V are for the other controls.
  if (dynamic_cast<ui::TextBox*>(ActiveControl()) &&
      (KeyCode == 'A' || KeyCode == 'C' || KeyCode == 'V' || KeyCode == 'X' || KeyCode == 'Z'))
    return;
  ui::Control* target = nullptr;
  switch (KeyCode) {
    case 'F': target = &Text1[2]; break;
    case 'V': target = &Text1[8]; break;
    case 'P': target = &Text1[9]; break;
    case 'W': target = &Text1[10]; break;
    case 'A': target = &Text1[11]; break;
    case 'R': target = &Text1[12]; break;
    case 'S': target = &Text1[13]; break;
    case 'K': target = &Text1[14]; break;
    case 'D': target = &cmbDick; break;
    case 'B': target = &Text1[15]; break;
    case 'H': target = &Text1[16]; break;
    case 'L': target = &Text1[17]; break;
    case 'T': target = &cmbTyp; break;
    case ui::vbKeyLeft: target = &Text1[CurrentInputField]; break;
    case ui::vbKeyRight:
      if (SSTab1.Tab() == 0)
        target = &FGErgebnis;
      else
        target = &FGPosList;
      break;
    default: return;
  }
  FocusIfPossible(*target);
  // The shortcut is used up: the field it left does not see the key.
  KeyCode = 0;
}

}  // namespace snx
