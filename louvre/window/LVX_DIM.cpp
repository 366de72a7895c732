// The main window's design, its load, activation, layout and unload.
#include "louvre/window/LVX_DIM.h"

#include <cmath>

#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/DimMainWindow.h"
#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SmallIcons.h"
#include "foundation/StrokeFont.h"
#include "foundation/frmLGND.h"
#include "foundation/frmSort.h"
#include "foundation/modFARBE.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "foundation/modRAL_Farben.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/DesignLimits.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/TypeDocuments.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

constexpr const char* kResultFormat =
    ">X|^shoTyp|^ShoBm|^shoHm|^shoLm|^shoAa|^shodP|^shoLw|>shova|>shoVol|>shokg|>shoPreis";
constexpr const char* kPositionFormat =
    "<shoPos|^shoPArt|^shoAnz|^shoTyp|^ShoBm|^shoHm|^shoLm|^shodP|^shoLw|>shova|>shoVol|>shokg|>shoPreis|>shoGesPr|"
    "<xxx|<xxx";
// Two characters per box: the tool tip of box i is "tlt" and its code.
constexpr const char* kInputTips = "VSdPVALWAaBmHmAnPO";
constexpr const char* kDisplayKeys[8] = {"sorVol", "sordP", "sorva", "sorLW", "sorAa", "sorkg", "sorP1", "txtLVXPic"};
constexpr const char* kGroupKeys[3] = {"lblGrpWSG", "lblGrpJAL", "lblGrpKombi"};

}  // namespace

