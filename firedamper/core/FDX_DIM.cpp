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
#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/DimMainWindow.h"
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

// In a FlexGrid format string "|" separates the columns and <, ^ or > aligns them left, centred or
// right. Counting from 0 puts shodP in column 6, shoLw in 7, shov0 in 8 and shoPreis in 13.
// Form_Load addresses these columns by number, so a column added or moved here must be followed
// there.
constexpr const char* kResultFormat =
    ">X|^shoTyp|^ShoBm|^shoHm|^shoLm|^shoAf|^shodP|^shoLw|>shov0|>shova|>shoVol|>shoAD|>shokg|>shoPreis";
// Counted from 0, shodP, shoLw and shov0 are columns 7, 8 and 9, shoPreis is 14 and shoGesPr 15.
// The two "xxx" columns, 16 and 17, get width 0 in Form_Load.
constexpr const char* kPositionFormat =
    "<shoPos|^shoPArt|^shoAnz|^shoTyp|^ShoBm|^shoHm|^shoLm|^shodP|^shoLw|>shov0|>shova|>shoVol|>shoAD|"
    ">shokg|>shoPreis|>shoGesPr|<xxx|<xxx";
// Two letters for each request box in the order of Text1, so 24 letters serve boxes 0 to 11. A new
// box needs its pair at the matching place.
constexpr const char* kInputTips = "VSdPV0VALWkgBmHmLmPaAnPO";

}  // namespace

