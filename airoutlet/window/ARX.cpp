#include "airoutlet/window/ARX.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/Start.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ARX_Drawing.h"
#include "airoutlet/window/ARX_Icons.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/BLIND.h"
#include "airoutlet/window/EINSTELL.h"
#include "airoutlet/window/ListFunctions.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/DimMainWindow.h"
#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/SmallIcons.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmSort.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "foundation/modRAL_Farben.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

constexpr const char* kResultFormat =
    "^shoNum|>shoTyp|<shoVar|<shoSiz|<shoStut|<shoBest|<shoNA|<shoNB|^shoH1|^shoStu|^shoA|^shoB|"
    "^shoWA|^shoWB|^shoYm|^shoVol|^shoVAB|^shoVWA|^shoVWB|^shodPt|^shoLwa|^shoNR|^shoInd|^shoTemp|"
    ">shoPreis";
constexpr const char* kPositionFormat =
    "<shoPos |<shoPArt|^shoNum|>shoTyp|<shoVar|<shoSiz|<shoStut|<shoBest|<shoNA|<shoNB|^shoH1|"
    "^shoStu|^shoA|^shoB|^shoWA|^shoWB|^shoYm|^shoVol|^shoVAB|^shoVWA|^shoVWB|^shodPt|^shoLwa|"
    "^shoNR|^shoInd|^shoTemp|>shoPrei1|>shoPreis|<xxx|<xxx";

constexpr double kMinWidth = 9300;

constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

BLIND::BLIND() : Form("BLIND", {.width = 3000, .height = 1500, .caption = "BLIND"}) {
  for (int i = 0; i < 5; ++i) {
    ui::PictureBox& p = picIcon.Add(i, {.left = 120.0 + 480 * i, .top = 120, .width = 300, .height = 210});
    p.SetPicture(arxicons::HeaderIcon(i));
  }
}