LVX_DIM::LVX_DIM() : Form("LVX_DIM", {.width = 12120, .height = 8835, .caption = "FormTitle"}) {
  SetTabCaptions(SSTab1, {"lblTyp", "lblTeil", "lblDim"});
  SetTabCaptions(SSTab2, {"lblErg", "lblPos"});

  SetMainMenuShortcuts(*this);
  AddDocumentMenuArrays(*this);

  for (int i = 0; i < 3; ++i)
    optDimGrp.Add(i, {.container = &fraSelGrp, .left = 120, .top = 270.0 + 270 * i, .width = 4920, .height = 255,
                      .caption = kGroupKeys[i]});
  // The design sets the first group; the load runs its change itself.
  optDimGrp[0].SetValue(true);

  for (ui::ComboBox* c : {&cmbWSGTyp, &cmbJALTyp, &cmbAntriebe, &cmbLamLag, &cmbLaenge, &cmbAnbau2, &cmbAnbauart,
                          &cmbLuRi2, &cmbLuRi, &cmbAnbaut, &cmbDarst})
    c->SetStyle(ui::vbComboDropdownList);
  for (const char* k : kDisplayKeys) cmbDarst.AddItem(k);
  cmbDarst.SetDropDownLines(8);
  // Blade bearing: plastic or metal; damper length: the standard and the
  // special length.
  cmbLamLag.AddItem("txtLamLagN");
  cmbLamLag.SetItemData(0, 0);
  cmbLamLag.AddItem("txtLamLagM");
  cmbLamLag.SetItemData(1, 1);
  cmbLaenge.AddItem("180 mm");
  cmbLaenge.SetItemData(0, 180);
  cmbLaenge.AddItem("120 mm");
  cmbLaenge.SetItemData(1, 120);
  cmbAnbauart.AddItem("txtRahmenAn");
  cmbAnbauart.AddItem("txtRahmenIn");

  picRALfarbe.SetAutoRedraw(true);
  picRALfarbe.SetBorderStyle(0);
  imgCmbRAL.SetTabStop(true);
  // The colour is chosen from the list or by typing its number: the
  // typed keys search, they do not edit the colour's name.
  imgCmbRAL.SetLocked(true);

  // The wall page: the opening's boxes take digits only, the derived ones
  // are read only.
  for (ui::TextBox* t : {&txtGesVol, &txtWidth, &txtHeight}) {
    t->SetMaxLength(6);
    t->SetAlignment(ui::vbRightJustify);
  }
  for (ui::TextBox* t : {&txtBmErg, &txtHmErg, &txtWidthSymm, &txtHeightSymm, &txtWidthDeli, &txtHeightDeli,
                         &txtGapWidth, &txtGapHeight, &txtSingleVol}) {
    t->SetLocked(true);
    t->SetTabStop(false);
    t->SetAlignment(ui::vbRightJustify);
  }
  for (ui::Slider* s : {&sliNumB, &sliNumH}) {
    s->SetMin(0);
    s->SetMax(10);
    s->SetSmallChange(1);
    s->SetLargeChange(1);
  }
  sliLamSt.SetMin(10);
  sliLamSt.SetMax(90);
  sliLamSt.SetValue(10);
  sliLamSt.SetSmallChange(5);
  sliLamSt.SetLargeChange(10);
  sliLamSt.SetTickFrequency(10);

  // The dimensioning boxes with caption, unit and, for 0 to 6, the label
  // that turns bold while the box holds a value.
  DesignInputBoxes(
      *this, {.page = 2,
              .rowStep = 405,
              .captionWidth = 2040,
              .boxLeft = 2220,
              .unitWidth = 780,
              .resultLeft = 3960,
              .resultWidth = 1320,
              .resultLabels = 7,
              .lengths = {6, 4, 4, 4, 5, 5, 5, 3, 15},
              .captions = {"lblVol", "lbldP", "lblvans", "lblLwa", "lblAans", "lblBm", "lblHm", "txtMen", "txtPos"},
              .units = {"m³/h", "Pa", "m/s", "dB(A)", "m²", "mm =", "mm =", "txtStk", ""}});
  DesignTipBox(txtTLT);

  DesignGrids(*this, /*resultCols=*/12, /*resultFixedCols=*/1, /*positionCols=*/16, /*positionFixedCols=*/4);
  Picture1.SetAutoRedraw(true);
  Picture1.SetBackColor(0xFFFFFF);
  // The two hidden boxes take each type picture at its own size, so that
  // their width and height give the picture's proportions to the screen
  // and to the sheet (a fixed box would force every picture into 4:3).
  for (int i = 0; i < 2; ++i) {
    ui::PictureBox& box = Picture2.Add(i, {.left = 0, .top = 0, .width = 1200, .height = 900, .visible = false});
    box.SetAutoRedraw(true);
    box.SetBorderStyle(0);
    box.SetAutoSize(true);
  }

  // The symbols Δp and L with the index WA (15 x 12 and 18 x 12 pixels).
  for (int i = 0; i < 2; ++i) {
    ui::PictureBox& p = Picture3.Add(i, {.container = &SSTab1, .page = 2, .left = 120.0 + 360 * i, .top = 6780,
                                         .width = i == 0 ? 225.0 : 270.0, .height = 180, .visible = false});
    p.SetBorderStyle(0);
    p.SetPicture(i == 0 ? smallicons::Drawn(15, 12, [](gfx::Surface& s) { smallicons::Label(s, "Δp", ""); })
                        : smallicons::Drawn(18, 12, [](gfx::Surface& s) { smallicons::Label(s, "L", "WA"); }));
  }
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(false);

  LabelsShowPageBehind(*this);

  WireEvents();
}

