#pragma once
// The main window of the air outlet program: inputs on the left (types,
// room, request), results and the position list on the right.
#include <cstdint>
#include <string>

#include "foundation/PositionListDrag.h"
#include "foundation/RalTypeAhead.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/menu.h"
#include "platform/timers.h"

// The price cell of a result row the price list has no price for.
std::string NoPriceText();
// Whether a result row's price cell holds a price.
bool RowHasPrice(const std::string& priceCell);

class ARX : public ui::Form {
 public:
  ARX();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;

  // Keypad plus on a grid returns to the request inputs.
  void FGErgebnis_KeyDown(int& KeyCode, int Shift);
  void FGPosList_KeyDown(int& KeyCode, int Shift);

  // Outlet input boxes.
  void Text1_Change(int Index);
  void Text1_GotFocus(int Index);
  void Text1_KeyDown(int Index, int& KeyCode, int Shift);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text1_LostFocus(int Index);
  void Text1_Validate(int Index, bool& Cancel);

  // Room input boxes.
  double RaumEingabeMin(int i);
  double RaumEingabeMax(int i);
  void Text2_Change(int Index);
  void Text2_GotFocus(int Index);
  void Text2_KeyDown(int Index, int& KeyCode, int Shift);
  void Text2_KeyPress(int Index, int& KeyAscii);
  void Text2_LostFocus(int Index);
  void Text2_Validate(int Index, bool& Cancel);
  void txtCeilHeight_GotFocus();
  void txtCeilHeight_LostFocus();

  // Front, box and blade colours.
  void cboSoFarb_Click();
  void cboSoFarb_GotFocus();
  void cboSoFarb_LostFocus();
  void cboKasFarb_Click();
  void imgCmbRAL_Change();
  void imgCmbRAL_Click();
  void imgCmbRAL_GotFocus();
  void imgCmbRAL_LostFocus();
  void imgCmbRAL_KeyPress(int& KeyAscii);
  void imgcmbKastRal_Change();
  void imgcmbKastRal_Click();
  void imgcmbKastRal_GotFocus();
  void imgcmbKastRal_LostFocus();
  void imgcmbKastRal_KeyPress(int& KeyAscii);
  void optBlack_Click();
  void optWhite_Click();
  // One tick of the window's timer for the front option's tool tip.
  void TipTick();
  // Life of the tool tip box in timer ticks.
  std::int32_t TipTicks = -1;

  // Input ranges and states.
  void UpdateInputRanges();
  void CheckColourInputs();
  bool RaumDatenVorhanden();
  bool RaumMasseVorhanden();
  double Raumvolumen();

  // Handlers of other parts of the window that the load runs; they are
  // completed where those parts are built.
  void optXeTypen_Click(int Index);
  void Combo1_Click();
  void SSTab1_Click(int PreviousTab);
  void SSTab2_Click(int PreviousTab);
  void LeereGrid1(ui::FlexGrid& grid);
  void AdjustFGErgebnis();
  void DrawPlan(int column);
  void FillFrontColourCombo();
  // Chooses the first shape and installation, running their handlers also
  // where the choice stands already.
  void ChooseFirstShapeAndInstallation();
  void mnuQUIT_Click();

  // Menus, result sort and help; documents and web links; the splitter.
  void mnuRelPg_Click();
  void mnuDelIn_Click();
  void mnuKatXA_Click();
  void mnuKatXF_Click();
  void mnuKatXB_Click();
  void mnuKatXC_Click();
  void mnuKatXE_Click();
  void mnuKatXK_Click();
  void mnuKatXGQ_Click();
  void mnuHyList_Click(int Index);
  void mnuSort_Click();
  void mnuOptions_Click();
  void mnuCSVExport_Click();
  void mnuVTMT_Click();
  void mnuCONT_Click();
  void mnuINDEX_Click();
  void mnuHFIND_Click();
  void mnuUSEHLP_Click();
  void mnuABOUT_Click();
  void mnuwww_Click();
  void mnuOnlDocs_Click();
  // Opens a document of the KATALOG folder beside the program.
  void ZeigeKatalog(std::string& name);
  void Command4_KeyDown(int& KeyCode, int Shift);
  void Command4_MouseDown(int Button, int Shift, double X, double Y);
  void Command4_MouseMove(int Button, int Shift, double X, double Y);
  void Command4_MouseUp(int Button, int Shift, double X, double Y);

