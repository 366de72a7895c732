#pragma once
// The lightweight partition wall designer: on its first tab the build-up
// of the wall (board layers of both sides, metal frame, damper length,
// doublings offered, installation variant, a remark), on its second tab
// eight standard installation details; beside the tabs the picture and,
// below a splitter bar, the grid of admissible build-ups. While it is
// loaded the request's installation situation is the wall installation;
// its unload puts back situation and variant as they were.
//
// The designer knows the main window only through WallDesignerHost, so
// that this library stands below the program core.
#include <array>
#include <cstdint>
#include <string>

#include "firedamper/installation/WallBuildUp.h"
#include "firedamper/installation/WallSheet.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/grid.h"

// What the designer needs of the window that opens it.
class WallDesignerHost {
 public:
  virtual ~WallDesignerHost() = default;
  // The owner of the designer's notice and the source of its icon.
  virtual ui::Form& HostForm() = 0;
  // The mouse pointer picture of the host's own splitter bar.
  virtual std::string SplitterMouseIcon() = 0;
  // Selects the host's installation variant entry of that value when its
  // list offers it (running its click handling); returns false and leaves
  // the list as it is otherwise.
  virtual bool SelectInstallVariant(std::int32_t variant) = 0;
  // What the printed sheet names: the damper of the chosen result row
  // (type, size and order code) and its position number; "": none.
  virtual std::string SheetDamper() { return {}; }
  virtual std::string SheetPosition() { return {}; }
  // Tells the person where the printed sheet went (a PDF's path; "": a
  // print queue).
  virtual void ShowPrinted(const std::string& /*pdf*/) {}
};

class frmWand : public ui::Form {
 public:
  frmWand();

  // Set before the designer loads; without a host the designer has no
  // owner, icon or splitter picture and hands nothing back.
  WallDesignerHost* Host = nullptr;

  WallBuildUp Wall;
  // The user closed the window with its close box: nothing is handed back.
  bool Cancelled = false;

