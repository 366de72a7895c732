#pragma once
// The settings dialog of the air outlet program: the user's thirteen
// calculation limits (CalcSettings) and the result columns the user wants
// to see. The box index is the setting number throughout. The dialog is
// loaded at its first showing and only hidden afterwards; OK stores the
// boxes and the column choice in the user's section of the settings file,
// Cancel brings back what the file holds.
#include "foundation/LimitsDialog.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"

// The value boxes' handlers (Text1_GotFocus, _KeyDown, _KeyPress,
// _Validate) and Form_Deactivate are the limits dialogs' own.
class EINSTELL : public LimitsDialogForm {
 public:
  EINSTELL();

  void Form_Load() override;
  void List1_ItemCheck(int Item);
  void cmdAllF_Click();
  void cmdSwapMark_Click();
  void cmdReset_Click();
  void Command1_Click();
  void Command2_Click();

  // Writes the current settings into the boxes.
  void ZeigeEinstellungen();
  // Ticks the column list as the current hidden-column mask has it.
  void ZeigeSpalten();

  // Index of the tab page that holds box i.
  static int PageOfBox(int i) { return i <= 7 ? 0 : 2; }

  ui::SSTab SSTab1{this, "SSTab1", {.left = 120, .top = 120, .width = 6060, .height = 3900}};
  // Page 1: the limits of the calculation.
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  // Page 2: the switchable result columns.
  ui::ListBox List1{this, "List1", {.container = &SSTab1, .page = 1, .left = 240, .top = 540, .width = 3600, .height = 2400}};
  ui::CommandButton cmdAllF{this, "cmdAllF", {.container = &SSTab1, .page = 1, .left = 240, .top = 3000, .width = 1740, .height = 375, .caption = "lblAllF"}};
  ui::CommandButton cmdSwapMark{this, "cmdSwapMark", {.container = &SSTab1, .page = 1, .left = 2100, .top = 3000, .width = 1740, .height = 375, .caption = "lblSwapM"}};
  // Page 3: the floor areas and side ratios of the two outlet groups.
  ui::Frame fraDraller{this, "fraDraller", {.container = &SSTab1, .page = 2, .left = 240, .top = 540, .width = 5580, .height = 1380, .caption = "fraDraller"}};
  ui::Frame fraDiffusor{this, "fraDiffusor", {.container = &SSTab1, .page = 2, .left = 240, .top = 1980, .width = 5580, .height = 1380, .caption = "fraDiffusor"}};
  // The unit beside boxes 8 to 13.
  ui::ControlArray<ui::Label> lblUnit{this, "lblUnit"};

  ui::CommandButton cmdReset{this, "cmdReset", {.left = 120, .top = 4140, .width = 1800, .height = 375, .caption = "lblReset"}};
  ui::CommandButton Command2{this, "Command2", {.left = 2700, .top = 4140, .width = 1620, .height = 375, .caption = "lblCancel"}};
  ui::CommandButton Command1{this, "Command1", {.left = 4560, .top = 4140, .width = 1620, .height = 375, .caption = "lblOK"}};

 private:
  void FocusBox(int i);
};