ARX::ARX()
    : Form("ARX", {.width = 12000, .height = 8625, .caption = "lblARXCaption"}) {
  SSTab2.SetTabs(3);
  SSTab2.SetTabCaption(0, "txtType");
  SSTab2.SetTabCaption(1, "txtRoom");
  SSTab2.SetTabCaption(2, "txtCalc");
  SSTab1.SetTabs(2);
  SSTab1.SetTabCaption(0, "lblErgl");
  SSTab1.SetTabCaption(1, "lblPosl");
  SSTab1.SetTop(0);

  mnuQUIT.SetShortcut("Ctrl+Q");
  mnuToPos.SetShortcut("F5");
  mnuRelPg.SetShortcut("F7");
  mnuDelIn.SetShortcut("F9");
  mnuSort.SetShortcut("Ctrl+S");
  mnuOptions.SetShortcut("Ctrl+O");
  mnuCSVExport.SetShortcut("Ctrl+E");
  mnuHyList.Add(0, {.container = &mnuHygiene, .caption = "mnuHyList"});
  mnuQUIT.Click = [this] { mnuQUIT_Click(); };

  const char* shapeTips[4] = {"tltRdRd", "tltQuRd", "tltQuQu", "tltQuAnem"};
  const char* shapeCaptions[4] = {"lblRdRd", "lblQuRd", "lblQuQu", "lblQuAnem"};
  for (int i = 0; i < 4; ++i) {
    optXeTypen.Add(i, {.container = &fraXeTypen, .left = 120.0 + 1250 * i, .top = 240, .width = 1200,
                       .height = 330, .caption = shapeCaptions[i], .toolTipText = shapeTips[i]});
    imgLstXeTyp.Add(i + 1, std::string("XE") + std::to_string(i), arxicons::ShapeIcon(i));
  }
  optXeTypen.Click = [this](int Index) { optXeTypen_Click(Index); };

  List1.SetMultiSelect(ui::vbMultiSelectSimple);
  List2.SetMultiSelect(ui::vbMultiSelectSimple);
  List3.SetMultiSelect(ui::vbMultiSelectSimple);
  optZu.SetValue(true);
  optBlack.SetValue(true);

  Combo1.SetStyle(ui::vbComboDropdownList);
  Combo1.AddItem("txtceil");
  Combo1.AddItem("txtfree");
  Combo1.Click = [this] { Combo1_Click(); };
  Combo2.SetStyle(ui::vbComboDropdownList);
  for (const char* g : {"txtkein", "txt600", "txt625", "txt800", "txt825"}) Combo2.AddItem(g);
  Combo2.SetItemData(3, 3);
  Combo2.SetItemData(4, 4);
  cboSoFarb.SetStyle(ui::vbComboDropdownList);
  cboKasFarb.SetStyle(ui::vbComboDropdownList);
  for (const char* k : {"txtKastStd", "txtKastSch", "txtKastRAL"}) {
    cboKasFarb.AddItem(k);  // the load translates the list
    cboKasFarb.SetItemData(cboKasFarb.NewIndex(), cboKasFarb.NewIndex());
  }
  cmbStutzen.SetStyle(ui::vbComboDropdownList);
  for (const char* k : {"txtStutzAuto", "txtStutzDecke"}) cmbStutzen.AddItem(k);
  cmbStutzenDN.SetStyle(ui::vbComboDropdownList);
  Combo3.SetStyle(ui::vbComboDropdownList);
  txtCeilHeight.SetMaxLength(3);
  txtCeilHeight.SetAlignment(ui::vbRightJustify);
  picRALfarbe.SetAutoRedraw(true);
  picKastRAL.SetAutoRedraw(true);
  picRALfarbe.SetBorderStyle(0);

  // Room boxes.
  const int roomLength[10] = {5, 5, 5, 4, 2, 2, 4, 7, 7, 4};
  for (int i = 0; i < 10; ++i) {
    const double top = 480.0 + 420 * i;
    if (i != 4 && i != 5)
      Label3.Add(i, {.container = &SSTab2, .page = 1, .left = 120, .top = top + 30, .width = 2520,
                     .height = 255, .caption = "lblRaum" + std::to_string(i)});
    ui::TextBox& t = Text2.Add(i, {.container = &SSTab2, .page = 1, .left = 2760, .top = top, .width = 900,
                                   .height = 285, .toolTipText = "tltRaum" + std::to_string(i)});
    t.SetAlignment(ui::vbRightJustify);
    t.SetMaxLength(roomLength[i]);
  }

  // Request boxes 1 to 15 with their labels; the load sizes boxes 1 to 14.
  for (int i = 1; i <= kOutletFields; ++i) {
    const double top = 420.0 + 420 * (i - 1);
    Label1.Add(i, {.container = &SSTab2, .page = 2, .left = 120, .top = top + 30, .width = 2580,
                   .height = 255, .caption = i == 15 ? "lblPO" : "lbl"});
    ui::TextBox& t = Text1.Add(i, {.container = &SSTab2, .page = 2, .left = 2760, .top = top,
                                   .width = i == 15 ? 2070.0 : 640.0, .height = 285,
                                   .toolTipText = i == 15 ? "tltPO" : ""});
    if (i == 15) {
      t.SetMaxLength(15);
      t.SetAlignment(ui::vbRightJustify);
    }
    Label2.Add(i, {.container = &SSTab2, .page = 2, .left = i == 15 ? 4860.0 : 3480.0, .top = top + 30,
                   .width = i == 15 ? 420.0 : 1800.0, .height = 255});
  }
  WireInputBoxEvents(*this);

  cmdCALC.SetDefault(true);
  Command4.SetTabStop(false);
  for (ui::FlexGrid* g : {&FGErgebnis, &FGPosList}) {
    g->SetRows(2);
    g->SetFixedRows(2);
    g->SetFixedCols(0);
    g->SetSelectionMode(ui::flexSelectionByRow);
  }
  FGErgebnis.KeyDown = [this](int& KeyCode, int Shift) { FGErgebnis_KeyDown(KeyCode, Shift); };
  FGPosList.KeyDown = [this](int& KeyCode, int Shift) { FGPosList_KeyDown(KeyCode, Shift); };
  // Positions: store, list, load
  Command3.Click = [this] { Command3_Click(); };
  mnuToPos.Click = [this] { mnuToPos_Click(); };
  FGPosList.Compare = [this](int Row1, int Row2, int& Cmp) { FGPosList_Compare(Row1, Row2, Cmp); };
  FGPosList.SelChange = [this] { FGPosList_SelChange(); };
  FGPosList.DblClick = [this] { FGPosList_DblClick(); };
  FGPosList.KeyPress = [this](int& KeyAscii) { FGPosList_KeyPress(KeyAscii); };
  FGPosList.MouseMove = [this](int Button, int Shift, double X, double Y) { FGPosList_MouseMove(Button, Shift, X, Y); };
  FGPosList.DragOver = [this](ui::Control& Source, double X, double Y, int State) {
    FGPosList_DragOver(Source, X, Y, State);
  };
  FGPosList.Scroll = [this] { FGPosList_Scroll(); };
  FGPosList.DragDrop = [this](ui::Control& Source, double X, double Y) { FGPosList_DragDrop(Source, X, Y); };
  cmddelpos.Click = [this] { cmddelpos_Click(); };
  SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
  SSTab2.Click = [this](int PreviousTab) { SSTab2_Click(PreviousTab); };

  // Labels show the page behind them.
  for (ui::Control* c : Controls())
    if (c->Kind() == ui::ControlKind::Label) static_cast<ui::Label*>(c)->SetBackStyle(0);

  SetTabOrder();

  if (StatusBar1.PanelCount() == 0) StatusBar1.AddPanel();
  StatusBar1.Panels(1).SetWidth(6000);
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(false);
  arxcalc::WireCalculation(*this);
  WireRoomInputs();
  WireColours();
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdpripos.Click = [this] { cmdpripos_Click(); };
  WireOptions();
  WireTabs();  // after WireColours: the timer's tick also polls the project file
  WireMenus();
  WireSplitter();
}

