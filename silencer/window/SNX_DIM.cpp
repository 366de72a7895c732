// The main window's controls, its load, layout and unload.
#include "silencer/window/SNX_DIM.h"

#include <algorithm>
#include <cmath>

#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/DimMainWindow.h"
#include "foundation/SmallIcons.h"
#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/REGISTRY.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmAbout.h"
#include "foundation/frmSort.h"
#include "foundation/frmText.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/SeriesTables.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/TOPOSLIS.h"

namespace snx {

namespace {

// The grid takes one column from each field between the bars, with a leading <, ^ or > setting
// left, centre or right alignment. There are 21 fields: dP is column 8, Lw is column 9 and the
// eight octave bands start at column 10. Form_Load, ToggleValueKind and SetCols use these numbers
// directly, so a new column means changing them too.
constexpr const char* kResultFormat =
    ">X|^shoTyp|^shoKD|^shoKA|^shoSp|^ShoBm|^shoHm|^shoLm|^shodP|^shoLw|^63|^125|^250|^500|^1k|^2k|^4k|^8k|"
    ">shoVol|>shokg|>shoPreis";
// Three leading columns push dP to 10, Lw to 11 and the octave bands to 12 through 19. The prices
// are columns 22 and 23, and Form_Load gives the last two, headed xxx, zero width.
constexpr const char* kPositionFormat =
    "<shoPos|^shoPArt|^shoAnz|^shoTyp|^shoKD|^shoKA|^shoSp|^ShoBm|^shoHm|^shoLm|^shodP|^shoLw|^63|^125|^250|"
    "^500|^1k|^2k|^4k|^8k|>shoVol|>shokg|>shoPreis|>shoGesPr|<xxx|<xxx";
// Two characters per field: the tool tip of field i is the text of the
// key made of its code and "tlt".
constexpr const char* kFieldTipCodes = "061225501K2K4K8KVSdPVIVVLWSpKABmHmLmAnPO";
constexpr double kMinWidth = 6300;

// One caption per row of the input column. Rows 0 and 1 belong to the two combo boxes, so text
// field i has caption i + 2: field 8, in m³/h, stands beside lblVOL at index 10.
constexpr const char* kRowCaptions[22] = {
    "lblTyp",  "lblDick", "lblDae63", "lblDae125", "lblDae250", "lblDae500", "lblDae1K", "lblDae2K",
    "lblDae4K", "lblDae8K", "lblVOL",  "lbldP",     "lblVs",     "lblVa",     "lblLwa",   "lblSpalt",
    "lblKulAnz", "lblBreit", "lblHoch", "lblLang",   "shoNum",    "shoPos"};
constexpr const char* kUnits[20] = {"dB", "dB", "dB",    "dB", "dB", "dB",   "dB",   "dB",   "m³/h", "Pa",
                                    "m/s", "m/s", "dB(A)", "mm", "",   "mm =", "mm =", "mm =", "",     ""};
// Longest text of each field.
constexpr int kFieldChars[20] = {2, 2, 2, 2, 2, 2, 2, 2, 6, 3, 3, 3, 3, 3, 2, 6, 5, 5, 3, 20};

// The design geometry. The layout spreads the rows of the input column so
// that the span from the first row to the last is 240 less than the top of
// the button row; at the design size it is that already (rows kRowPitch
// apart, the position number row a little further), so the layout leaves
// the column as it is.
constexpr double kDesignWidth = 12000;
constexpr double kDesignHeight = 8625;
constexpr double kFirstRowTop = 90;
constexpr double kRowPitch = 330;
// At the regular pitch row 21 would start at 90 + 21 * 330 = 7020, so the last row is set 30
// further down. The span from the first row is then 7050 - 90 = 6960.
constexpr double kLastRowTop = 7050;
constexpr double kCaptionLeft = 60, kCaptionWidth = 1800;
constexpr double kFieldLeft = 1920, kFieldWidth = 720, kFieldHeight = 285;
constexpr double kUnitLeft = 2700, kUnitWidth = 630;
constexpr double kResultLeft = 3390, kResultWidth = 660;
constexpr double kSideLeft = 4110, kSideWidth = 1140;
constexpr double kTabLeft = 5310;
// The two lists reach over the unit and result columns.
constexpr double kListWidth = kResultLeft + kResultWidth - kFieldLeft;
constexpr double kButtonHeight = 375;


// Row 20 gives 90 + 20 * 330 = 6690; row 21 leaves the formula and takes its fixed top.
double RowTop(int row) { return row == 21 ? kLastRowTop : kFirstRowTop + kRowPitch * row; }

}  // namespace

// The controls are placed before the events are wired, so setting a caption, tab or list entry
// during construction does not run the handlers attached afterwards.
SNX_DIM::SNX_DIM() : Form("SNX_DIM", {.width = kDesignWidth, .height = kDesignHeight, .caption = "lblSNXCaption"}) {
  PlaceControls();
  WireEvents();
  WireButtonEvents();
}

// Builds the window at its design size. Most captions set here are text keys such as lblPrint,
// which stay in place until Form_Load runs the translation. Several distances are repeated in
// Form_Resize and must be changed in both places.
void SNX_DIM::PlaceControls() {
  // Menus.
  const char* profiles[5] = {"mnu33mmStd", "mnu33mmDiii", "mnu33mmD2", "mnu20mm", "mnu40mm"};
  for (int i = 0; i < 5; ++i) {
    ui::Menu& m = mnuBrdr.Add(i, {.container = &mnuAusf, .caption = profiles[i]});
    // Each entry is put behind the one before it and the first behind the separator, so the menu
    // keeps the order of the array.
    m.PlaceAfter(i == 0 ? static_cast<ui::Control&>(mnuAusfSep1) : mnuBrdr[i - 1]);
  }
  const char* installations[4] = {"mnuKanal", "mnuFreiZu", "mnuFreiAb", "mnuGanzFr"};
  for (int i = 0; i < 4; ++i) mnuEinbau.Add(i, {.container = &mnuEinbauM, .caption = installations[i]});
  // Entry 0 is a hidden placeholder that gives the control array its first element. Form_Load
  // loads the real entries after it, from UBound() + 1.
  mnuHyList.Add(0, {.container = &mnuHygiene, .caption = "mnuHyList", .visible = false});
  mnuPriAnge.SetShortcut("Ctrl+P");
  mnuQuit.SetShortcut("Ctrl+Q");
  mnuPossa.SetShortcut("F5");
  mnuRelPg.SetShortcut("F7");
  mnuGrMe.SetShortcut("F8");
  mnuDelIn.SetShortcut("F9");
  mnuSort.SetShortcut("Ctrl+S");
  mnuOptions.SetShortcut("Ctrl+O");
  mnuCSVExport.SetShortcut("Ctrl+E");

  // The input column: row captions, fields, units and results.
  for (int r = 0; r < 22; ++r)
    lbltext1.Add(r, {.left = kCaptionLeft, .top = RowTop(r), .width = kCaptionWidth, .height = 255,
                     .caption = kRowCaptions[r]});
  cmbTyp.Move(kFieldLeft, RowTop(0) - 30, kListWidth, 315);
  cmbDick.Move(kFieldLeft, RowTop(1) - 30, kListWidth, 315);
  for (ui::ComboBox* c : {&cmbTyp, &cmbDick}) {
    c->SetStyle(ui::vbComboDropdownList);
    // The tab order runs down the input column: the lists take 0 and 1, the text fields 2 to 21,
    // and the calculate and reset buttons 22 and 23.
    c->SetTabIndex(c == &cmbTyp ? 0 : 1);
  }
  cmbTyp.AddItem("lblQLM");
  cmbTyp.AddItem("lblQN");
  for (const char* k : {"txt100", "txt200", "txt100200"}) cmbDick.AddItem(k);
  for (int i = 0; i < 20; ++i) {
    const double top = RowTop(i + 2);
    // The last field holds text and needs no unit or result, so it runs across both columns: 720 +
    // 60 + 630 + 60 + 660 = 2130, the same width as the two lists.
    const double width = i == 19 ? kFieldWidth + 60 + kUnitWidth + 60 + kResultWidth : kFieldWidth;
    ui::TextBox& t = Text1.Add(i, {.left = kFieldLeft, .top = top - 30, .width = width, .height = kFieldHeight,
                                   .tabIndex = 2 + i});
    t.SetMaxLength(kFieldChars[i]);
    t.SetAlignment(i == 19 ? ui::vbLeftJustify : ui::vbRightJustify);
    lblEinh.Add(i, {.left = kUnitLeft, .top = top, .width = kUnitWidth, .height = 255, .caption = kUnits[i],
                    .visible = i != 19});
    // Labels 18 and 19 are never needed for a value here but are still created, hidden, because
    // Form_Resize moves elements 0 to 19 without gaps.
    ui::Label& e = lblErg.Add(i, {.left = kResultLeft, .top = top - 30, .width = kResultWidth, .height = 255,
                                  .visible = i < 18});
    e.SetAlignment(ui::vbRightJustify);
  }
  // Elements 20 and 21 stand beside the two lists instead of in the result column. The first
  // shares row 0, which stays put on a resize; the second has to move with row 1.
  lblErg.Add(20, {.left = kSideLeft, .top = RowTop(0), .width = kResultWidth, .height = 255});
  lblErg.Add(21, {.left = kSideLeft, .top = RowTop(1), .width = kResultWidth, .height = 255});
  // Frames drawn as empty boxes behind three groups of fields.
  const int frameFirst[3] = {0, 10, 15}, frameLast[3] = {7, 11, 17};
  for (int f = 0; f < 3; ++f) {
    const double top = Text1[frameFirst[f]].Top() - 30;
    // The frame starts 30 above its first field and ends 15 below its last, or level with it for
    // the third group. For fields 0 to 7 the height is 3030 + 285 - 720 + 45 = 2640.
    const double height = Text1[frameLast[f]].Top() + kFieldHeight - Text1[frameFirst[f]].Top() + (f == 2 ? 30 : 45);
    ui::TextBox& b = txtBrdr.Add(f, {.left = kFieldLeft - 60, .top = top, .width = kFieldWidth + 120,
                                     .height = height});
    // The boxes are only decoration: locked against typing, left out of the tab order and sent to
    // the back so that they do not cover the fields they surround.
    b.SetLocked(true);
    b.SetTabStop(false);
    b.SetMultiLine(true);
    b.ZOrder(ui::vbSendToBack);
  }
  lblWertArt.Move(kSideLeft, RowTop(4), kSideWidth, 720);
  lblWertArt.SetWordWrap(true);
  lblWertArt.SetAlignment(ui::vbCenter);
  cmdToAnf.Move(kSideLeft, RowTop(7), kSideWidth, 2 * kRowPitch - 30);
  cmdToAnf.SetCaption("lblPeglIn");
  cmdToAnf.SetTabStop(false);
  // Graphical, so that the green of an inlet requirement in force shows.
  cmdToAnf.SetStyle(1);
  lblDrkv.Move(kSideLeft, RowTop(11), kSideWidth, 255);
  lblDrkv.SetAlignment(ui::vbCenter);
  Picture2.Add(0, {.left = kFieldLeft - 60 - 225, .top = RowTop(11) + 15, .width = 225, .height = 180});
  Picture2.Add(1, {.left = kFieldLeft - 60 - 270, .top = RowTop(14) + 15, .width = 270, .height = 180});
  for (int i : {0, 1}) {
    Picture2[i].SetBorderStyle(0);
    Picture2[i].SetTabStop(false);
  }

  // Results and positions.
  const double scaleHeight = kDesignHeight - 2 * ui::kBorderTwips - ui::kCaptionTwips - ui::kMenuBarTwips;
  const double tabHeight = scaleHeight - 315;
  // The tops of the buttons count from the top of the tab control. The gap of 195 is the same one
  // Form_Resize passes on as buttonsGap.
  const double buttonsTop = tabHeight - kButtonHeight - 195;
  const double tabWidth = kDesignWidth - 2 * ui::kBorderTwips - kTabLeft;
  SSTab1.Move(kTabLeft, 0, tabWidth, tabHeight);
  SSTab1.SetTabs(2);
  SSTab1.SetTabCaption(0, "lblErg");
  SSTab1.SetTabCaption(1, "lblPos");
  const double pageTop = SSTab1.TabHeight() + 60;
  // Puts a control on a page of the tab control. The container is set before the move because left
  // and top count from the container, not from the window.
  auto onPage = [this](ui::Control& c, int page, double left, double top, double width, double height) {
    c.SetContainer(&SSTab1, page);
    c.Move(left, top, width, height);
  };
  onPage(Picture1, 0, 60, pageTop, tabWidth - 120, 2700);
  // The splitter is 90 high and lies directly between the sketch, which ends at pageTop + 2700,
  // and the result list, which starts at pageTop + 2790.
  onPage(cmdSplit, 0, 60, pageTop + 2700, tabWidth - 120, 90);
  onPage(FGErgebnis, 0, 60, pageTop + 2790, tabWidth - 120, buttonsTop - 15 - (pageTop + 2790));
  onPage(cmdToPos, 0, 60, buttonsTop, 1800, kButtonHeight);
  onPage(cmdPrint, 0, 1920, buttonsTop, 1800, kButtonHeight);
  onPage(cmdTOerg, 0, 3780, buttonsTop, 1800, kButtonHeight);
  onPage(FGPosList, 1, 60, pageTop, tabWidth - 120, buttonsTop - 15 - pageTop);
  onPage(txtDrag, 1, 60, pageTop, 1500, 285);
  onPage(cmdText, 1, 60, buttonsTop, 1800, kButtonHeight);
  onPage(cmddelpos, 1, 1920, buttonsTop, 1800, kButtonHeight);
  onPage(cmdpripos, 1, 3780, buttonsTop, 1800, kButtonHeight);
  txtDrag.SetVisible(false);
  cmdSplit.SetTabStop(false);
  cmdToPos.SetCaption("lbl2Pos");
  cmdPrint.SetCaption("lblPrint");
  cmdTOerg.SetCaption("lblPeglOut");
  cmdText.SetCaption("lblTxt2");
  cmddelpos.SetCaption("lbldelpos");
  cmdpripos.SetCaption("lblpripos");
  // This button and the reset button stand on the window itself and not on a tab page, so they
  // remain in view whichever page is open. The offset of 150 is repeated in Form_Resize.
  cmdCALC.Move(kCaptionLeft, buttonsTop + 150, 1800, kButtonHeight);
  cmdCALC.SetCaption("lblcalc");
  cmdCALC.SetTabIndex(22);
  // As the default button it is pressed by the Enter key, so a calculation can be started straight
  // from an input field.
  cmdCALC.SetDefault(true);
  cmdRst.Move(kCaptionLeft + 1920, buttonsTop + 150, 1800, kButtonHeight);
  cmdRst.SetCaption("lblRst");
  cmdRst.SetTabIndex(23);
  for (ui::FlexGrid* g : {&FGErgebnis, &FGPosList}) {
    // Both rows are fixed: row 0 is the visible heading and row 1 the hidden captions. An empty
    // list therefore has two rows, and data starts at row 2.
    g->SetRows(2);
    g->SetFixedRows(2);
    g->SetSelectionMode(ui::flexSelectionByRow);
  }
  FGErgebnis.SetCols(21);
  FGErgebnis.SetFixedCols(5);
  FGPosList.SetCols(26);
  FGPosList.SetFixedCols(3);
  Picture1.SetAutoRedraw(true);
  Picture1.SetBackColor(0xFFFFFF);

  for (ui::Control* c : Controls())
    if (c->Kind() == ui::ControlKind::Label) static_cast<ui::Label*>(c)->SetBackStyle(0);
  // The loop above made every label transparent; this one is set back to opaque and so has to come
  // after it.
  lblDrkv.SetBackStyle(1);
  // A panel is added only if the bar has none, so that Panels(1), counted from one, exists on the
  // next line.
  if (StatusBar1.PanelCount() == 0) StatusBar1.AddPanel();
  StatusBar1.Panels(1).SetWidth(kDesignWidth);
  Timer1.SetInterval(1000);
  // The timer stays off while the window is being built; Form_Load starts it as its last step.
  Timer1.SetEnabled(false);

  // The two header symbols, drawn by the program.
  Picture2[0].SetPicture(smallicons::Drawn(15, 12, [](gfx::Surface& s) { smallicons::Label(s, "Δp", ""); }));
  Picture2[1].SetPicture(smallicons::Drawn(18, 12, [](gfx::Surface& s) { smallicons::Label(s, "L", "WA"); }));
}

// Connects controls and menus to the methods of this window. The handlers hold a plain pointer to
// the window, so they may run only while it exists. Those of the input boxes and part of the
// position list's are attached by the two helpers called here.
void SNX_DIM::WireEvents() {
  WireInputBoxEvents(*this);
  cmbTyp.Click = [this] { cmbTyp_Click(); };
  cmbTyp.GotFocus = [this] { cmbTyp_GotFocus(); };
  cmbDick.Click = [this] { cmbDick_Click(); };
  cmbDick.GotFocus = [this] { cmbDick_GotFocus(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
  // Control arrays share one handler, which is told the index of the element that was clicked.
  Picture2.Click = [this](int Index) { Picture2_Click(Index); };
  lblDrkv.Click = [this] { lblDrkv_Click(); };
  FGErgebnis.SelChange = [this] { FGErgebnis_SelChange(); };
  // The comparison returns its result through the reference Cmp, so the lambda must take it by
  // reference too; a copy would lose the sort order. KeyCode further down is passed on in the same
  // way.
  FGErgebnis.Compare = [this](int Row1, int Row2, int& Cmp) { FGErgebnis_Compare(Row1, Row2, Cmp); };
  FGPosList.SelChange = [this] { FGPosList_SelChange(); };
  FGPosList.Compare = [this](int Row1, int Row2, int& Cmp) { FGPosList_Compare(Row1, Row2, Cmp); };
  WirePositionListEvents();
  cmdToPos.Click = [this] { cmdToPos_Click(); };
  cmdRst.Click = [this] { cmdRst_Click(); };
  cmdToAnf.Click = [this] { cmdToAnf_Click(); };
  cmdTOerg.Click = [this] { cmdTOerg_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdCALC.Click = [this] { cmdCALC_Click(); };
  cmddelpos.Click = [this] { cmddelpos_Click(); };
  cmdpripos.Click = [this] { cmdpripos_Click(); };
  FGErgebnis.MouseDown = [this](int Button, int Shift, double X, double Y) { FGErgebnis_MouseDown(Button, Shift, X, Y); };
  FGErgebnis.KeyDown = [this](int& KeyCode, int Shift) { FGErgebnis_KeyDown(KeyCode, Shift); };
  FGErgebnis.GotFocus = [this] { FGErgebnis_GotFocus(); };
  FGErgebnis.LostFocus = [this] { FGErgebnis_LostFocus(); };

  mnuBrdr.Click = [this](int Index) { mnuBrdr_Click(Index); };
  mnuEinbau.Click = [this](int Index) { mnuEinbau_Click(Index); };
  mnuHyList.Click = [this](int Index) { mnuHyList_Click(Index); };
  mnuTeilE.Click = [this] { mnuTeilE_Click(); };
  mnuTeilB.Click = [this] { mnuTeilB_Click(); };
  mnuTeilH.Click = [this] { mnuTeilH_Click(); };
  mnuLochBl.Click = [this] { mnuLochBl_Click(); };
  mnuUkappen.Click = [this] { mnuUkappen_Click(); };
  mnuGegRahm.Click = [this] { mnuGegRahm_Click(); };
  mnuPriAnge.Click = [this] { mnuPriAnge_Click(); };
  mnuQuit.Click = [this] { mnuQuit_Click(); };
  mnuPossa.Click = [this] { mnuPossa_Click(); };
  mnuRelPg.Click = [this] { mnuRelPg_Click(); };
  mnuGrMe.Click = [this] { mnuGrMe_Click(); };
  mnuDelIn.Click = [this] { mnuDelIn_Click(); };
  mnuQN.Click = [this] { mnuQN_Click(); };
  mnuVerW.Click = [this] { mnuVerW_Click(); };
  mnuSort.Click = [this] { mnuSort_Click(); };
  mnuOptions.Click = [this] { mnuOptions_Click(); };
  mnuCSVExport.Click = [this] { mnuCSVExport_Click(); };
  mnuVTMT.Click = [this] { mnuVTMT_Click(); };
  mnuwww.Click = [this] { mnuwww_Click(); };
  mnuOnlDocs.Click = [this] { mnuOnlDocs_Click(); };
  mnuInhalt.Click = [this] { mnuInhalt_Click(); };
  mnuIndex.Click = [this] { mnuIndex_Click(); };
  mnuAbout.Click = [this] { mnuAbout_Click(); };
}

// ---- Load ---------------------------------------------------------------------

void SNX_DIM::SetupHeaderPictures(ui::FlexGrid& grid, int deltaPColumn, int lwaColumn) {
  grid.SetRow(0);
  const int columns[2] = {deltaPColumn, lwaColumn};
  for (int n = 0; n < 2; ++n) {
    const int c = columns[n];
    // The heading is replaced by twice as many spaces, so that no text shows behind the picture: a
    // heading of two characters becomes four spaces. The words are lost from row 0, so row 1 must
    // have been filled from it before.
    grid.SetTextMatrix(0, c, vb::Space(2 * vb::Len(grid.TextMatrix(0, c))));
    // Straight at the cell: moving Col there would run the grid's row
    // selection, which puts the current cell back to column 0.
    grid.SetCellPictureAt(0, c, Picture2[n].Picture(), ui::flexAlignCenterCenter);
  }
}

// Prepares the window in a fixed order: headings, translation, prices in the headings, menus,
// start values, project, and only then the display. Several steps read what an earlier one has
// written.
void SNX_DIM::Form_Load() {
  SetIcon(smallicons::ProgramIconBeside());
  FGErgebnis.SetFormatString(kResultFormat);
  FGPosList.SetFormatString(kPositionFormat);
  TranslateFormMenu(hWnd());
  TranslateForm(*this);
  // The offer list is a program of its own: without it its entry is greyed
  // (after the translation, which sets the menu items anew).
  mnuPriAnge.SetEnabled(!os::ProgramFileOnDisk(os::AppPath() + "/SNXLIST").empty());

  const std::string unit = PriceUnit();
  const std::string priceHead = FGErgebnis.TextMatrix(0, 20);
  // A refused list names no currency above the result prices: their cells
  // say why they hold no amount. The stored positions keep theirs.
  FGErgebnis.SetTextMatrix(0, 20, ResultPriceHead(priceHead, unit));
  // The captions go to row 1 before the pictures are set, since SetupHeaderPictures blanks two
  // cells of row 0.
  for (int c = 0; c < FGErgebnis.Cols(); ++c) FGErgebnis.SetTextMatrix(1, c, FGErgebnis.TextMatrix(0, c));
  SetupHeaderPictures(FGErgebnis, 8, 9);

  // This heading comes from the result list's text, read before the refusal wording could replace
  // it, so the positions show the currency even when the price list is refused.
  FGPosList.SetTextMatrix(0, 22, vb::Replace(priceHead, "%s", unit));
  FGPosList.SetTextMatrix(0, 23, vb::Replace(FGPosList.TextMatrix(0, 23), "%s", unit));
  for (int c = 0; c < FGPosList.Cols(); ++c) FGPosList.SetTextMatrix(1, c, FGPosList.TextMatrix(0, c));
  // The hidden caption row names the columns in the export: the quantity
  // and the number of baffles share "Anz." in the visible row.
  FGPosList.SetTextMatrix(1, 5, LngText("csvKA"));
  // Zero width hides the last two columns from the user while their cells can still be read and
  // written.
  FGPosList.SetColWidth(24, 0);
  FGPosList.SetColWidth(25, 0);
  SetupHeaderPictures(FGPosList, 10, 11);
  LeereGrid(FGPosList);

  // Mid counts from one, so field i starts at character 2 * i + 1. Field 9 reads characters 19 and
  // 20, dP, and looks up the key dPtlt.
  for (int i = 0; i < 20; ++i) Text1[i].SetToolTipText(LngText(vb::Mid(kFieldTipCodes, 2 * i + 1, 2) + "tlt"));

  std::string prefixes = LngText("txtHyFiles");
  int next = mnuHyList.UBound() + 1;
  while (!prefixes.empty()) {
    // SplitFirst takes the leading part off the list, which is what brings the loop to its end. An
    // empty part, as left by two separators in a row, is skipped.
    const std::string prefix = SplitFirst(prefixes, "\\");
    if (prefix.empty()) continue;
    const std::string file = FindCatalogFile(prefix);
    // Without a match the search pattern comes back, which names no file.
    if (file.empty() || vb::InStr(file, "*") > 0) continue;
    // The index advances only once a file has been found, so prefixes without one leave no gap in
    // the control array.
    ui::Menu& item = mnuHyList.Load(next++);
    item.SetCaption(vb::Replace(prefix, "_", " "));
    item.SetTag(file);
    item.SetVisible(true);
  }
  const std::string hygiene = HygieneFile();
  // The hygiene file gets the same test as the catalogues: an empty name or one still holding an
  // asterisk adds no entry.
  if (!hygiene.empty() && vb::InStr(hygiene, "*") == 0) {
    ui::Menu& item = mnuHyList.Load(next++);
    item.SetCaption(LngText("mnuQN"));
    item.SetTag(hygiene);
    item.SetVisible(true);
  }
  // The entries are marked visible, but the menu that holds them starts out hidden.
  mnuHygiene.SetVisible(false);

  SetInputDefaults();
  // This flips the current state, so the kind of values shown at the start is the opposite of what
  // CatalogueValues held before the call.
  ToggleValueKind();
  SpaltenWahl();

  ShowProjectAndLoadPositions(*this, FGPosList);
  cmdSplit.SetTag(vb::CStr(cmdSplit.Top()));
  FGErgebnis.SetRedraw(true);
  FGPosList.SetRedraw(true);
  RequirementOff = -1;
  InitSeriesTables();
  // The handlers are called directly, as if the first installation and the first profile had been
  // chosen. The tab handler after them sets which controls are enabled on the open page.
  mnuEinbau_Click(0);
  mnuBrdr_Click(0);
  SSTab1_Click(SSTab1.Tab());
  SetVisible(true);
  Timer1.SetEnabled(true);
}

// Switches between catalogue and measured values, using 0 for false and -1 for true. The colour
// 255 is pure red, marking the measured values; catalogue values are black.
void SNX_DIM::ToggleValueKind() {
  const bool wasCatalogue = CatalogueValues != 0;
  CatalogueValues = wasCatalogue ? 0 : -1;
  if (wasCatalogue) {
    ValueKindText = LngText("txtMessW");
    lblWertArt.SetForeColor(255);
  } else {
    ValueKindText = LngText("txtKataW");
    lblWertArt.SetForeColor(0);
  }
  // The octave columns are renewed first because the labels below copy their text from the grid.
  RefreshOctaveColumns();
  const int row = FGErgebnis.Row();
  for (int b = 0; b < 8; ++b) {
    lblErg[b].SetForeColor(lblWertArt.ForeColor());
    // Band b is column b + 10, so label 0 shows the 63 Hz column. Rows below 2 are headings; with
    // one of those current the label is emptied.
    lblErg[b].SetCaption(row >= 2 ? FGErgebnis.TextMatrix(row, b + 10) : std::string());
  }
  // The text holds a backslash and the letter n as two characters, which become a real line break
  // here.
  lblWertArt.SetCaption(vb::Replace(ValueKindText, "\\n", "\r\n"));
  FGErgebnis_SelChange();
}

// ---- Layout -------------------------------------------------------------------

void SNX_DIM::Form_Resize() {
  // Changing the window's size inside this method can raise the event again. The flag turns such a
  // nested call away, and each way out has to clear it or later resizes would do nothing.
  if (ResizeBusy) return;
  ResizeBusy = true;
  if (WindowState() == ui::vbMinimized) {
    ResizeBusy = false;
    return;
  }
  KeepMinimumWindowSize(*this, kMinWidth, 6285);
  // The status line's text runs the window's whole width, maximised too.
  if (StatusBar1.PanelCount() > 0) StatusBar1.Panels(1).SetWidth(std::max<double>(kDesignWidth, ScaleWidth()));
  // This has to come before the input column is spread, since the row distance is worked out from
  // the new top of the button row.
  LayOutResultsTab(*this, {.status = StatusBar1,
                           .tab = SSTab1,
                           .picture = Picture1,
                           .splitter = cmdSplit,
                           .results = FGErgebnis,
                           .positions = FGPosList,
                           .buttons = {&cmdToPos, &cmdPrint, &cmdpripos, &cmddelpos, &cmdTOerg, &cmdText},
                           .buttonsGap = 195,
                           .positionsGap = 390,
                           .drawPicture = [this] { RefreshSketch(); },
                           .keepResultsRedraw = true});
  // The calculate and reset buttons stand a little lower than the row.
  cmdCALC.SetTop(cmdToPos.Top() + 150);
  cmdRst.SetTop(cmdToPos.Top() + 150);

  // Spreads the missing height over the 21 gaps. With the buttons at 7620 and a span of 6960 it is
  // 7620 - 240 - 6960 = 420, so each gap grows by 20. A smaller window gives a negative step, and
  // a remainder under 21 is left over.
  const double step = static_cast<double>(
      vb::IntDiv(std::trunc(cmdpripos.Top() - 240 - (lbltext1[21].Top() - lbltext1[0].Top())), 21));
  if (step == 0) {
    ResizeBusy = false;
    return;
  }
  // Row i moves by i steps from where it stands now, not from its design position: row 0 stays,
  // and with a step of 20 row 21 moves by 420. The next resize then measures the new span.
  for (int i = 0; i <= 21; ++i) lbltext1[i].SetTop(lbltext1[i].Top() + i * step);
  cmbDick.SetTop(cmbDick.Top() + step);
  lblErg[21].SetTop(lblErg[21].Top() + step);
  cmdToAnf.SetTop(lbltext1[7].Top());
  // Fields, units and results take their tops from the captions just moved, so the caption column
  // has to be finished first. Field i belongs to row i + 2.
  for (int i = 0; i < 20; ++i) {
    const double top = lbltext1[i + 2].Top();
    lblEinh[i].SetTop(top);
    lblErg[i].SetTop(top - 30);
    Text1[i].SetTop(top - 30);
  }
  const int frameFirst[3] = {0, 10, 15}, frameLast[3] = {7, 11, 17};
  for (int f = 0; f < 3; ++f) {
    ui::TextBox& first = Text1[frameFirst[f]];
    ui::TextBox& last = Text1[frameLast[f]];
    txtBrdr[f].SetTop(first.Top() - 30);
    // The same sums as in PlaceControls, now with the moved fields, so that the frames grow with
    // their groups.
    txtBrdr[f].SetHeight(last.Top() + last.Height() - first.Top() + (f == 2 ? 30 : 45));
  }
  Picture2[0].SetTop(lbltext1[11].Top() + 15);
  lblDrkv.SetTop(lbltext1[11].Top());
  Picture2[1].SetTop(lbltext1[14].Top() + 15);
  // Centres the label on the first frame. With heights of 720 and 2640 the halved difference is
  // -960, which puts it 960 below the frame's top.
  lblWertArt.SetTop(txtBrdr[0].Top() - vb::IntDiv(lblWertArt.Height() - txtBrdr[0].Height(), 2));
  ResizeBusy = false;
}

// ---- Tabs and clicks ------------------------------------------------------------

void SNX_DIM::SSTab1_Click(int PreviousTab) {
  (void)PreviousTab;
  // Page 0 holds the results, page 1 the positions. The controls of the page behind are disabled,
  // and the selection handler of the page in front is run to bring the display up to date.
  const bool results = SSTab1.Tab() == 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdSplit, &FGErgebnis, &cmdPrint, &cmdToPos})
    c->SetEnabled(results);
  // Besides the page being open, this button needs at least one row below the two fixed ones.
  cmdTOerg.SetEnabled(results && FGErgebnis.Rows() > FGErgebnis.FixedRows());
  FGPosList.SetEnabled(!results);
  // The position list is not redrawn while its page is hidden.
  FGPosList.SetRedraw(!results);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cmddelpos, &cmdpripos, &cmdText})
    c->SetEnabled(!results);
  if (results)
    FGErgebnis_SelChange();
  else
    FGPosList_SelChange();
}

