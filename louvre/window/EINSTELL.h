#pragma once
// The design limits dialog of the louvre program: one tab per settings
// group (louvres, dampers, combinations, the dampers QM/QS), six rows (the
// group's maximum pressure drop, velocity and sound power and the three
// tolerances common to all groups), built at the first load from the
// template row, with OK, Cancel and a reset to the factory values. It
// reaches the limits only through the settings module (DesignLimits.h).
//
// A box hands its value to the limits when it loses the focus; OK hands
// over all six and writes the user's section of the settings file, Cancel
// reloads the limits from that file. The dialog is loaded at its first
// showing and afterwards only hidden (also whenever it is deactivated), so
// it shows again with its last tab and texts. The options menu opens it
// modally:
//   ui::Default<lvx::EINSTELL>().Show(ui::vbModal);
// and sets InputsChanged once, so that OK and Cancel make the next
// calculation rebuild its results.
#include <functional>

#include "foundation/LimitsDialog.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"

namespace lvx {

// The value boxes' handlers (Text1_GotFocus, _KeyDown, _KeyPress,
// _LostFocus, _Validate) and Form_Deactivate are the limits dialogs' own.
class EINSTELL : public LimitsDialogForm {
 public:
  EINSTELL();

  void Form_Load() override;
  void TabStrip1_Click();
  void Command1_Click();
  void Command2_Click();
  void cmdreset_Click();

  // Fills the boxes with the values of the group shown.
  void ShowSettingValues();

  // The settings group shown: the selected tab less one (0 to 3).
  std::int16_t Group = 0;

  // Run after OK and after Cancel: the main window marks its results as
  // out of date (its gInputsChanged).
  std::function<void()> InputsChanged;
  // Run after OK: the rows shown were judged by the old limits, so the
  // main window greys them until they are calculated again.
  std::function<void()> LimitsTaken;

  // The design is in pixels. Element 0 of each array is the template of
  // the rows the load adds below it. Name and unit are plain labels: they
  // take no focus.
  ui::TabStrip TabStrip1{this, "TabStrip1", {.left = 8, .top = 8, .width = 524, .height = 240}};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};  // the setting's name
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};  // its value
  ui::ControlArray<ui::Label> Label2{this, "Label2"};  // its unit
  ui::CommandButton cmdreset{this, "cmdreset", {.left = 8, .top = 258, .width = 112, .height = 25, .caption = "lblReset"}};
  ui::CommandButton Command2{this, "Command2", {.left = 348, .top = 258, .width = 86, .height = 25, .caption = "lblcancel"}};
  ui::CommandButton Command1{this, "Command1", {.left = 446, .top = 258, .width = 86, .height = 25, .caption = "lblOK"}};
};

}  // namespace lvx