// Builds the parts the member initialisers in the header cannot: array elements, list entries and
// grid basics. Most captions and entries are language keys at this stage; Form_Load has them
// translated. The Wire calls stand at the end, so filling the lists runs no handler they attach.
FDX_DIM::FDX_DIM() : Form("FDX_DIM", {.width = 12120, .height = 8745, .caption = "ProgTitle"}) {
  SetTabCaptions(SSTab1, {"lblTyp", "lblEinbauSeite", "lblDim"});
  SetTabCaptions(SSTab2, {"lblErgl", "lblPosl"});

  SetMainMenuShortcuts(*this);
  // Element 0 of a menu array is a placeholder. Form_Load loads the real entries behind it and
  // hides it once there are some.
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

  // The item data carries the group code, which differs from the list position: the second entry
  // has code 3, the third code 2. Code that needs the group must read ItemData, not ListIndex.
  const struct {
    const char* key;
    int data;
  } groups[] = {{"lblFDX", 0}, {"lblEntrEntl", 3}, {"lblQD", 2}};
  for (const auto& g : groups) {
    cmbGruppe.AddItem(g.key);
    cmbGruppe.SetItemData(cmbGruppe.NewIndex(), g.data);
  }
  // The kinds are numbered 0 to 6 in list order, so inserting a key in the middle shifts the
  // number of those behind it.
  int kind = 0;
  for (const char* k : {"lblXA", "lblXB", "lblXC", "lblXG", "lblXE0", "lblXE1", "lblXF"}) {
    cmbXeTyp.AddItem(k);
    cmbXeTyp.SetItemData(cmbXeTyp.NewIndex(), kind++);
  }
  // These nine entries get no item data and are told apart by position alone, so their order
  // matters.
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
  // The item data is the width in mm, so the padded text never has to be parsed: the fourth entry,
  // "  85 mm", gives 85.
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
  // Three buttons of 900 at a pitch of 960 start at 90, 1050 and 2010 and end at 2910, inside the
  // 3000 of Frame2. The "&" makes the digit behind it the access key.
  for (int k = 0; k < 3; ++k)
    optKx0.Add(k, {.container = &Frame2, .left = 90.0 + 960 * k, .top = 180, .width = 900, .height = 255,
                   .caption = classes[k]});
  optRAdir.Add(0, {.container = &fraRAdir, .left = 120, .top = 240, .width = 2100, .height = 255, .caption = "lblSide"});
  optRAdir.Add(1, {.container = &fraRAdir, .left = 2340, .top = 240, .width = 2100, .height = 255, .caption = "lblTop"});
  // Three characters limit the wall thickness to 999 mm.
  txtWaDi.SetMaxLength(3);
  txtWaDi.SetAlignment(ui::vbRightJustify);

  // Connection and add-on rows alternate: side 0 has its lists at 1260 and 1650, side 1 at 2040
  // and 2430. Labels sit 30 lower than their list to line up with its text.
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
  DesignInputBoxes(*this, {.page = 2,
                           .resultLabels = 10,
                           .positionBoxLeftAligned = false,
                           .resultsRightAligned = false,
                           // Lengths, caption and unit keys of the boxes Text1(0 to 11).
                           .lengths = {6, 4, 4, 4, 4, 4, 5, 5, 5, 4, 3, 15},
                           .captions = {"lblVol", "lbldP", "lblv0", "lblvans", "lblLwa", "lblGew", "lblBm",
                                        "lblHm", "lblLm", "lblpA", "txtMen", "txtPos"},
                           .units = {"m³/h", "Pa", "m/s", "m/s", "dB(A)", "kg", "mm", "mm", "mm", "Pa", "txtStk", ""}});
  txtTLT.SetMultiLine(true);
  txtTLT.SetBackColor(0xE1FFFF);

  // Both rows are fixed, so an empty grid consists of headings only. Drawing stays off until the
  // end of Form_Load, which spares the repainting while headings and positions are filled in.
  for (ui::FlexGrid* g : {&FGErgebnis, &FGPoslist}) {
    g->SetRows(2);
    g->SetFixedRows(2);
    g->SetFixedCols(0);
    g->SetSelectionMode(ui::flexSelectionByRow);
    g->SetRedraw(false);
  }
  DesignSizeGridAndSplitter(*this);
  // These boxes are never shown here; they only hold the symbols that Form_Load copies into the
  // headings of both grids.
  for (int i = 0; i < 3; ++i) {
    ui::PictureBox& p = Picture3.Add(i, {.left = 120.0 + 360 * i, .top = 0, .width = 240, .height = 240, .visible = false});
    p.SetPicture(fdxicons::HeaderSymbol(i));
  }
  // One tick a second, the unit HintCountdown is counted in. The timer rests until Form_Load has
  // shown the window.
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(false);

  LabelsShowPageBehind(*this);

  WireInputBoxes();
  WirePages();
  WirePositionList();
  WireGrids();
  WireButtons();
  Timer1.Tick = [this] { Timer1_Timer(); };
  cmdCALC.Click = [this] { cmdCALC_Click(); };
  cmdGoOn1.Click = [this] { cmdGoOn1_Click(); };
  cmdGoOn2.Click = [this] { cmdGoOn2_Click(); };
  cmdAufdopp.Click = [this] { cmdAufdopp_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdpripos.Click = [this] { cmdpripos_Click(); };
  cmddelpos.Click = [this] { cmddelpos_Click(); };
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
  // The status line does not wrap, however long the selection it
  // describes: a line wider than the window is shortened in its middle.
  lblStatus.SetNoWrap(true);
  // Mid counts from 1, so box 6 reads the letters at 13 and 14, "Bm", and gets the key "Bmtlt".
  for (int i = 0; i < kInputFieldCount; ++i)
    Text1[i].SetToolTipText(vb::Mid(kInputTips, 2 * i + 1, 2) + "tlt");
  for (int i = 0; i < 3; ++i) GroupCodes[static_cast<size_t>(i)] = cmbGruppe.ItemData(i);
  for (int i = 0; i < 3; ++i) State.GroupByList[static_cast<size_t>(i)] = cmbGruppe.ItemData(i);

  // The window starts with its design state.
  TranslateMainWindow(*this, translating_);
  // Width, height and length take the fixed-dimension mark.
  for (int i : {6, 7, 8}) lblEinh[i].SetCaption(lblEinh[i].Caption() + " =");

  // AFText describes the execution currently in DamperSelection, so the loop sets each of 0 to 4
  // in turn to collect the texts. The former value is kept and put back; otherwise the selection
  // would be left at 4.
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
  // The heading is read before column 13 is overwritten, because the position list needs the same
  // text with its "%s" still in it.
  const std::string priceHead = FGErgebnis.TextMatrix(0, 13);
  // A refused list names no currency above the result prices: their cells
  // say why they hold no amount. The stored positions keep theirs.
  FGErgebnis.SetTextMatrix(0, 13, ResultPriceHead(priceHead, unit));
  FGPoslist.SetTextMatrix(0, 14, vb::Replace(priceHead, "%s", unit));
  FGPoslist.SetTextMatrix(0, 15, vb::Replace(FGPoslist.TextMatrix(0, 15), "%s", unit));
  // Width 0 hides the last two columns while their cells can still hold text for the row.
  FGPoslist.SetColWidth(16, 0);
  FGPoslist.SetColWidth(17, 0);

  // The list is emptied before the project's positions are loaded further down; the other way
  // round they would be lost.
  LeereGrid(FGPoslist);
  ResetInputs();
  SpaltenWahl();
  LoadColours();

  ShowProjectAndLoadPositions(*this, FGPoslist);

  // Types without a manual get no entry, and the tag keeps the type number of those that do. The
  // placeholder is hidden only after real entries are visible; with none, the whole submenu goes
  // instead.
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

  // Both entries are loaded, but one is shown only if its PDF lies in the KATALOG folder. The
  // empty name is tested first, as the path would otherwise be that of the folder itself. A single
  // file found is enough to show the submenu, which is hidden by design.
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
  // The splitter's position at this point is kept as text in its tag, cut to a whole number.
  cmdSplit.SetTag(vb::CStr(static_cast<std::int64_t>(cmdSplit.Top())));
  // A list may still be empty here, and index 0 would then name no entry.
  for (ui::ComboBox* c : {&cmbDarst, &cmbGruppe, &cmbEinbau, &cmbRevOpen, &cmbMotLag, &cmbProfSt, &cmbSchuSiWi})
    if (c->ListCount() > 0) c->SetListIndex(0);

  // Matches the "100" txtWaDi is designed with. These defaults follow the list selections above,
  // so they replace whatever those may have stored.
  DamperSelection.WallThickness = 100;
  // No installation variant is chosen before the installation page has
  // offered its list.
  DamperSelection.EBvar = -1;
  // -1 is Visual Basic's True; such flags are 0 or -1.
  DamperSelection.InputsChanged = -1;
  DamperSelection.BefARX = -1;
  DamperSelection.RAdir = 0;
  cmbXeTyp.SetListIndex(0);
  SortSettings.SortKey[0] = 3;
  SortSettings.SortKey[1] = 2;
  SortSettings.SortKey[2] = 13;

  // Picture1 occupies exactly the place of FGSizes and would cover the size matrix or be covered
  // by it.
  Picture1.SetVisible(false);

  // Symbols 0, 1 and 2 go to shodP, shov0 and shoLw, hence 6, 8, 7. The picture calls act on the
  // current cell, so MoveTo must come first; the blanks remove the caption the symbol replaces.
  const int resultSymbols[3] = {6, 8, 7};
  for (int n = 0; n < 3; ++n) {
    FGErgebnis.MoveTo(0, resultSymbols[n]);
    FGErgebnis.SetTextMatrix(0, resultSymbols[n], "    ");
    FGErgebnis.SetCellPictureAlignment(4);
    FGErgebnis.SetCellPicture(Picture3[n].Picture());
  }
  FGErgebnis.SetRow(1);
  // The captions are copied to the second heading row before the symbols blank three of them in
  // the first. Done afterwards, columns 7 to 9 would have no caption left.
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
  // Called directly at the end, so that the display choice takes effect with all the defaults
  // above in place.
  cmbDarst_Click();
}

// Moving controls can raise another resize, which resizing_ turns away. A minimised window has no
// useful size to lay out, so the former layout stays until it is restored.
void FDX_DIM::Form_Resize() {
  if (resizing_ || WindowState() == ui::vbMinimized) return;
  resizing_ = true;
  // The request pages reach down to the status line as the tabs beside them.
  LayOutResultSide(*this, {&cmdToPos, &cmdPrint, &cmdpripos, &cmddelpos, &cmdText}, &SSTab1);
  FitProductPicture();
  resizing_ = false;
}

// Cancel is left as it came, so this handler does not stop the window from closing. The help is
// closed well before its temporary copy is deleted, since Windows normally refuses to delete a
// file still in use. LoadedDefault is asked for the sort window so that one is unloaded only if it
// exists.
void FDX_DIM::Form_Unload(int& Cancel) {
  (void)Cancel;
  SaveUserLimits();
  HelpClose();
  if (frmSort* f = ui::LoadedDefault<frmSort>()) ui::Unload(*f);
  UnloadOtherWindows();
  // Only the copy the start-up made is deleted, never the installed file.
  DeleteHelpTempCopy();
}