  // The variant the user chose: the entry selected in cmbEBvar, -1 when
  // none. Read by the opener after the modal display ends.
  std::int32_t ChosenVariant() const;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;
  void SSTab1_Click(int PreviousTab);
  void cmbEBvar_Click();
  void cmbMetFrame_Click();
  void cmbLang_Click();
  void chkSymm_Click();
  void cmbA1_Change(int Index);
  void cmbA1_Click(int Index);
  void cmbA1_Validate(int Index, bool& Cancel);
  void cmbN1_Change(int Index);
  void cmbN1_Click(int Index);
  void cmbN1_Validate(int Index, bool& Cancel);
  void lstAufdopp_Click();
  void FGResult_SelChange();
  void Option1_Click(int Index);
  void cmdOK_Click();
  void cmdPrint_Click();
  void cmdHelp_Click();
  void cmdSplit_MouseDown(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseMove(int Button, int Shift, double X, double Y);
  void cmdSplit_MouseUp(int Button, int Shift, double X, double Y);
  void cmdSplit_KeyDown(int& KeyCode, int Shift);

  // ---- The build-up operations on the window's lists and WallBuildUp.
  std::string CleanLayerText(const std::string& text);
  void RecomputeDoublings();
  void FillLengthList();
  void UpdateNoBoardOption();
  void FillDoublingList();
  void FillFrameList();
  void FillBoardLists();
  std::int32_t StudWidth();

  // The picture of the current tab on Wall.DrawTarget (WallSheet.h).
  std::string RenderInstallationSheet() { return ::RenderInstallationSheet(*this); }
  void ShowCheckWallNotice() { ::ShowCheckWallNotice(*this); }

  // ---- Controls.
  ui::SSTab SSTab1{this, "SSTab1", {.left = 0, .top = 0, .width = 3525, .height = 4665}};
  ui::Frame fraBepl{this, "fraBepl",
                    {.container = &SSTab1, .page = 0, .left = 60, .top = 420, .width = 3405, .height = 1860,
                     .caption = "fraBepl"}};
  ui::Label lblASide{this, "lblASide",
                     {.container = &fraBepl, .left = 1110, .top = 210, .width = 1080, .height = 225,
                      .caption = "lblASide"}};
  ui::Label lblNSide{this, "lblNSide",
                     {.container = &fraBepl, .left = 2250, .top = 210, .width = 1080, .height = 225,
                      .caption = "lblNSide"}};
  ui::ControlArray<ui::Label> lblBepl{this, "lblBepl"};
  ui::ControlArray<ui::ComboBox> cmbA1{this, "cmbA1"};
  ui::ControlArray<ui::ComboBox> cmbN1{this, "cmbN1"};
  ui::ControlArray<ui::Label> lblmm{this, "lblmm"};
  ui::CheckBox chkSymm{this, "chkSymm",
                       {.container = &fraBepl, .left = 90, .top = 1530, .width = 3225, .height = 255,
                        .caption = "chkSymm"}};
  ui::Label lblEBvar{this, "lblEBvar",
                     {.container = &SSTab1, .page = 0, .left = 90, .top = 2400, .width = 1200, .height = 225,
                      .caption = "lblEBvar"}};
  ui::ComboBox cmbEBvar{this, "cmbEBvar",
                        {.container = &SSTab1, .page = 0, .left = 1320, .top = 2370, .width = 2145, .height = 315}};
  ui::Label lblMetFrame{this, "lblMetFrame",
                        {.container = &SSTab1, .page = 0, .left = 90, .top = 2790, .width = 1200, .height = 225,
                         .caption = "lblMetFrame"}};
  ui::ComboBox cmbMetFrame{this, "cmbMetFrame",
                           {.container = &SSTab1, .page = 0, .left = 1320, .top = 2760, .width = 1800, .height = 315}};
  ui::Label lblmm3{this, "lblmm3",
                   {.container = &SSTab1, .page = 0, .left = 3150, .top = 2790, .width = 315, .height = 225,
                    .caption = "mm"}};
  ui::Label lblLang{this, "lblLang",
                    {.container = &SSTab1, .page = 0, .left = 90, .top = 3180, .width = 1200, .height = 225,
                     .caption = "lblLang"}};
  ui::ComboBox cmbLang{this, "cmbLang",
                       {.container = &SSTab1, .page = 0, .left = 1320, .top = 3150, .width = 990, .height = 315}};
  ui::Label Label1{this, "Label1",
                   {.container = &SSTab1, .page = 0, .left = 90, .top = 3570, .width = 1200, .height = 225,
                    .caption = "lblaufd"}};
  ui::ListBox lstAufdopp{this, "lstAufdopp",
                         {.container = &SSTab1, .page = 0, .left = 1320, .top = 3540, .width = 990, .height = 1035}};
  ui::Label lblBEM{this, "lblBEM",
                   {.container = &SSTab1, .page = 0, .left = 2400, .top = 3180, .width = 1065, .height = 225,
                    .caption = "lblBEM"}};
  ui::TextBox txtBEM{this, "txtBEM",
                     {.container = &SSTab1, .page = 0, .left = 2400, .top = 3420, .width = 1065, .height = 1155}};
  ui::PictureBox Picture1{this, "Picture1",
                          {.container = &SSTab1, .page = 0, .left = 2400, .top = 3150, .width = 0, .height = 0,
                           .visible = false}};
  ui::ControlArray<ui::OptionButton> Option1{this, "Option1"};
  ui::PictureBox picWand{this, "picWand", {.left = 3540, .top = 0, .width = 5925, .height = 2595}};
  ui::CommandButton cmdSplit{this, "cmdSplit", {.left = 3540, .top = 2610, .width = 5925, .height = 120}};
  ui::FlexGrid FGResult{this, "FGResult", {.left = 3540, .top = 2730, .width = 5925, .height = 2055}};
  ui::CommandButton cmdHelp{this, "cmdHelp",
                            {.left = 4680, .top = 6000, .width = 1515, .height = 405, .caption = "lblHelp"}};
  ui::CommandButton cmdPrint{this, "cmdPrint",
                             {.left = 6270, .top = 6000, .width = 1515, .height = 405, .caption = "cmdPrint"}};
  ui::CommandButton cmdOK{this, "cmdOK",
                          {.left = 7875, .top = 6000, .width = 1515, .height = 405, .caption = "lblOK"}};

 private:
  // The frame text of the previous frame click (its leading number tells
  // a change from or to "no frame").
  std::string lastFrameText_;
  // The splitter's move handler is running (it lets window events run).
  bool splitBusy_ = false;
  // cmbLang is being refilled: its clicks are the list's own, not the user's.
  bool fillingLengths_ = false;
};

// Opens the designer modally over the host, then hands the chosen variant
// back: the designer's choice is read first, the designer is unloaded
// (which restores the request's situation and variant), and only then the
// host selects its entry of that variant by value, when it offers one.
// Closing the designer with its close box hands nothing back.
void RunWallDesigner(WallDesignerHost& host);
