#pragma once
// The main window of the volume flow controller program: the selection and
// the request on the tabs at the left, the size matrix, the result grid and
// the position list on the tabs at the right, the status line at the foot.
#include <array>
#include <cstdint>
#include <string>

#include "flowcontroller/model/SizeEvaluation.h"
#include "flowcontroller/window/VCX_Markup.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/menu.h"
#include "platform/timers.h"

namespace vcx {

// The input boxes Text1(0 to 8).
inline constexpr int kInputFieldCount = 9;

// The selection colour of a grid: the system highlight while it has the
// focus, RGB(128, 128, 255) without.
inline constexpr std::int32_t kGridFocusSelection = static_cast<std::int32_t>(0x8000000D);
inline constexpr std::int32_t kGridIdleSelection = 128 + 256 * 128 + 65536 * 255;

class VCX_DIM : public ui::Form {
 public:
  VCX_DIM();

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;

  // ---- Selection lists and option boxes (VCX_Lists.cpp).
  void UpdateGruppenListe();
  void UpdateTypenListe();
  void FuelleAntriebsListe();
  void FuelleSensorListe();
  void FuelleKommListe();
  void FuelleHuelsenListe();
  void FuelleSNXListe();
  void chkDaemmSch_Click();
  void chkMotAbs_Click();
  void chkLippDicht_Click();
  void cmbAntriebe_GotFocus();
  void cmbAntriebe_LostFocus();
  void ZeigeKatalog(const std::string& name);
  // Value of row i of the combos that keep it beside the row.
  std::array<std::int32_t, 8> TypeListMap{};
  std::array<std::int32_t, 7> SensorListMap{};
  std::array<std::int32_t, 6> CommListMap{};
  std::array<std::string, 16> DriveCodeList{};
  // Ticks left before txtTLT hides; -1 while no countdown runs.
  std::int32_t TooltipCountdown = -1;

  // ---- Selection change handlers (VCX_Lists.cpp).
  void cmbGruppe_Click();
  void cmbTypen_Click();
  void cmbTypen_GotFocus();
  void cmbTypen_LostFocus();
  void cmbAntriebe_Click();
  void cmbSensoren_Click();
  void cmbKommArt_Click();
  void cmbHuelse_Click();
  void cmbSNX_Click();
  void cmbDarst_Click();
  void chkEilli_Click();
  // The result rows belong to the inputs shown: black text, the matrix in
  // view and no input changed since the last calculation.
  bool ResultsCurrent();
  // The result rows are greyed: an input, option, type or limit changed
  // since they were calculated, so they must not be stored or printed.
  bool ResultsStale();
  void cmdAddOn_Click();
  void SetLxInput(bool enabled);
  void LoadTypePicture();
  // How often the type picture was asked for (LoadTypePicture runs).
  int PictureLoads = 0;

  // ---- The inputs string and the field setters (VCX_Inputs.cpp).
  void EingabenSichern();
  bool RestoreEingaben();
  bool SetValue(std::int32_t value, const std::int32_t* map, std::size_t mapSize, ui::ComboBox& combo);
  template <std::size_t N>
  bool SetValue(std::int32_t value, const std::array<std::int32_t, N>& map, ui::ComboBox& combo) {
    return SetValue(value, map.data(), N, combo);
  }
  bool SetValue2(std::int32_t value, ui::ComboBox& combo);
  bool SetValueStr(const std::string& value, const std::string* list, std::size_t listSize, ui::ComboBox& combo);
  template <std::size_t N>
  bool SetValueStr(const std::string& value, const std::array<std::string, N>& list, ui::ComboBox& combo) {
    return SetValueStr(value, list.data(), N, combo);
  }

