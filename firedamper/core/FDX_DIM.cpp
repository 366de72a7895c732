// The fire damper main window: its design, its load, layout and unload, and
// the handlers of the inputs, pages, grids, timer and menus.
#include "firedamper/core/FDX_DIM.h"

#include <algorithm>
#include <cmath>

#include "firedamper/core/FDX_Wall.h"
#include "firedamper/core/FDX_Zubeh.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxIcons.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/DIVERS.h"
#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/REGISTRY.h"
#include "foundation/NumberBox.h"
#include "foundation/ResizeFG.h"
#include "foundation/SmallIcons.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmSort.h"
#include "foundation/modFARBE.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

constexpr const char* kResultFormat =
    ">X|^shoTyp|^ShoBm|^shoHm|^shoLm|^shoAf|^shodP|^shoLw|>shov0|>shova|>shoVol|>shoAD|>shokg|>shoPreis";
constexpr const char* kPositionFormat =
    "<shoPos|^shoPArt|^shoAnz|^shoTyp|^ShoBm|^shoHm|^shoLm|^shodP|^shoLw|>shov0|>shova|>shoVol|>shoAD|"
    ">shokg|>shoPreis|>shoGesPr|<xxx|<xxx";
constexpr const char* kInputTips = "VSdPV0VALWkgBmHmLmPaAnPO";
constexpr double kMinWidth = 6300;
constexpr std::int32_t kGrey = 170 + 256 * 170 + 65536 * 170;

// Input lengths of the boxes Text1(0 to 11).
constexpr int kInputLength[kInputFieldCount] = {6, 4, 4, 4, 4, 4, 5, 5, 5, 4, 3, 15};
// Caption and unit keys of the input boxes.
constexpr const char* kInputCaption[kInputFieldCount] = {"lblVol", "lbldP", "lblv0", "lblvans", "lblLwa", "lblGew",
                                                         "lblBm", "lblHm", "lblLm", "lblpA", "lblStk", "lblPos"};
constexpr const char* kInputUnit[kInputFieldCount] = {"m³/h", "Pa", "m/s", "m/s", "dB(A)", "kg",
                                                      "mm", "mm", "mm", "Pa", "", ""};

}  // namespace

