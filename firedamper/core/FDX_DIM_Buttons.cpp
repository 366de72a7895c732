// The command buttons of the fire damper main window that neither
// calculate nor print: the two page resets, the position text, the store
// and accessories buttons, and the splitter between the size grid (or the
// type picture in its place) and the result grid.
#include <algorithm>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FDX_Zubeh.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/DamperState.h"
#include "foundation/DIVERS.h"
#include "foundation/DimMainWindow.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SharedHelpers.h"
#include "foundation/frmText.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"

namespace {

// The height of a horizontal scroll bar as the desktop's window metrics
// store it: negative twips, so adding it takes the bar off.
double ScrollWidth() {
  return RegGetLong(os::HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth", -240);
}

// Twips below the top of the result tab that the splitter never passes.
constexpr double kSplitBottomMargin = 1800;

}  // namespace

void FDX_DIM::WireButtons() {
  cmdRstPg1.Click = [this] { cmdRstPg1_Click(); };
  cmdRstPg2.Click = [this] { cmdRstPg2_Click(); };
  cmdToPos.Click = [this] { cmdToPos_Click(); };
  cmdText.Click = [this] { cmdText_Click(); };
  cmdZubeh.Click = [this] { cmdZubeh_Click(); };
  WireSplitterEvents(*this);
}

// ---- Page resets -----------------------------------------------------------

void FDX_DIM::cmdRstPg1_Click() {
  DamperSelection.EndSwitch = -1;
  DamperSelection.Einbau = -1;
  DamperSelection.EBvar = -1;
  for (ui::CheckBox* c : {&chk90VW, &chkESR, &chkKoGeh, &chkKoLot, &chkLippD, &chkMot2}) c->SetValue(ui::vbUnchecked);
  // The groups the request may offer: always the fire dampers, the
  // rectangular and round groups only when allowed.
  cmbGruppe.Clear();
  cmbGruppe.AddItem(LngText("lblFDX"));
  cmbGruppe.SetItemData(cmbGruppe.NewIndex(), 0);
  if (DamperSelection.AllowRect != 0) {
    cmbGruppe.AddItem(LngText("lblEntrEntl"));
    cmbGruppe.SetItemData(cmbGruppe.NewIndex(), 3);
  }
  if (DamperSelection.AllowRound != 0) {
    cmbGruppe.AddItem(LngText("lblQD"));
    cmbGruppe.SetItemData(cmbGruppe.NewIndex(), 2);
  }
  for (ui::ComboBox* c : {&cmbGruppe, &cmbEinbau, &cmbWandArt, &cmbTypen})
    if (c->ListCount() > 0) c->SetListIndex(0);
  if (cmbEnds.ListCount() > 0) cmbEnds.SetListIndex(0);
}

void FDX_DIM::cmdRstPg2_Click() {
  for (int i : Text1.Indexes()) Text1[i].SetText("");
}

void FDX_DIM::NeueOptimierung() {
  ForgetLoadedPosition();
  cmdRstPg2_Click();
  cmdRstPg1_Click();
  SSTab1.SetTab(0);
}

// ---- Buttons ---------------------------------------------------------------

void FDX_DIM::cmdToPos_Click() {
  if (FGErgebnis.Row() < 2 || FGErgebnis.Row() >= FGErgebnis.Rows()) {
    ShowInfo("txtNoLine");
    return;
  }
  // Results that no longer belong to the inputs are never stored.
  if (!ResultsMayBeUsed(hWnd(), FGErgebnis.ForeColor() != 0)) return;
  SSTab1.SetTab(2);
  ShowStoreWindow();
}

void FDX_DIM::cmdText_Click() {
  if (FGPoslist.Row() < FGPoslist.FixedRows() || FGPoslist.Row() >= FGPoslist.Rows()) {
    ShowInfo("txtNoLine");
    return;
  }
  ui::Default<frmText>().Show(ui::vbModal);
}

void FDX_DIM::cmdZubeh_Click() { OpenAccessoriesDialog(); }

// ---- The splitter ----------------------------------------------------------

void FDX_DIM::cmdSplit_KeyDown(int& KeyCode, int Shift) {
  if (Shift != ui::vbCtrlMask) return;
  const double rh = FGErgebnis.RowHeight(0);
  if (KeyCode == ui::vbKeyUp) {
    KeyCode = 0;
    if (Picture1.Height() <= rh) return;
    cmdSplit.SetTop(cmdSplit.Top() - rh);
    FGSizes.SetHeight(cmdSplit.Top() - FGSizes.Top());
    Picture1.SetHeight(FGSizes.Height());
    FGErgebnis.SetTop(FGErgebnis.Top() - rh);
    FGErgebnis.SetHeight(FGErgebnis.Height() + rh);
  } else if (KeyCode == ui::vbKeyDown) {
    KeyCode = 0;
    if (FGErgebnis.Height() <= 3 * rh) return;
    cmdSplit.SetTop(cmdSplit.Top() + rh);
    FGSizes.SetHeight(cmdSplit.Top() - FGSizes.Top());
    Picture1.SetHeight(FGSizes.Height());
    FGErgebnis.SetTop(FGErgebnis.Top() + rh);
    FGErgebnis.SetHeight(FGErgebnis.Height() - rh);
  } else {
    return;
  }
  if (FGSizes.Visible()) FitGridColumns(FGSizes);
  FitGridColumns(FGErgebnis);
  FitProductPicture();
}

void FDX_DIM::cmdSplit_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  (void)X;
  // Half a row of grab offset: the snap then goes to the nearest row
  // boundary, not the one above.
  const std::int32_t half = vb::CLng(FGSizes.RowHeight(0)) / 2;
  cmdSplit.SetTag(vb::CStr(Y - half));
}