  // Options, resets, tabs, the project file poll and the new calculation.
  void optZu_Click();
  void optAb_Click();
  void Check1_Click();
  void Combo2_Click();
  void chkLipDicht_Click();
  void chk1reihig_Click();
  void chkSymm_Click();
  void chkActivateFilter_Click();
  void cmbStutzen_Click();
  void cmdRstPg1_Click();
  void cmdRstPg2_Click();
  void Command1_Click();
  void cmdText_Click();
  void Timer1_Timer();
  void FGPosList_GotFocus();
  void FGPosList_LostFocus();
  void picKastRAL_GotFocus();
  void picRALfarbe_GotFocus();
  // Empties both input pages for a new request and shows the results page.
  void NeueOptimierung();

  // The calculation: the request, result rows and the lists of candidates.
  void cmdCALC_Click();
  void ErgebnisInsGrid(int NA, int NB);
  void SetValue(long value, ui::ComboBox& combo, bool& found);
  void SetImgValue(long value, ui::ImageCombo& combo, bool& found);
  void Berechne_Stutzen();
  void Berechne_Raum_Stutzen();
  void UpdateStutzenCombo();
  void AdjustText1();
  void ZeileFett();
  void SortResultGrid();

  // Type, variant and size lists.
  void List1_Click();
  void List1_GotFocus();
  void List1_LostFocus();
  void List1_MouseDown(int Button, int Shift, double X, double Y);
  void List2_Click();
  void List2_GotFocus();
  void List2_MouseDown(int Button, int Shift, double X, double Y);
  void List3_LostFocus();
  void List3_MouseDown(int Button, int Shift, double X, double Y);

  // Result grid.
  void FGErgebnis_Compare(int Row1, int Row2, int& Cmp);
  void FGErgebnis_MouseDown(int Button, int Shift, double X, double Y);
  void FGErgebnis_GotFocus();
  void FGErgebnis_LostFocus();
  void FGErgebnis_SelChange();

  // Positions: store, list, load
  void Command3_Click();
  // Printing: the selection sheet and the position list.
  void cmdPrint_Click();
  void cmdpripos_Click();
  void mnuToPos_Click();
  void FGPosList_Compare(int Row1, int Row2, int& Cmp);
  void FGPosList_SelChange();
  void FGPosList_DblClick();
  void FGPosList_KeyPress(int& KeyAscii);
  void FGPosList_MouseMove(int Button, int Shift, double X, double Y);
  void FGPosList_DragOver(ui::Control& Source, double X, double Y, int State);
  void FGPosList_Scroll();
  void FGPosList_DragDrop(ui::Control& Source, double X, double Y);
  void cmddelpos_Click();
  // The project file's change time when a row drag began.
  double DragStartFileTime = 0;
  PositionListDrag PositionDrag();

  // Index of the Text1 box that had the focus last.
  int LetztesEingabeFeld = 6;

  // The request of the listed results (RequestOfResults at the end of the
  // last calculation). A choice that changes it greys the results, and
  // grey results are neither stored nor printed: a position or sheet would
  // mix the calculated row with another selection.
  std::string CalculatedRequest;
  void MarkResultsStale();
  // Greys the results when the request no longer is the calculated one.
  void MarkStaleWhenRequestChanged();
  // True when the results are grey: they do not belong to the window's
  // request any more.
  bool ResultsStale();