FDX_DIM::FDX_DIM() : Form("FDX_DIM", {.width = 12120, .height = 8745, .caption = "ProgTitle"}) {
  SSTab1.SetTabs(3);
  SSTab1.SetTabCaption(0, "lblTyp");
  SSTab1.SetTabCaption(1, "lblEinbauSeite");
  SSTab1.SetTabCaption(2, "lblDim");
  SSTab2.SetTabs(2);
  SSTab2.SetTabCaption(0, "lblErgl");
  SSTab2.SetTabCaption(1, "lblPosl");

  mnuQuit.SetShortcut("Ctrl+Q");
  mnuToPos.SetShortcut("F5");
  mnuRelPg.SetShortcut("F7");
  mnuDelIn.SetShortcut("F9");
  mnuWallHelp.SetShortcut("Ctrl+W");
  mnuCSVExport.SetShortcut("Ctrl+E");
  mnuOptions.SetShortcut("Ctrl+O");
  mnuSort.SetShortcut("Ctrl+S");
  mnuKat.Add(0, {.container = &mnuKatalog, .caption = "mnuKat"});
  mnuZul.Add(0, {.container = &mnuZulassung, .caption = "mnuZul"});
  mnuEGZ.Add(0, {.container = &mnuEGZert, .caption = "mnuEGZ"});
  mnuCPRList.Add(0, {.container = &mnuCPR, .caption = "mnuCPRList"});
  mnuBetr.Add(0, {.container = &mnuBetrAnl, .caption = "mnuBetr"});
  mnuHyList.Add(0, {.container = &mnuHygiene, .caption = "mnuHyList"});

  for (ui::ComboBox* c : {&cmbGruppe, &cmbEinbau, &cmbTypen, &cmbXeTyp, &cmbVStell, &cmbWandArt, &cmbWaDiQA90,
                          &cmbAntriebe, &cmbEnds, &cmbMotZub, &cmbAusf, &cmbSchuSiWi, &cmbRevOpen, &cmbEBvar,
                          &cmbLuRi, &cmbMotLag, &cmbProfSt, &cmbDarst})
    c->SetStyle(ui::vbComboDropdownList);

  const struct {
    const char* key;
    int data;
  } groups[] = {{"lblFDX", 0}, {"lblEntrEntl", 3}, {"lblQD", 2}};
  for (const auto& g : groups) {
    cmbGruppe.AddItem(g.key);
    cmbGruppe.SetItemData(cmbGruppe.NewIndex(), g.data);
  }
  int kind = 0;
  for (const char* k : {"lblXA", "lblXB", "lblXC", "lblXG", "lblXE0", "lblXE1", "lblXF"}) {
    cmbXeTyp.AddItem(k);
    cmbXeTyp.SetItemData(cmbXeTyp.NewIndex(), kind++);
  }
  for (const char* k : {"sorVol", "sordP", "sorv0", "sorva", "sorLW", "sorkg", "txtAf", "sorP1", "txtFDXPic"})
    cmbDarst.AddItem(k);
  cmbEinbau.AddItem("lblUnbekannt");
  cmbWandArt.AddItem("lblUnbekannt");
  cmbWaDiQA90.AddItem("  <100mm");
  cmbWaDiQA90.AddItem(">=100mm");
  const struct {
    const char* key;
    int data;
  } sides[] = {{"txtRight", 2}, {"txtButtom", 3}, {"txtLeft", 1}};
  for (const auto& s : sides) {
    cmbMotLag.AddItem(s.key);
    cmbMotLag.SetItemData(cmbMotLag.NewIndex(), s.data);
  }
  const struct {
    const char* text;
    int data;
  } studs[] = {{"  50 mm", 50}, {"  60 mm", 60}, {"  75 mm", 75}, {"  85 mm", 85}, {"100 mm", 100}, {"125 mm", 125}};
  for (const auto& s : studs) {
    cmbProfSt.AddItem(s.text);
    cmbProfSt.SetItemData(cmbProfSt.NewIndex(), s.data);
  }
  cmbLuRi.AddItem("lblLuRiZu");
  cmbLuRi.AddItem("lblLuRiAb");
  int opening = 0;
  for (const char* k : {"lblRevO__", "lblRevOO_", "lblRevO_U", "lblRevOOU"}) {
    cmbRevOpen.AddItem(k);
    cmbRevOpen.SetItemData(cmbRevOpen.NewIndex(), opening++);
  }
  for (const char* k : {"txtMZNone", "txtMZKlemmLst", "txtMZHousing2"}) cmbMotZub.AddItem(k);
  for (const char* k : {"txtSchuSiWiA", "txtSchuSiWiB"}) cmbSchuSiWi.AddItem(k);

  const char* classes[3] = {"K&30", "K&60", "K&90"};
  for (int k = 0; k < 3; ++k)
    optKx0.Add(k, {.container = &Frame2, .left = 90.0 + 960 * k, .top = 180, .width = 900, .height = 255,
                   .caption = classes[k]});
  optRAdir.Add(0, {.container = &fraRAdir, .left = 120, .top = 240, .width = 2100, .height = 255, .caption = "lblSide"});
  optRAdir.Add(1, {.container = &fraRAdir, .left = 2340, .top = 240, .width = 2100, .height = 255, .caption = "lblTop"});
  txtWaDi.SetMaxLength(3);
  txtWaDi.SetAlignment(ui::vbRightJustify);

  for (int side = 0; side < 2; ++side) {
    const double top = 1260.0 + 780 * side;
    lblAnsch.Add(side, {.container = &SSTab1, .page = 1, .left = 120, .top = top + 30, .width = 1500, .height = 255,
                        .caption = side == 0 ? "lblAnschX" : "lblAnschY"});
    cmbAnsch.Add(side, {.container = &SSTab1, .page = 1, .left = 1680, .top = top, .width = 3000, .height = 315})
        .SetStyle(ui::vbComboDropdownList);
    lblAnbau.Add(side, {.container = &SSTab1, .page = 1, .left = 120, .top = top + 420, .width = 1500, .height = 255,
                        .caption = side == 0 ? "lblAnbauX" : "lblAnbauY"});
    cmbAnbau.Add(side, {.container = &SSTab1, .page = 1, .left = 1680, .top = top + 390, .width = 3000, .height = 315})
        .SetStyle(ui::vbComboDropdownList);
  }

  // The request boxes with caption, unit and, for 0 to 9, the result label.
  for (int i = 0; i < kInputFieldCount; ++i) {
    const double top = 480.0 + 420 * i;
    lbText1.Add(i, {.container = &SSTab1, .page = 2, .left = 120, .top = top + 30, .width = 1740, .height = 255,
                    .caption = kInputCaption[i]});
    ui::TextBox& t = Text1.Add(i, {.container = &SSTab1, .page = 2, .left = 1920, .top = top,
                                   .width = i == 11 ? 1500.0 : 840.0, .height = 285, .tabIndex = 200 + i});
    t.SetMaxLength(kInputLength[i]);
    t.SetAlignment(ui::vbRightJustify);
    lblEinh.Add(i, {.container = &SSTab1, .page = 2, .left = i == 11 ? 3480.0 : 2820.0, .top = top + 30,
                    .width = 720, .height = 255, .caption = kInputUnit[i]});
    if (i < 10)
      lblErg.Add(i, {.container = &SSTab1, .page = 2, .left = 3600, .top = top + 30, .width = 1080, .height = 255});
  }
  txtTLT.SetMultiLine(true);
  txtTLT.SetBackColor(0xE1FFFF);

  for (ui::FlexGrid* g : {&FGErgebnis, &FGPoslist}) {
    g->SetRows(2);
    g->SetFixedRows(2);
    g->SetFixedCols(0);
    g->SetSelectionMode(ui::flexSelectionByRow);
    g->SetRedraw(false);
  }
  FGSizes.SetRows(2);
  FGSizes.SetCols(2);
  cmdSplit.SetTabStop(false);
  for (int i = 0; i < 3; ++i) {
    ui::PictureBox& p = Picture3.Add(i, {.left = 120.0 + 360 * i, .top = 0, .width = 240, .height = 240, .visible = false});
    p.SetPicture(fdxicons::HeaderSymbol(i));
  }
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(false);

  // Labels show the page behind them.
  for (ui::Control* c : Controls())
    if (c->Kind() == ui::ControlKind::Label) static_cast<ui::Label*>(c)->SetBackStyle(0);

  Text1.Change = [this](int Index) { Text1_Change(Index); };
  Text1.Validate = [this](int Index, bool& Cancel) { Text1_Validate(Index, Cancel); };
  WireInputBoxes();
  WirePositionList();
  Timer1.Tick = [this] { Timer1_Timer(); };
  FGPoslist.SelChange = [this] { FGPoslist_SelChange(); };
  FGPoslist.DblClick = [this] { FGPoslist_DblClick(); };
  FGPoslist.Compare = [this](int Row1, int Row2, int& Cmp) { FGPoslist_Compare(Row1, Row2, Cmp); };
  FGErgebnis.SelChange = [this] { FGErgebnis_SelChange(); };
  FGErgebnis.MouseDown = [this](int Button, int Shift, double X, double Y) { FGErgebnis_MouseDown(Button, Shift, X, Y); };
  FGErgebnis.Compare = [this](int Row1, int Row2, int& Cmp) { FGErgebnis_Compare(Row1, Row2, Cmp); };
  FGSizes.EnterCell = [this] { FGSizes_EnterCell(); };
  FGSizes.LeaveCell = [this] { FGSizes_LeaveCell(); };
  FGSizes.SelChange = [this] { FGSizes_SelChange(); };
  cmdRstPg1.Click = [this] { cmdRstPg1_Click(); };
  cmdRstPg2.Click = [this] { cmdRstPg2_Click(); };
  cmdCALC.Click = [this] { cmdCALC_Click(); };
  cmdGoOn1.Click = [this] { cmdGoOn1_Click(); };
  cmdGoOn2.Click = [this] { cmdGoOn2_Click(); };
  cmdAufdopp.Click = [this] { cmdAufdopp_Click(); };
  cmdZubeh.Click = [] { OpenAccessoriesDialog(); };
  cmdToPos.Click = [this] { cmdToPos_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdpripos.Click = [this] { cmdpripos_Click(); };
  cmddelpos.Click = [this] { cmddelpos_Click(); };
  SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
  optKx0.Click = [this](int Index) { optKx0_Click(Index); };
  optRAdir.Click = [this](int Index) { optRAdir_Click(Index); };
  txtWaDi.Change = [this] { txtWaDi_Change(); };
  txtWaDi.LostFocus = [this] { txtWaDi_LostFocus(); };
  WireSelection();
  WireWallCommand(*this);  // wall designer: the wall command and its hand-back (FDX_Wall.cpp)
  WireMenus();  // FDX_Menus.cpp
}

// ---- Load, layout, unload ---------------------------------------------------

void FDX_DIM::Form_Load() {
  // The program's icon lies beside it, named after it.
  SetIcon(smallicons::ProgramIconBeside());
  FGErgebnis.SetFormatString(kResultFormat);
  FGPoslist.SetFormatString(kPositionFormat);
  for (int i = 0; i < kInputFieldCount; ++i)
    Text1[i].SetToolTipText(vb::Mid(kInputTips, 2 * i + 1, 2) + "tlt");
  for (int i = 0; i < 3; ++i) GroupCodes[static_cast<size_t>(i)] = cmbGruppe.ItemData(i);
  for (int i = 0; i < 3; ++i) State.GroupByList[static_cast<size_t>(i)] = cmbGruppe.ItemData(i);

  TranslateFormMenu(hWnd());
  TranslateForm(*this);

  cmbAusf.Clear();
  const std::int32_t ausf = DamperSelection.Ausf;
  for (std::int32_t i = 0; i <= 4; ++i) {
    DamperSelection.Ausf = i;
    cmbAusf.AddItem(AFText());
    cmbAusf.SetItemData(cmbAusf.NewIndex(), i);
  }
  DamperSelection.Ausf = ausf;
  cmbAusf.SetListIndex(0);

  const std::string unit = Windows().PriceUnit();
  FGErgebnis.SetTextMatrix(0, 13, vb::Replace(FGErgebnis.TextMatrix(0, 13), "%s", unit));
  FGPoslist.SetTextMatrix(0, 14, FGErgebnis.TextMatrix(0, 13));
  FGPoslist.SetTextMatrix(0, 15, vb::Replace(FGPoslist.TextMatrix(0, 15), "%s", unit));
  FGPoslist.SetColWidth(16, 0);
  FGPoslist.SetColWidth(17, 0);

  LeereGrid(FGPoslist);
  ResetInputs();
  SpaltenWahl();
  LoadColours();

  if (FGPoslist.Rows() == FGPoslist.FixedRows() && !gProjectFile.empty()) {
    gAppTitle = "[" + gProjectFile + "] - " + Caption();
    SetCaption(Caption() + " - [" + gProjectFile + "]");
    LoadPositionList();
  }

  int items = 0;
  for (std::int32_t p = 0; p < 32; ++p) {
    const std::int32_t t = TypeByListOrder(p);
    if (ManualPdfName(t).empty()) continue;
    ui::Menu& item = mnuKat.Load(mnuKat.UBound() + 1);
    item.SetCaption(TypeText(t));
    item.SetTag(std::to_string(t));
    item.SetVisible(true);
    ++items;
  }
  if (items == 0)
    mnuKatalog.SetVisible(false);
  else
    mnuKat[0].SetVisible(false);

  mnuZul[0].SetVisible(mnuZulassung.Visible());

  for (std::int16_t i = 1; i <= 2; ++i) {
    ui::Menu& item = mnuBetr.Load(mnuBetr.UBound() + 1);
    item.SetCaption(OperatingInstructionText(i));
    const std::string pdf = OperatingInstructionPdf(i);
    item.SetTag(pdf);
    const bool there = !pdf.empty() && os::FileExists(os::AppPath() + "\\KATALOG\\" + pdf);
    item.SetVisible(there);
    if (there) mnuBetrAnl.SetVisible(true);
  }
  for (ui::Menu* m : {&mnuBetrAnl, &mnuHygiene, &mnuEGZert, &mnuCPR}) {
    if (!m->Visible()) continue;
    if (m == &mnuBetrAnl) mnuBetr[0].SetVisible(false);
    if (m == &mnuHygiene) mnuHyList[0].SetVisible(false);
    if (m == &mnuEGZert) mnuEGZ[0].SetVisible(false);
    if (m == &mnuCPR) mnuCPRList[0].SetVisible(false);
    m->SetCaption(LngText(m->Name()));
  }

  SetDropDownHeight(cmbDarst, 9);
  mnuZulassung.SetCaption(LngText("mnuZulassung"));

  cmbLuRi.SetListIndex(0);
  cmdSplit.SetTag(vb::CStr(static_cast<std::int64_t>(cmdSplit.Top())));
  for (ui::ComboBox* c : {&cmbDarst, &cmbGruppe, &cmbEinbau, &cmbRevOpen, &cmbMotLag, &cmbProfSt, &cmbSchuSiWi})
    if (c->ListCount() > 0) c->SetListIndex(0);

  DamperSelection.WallThickness = 100;
  DamperSelection.InputsChanged = -1;
  DamperSelection.BefARX = -1;
  DamperSelection.RAdir = 0;
  cmbXeTyp.SetListIndex(0);
  SortSettings.SortKey[0] = 3;
  SortSettings.SortKey[1] = 2;
  SortSettings.SortKey[2] = 13;

  Picture1.SetVisible(false);

  const int resultSymbols[3] = {6, 8, 7};
  for (int n = 0; n < 3; ++n) {
    FGErgebnis.MoveTo(0, resultSymbols[n]);
    FGErgebnis.SetTextMatrix(0, resultSymbols[n], "    ");
    FGErgebnis.SetCellPictureAlignment(4);
    FGErgebnis.SetCellPicture(Picture3[n].Picture());
  }
  FGErgebnis.SetRow(1);
  for (int c = 0; c < FGPoslist.Cols(); ++c) FGPoslist.SetTextMatrix(1, c, FGPoslist.TextMatrix(0, c));
  const int listSymbols[3] = {7, 9, 8};
  for (int n = 0; n < 3; ++n) {
    FGPoslist.MoveTo(0, listSymbols[n]);
    FGPoslist.SetTextMatrix(0, listSymbols[n], "    ");
    FGPoslist.SetCellPictureAlignment(4);
    FGPoslist.SetCellPicture(Picture3[n].Picture());
  }
  FGPoslist.SetRow(1);

  FGErgebnis.SetRedraw(true);
  FGPoslist.SetRedraw(true);
  SetVisible(true);
  Timer1.SetEnabled(true);
  FitGridColumns(FGSizes);
  cmbDarst_Click();
}

void FDX_DIM::Form_Resize() {
  if (resizing_) return;
  resizing_ = true;
  if (WindowState() == ui::vbMinimized) {
    resizing_ = false;
    return;
  }
  KeepMinimumWindowSize(*this, kMinWidth, 6315);

  lblStatus.SetTop(ScaleHeight() - lblStatus.Height());
  lblStatus.SetWidth(ScaleWidth());
  SSTab2.SetHeight(std::floor(lblStatus.Top()));
  const double W = std::floor(ScaleWidth() - SSTab2.Left());
  if (W > 0) SSTab2.SetWidth(W);
  SSTab1.SetHeight(SSTab2.Height());

  if (SSTab2.Height() - cmdToPos.Height() - 480 < FGErgebnis.Top()) {
    const double half = std::trunc(SSTab2.Height() / 2);
    Picture1.SetHeight(half);
    FGSizes.SetHeight(half);
    cmdSplit.SetTop(Picture1.Top() + Picture1.Height());
    FGErgebnis.SetTop(cmdSplit.Top() + cmdSplit.Height());
  }
  const double buttonsTop = SSTab2.Height() - cmdToPos.Height() - 90;
  for (ui::CommandButton* b : {&cmdToPos, &cmdPrint, &cmdpripos, &cmddelpos, &cmdText}) b->SetTop(buttonsTop);

  if (W > 120) {
    cmdSplit.SetWidth(W - 120);
    Picture1.SetWidth(W - 120);
    FGSizes.SetWidth(W - 120);
    if (FGSizes.Visible()) FitGridColumns(FGSizes);
  }

  const double rowHeight = FGErgebnis.RowHeight(0);
  double h = std::floor(cmdToPos.Top() - 390);
  if (rowHeight > 0) h -= std::fmod(h, rowHeight);
  double w = SSTab2.Width() - 120;
  if (h > 0 && w > 0) {
    FGPoslist.SetRedraw(false);
    FGPoslist.SetHeight(h);
    FGPoslist.SetWidth(w);
    FitGridColumns(FGPoslist);
    FGPoslist.SetRedraw(true);
  }

  FitResultGridSize(FGErgebnis, cmdToPos.Top() - FGErgebnis.Top() - 15, SSTab2.Width() - 120, rowHeight,
                    FGErgebnis.FixedCols() + 1);
  FitProductPicture();
  resizing_ = false;
}

void FDX_DIM::Form_Unload(int& Cancel) {
  (void)Cancel;
  SaveUserLimits();
  HelpClose();
  if (frmSort* f = ui::LoadedDefault<frmSort>()) ui::Unload(*f);
  UnloadOtherWindows();
  // Only the copy the start-up made is deleted, never the installed file.
  DeleteHelpTempCopy();
}

// ---- Inputs ------------------------------------------------------------------

void FDX_DIM::Text1_Validate(int Index, bool& Cancel) {
  Cancel = false;
  ui::TextBox& t = Text1[Index];
  if (t.Text() == "=") {
    t.SetText("");
    return;
  }
  if (t.Text().empty() || Index == 11) return;
  const double v = vb::Val(vb::Replace(t.Text(), ",", "."));
  const double lo = State.InputMin[static_cast<size_t>(Index)];
  const double hi = State.InputMax[static_cast<size_t>(Index)];
  if (v < lo || v > hi) {
    ShowInfo(RangeMessage("txtRANGE", vb::Str(lo), vb::Str(hi)));
    t.SetSelStart(0);
    t.SetSelLength(vb::Len(t.Text()));
    Cancel = true;
  }
}

void FDX_DIM::Text1_Change(int Index) {
  if (Index < 0 || Index > 9) return;
  FGErgebnis.SetForeColor(kGrey);
  lblErg[Index].SetFontBold(!Text1[Index].Text().empty());
  DamperSelection.InputsChanged = -1;
}

void FDX_DIM::cmdRstPg2_Click() {
  for (int i : Text1.Indexes()) Text1[i].SetText("");
}

void FDX_DIM::cmdRstPg1_Click() {
  for (ui::CheckBox* c : {&chk90VW, &chkESR, &chkKoGeh, &chkKoLot, &chkLippD, &chkMot2}) c->SetValue(ui::vbUnchecked);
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

void FDX_DIM::NeueOptimierung() {
  ForgetLoadedPosition();
  cmdRstPg2_Click();
  cmdRstPg1_Click();
  SSTab1.SetTab(0);
}

void FDX_DIM::optKx0_Click(int Index) {
  DamperSelection.Kx0 = (Index + 1) * 30;
  if (DamperSelection.WallThickness >= 0) {
    const std::int32_t thickness = WallTypeOptions(DamperSelection.WandArt, static_cast<std::int16_t>(Index));
    txtWaDi.SetText(std::to_string(thickness));
  }
}

void FDX_DIM::optRAdir_Click(int Index) { DamperSelection.RAdir = Index == 0 ? -1 : 0; }

void FDX_DIM::txtWaDi_Change() {
  const std::string text = txtWaDi.Text();
  const double typed = vb::Val(vb::Replace(text, ",", "."));
  const std::int32_t t = vb::CLng(typed);
  bool chosen = false;
  for (int k = 2; k >= 0; --k) {
    const std::int32_t thickness = WallTypeOptions(DamperSelection.WandArt, static_cast<std::int16_t>(k));
    if (thickness <= 0) continue;
    optKx0[k].SetEnabled(t >= thickness);
    if (t >= thickness && !chosen) {
      chosen = true;
      // The class follows the thickness; the class handler would write
      // the class thickness back, so only the choice moves here.
      DamperSelection.Kx0 = (k + 1) * 30;
      const std::int32_t keep = DamperSelection.WallThickness;
      DamperSelection.WallThickness = -1;
      optKx0[k].SetValue(true);
      DamperSelection.WallThickness = keep;
    }
  }
  if (typed >= 1 && typed != std::floor(typed)) {
    txtWaDi.SetText(std::to_string(t));
    return;
  }
  DamperSelection.WallThickness = t;
  SSTab1.Refresh();
}

void FDX_DIM::txtWaDi_LostFocus() {
  std::int32_t lowest = 0;
  for (int k = 0; k <= 2; ++k) {
    const std::int32_t thickness = WallTypeOptions(DamperSelection.WandArt, static_cast<std::int16_t>(k));
    if (thickness > 0) {
      lowest = thickness;
      break;
    }
  }
  const double typed = vb::Val(vb::Replace(txtWaDi.Text(), ",", "."));
  if (typed < lowest)
    txtWaDi.SetText(std::to_string(lowest));
  else if (typed > 380)
    txtWaDi.SetText("380");
  DamperSelection.WallThickness = vb::CLng(vb::Val(txtWaDi.Text()));
}

// ---- Pages, timer, grids ---------------------------------------------------

void FDX_DIM::SSTab1_Click(int PreviousTab) {
  (void)PreviousTab;
  if (SSTab1.Tab() == 1) {
    FillInstallVariantList();
    UpdateAccessoryButton();
  }
  cmbDarst_Click();
}

void FDX_DIM::Timer1_Timer() {
  if (TipCountdown >= 0) {
    if (TipCountdown == 0) txtTLT.SetVisible(false);
    --TipCountdown;
  }
  if (gProjectFile.empty()) return;
  PollProjectFile();
}

void FDX_DIM::FGPoslist_SelChange() {
  if (!FGPoslist.Redraw()) return;
  EditingStoredPosition = 0;
  const int r = FGPoslist.Row();
  if (r >= 1 && r < FGPoslist.Rows() && vb::Left(FGPoslist.TextMatrix(r, 17), 4) == "FDXD")
    lblStatus.SetCaption(IniGetValue(FGPoslist.TextMatrix(r, 17), "BEST", "", 0, gProjectFile));
}

void FDX_DIM::FGPoslist_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = GaebPositionCompare(FGPoslist, Row1, Row2, 17);
}

void FDX_DIM::FGErgebnis_SelChange() {
  if (!FGErgebnis.Redraw()) return;
  const int r = FGErgebnis.Row();
  if (r >= 2 && r < FGErgebnis.Rows()) {
    const int values[10] = {10, 6, 8, 9, 7, 12, 2, 3, 4, -1};
    for (int i = 0; i < 10; ++i)
      if (values[i] >= 0) lblErg[i].SetCaption(FGErgebnis.TextMatrix(r, values[i]));
    for (int c = 0; c < 3; ++c) SelectedSize[static_cast<size_t>(c)] = FGErgebnis.TextMatrix(r, 2 + c);
  } else {
    for (int i : lblErg.Indexes()) lblErg[i].SetCaption("");
  }
  ShowSelectionSummary();
}

void FDX_DIM::FGErgebnis_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  if (FGErgebnis.MouseRow() != 0) return;
  (void)Y;
  int column = -1;
  double left = 0;
  for (int c = 0; c < FGErgebnis.Cols(); ++c) {
    const double w = FGErgebnis.ColWidth(c);
    if (w <= 0) continue;
    if (X >= left && X < left + w) {
      column = c;
      break;
    }
    left += w;
  }
  if (column < 0) return;
  auto& s = SortSettings;
  if (s.SortKey[0] == column) {
    s.SortDir[0] = static_cast<std::int16_t>(-s.SortDir[0]);
  } else {
    s.SortKey[2] = s.SortKey[1];
    s.SortDir[2] = s.SortDir[1];
    s.SortKey[1] = s.SortKey[0];
    s.SortDir[1] = s.SortDir[0];
    s.SortKey[0] = static_cast<std::int16_t>(column);
    s.SortDir[0] = 1;
  }
  SortResultGrid();
}

