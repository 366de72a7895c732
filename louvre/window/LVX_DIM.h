#pragma once
// The main window of the weather louvre program: the type and option page,
// the wall division page and the dimensioning page at the left, the size
// matrix, the result grid and the position list at the right, the status
// line at the foot.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/RalTypeAhead.h"
#include "louvre/window/LVX_Wall.h"
#include "louvre/window/TypePictures.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/menu.h"
#include "platform/timers.h"

namespace lvx {

// The input boxes Text1(0 to 8).
inline constexpr int kInputFieldCount = 9;

// Selects the entry whose item value is `value` (none when no entry has
// it).
void SetListItemValue(ui::ComboBox& list, std::int32_t value);

class LVX_DIM : public ui::Form {
 public:
  LVX_DIM();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;

  // ---- Option lists, grid clearing, catalogue documents (LVX_Lists.cpp).
  void FillTypeLists();
  void FillActuatorList();
  void FillAirDirectionLists();
  void FillMountingLists();
  void LeereGrid(ui::FlexGrid& grid);
  void ClearInputs();
  void SpaltenWahl();
  void ZeigeKatalog(const std::string& name);
  // The type id of each entry of cmbWSGTyp and cmbJALTyp.
  std::array<std::int32_t, 10> LouvreTypeOfEntry{};
  std::array<std::int32_t, 10> DamperTypeOfEntry{};
  // The actuator code of each entry of cmbAntriebe, three characters.
  std::array<std::string, 21> ActuatorCodeOfEntry{};

  // ---- Size matrix set-up and option enabling (LVX_Options.cpp).
  // `keepCurrentCells`: a matrix holding current results under the same
  // header keeps them.
  void BuildSizeMatrix(bool keepCurrentCells = false);
  void SetInputRanges();
  void EnableOptions();
  void chkGegenLam_Click();
  void chkGestInnen_Click();
  void chkInsSchG_Click();
  void chkRahmenB_Click();
  void chkLinksAntrieb_Click();
  void chkSoFarb_Click();
  void cmbAnbaut_Click();
  void cmbAnbau2_Change();
  void cmbAnbau2_Click();
  void cmbAntriebe_GotFocus();
  void cmbAntriebe_LostFocus();
  std::array<double, kInputFieldCount> InputMin{};
  std::array<double, kInputFieldCount> InputMax{};
  // Ticks left before txtTLT hides; -1 while no countdown runs.
  std::int32_t ActuatorTipTicks = -1;

  // ---- Type pictures.
  void LoadTypePictures();
  void PaintTypePictures();

  // ---- Selection change handlers (LVX_Selection.cpp).
  void cmbWSGTyp_Click();
  void cmbWSGTyp_GotFocus();
  void cmbJALTyp_Click();
  void cmbJALTyp_GotFocus();
  void cmbAntriebe_Click();
  void cmbLaenge_Click();
  void cmbLamLag_Click();
  void cmbLuRi_Click();
  void cmbLuRi2_Click();
  void cmbDarst_Click();
  void chkEilli_Click();

  // ---- Menus, colours, sliders and tabs (LVX_Menus.cpp).
  void OpenLink(const std::string& key);
  void imgCmbRAL_Click();
  void imgCmbRAL_GotFocus();
  void imgCmbRAL_LostFocus();
  void imgCmbRAL_KeyPress(int& KeyAscii);
  void picRALfarbe_Click();
  void optDimGrp_Click(int Index);
  void sliLamSt_Change();
  void sliNumB_Scroll();
  void sliNumH_Scroll();
  void SSTab1_Click(int PreviousTab);
  void SSTab1_GotFocus();
  void SSTab2_Click(int PreviousTab);
  void SSTab2_GotFocus();
  void mnuSort_Click();
  void mnuCSVExport_Click();
  void mnuLGND_Click();
  void mnuAbout_Click();
  // The type-ahead of the colour list: the digits typed, the time of the
  // last digit and the entry the last key reached.
  RalTypeAheadState RalKeys;