void LVX_DIM::WireEvents() {
  WireInputBoxEvents(*this);
  Timer1.Tick = [this] { Timer1_Timer(); };
  txtTLT.Click = [this] { txtTLT_Click(); };

  optDimGrp.Click = [this](int Index) { optDimGrp_Click(Index); };
  SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
  SSTab1.GotFocus = [this] { SSTab1_GotFocus(); };
  SSTab2.Click = [this](int PreviousTab) { SSTab2_Click(PreviousTab); };
  SSTab2.GotFocus = [this] { SSTab2_GotFocus(); };

  cmbWSGTyp.Click = [this] { cmbWSGTyp_Click(); };
  cmbWSGTyp.GotFocus = [this] { cmbWSGTyp_GotFocus(); };
  cmbJALTyp.Click = [this] { cmbJALTyp_Click(); };
  cmbJALTyp.GotFocus = [this] { cmbJALTyp_GotFocus(); };
  cmbAntriebe.Click = [this] { cmbAntriebe_Click(); };
  cmbAntriebe.GotFocus = [this] { cmbAntriebe_GotFocus(); };
  cmbAntriebe.LostFocus = [this] { cmbAntriebe_LostFocus(); };
  cmbLaenge.Click = [this] { cmbLaenge_Click(); };
  cmbLamLag.Click = [this] { cmbLamLag_Click(); };
  cmbLuRi.Click = [this] { cmbLuRi_Click(); };
  cmbLuRi2.Click = [this] { cmbLuRi2_Click(); };
  cmbDarst.Click = [this] { cmbDarst_Click(); };
  chkEilli.Click = [this] { chkEilli_Click(); };
  cmbAnbaut.Click = [this] { cmbAnbaut_Click(); };
  cmbAnbau2.Change = [this] { cmbAnbau2_Change(); };
  cmbAnbau2.Click = [this] { cmbAnbau2_Click(); };
  chkGegenLam.Click = [this] { chkGegenLam_Click(); };
  chkGestInnen.Click = [this] { chkGestInnen_Click(); };
  chkInsSchG.Click = [this] { chkInsSchG_Click(); };
  chkRahmenB.Click = [this] { chkRahmenB_Click(); };
  chkLinksAntrieb.Click = [this] { chkLinksAntrieb_Click(); };
  chkSoFarb.Click = [this] { chkSoFarb_Click(); };

  imgCmbRAL.Click = [this] { imgCmbRAL_Click(); };
  imgCmbRAL.Change = [this] { imgCmbRAL_Click(); };
  imgCmbRAL.GotFocus = [this] { imgCmbRAL_GotFocus(); };
  imgCmbRAL.LostFocus = [this] { imgCmbRAL_LostFocus(); };
  imgCmbRAL.KeyPress = [this](int& KeyAscii) { imgCmbRAL_KeyPress(KeyAscii); };
  picRALfarbe.Click = [this] { picRALfarbe_Click(); };

  sliLamSt.Change = [this] { sliLamSt_Change(); };
  sliLamSt.Scroll = [this] { sliLamSt_Change(); };
  sliLamSt.Click = [this] { sliLamSt_Change(); };
  sliNumB.Change = [this] { sliNumB_Click(); };
  sliNumB.Click = [this] { sliNumB_Click(); };
  sliNumB.Scroll = [this] { sliNumB_Scroll(); };
  sliNumH.Change = [this] { sliNumH_Click(); };
  sliNumH.Click = [this] { sliNumH_Click(); };
  sliNumH.Scroll = [this] { sliNumH_Scroll(); };
  cmbAnbauart.Change = [this] { cmbAnbauart_Click(); };
  cmbAnbauart.Click = [this] { cmbAnbauart_Click(); };
  txtWidth.Change = [this] { txtWidth_Change(); };
  txtHeight.Change = [this] { txtHeight_Change(); };
  txtGesVol.Change = [this] { txtGesVol_Change(); };
  for (ui::TextBox* t : {&txtWidth, &txtHeight, &txtGesVol})
    t->KeyPress = [this, t](int& KeyAscii) { WallBox_KeyPress(*t, KeyAscii); };

  cmdCALC.Click = [this] { cmdCALC_Click(); };
  cmdCALC1.Click = [this] { cmdCALC1_Click(); };
  cmdGoOn.Click = [this] { cmdGoOn_Click(); };
  cmdGoOn2.Click = [this] { cmdGoOn2_Click(); };
  cmdRstPg1.Click = [this] { cmdRstPg1_Click(); };
  cmdRstPg2.Click = [this] { cmdRstPg2_Click(); };
  cmdRstPg3.Click = [this] { cmdRstPg3_Click(); };
  cmdToPos.Click = [this] { cmdToPos_Click(); };
  WireResultGridEvents(*this);
  WireSplitterEvents(*this);
  FGPoslist.SelChange = [this] { FGPoslist_SelChange(); };
  FGPoslist.Compare = [this](int Row1, int Row2, int& Cmp) { FGPoslist_Compare(Row1, Row2, Cmp); };
  WirePositionList();

  mnuQuit.Click = [this] { ui::Unload(*this); };
  mnuToPos.Click = [this] { cmdToPos_Click(); };
  mnuDelIn.Click = [this] { mnuDelIn_Click(); };
  mnuKat.Click = [this](int Index) {
    ZeigeKatalog(HandbookFile(static_cast<std::int32_t>(vb::Val(mnuKat[Index].Tag()))));
  };
  mnuZul.Click = [this](int Index) {
    ZeigeKatalog(ApprovalFile(static_cast<std::int32_t>(vb::Val(mnuZul[Index].Tag()))));
  };
  mnuHyList.Click = [this](int Index) { ZeigeKatalog(mnuHyList[Index].Tag()); };
  mnuCSVExport.Click = [this] { mnuCSVExport_Click(); };
  mnuOptions.Click = [this] { ShowLimitsDialog(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  mnuSort.Click = [this] { mnuSort_Click(); };
  mnuLGND.Click = [this] { mnuLGND_Click(); };
  mnuVTMT.Click = [this] { WhatsThisMode(); };
  mnuwww.Click = [this] { OpenLink("urlhttp"); };
  mnuOnlDocs.Click = [this] { OpenLink("urldocs"); };
  mnuInhalt.Click = [] { HelpContents(); };
  mnuIndex.Click = [] { HelpIndex(); };
  mnuAbout.Click = [this] { mnuAbout_Click(); };
}

// ---- Load ---------------------------------------------------------------------

void LVX_DIM::Form_Load() {
  SetIcon(smallicons::ProgramIconBeside());
  // The status line does not wrap, however long the selection it
  // describes: a line wider than the window is shortened in its middle.
  lblStatus.SetNoWrap(true);
  // The swatches of the colour list, as the swatch box paints them.
  imgListRAL.SetImageWidth(std::floor(picRALfarbe.ScaleWidth()));
  imgListRAL.SetImageHeight(std::floor(picRALfarbe.ScaleHeight()));
  LoadRalTable();
  AddRalSwatches(imgListRAL, picRALfarbe);
  imgCmbRAL.SetImageList(&imgListRAL);
  for (int i = 0; i < 188; ++i) {
    const RalColour& c = RalTable[static_cast<size_t>(i)];
    ui::ComboItem& item = imgCmbRAL.AddItem(i + 1, "RAL" + vb::Format(c.Number, "0000"), c.Name, i + 1);
    item.SetTag(vb::CStr(static_cast<std::int64_t>(c.Number)));
  }
  LoadStrokeFont();

  FGErgebnis.SetFormatString(kResultFormat);
  FGPoslist.SetFormatString(kPositionFormat);
  for (int i = 0; i < kInputFieldCount; ++i) Text1[i].SetToolTipText("tlt" + vb::Mid(kInputTips, 2 * i + 1, 2));

  TranslateMainWindow(*this, translating_);
  SSTab1.SetTab(0);

  const std::string unit = PriceUnit();
  const std::string priceHead = FGErgebnis.TextMatrix(0, 11);
  // A refused list names no currency: the result rows' cells say why they
  // hold no amount. The stored positions keep theirs.
  FGErgebnis.SetTextMatrix(0, 11, ResultPriceHead(priceHead, unit));
  FGPoslist.SetTextMatrix(0, 12, vb::Replace(priceHead, "%s", unit));
  FGPoslist.SetTextMatrix(0, 13, vb::Replace(FGPoslist.TextMatrix(0, 13), "%s", unit));

  FGPoslist.SetColWidth(14, 0);
  FGPoslist.SetColWidth(15, 0);
  FGPoslist.SetRow(0);
  LeereGrid(FGPoslist);
  ClearInputs();
  SpaltenWahl();
  LoadColours();

  ShowProjectAndLoadPositions(*this, FGPoslist);

  // Document menus: hygiene documents by prefix, then the handbooks,
  // approvals and hygiene certificates of the listed types.
  AddHygieneDocumentMenus(mnuHyList);
  for (std::int32_t j = 0; j <= 9; ++j) {
    for (std::int32_t i = 0; i <= 9; ++i) {
      if (TypeIndex(j) != i) continue;
      if (!HandbookFile(i).empty()) {
        ui::Menu& item = mnuKat.Load(mnuKat.UBound() + 1);
        item.SetCaption(TypeName(i));
        item.SetTag(std::to_string(i));
        item.SetVisible(true);
        if (!ApprovalFile(i).empty()) {
          ui::Menu& zul = mnuZul.Load(mnuZul.UBound() + 1);
          zul.SetCaption(ApprovalNumber(i) + "\t(" + TypeName(i) + ")");
          zul.SetTag(std::to_string(i));
          zul.SetVisible(true);
        }
      }
      const std::string hygiene = HygieneFile(i);
      if (!hygiene.empty()) {
        ui::Menu& item = mnuHyList.Load(mnuHyList.UBound() + 1);
        item.SetCaption(TypeName(i));
        item.SetTag(hygiene);
        item.SetVisible(true);
      }
    }
  }
  mnuZulassung.SetVisible(false);
  mnuHygiene.SetVisible(false);
  if (mnuKat.Count() < 2) {
    mnuKatalog.SetVisible(false);
  } else {
    mnuKat[0].SetVisible(false);
  }
  mnuSep2.SetVisible(mnuKat.Count() >= 2);
  mnuZulassung.SetCaption(LngText("mnuZulassung"));

  cmdSplit.SetTag(vb::CStr(static_cast<std::int64_t>(cmdSplit.Top())));
  cmbDarst.SetListIndex(0);
  gInputsChanged = true;
  SortSettings.SortKey[0] = 3;
  SortSettings.SortKey[1] = 2;
  SortSettings.SortKey[2] = 11;

  Picture1.SetVisible(false);
  FGErgebnis.SetTextMatrix(0, 6, vb::Space(4));
  FGErgebnis.SetCellPictureAt(0, 6, Picture3[0].Picture(), ui::flexAlignCenterCenter);
  FGErgebnis.SetTextMatrix(0, 7, vb::Space(4));
  FGErgebnis.SetCellPictureAt(0, 7, Picture3[1].Picture(), ui::flexAlignCenterCenter);
  FGErgebnis.SetRow(1);

  for (int c = 0; c < FGPoslist.Cols(); ++c) FGPoslist.SetTextMatrix(1, c, FGPoslist.TextMatrix(0, c));
  FGPoslist.SetTextMatrix(0, 7, vb::Space(4));
  FGPoslist.SetCellPictureAt(0, 7, Picture3[0].Picture(), ui::flexAlignCenterCenter);
  FGPoslist.SetTextMatrix(0, 8, vb::Space(4));
  FGPoslist.SetCellPictureAt(0, 8, Picture3[1].Picture(), ui::flexAlignCenterCenter);
  FGPoslist.SetRow(1);

  FGErgebnis.SetRedraw(true);
  FGPoslist.SetRedraw(true);
  SetVisible(true);
  Timer1.SetEnabled(true);

  LouvreSelection.BladeAngle = sliLamSt.Value();
  cmbAnbauart.SetListIndex(0);
  // A click comes only with a change: a button that is already set gets
  // its group change run here.
  if (optDimGrp[0].Value())
    optDimGrp_Click(0);
  else
    optDimGrp[0].SetValue(true);
  SetListItemValue(cmbLaenge, 180);
}

void LVX_DIM::Form_Activate() {
  if (imgCmbRAL.SelectedItem() || imgCmbRAL.ItemCount() == 0) return;
  imgCmbRAL.SetSelectedIndex(1);
  picRALfarbe.SetBackColor(RalTable[0].Colour);
}

// ---- Layout -------------------------------------------------------------------

void LVX_DIM::Form_Resize() {
  if (resizeBusy_ || WindowState() == ui::vbMinimized) return;
  resizeBusy_ = true;
  LayOutResultSide(*this, {&cmdToPos, &cmdPrint, &cmdpripos, &cmddelpos, &cmdText});
  PaintTypePictures();
  resizeBusy_ = false;
}

// ---- Unload -------------------------------------------------------------------

void LVX_DIM::Form_Unload(int& Cancel) {
  (void)Cancel;
  EinstellungenSpeichern();
  HelpClose();
  if (frmSort* f = ui::LoadedDefault<frmSort>()) ui::Unload(*f);
  if (TOPOSLIS* f = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*f);
  // The legend belongs to this window: it does not stay behind alone.
  if (frmLGND* f = ui::LoadedDefault<frmLGND>()) ui::Unload(*f);
  // Only the copy the start-up made: a help file whose path merely holds
  // the temporary folder's name is the installed one.
  DeleteHelpTempCopy();
}

}  // namespace lvx
