/*
 * Lets the user build up a lightweight wall from variant, frame, board layers and damper length,
 * lists the matching doublings and draws the result. Choices go into the Wall and DamperSelection
 * records, dependent lists are refilled, and RecomputeDoublings fills the grid, whose selected row
 * goes back into Wall before the sheet is drawn on Wall.DrawTarget. Setting a text or list
 * position in code raises the same handlers as user input, so the order of steps matters. Loading
 * overwrites the global situation and variant and unloading restores them, so the choice must be
 * read before the unload.
 */
#include "firedamper/installation/frmWand.h"

#include "foundation/ListPrint.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "firedamper/installation/HelpContext.h"
#include "firedamper/installation/ZEICHNEN.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmLegal.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "platform/frontend.h"
#include "platform/printer.h"
#include "platform/vbarith.h"
#include "platform/vbruntime.h"

namespace {

// Index of the third and last layer row. The unit labels in lblmm use 0 to 2 for the A side and 3
// to 5 for the N side, so another row would need that offset of 3 changed as well.
constexpr int kLastLayer = 2;

// The negative width of a vertical scroll bar in twips, as the window
// metrics give it.
std::int32_t ScrollWidthMetric() {
  return RegGetLong(HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth", -240);
}

// Val reads the leading number and gives 0 for text without one; CLng rounds halves to even, so
// "12.5" gives 12.
std::int32_t Number(const std::string& text) { return vb::CLng(vb::Val(text)); }

}  // namespace

frmWand::frmWand() : Form("frmWand", {.clientWidth = 9495, .clientHeight = 6450, .caption = "frmWand"}) {
  // The captions given here are text keys; TranslateForm replaces them in Form_Load.
  SSTab1.SetTabs(2);
  SSTab1.SetTabCaption(0, "lblInWall");
  SSTab1.SetTabCaption(1, "lblEBSonst");

  // The layer rows: caption, A-side field and unit, N-side field and unit.
  static constexpr const char* kRowCaptions[] = {"lblBepl1", "lblBepl3", "lblBepl2"};
  for (int i = 0; i <= kLastLayer; ++i) {
    const double top = 450.0 + 360 * i;
    lblBepl.Add(i, {.container = &fraBepl, .left = 90, .top = top + 30, .width = 990, .height = 225,
                    .caption = kRowCaptions[i]});
    cmbA1.Add(i, {.container = &fraBepl, .left = 1110, .top = top, .width = 720, .height = 315, .text = "10"});
    lblmm.Add(i, {.container = &fraBepl, .left = 1860, .top = top + 30, .width = 315, .height = 225, .caption = "mm"});
    cmbN1.Add(i, {.container = &fraBepl, .left = 2250, .top = top, .width = 720, .height = 315, .text = "10"});
    lblmm.Add(i + 3,
              {.container = &fraBepl, .left = 3000, .top = top + 30, .width = 315, .height = 225, .caption = "mm"});
  }
  static constexpr const char* kDetailCaptions[] = {"lblFAF1",  "lblFAF2", "lblFAF3",   "lblFAFER1",
                                                    "lblFAFER3", "lblWDMet", "lblWDKaSi", "lblWDER1"};
  for (int i = 0; i < 8; ++i)
    Option1.Add(i, {.container = &SSTab1, .page = 1, .left = 240, .top = 540.0 + 450 * i, .width = 3045,
                    .height = 315, .caption = kDetailCaptions[i]});

  cmbEBvar.SetStyle(ui::vbComboDropdownList);
  cmbMetFrame.SetStyle(ui::vbComboDropdownList);
  cmbLang.SetStyle(ui::vbComboDropdownList);
  lstAufdopp.SetMultiSelect(ui::vbMultiSelectSimple);
  txtBEM.SetMultiLine(true);
  FGResult.SetFixedCols(0);
  cmdSplit.SetTabStop(false);
  cmdOK.SetDefault(true);

  // The handlers are connected last, so the initial texts and styles above do not run them on a
  // half-built form.
  SSTab1.Click = [this](int previous) { SSTab1_Click(previous); };
  cmbEBvar.Click = [this] { cmbEBvar_Click(); };
  cmbMetFrame.Click = [this] { cmbMetFrame_Click(); };
  cmbLang.Click = [this] { cmbLang_Click(); };
  chkSymm.Click = [this] { chkSymm_Click(); };
  cmbA1.Change = [this](int i) { cmbA1_Change(i); };
  cmbA1.Click = [this](int i) { cmbA1_Click(i); };
  cmbA1.Validate = [this](int i, bool& cancel) { cmbA1_Validate(i, cancel); };
  cmbN1.Change = [this](int i) { cmbN1_Change(i); };
  cmbN1.Click = [this](int i) { cmbN1_Click(i); };
  cmbN1.Validate = [this](int i, bool& cancel) { cmbN1_Validate(i, cancel); };
  lstAufdopp.Click = [this] { lstAufdopp_Click(); };
  FGResult.SelChange = [this] { FGResult_SelChange(); };
  Option1.Click = [this](int i) { Option1_Click(i); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdHelp.Click = [this] { cmdHelp_Click(); };
  cmdSplit.MouseDown = [this](int b, int s, double x, double y) { cmdSplit_MouseDown(b, s, x, y); };
  cmdSplit.MouseMove = [this](int b, int s, double x, double y) { cmdSplit_MouseMove(b, s, x, y); };
  cmdSplit.MouseUp = [this](int b, int s, double x, double y) { cmdSplit_MouseUp(b, s, x, y); };
  cmdSplit.KeyDown = [this](int& key, int shift) { cmdSplit_KeyDown(key, shift); };
}

// Translates the list position into a variant number through the table Form_Load filled; -1 means
// nothing is selected.
std::int32_t frmWand::ChosenVariant() const {
  const int i = cmbEBvar.ListIndex();
  return i >= 0 ? Wall.VariantByListIndex.at(static_cast<size_t>(i)) : -1;
}

// ---- Load and unload ------------------------------------------------------------

void frmWand::Form_Load() {
  // The figures of the dimensions and every label of the picture and the
  // sheet are in the program's stroke font, which the program's start
  // reads; a designer opened without that start (the designer on its own,
  // another host) reads it here, so that its figures are not left out.
  if (fdx::ZEICHNEN::StrokeFont.GlyphPointCount == 0) fdx::ZEICHNEN::LoadStrokeFont();
  if (vb::UCase(GetLanguage()) == "DE") {
    frmLegal& notice = ui::Default<frmLegal>();
    notice.SetCaption("txtLWand");
    notice.Text1.SetText("hlpLWand");
    notice.SettingsKey = "ShowLWand";
    if (IniGetValue(GetUser(), notice.SettingsKey, "TRUE", 0, gProgramIni) != "FALSE")
      notice.Show(ui::vbModal, Host ? &Host->HostForm() : nullptr);
    // Shown or skipped, a notice that is still loaded is unloaded here, so it does not outlive the
    // start of the designer.
    if (frmLegal* still = ui::LoadedDefault<frmLegal>()) ui::Unload(*still);
  }
  if (Host) {
    cmdSplit.SetMousePointer(ui::vbCustom);
    cmdSplit.SetMouseIcon(Host->SplitterMouseIcon());
  }
  // Saved before the situation is set to 2 and before the first variant selection overwrites
  // EBvar; Form_Unload writes both back.
  Wall.SavedEinbau = DamperSelection.Einbau;
  Wall.SavedEBvar = DamperSelection.EBvar;
  FGResult.SetFormatString("^txtWaDi|^txtASide|^txtNSide");
  Wall.Pi = 4 * std::atan(1.0);
  Wall.FrameFillColour = gfx::RGB(255, 255, 192);
  Wall.BoardFillColour = gfx::RGB(255, 255, 224);
  if (Host) SetIcon(Host->HostForm().Icon());
  TranslateForm(*this);
  DamperSelection.Einbau = 2;

  // The variants of a lightweight wall that the designer draws and builds
  // up. The wall situation offers more (partial grouting, the frame ER4):
  // listed, they would give an empty picture and an empty list, and the
  // first of them would be the one shown whenever the main window's
  // variant is none of the wall variants.
  for (std::int32_t i = 0; i < kWallVariantSlots; ++i) {
    std::int32_t situation = 2, type = 20, variant = i;
    if (!DesignerDrawsVariant(i) || !InstallVariantAllowed(situation, type, variant)) continue;
    const int position = cmbEBvar.ListCount();
    // The table entry must exist before the item is selected, because cmbEBvar_Click looks the
    // variant up by its list position.
    Wall.VariantByListIndex.at(static_cast<size_t>(position)) = i;
    cmbEBvar.AddItem(InstallVariantText(i));
    if (i == Wall.SavedEBvar) cmbEBvar.SetListIndex(position);
  }
  Wall.DrawTarget = &picWand.Surface();

  // The frame comes first: the board lists depend on its text and depth, and the "0" entry of the
  // N side can only be adjusted once those lists are filled.
  FillFrameList();
  cmbMetFrame.SetListIndex(1);
  FillDoublingList();
  FillBoardLists();
  UpdateNoBoardOption();
  chkSymm.SetValue(ui::vbChecked);
  // If the main window's variant is not listed, the first one is taken. That changes
  // DamperSelection.EBvar until the window unloads.
  if (cmbEBvar.ListIndex() < 0 && cmbEBvar.ListCount() > 0) cmbEBvar.SetListIndex(0);
  // The list shows the type's standard length without selecting it; the
  // first picture draws the damper at that length, as a tab change would,
  // not at none (the casing would end at the wall).
  Wall.DamperLength = Number(cmbLang.Text());
  RecomputeDoublings();
}

void frmWand::Form_QueryUnload(int& Cancel, int UnloadMode) {
  // The close box is a cancel: the window only hides, so the opener sees
  // that nothing was chosen and unloads it itself.
  if (UnloadMode == ui::vbFormControlMenu) {
    // Set before Hide ends the modal Show, since RunWallDesigner reads it right afterwards.
    Cancelled = true;
    Cancel = 1;
    Hide();
  }
}

void frmWand::Form_Unload(int& Cancel) {
  (void)Cancel;
  DamperSelection.Einbau = Wall.SavedEinbau;
  DamperSelection.EBvar = Wall.SavedEBvar;
}

// ---- Choices -------------------------------------------------------------------------

void frmWand::cmbEBvar_Click() {
  const int i = cmbEBvar.ListIndex();
  // The new variant has to be stored first: the board entries, the "0" option and the doublings
  // below are all worked out from it.
  DamperSelection.EBvar = i >= 0 ? Wall.VariantByListIndex.at(static_cast<size_t>(i)) : -1;
  FillLengthList();
  // The doublings belong to a grid row of the previous variant; they are cleared until
  // RecomputeDoublings selects a new row.
  Wall.DoublingA() = 0;
  Wall.DoublingN() = 0;
  // Variant 20 gets its gap from the total wall thickness once a grid row is selected, so it
  // starts at 0; the other variants keep 100.
  Wall.FlangeGap() = DamperSelection.EBvar == 20 ? 0 : 100;
  FillBoardLists();
  UpdateNoBoardOption();
  RecomputeDoublings();
}

void frmWand::cmbMetFrame_Click() {
  const int i = cmbMetFrame.ListIndex();
  const std::string text = cmbMetFrame.Text();
  // The item data holds the frame depth; 0 stands for a solid wall without a frame.
  Wall.FrameDepth() = i >= 0 ? cmbMetFrame.ItemData(i) : 0;
  const std::string gap = LngText("txtSpalt");
  // InStr finds an empty string at position 1, so without the check for an empty text all frames
  // would get the lining of 12.
  Wall.RevealLining = !gap.empty() && vb::InStr(text, gap) > 0 ? 12 : 0;
  // A change from or to the solid wall (and the first choice) rebuilds the
  // layer lists twice, letting the first round's events settle.
  if (vb::Val(lastFrameText_) * vb::Val(text) == 0) {
    // The product is 0 when either the old or the new text begins with no number or with 0. On the
    // first choice the remembered text is still empty, and Val gives 0 for it.
    FillBoardLists();
    ui::DoEvents();
  }
  FillBoardLists();
  UpdateNoBoardOption();
  lastFrameText_ = text;
  RecomputeDoublings();
}

void frmWand::cmbLang_Click() {
  Wall.DamperLength = Number(cmbLang.Text());
  RecomputeDoublings();
}

void frmWand::chkSymm_Click() {
  Wall.Symmetric = chkSymm.Value() == ui::vbChecked;
  if (Wall.Symmetric) {
    for (int i = kLastLayer; i >= 0; --i) {
      // Disabling comes before copying: cmbN1_Change leaves the next layer alone when its field is
      // disabled, so a copied 0 does not interfere with the rows already set.
      cmbN1[i].SetEnabled(false);
      cmbN1[i].SetText(cmbA1[i].Text());
    }
  } else {
    // A layer can be edited only if the one before it has a board. With "10", "0", "0" the second
    // field is enabled and the third is not.
    for (int i = kLastLayer; i >= 1; --i) cmbN1[i].SetEnabled(WallVal(cmbN1[i - 1].Text()) != 0);
    cmbN1[0].SetEnabled(true);
  }
}

void frmWand::cmbA1_Click(int Index) { cmbA1_Change(Index); }
void frmWand::cmbN1_Click(int Index) { cmbN1_Change(Index); }

// Keeps the A side consistent after typing or a list choice: it couples the next layer, cleans the
// text, mirrors it to the N side and then recomputes the doublings.
void frmWand::cmbA1_Change(int Index) {
  ui::ComboBox& field = cmbA1[Index];
  if (Index != kLastLayer) {
    ui::ComboBox& next = cmbA1[Index + 1];
    // A layer of 0 ends the build-up. Writing "0" into the next field raises that field's own
    // Change, so a 0 in the first layer runs through to the third.
    if (WallVal(field.Text()) == 0) {
      next.SetText("0");
      next.SetEnabled(false);
    } else {
      // The second layer needs only a first one; the third also needs boards on the N side.
      next.SetEnabled(Index == 0 || Wall.BoardsN() > 0);
    }
  }
  const std::string cleaned = CleanLayerText(field.Text());
  if (cleaned != field.Text()) {
    // Writing the cleaned text raises Change again, and that second pass does the rest.
    // CleanLayerText must therefore return its own result unchanged, or the handler would keep
    // calling itself.
    field.SetText(cleaned);
    return;
  }
  // A solid wall has its whole thickness in the A field, so the N side is held at 0 whatever the
  // symmetry box says.
  if (Wall.FrameDepth() == 0)
    cmbN1[Index].SetText("0");
  else if (Wall.Symmetric)
    cmbN1[Index].SetText(field.Text());
  Wall.BoardsA() = WallLayerSum({cmbA1[0].Text(), cmbA1[1].Text(), cmbA1[2].Text()});
  RecomputeDoublings();
}

void frmWand::cmbN1_Change(int Index) {
  ui::ComboBox& field = cmbN1[Index];
  // In symmetric mode the N fields are disabled and merely follow the A side, so the coupling to
  // the next layer is left out.
  if (field.Enabled() && Index != kLastLayer) {
    ui::ComboBox& next = cmbN1[Index + 1];
    if (WallVal(field.Text()) == 0) {
      next.SetText("0");
      next.SetEnabled(false);
    } else {
      next.SetEnabled(true);
    }
  }
  const std::string cleaned = CleanLayerText(field.Text());
  if (cleaned != field.Text()) {
    field.SetText(cleaned);
  } else {
    Wall.BoardsN() = WallLayerSum({cmbN1[0].Text(), cmbN1[1].Text(), cmbN1[2].Text()});
    RecomputeDoublings();
  }
  // Runs after either branch, because the third A layer depends on the N side's sum, which may
  // just have changed.
  cmbA1[2].SetEnabled(cmbA1[1].Text() != "0" && Wall.BoardsN() > 0);
}

namespace {
// A layer thinner than the list's first value is not accepted: the first
// value is put in and the list dropped down.
void ValidateLayer(ui::ComboBox& field, bool& Cancel) {
  if (field.ListCount() == 0) return;
  // The second and third layers' lists begin with "0", so a 0 passes there; in the first layer it
  // passes only while UpdateNoBoardOption has put "0" at the top.
  if (WallVal(field.Text()) < WallVal(field.List(0))) {
    Cancel = true;
    field.SetListIndex(0);
    ui::SendKeys("{F4}");
  }
}
}  // namespace

void frmWand::cmbA1_Validate(int Index, bool& Cancel) { ValidateLayer(cmbA1[Index], Cancel); }
void frmWand::cmbN1_Validate(int Index, bool& Cancel) { ValidateLayer(cmbN1[Index], Cancel); }

void frmWand::lstAufdopp_Click() { RecomputeDoublings(); }

void frmWand::FGResult_SelChange() {
  const int row = FGResult.Row();
  // Shrinks a selection over several rows to one, since the wall is drawn with a single pair of
  // doublings.
  if (FGResult.RowSel() != row) FGResult.SetRowSel(row);
  Wall.DoublingA() = WallDoublingFromCell(FGResult.TextMatrix(row, 1));
  Wall.DoublingN() = WallDoublingFromCell(FGResult.TextMatrix(row, 2));
  if (DamperSelection.EBvar == 20) {
    // The full wall thickness from the A side to the N side: doubling, boards, frame, boards,
    // doubling. Only variant 20 derives its flange gap from it.
    const std::int32_t s = vb::AddLng(
        vb::AddLng(vb::AddLng(vb::AddLng(Wall.DoublingA(), Wall.BoardsA()), Wall.FrameDepth()), Wall.BoardsN()),
        Wall.DoublingN());
    Wall.FlangeGap() = WallFlangeGapV20(s);
  }
  RenderInstallationSheet();
}

void frmWand::SSTab1_Click(int PreviousTab) {
  (void)PreviousTab;
  const bool designer = SSTab1.Tab() == 0;
  // Splitter and grid are shown or hidden before Form_Resize, which checks the grid's visibility
  // to decide how much height the picture gets.
  cmdSplit.SetVisible(designer);
  FGResult.SetVisible(designer);
  Wall.DamperLength = Number(cmbLang.Text());
  Form_Resize();
  // For the other tab Form_Resize has already drawn the sheet, and there is no grid to refill.
  if (!designer) return;
  RecomputeDoublings();
  RenderInstallationSheet();
  for (int i = 0; i <= kLastLayer; ++i) {
    cmbA1[i].SetSelLength(0);
    cmbN1[i].SetSelLength(0);
  }
}

void frmWand::Option1_Click(int Index) {
  Wall.DrawingOption = static_cast<std::int16_t>(Index);
  RenderInstallationSheet();
}

// Hides without unloading, so that RunWallDesigner can still read the chosen variant from the
// form.
void frmWand::cmdOK_Click() { Hide(); }

void frmWand::cmdPrint_Click() {
  SelectSavedPrinter();
  // The same drawing routine serves screen and paper. The target must return to the picture on
  // both paths below, or later redraws would go to the printer.
  Wall.DrawTarget = &gfx::CurrentPrinter();
  std::string pdf;
  try {
    pdf = RenderInstallationSheet();
  } catch (const std::exception& e) {
    Wall.DrawTarget = &picWand.Surface();
    listprint::ReportFailedJob(gfx::CurrentPrinter(), e);
    return;
  }
  Wall.DrawTarget = &picWand.Surface();
  if (Host) Host->ShowPrinted(pdf);
}

void frmWand::cmdHelp_Click() {
  std::int32_t topic = 706;
  HelpContext(topic);
}

// ---- Layout ------------------------------------------------------------------------

void frmWand::Form_Resize() {
  if (WindowState() == ui::vbMinimized) return;
  if (Width() < 3000) SetWidth(3000);
  if (Height() < 5700) SetHeight(5700);
  // The buttons are placed from right to left, each measured from the one before, so this order
  // has to stay.
  cmdOK.SetLeft(ScaleWidth() - cmdOK.Width() - 150);
  cmdPrint.SetLeft(cmdOK.Left() - cmdPrint.Width() - 150);
  cmdHelp.SetLeft(cmdPrint.Left() - cmdHelp.Width() - 150);
  const double w = ScaleWidth() - picWand.Left();
  if (w > 0) {
    FGResult.SetWidth(w);
    cmdSplit.SetWidth(w);
    picWand.SetWidth(w);
  }
  const double t = ScaleHeight() - cmdOK.Height() - 75;
  for (ui::CommandButton* b : {&cmdOK, &cmdPrint, &cmdHelp}) b->SetTop(t);
  double b = 0;
  if (FGResult.Visible()) {
    // A grid at least as tall as the picture keeps its top and takes the remaining height.
    // Otherwise it keeps its height and sticks to the bottom: with t = 5000 and a height of 1500
    // its top is 3350, and the splitter sits directly above.
    if (picWand.Height() <= FGResult.Height()) {
      FGResult.SetHeight(std::max(0.0, cmdOK.Top() - FGResult.Top() - 150));
    } else {
      FGResult.SetTop(t - FGResult.Height() - 150);
      cmdSplit.SetTop(FGResult.Top() - cmdSplit.Height());
    }
    // b is the lower edge of the picture: the splitter's top, or the space above the buttons when
    // the grid is hidden.
    b = cmdSplit.Top();
    FitGridColumns(FGResult);
  } else {
    b = t - 150;
  }
  // A grid moved up past the picture's top leaves the picture no room; it
  // keeps a height of 0 then.
  picWand.SetHeight(std::max(0.0, b - picWand.Top()));
  RenderInstallationSheet();
}

void frmWand::cmdSplit_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button, (void)Shift, (void)X;
  // Remembers where inside the bar it was grabbed; MouseMove ignores moves while the tag is empty.
  cmdSplit.SetTag(vb::CStr(Y));
}

void frmWand::cmdSplit_MouseMove(int Button, int Shift, double X, double Y) {
  (void)Shift, (void)X;
  // The DoEvents below can deliver another MouseMove before this one has finished; the flag drops
  // it.
  if (splitBusy_ || Button != ui::vbLeftButton || cmdSplit.Tag().empty()) return;
  splitBusy_ = true;
  const double rh = FGResult.RowHeight(0);
  // Y counts from the bar's own top. Grabbed at 30 with the pointer now at 130, a bar at 2000
  // moves to 2100.
  double y = Y - vb::Val(cmdSplit.Tag()) + cmdSplit.Top();
  if (y < picWand.Top() + 450) y = picWand.Top() + 450;
  // Keeps room for three grid rows. Applied after the picture's minimum of 450, this limit wins
  // when the window is too low for both.
  if (y > cmdOK.Top() - 150 - 3 * rh) y = cmdOK.Top() - 150 - 3 * rh;
  if (y != cmdSplit.Top()) {
    cmdSplit.SetTop(y);
    picWand.SetHeight(std::max(0.0, cmdSplit.Top() - picWand.Top()));
    ui::DoEvents();
    FGResult.SetTop(y + cmdSplit.Height());
    // The metric is negative, so adding it makes the grid shorter by the width of a scroll bar.
    FGResult.SetHeight(std::max(0.0, cmdOK.Top() - FGResult.Top() + ScrollWidthMetric()));
    RenderInstallationSheet();
  }
  splitBusy_ = false;
}

void frmWand::cmdSplit_MouseUp(int Button, int Shift, double X, double Y) {
  (void)Button, (void)Shift, (void)X, (void)Y;
  const double rh = FGResult.RowHeight(0);
  const double h = std::max(0.0, cmdOK.Top() - FGResult.Top() - 15);
  FGResult.SetHeight(h);
  // Cuts the grid to whole rows once the drag ends: without a horizontal bar, a height of 2000 and
  // rows of 240 leave a rest of 80, giving 1920. A row height of 0 cannot be divided by and is
  // skipped.
  if (rh > 0) {
    const bool horizontalBar = (FGResult.ScrollBars() & ui::flexScrollBarHorizontal) != 0;
    const double rest = horizontalBar ? vb::Mod(h + ScrollWidthMetric(), rh) : vb::Mod(h, rh);
    FGResult.SetHeight(std::max(0.0, h - rest));
  }
  FitGridColumns(FGResult);
  RenderInstallationSheet();
}

// Moves the splitter from the keyboard with Ctrl and the up or down arrow, one row at a time. What
// the picture loses the grid gains, and the shrinking part must be higher than three rows.
void frmWand::cmdSplit_KeyDown(int& KeyCode, int Shift) {
  if (Shift != ui::vbCtrlMask) return;
  const double rh = FGResult.RowHeight(0);
  if (KeyCode == ui::vbKeyUp) {
    // Zeroing the code swallows the key, even when the move is refused.
    KeyCode = 0;
    if (picWand.Height() > 3 * rh) {
      cmdSplit.SetTop(cmdSplit.Top() - rh);
      picWand.SetHeight(picWand.Height() - rh);
      FGResult.SetTop(FGResult.Top() - rh);
      FGResult.SetHeight(FGResult.Height() + rh);
      FitGridColumns(FGResult);
      RenderInstallationSheet();
    }
  } else if (KeyCode == ui::vbKeyDown) {
    KeyCode = 0;
    if (FGResult.Height() > 3 * rh) {
      cmdSplit.SetTop(cmdSplit.Top() + rh);
      picWand.SetHeight(picWand.Height() + rh);
      FGResult.SetTop(FGResult.Top() + rh);
      FGResult.SetHeight(FGResult.Height() - rh);
      FitGridColumns(FGResult);
      RenderInstallationSheet();
    }
  }
}

// ---- The build-up operations --------------------------------------------------------

std::string frmWand::CleanLayerText(const std::string& text) {
  const int frame = cmbMetFrame.ListIndex();
  const bool endsAtFirst =
      frame >= 0 && (vb::InStr(cmbMetFrame.Text(), ":") > 0 || cmbMetFrame.ItemData(frame) == 0);
  // The member hides the free function of the same name, so the call needs the global qualifier.
  return ::CleanLayerText(text, endsAtFirst, DamperSelection.EBvar);
}

std::int32_t frmWand::StudWidth() { return ::StudWidth(cmbMetFrame.Text()); }

void frmWand::FillFrameList() {
  cmbMetFrame.Clear();
  for (const WallFrameEntry& e : WallFrameEntries(LngText("txtSpalt"), LngText("txtPlate"))) {
    cmbMetFrame.AddItem(e.text);
    cmbMetFrame.SetItemData(cmbMetFrame.NewIndex(), e.depth);
  }
  // Selected after all entries have their depth, because cmbMetFrame_Click reads the item data at
  // once.
  if (cmbMetFrame.ListIndex() < 0 && cmbMetFrame.ListCount() > 0) cmbMetFrame.SetListIndex(0);
}

void frmWand::FillDoublingList() {
  lstAufdopp.Clear();
  for (const std::string& e : WallDoublingEntries()) {
    lstAufdopp.AddItem(e);
    const int i = lstAufdopp.NewIndex();
    // All doublings start selected, so the first calculation considers the whole list. The item
    // data is in tenths: an entry of 12.5 is stored as 125.
    lstAufdopp.SetSelected(i, true);
    lstAufdopp.SetItemData(i, vb::CLng(WallVal(e) * 10));
  }
}

// Rebuilds the layer fields for the current frame and variant. Without a frame only the first A
// field stays visible, under the caption for the wall thickness.
void frmWand::FillBoardLists() {
  const bool hasFrame = Wall.FrameDepth() != 0;
  const std::string entries =
      WallBoardEntries(hasFrame, vb::InStr(cmbMetFrame.Text(), ":") == 0, DamperSelection.EBvar);
  fraBepl.SetCaption(LngText(hasFrame ? "fraBepl" : "txtWaDi"));
  const bool visible = hasFrame;

  cmbA1[0].SetText("");
  cmbN1[0].SetText("");
  cmbA1[0].Clear();
  cmbN1[0].Clear();
  for (int i = 1; i <= kLastLayer; ++i) {
    for (ui::ComboBox* c : {&cmbA1[i], &cmbN1[i]}) {
      c->SetText("");
      c->Clear();
      // The second and third layers are optional, so their lists start with "0", ahead of the
      // board entries added below.
      c->AddItem("0");
      c->SetListIndex(0);
      c->SetVisible(visible);
    }
    lblmm[i].SetVisible(visible);
    lblmm[i + 3].SetVisible(visible);
  }
  cmbN1[0].SetVisible(visible);
  lblmm[3].SetVisible(visible);
  lblASide.SetVisible(visible);
  lblNSide.SetVisible(visible);
  chkSymm.SetVisible(visible);
  for (int i = 0; i <= kLastLayer; ++i) lblBepl[i].SetVisible(visible);

  for (const std::string& e : vb::Split(entries, "#")) {
    const std::int16_t value = WallBoardEntryValue(e);
    for (int i = 0; i <= kLastLayer; ++i) {
      for (ui::ComboBox* c : {&cmbA1[i], &cmbN1[i]}) {
        c->AddItem(e);
        c->SetItemData(c->NewIndex(), value);
      }
    }
  }
  // The N side is chosen before the A side: the A field's Change then writes the N text when the
  // wall is symmetric or solid, and that value stands.
  if (cmbN1[0].ListIndex() < 0 && cmbN1[0].ListCount() > 0) cmbN1[0].SetListIndex(0);
  if (cmbA1[0].ListIndex() < 0 && cmbA1[0].ListCount() > 0) cmbA1[0].SetListIndex(0);
}

// Offers "0" as the first N layer only for variant 21 with a single frame, and takes it away again
// otherwise.
void frmWand::UpdateNoBoardOption() {
  const bool single = WallSingleFrame(cmbMetFrame.Text(), Wall.FrameDepth());
  ui::ComboBox& n0 = cmbN1[0];
  const bool firstIsNone = n0.ListCount() > 0 && n0.List(0) == "0";
  if (DamperSelection.EBvar != 21 || !single) {
    if (!firstIsNone) return;
    // A chosen "0" is replaced before its entry goes, so the field does not keep a value the list
    // no longer offers.
    if (n0.Text() == "0") n0.SetText("10");
    ui::DoEvents();
    n0.RemoveItem(0);
  } else {
    if (firstIsNone) return;
    n0.AddItem("0", 0);
  }
  ui::DoEvents();
}

void frmWand::FillLengthList() {
  // Taken before the list is rebuilt, because selecting a length runs cmbLang_Click, which
  // overwrites Wall.DamperLength.
  const std::int32_t previous = Wall.DamperLength;
  cmbLang.Clear();
  const std::int32_t last = LengthMaxIndex();
  for (std::int32_t i = 0; i <= last; ++i) {
    const std::int32_t length = LengthFromIndex(i);
    if (SizeAllowedForWall(length, 200)) cmbLang.AddItem(vb::CStr(length));
  }
  int match = -1;
  for (int i = 0; i < cmbLang.ListCount(); ++i)
    if (vb::Val(cmbLang.List(i)) == previous) match = i;
  if (match >= 0) cmbLang.SetListIndex(match);
  // Without a listed length the type's standard length is shown, nothing
  // selected; a variant change keeps the length the build-up has.
  if (cmbLang.ListIndex() < 0) cmbLang.ShowText(vb::CStr(LengthFromIndex(-1)));
}

// Collects the current choices, has the possible doublings computed and shows one grid row per
// result. It is the common last step of the choice handlers.
void frmWand::RecomputeDoublings() {
  // Drops the old results and keeps the heading rows.
  FGResult.SetRows(FGResult.FixedRows());
  WallDoublingInput in;
  in.variant = DamperSelection.EBvar;
  in.frameDepth = Wall.FrameDepth();
  in.boardsA = Wall.BoardsA();
  in.damperLength = Wall.DamperLength;
  for (int i = 0; i <= kLastLayer; ++i) {
    in.layersA[static_cast<size_t>(i)] = cmbA1[i].Text();
    in.layersN[static_cast<size_t>(i)] = cmbN1[i].Text();
  }
  in.n0Visible = cmbN1[0].Visible();
  for (int i = 0; i < lstAufdopp.ListCount(); ++i)
    if (lstAufdopp.Selected(i)) in.selectedDoublings.push_back(lstAufdopp.ItemData(i));

  const WallDoublingResult result = ComputeWallDoublings(in);
  // With an incomplete layer the grid stays empty and the picture blank; the doublings in Wall
  // remain as they were.
  if (result.layerIncomplete) {
    picWand.Surface().Cls();
    return;
  }
  for (const WallDoublingRow& row : result.rows) {
    const int r = FGResult.Rows();
    FGResult.SetRows(r + 1);
    // The results are in tenths: 125 is shown as 12.5.
    FGResult.SetTextMatrix(r, 0, vb::CStr(row.wall / 10.0));
    FGResult.SetTextMatrix(r, 1, vb::CStr(row.doublingA / 10.0));
    FGResult.SetTextMatrix(r, 2, vb::CStr(row.doublingN / 10.0));
  }
  if (FGResult.Rows() > FGResult.FixedRows()) {
    // Marks the first result across all columns, so there is a row to draw without a click.
    FGResult.SetRow(FGResult.FixedRows());
    FGResult.SetCol(FGResult.FixedCols());
    FGResult.SetColSel(FGResult.Cols() - 1);
  }
  Form_Resize();
  // Called directly so that Wall takes over the selected row's doublings and the sheet is drawn
  // with them; the drawing done by Form_Resize came before that.
  FGResult_SelChange();
}

// ---- The wall command of the main window ---------------------------------------------

void RunWallDesigner(WallDesignerHost& host) {
  auto designer = std::make_unique<frmWand>();
  // Must be set before Show, since Form_Load takes the notice's owner, the splitter's mouse
  // pointer and the icon from the host.
  designer->Host = &host;
  designer->Show(ui::vbModal, &host.HostForm());
  // Both results are read while the form is still loaded, as ChosenVariant depends on the list's
  // selection.
  const bool chosen = !designer->Cancelled;
  const std::int32_t variant = designer->ChosenVariant();
  if (designer->IsLoaded()) ui::Unload(*designer);
  // Only now, with the request's situation and variant put back by the
  // designer's unload, the host takes the chosen variant by its value.
  if (chosen && variant >= 0) host.SelectInstallVariant(variant);
}