  // ---- Menus.
  ui::Menu mnuFILE{this, "mnuFILE", {.caption = "mnuFILE"}};
  ui::Menu mnuQUIT{this, "mnuQUIT", {.container = &mnuFILE, .caption = "mnuQUIT"}};
  ui::Menu mnuBear{this, "mnuBear", {.caption = "mnuBear"}};
  ui::Menu mnuToPos{this, "mnuToPos", {.container = &mnuBear, .caption = "mnuPossa"}};
  ui::Menu mnuRelPg{this, "mnuRelPg", {.container = &mnuBear, .caption = "mnuRelPg"}};
  ui::Menu mnuDelIn{this, "mnuDelIn", {.container = &mnuBear, .caption = "mnuDelIn"}};
  ui::Menu mnuExtra{this, "mnuExtra", {.caption = "mnuExtra"}};
  ui::Menu mnuKat{this, "mnuKat", {.container = &mnuExtra, .caption = "mnuKat"}};
  ui::Menu mnuKatXA{this, "mnuKatXA", {.container = &mnuKat, .caption = "mnuXA"}};
  ui::Menu mnuKatXF{this, "mnuKatXF", {.container = &mnuKat, .caption = "mnuXF"}};
  ui::Menu mnuKatXB{this, "mnuKatXB", {.container = &mnuKat, .caption = "mnuXB"}};
  ui::Menu mnuKatXC{this, "mnuKatXC", {.container = &mnuKat, .caption = "mnuXC"}};
  ui::Menu mnuKatXE{this, "mnuKatXE", {.container = &mnuKat, .caption = "mnuXE"}};
  ui::Menu mnuKatSep{this, "mnuKatSep", {.container = &mnuKat, .caption = "-"}};
  ui::Menu mnuKatXK{this, "mnuKatXK", {.container = &mnuKat, .caption = "mnuXK", .visible = false}};
  ui::Menu mnuKatXGQ{this, "mnuKatXGQ", {.container = &mnuKat, .caption = "mnuXGQ"}};
  ui::Menu mnuHygiene{this, "mnuHygiene", {.container = &mnuExtra, .caption = "mnuHygiene"}};
  ui::ControlArray<ui::Menu> mnuHyList{this, "mnuHyList"};
  ui::Menu mnuExtraSep{this, "mnuExtraSep", {.container = &mnuExtra, .caption = "-"}};
  ui::Menu mnuSort{this, "mnuSort", {.container = &mnuExtra, .caption = "mnuSort"}};
  ui::Menu mnuOptions{this, "mnuOptions", {.container = &mnuExtra, .caption = "mnuOptions"}};
  ui::Menu mnuCSVExport{this, "mnuCSVExport", {.container = &mnuExtra, .caption = "mnuCSVExport"}};
  ui::Menu mnuHELP{this, "mnuHELP", {.caption = "mnuHELP"}};
  ui::Menu mnuVTMT{this, "mnuVTMT", {.container = &mnuHELP, .caption = "mnuVTMT"}};
  ui::Menu mnuHelpSep1{this, "mnuHelpSep1", {.container = &mnuHELP, .caption = "-"}};
  ui::Menu mnuwww{this, "mnuwww", {.container = &mnuHELP, .caption = "mnuwww"}};
  ui::Menu mnuOnlDocs{this, "mnuOnlDocs", {.container = &mnuHELP, .caption = "mnuOnlDocs"}};
  ui::Menu mnuHelpSep2{this, "mnuHelpSep2", {.container = &mnuHELP, .caption = "-"}};
  ui::Menu mnuCONT{this, "mnuCONT", {.container = &mnuHELP, .caption = "mnuCONT"}};
  ui::Menu mnuINDEX{this, "mnuINDEX", {.container = &mnuHELP, .caption = "mnuINDEX"}};
  ui::Menu mnuHFIND{this, "mnuHFIND", {.container = &mnuHELP, .caption = "mnuHFIND", .visible = false}};
  ui::Menu mnuUSEHLP{this, "mnuUSEHLP", {.container = &mnuHELP, .caption = "mnuUSEHLP"}};
  ui::Menu mnuABOUT{this, "mnuABOUT", {.container = &mnuHELP, .caption = "mnuABOUT"}};

  // ---- Input tabs.
  ui::SSTab SSTab2{this, "SSTab2", {.left = 60, .top = 60, .width = 5400, .height = 7650}};

