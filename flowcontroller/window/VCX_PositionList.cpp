// The position list of the main window (selection, loading a stored
// position, deleting, reordering by drag and drop, keys and focus), the
// splitter between the size matrix and the result grid, and the command
// buttons that open the other windows or reset the inputs.
#include <cmath>
#include <initializer_list>
#include <string>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/PositionRecord.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VCX_SizeMatrix.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/DIVERS.h"
#include "foundation/DimMainWindow.h"
#include "foundation/MainPositionList.h"
#include "foundation/PositionListDrag.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SharedHelpers.h"
#include "foundation/frmText.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

constexpr int kSortColumn = 15;
constexpr int kSectionColumn = 16;
constexpr std::int32_t kInactiveSelection = 128 + 256 * 128 + 65536 * 255;  // RGB(128, 128, 255)
constexpr double kSplitBottomMargin = 1800;

// The user's scroll-bar size as Windows keeps it: negative twips.
double ScrollBarSize() {
  return RegGetLong(os::HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth", -240);
}

std::int32_t WholeMod(double a, double b) {
  const std::int32_t d = vb::CLng(b);
  return d == 0 ? 0 : vb::CLng(a) % d;
}

PositionListDrag DragOf(VCX_DIM& w) {
  return {w.FGPoslist, w.txtDrag, w.DragStartFileTime, kSortColumn, kSectionColumn};
}

}  // namespace

void VCX_DIM::WirePositionListEvents() {
  // A double click loads the position under the pointer: a click on the
  // grey fixed columns moves no selection, so the row chosen before would
  // be loaded. Under the pointer no position (the caption row, the space
  // below the rows): nothing is loaded.
  FGPoslist.DblClick = [this] {
    const int pointed = FGPoslist.MouseRow();
    if (pointed < FGPoslist.FixedRows() || pointed >= FGPoslist.Rows()) return;
    if (pointed != FGPoslist.Row()) FGPoslist.SetRow(pointed);
    FGPoslist_DblClick();
  };
  FGPoslist.KeyPress = [this](int& KeyAscii) { FGPoslist_KeyPress(KeyAscii); };
  FGPoslist.KeyDown = [this](int& KeyCode, int Shift) { FGPoslist_KeyDown(KeyCode, Shift); };
  FGPoslist.MouseMove = [this](int Button, int Shift, double X, double Y) { FGPoslist_MouseMove(Button, Shift, X, Y); };
  FGPoslist.DragOver = [this](ui::Control& Source, double X, double Y, int State) {
    FGPoslist_DragOver(Source, X, Y, State);
  };
  FGPoslist.DragDrop = [this](ui::Control& Source, double X, double Y) { FGPoslist_DragDrop(Source, X, Y); };
  FGPoslist.Scroll = [this] { FGPoslist_Scroll(); };
  FGPoslist.GotFocus = [this] { FGPoslist_GotFocus(); };
  FGPoslist.LostFocus = [this] { FGPoslist_LostFocus(); };
  cmddelpos.Click = [this] { cmddelpos_Click(); };
  WireSplitterEvents(*this);
  cmdRstPg1.Click = [this] { cmdRstPg1_Click(); };
  cmdRstPg2.Click = [this] { cmdRstPg2_Click(); };
  cmdText.Click = [this] { cmdText_Click(); };
  cmdToPos.Click = [this] { cmdToPos_Click(); };
}

// ---- Selection, keys, focus -------------------------------------------------------

void VCX_DIM::FGPoslist_SelChange() {
  ui::FlexGrid& g = FGPoslist;
  static bool busy = false;
  if (!g.Redraw() || busy) return;
  busy = true;
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  std::string order;
  const int r = g.Row();
  if (r >= g.FixedRows() && r < g.Rows()) {
    const std::string section = g.TextMatrix(r, kSectionColumn);
    if (!section.empty()) order = IniGetValue(section, "BEST", "", 0, gProjectFile);
    (void)g.CellHeight();  // brings the current cell into view
  }
  lblStatus.SetCaption(order);
  if (!ReloadingChangedProject()) EditingStoredPosition = 0;
  busy = false;
}

void VCX_DIM::FGPoslist_KeyPress(int& KeyAscii) {
  if (KeyAscii == 32 || KeyAscii == 13) FGPoslist_DblClick();
}

void VCX_DIM::FGPoslist_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  PositionListKeyDown(KeyCode, Text1[LastInputField]);
}