  // ---- The calculation (VCX_Calc.cpp).
  void cmdCALC_Click();
  std::string ZeigeBereich();
  // ZeigeBereich for the size at the matrix cursor, which may be another
  // size than the chosen result row's (a cell without a row): the chosen
  // size and its evaluation are put back afterwards, so that a store or a
  // print still takes the row the user chose, not the size explained.
  std::string ExplainSizeAtCursor();
  // Judges the size ControllerSizeData selects with the request, limits
  // and bands of the last run.
  SizeCellStatus BewerteGroesse();
  // The request of the last run and what it derived: Request, UpperLimit,
  // LowerLimit, UpperBand and LowerBand; Evaluated the size judged last.
  CalcRequest Limits;
  CalcValues& Request = Limits.Request;
  CalcValues& UpperLimit = Limits.UpperLimit;
  CalcValues& LowerLimit = Limits.LowerLimit;
  CalcValues& UpperBand = Limits.UpperBand;
  CalcValues& LowerBand = Limits.LowerBand;
  CalcValues Evaluated;
  CalcErrorFlagSet CalcErrorFlags{};

  // ---- Calls into the octave-band window and the accessory dialog
  // (VCX_WindowCalls.cpp).
  bool OctaveWindowVisible();
  void OctaveWindowClearLevels();
  void OctaveWindowShowLevels(const OctaveLevels& controller, const OctaveLevels& attenuation,
                              const OctaveLevels& flowNoise);
  void UpdateAccessoryButton();
  // Restores the accessory dialog from CurrentEinga2 and shows it modally.
  void RestoreAccessoryPosition();
  void mnuLGND_Click();

  // ---- Inputs, tabs and the project file watch (VCX_Inputs.cpp).
  void LeereEingaben();
  void SetzeEingabeBereiche();
  void Text1_Change(int Index);
  void Text1_GotFocus(int Index);
  void Text1_KeyDown(int Index, int& KeyCode, int Shift);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text1_LostFocus(int Index);
  void Text1_Validate(int Index, bool& Cancel);
  void SSTab1_Click(int PreviousTab);
  void SSTab2_Click(int PreviousTab);
  void SSTab2_GotFocus();
  void cmdNextPage_Click();
  void Timer1_Timer();
  void txtTLT_Click();
  void NeueOptimierung();
  std::array<double, kInputFieldCount> InputRangeMin{};
  std::array<double, kInputFieldCount> InputRangeMax{};

  // ---- Result grid (VCX_ResultGrid.cpp).
  void LeereGrid(ui::FlexGrid& grid);
  void AddErgebnisZeile();
  void SpaltenWahl();
  void ZeileFett();
  void ZeigeSortierung();

  // ---- Result grid events (VCX_ResultGrid.cpp).
  void FGErgebnis_SelChange();
  void FGErgebnis_Compare(int Row1, int Row2, int& Cmp);
  void FGErgebnis_MouseDown(int Button, int Shift, double X, double Y);
  void FGErgebnis_KeyDown(int& KeyCode, int Shift);
  void FGErgebnis_GotFocus();
  void FGErgebnis_LostFocus();

  // ---- Size matrix events (VCX_SizeMatrix.cpp).
  void FGSizes_EnterCell();
  void FGSizes_LeaveCell();
  void FGSizes_SelChange();
  void FGSizes_MouseDown(int Button, int Shift, double X, double Y);
  void FGSizes_KeyDown(int& KeyCode, int Shift);
  void FGSizes_GotFocus();
  void FGSizes_LostFocus();
  void FGPoslist_SelChange();
  // Draws a header caption with its markup into the header cell.
  void SetHeaderMarkup(ui::FlexGrid& grid, int col, const std::string& key, int alignment);

