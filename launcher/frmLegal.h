#pragma once
// The legal notice: the notice of the user's language from the launcher's
// language file, with a box by which the user asks not to see it at start
// any more.
#include "platform/controls.h"
#include "platform/forms.h"

class frmLegal : public ui::Form {
 public:
  frmLegal();
  void Form_Activate() override;
  void cmdOK_Click();

  ui::TextBox Text1{this, "Text1", {.left = 120, .top = 120, .width = 6960, .height = 3720, .text = "hlpLEGAL"}};
  ui::CheckBox chkNoMore{this, "chkNoMore", {.left = 120, .top = 3960, .width = 4800, .height = 300, .caption = "chkNoMore"}};
  ui::CommandButton cmdOK{this, "cmdOK", {.left = 5880, .top = 3900, .width = 1200, .height = 375, .caption = "lblOK"}};
};
