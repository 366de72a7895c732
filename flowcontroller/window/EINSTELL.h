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

class EINSTELL : public ui::Form {
 public:
  EINSTELL();

  void Form_Load() override;
  void Form_Deactivate() override;
  void Text1_GotFocus(int Index);
  void Text1_KeyDown(int Index, int& KeyCode, int Shift);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text1_LostFocus(int Index);
  void Text1_Validate(int Index, bool& Cancel);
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
  ui::CommandButton cmdreset{this, "cmdreset", {.left = 12, .top = 288, .width = 112, .height = 25, .caption = "lblReset"}};
  ui::CommandButton Command2{this, "Command2", {.left = 188, .top = 288, .width = 86, .height = 25, .caption = "lblcancel"}};
  ui::CommandButton Command1{this, "Command1", {.left = 282, .top = 288, .width = 86, .height = 25, .caption = "lblOK"}};

 private:
  // The rows, boxes and keys as every limits dialog handles them; after
  // the controls it works on.
  LimitsDialogCore core_;
};

}  // namespace vcx
