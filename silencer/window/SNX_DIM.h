#pragma once
// The main window of the silencer program: a column of inputs on the
// left, the results (sketch and result grid) and the position list on the
// tabs at the right, the status bar and the menu bar.
#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/menu.h"
#include "platform/timers.h"
#include "silencer/engine/MainWindow.h"

namespace snx {

// The bounds of the size search as the inputs give them (the fields of a
// candidate size that the request fills).
struct SearchBounds {
  std::int32_t Lm = 0, Hm = 0, Bm = 0, KD = 0, Sp = 0, KA = 0;
  double Vol = 0, dP = 0, Velocity = 0, FaceVelocity = 0, Lw = 0;
  std::array<double, 8> Loss{};
};

class SNX_DIM : public ui::Form, public SilencerMainWindow {
 public:
  SNX_DIM();

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;

  // ---- What the engine reaches through SilencerMainWindow.
  std::string FieldText(int index) override { return Text1[index].Text(); }
  void ErgebnisInsGrid() override;
  void LeereGrid() override { LeereGrid(FGErgebnis); }
  void SpaltenWahl() override;
  void ZeileFett() override;
  void NeueOptimierung() override;

  // ---- Inputs.
  void SetInputDefaults();
  void SetInputLimits();
  void ReadInputs(std::int16_t& ok);
  void cmbTyp_Click();
  void cmbTyp_GotFocus();
  void cmbDick_Click();
  void cmbDick_GotFocus();
  std::array<double, 20> FieldMinimum{};
  std::array<double, 20> FieldMaximum{};
  SearchBounds SearchLowerLimit, SearchUpperLimit;

  // ---- Typing, checking and the project file poll.
  void Text1_Change(int Index);
  // Greys the result rows: they no longer belong to the request, and grey
  // rows are neither stored nor printed.
  void MarkResultsStale();
  void Text1_GotFocus(int Index);
  void Text1_KeyDown(int Index, int& KeyCode, int Shift);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text1_LostFocus(int Index);
  void Text1_Validate(int Index, bool& Cancel);
  void Timer1_Timer();

  // ---- Set-up, tabs and the value kind.
  void ToggleValueKind();
  void SSTab1_Click(int PreviousTab);
  void Picture2_Click(int Index);
  void lblDrkv_Click();
  // True while octave losses show as catalogue values (at most 50 dB).
  std::int16_t CatalogueValues = 0;

  // ---- Result grid.
  // Why no size fits: flag i stands for the key "ErrCalc" and i.
  std::array<std::int16_t, 7> SilencerCalcErrors{};
  void LeereGrid(ui::FlexGrid& grid);
  void RefreshOctaveColumns();
  void RepriceResultRows();
  void SortResultGrid();
  // The pressure drop the result rows are held to: the typed limit, else
  // the setting's (up to 100 Pa); 0: none. A row's drop over it is red.
  double PressureDropLimit() const;
  void FGErgebnis_Compare(int Row1, int Row2, int& Cmp);
  void FGErgebnis_SelChange();
  void FGPosList_SelChange();
  void FGPosList_Compare(int Row1, int Row2, int& Cmp);
  // The sketch of the chosen size on Picture1.
  void RefreshSketch();

  // ---- Sketch and data sheet (SNX_Sketch.cpp, SNX_Print.cpp).
  // Redraws the sketch on Picture1's surface or on the printer.
  void RefreshSketch(gfx::Surface& target);
  // One pass of the sketch in the target's fore colour.
  void DrawSketch(gfx::Surface& target);
  // Prints the data sheet of the selected result row.
  void cmdPrint_Click();

  // ---- Calculation, result row details and deleting a position.
  void cmdCALC_Click();
  void cmddelpos_Click();
  void FGErgebnis_MouseDown(int Button, int Shift, double X, double Y);
  void FGErgebnis_KeyDown(int& KeyCode, int Shift);
  void FGErgebnis_GotFocus();
  void FGErgebnis_LostFocus();
  // The cells of columns 2, 3, 5, 6 and 7 of the chosen row.
  struct RowKey {
    std::string KD, KA, Bm, Hm, Lm;
  } SelectedRowKey;
  // A value the search fills in is the program's own and shows as such;
  // emptying a field is no value.
  void SetFieldText(int index, const std::string& text) override {
    if (text.empty())
      Text1[index].SetText(text);
    else
      FillInField(index, text);
  }
  // Puts a value of the program's own into an input field, marked (blue
  // and italic, "vom Programm eingesetzt" in the status line) until the
  // person changes it.
  void FillInField(int index, const std::string& text);
  bool FilledInByProgram(int index) const { return filledIn_.at(static_cast<size_t>(index)); }
  void FocusField(int index) override;
  std::string ThicknessText() override { return cmbDick.Text(); }
  int ThicknessIndex() override { return cmbDick.ListIndex(); }
  bool ResultRedraw() override { return FGErgebnis.Redraw(); }
  void SetResultRedraw(bool on) override { FGErgebnis.SetRedraw(on); }

  // ---- Search against an inlet requirement (SNX_ReqSearch.cpp).
  void RequirementSearch();
  std::int32_t GapForTargetLevel();
  double OutletLevel(const std::array<double, 8>& losses);