  // Tab 0: types, variants, sizes, colours and necks.
  ui::Frame fraXeTypen{this, "fraXeTypen",
                       {.container = &SSTab2, .page = 0, .left = 120, .top = 420, .width = 5160, .height = 660,
                        .caption = "lblXeTypen"}};
  ui::ControlArray<ui::OptionButton> optXeTypen{this, "optXeTypen"};
  ui::ListBox List1{this, "List1", {.container = &SSTab2, .page = 0, .left = 120, .top = 1140, .width = 1500, .height = 2400, .toolTipText = "tltList1"}};
  ui::ListBox List2{this, "List2", {.container = &SSTab2, .page = 0, .left = 1680, .top = 1140, .width = 1500, .height = 2400, .toolTipText = "tltList2"}};
  ui::ListBox List3{this, "List3", {.container = &SSTab2, .page = 0, .left = 3240, .top = 1140, .width = 2040, .height = 2400, .toolTipText = "tltList3"}};
  ui::Frame Frame1{this, "Frame1", {.container = &SSTab2, .page = 0, .left = 120, .top = 3600, .width = 1980, .height = 600, .caption = "lblRichtung"}};
  ui::OptionButton optZu{this, "optZu", {.container = &Frame1, .left = 90, .top = 240, .width = 900, .height = 255, .caption = "lblZu"}};
  ui::OptionButton optAb{this, "optAb", {.container = &Frame1, .left = 1000, .top = 240, .width = 900, .height = 255, .caption = "lblAb"}};
  // The damper check box sits beside its frame: the frame is disabled while it is clear.
  ui::CheckBox Check1{this, "Check1", {.container = &SSTab2, .page = 0, .left = 2160, .top = 3840, .width = 660, .height = 255, .caption = "lblDroKla"}};
  ui::Frame Frame2{this, "Frame2", {.container = &SSTab2, .page = 0, .left = 2880, .top = 3600, .width = 2400, .height = 600, .caption = "lblDrossel"}};
  ui::OptionButton rdoOpen{this, "rdoOpen", {.container = &Frame2, .left = 90, .top = 240, .width = 780, .height = 255, .caption = "lblOpen"}};
  ui::OptionButton rdoClose{this, "rdoClose", {.container = &Frame2, .left = 900, .top = 240, .width = 1380, .height = 255, .caption = "lblClose"}};
  ui::Label lblUseage{this, "lblUseage", {.container = &SSTab2, .page = 0, .left = 120, .top = 4350, .width = 1200, .height = 255, .caption = "lblUseage"}};
  ui::ComboBox Combo1{this, "Combo1", {.container = &SSTab2, .page = 0, .left = 1380, .top = 4320, .width = 1500, .height = 315, .toolTipText = "tltCombo1"}};
  ui::ComboBox Combo2{this, "Combo2", {.container = &SSTab2, .page = 0, .left = 2940, .top = 4320, .width = 1380, .height = 315, .toolTipText = "tltCombo2"}};
  ui::CheckBox chkraster{this, "chkraster", {.container = &SSTab2, .page = 0, .left = 4380, .top = 4350, .width = 900, .height = 255, .caption = "lblfordist"}};
  ui::Label lblCeilmm{this, "lblCeilmm", {.container = &SSTab2, .page = 0, .left = 120, .top = 4770, .width = 1260, .height = 255, .caption = "lblCeilmm"}};
  ui::TextBox txtCeilHeight{this, "txtCeilHeight", {.container = &SSTab2, .page = 0, .left = 1380, .top = 4740, .width = 600, .height = 285, .toolTipText = "tltCeilHeight"}};
  ui::Label lblAbhang{this, "lblAbhang", {.container = &SSTab2, .page = 0, .left = 2100, .top = 4770, .width = 3180, .height = 255, .caption = "lblAbhang"}};
  ui::ComboBox cboSoFarb{this, "cboSoFarb", {.container = &SSTab2, .page = 0, .left = 120, .top = 5160, .width = 2460, .height = 315, .toolTipText = "tltSoFarb"}};
  ui::ImageCombo imgCmbRAL{this, "imgCmbRAL", {.container = &SSTab2, .page = 0, .left = 2640, .top = 5160, .width = 2040, .height = 330}};
  ui::PictureBox picRALfarbe{this, "picRALfarbe", {.container = &SSTab2, .page = 0, .left = 4740, .top = 5160, .width = 540, .height = 330}};
  ui::ComboBox cboKasFarb{this, "cboKasFarb", {.container = &SSTab2, .page = 0, .left = 120, .top = 5580, .width = 2460, .height = 315, .toolTipText = "tltKasFarb"}};
  ui::ImageCombo imgcmbKastRal{this, "imgcmbKastRal", {.container = &SSTab2, .page = 0, .left = 2640, .top = 5580, .width = 2040, .height = 330}};
  ui::PictureBox picKastRAL{this, "picKastRAL", {.container = &SSTab2, .page = 0, .left = 4740, .top = 5580, .width = 540, .height = 330}};
  ui::Frame Frame3{this, "Frame3", {.container = &SSTab2, .page = 0, .left = 120, .top = 6000, .width = 2520, .height = 600, .caption = "lblLamellen"}};
  ui::OptionButton optBlack{this, "optBlack", {.container = &Frame3, .left = 120, .top = 240, .width = 1100, .height = 255, .caption = "lblSchwarz"}};
  ui::OptionButton optWhite{this, "optWhite", {.container = &Frame3, .left = 1300, .top = 240, .width = 1100, .height = 255, .caption = "lblWeiss"}};
  ui::CheckBox chkLipDicht{this, "chkLipDicht", {.container = &SSTab2, .page = 0, .left = 2760, .top = 6180, .width = 2520, .height = 255, .caption = "chkLipDicht"}};
  ui::Label lblStdLam{this, "lblStdLam", {.container = &SSTab2, .page = 0, .left = 120, .top = 6720, .width = 1200, .height = 255, .caption = "lblStutzen"}};
  ui::ComboBox cmbStutzen{this, "cmbStutzen", {.container = &SSTab2, .page = 0, .left = 1380, .top = 6690, .width = 1740, .height = 315, .toolTipText = "tltStutzen"}};
  ui::ComboBox cmbStutzenDN{this, "cmbStutzenDN", {.container = &SSTab2, .page = 0, .left = 3180, .top = 6690, .width = 900, .height = 315, .toolTipText = "tltStutzenDN"}};
  ui::PictureBox Picture2{this, "Picture2", {.container = &SSTab2, .page = 0, .left = 4140, .top = 6660, .width = 1140, .height = 840}};
  ui::CommandButton cmdRstPg1{this, "cmdRstPg1", {.container = &SSTab2, .page = 0, .left = 120, .top = 7140, .width = 1800, .height = 375, .caption = "lblRst"}};
  ui::TextBox txtTLT{this, "txtTLT", {.container = &SSTab2, .page = 0, .left = 120, .top = 4800, .width = 4000, .height = 300, .visible = false}};