// ---- Life cycle -------------------------------------------------------------

void ARX::SetupIconColumns(ui::FlexGrid& grid, const int (&columns)[5], const bool (&minusOne)[5]) {
  // Each picture goes into its own header cell without moving the current
  // cell: the position list's selection handler puts the current column
  // back to 0, which would stack every icon over the first caption.
  BLIND& blind = ui::Default<BLIND>();
  grid.SetRow(0);
  for (int n = 0; n < 5; ++n) {
    const int c = columns[n];
    const int length = vb::Len(grid.TextMatrix(0, c));
    const int blanks = std::max(0, 2 * length - (minusOne[n] ? 1 : 0));
    grid.SetTextMatrix(0, c, vb::Space(blanks));
    grid.SetCellPictureAt(0, c, blind.picIcon[n].Picture(), 4);
  }
}

// Tab walks each page of the input tabs from top to bottom before it
// leaves it, then the output tabs. The boxes and arrays are made after the
// controls around them, so creation order alone would put every control
// of a page before the room and request boxes, and Tab from the last
// enabled room box would leave the page for the tab control itself.
void ARX::SetTabOrder() {
  std::vector<ui::Control*> order{&SSTab2};
  for (int i : optXeTypen.Indexes()) order.push_back(&optXeTypen[i]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &List1, &List2, &List3, &optZu, &optAb, &Check1, &rdoOpen, &rdoClose, &Combo1, &Combo2, &chkraster,
           &txtCeilHeight, &cboSoFarb, &imgCmbRAL, &picRALfarbe, &cboKasFarb, &imgcmbKastRal, &picKastRAL,
           &optBlack, &optWhite, &chkLipDicht, &cmbStutzen, &cmbStutzenDN, &Picture2, &cmdRstPg1, &txtTLT})
    order.push_back(c);
  // The room boxes: the cooling load before the air changes and the total
  // volume flow, whose entries it bounds.
  for (int i : {0, 1, 2, 3, 4, 5, 8, 6, 7, 9}) order.push_back(&Text2[i]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtRaumName, &Combo3, &chkSymm, &chkActivateFilter,
                                                           &cmdRstPg2})
    order.push_back(c);
  for (int i = 1; i <= kOutletFields; ++i) order.push_back(&Text1[i]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &chk1reihig, &cmdCALC, &Command1, &SSTab1, &Picture1, &Command4, &FGErgebnis, &Command3, &cmdPrint,
           &FGPosList, &cmddelpos, &cmdpripos, &cmdText, &txtDrag})
    order.push_back(c);
  LeadTabOrder(order);
}

