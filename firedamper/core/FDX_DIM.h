#pragma once
// The main window of the fire damper program: on the left the input pages
// (type and options, installation, dimensioning), on the right the size
// matrix, the result grid and the position list.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "firedamper/core/RequestState.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/menu.h"
#include "platform/timers.h"

class FDX_DIM : public ui::Form {
 public:
  FDX_DIM();

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
  // A dialog or another window taking the activation takes the hint box
  // with it: it belongs to the control the person works in here.
  void Form_Deactivate() override { HideTip(); }

  // ---- Request state held by the window.
  DamperRequestState State;
  // Timer ticks left until the tool-tip box hides; -1: none pending.
  std::int32_t HintCountdown = -1;
  // Group codes of the first three entries of the type group list.
  std::array<std::int32_t, 3> GroupCodes{};

  // ---- Type and option selection.
  void cmbGruppe_Click();
  void cmbTypen_Click();
  void cmbXeTyp_Click();
  void cmbVStell_Click();
  void cmbDarst_Click();
  void chkEilli_Click();
  void BuildSizeMatrix();
  void RefreshSizeMatrix(int w0, int h0);
  void cmbTypen_GotFocus();
  void cmbWandArt_GotFocus();
  // The full-text tip of a combo whose entry does not fit into it.
  void ShowFullTextTip(ui::ComboBox& combo);
  void HideTip();

  // ---- Selection lists and the status summary.
  void FillSituationList();
  void FillTypeList();
  void FillActuatorList();
  void FillEndSwitchList();
  void FillExecutionList();
  void ShowSelectionSummary();
  // Gives a combo's opened list room for its entries, at most maxEntries.
  void SetDropDownHeight(ui::ComboBox& combo, int maxEntries);

  // ---- Installation, wall and connection selection.
  void cmbEinbau_Click();
  void FillWallTypeList();
  void cmbWandArt_Click();
  void cmbWaDiQA90_Click();
  void FillInstallVariantList();
  void cmbEBvar_Click();
  void FillConnectionLists(int firstSide);
  void FillAnbauList(int side);
  void cmbAnsch_Click(int Index);
  void cmbAnbau_Click(int Index);
  void cmbLuRi_Click();
  void cmbMotLag_Click();
  void cmbProfSt_Click();
  void UpdateAccessoryButton();

  // ---- Actuator, execution and option boxes.
  void cmbAntriebe_Click();
  void cmbEnds_Click();
  void cmbAusf_Click();
  void SetupRevisionOpening();
  void cmbRevOpen_Click();
  void chkQG32_Click();
  void chk90VW_Click();
  void chkKoLot_Click();
  void chkKoGeh_Click();
  void chkESR_Click();
  void chkMot2_Click();
  void chkLippD_Click();
  void chkQE92BigMot_Click();
  void chkBefARX_Click();
  void cmbMotZub_Click();
  void cmbSchuSiWi_Click();