void VCX_DIM::FGPoslist_GotFocus() { PositionListGotFocus(FGPoslist, cmdText); }

void VCX_DIM::FGPoslist_LostFocus() { FGPoslist.SetBackColorSel(kInactiveSelection); }

// ---- Drag and drop ----------------------------------------------------------------

void VCX_DIM::FGPoslist_MouseMove(int Button, int, double X, double Y) {
  PositionListMouseMove(DragOf(*this), Button, X, Y);
}

void VCX_DIM::FGPoslist_DragOver(ui::Control& Source, double, double, int State) {
  PositionListDragOver(DragOf(*this), Source, State);
}

void VCX_DIM::FGPoslist_DragDrop(ui::Control&, double X, double Y) { PositionListDragDrop(DragOf(*this), X, Y); }

void VCX_DIM::FGPoslist_Scroll() { PositionListScroll(DragOf(*this)); }

// ---- Loading a stored position ----------------------------------------------------

void VCX_DIM::FGPoslist_DblClick() {
  ui::FlexGrid& list = FGPoslist;
  const int r = list.Row();
  const std::string section = PositionToLoad(list, kSectionColumn, "VCX", txtDrag, FGErgebnis);
  if (section.empty()) return;
  PositionLoaded = -1;
  ShowRoundTypes = -1;
  ShowRectangularTypes = -1;
  UpdateTypenListe();

  // What the load replaces, put back when the inputs string is refused:
  // the next store must not write this position's inputs under another
  // position's section, number or quantity.
  const std::string keptSection = CurrentSection, keptEingaben = gEingaben, keptEinga2 = CurrentEinga2;
  const std::string keptQuantity = Text1[7].Text(), keptNumber = Text1[8].Text();
  const std::int16_t keptLoaded = PositionLoaded;

  CurrentSection = section;
  gEingaben = IniGetValue(section, "Eingaben", "", 0, gProjectFile);
  CurrentEinga2 = IniGetValue(section, "Einga2", "", 0, gProjectFile);
  Text1[7].SetText(IniGetValue(section, "Anzahl", "", 0, gProjectFile));
  Text1[8].SetText(PositionNumberOf(IniGetValue(section, "Position", "", 0, gProjectFile)));
  accessoryRestored_ = false;
  if (!RestoreEingaben()) {
    if (accessoryRestored_) {
      // An accessory position, restored in its dialog: it is the loaded
      // position, but the results and the inputs string stay those of the
      // last calculation.
      gEingaben = keptEingaben;
      PositionLoaded = 0;
      EditingStoredPosition = 0;
      return;
    }
    CurrentSection = keptSection;
    gEingaben = keptEingaben;
    CurrentEinga2 = keptEinga2;
    Text1[7].SetText(keptQuantity);
    Text1[8].SetText(keptNumber);
    PositionLoaded = keptLoaded;
    EditingStoredPosition = 0;
    return;
  }
  PositionLoaded = -1;
  EditingStoredPosition = -1;
  gEingaben.clear();
  ui::DoEvents();
  cmdCALC_Click();
  ui::DoEvents();
  PositionLoaded = -1;
  EditingStoredPosition = -1;

  for (int c = 0; c < 3; ++c) SelectedResultSize[static_cast<size_t>(c)] = list.TextMatrix(r, 4 + c);
  ui::FlexGrid& g = FGErgebnis;
  g.SetRedraw(false);
  int found = -1;
  for (int row = 2; row < g.Rows() && found < 0; ++row)
    if (g.TextMatrix(row, 4) == SelectedResultSize[2] && g.TextMatrix(row, 2) == SelectedResultSize[0] &&
        g.TextMatrix(row, 3) == SelectedResultSize[1])
      found = row;
  if (found < 0) found = g.Rows() > 2 ? 2 : 1;
  g.SetRow(found);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  ui::DoEvents();
  g.SetRedraw(true);
  ui::DoEvents();
  FGErgebnis_SelChange();
  ui::DoEvents();
  PositionLoaded = -1;
}

// ---- Deleting a position ----------------------------------------------------------

void VCX_DIM::cmddelpos_Click() {
  DeleteSelectedPosition(
      FGPoslist, kSortColumn, kSectionColumn, Timer1,
      [](const std::string& section) { ui::Default<TOPOSLIS>().Delete_Position(section); }, false);
}

// ---- Splitter ---------------------------------------------------------------------

void VCX_DIM::cmdSplit_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button, (void)Shift, (void)X;
  cmdSplit.SetTag(vb::CStr(Y - vb::Fix(FGSizes.RowHeight(0) / 2)));
}