void SNX_DIM::Picture2_Click(int Index) {
  // Only the first symbol opens the installation menu; a click on the second does nothing.
  if (Index == 0) PopupMenu(mnuEinbauM);
}

void SNX_DIM::lblDrkv_Click() { PopupMenu(mnuEinbauM); }

// ---- Unload -------------------------------------------------------------------

void SNX_DIM::Form_Unload(int& Cancel) {
  (void)Cancel;
  // Each dialog is unloaded only if it is loaded at this moment. The lookup yields null otherwise,
  // so closing the window does not first create a dialog just to unload it.
  if (TOPOSLIS* f = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*f);
  if (frmSort* f = ui::LoadedDefault<frmSort>()) ui::Unload(*f);
  if (frmErgebnis* f = ui::LoadedDefault<frmErgebnis>()) ui::Unload(*f);
  if (frmAbout* f = ui::LoadedDefault<frmAbout>()) ui::Unload(*f);
  if (frmAnforderung* f = ui::LoadedDefault<frmAnforderung>()) ui::Unload(*f);
  if (frmText* f = ui::LoadedDefault<frmText>()) ui::Unload(*f);
  if (frmOptions* f = ui::LoadedDefault<frmOptions>()) ui::Unload(*f);
  // Only the copy the start-up made: a help file whose path merely holds
  // the temporary folder's name is the installed one.
  DeleteHelpTempCopy();
}

}  // namespace snx
