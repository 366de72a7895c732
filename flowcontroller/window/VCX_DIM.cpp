// The main window's design, its load, layout and unload.
#include "flowcontroller/window/VCX_DIM.h"

#include <cmath>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SETTINGS.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "flowcontroller/window/VCX_SizeMatrix.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/PriceListHeader.h"
#include "foundation/DimMainWindow.h"
#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SmallIcons.h"
#include "foundation/frmLGND.h"
#include "foundation/frmSort.h"
#include "foundation/modFARBE.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

constexpr const char* kResultFormat =
    ">X|^shoTyp|^ShoBm|^shoHm|^shoLm|^shoAa|^shodP|^shodP|^shodP|^shoLw|^shoLx|>shova|>shoVol|>shokg|>shoPreis";
constexpr const char* kPositionFormat =
    "<shoPos|^shoPArt|^shoAnz|^shoTyp|^ShoBD|^shoHm|^shoLm|^shodP|^shoLw|^shoLx|>shova|>shoVol|>shokg|>shoPreis|"
    ">shoGesPr|<xxx|<xxx";
// Two characters per box: the tool tip of box i is "tlt" and its code.
constexpr const char* kInputTips = "VSdPVALWLxBmHmAnPO";
constexpr const char* kDisplayKeys[9] = {"sorVol", "sordP", "sorva", "sorLW", "sorLX",
                                         "txtAa",  "sorkg", "sorP1", "txtVCXPic"};

}  // namespace

VCX_DIM::VCX_DIM() : Form("VCX_DIM", {.width = 12120, .height = 8835, .caption = "ProgTitle"}) {
  SetTabCaptions(SSTab1, {"lblTyp", "lblDim"});
  SetTabCaptions(SSTab2, {"lblErg", "lblPos"});

  SetMainMenuShortcuts(*this);
  AddDocumentMenuArrays(*this);

  for (ui::ComboBox* c : {&cmbGruppe, &cmbTypen, &cmbAntriebe, &cmbSensoren, &cmbKommArt, &cmbSNX, &cmbHuelse,
                          &cmbDarst})
    c->SetStyle(ui::vbComboDropdownList);
  for (const char* k : kDisplayKeys) cmbDarst.AddItem(k);
  // The drop-down shows the whole display choice (140 pixels of rows).
  cmbDarst.SetDropDownLines(9);
  // Graphical, so that the accessory button can show its colour.
  cmdAddOn.SetStyle(1);

  // The request boxes with caption, unit and, for 0 to 6, the result label.
  DesignInputBoxes(
      *this, {.page = 1,
              .resultLabels = 7,
              .lengths = {6, 4, 4, 4, 4, 5, 5, 3, 15},
              .captions = {"lblVol", "lbldPs", "lblvans", "lblLwa", "lblLwb", "lblBm", "lblHm", "txtMen", "txtPos"},
              .units = {"m³/h", "Pa", "m/s", "dB(A)", "dB(A)", "mm =", "mm =", "txtStk", ""}});
  DesignTipBox(txtTLT);

  DesignGrids(*this, /*resultCols=*/15, /*resultFixedCols=*/1, /*positionCols=*/17, /*positionFixedCols=*/4);
  Picture1.SetAutoRedraw(true);
  Picture1.SetBackColor(0xFFFFFF);

  // The header symbols: Δp with index s, and L with index WA twice.
  for (int i = 0; i < 3; ++i) {
    ui::PictureBox& p = Picture3.Add(i, {.container = &SSTab1, .page = 1, .left = 120.0 + 360 * i, .top = 6480,
                                         .width = 300, .height = 240, .visible = false});
    p.SetBorderStyle(0);
    // The Δp heads both grids; the two boxes of L are kept for their
    // picture alone, drawn only should anything show it.
    p.SetPicture(i == 0 ? smallicons::Drawn(20, 14, [](gfx::Surface& s) { smallicons::Label(s, "Δp", "s"); })
                        : smallicons::DrawnWhenShown(20, 14, [](gfx::Surface& s) { smallicons::Label(s, "L", "WA"); }));
  }
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(false);

  LabelsShowPageBehind(*this);

  WireEvents();
}