void ARX::Form_Load() {
  // The steps below ask for the plan about ten times over; only the last
  // one is ever seen, and it is drawn once when the window is loaded.
  struct PlanOnce {
    ARX& w;
    explicit PlanOnce(ARX& form) : w(form) {
      w.planDeferred_ = true;
      w.planAsked_ = false;
    }
    void Draw() {
      w.planDeferred_ = false;
      if (w.planAsked_) {
        w.planAsked_ = false;
        w.DrawPlan(w.planColumn_);
      }
    }
    ~PlanOnce() {
      if (!w.planDeferred_) return;
      try {
        Draw();
      } catch (...) {
        // The load itself is failing; its own error is the one reported.
      }
    }
  } plan(*this);
  LetztesEingabeFeld = 6;
  ZEICHNEN::LoadStrokeFont();
  // The program's icon lies beside it, named after it: the window's title
  // bar and the about box show it.
  SetIcon(smallicons::ProgramIconBeside());

  AddRalSwatches(imgListRAL, picRALfarbe);
  imgCmbRAL.SetImageList(&imgListRAL);
  imgcmbKastRal.SetImageList(&imgListRAL);
  for (int i = 0; i < 188; ++i) {
    // Four digits as the format "0000" gives them, without the general
    // format's work for each of the 188 colours.
    std::string number = std::to_string(RalTable[static_cast<size_t>(i)].Number);
    if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
    const std::string key = "RAL" + number;
    const std::string tag = vb::CStr(static_cast<std::int64_t>(RalTable[static_cast<size_t>(i)].Number));
    for (ui::ImageCombo* combo : {&imgCmbRAL, &imgcmbKastRal}) {
      ui::ComboItem& item = combo->AddItem(i + 1, key, RalTable[static_cast<size_t>(i)].Name, i + 1);
      item.SetTag(tag);
    }
  }
  for (int i : optXeTypen.Indexes()) optXeTypen[i].SetPicture(imgLstXeTyp.Item(i + 1).Picture());
  chkActivateFilter.SetValue(ui::vbUnchecked);

  try {
    for (int i = 0; i < 3; ++i) {
      SortSettings.SortKey[static_cast<size_t>(i)] = 0;
      SortSettings.SortDir[static_cast<size_t>(i)] = 1;
      SortSettings.SortLevelColour[static_cast<size_t>(i)] = Rgb(255 - 48 * i, 255 - 48 * i, 48 * i);
    }
    const std::vector<std::string> tokens = vb::Split(kResultKeys, " ");
    SortSettings.SortCaption.assign(tokens.size(), std::string());
    SortSettings.SortListIndex.assign(tokens.size(), 0);
    SortSettings.SortColumnOfListIndex.assign(tokens.size(), 0);
    size_t k = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
      const std::string key = "sor" + tokens[i];
      const std::string text = LngText(key);
      SortSettings.SortColumnOfListIndex[k] = static_cast<std::int16_t>(i);
      if (text != key) {
        SortSettings.SortCaption[i] = text;
        SortSettings.SortListIndex[i] = static_cast<std::int16_t>(k);
        ++k;
      } else {
        SortSettings.SortListIndex[i] = 0;
        SortSettings.SortCaption[i].clear();
      }
    }

    // The stroke font comes with the drawing module, which draws the plan.

    for (int i = 1; i <= 14; ++i) {
      const int w = FieldLength(i);
      Label1[i].SetCaption("lbl" + FieldCode(i));
      Label1[i].SetWhatsThisHelpID(100 + i);
      Label1[i].ZOrder(ui::vbBringToFront);
      ui::TextBox& t = Text1[i];
      t.SetWidth(120 + 130.0 * w);
      t.SetMaxLength(w);
      t.SetAlignment(ui::vbRightJustify);
      t.SetToolTipText("tlt" + FieldCode(i));
      t.SetHelpContextID(100 + i);
      t.SetWhatsThisHelpID(100 + i);
      Label2[i].ZOrder(ui::vbBringToFront);
    }

    FGErgebnis.SetFormatString(kResultFormat);
    FGPosList.SetFormatString(kPositionFormat);
    FGPosList.SetColWidth(28, 0);
    FGPosList.SetColWidth(29, 0);

    TranslateFormMenu(hWnd());
    TranslateForm(*this);

    const std::string unit = PriceUnit();
    // A refused list names no currency above the result prices: their cells
    // say why they hold no amount. The stored positions keep theirs.
    FGErgebnis.SetTextMatrix(0, 24, ResultPriceHead(FGErgebnis.TextMatrix(0, 24), unit));
    FGPosList.SetTextMatrix(0, 27, vb::Replace(FGPosList.TextMatrix(0, 27), "%s", unit));
    FGPosList.SetTextMatrix(0, 26, vb::Replace(FGPosList.TextMatrix(0, 26), "%s", unit));

    for (int c = 0; c < FGErgebnis.Cols(); ++c) FGErgebnis.SetTextMatrix(1, c, FGErgebnis.TextMatrix(0, c));
    for (int c : {6, 7, 1, 2, 3, 4}) FGErgebnis.SetColWidth(c, 0);
    SetupIconColumns(FGErgebnis, {19, 23, 20, 17, 18}, {true, true, true, true, true});
    FGErgebnis.SetCol(0);
    FGErgebnis.SetRow(1);

    for (int c = 0; c < FGPosList.Cols(); ++c) FGPosList.SetTextMatrix(1, c, FGPosList.TextMatrix(0, c));
    for (int c : {8, 9, 3, 4, 5, 6}) FGPosList.SetColWidth(c, 0);
    // The two velocity columns keep the full twice-the-caption blanks.
    SetupIconColumns(FGPosList, {21, 25, 22, 19, 20}, {true, true, true, false, false});
    FGPosList.SetRow(1);

    {
      // The documents' menu asks the catalogue folder for each prefix.
      const CatalogueFolderListed listed;
      std::string prefixes = LngText("txtHyFiles");
      int next = mnuHyList.UBound() + 1;
      while (!prefixes.empty()) {
        const std::string prefix = SplitFirst(prefixes, "\\");
        if (prefix.empty()) continue;
        const std::string file = CatalogueFile(prefix);
        if (file.empty()) continue;
        ui::Menu& item = mnuHyList.Load(next++);
        item.SetCaption(vb::Replace(vb::Replace(prefix, "_", " "), "HyR ", ""));
        item.SetTag(file);
        item.SetVisible(true);
      }
      for (std::int16_t id = 0; id <= 15; ++id) {
        const std::string file = HygieneFile(id);
        if (file.empty()) continue;
        ui::Menu& item = mnuHyList.Load(next++);
        item.SetCaption(FamilyMenuText(id));
        item.SetTag(file);
        item.SetVisible(true);
      }
    }
    mnuHygiene.SetVisible(false);

    ui::DoEvents();

    OutletOptions.Supply = -1;
    // Choosing the shape and the installation runs their handlers once,
    // as their Click does; a choice standing already runs its handler.
    ChooseFirstShapeAndInstallation();
    Combo2.SetListIndex(0);
    FillFrontColourCombo();
    if (cboSoFarb.ListCount() > 0) cboSoFarb.SetListIndex(0);
    cboKasFarb.SetListIndex(0);
    cmbStutzen.SetListIndex(0);

    LeereGrid1(FGErgebnis);
    AdjustFGErgebnis();
    LeereGrid1(FGPosList);
  } catch (const vb::Error&) {
    // The window still opens with what was set up.
  }

  rdoClose.SetEnabled(false);
  rdoOpen.SetEnabled(false);
  SSTab2.SetTab(0);
  FGErgebnis.SetRedraw(true);

  ShowProjectAndLoadPositions(*this, FGPosList);
  SSTab1_Click(SSTab1.Tab());
  FGPosList.SetRedraw(true);
  SetVisible(true);
  SSTab2_Click(SSTab2.Tab());
  plan.Draw();
  Timer1.SetEnabled(true);
}

