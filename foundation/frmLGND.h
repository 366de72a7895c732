#pragma once
// The legend window: a sample of every display colour (modFARBE) with the
// caption of its state, the normal set on the left and the second set on
// the right. It is shown without blocking the main window, is created anew
// each time (so it shows the current tables) and closes as soon as it
// loses activation.
#include "platform/controls.h"
#include "platform/forms.h"

class frmLGND : public ui::Form {
 public:
  frmLGND();

  void Form_Load() override;
  void Form_Deactivate() override;
  void cmdOK_Click();

  // Heading of the left column (set 0) and of the right column (set 1).
  ui::Label Label1{this, "Label1",
                   {.left = 2640, .top = 120, .width = 960, .height = 285, .caption = "lbllfnorm"}};
  ui::Label Label2{this, "Label2",
                   {.left = 3720, .top = 120, .width = 960, .height = 285, .caption = "lbllfeil"}};
  // Label3(2 * state + set): the colour sample of a state in a set.
  ui::ControlArray<ui::Label> Label3{this, "Label3"};
  // Label4(state): the caption of a state, state 0 at the top.
  ui::ControlArray<ui::Label> Label4{this, "Label4"};
  ui::CommandButton cmdOK{
      this, "cmdOK", {.left = 1800, .top = 2400, .width = 1200, .height = 375, .caption = "lblOK"}};
};