void VCX_DIM::WireEvents() {
  WireInputBoxEvents(*this);
  SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
  SSTab2.Click = [this](int PreviousTab) { SSTab2_Click(PreviousTab); };
  SSTab2.GotFocus = [this] { SSTab2_GotFocus(); };
  cmdNextPage.Click = [this] { cmdNextPage_Click(); };
  cmdTOerg.Click = [this] { cmdTOerg_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdpripos.Click = [this] { cmdpripos_Click(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  txtTLT.Click = [this] { txtTLT_Click(); };
  cmbGruppe.Click = [this] { cmbGruppe_Click(); };
  cmbTypen.Click = [this] { cmbTypen_Click(); };
  cmbAntriebe.Click = [this] { cmbAntriebe_Click(); };
  cmbAntriebe.GotFocus = [this] { cmbAntriebe_GotFocus(); };
  cmbAntriebe.LostFocus = [this] { cmbAntriebe_LostFocus(); };
  cmbSensoren.Click = [this] { cmbSensoren_Click(); };
  cmbKommArt.Click = [this] { cmbKommArt_Click(); };
  cmbHuelse.Click = [this] { cmbHuelse_Click(); };
  cmbSNX.Click = [this] { cmbSNX_Click(); };
  cmbDarst.Click = [this] { cmbDarst_Click(); };
  chkDaemmSch.Click = [this] { chkDaemmSch_Click(); };
  chkMotAbs.Click = [this] { chkMotAbs_Click(); };
  chkLippDicht.Click = [this] { chkLippDicht_Click(); };
  cmbTypen.GotFocus = [this] { cmbTypen_GotFocus(); };
  cmbTypen.LostFocus = [this] { cmbTypen_LostFocus(); };
  chkEilli.Click = [this] { chkEilli_Click(); };
  cmdAddOn.Click = [this] { cmdAddOn_Click(); };
  cmdCALC.Click = [this] { cmdCALC_Click(); };
  WireResultGridEvents(*this);
  FGPoslist.SelChange = [this] { FGPoslist_SelChange(); };
  FGPoslist.Compare = [](int Row1, int Row2, int& Cmp) {
    Cmp = GaebPositionCompare(Windows().PositionGrid(), Row1, Row2, 16);
  };
  WirePositionListEvents();
  WireMenus();
}

// ---- Load ---------------------------------------------------------------------

void VCX_DIM::SetHeaderMarkup(ui::FlexGrid& grid, int col, const std::string& key, int alignment) {
  headerPictures_.Draw(picTEMP, Picture4, LngText(key), grid.ShownBackColor(0, col));
  // Straight at the cell: moving Col there would run the grid's row
  // selection, which puts the current cell back to column 0.
  grid.SetCellPictureAt(0, col, Picture4.Picture(), alignment);
  // The caption's blanks give the column its least width: as many as the
  // picture takes, so that a longer caption ("LWA,Gehäuse" beside
  // "LWA,Kanal") is not cut by the next column.
  // The fit of the columns adds its margin to the widest text.
  constexpr double kFitMargin = 90;
  const double wide = Picture4.Picture().PixelWidth() * ui::kTwipsPerPixel;
  std::string blanks = grid.TextMatrix(0, col);
  if (wide > 0 && !blanks.empty() && vb::Trim(blanks).empty()) {
    while (TextWidth(blanks) + kFitMargin < wide) blanks += ' ';
    grid.SetTextMatrix(0, col, blanks);
  }
}

void VCX_DIM::Form_Load() {
  SetIcon(smallicons::ProgramIconBeside());
  FGErgebnis.SetFormatString(kResultFormat);
  FGPoslist.SetFormatString(kPositionFormat);
  // The status line does not wrap, however long the selection it
  // describes: a line wider than the window is shortened in its middle.
  lblStatus.SetNoWrap(true);
  for (int i = 0; i < kInputFieldCount; ++i) Text1[i].SetToolTipText("tlt" + vb::Mid(kInputTips, 2 * i + 1, 2));

  TranslateMainWindow(*this, translating_);

  const std::string unit = PriceUnit();
  const std::string priceHead = FGErgebnis.TextMatrix(0, 14);
  // A refused list names no currency: the result rows' cells say why they
  // hold no amount. The stored positions keep theirs.
  FGErgebnis.SetTextMatrix(0, 14, ResultPriceHead(priceHead, unit));
  FGErgebnis.SetRow(0);
  FGPoslist.SetTextMatrix(0, 13, vb::Replace(priceHead, "%s", unit));
  FGPoslist.SetTextMatrix(0, 14, vb::Replace(FGPoslist.TextMatrix(0, 14), "%s", unit));

  // Header pictures of the result grid; each picture cell keeps blanks as
  // its text, which give the column its least width.
  const std::int32_t fixedBack = static_cast<std::int32_t>(FGErgebnis.BackColorFixed());
  FGErgebnis.SetTextMatrix(0, 6, vb::Space(6));
  FGErgebnis.SetCellPictureAt(0, 6, Picture3[0].Picture(), ui::flexAlignCenterCenter);
  for (int c : {7, 8}) {
    FGErgebnis.SetTextMatrix(0, c, vb::Space(10));
    FGErgebnis.SetCellBackColorAt(0, c, fixedBack);
    FGErgebnis.SetColWidth(c, 0);
  }
  const int markupCols[3] = {9, 10, 11};
  const int markupBlanks[3] = {14, 14, 4};
  const char* markupKeys[3] = {"gridLWin", "gridLWex", "gridva"};
  for (int n = 0; n < 3; ++n) {
    FGErgebnis.SetTextMatrix(0, markupCols[n], vb::Space(markupBlanks[n]));
    SetHeaderMarkup(FGErgebnis, markupCols[n], markupKeys[n], ui::flexAlignCenterBottom);
  }
  FGErgebnis.SetRow(1);

  for (int c = 0; c < FGPoslist.Cols(); ++c) FGPoslist.SetTextMatrix(1, c, FGPoslist.TextMatrix(0, c));
  // The hidden caption row names the columns in the export: the two sound
  // power columns share "LWA" in the visible row and need their side there.
  FGPoslist.SetTextMatrix(1, 8, LngText("csvLw"));
  FGPoslist.SetTextMatrix(1, 9, LngText("csvLx"));
  FGPoslist.SetTextMatrix(0, 7, vb::Space(6));
  FGPoslist.SetCellPictureAt(0, 7, Picture3[0].Picture(), ui::flexAlignCenterCenter);
  for (int n = 0; n < 3; ++n) {
    FGPoslist.SetTextMatrix(0, markupCols[n] - 1, vb::Space(markupBlanks[n]));
    SetHeaderMarkup(FGPoslist, markupCols[n] - 1, markupKeys[n], ui::flexAlignCenterBottom);
  }
  FGPoslist.SetColWidth(15, 0);
  FGPoslist.SetColWidth(16, 0);
  FGPoslist.SetRow(0);

  LeereGrid(FGPoslist);
  LeereEingaben();
  SpaltenWahl();
  LoadColours();

  ShowProjectAndLoadPositions(*this, FGPoslist);

  // Document menus: hygiene documents by prefix, then handbooks and hygiene
  // documents of the listed types.
  AddHygieneDocumentMenus(mnuHyList);
  for (std::int32_t p = 0; p <= 7; ++p) {
    const std::int32_t t = TypeListOrder(p);
    if (!HandbookFile(t).empty()) {
      ui::Menu& item = mnuKat.Load(mnuKat.UBound() + 1);
      item.SetCaption(TypeDisplayCode(t));
      item.SetTag(std::to_string(t));
      item.SetVisible(true);
    }
    const std::string hygiene = HygieneFile(t);
    if (!hygiene.empty()) {
      ui::Menu& item = mnuHyList.Load(mnuHyList.UBound() + 1);
      item.SetCaption(TypeDisplayCode(t));
      item.SetTag(hygiene);
      item.SetVisible(true);
    }
  }
  mnuZulassung.SetVisible(false);
  mnuHygiene.SetVisible(false);
  if (mnuKat.UBound() > 0) {
    mnuKat[0].SetVisible(false);
    mnuSep2.SetVisible(true);
  } else {
    mnuKatalog.SetVisible(false);
    mnuSep2.SetVisible(false);
  }
  mnuZulassung.SetCaption(LngText("mnuZulassung"));

  cmdSplit.SetTag(vb::CStr(static_cast<std::int64_t>(cmdSplit.Top())));
  cmbDarst.SetListIndex(0);
  gInputsChanged = -1;
  SortSettings.SortKey[0] = 3;
  SortSettings.SortKey[1] = 2;
  SortSettings.SortKey[2] = 14;

  Picture1.SetVisible(false);
  FGErgebnis.SetRedraw(true);
  FGPoslist.SetRedraw(true);
  SetVisible(true);
  Timer1.SetEnabled(true);
  FitGridColumns(FGSizes);

  ShowRoundTypes = -1;
  ShowRectangularTypes = -1;
  UpdateGruppenListe();
  cmbDarst_Click();
  if (cmbGruppe.Enabled())
    cmbGruppe.SetFocus();
  else if (cmbTypen.Enabled())
    cmbTypen.SetFocus();
}

// ---- Layout -------------------------------------------------------------------

void VCX_DIM::Form_Resize() {
  if (resizing_ || WindowState() == ui::vbMinimized) return;
  resizing_ = true;
  LayOutResultSide(*this, {&cmdToPos, &cmdPrint, &cmdTOerg, &cmdpripos, &cmddelpos, &cmdText});
  ZeigeBild(Picture1, Picture2, FGSizes);
  resizing_ = false;
}

// ---- Unload -------------------------------------------------------------------

void VCX_DIM::Form_Unload(int& Cancel) {
  (void)Cancel;
  EinstellungenSpeichern();
  HelpClose();
  if (frmSort* f = ui::LoadedDefault<frmSort>()) ui::Unload(*f);
  if (frmLGND* f = ui::LoadedDefault<frmLGND>()) ui::Unload(*f);
  if (TOPOSLIS* f = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*f);
  UnloadOctaveWindow();
  // Only the copy the start-up made: a help file whose path merely holds
  // the temporary folder's name is the installed one.
  DeleteHelpTempCopy();
}

}  // namespace vcx