void ARX::Form_Activate() {
  if (!imgCmbRAL.SelectedItem() && imgCmbRAL.ItemCount() > 0) imgCmbRAL.SetSelectedIndex(1);
  if (!imgcmbKastRal.SelectedItem() && imgcmbKastRal.ItemCount() > 0) imgcmbKastRal.SetSelectedIndex(1);
}

void ARX::Form_Resize() {
  if (resizing_) return;
  resizing_ = true;
  if (WindowState() == ui::vbMinimized) {
    resizing_ = false;
    return;
  }
  KeepMinimumWindowSize(*this, kMinWidth, 8085);
  LayOutResultsTab(*this, {.status = StatusBar1,
                           .tab = SSTab1,
                           .picture = Picture1,
                           .splitter = Command4,
                           .results = FGErgebnis,
                           .positions = FGPosList,
                           .buttons = {&Command3, &cmdPrint, &cmdpripos, &cmddelpos, &cmdText},
                           .buttonsGap = 225,
                           .positionsGap = 450,
                           .drawPicture = [this] { DrawPlan(0); }});
  // The one panel of the status line takes its whole width, however wide
  // the window is.
  if (StatusBar1.PanelCount() > 0) StatusBar1.Panels(1).SetWidth(std::max(6000.0, ScaleWidth()));
  resizing_ = false;
}

