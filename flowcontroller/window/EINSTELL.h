#pragma once
// The limits dialog of the volume flow controller program: the user's
// four limits and four tolerances (ControllerLimits), one row each, built
// at the first load from the template row, with OK, Cancel and a reset to
// the factory values. It reaches the limits only through the SETTINGS
// module and works in pixels.
//
// A box hands its value to the limits when it loses the focus; OK hands
// over all eight and writes the user's section of the settings file,
// Cancel reloads the limits from that file. The dialog is loaded at its
// first showing and afterwards only hidden (also whenever it is
// deactivated). The options menu opens it modally:
//   ui::Default<vcx::EINSTELL>().Show(ui::vbModal);
#include "foundation/LimitsDialog.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"

namespace vcx {

// The value boxes' handlers (Text1_GotFocus, _KeyDown, _KeyPress,
// _LostFocus, _Validate) and Form_Deactivate are the limits dialogs' own.
class EINSTELL : public LimitsDialogForm {
 public:
  EINSTELL();

  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void cmdreset_Click();

  // Fills the boxes from the limits.
  void ZeigeEinstellungen();

  // Element 0 of each array is the template of the rows the load adds
  // below it. Name and unit are plain labels: they take no focus.
  ui::ControlArray<ui::Label> Label1{this, "Label1"};  // the setting's name
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};  // its value
  ui::ControlArray<ui::Label> Label2{this, "Label2"};  // its unit
  ui::CommandButton cmdreset{this, "cmdreset", {.left = 12, .top = 258, .width = 112, .height = 25, .caption = "lblReset"}};
  ui::CommandButton Command2{this, "Command2", {.left = 188, .top = 258, .width = 86, .height = 25, .caption = "lblcancel"}};
  ui::CommandButton Command1{this, "Command1", {.left = 282, .top = 258, .width = 86, .height = 25, .caption = "lblOK"}};
};

}  // namespace vcx