  // Tab 1: the room.
  ui::ControlArray<ui::Label> Label3{this, "Label3"};
  ui::ControlArray<ui::TextBox> Text2{this, "Text2"};
  ui::Label lblNumL{this, "lblNumL", {.container = &SSTab2, .page = 1, .left = 120, .top = 2190, .width = 2520, .height = 255, .caption = "lblNumL"}};
  ui::Label lblNumW{this, "lblNumW", {.container = &SSTab2, .page = 1, .left = 120, .top = 2610, .width = 2520, .height = 255, .caption = "lblNumW"}};
  ui::Label lblRaumName{this, "lblRaumName", {.container = &SSTab2, .page = 1, .left = 120, .top = 4710, .width = 2520, .height = 255, .caption = "lblRaumName"}};
  ui::TextBox txtRaumName{this, "txtRaumName", {.container = &SSTab2, .page = 1, .left = 2760, .top = 4680, .width = 2520, .height = 285, .toolTipText = "tltRaumName"}};
  ui::ComboBox Combo3{this, "Combo3", {.container = &SSTab2, .page = 1, .left = 2760, .top = 5100, .width = 2520, .height = 315, .toolTipText = "tltCombo3"}};
  ui::Label lblCombo3{this, "lblCombo3", {.container = &SSTab2, .page = 1, .left = 120, .top = 5130, .width = 2520, .height = 255, .caption = "lblRaumListe"}};
  ui::CheckBox chkSymm{this, "chkSymm", {.container = &SSTab2, .page = 1, .left = 120, .top = 5580, .width = 5160, .height = 255, .caption = "lblSymm"}};
  ui::CheckBox chkActivateFilter{this, "chkActivateFilter", {.container = &SSTab2, .page = 1, .left = 120, .top = 5940, .width = 5160, .height = 255, .caption = "chkActFlt"}};
  ui::CommandButton cmdRstPg2{this, "cmdRstPg2", {.container = &SSTab2, .page = 1, .left = 120, .top = 7140, .width = 1800, .height = 375, .caption = "lblRst"}};

  // Tab 2: the request.
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::ControlArray<ui::Label> Label2{this, "Label2"};
  ui::CheckBox chk1reihig{this, "chk1reihig", {.container = &SSTab2, .page = 2, .left = 120, .top = 6780, .width = 5160, .height = 255, .caption = "lbl1reihig"}};
  ui::CommandButton cmdCALC{this, "cmdCALC", {.container = &SSTab2, .page = 2, .left = 120, .top = 7140, .width = 1800, .height = 375, .caption = "lblCalc"}};
  ui::CommandButton Command1{this, "Command1", {.container = &SSTab2, .page = 2, .left = 2040, .top = 7140, .width = 1800, .height = 375, .caption = "lbldelI"}};