void ARX::Form_Unload(int& Cancel) {
  (void)Cancel;
  HelpClose();
  if (frmSort* f = ui::LoadedDefault<frmSort>()) ui::Unload(*f);
  if (BLIND* f = ui::LoadedDefault<BLIND>()) ui::Unload(*f);
  if (EINSTELL* f = ui::LoadedDefault<EINSTELL>()) ui::Unload(*f);
  if (TOPOSLIS* f = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*f);
  // Only the copy the start-up made is deleted, never the installed file.
  DeleteHelpTempCopy();
}

void ARX::FGErgebnis_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != ui::vbKeyAdd) return;
  SSTab2.SetTab(2);
  if (!Text1[LetztesEingabeFeld].Enabled()) LetztesEingabeFeld = 6;
  Text1[LetztesEingabeFeld].SetFocus();
}

void ARX::FGPosList_KeyDown(int& KeyCode, int Shift) { FGErgebnis_KeyDown(KeyCode, Shift); }

void ARX::mnuQUIT_Click() { ui::Unload(*this); }

// ---- Handlers completed with their own parts of the window -------------------

void ARX::LeereGrid1(ui::FlexGrid& grid) { arxcalc::LeereGrid1(*this, grid); }

void ARX::AdjustFGErgebnis() { arxcalc::AdjustFGErgebnis(*this); }

void ARX::FillFrontColourCombo() { arxcalc::FillFrontColourCombo(*this); }