  // ---- Splitter bar and position text (SNX_Buttons.cpp).
  void WireButtonEvents();
  void cmdSplit_KeyDown(int& KeyCode, int Shift);
  void cmdSplit_MouseDown(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseMove(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseUp(int Button, int Shift, double X, double Y);
  void cmdText_Click();
  int splitMoveDepth_ = 0;

  // ---- Buttons and dialogs.
  void cmdToPos_Click();
  void cmdRst_Click();
  void cmdToAnf_Click();
  void cmdTOerg_Click();

  // ---- The printed position list (SNX_PrintList.cpp).
  void cmdpripos_Click();

  // ---- Menus.
  void mnuBrdr_Click(int Index);
  void mnuTeilE_Click();
  void mnuTeilB_Click();
  void mnuTeilH_Click();
  void mnuEinbau_Click(int Index);
  void mnuLochBl_Click();
  void mnuUkappen_Click();
  void mnuGegRahm_Click();
  void mnuPriAnge_Click();
  void mnuQuit_Click();
  void mnuPossa_Click();
  void mnuRelPg_Click();
  void mnuGrMe_Click();
  void mnuDelIn_Click();
  void mnuQN_Click();
  void mnuVerW_Click();
  void mnuHyList_Click(int Index);
  void mnuSort_Click();
  void mnuOptions_Click();
  void mnuCSVExport_Click();
  void mnuVTMT_Click();
  void mnuwww_Click();
  void mnuOnlDocs_Click();
  void mnuInhalt_Click();
  void mnuIndex_Click();
  void mnuAbout_Click();
  // Opens a document of the KATALOG folder beside the program.
  void ZeigeKatalog(const std::string& name);

  // ---- Menus (captions are language keys).
  ui::Menu mnufile{this, "mnufile", {.caption = "mnufile"}};
  ui::Menu mnuPriAnge{this, "mnuPriAnge", {.container = &mnufile, .caption = "mnuPriAnge"}};
  ui::Menu mnuFileSep{this, "mnuFileSep", {.container = &mnufile, .caption = "-"}};
  ui::Menu mnuQuit{this, "mnuQuit", {.container = &mnufile, .caption = "mnuQuit"}};
  ui::Menu mnuBear{this, "mnuBear", {.caption = "mnuBear"}};
  ui::Menu mnuPossa{this, "mnuPossa", {.container = &mnuBear, .caption = "mnuPossa"}};
  ui::Menu mnuRelPg{this, "mnuRelPg", {.container = &mnuBear, .caption = "mnuRelPg"}};
  ui::Menu mnuGrMe{this, "mnuGrMe", {.container = &mnuBear, .caption = "mnuGrMe"}};
  ui::Menu mnuDelIn{this, "mnuDelIn", {.container = &mnuBear, .caption = "mnuDelIn"}};
  ui::Menu mnuAusf{this, "mnuAusf", {.caption = "mnuAusf"}};
  ui::Menu mnuLochBl{this, "mnuLochBl", {.container = &mnuAusf, .caption = "mnuLochBl"}};
  ui::Menu mnuAusfSep1{this, "mnuAusfSep1", {.container = &mnuAusf, .caption = "-"}};
  ui::ControlArray<ui::Menu> mnuBrdr{this, "mnuBrdr"};
  ui::Menu mnuAusfSep2{this, "mnuAusfSep2", {.container = &mnuAusf, .caption = "-"}};
  ui::Menu mnuTeilE{this, "mnuTeilE", {.container = &mnuAusf, .caption = "mnuTeilE"}};
  ui::Menu mnuTeilB{this, "mnuTeilB", {.container = &mnuAusf, .caption = "mnuTeilB"}};
  ui::Menu mnuTeilH{this, "mnuTeilH", {.container = &mnuAusf, .caption = "mnuTeilH"}};
  ui::Menu mnuAusfSep3{this, "mnuAusfSep3", {.container = &mnuAusf, .caption = "-"}};
  ui::Menu mnuUkappen{this, "mnuUkappen", {.container = &mnuAusf, .caption = "lblUKapp"}};
  ui::Menu mnuGegRahm{this, "mnuGegRahm", {.container = &mnuAusf, .caption = "lblGeRa"}};
  ui::Menu mnuEinbauM{this, "mnuEinbauM", {.caption = "mnuEinbauM"}};
  ui::ControlArray<ui::Menu> mnuEinbau{this, "mnuEinbau"};
  ui::Menu mnuExtra{this, "mnuExtra", {.caption = "mnuExtra"}};
  ui::Menu mnuKat{this, "mnuKat", {.container = &mnuExtra, .caption = "mnuKat"}};
  ui::Menu mnuQN{this, "mnuQN", {.container = &mnuKat, .caption = "mnuQN"}};
  ui::Menu mnuVerW{this, "mnuVerW", {.container = &mnuKat, .caption = "mnuVerW"}};
  ui::Menu mnuHygiene{this, "mnuHygiene", {.container = &mnuExtra, .caption = "mnuHygiene"}};
  ui::ControlArray<ui::Menu> mnuHyList{this, "mnuHyList"};
  ui::Menu mnuExtraSep{this, "mnuExtraSep", {.container = &mnuExtra, .caption = "-"}};
  ui::Menu mnuSort{this, "mnuSort", {.container = &mnuExtra, .caption = "mnuSort"}};
  ui::Menu mnuOptions{this, "mnuOptions", {.container = &mnuExtra, .caption = "mnuOptions"}};
  ui::Menu mnuCSVExport{this, "mnuCSVExport", {.container = &mnuExtra, .caption = "mnuCSVExport"}};
  ui::Menu mnuHelp{this, "mnuHelp", {.caption = "mnuHelp"}};
  ui::Menu mnuVTMT{this, "mnuVTMT", {.container = &mnuHelp, .caption = "mnuVTMT"}};
  ui::Menu mnuHelpSep1{this, "mnuHelpSep1", {.container = &mnuHelp, .caption = "-"}};
  ui::Menu mnuwww{this, "mnuwww", {.container = &mnuHelp, .caption = "mnuwww"}};
  ui::Menu mnuOnlDocs{this, "mnuOnlDocs", {.container = &mnuHelp, .caption = "mnuOnlDocs"}};
  ui::Menu mnuHelpSep2{this, "mnuHelpSep2", {.container = &mnuHelp, .caption = "-"}};
  ui::Menu mnuInhalt{this, "mnuInhalt", {.container = &mnuHelp, .caption = "mnuInhalt"}};
  ui::Menu mnuIndex{this, "mnuIndex", {.container = &mnuHelp, .caption = "mnuIndex"}};
  ui::Menu mnuAbout{this, "mnuAbout", {.container = &mnuHelp, .caption = "mnuAbout"}};

  // ---- The input column (rows of lbltext1; geometry set in the constructor).
  ui::ControlArray<ui::Label> lbltext1{this, "lbltext1"};
  ui::ControlArray<ui::TextBox> txtBrdr{this, "txtBrdr"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::ControlArray<ui::Label> lblEinh{this, "lblEinh"};
  ui::ControlArray<ui::Label> lblErg{this, "lblErg"};
  ui::ComboBox cmbTyp{this, "cmbTyp"};
  ui::ComboBox cmbDick{this, "cmbDick"};
  ui::Label lblWertArt{this, "lblWertArt"};
  ui::Label lblDrkv{this, "lblDrkv"};
  ui::ControlArray<ui::PictureBox> Picture2{this, "Picture2"};
  ui::CommandButton cmdToAnf{this, "cmdToAnf"};
  ui::CommandButton cmdCALC{this, "cmdCALC"};
  ui::CommandButton cmdRst{this, "cmdRst"};

  // ---- Results and positions.
  ui::SSTab SSTab1{this, "SSTab1"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::CommandButton cmdSplit{this, "cmdSplit"};
  ui::FlexGrid FGErgebnis{this, "FGErgebnis"};
  ui::CommandButton cmdToPos{this, "cmdToPos"};
  ui::CommandButton cmdPrint{this, "cmdPrint"};
  ui::CommandButton cmdTOerg{this, "cmdTOerg"};
  ui::FlexGrid FGPosList{this, "FGPosList"};
  ui::TextBox txtDrag{this, "txtDrag"};
  ui::CommandButton cmdText{this, "cmdText"};
  ui::CommandButton cmddelpos{this, "cmddelpos"};
  ui::CommandButton cmdpripos{this, "cmdpripos"};

  ui::StatusBar StatusBar1{this, "StatusBar1", {.height = 315}};
  ui::PictureBox PICprint{this, "PICprint", {.visible = false}};
  ui::Timer Timer1{this, "Timer1"};

  // ---- Stored positions: loading one back and the position list's own
  // events (SNX_Load.cpp).
  void FGPoslist_DblClick();
  void FGPosList_KeyPress(int& KeyAscii);
  void FGPosList_MouseMove(int Button, int Shift, double X, double Y);
  void FGPosList_MouseDown(int Button, int Shift, double X, double Y);
  void FGPosList_DragOver(ui::Control& Source, double X, double Y, int State);
  void FGPosList_DragDrop(ui::Control& Source, double X, double Y);
  void FGPosList_Scroll();
  void FGPosList_GotFocus();
  void FGPosList_LostFocus();
  void Form_KeyDown(int& KeyCode, int Shift) override;
  // The project file's change time when the drag of a list row began.
  double DragStartFileTime = 0;
  void WirePositionListEvents();

 private:
  void PlaceControls();
  void WireEvents();
  void SetupHeaderPictures(ui::FlexGrid& grid, int deltaPColumn, int lwaColumn);
  void SplitEntry(ui::Menu& entry);
  std::string ValueKindText;
  bool ResizeBusy = false;
  bool selChangeBusy_ = false;
  std::array<bool, 20> filledIn_{};
  bool fillingIn_ = false;
  void UnmarkFilledIn(int index);
  bool posSelChangeBusy_ = false;
};

// The first result row whose drop keeps the limit, else the first row.
int FirstRowWithinLimits(const ui::FlexGrid& g);

}  // namespace snx