  // ---- Output tabs. The buttons at their feet fit the tab at the window's
  // minimum width.
  ui::SSTab SSTab1{this, "SSTab1", {.left = 5520, .top = 60, .width = 6450, .height = 7650}};
  ui::PictureBox Picture1{this, "Picture1", {.container = &SSTab1, .page = 0, .left = 60, .top = 420, .width = 6330, .height = 2700}};
  ui::CommandButton Command4{this, "Command4", {.container = &SSTab1, .page = 0, .left = 60, .top = 3120, .width = 6330, .height = 90}};
  ui::FlexGrid FGErgebnis{this, "FGErgebnis", {.container = &SSTab1, .page = 0, .left = 60, .top = 3210, .width = 6330, .height = 3800}};
  ui::CommandButton Command3{this, "Command3", {.container = &SSTab1, .page = 0, .left = 60, .top = 7050, .width = 1350, .height = 375, .caption = "lblToPos"}};
  ui::CommandButton cmdPrint{this, "cmdPrint", {.container = &SSTab1, .page = 0, .left = 1440, .top = 7050, .width = 1125, .height = 375, .caption = "lblPrint"}};
  ui::FlexGrid FGPosList{this, "FGPosList", {.container = &SSTab1, .page = 1, .left = 60, .top = 420, .width = 6330, .height = 6540}};
  ui::CommandButton cmddelpos{this, "cmddelpos", {.container = &SSTab1, .page = 1, .left = 60, .top = 7050, .width = 1350, .height = 375, .caption = "lblDelPos"}};
  ui::CommandButton cmdpripos{this, "cmdpripos", {.container = &SSTab1, .page = 1, .left = 1440, .top = 7050, .width = 1125, .height = 375, .caption = "lblPrintPos"}};
  ui::CommandButton cmdText{this, "cmdText", {.container = &SSTab1, .page = 1, .left = 2610, .top = 7050, .width = 1080, .height = 375, .caption = "lblTxt2"}};
  ui::TextBox txtDrag{this, "txtDrag", {.container = &SSTab1, .page = 1, .left = 60, .top = 420, .width = 1500, .height = 285, .visible = false}};

  ui::StatusBar StatusBar1{this, "StatusBar1", {.height = 315}};
  ui::ImageList imgListRAL{this, "imgListRAL"};
  ui::ImageList imgLstXeTyp{this, "imgLstXeTyp"};
  ui::Timer Timer1{this, "Timer1"};

 private:
  // Lower and upper limit of outlet field i as the focus and the range
  // check use them (fields 3 and 4 limited by the room).
  void FieldLimits(int i, double& lower, double& upper);
  // Header icons n = 0 to 4 of BLIND into row 0 of the columns; the
  // caption gives way to blanks, twice its length (less one where marked).
  void SetupIconColumns(ui::FlexGrid& grid, const int (&columns)[5], const bool (&minusOne)[5]);
  void StartCalcWithoutRoom();
  void StartCalcWithRoom();
  void CalcWithRoom();
  int CheckVariantsSizes();
  void CalcWithoutRoom();
  void FillTypeList();
  void FillVariantList();
  void FillSizeList();
  void AdjustText2();
  void SetTabOrder();
  void RefreshRowPrice();
  void RoomTempDiff();
  void WireRoomInputs();
  void WireColours();
  void WireOptions();
  void WireTabs();
  void RalClick(ui::ImageCombo& combo, ui::PictureBox& swatch, std::int32_t& field);
  // What the keyboard search of each RAL combo keeps between key presses.
  RalTypeAheadState frontSearch_, boxSearch_;
  bool resizing_ = false;
  // While the window is loaded, each step that would draw the plan (the
  // type chosen, the grid emptied, the first size) only notes which plan it
  // asks for; the load draws the last one asked for once, at its end.
  bool planDeferred_ = false;
  bool planAsked_ = false;
  int planColumn_ = 0;
  // Opens the web address that the language file holds under the key.
  void OpenWebLink(std::string& key);
  void WireMenus();
  void WireSplitter();
  // True while a drag step of the splitter is laid out.
  bool splitterBusy_ = false;
};