  // ---- Position list, splitter and command buttons (VCX_PositionList.cpp).
  void WirePositionListEvents();
  void FGPoslist_DblClick();
  void FGPoslist_KeyPress(int& KeyAscii);
  void FGPoslist_KeyDown(int& KeyCode, int Shift);
  void FGPoslist_MouseMove(int Button, int Shift, double X, double Y);
  void FGPoslist_DragOver(ui::Control& Source, double X, double Y, int State);
  void FGPoslist_DragDrop(ui::Control& Source, double X, double Y);
  void FGPoslist_Scroll();
  void FGPoslist_GotFocus();
  void FGPoslist_LostFocus();
  void cmddelpos_Click();
  void cmdSplit_MouseDown(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseMove(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseUp(int Button, int Shift, double X, double Y);
  void cmdSplit_KeyDown(int& KeyCode, int Shift);
  void cmdRstPg1_Click();
  // The first box of the input groups left empty takes the focus.
  void FocusFirstMissingInput();
  void cmdRstPg2_Click();
  void cmdText_Click();
  void cmdToPos_Click();
  // The project file's change time when a drag of the position list began.
  double DragStartFileTime = 0;
  // The splitter's mouse move is running.
  bool SplitMoveBusy = false;
  // ---- The octave-band window as the main window drives it (frmErgebnis.cpp)
  // and the prints (VCX_Print.cpp, VCX_PrintList.cpp).
  void cmdTOerg_Click();
  // Hides the octave-band window when it is loaded (an input change, an
  // emptied result grid).
  void HideOctaveWindow();
  // Shows or hides its silencer rows (the silencer choice); a window not
  // made yet gets them when it is.
  void OctaveWindowSilencer(bool visible);
  void UnloadOctaveWindow();
  void cmdPrint_Click();
  // The frequency line and the value line of a spectrum; `valueKey` names
  // what the values are (levels, or a silencer's insertion loss).
  void DruckeOktavZeilen(const std::array<double, 8>& spectrum, bool markBelow20, const char* valueKey = "OktPG");
  void DruckeSummenpegel(const std::string& key, double level);
  void cmdpripos_Click();

  // ---- Menu commands (VCX_Menus.cpp).
  void WireMenus();
  void mnuQuit_Click();
  void mnuRelPg_Click();
  // The text the octave-band level display shows; empty without a chosen
  // result row.
  std::string OctaveLevelMessage();
  void mnuDelIn_Click();
  void mnuKat_Click(int Index);
  void mnuHyList_Click(int Index);
  void mnuCSVExport_Click();
  void mnuOptions_Click();
  void mnuSort_Click();
  void mnuVTMT_Click();
  void mnuwww_Click();
  void mnuOnlDocs_Click();
  void mnuInhalt_Click();
  void mnuIndex_Click();
  void mnuAbout_Click();

  // ---- Menus (captions are language keys).
  ui::Menu mnuFile{this, "mnuFile", {.caption = "mnuFile"}};
  ui::Menu mnuQuit{this, "mnuQuit", {.container = &mnuFile, .caption = "mnuQuit"}};
  ui::Menu mnuBear{this, "mnuBear", {.caption = "mnuBear"}};
  ui::Menu mnuToPos{this, "mnuToPos", {.container = &mnuBear, .caption = "mnuPossa"}};
  ui::Menu mnuRelPg{this, "mnuRelPg", {.container = &mnuBear, .caption = "mnuRelPg"}};
  ui::Menu mnuDelIn{this, "mnuDelIn", {.container = &mnuBear, .caption = "mnuDelIn"}};
  ui::Menu mnuExtra{this, "mnuExtra", {.caption = "mnuExtra"}};
  ui::Menu mnuKatalog{this, "mnuKatalog", {.container = &mnuExtra, .caption = "mnuKatalog"}};
  ui::ControlArray<ui::Menu> mnuKat{this, "mnuKat"};
  ui::Menu mnuZulassung{this, "mnuZulassung", {.container = &mnuExtra, .caption = "mnuZulassung"}};
  ui::ControlArray<ui::Menu> mnuZul{this, "mnuZul"};
  ui::Menu mnuHygiene{this, "mnuHygiene", {.container = &mnuExtra, .caption = "mnuHygiene"}};
  ui::ControlArray<ui::Menu> mnuHyList{this, "mnuHyList"};
  ui::Menu mnuSep2{this, "mnuSep2", {.container = &mnuExtra, .caption = "-"}};
  ui::Menu mnuWallHelp{this, "mnuWallHelp", {.container = &mnuExtra, .caption = "mnuWallHelp", .visible = false}};
  ui::Menu mnuCSVExport{this, "mnuCSVExport", {.container = &mnuExtra, .caption = "mnuCSVExport"}};
  ui::Menu mnuOptions{this, "mnuOptions", {.container = &mnuExtra, .caption = "mnuOptions"}};
  ui::Menu mnuSort{this, "mnuSort", {.container = &mnuExtra, .caption = "mnuSort"}};
  ui::Menu mnuLGND{this, "mnuLGND", {.container = &mnuExtra, .caption = "mnuLGND"}};
  ui::Menu mnuHelp{this, "mnuHelp", {.caption = "mnuHelp"}};
  ui::Menu mnuVTMT{this, "mnuVTMT", {.container = &mnuHelp, .caption = "mnuVTMT"}};
  ui::Menu mnusep5{this, "mnusep5", {.container = &mnuHelp, .caption = "-"}};
  ui::Menu mnuwww{this, "mnuwww", {.container = &mnuHelp, .caption = "mnuwww"}};
  ui::Menu mnuOnlDocs{this, "mnuOnlDocs", {.container = &mnuHelp, .caption = "mnuOnlDocs"}};
  ui::Menu mnuSep6{this, "mnuSep6", {.container = &mnuHelp, .caption = "-"}};
  ui::Menu mnuInhalt{this, "mnuInhalt", {.container = &mnuHelp, .caption = "mnuInhalt"}};
  ui::Menu mnuIndex{this, "mnuIndex", {.container = &mnuHelp, .caption = "mnuIndex"}};
  ui::Menu mnuSep4{this, "mnuSep4", {.container = &mnuHelp, .caption = "-", .visible = false}};
  ui::Menu nusep5{this, "nusep5", {.container = &mnuHelp, .caption = "-"}};
  ui::Menu mnuAbout{this, "mnuAbout", {.container = &mnuHelp, .caption = "mnuAbout"}};

  // ---- Left tabs: page 0 the selection, page 1 the request.
  ui::SSTab SSTab1{this, "SSTab1", {.left = 60, .top = 0, .width = 5400, .height = 7500}};
  ui::Label lblGruppe{this, "lblGruppe", {.container = &SSTab1, .page = 0, .left = 120, .top = 510, .width = 1260, .height = 255, .caption = "lblGruppe"}};
  ui::ComboBox cmbGruppe{this, "cmbGruppe", {.container = &SSTab1, .page = 0, .left = 1440, .top = 480, .width = 3840, .height = 315}};
  ui::Label lblTypen{this, "lblTypen", {.container = &SSTab1, .page = 0, .left = 120, .top = 930, .width = 1260, .height = 255, .caption = "lblTypen"}};
  ui::ComboBox cmbTypen{this, "cmbTypen", {.container = &SSTab1, .page = 0, .left = 1440, .top = 900, .width = 3840, .height = 315}};
  ui::Label lblAntriebe{this, "lblAntriebe", {.container = &SSTab1, .page = 0, .left = 120, .top = 1350, .width = 1260, .height = 255, .caption = "lblAntriebe"}};
  ui::ComboBox cmbAntriebe{this, "cmbAntriebe", {.container = &SSTab1, .page = 0, .left = 1440, .top = 1320, .width = 3840, .height = 315}};
  ui::Label lblSensoren{this, "lblSensoren", {.container = &SSTab1, .page = 0, .left = 120, .top = 1770, .width = 1260, .height = 255, .caption = "lblSensoren"}};
  ui::ComboBox cmbSensoren{this, "cmbSensoren", {.container = &SSTab1, .page = 0, .left = 1440, .top = 1740, .width = 3840, .height = 315}};
  ui::Label lblKommArt{this, "lblKommArt", {.container = &SSTab1, .page = 0, .left = 120, .top = 2190, .width = 1260, .height = 255, .caption = "lblKommArt"}};
  ui::ComboBox cmbKommArt{this, "cmbKommArt", {.container = &SSTab1, .page = 0, .left = 1440, .top = 2160, .width = 3840, .height = 315}};
  ui::Label lblSNX{this, "lblSNX", {.container = &SSTab1, .page = 0, .left = 120, .top = 2610, .width = 1260, .height = 255, .caption = "lblSNX"}};
  ui::ComboBox cmbSNX{this, "cmbSNX", {.container = &SSTab1, .page = 0, .left = 1440, .top = 2580, .width = 3840, .height = 315}};
  // The sleeve stands where the check boxes stand for the other types.
  ui::Label lblHuelse{this, "lblHuelse", {.container = &SSTab1, .page = 0, .left = 120, .top = 3030, .width = 1260, .height = 255, .caption = "lblHuelse", .visible = false}};
  ui::ComboBox cmbHuelse{this, "cmbHuelse", {.container = &SSTab1, .page = 0, .left = 1440, .top = 3000, .width = 3840, .height = 315, .visible = false}};
  ui::CheckBox chkDaemmSch{this, "chkDaemmSch", {.container = &SSTab1, .page = 0, .left = 120, .top = 3030, .width = 5160, .height = 255, .caption = "lblDaemmSch"}};
  ui::CheckBox chkMotAbs{this, "chkMotAbs", {.container = &SSTab1, .page = 0, .left = 120, .top = 3360, .width = 5160, .height = 255, .caption = "lblMotAbs"}};
  ui::CheckBox chkLippDicht{this, "chkLippDicht", {.container = &SSTab1, .page = 0, .left = 120, .top = 3690, .width = 5160, .height = 255, .caption = "lblLippDicht"}};
  ui::CommandButton cmdAddOn{this, "cmdAddOn", {.container = &SSTab1, .page = 0, .left = 120, .top = 4140, .width = 5160, .height = 375, .caption = "lblAddOn"}};
  ui::CommandButton cmdRstPg1{this, "cmdRstPg1", {.container = &SSTab1, .page = 0, .left = 120, .top = 6960, .width = 1500, .height = 375, .caption = "lblRstIn"}};
  ui::CommandButton cmdNextPage{this, "cmdNextPage", {.container = &SSTab1, .page = 0, .left = 3780, .top = 6960, .width = 1500, .height = 375, .caption = "lblGoOn"}};

  ui::ControlArray<ui::Label> lbText1{this, "lbText1"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::ControlArray<ui::Label> lblEinh{this, "lblEinh"};
  ui::ControlArray<ui::Label> lblErg{this, "lblErg"};
  ui::ControlArray<ui::PictureBox> Picture3{this, "Picture3"};
  ui::Frame Frame1{this, "Frame1", {.container = &SSTab1, .page = 1, .left = 120, .top = 4440, .width = 4560, .height = 1155, .caption = "lblDarst"}};
  ui::ComboBox cmbDarst{this, "cmbDarst", {.container = &Frame1, .left = 120, .top = 300, .width = 4320, .height = 315}};
  ui::CheckBox chkEilli{this, "chkEilli", {.container = &Frame1, .left = 120, .top = 720, .width = 4320, .height = 255, .caption = "lblEilli"}};
  ui::CommandButton cmdCALC{this, "cmdCALC", {.container = &SSTab1, .page = 1, .left = 120, .top = 6960, .width = 1500, .height = 375, .caption = "lblCALC"}};
  ui::CommandButton cmdRstPg2{this, "cmdRstPg2", {.container = &SSTab1, .page = 1, .left = 1680, .top = 6960, .width = 1500, .height = 375, .caption = "lblRstIn"}};

  // The drive's pop-up text, above every page.
  ui::TextBox txtTLT{this, "txtTLT", {.left = 1800, .top = 1000, .width = 3000, .height = 300, .visible = false}};

  // ---- Right tabs: page 0 the results, page 1 the positions.
  ui::SSTab SSTab2{this, "SSTab2", {.left = 5520, .top = 0, .width = 6480, .height = 7500}};
  ui::PictureBox Picture1{this, "Picture1", {.container = &SSTab2, .page = 0, .left = 60, .top = 420, .width = 6360, .height = 2700}};
  ui::FlexGrid FGSizes{this, "FGSizes", {.container = &SSTab2, .page = 0, .left = 60, .top = 420, .width = 6360, .height = 2700}};
  ui::CommandButton cmdSplit{this, "cmdSplit", {.container = &SSTab2, .page = 0, .left = 60, .top = 3120, .width = 6360, .height = 90}};
  ui::FlexGrid FGErgebnis{this, "FGErgebnis", {.container = &SSTab2, .page = 0, .left = 60, .top = 3210, .width = 6360, .height = 3700}};
  ui::CommandButton cmdToPos{this, "cmdToPos", {.container = &SSTab2, .page = 0, .left = 60, .top = 6990, .width = 1800, .height = 375, .caption = "lbl2Pos"}};
  ui::CommandButton cmdPrint{this, "cmdPrint", {.container = &SSTab2, .page = 0, .left = 1920, .top = 6990, .width = 1800, .height = 375, .caption = "lblPrint"}};
  ui::CommandButton cmdTOerg{this, "cmdTOerg", {.container = &SSTab2, .page = 0, .left = 3780, .top = 6990, .width = 1800, .height = 375, .caption = "lblPeglOut"}};
  ui::FlexGrid FGPoslist{this, "FGPoslist", {.container = &SSTab2, .page = 1, .left = 60, .top = 360, .width = 6360, .height = 6480}};
  ui::TextBox txtDrag{this, "txtDrag", {.container = &SSTab2, .page = 1, .left = 60, .top = 360, .width = 1500, .height = 285, .visible = false}};
  ui::CommandButton cmdpripos{this, "cmdpripos", {.container = &SSTab2, .page = 1, .left = 60, .top = 6990, .width = 1800, .height = 375, .caption = "lblpripos"}};
  ui::CommandButton cmddelpos{this, "cmddelpos", {.container = &SSTab2, .page = 1, .left = 1920, .top = 6990, .width = 1800, .height = 375, .caption = "lbldelpos"}};
  ui::CommandButton cmdText{this, "cmdText", {.container = &SSTab2, .page = 1, .left = 3780, .top = 6990, .width = 1800, .height = 375, .caption = "lblTxt2"}};

  ui::Label lblStatus{this, "lblStatus", {.left = 0, .top = 7590, .width = 12000, .height = 465}};
  // Drawing surfaces: captions rendered as pictures and the type picture.
  ui::PictureBox picTEMP{this, "picTEMP", {.left = 0, .top = 0, .width = 3000, .height = 1000, .visible = false}};
  ui::PictureBox Picture4{this, "Picture4", {.left = 0, .top = 0, .width = 600, .height = 300, .visible = false}};
  ui::PictureBox Picture2{this, "Picture2", {.left = 0, .top = 0, .width = 1200, .height = 900, .visible = false}};
  ui::Timer Timer1{this, "Timer1"};

 private:
  void WireEvents();
  // Opens the web address the language text of the key holds.
  void OpenLink(const std::string& key);
  bool resizing_ = false;
  // The load of a position ended in the accessory dialog.
  bool accessoryRestored_ = false;
  // True while the load translates the window: translating the tab
  // captions makes every tab current once, and the tab handlers then do
  // nothing.
  bool translating_ = false;
  std::string typePicturePath_;
  // The header captions drawn so far: the position grid shows those of
  // the result grid, the silencer's two come back with every choice of one.
  MarkupPictures headerPictures_;
  // The silencer rows the octave-band window shows: the last silencer
  // choice.
  bool octaveSilencer_ = false;
  // Against re-entry: each handler returns at once while its flag is set.
  bool ergebnisSelBusy_ = false;
  bool sizesEnterBusy_ = false;
  bool sizesLeaveBusy_ = false;
  bool sizesSelBusy_ = false;
};

}  // namespace vcx