  // ---- Input fields and the project file watch (LVX_Inputs.cpp).
  void Text1_Change(int Index);
  void Text1_GotFocus(int Index);
  void Text1_KeyDown(int Index, int& KeyCode, int Shift);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text1_LostFocus(int Index);
  void Text1_Validate(int Index, bool& Cancel);
  void Timer1_Timer();
  void txtTLT_Click();

  // ---- Wall page (LVX_WallPage.cpp): the controls are copied into a
  // WallPage, the wall design (LVX_Wall.h) works on it, the results go
  // back into the controls.
  void SetWallSliderLimits();
  void DivideWall();
  void UpdateFramePlacement();
  // Runs one of the three on a copy of the page and puts the result back.
  void ChangeWallPage(const std::function<void(WallPage&, gfx::Surface*)>& change);
  // The page as the last division left it.
  WallPage LastDivision;
  void DrawWall();
  void NeueOptimierung();
  void sliNumB_Click();
  void sliNumH_Click();
  void cmbAnbauart_Click();
  void txtWidth_Change();
  void txtHeight_Change();
  void txtGesVol_Change();
  void WallBox_KeyPress(ui::TextBox& box, int& KeyAscii);
  // The module taken over from the wall page is what the single-unit
  // inputs hold (IstWandAuslegung).
  bool IstWandAuslegung() const;
  // ---- The data sheet and the limits dialog (LVX_PrintSheet.cpp).
  void cmdPrint_Click();
  // Entry 1 of cmbAnbauart: the frame sits in the opening.
  bool FrameInOpening = false;

  // ---- The calculation run and the result rows (LVX_Calc.cpp).
  struct CalcRequestRecord {
    std::int32_t Flow = 0;
    double MaxDrop = 0, MaxVelocity = 0, MaxSoundPower = 0, MinFreeArea = 0;
    std::int32_t MaxWidth = 99999, MaxHeight = 99999, FixedWidth = 0, FixedHeight = 0;
    double DropLimit = 0, VelocityLimit = 0, SoundPowerLimit = 0;
    double DropBand = 0, VelocityBand = 0, SoundPowerBand = 0;
    // The free-area bound of the run (InputMax(4) at its start).
    double FreeAreaBound = 0;
  };
  struct SizeResultRecord {
    std::int32_t Flow = 0;
    double Drop = 0, Velocity = 0, SoundPower = 0, FreeArea = 0;
    std::int32_t Depth = 0;
  };
  void cmdCALC_Click();
  void cmdCALC1_Click();
  // False, after saying which opening size is missing or too small, when
  // the wall page has no module to take over.
  bool WallPageHasModule();
  void cmdGoOn_Click();
  void FocusPageInput();
  void mnuDelIn_Click();
  // The loaded position forgotten with its number, so that the store
  // proposes the next free one.
  void ForgetLoadedPosition();
  void cmdGoOn2_Click();
  // Reads the request from the boxes with its limits and bands.
  void ReadCalcRequest(std::int32_t group);
  // Evaluates size (w, h) of the matrix and paints its cell; the status.
  int EvaluateSize(std::int32_t w, std::int32_t h);
  void AddResultRow();
  std::string ExplainSize();
  void ShowOrderCode();
  void SortResults();
  void ZeileFett();
  // The inputs string of the position store; until it is built the last
  // one stays.
  void EingabenSichern();
  CalcRequestRecord CalcRequest;
  SizeResultRecord SizeResult;
  std::array<std::int16_t, 12> CalcFlags{};