void FDX_DIM::FGErgebnis_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = 0;
  for (int level = 0; level < 3; ++level) {
    const int k = SortSettings.SortKey[static_cast<size_t>(level)];
    const int d = SortSettings.SortDir[static_cast<size_t>(level)];
    if (k < 0 || k >= FGErgebnis.Cols()) continue;
    int result;
    if (k != 0) {
      // Cells are display texts: "<20", "1.234,5".
      const double x = StrToDbl(vb::Replace(FGErgebnis.TextMatrix(Row1, k), "<", ""));
      const double y = StrToDbl(vb::Replace(FGErgebnis.TextMatrix(Row2, k), "<", ""));
      result = x > y ? 1 : (x < y ? -1 : 0);
    } else {
      const int c = vb::StrComp(FGErgebnis.TextMatrix(Row1, k), FGErgebnis.TextMatrix(Row2, k));
      result = c > 0 ? 1 : (c < 0 ? -1 : 0);
    }
    if (result != 0) {
      Cmp = result * d;
      return;
    }
  }
}

// The header cells of the current cell's column and row, bold or not; the
// current cell stays where it is.
void FDX_DIM::MarkSizeHeaders(bool bold) {
  if (!FGSizes.Redraw()) return;
  const int r = FGSizes.Row();
  const int c = FGSizes.Col();
  FGSizes.SetRedraw(false);
  FGSizes.MoveTo(0, c);
  FGSizes.SetCellFontBold(bold);
  if (FGSizes.FixedCols() > 0) {
    FGSizes.MoveTo(r, 0);
    FGSizes.SetCellFontBold(bold);
  }
  FGSizes.MoveTo(r, c);
  FGSizes.SetRedraw(true);
}

void FDX_DIM::FGSizes_EnterCell() { MarkSizeHeaders(true); }

void FDX_DIM::FGSizes_LeaveCell() { MarkSizeHeaders(false); }

void FDX_DIM::FGSizes_SelChange() {
  if (!FGSizes.Redraw()) return;
  const std::string b = FGSizes.TextMatrix(0, FGSizes.Col());
  const std::string h = FGSizes.FixedCols() > 0 ? FGSizes.TextMatrix(FGSizes.Row(), 0) : std::string();
  for (int r = 2; r < FGErgebnis.Rows(); ++r) {
    if (FGErgebnis.TextMatrix(r, 2) == b && (h.empty() || FGErgebnis.TextMatrix(r, 3) == h)) {
      FGErgebnis.SetRow(r);
      FGErgebnis_SelChange();
      return;
    }
  }
  lblStatus.SetCaption(ExplainSelectedSize());
}

// ---- Commands and menus ----------------------------------------------------

void FDX_DIM::cmdToPos_Click() {
  // Results that no longer belong to the inputs are never stored.
  if (FGErgebnis.ForeColor() != 0 || FGErgebnis.Rows() <= 2) {
    ShowInfo("txtReCALC");
    return;
  }
  ShowStoreWindow();
}


