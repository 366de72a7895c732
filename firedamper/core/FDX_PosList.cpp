// The position list: loading a stored fire damper position back into the
// window, and reordering the positions under free numbering.
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/DamperState.h"
#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {
constexpr int kSortColumn = 16;
constexpr int kSectionColumn = 17;
}  // namespace

void FDX_DIM::ForgetLoadedPosition() {
  PositionLoaded = 0;
  CurrentSection.clear();
}

void FDX_DIM::FGPoslist_DblClick() {
  const int r = FGPoslist.Row();
  if (r < FGPoslist.FixedRows() || r >= FGPoslist.Rows()) return;
  const std::string section = FGPoslist.TextMatrix(r, kSectionColumn);
  if (vb::Left(section, 4) != "FDXD") {
    ShowInfo("txtNotHere");
    return;
  }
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
  const int caret = vb::InStr(position, "^");
  Text1[11].SetText(caret > 0 ? vb::Left(position, caret - 1) : position);
  PositionLoaded = -1;
  EditingStoredPosition = -1;
  CurrentEingaben.clear();
  SSTab1.SetTab(2);
  ui::DoEvents();
  cmdCALC_Click();
  ui::DoEvents();
  PositionLoaded = -1;
  EditingStoredPosition = -1;
  for (int c = 0; c < 3; ++c) SelectedSize[static_cast<size_t>(c)] = FGPoslist.TextMatrix(r, 4 + c);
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
  FGErgebnis_SelChange();
  PositionLoaded = -1;
}

void FDX_DIM::FGPoslist_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13 || KeyAscii == 32) FGPoslist_DblClick();
}

void FDX_DIM::FGPoslist_DragDrop(ui::Control& Source, double X, double Y) {
  (void)Source;
  (void)X;
  (void)Y;
  const int d = vb::CInt(vb::Val(FGPoslist.Tag()));
  const int fixed = FGPoslist.FixedRows();
  if (d < fixed) return;
  const int target = FGPoslist.MouseRow();
  if (target >= fixed && target < FGPoslist.Rows() && d < FGPoslist.Rows()) FGPoslist.SetRowPosition(d, target);
  txtDrag.SetVisible(false);
  FGPoslist.SetRedraw(true);
  FGPoslist.SetRowSel(FGPoslist.Row());
  FGPoslist.SetTag("");
  ui::DoEvents();
  const double now = os::FileDateTime(gProjectFile);
  if (gProjectFileTime == DragStartFileTime && gProjectFileTime == now) {
    for (int i = fixed; i < FGPoslist.Rows(); ++i) {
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
  FGPoslist.KeyPress = [this](int& KeyAscii) { FGPoslist_KeyPress(KeyAscii); };
  FGPoslist.DragDrop = [this](ui::Control& Source, double X, double Y) { FGPoslist_DragDrop(Source, X, Y); };
  FGPoslist.MouseMove = [this](int Button, int Shift, double X, double Y) {
    (void)Shift;
    (void)X;
    if (Button == 0 || FGPoslist.MouseRow() < FGPoslist.FixedRows()) {
      FGPoslist.SetTag("");
      return;
    }
    if (IniGetValue("ABOUT", "SortTyp", "GAEB", 0, gProjectFile) != "FREI") return;
    const double rh = vb::CLng(FGPoslist.RowHeight(0));
    FGPoslist.SetRedraw(false);
    FGPoslist.SetTag(std::to_string(FGPoslist.MouseRow()));
    txtDrag.Move(FGPoslist.Left(), FGPoslist.Top() + Y - static_cast<double>(static_cast<long>(rh) / 2),
                 FGPoslist.Width(), rh);
    txtDrag.SetVisible(true);
    txtDrag.Drag(ui::vbBeginDrag);
    DragStartFileTime = os::FileDateTime(gProjectFile);
  };
}