  // ---- Result grid and size matrix (LVX_ResultGrid.cpp).
  void FGErgebnis_Compare(int Row1, int Row2, int& Cmp);
  void FGErgebnis_MouseDown(int Button, int Shift, double X, double Y);
  void FGErgebnis_SelChange();
  void FGErgebnis_KeyDown(int& KeyCode, int Shift);
  void FGErgebnis_GotFocus();
  void FGErgebnis_LostFocus();
  void FGSizes_EnterCell();
  void FGSizes_LeaveCell();
  void FGSizes_SelChange();
  void FGSizes_GotFocus();
  void FGSizes_LostFocus();
  void FGSizes_KeyDown(int& KeyCode, int Shift);
  void FGSizes_MouseDown(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseDown(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseMove(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseUp(int Button, int Shift, double X, double Y);
  void cmdSplit_KeyDown(int& KeyCode, int Shift);
  void cmdRstPg1_Click();
  void cmdRstPg2_Click();
  void cmdRstPg3_Click();
  // What the result labels lblErg(0 to 6) show for result row `row`.
  std::array<std::string, 7> ResultLabelTexts(int row) const;
  // Width, height and depth texts of the row selected last.
  std::array<std::string, 3> SelectedResultKey{};

  // ---- The position list and store (completed with them).
  void cmdToPos_Click();
  // The result grid's text is grey: an input, type or option changed
  // since the calculation, so its rows are not what the window now says.
  bool ResultsStale() const;
  void FGPoslist_SelChange();
  void FGPoslist_Compare(int Row1, int Row2, int& Cmp);
  void ShowLimitsDialog();

  // ---- The inputs string (LVX_InputsString.cpp) and the position list
  // (LVX_PositionList.cpp).
  bool RestoreEingaben();
  bool SetValue(std::int32_t value, const std::int32_t* table, std::size_t tableSize, ui::ComboBox& list);
  bool SetValueStr(const std::string& value, const std::string* table, std::size_t tableSize, ui::ComboBox& list);
  bool SetListItemValue(const std::string& value, ui::ComboBox& list);
  void SetListItemValue(ui::ComboBox& list, std::int32_t value) { lvx::SetListItemValue(list, value); }
  // The module counts of a stored wall, set without a new division of the
  // wall page (its opening may be empty in the string).
  void RestoreWallSliders(std::int32_t across, std::int32_t up);
  void WirePositionList();
  void FGPoslist_DblClick();
  void FGPoslist_KeyPress(int& KeyAscii);
  void FGPoslist_KeyDown(int& KeyCode, int Shift);
  void FGPoslist_MouseDown(int Button, int Shift, double X, double Y);
  void FGPoslist_MouseMove(int Button, int Shift, double X, double Y);
  void FGPoslist_DragOver(ui::Control& Source, double X, double Y, int State);
  void FGPoslist_DragDrop(ui::Control& Source, double X, double Y);
  void FGPoslist_Scroll();
  void FGPoslist_GotFocus();
  void FGPoslist_LostFocus();
  void cmddelpos_Click();
  void cmdText_Click();
  void cmdpripos_Click();
  void mnuToPos_Click();
  // The project file's time at the start of a drag of the position list.
  double DragStartFileTime = 0;

  // ---- Menus (captions are language keys).
  ui::Menu mnuFile{this, "mnuFile", {.caption = "mnuFile"}};
  ui::Menu mnuQuit{this, "mnuQuit", {.container = &mnuFile, .caption = "mnuQuit"}};
  ui::Menu mnuBear{this, "mnuBear", {.caption = "mnuBear"}};
  ui::Menu mnuToPos{this, "mnuToPos", {.container = &mnuBear, .caption = "mnuPossa"}};
  ui::Menu mnuRelPg{this, "mnuRelPg", {.container = &mnuBear, .caption = "mnuRelPg", .visible = false}};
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
  ui::Menu mnuLGND{this, "mnuLGND", {.caption = "mnuLGND"}};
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

  // ---- Left tabs: 0 type and options, 1 wall division, 2 dimensioning.
  ui::SSTab SSTab1{this, "SSTab1", {.left = 60, .top = 0, .width = 5400, .height = 7500}};

  // Page 0.
  ui::Frame fraSelGrp{this, "fraSelGrp", {.container = &SSTab1, .page = 0, .left = 120, .top = 420, .width = 5160, .height = 1140, .caption = "lblSelGrp"}};
  ui::ControlArray<ui::OptionButton> optDimGrp{this, "optDimGrp"};
  ui::Label lblWSGTyp{this, "lblWSGTyp", {.container = &SSTab1, .page = 0, .left = 120, .top = 1710, .width = 1500, .height = 255, .caption = "lblWSGTyp"}};
  ui::ComboBox cmbWSGTyp{this, "cmbWSGTyp", {.container = &SSTab1, .page = 0, .left = 1680, .top = 1680, .width = 3600, .height = 315}};
  ui::CheckBox chkSoFarb{this, "chkSoFarb", {.container = &SSTab1, .page = 0, .left = 120, .top = 2100, .width = 1500, .height = 315, .caption = "lblSoFarb"}};
  ui::ImageCombo imgCmbRAL{this, "imgCmbRAL", {.container = &SSTab1, .page = 0, .left = 1680, .top = 2100, .width = 2640, .height = 330, .visible = false}};
  ui::PictureBox picRALfarbe{this, "picRALfarbe", {.container = &SSTab1, .page = 0, .left = 4380, .top = 2100, .width = 900, .height = 330, .visible = false}};
  ui::ImageList imgListRAL{this, "imgListRAL"};
  ui::CheckBox chkInsSchG{this, "chkInsSchG", {.container = &SSTab1, .page = 0, .left = 120, .top = 2520, .width = 5160, .height = 255, .caption = "lblInsSchG"}};
  ui::CheckBox chkRahmenB{this, "chkRahmenB", {.container = &SSTab1, .page = 0, .left = 120, .top = 2850, .width = 5160, .height = 255, .caption = "lblRahmenB"}};
  ui::Label lblJalTyp{this, "lblJalTyp", {.container = &SSTab1, .page = 0, .left = 120, .top = 3300, .width = 1500, .height = 255, .caption = "lblJalTyp"}};
  ui::ComboBox cmbJALTyp{this, "cmbJALTyp", {.container = &SSTab1, .page = 0, .left = 1680, .top = 3270, .width = 3600, .height = 315}};
  ui::Label lblAntriebe{this, "lblAntriebe", {.container = &SSTab1, .page = 0, .left = 120, .top = 3720, .width = 1500, .height = 255, .caption = "lblAntriebe"}};
  ui::ComboBox cmbAntriebe{this, "cmbAntriebe", {.container = &SSTab1, .page = 0, .left = 1680, .top = 3690, .width = 3600, .height = 315}};
  ui::CheckBox chkGegenLam{this, "chkGegenLam", {.container = &SSTab1, .page = 0, .left = 120, .top = 4110, .width = 5160, .height = 255, .caption = "lblGegenLam"}};
  ui::CheckBox chkGestInnen{this, "chkGestInnen", {.container = &SSTab1, .page = 0, .left = 120, .top = 4440, .width = 5160, .height = 255, .caption = "lblGestInnen"}};
  ui::Label lblLamLag{this, "lblLamLag", {.container = &SSTab1, .page = 0, .left = 120, .top = 4860, .width = 1500, .height = 255, .caption = "lblLamLag"}};
  ui::ComboBox cmbLamLag{this, "cmbLamLag", {.container = &SSTab1, .page = 0, .left = 1680, .top = 4830, .width = 3600, .height = 315}};
  ui::Label lblLm{this, "lblLm", {.container = &SSTab1, .page = 0, .left = 120, .top = 5280, .width = 1500, .height = 255, .caption = "lblLm"}};
  ui::ComboBox cmbLaenge{this, "cmbLaenge", {.container = &SSTab1, .page = 0, .left = 1680, .top = 5250, .width = 1500, .height = 315}};
  ui::CheckBox chkLinksAntrieb{this, "chkLinksAntrieb", {.container = &SSTab1, .page = 0, .left = 120, .top = 5670, .width = 5160, .height = 255, .caption = "lblLinksAntrieb"}};
  ui::CommandButton cmdRstPg1{this, "cmdRstPg1", {.container = &SSTab1, .page = 0, .left = 120, .top = 6960, .width = 1500, .height = 375, .caption = "lblRst"}};
  ui::CommandButton cmdGoOn{this, "cmdGoOn", {.container = &SSTab1, .page = 0, .left = 3780, .top = 6960, .width = 1500, .height = 375, .caption = "lblGoOn"}};

  // Page 1: the wall division.
  ui::Label lblGesVol{this, "lblGesVol", {.container = &SSTab1, .page = 1, .left = 120, .top = 510, .width = 2400, .height = 255, .caption = "lblGesVol"}};
  ui::TextBox txtGesVol{this, "txtGesVol", {.container = &SSTab1, .page = 1, .left = 2580, .top = 480, .width = 900, .height = 285}};
  ui::Label lblGesVolE{this, "lblGesVolE", {.container = &SSTab1, .page = 1, .left = 3540, .top = 510, .width = 720, .height = 255, .caption = "m³/h"}};
  ui::Label lblWidth{this, "lblWidth", {.container = &SSTab1, .page = 1, .left = 120, .top = 900, .width = 2400, .height = 255, .caption = "lblWandB"}};
  ui::TextBox txtWidth{this, "txtWidth", {.container = &SSTab1, .page = 1, .left = 2580, .top = 870, .width = 900, .height = 285}};
  ui::Label lblWidthE{this, "lblWidthE", {.container = &SSTab1, .page = 1, .left = 3540, .top = 900, .width = 720, .height = 255, .caption = "mm"}};
  ui::Label lblHeight{this, "lblHeight", {.container = &SSTab1, .page = 1, .left = 120, .top = 1290, .width = 2400, .height = 255, .caption = "lblWandH"}};
  ui::TextBox txtHeight{this, "txtHeight", {.container = &SSTab1, .page = 1, .left = 2580, .top = 1260, .width = 900, .height = 285}};
  ui::Label lblHeightE{this, "lblHeightE", {.container = &SSTab1, .page = 1, .left = 3540, .top = 1290, .width = 720, .height = 255, .caption = "mm"}};
  ui::Label lblAnzB{this, "lblAnzB", {.container = &SSTab1, .page = 1, .left = 120, .top = 1740, .width = 2400, .height = 255, .caption = "txtAnzB"}};
  ui::Slider sliNumB{this, "sliNumB", {.container = &SSTab1, .page = 1, .left = 2520, .top = 1680, .width = 2100, .height = 390}};
  ui::Label lblNumB{this, "lblNumB", {.container = &SSTab1, .page = 1, .left = 4680, .top = 1740, .width = 600, .height = 255, .caption = "0"}};
  ui::Label lblAnzH{this, "lblAnzH", {.container = &SSTab1, .page = 1, .left = 120, .top = 2190, .width = 2400, .height = 255, .caption = "txtAnzH"}};
  ui::Slider sliNumH{this, "sliNumH", {.container = &SSTab1, .page = 1, .left = 2520, .top = 2130, .width = 2100, .height = 390}};
  ui::Label lblNumH{this, "lblNumH", {.container = &SSTab1, .page = 1, .left = 4680, .top = 2190, .width = 600, .height = 255, .caption = "0"}};
  ui::Label lblAnbau2{this, "lblAnbau2", {.container = &SSTab1, .page = 1, .left = 120, .top = 2640, .width = 1500, .height = 255, .caption = "lblAnbaut"}};
  ui::ComboBox cmbAnbau2{this, "cmbAnbau2", {.container = &SSTab1, .page = 1, .left = 1680, .top = 2610, .width = 3600, .height = 315}};
  ui::Label lblAnbauart{this, "lblAnbauart", {.container = &SSTab1, .page = 1, .left = 120, .top = 3060, .width = 1500, .height = 255, .caption = "lblAnbauart"}};
  ui::ComboBox cmbAnbauart{this, "cmbAnbauart", {.container = &SSTab1, .page = 1, .left = 1680, .top = 3030, .width = 3600, .height = 315}};
  ui::Label lblLuRi2{this, "lblLuRi2", {.container = &SSTab1, .page = 1, .left = 120, .top = 3480, .width = 1500, .height = 255, .caption = "lblLuRi"}};
  ui::ComboBox cmbLuRi2{this, "cmbLuRi2", {.container = &SSTab1, .page = 1, .left = 1680, .top = 3450, .width = 3600, .height = 315}};
  ui::Label lblWallB{this, "lblWallB", {.container = &SSTab1, .page = 1, .left = 2580, .top = 3930, .width = 900, .height = 255, .caption = "lblBreite"}};
  ui::Label lblWallH{this, "lblWallH", {.container = &SSTab1, .page = 1, .left = 3540, .top = 3930, .width = 900, .height = 255, .caption = "lblHoehe"}};
  ui::Label lblErgMass{this, "lblErgMass", {.container = &SSTab1, .page = 1, .left = 120, .top = 4260, .width = 2400, .height = 255, .caption = "lblErgMass"}};
  ui::TextBox txtBmErg{this, "txtBmErg", {.container = &SSTab1, .page = 1, .left = 2580, .top = 4230, .width = 900, .height = 285}};
  ui::TextBox txtHmErg{this, "txtHmErg", {.container = &SSTab1, .page = 1, .left = 3540, .top = 4230, .width = 900, .height = 285}};
  ui::Label lblSymm{this, "lblSymm", {.container = &SSTab1, .page = 1, .left = 120, .top = 4650, .width = 2400, .height = 255, .caption = "lblSymm"}};
  ui::TextBox txtWidthSymm{this, "txtWidthSymm", {.container = &SSTab1, .page = 1, .left = 2580, .top = 4620, .width = 900, .height = 285}};
  ui::TextBox txtHeightSymm{this, "txtHeightSymm", {.container = &SSTab1, .page = 1, .left = 3540, .top = 4620, .width = 900, .height = 285}};
  ui::Label lblDeli{this, "lblDeli", {.container = &SSTab1, .page = 1, .left = 120, .top = 5040, .width = 2400, .height = 255, .caption = "lblDeli"}};
  ui::TextBox txtWidthDeli{this, "txtWidthDeli", {.container = &SSTab1, .page = 1, .left = 2580, .top = 5010, .width = 900, .height = 285}};
  ui::TextBox txtHeightDeli{this, "txtHeightDeli", {.container = &SSTab1, .page = 1, .left = 3540, .top = 5010, .width = 900, .height = 285}};
  ui::Label lblGap{this, "lblGap", {.container = &SSTab1, .page = 1, .left = 120, .top = 5430, .width = 2400, .height = 255, .caption = "lblGap"}};
  ui::TextBox txtGapWidth{this, "txtGapWidth", {.container = &SSTab1, .page = 1, .left = 2580, .top = 5400, .width = 900, .height = 285}};
  ui::TextBox txtGapHeight{this, "txtGapHeight", {.container = &SSTab1, .page = 1, .left = 3540, .top = 5400, .width = 900, .height = 285}};
  ui::Label lblWallE{this, "lblWallE", {.container = &SSTab1, .page = 1, .left = 4500, .top = 4650, .width = 600, .height = 255, .caption = "mm"}};
  ui::Label lblSingleVol{this, "lblSingleVol", {.container = &SSTab1, .page = 1, .left = 120, .top = 5820, .width = 2400, .height = 255, .caption = "lblSingleVol"}};
  ui::TextBox txtSingleVol{this, "txtSingleVol", {.container = &SSTab1, .page = 1, .left = 2580, .top = 5790, .width = 900, .height = 285}};
  ui::Label lblSingleVolE{this, "lblSingleVolE", {.container = &SSTab1, .page = 1, .left = 3540, .top = 5820, .width = 720, .height = 255, .caption = "m³/h"}};
  ui::CommandButton cmdCALC1{this, "cmdCALC1", {.container = &SSTab1, .page = 1, .left = 120, .top = 6960, .width = 1500, .height = 375, .caption = "lblCALC"}};
  ui::CommandButton cmdRstPg2{this, "cmdRstPg2", {.container = &SSTab1, .page = 1, .left = 1680, .top = 6960, .width = 1500, .height = 375, .caption = "lblRst"}};
  ui::CommandButton cmdGoOn2{this, "cmdGoOn2", {.container = &SSTab1, .page = 1, .left = 3780, .top = 6960, .width = 1500, .height = 375, .caption = "lblGoOn", .visible = false}};

  // Page 2: the dimensioning inputs.
  ui::ControlArray<ui::Label> lbText1{this, "lbText1"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::ControlArray<ui::Label> lblEinh{this, "lblEinh"};
  ui::ControlArray<ui::Label> lblErg{this, "lblErg"};
  ui::Label lblLuRi{this, "lblLuRi", {.container = &SSTab1, .page = 2, .left = 120, .top = 4290, .width = 1500, .height = 255, .caption = "lblLuRi"}};
  ui::ComboBox cmbLuRi{this, "cmbLuRi", {.container = &SSTab1, .page = 2, .left = 1680, .top = 4260, .width = 3600, .height = 315}};
  ui::Label lblAnbaut{this, "lblAnbaut", {.container = &SSTab1, .page = 2, .left = 120, .top = 4710, .width = 1500, .height = 255, .caption = "lblAnbaut"}};
  ui::ComboBox cmbAnbaut{this, "cmbAnbaut", {.container = &SSTab1, .page = 2, .left = 1680, .top = 4680, .width = 3600, .height = 315}};
  ui::Label lblLamSt{this, "lblLamSt", {.container = &SSTab1, .page = 2, .left = 120, .top = 5160, .width = 1500, .height = 255, .caption = "lblLamSt"}};
  ui::Label lblLamOpen{this, "lblLamOpen", {.container = &SSTab1, .page = 2, .left = 1680, .top = 5160, .width = 540, .height = 255, .caption = "lblLamOpen"}};
  ui::Slider sliLamSt{this, "sliLamSt", {.container = &SSTab1, .page = 2, .left = 2220, .top = 5100, .width = 2040, .height = 390}};
  ui::Label lblLamClose{this, "lblLamClose", {.container = &SSTab1, .page = 2, .left = 4260, .top = 5160, .width = 420, .height = 255, .caption = "lblLamClose"}};
  ui::Label lblSliVal{this, "lblSliVal", {.container = &SSTab1, .page = 2, .left = 4740, .top = 5160, .width = 540, .height = 255, .caption = "10°"}};
  ui::Frame Frame1{this, "Frame1", {.container = &SSTab1, .page = 2, .left = 120, .top = 5580, .width = 5160, .height = 1140, .caption = "lblDarst"}};
  ui::ComboBox cmbDarst{this, "cmbDarst", {.container = &Frame1, .left = 120, .top = 300, .width = 4920, .height = 315}};
  ui::CheckBox chkEilli{this, "chkEilli", {.container = &Frame1, .left = 120, .top = 720, .width = 4920, .height = 255, .caption = "lblEilli"}};
  ui::ControlArray<ui::PictureBox> Picture3{this, "Picture3"};
  ui::CommandButton cmdCALC{this, "cmdCALC", {.container = &SSTab1, .page = 2, .left = 120, .top = 6960, .width = 1500, .height = 375, .caption = "lblCALC"}};
  ui::CommandButton cmdRstPg3{this, "cmdRstPg3", {.container = &SSTab1, .page = 2, .left = 1680, .top = 6960, .width = 1500, .height = 375, .caption = "lblRst"}};

  // The actuator's full text, above every page.
  ui::TextBox txtTLT{this, "txtTLT", {.left = 1800, .top = 1000, .width = 3000, .height = 300, .visible = false}};

  // ---- Right tabs: 0 results, 1 positions.
  ui::SSTab SSTab2{this, "SSTab2", {.left = 5520, .top = 0, .width = 6480, .height = 7500}};
  ui::PictureBox Picture1{this, "Picture1", {.container = &SSTab2, .page = 0, .left = 60, .top = 420, .width = 6360, .height = 2700}};
  ui::FlexGrid FGSizes{this, "FGSizes", {.container = &SSTab2, .page = 0, .left = 60, .top = 420, .width = 6360, .height = 2700}};
  ui::CommandButton cmdSplit{this, "cmdSplit", {.container = &SSTab2, .page = 0, .left = 60, .top = 3120, .width = 6360, .height = 90}};
  ui::FlexGrid FGErgebnis{this, "FGErgebnis", {.container = &SSTab2, .page = 0, .left = 60, .top = 3210, .width = 6360, .height = 3700}};
  ui::CommandButton cmdToPos{this, "cmdToPos", {.container = &SSTab2, .page = 0, .left = 60, .top = 6990, .width = 1800, .height = 375, .caption = "lbl2Pos"}};
  ui::CommandButton cmdPrint{this, "cmdPrint", {.container = &SSTab2, .page = 0, .left = 1920, .top = 6990, .width = 1800, .height = 375, .caption = "lblPrint"}};
  ui::FlexGrid FGPoslist{this, "FGPoslist", {.container = &SSTab2, .page = 1, .left = 60, .top = 360, .width = 6360, .height = 6480}};
  ui::CommandButton cmdpripos{this, "cmdpripos", {.container = &SSTab2, .page = 1, .left = 60, .top = 6990, .width = 1800, .height = 375, .caption = "lblpripos"}};
  ui::CommandButton cmddelpos{this, "cmddelpos", {.container = &SSTab2, .page = 1, .left = 1920, .top = 6990, .width = 1800, .height = 375, .caption = "lbldelpos"}};
  ui::CommandButton cmdText{this, "cmdText", {.container = &SSTab2, .page = 1, .left = 3780, .top = 6990, .width = 1800, .height = 375, .caption = "lblTxt2"}};
  // The drag image of the position list.
  ui::TextBox txtDrag{this, "txtDrag", {.container = &SSTab2, .page = 1, .left = 60, .top = 360, .width = 1500, .height = 285, .visible = false}};

  ui::Label lblStatus{this, "lblStatus", {.left = 0, .top = 7590, .width = 12000, .height = 465}};
  // What the sound power of a unit is, for the data sheet's line behind
  // the level; never shown in the window.
  ui::Label txtLwa{this, "txtLwa", {.left = 0, .top = 0, .width = 2400, .height = 255, .caption = "txtLwa", .visible = false}};
  // The pictures of the types at their own size.
  ui::ControlArray<ui::PictureBox> Picture2{this, "Picture2"};
  ui::Timer Timer1{this, "Timer1"};

 private:
  void WireEvents();
  TypePictureControls PictureControls();
  bool resizeBusy_ = false;
  // Re-entrancy guards of the grid handlers.
  bool inResultSelChange_ = false;
  bool inEnterCell_ = false;
  bool inLeaveCell_ = false;
  bool inSizesSelChange_ = false;
  bool inSplitMove_ = false;
  // True while the load translates the window: translating the tab
  // captions makes every tab current once, and the tab handlers then do
  // nothing.
  bool translating_ = false;
};

}  // namespace lvx