  // ---- Inputs, pages, grids and timer.
  void Text1_Validate(int Index, bool& Cancel);
  void Text1_Change(int Index);
  // ---- Input boxes: keys, focus, status line.
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text1_KeyDown(int Index, int& KeyCode, int Shift);
  void Text1_GotFocus(int Index);
  void Text1_LostFocus(int Index);
  // The box that had the focus last; the grids' keys return it there.
  std::int16_t LastInputIndex = 0;
  // ---- Loading a stored position and reordering the list.
  void FGPoslist_KeyPress(int& KeyAscii);
  void FGPoslist_DragDrop(ui::Control& Source, double X, double Y);
  // No stored position stands behind the window any more: the data sheet
  // prints no position number and no free text of one.
  void ForgetLoadedPosition();
  // The outline of a dragged row; shown only while a row is dragged.
  ui::TextBox txtDrag{this, "txtDrag", {.visible = false}};
  double DragStartFileTime = 0;
  // ----
  void Timer1_Timer();
  void FGPoslist_KeyDown(int& KeyCode, int Shift);
  void FGPoslist_GotFocus();
  void FGPoslist_LostFocus();
  void FGPoslist_MouseMove(int Button, int Shift, double X, double Y);
  void FGPoslist_DragOver(ui::Control& Source, double X, double Y, int State);
  void FGPoslist_Scroll();
  void FGPoslist_SelChange();
  void FGPoslist_DblClick();
  void FGPoslist_Compare(int Row1, int Row2, int& Cmp);
  void NeueOptimierung();
  void cmdRstPg1_Click();
  void cmdRstPg2_Click();
  void FGErgebnis_SelChange();
  void FGErgebnis_MouseDown(int Button, int Shift, double X, double Y);
  void FGErgebnis_Compare(int Row1, int Row2, int& Cmp);
  void mnuSort_Click();
  void FGSizes_EnterCell();
  void FGSizes_LeaveCell();
  void FGSizes_SelChange();
  void FGErgebnis_KeyDown(int& KeyCode, int Shift);
  void FGErgebnis_GotFocus();
  void FGErgebnis_LostFocus();
  void FGSizes_MouseDown(int Button, int Shift, double X, double Y);
  void FGSizes_KeyDown(int& KeyCode, int Shift);
  void FGSizes_GotFocus();
  void FGSizes_LostFocus();
  void SSTab1_Click(int PreviousTab);
  void SSTab1_GotFocus();
  void SSTab2_Click(int PreviousTab);
  void SSTab2_GotFocus();
  void optKx0_Click(int Index);
  void optRAdir_Click(int Index);
  void txtWaDi_Change();
  void txtWaDi_GotFocus();
  void txtWaDi_LostFocus();
  void txtTLT_Click();
  void cmdToPos_Click();
  // ---- Splitter and buttons (FDX_DIM_Buttons.cpp).
  void cmdText_Click();
  void cmdZubeh_Click();
  void cmdSplit_KeyDown(int& KeyCode, int Shift);
  void cmdSplit_MouseDown(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseMove(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseUp(int Button, int Shift, double X, double Y);
  void mnuDelIn_Click();
  void mnuOptions_Click();
  void mnuQuit_Click();
  void mnuKat_Click(int Index);
  void mnuBetr_Click(int Index);
  // Opens a document of the KATALOG folder beside the program.
  void ZeigeKatalog(const std::string& name);

  // ---- Stored requests and positions.
  // Select the entries of a combo whose stored value (from the list's
  // array, its item data, its three-letter code, or the side's column of a
  // two-sided array) is `value`; the last match stays selected. False when
  // no entry matched; a value below 0 (an empty code, a disabled combo for
  // the sides) changes nothing and gives true.
  bool SetValue(std::int32_t value, std::span<const std::int32_t> values, ui::ComboBox& combo);
  bool SetValue1(std::int32_t value, ui::ComboBox& combo);
  bool SetValueStr(const std::string& code, std::span<const std::string> codes, ui::ComboBox& combo);
  bool SetValue2(std::int32_t value, const std::array<std::array<std::int32_t, 16>, 2>& values, int column,
                 ui::ComboBox& combo);
  // The adjusting position whose number is `position`; false when the
  // shown list has none.
  bool SetAdjustingPosition(std::int32_t position);
  // The type or actuator code of an older version, after telling the user.
  std::int32_t ReplaceOldType(std::int32_t oldType, std::int32_t value, std::int32_t newType);
  std::string ReplaceOldActuatorCode(const std::string& code, const std::string& oldCodes, const std::string& newCode);
  // Deletes the position selected in the position list, after asking.
  void cmddelpos_Click();

  // ---- Menus of the window (FDX_Menus.cpp).
  void WireMenus();
  void mnuToPos_Click();
  void mnuRelPg_Click();
  void mnuZul_Click(int Index);
  void mnuEGZ_Click(int Index);
  void mnuCPRList_Click(int Index);
  void mnuHyList_Click(int Index);
  void mnuWallHelp_Click();
  void mnuCSVExport_Click();
  void mnuLGND_Click();
  void mnuVTMT_Click();
  void mnuwww_Click();
  void mnuOnlDocs_Click();
  void mnuInhalt_Click();
  void mnuIndex_Click();
  void mnuAbout_Click();
  // Opens the web address the language file holds under `key`.
  void OpenWebLink(const std::string& key);
  // One line per octave band of the sound data listing: the band's
  // frequency text, its level in whole dB or "<20" below 20 dB.
  static std::string SoundListingLines(const std::array<double, 8>& levels);

  // ---- What other parts of the window complete.
  void cmdCALC_Click();
  void LeereGrid(ui::FlexGrid& grid);
  void SpaltenWahl();
  void FitProductPicture();
  void ResetInputs();
  void SetInputLimits();
  void EingabenSichern();
  bool RestoreEingaben();
  void SortResultGrid();
  std::string ExplainSelectedSize();

  // ---- Menus.
  ui::Menu mnuFile{this, "mnuFile", {.caption = "mnuFile"}};
  ui::Menu mnuQuit{this, "mnuQuit", {.container = &mnuFile, .caption = "mnuQuit"}};
  ui::Menu mnuBear{this, "mnuBear", {.caption = "mnuBear"}};
  ui::Menu mnuToPos{this, "mnuToPos", {.container = &mnuBear, .caption = "mnuPossa"}};
  ui::Menu mnuRelPg{this, "mnuRelPg", {.container = &mnuBear, .caption = "mnuRelPg"}};
  ui::Menu mnuDelIn{this, "mnuDelIn", {.container = &mnuBear, .caption = "mnuDelIn"}};
  ui::Menu mnuExtra{this, "mnuExtra", {.caption = "mnuExtra"}};
  ui::Menu mnuKatalog{this, "mnuKatalog", {.container = &mnuExtra, .caption = "mnuKatalog"}};
  ui::ControlArray<ui::Menu> mnuKat{this, "mnuKat"};
  ui::Menu mnuZulassung{this, "mnuZulassung", {.container = &mnuExtra, .caption = "mnuZulassung", .visible = false}};
  ui::ControlArray<ui::Menu> mnuZul{this, "mnuZul"};
  ui::Menu mnuEGZert{this, "mnuEGZert", {.container = &mnuExtra, .caption = "mnuEGZert", .visible = false}};
  ui::ControlArray<ui::Menu> mnuEGZ{this, "mnuEGZ"};
  ui::Menu mnuCPR{this, "mnuCPR", {.container = &mnuExtra, .caption = "mnuCPR", .visible = false}};
  ui::ControlArray<ui::Menu> mnuCPRList{this, "mnuCPRList"};
  ui::Menu mnuBetrAnl{this, "mnuBetrAnl", {.container = &mnuExtra, .caption = "mnuBetrAnl", .visible = false}};
  ui::ControlArray<ui::Menu> mnuBetr{this, "mnuBetr"};
  ui::Menu mnuHygiene{this, "mnuHygiene", {.container = &mnuExtra, .caption = "mnuHygiene", .visible = false}};
  ui::ControlArray<ui::Menu> mnuHyList{this, "mnuHyList"};
  ui::Menu mnuExtraSep{this, "mnuExtraSep", {.container = &mnuExtra, .caption = "-"}};
  // Shown (greyed for the types it does not serve), so that the wall
  // designer can be reached at all: the installation page's button stays
  // hidden.
  ui::Menu mnuWallHelp{this, "mnuWallHelp", {.container = &mnuExtra, .caption = "mnuWallHelp"}};
  ui::Menu mnuCSVExport{this, "mnuCSVExport", {.container = &mnuExtra, .caption = "mnuCSVExport"}};
  ui::Menu mnuOptions{this, "mnuOptions", {.container = &mnuExtra, .caption = "mnuOptions"}};
  ui::Menu mnuSort{this, "mnuSort", {.container = &mnuExtra, .caption = "mnuSort"}};
  ui::Menu mnuLGND{this, "mnuLGND", {.caption = "mnuLGND"}};
  ui::Menu mnuHelp{this, "mnuHelp", {.caption = "mnuHelp"}};
  ui::Menu mnuVTMT{this, "mnuVTMT", {.container = &mnuHelp, .caption = "mnuVTMT"}};
  ui::Menu mnuHelpSep1{this, "mnuHelpSep1", {.container = &mnuHelp, .caption = "-"}};
  ui::Menu mnuwww{this, "mnuwww", {.container = &mnuHelp, .caption = "mnuwww"}};
  ui::Menu mnuOnlDocs{this, "mnuOnlDocs", {.container = &mnuHelp, .caption = "mnuOnlDocs"}};
  ui::Menu mnuHelpSep2{this, "mnuHelpSep2", {.container = &mnuHelp, .caption = "-"}};
  ui::Menu mnuInhalt{this, "mnuInhalt", {.container = &mnuHelp, .caption = "mnuInhalt"}};
  ui::Menu mnuIndex{this, "mnuIndex", {.container = &mnuHelp, .caption = "mnuIndex"}};
  ui::Menu mnuLEGAL{this, "mnuLEGAL", {.container = &mnuHelp, .caption = "mnuLEGAL", .visible = false}};
  ui::Menu mnuHelpSep3{this, "mnuHelpSep3", {.container = &mnuHelp, .caption = "-", .visible = false}};
  ui::Menu mnuHelpSep4{this, "mnuHelpSep4", {.container = &mnuHelp, .caption = "-"}};
  ui::Menu mnuAbout{this, "mnuAbout", {.container = &mnuHelp, .caption = "mnuAbout"}};

  // ---- Input pages.
  ui::SSTab SSTab1{this, "SSTab1", {.left = 60, .top = 60, .width = 4800, .height = 7500}};

  // Page 0: type, situation, actuator and options.
  ui::Label lblTypGru{this, "lblTypGru", {.container = &SSTab1, .page = 0, .left = 120, .top = 480, .width = 1500, .height = 255, .caption = "lblTypGru"}};
  ui::ComboBox cmbGruppe{this, "cmbGruppe", {.container = &SSTab1, .page = 0, .left = 1680, .top = 450, .width = 3000, .height = 315}};
  ui::Label lblEinBau{this, "lblEinBau", {.container = &SSTab1, .page = 0, .left = 120, .top = 870, .width = 1500, .height = 255, .caption = "lblEinBau"}};
  ui::ComboBox cmbEinbau{this, "cmbEinbau", {.container = &SSTab1, .page = 0, .left = 1680, .top = 840, .width = 3000, .height = 315}};
  ui::Label lblTypen{this, "lblTypen", {.container = &SSTab1, .page = 0, .left = 120, .top = 1260, .width = 1500, .height = 255, .caption = "lblTypen"}};
  ui::ComboBox cmbTypen{this, "cmbTypen", {.container = &SSTab1, .page = 0, .left = 1680, .top = 1230, .width = 3000, .height = 315}};
  ui::Label lblXeTyp{this, "lblXeTyp", {.container = &SSTab1, .page = 0, .left = 120, .top = 1650, .width = 1500, .height = 255, .caption = "lblXeTyp", .visible = false}};
  ui::ComboBox cmbXeTyp{this, "cmbXeTyp", {.container = &SSTab1, .page = 0, .left = 1680, .top = 1620, .width = 3000, .height = 315, .toolTipText = "lblbuysep", .visible = false}};
  ui::Label lblVStell{this, "lblVStell", {.container = &SSTab1, .page = 0, .left = 120, .top = 1650, .width = 1500, .height = 255, .caption = "lblVStell", .visible = false}};
  ui::ComboBox cmbVStell{this, "cmbVStell", {.container = &SSTab1, .page = 0, .left = 1680, .top = 1620, .width = 3000, .height = 315, .visible = false}};
  ui::Label lblWandArt{this, "lblWandArt", {.container = &SSTab1, .page = 0, .left = 120, .top = 2040, .width = 1500, .height = 255, .caption = "lblWandArt", .visible = false}};
  ui::ComboBox cmbWandArt{this, "cmbWandArt", {.container = &SSTab1, .page = 0, .left = 1680, .top = 2010, .width = 3000, .height = 315, .visible = false}};
  ui::Label lblDicke{this, "lblDicke", {.container = &SSTab1, .page = 0, .left = 120, .top = 2430, .width = 1500, .height = 255, .caption = "lblDicke", .visible = false}};
  ui::TextBox txtWaDi{this, "txtWaDi", {.container = &SSTab1, .page = 0, .left = 1680, .top = 2400, .width = 600, .height = 285, .text = "100", .visible = false}};
  ui::Label lblWaDimm{this, "lblWaDimm", {.container = &SSTab1, .page = 0, .left = 2340, .top = 2430, .width = 900, .height = 255, .caption = "mm", .visible = false}};
  ui::Label lblFWK{this, "lblFWK", {.container = &SSTab1, .page = 0, .left = 120, .top = 2820, .width = 1500, .height = 255, .caption = "lblFWK", .visible = false}};
  ui::Frame Frame2{this, "Frame2", {.container = &SSTab1, .page = 0, .left = 1680, .top = 2730, .width = 3000, .height = 480, .visible = false}};
  ui::ControlArray<ui::OptionButton> optKx0{this, "optKx0"};
  ui::Label lblWaDiQA90{this, "lblWaDiQA90", {.container = &SSTab1, .page = 0, .left = 120, .top = 2040, .width = 1500, .height = 255, .caption = "lblWaDiQA90", .visible = false}};
  ui::ComboBox cmbWaDiQA90{this, "cmbWaDiQA90", {.container = &SSTab1, .page = 0, .left = 1680, .top = 2010, .width = 1500, .height = 315, .visible = false}};
  ui::Label lblAntriebe{this, "lblAntriebe", {.container = &SSTab1, .page = 0, .left = 120, .top = 3300, .width = 1500, .height = 255, .caption = "lblAntriebe"}};
  ui::ComboBox cmbAntriebe{this, "cmbAntriebe", {.container = &SSTab1, .page = 0, .left = 1680, .top = 3270, .width = 3000, .height = 315}};
  ui::Label lblEnds{this, "lblEnds", {.container = &SSTab1, .page = 0, .left = 120, .top = 3690, .width = 1500, .height = 255, .caption = "lblEnds"}};
  ui::ComboBox cmbEnds{this, "cmbEnds", {.container = &SSTab1, .page = 0, .left = 1680, .top = 3660, .width = 3000, .height = 315}};
  ui::Label lblMotZub{this, "lblMotZub", {.container = &SSTab1, .page = 0, .left = 120, .top = 3690, .width = 1500, .height = 255, .caption = "lblMotZub", .visible = false}};
  ui::ComboBox cmbMotZub{this, "cmbMotZub", {.container = &SSTab1, .page = 0, .left = 1680, .top = 3660, .width = 3000, .height = 315, .visible = false}};
  ui::Label lblKblAusf{this, "lblKblAusf", {.container = &SSTab1, .page = 0, .left = 120, .top = 4080, .width = 1500, .height = 255, .caption = "lblKblAusf", .visible = false}};
  ui::ComboBox cmbAusf{this, "cmbAusf", {.container = &SSTab1, .page = 0, .left = 1680, .top = 4050, .width = 3000, .height = 315, .visible = false}};
  ui::Label lblSchuSiWi{this, "lblSchuSiWi", {.container = &SSTab1, .page = 0, .left = 120, .top = 3990, .width = 1500, .height = 420, .caption = "lblSchuSiWi", .visible = false}};
  ui::ComboBox cmbSchuSiWi{this, "cmbSchuSiWi", {.container = &SSTab1, .page = 0, .left = 1680, .top = 4050, .width = 3000, .height = 315, .visible = false}};
  ui::Label lblRevOpen{this, "lblRevOpen", {.container = &SSTab1, .page = 0, .left = 120, .top = 4470, .width = 1500, .height = 255, .caption = "lblRevOpen", .visible = false}};
  ui::ComboBox cmbRevOpen{this, "cmbRevOpen", {.container = &SSTab1, .page = 0, .left = 1680, .top = 4440, .width = 3000, .height = 315, .visible = false}};
  ui::CheckBox chkQG32{this, "chkQG32", {.container = &SSTab1, .page = 0, .left = 120, .top = 4470, .width = 4560, .height = 255, .caption = "chkQG32", .visible = false}};
  ui::CheckBox chkKoGeh{this, "chkKoGeh", {.container = &SSTab1, .page = 0, .left = 120, .top = 4920, .width = 2250, .height = 255, .caption = "lblKoGeh"}};
  ui::CheckBox chkKoLot{this, "chkKoLot", {.container = &SSTab1, .page = 0, .left = 2430, .top = 4920, .width = 2250, .height = 255, .caption = "lblKoLot"}};
  ui::CheckBox chk90VW{this, "chk90VW", {.container = &SSTab1, .page = 0, .left = 120, .top = 5250, .width = 2250, .height = 255, .caption = "lbl90VW"}};
  ui::CheckBox chkESR{this, "chkESR", {.container = &SSTab1, .page = 0, .left = 2430, .top = 5250, .width = 2250, .height = 255, .caption = "lblESR", .visible = false}};
  ui::CheckBox chkMot2{this, "chkMot2", {.container = &SSTab1, .page = 0, .left = 120, .top = 5580, .width = 2250, .height = 255, .caption = "lblMot2", .visible = false}};
  ui::CheckBox chkLippD{this, "chkLippD", {.container = &SSTab1, .page = 0, .left = 2430, .top = 5580, .width = 2250, .height = 255, .caption = "lblLippD", .visible = false}};
  ui::CheckBox chkQE92BigMot{this, "chkQE92BigMot", {.container = &SSTab1, .page = 0, .left = 120, .top = 5910, .width = 4560, .height = 255, .caption = "lblQE92BigMot", .visible = false}};
  ui::CheckBox chkBefARX{this, "chkBefARX", {.container = &SSTab1, .page = 0, .left = 120, .top = 5910, .width = 4560, .height = 255, .caption = "lblBefARX", .visible = false}};
  ui::Frame fraRAdir{this, "fraRAdir", {.container = &SSTab1, .page = 0, .left = 120, .top = 6210, .width = 4560, .height = 540, .caption = "lblRAdir", .visible = false}};
  ui::ControlArray<ui::OptionButton> optRAdir{this, "optRAdir"};
  ui::PictureBox Picture2{this, "Picture2", {.container = &SSTab1, .page = 0, .left = 3480, .top = 6240, .width = 1200, .height = 720}};
  ui::CommandButton cmdRstPg1{this, "cmdRstPg1", {.container = &SSTab1, .page = 0, .left = 120, .top = 6960, .width = 1500, .height = 375, .caption = "lblRst"}};
  ui::CommandButton cmdGoOn1{this, "cmdGoOn1", {.container = &SSTab1, .page = 0, .left = 3180, .top = 6960, .width = 1500, .height = 375, .caption = "lblGoOn"}};

  // Page 1: installation.
  ui::Label lblEinBau2{this, "lblEinBau2", {.container = &SSTab1, .page = 1, .left = 120, .top = 480, .width = 1500, .height = 255, .caption = "lblEinBau"}};
  ui::Label txtEinBau{this, "txtEinBau", {.container = &SSTab1, .page = 1, .left = 1680, .top = 480, .width = 3000, .height = 255}};
  ui::Label lblEBvar{this, "lblEBvar", {.container = &SSTab1, .page = 1, .left = 120, .top = 870, .width = 1500, .height = 255, .caption = "lblEBvar"}};
  ui::ComboBox cmbEBvar{this, "cmbEBvar", {.container = &SSTab1, .page = 1, .left = 1680, .top = 840, .width = 3000, .height = 315}};
  ui::ControlArray<ui::Label> lblAnsch{this, "lblAnsch"};
  ui::ControlArray<ui::ComboBox> cmbAnsch{this, "cmbAnsch"};
  ui::ControlArray<ui::Label> lblAnbau{this, "lblAnbau"};
  ui::ControlArray<ui::ComboBox> cmbAnbau{this, "cmbAnbau"};
  ui::Label lblLuRi{this, "lblLuRi", {.container = &SSTab1, .page = 1, .left = 120, .top = 2820, .width = 1500, .height = 255, .caption = "lblLuRi", .visible = false}};
  ui::ComboBox cmbLuRi{this, "cmbLuRi", {.container = &SSTab1, .page = 1, .left = 1680, .top = 2790, .width = 3000, .height = 315, .visible = false}};
  ui::Label lblMotLag{this, "lblMotLag", {.container = &SSTab1, .page = 1, .left = 120, .top = 3210, .width = 1500, .height = 255, .caption = "lblMotLag", .visible = false}};
  ui::ComboBox cmbMotLag{this, "cmbMotLag", {.container = &SSTab1, .page = 1, .left = 1680, .top = 3180, .width = 3000, .height = 315, .visible = false}};
  ui::Label lblProfSt{this, "lblProfSt", {.container = &SSTab1, .page = 1, .left = 120, .top = 3600, .width = 1500, .height = 255, .caption = "lblProfSt", .visible = false}};
  ui::ComboBox cmbProfSt{this, "cmbProfSt", {.container = &SSTab1, .page = 1, .left = 1680, .top = 3570, .width = 1500, .height = 315, .visible = false}};
  ui::CommandButton cmdZubeh{this, "cmdZubeh", {.container = &SSTab1, .page = 1, .left = 120, .top = 4080, .width = 2250, .height = 375, .caption = "lblZubeh"}};
  ui::CommandButton cmdAufdopp{this, "cmdAufdopp", {.container = &SSTab1, .page = 1, .left = 2430, .top = 4080, .width = 2250, .height = 375, .caption = "lblAufdopp", .visible = false}};
  ui::CommandButton cmdGoOn2{this, "cmdGoOn2", {.container = &SSTab1, .page = 1, .left = 3180, .top = 6960, .width = 1500, .height = 375, .caption = "lblGoOn"}};

  // Page 2: dimensioning.
  ui::ControlArray<ui::Label> lbText1{this, "lbText1"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::ControlArray<ui::Label> lblEinh{this, "lblEinh"};
  ui::ControlArray<ui::Label> lblErg{this, "lblErg"};
  ui::Label lblDarst{this, "lblDarst", {.container = &SSTab1, .page = 2, .left = 120, .top = 5910, .width = 1500, .height = 255, .caption = "lblDarst"}};
  ui::ComboBox cmbDarst{this, "cmbDarst", {.container = &SSTab1, .page = 2, .left = 1680, .top = 5880, .width = 3000, .height = 315}};
  ui::CheckBox chkEilli{this, "chkEilli", {.container = &SSTab1, .page = 2, .left = 120, .top = 6330, .width = 4560, .height = 255, .caption = "lblEilli"}};
  ui::CommandButton cmdCALC{this, "cmdCALC", {.container = &SSTab1, .page = 2, .left = 120, .top = 6960, .width = 1500, .height = 375, .caption = "lblCalc"}};
  ui::CommandButton cmdRstPg2{this, "cmdRstPg2", {.container = &SSTab1, .page = 2, .left = 1680, .top = 6960, .width = 1500, .height = 375, .caption = "lblRst"}};

  // The tool-tip box, above all pages.
  ui::TextBox txtTLT{this, "txtTLT", {.left = 120, .top = 600, .width = 3000, .height = 300, .visible = false}};

  // ---- Result pages.
  ui::SSTab SSTab2{this, "SSTab2", {.left = 4920, .top = 60, .width = 7000, .height = 7500}};
  ui::PictureBox Picture1{this, "Picture1", {.container = &SSTab2, .page = 0, .left = 60, .top = 420, .width = 6880, .height = 2700}};
  ui::FlexGrid FGSizes{this, "FGSizes", {.container = &SSTab2, .page = 0, .left = 60, .top = 420, .width = 6880, .height = 2700}};
  ui::CommandButton cmdSplit{this, "cmdSplit", {.container = &SSTab2, .page = 0, .left = 60, .top = 3120, .width = 6880, .height = 90}};
  ui::FlexGrid FGErgebnis{this, "FGErgebnis", {.container = &SSTab2, .page = 0, .left = 60, .top = 3210, .width = 6880, .height = 3700}};
  ui::CommandButton cmdToPos{this, "cmdToPos", {.container = &SSTab2, .page = 0, .left = 60, .top = 6990, .width = 1500, .height = 375, .caption = "lblToPos"}};
  ui::CommandButton cmdPrint{this, "cmdPrint", {.container = &SSTab2, .page = 0, .left = 1620, .top = 6990, .width = 1500, .height = 375, .caption = "lblPrint"}};
  ui::FlexGrid FGPoslist{this, "FGPoslist", {.container = &SSTab2, .page = 1, .left = 60, .top = 420, .width = 6880, .height = 6480}};
  ui::CommandButton cmdpripos{this, "cmdpripos", {.container = &SSTab2, .page = 1, .left = 60, .top = 6990, .width = 1500, .height = 375, .caption = "lblPrintPos"}};
  ui::CommandButton cmddelpos{this, "cmddelpos", {.container = &SSTab2, .page = 1, .left = 1620, .top = 6990, .width = 1500, .height = 375, .caption = "lblDelPos"}};
  ui::CommandButton cmdText{this, "cmdText", {.container = &SSTab2, .page = 1, .left = 3180, .top = 6990, .width = 1500, .height = 375, .caption = "lblTxt2"}};
  ui::ControlArray<ui::PictureBox> Picture3{this, "Picture3"};

  // Two lines: the selection summary is longer than the window is wide.
  ui::Label lblStatus{this, "lblStatus", {.left = 0, .top = 7440, .width = 12000, .height = 465}};
  ui::Timer Timer1{this, "Timer1"};

  // ---- The calculation run, the evaluation of one size and the result grid.
  // One operating point: the request of a run, or the size under evaluation.
  struct OperatingPoint {
    std::int32_t Flow = 0;  // m³/h
    double DP = 0;          // Pa
    double V0 = 0;          // m/s in the free area
    double Va = 0;          // m/s in the duct
    double Lw = 0;          // dB(A)
    std::int32_t L = 0;     // mm, the candidate's length
    std::int32_t P = 0;     // Pa: the requirement, or what the actuator holds
  };
  // The limits of one run, derived from the user's settings and the request.
  struct RunLimitsRecord {
    double LimDP = 0, LimLw = 0, LimV0 = 0, LimVa = 0;
    double UpperDP = 0, UpperLw = 0, UpperV0 = 0, UpperVa = 0;
    double MinDP = 0, MinLw = 0, MinV0 = 0, MinVa = 0;
    double LowerDP = 0, LowerLw = 0, LowerV0 = 0, LowerVa = 0;
    std::int32_t PressureSetting = 0, UpperP = 0, LowerP = 0;
    std::int32_t MaxWeight = 99999, MaxB = 99999, MaxH = 99999, MaxL = 9999;
    std::int32_t FixB = 0, FixH = 0, FixL = 0;
  };
  // What the evaluation of one size gives the run: 0 fits, 3 fits within
  // the tolerances, 2 outside them, 1 misses a target or dimension, 4
  // beyond the type or without a length; and the size matrix text.
  struct SizeVerdict {
    std::int16_t Status = 0;
    std::string CellText;
  };
  OperatingPoint Request;
  OperatingPoint Candidate;
  RunLimitsRecord RunLimits;
  // Why sizes failed, one flag (0 or -1) per reason 0 to 14.
  std::array<std::int16_t, 15> RejectFlags{};
  // The sizes the last run could not evaluate, each "size: why".
  std::vector<std::string> FaultySizes;
  SizeVerdict EvaluateCandidate();
  void AddResultRow();
  void ZeileFett();
  void cmdGoOn1_Click();
  void cmdGoOn2_Click();
  void cmdAufdopp_Click();

  // ---- Prints (FDX_Print.cpp): the data sheet of the selected result
  // row and the position list of the project.
  void cmdPrint_Click();
  void cmdpripos_Click();

 private:
  void ReadRequest();
  void DeriveRunLimits();
  // The evaluation of the run, or the shorter one that explains a size.
  SizeVerdict EvaluateSize(bool explaining);
  // The values of result row r beside the inputs (lblErg).
  void ShowRowBesideInputs(int r);
  std::string MatrixCellText() const;
  std::string SizeNameAt(int row, int col) const;


 private:
  // Shows txtTLT with `text` above (left, top), or from there down with
  // `below`; the countdown is the text's length / 10 in whole numbers, at
  // least `minimumTicks`.
  void ShowTip(const std::string& text, double width, double left, double top, int minimumTicks,
               bool below = false);
  void InputChange() { Text1_Change(0); }
  // The raised (1) or flat (0) text style of the current size cell's
  // column and row captions.
  void MarkSizeHeaders(int style);
  void WireSelection();
  void WireInputBoxes();
  void WirePositionList();
  void WirePages();
  void WireGrids();
  void WireButtons();
  // The grid the "+" of the keypad leaves for the box last typed in.
  void BackToLastInput();
  // The default button of the input page on show.
  void SetPageDefaultButton();
  bool resizing_ = false;
  // True while Form_Load translates the window.
  bool translating_ = false;
  // Busy flags: each handler does not run inside itself.
  bool posSelBusy_ = false;
  bool resultSelBusy_ = false;
  bool sizesSelBusy_ = false;
  bool sizesEnterBusy_ = false;
  bool sizesLeaveBusy_ = false;
  bool splitMoveBusy_ = false;
  // The result row selected before a sort, by its size texts.
  std::array<std::string, 3> SelectedSize;
  // The type and add-on parts for which the person was told that without
  // a situation the duct is taken: the note is not repeated for them.
  std::string noSituationNoted_;
};