void FDX_DIM::cmdSplit_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Shift;
  (void)X;
  if (splitMoveBusy_ || Button != ui::vbLeftButton || cmdSplit.Tag().empty()) return;
  splitMoveBusy_ = true;
  const double rs = FGSizes.RowHeight(0);
  double t = cmdSplit.Top() + Y - vb::Val(cmdSplit.Tag());
  // At least three rows of the size grid, and room below for the results.
  if (t < FGSizes.Top() + 3 * rs) t = FGSizes.Top() + 3 * rs;
  if (t > SSTab2.Height() - kSplitBottomMargin) t = SSTab2.Height() - kSplitBottomMargin;
  const std::int32_t row = vb::CLng(rs);
  if (row > 0) t -= vb::CLng(t - FGSizes.Top()) % row;  // whole rows
  if (t != cmdSplit.Top()) {
    cmdSplit.SetTop(t);
    Picture1.SetHeight(std::max(0.0, cmdSplit.Top() - Picture1.Top()));
    ui::DoEvents();
    FGSizes.SetHeight(std::max(0.0, cmdSplit.Top() - FGSizes.Top()));
    FGErgebnis.SetTop(t + cmdSplit.Height());
    FGErgebnis.SetHeight(std::max(0.0, cmdToPos.Top() - FGErgebnis.Top() + ScrollWidth()));
    FitProductPicture();
  }
  splitMoveBusy_ = false;
}

void FDX_DIM::cmdSplit_MouseUp(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  (void)X;
  (void)Y;
  auto& g = FGErgebnis;
  const std::int32_t rh = vb::CLng(g.RowHeight(0));
  double h = std::max(0.0, cmdToPos.Top() - g.Top() - 15);
  // The result grid shows whole rows, above its scroll bar when it has one.
  if (rh > 0) {
    if (g.ScrollBars() & ui::flexScrollBarHorizontal)
      h -= vb::CLng(h + ScrollWidth()) % rh;
    else
      h -= vb::CLng(h) % rh;
  }
  g.SetHeight(std::max(0.0, h));
  FitGridColumns(g);
  if (FGSizes.Visible()) FitGridColumns(FGSizes);
  FitProductPicture();
}
