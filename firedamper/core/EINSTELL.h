#pragma once
// The limit settings dialog of the fire damper program: one tab per limit
// group of damper types, eight value fields (the group's four limits and
// the four tolerances common to all groups), OK, Cancel and a reset to the
// factory values. It reaches the limits only through the SETTINGS module.
//
// A field hands its value to the limits when it loses the focus; OK hands
// over all eight and writes the user's section of the settings file,
// Cancel reloads the limits from that file. The dialog is loaded at its
// first showing and afterwards only hidden, so it shows again as it was
// left. The main window's options menu opens it modally:
//   ui::Default<fdx::EINSTELL>().Show(ui::vbModal);
#include "foundation/LimitsDialog.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"

namespace fdx {

// The value boxes' handlers (Text1_GotFocus, _KeyDown, _KeyPress,
// _LostFocus, _Validate) and Form_Deactivate are the limits dialogs' own.
class EINSTELL : public LimitsDialogForm {
 public:
  EINSTELL();

  void Form_Load() override;
  void TabStrip1_Click();
  void Command1_Click();
  void Command2_Click();
  void cmdReset_Click();

  // Fills the eight fields from the limits of ShownTypeGroup.
  void ShowValues();
  // The tab of limit group `group` (0 to 6; another value leaves the tab
  // as it is) is the one shown, now or when the dialog loads.
  void ShowGroup(int group);

  // The limit group of the selected tab, 0 to 6.
  int ShownTypeGroup = 0;

  // The design is in pixels. Element 0 of each array is the template of
  // the rows the load adds below it.
  ui::TabStrip TabStrip1{this, "TabStrip1", {.left = 8, .top = 8, .width = 440, .height = 290}};
  // The name and the unit are plain labels: they take no focus and no
  // place in the tab order, whatever the front end does with a locked box.
  ui::ControlArray<ui::Label> Label1{this, "Label1"};  // the setting's name
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};  // its value
  ui::ControlArray<ui::Label> Label2{this, "Label2"};  // its unit
  ui::CommandButton cmdReset{this, "cmdReset", {.left = 8, .top = 308, .width = 112, .height = 25, .caption = "lblReset"}};
  ui::CommandButton Command2{this, "Command2", {.left = 264, .top = 308, .width = 86, .height = 25, .caption = "lblcancel"}};
  ui::CommandButton Command1{this, "Command1", {.left = 362, .top = 308, .width = 86, .height = 25, .caption = "lblOK"}};

 private:
  // The group ShowGroup asked for before the dialog was loaded.
  int wantedGroup_ = -1;
};

}  // namespace fdx