void VCX_DIM::cmdSplit_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Shift, (void)X;
  if (SplitMoveBusy || cmdSplit.Tag().empty() || Button != ui::vbLeftButton) return;
  SplitMoveBusy = true;
  const double rowHeight = FGSizes.RowHeight(0);
  double top = Y - vb::Val(vb::Replace(cmdSplit.Tag(), ",", ".")) + cmdSplit.Top();
  if (top < FGSizes.Top() + 3 * rowHeight) top = FGSizes.Top() + 3 * rowHeight;
  if (top > SSTab2.Height() - kSplitBottomMargin) top = SSTab2.Height() - kSplitBottomMargin;
  top -= WholeMod(top - FGSizes.Top(), rowHeight);
  if (top != cmdSplit.Top()) {
    cmdSplit.SetTop(top);
    Picture1.SetHeight(std::max(0.0, cmdSplit.Top() - Picture1.Top()));
    ui::DoEvents();
    FGSizes.SetHeight(std::max(0.0, cmdSplit.Top() - FGSizes.Top()));
    FGErgebnis.SetTop(top + cmdSplit.Height());
    FGErgebnis.SetHeight(std::max(0.0, cmdToPos.Top() - FGErgebnis.Top() + ScrollBarSize()));
    ZeigeBild(Picture1, Picture2, FGSizes);
  }
  SplitMoveBusy = false;
}

void VCX_DIM::cmdSplit_MouseUp(int Button, int Shift, double X, double Y) {
  (void)Button, (void)Shift, (void)X, (void)Y;
  ui::FlexGrid& g = FGErgebnis;
  const double rowHeight = g.RowHeight(0);
  double h = std::max(0.0, cmdToPos.Top() - g.Top() - 15);
  if (rowHeight > 0) {
    // Whole rows only, above the horizontal scroll bar when it may show.
    if (g.ScrollBars() & ui::flexScrollBarHorizontal)
      h -= WholeMod(h + ScrollBarSize(), rowHeight);
    else
      h -= WholeMod(h, rowHeight);
  }
  g.SetHeight(std::max(0.0, h));
  FitGridColumns(g);
  if (FGSizes.Visible()) FitGridColumns(FGSizes);
  ZeigeBild(Picture1, Picture2, FGSizes);
}

void VCX_DIM::cmdSplit_KeyDown(int& KeyCode, int Shift) {
  if (Shift != ui::vbCtrlMask || !StepSplitterBar(KeyCode, cmdSplit, Picture1, FGErgebnis)) return;
  FGSizes.SetHeight(std::max(0.0, cmdSplit.Top() - FGSizes.Top()));
  Picture1.SetHeight(FGSizes.Height());
  if (FGSizes.Visible()) FitGridColumns(FGSizes);
  FitGridColumns(FGErgebnis);
  ZeigeBild(Picture1, Picture2, FGSizes);
}

// ---- Command buttons --------------------------------------------------------------

void VCX_DIM::cmdRstPg1_Click() {
  UpdateGruppenListe();
  UpdateTypenListe();
  if (cmbTypen.ListCount() == 0) return;
  if (cmbTypen.ListIndex() == 0)
    cmbTypen_Click();
  else
    cmbTypen.SetListIndex(0);
}

// The inputs emptied with the number and quantity belong to no stored
// position any more: the position stored or loaded last is forgotten, so
// that the next store proposes the next free number, as after a fresh
// start, and neither proposes nor overwrites that position.
void VCX_DIM::cmdRstPg2_Click() {
  for (int i = 0; i < kInputFieldCount; ++i) Text1[i].SetText("");
  CurrentSection.clear();
  PositionLoaded = 0;
  EditingStoredPosition = 0;
}

void VCX_DIM::cmdText_Click() {
  if (FGPoslist.Row() < FGPoslist.FixedRows() || FGPoslist.Row() >= FGPoslist.Rows()) {
    ShowInfo("txtNoLine");
    return;
  }
  ui::Default<frmText>().Show(ui::vbModal);
}

void VCX_DIM::cmdToPos_Click() {
  if (FGErgebnis.Row() < 2) {
    ShowInfo("txtNoLine");
    return;
  }
  if (!ResultsMayBeUsed(hWnd(), ResultsStale())) return;
  ui::Default<TOPOSLIS>().Show(ui::vbModal);
}

}  // namespace vcx
