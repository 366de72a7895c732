#pragma once
// The store-as-position window: the number and quantity of the position
// about to be stored. Its storing is built with the position store.
#include "platform/controls.h"
#include "platform/forms.h"

class TOPOSLIS : public ui::Form {
 public:
  TOPOSLIS();
  void Form_Load() override;

  ui::TextBox txtPos{this, "txtPos", {.left = 1500, .top = 120, .width = 1500, .height = 285}};
  ui::TextBox txtANZ{this, "txtANZ", {.left = 1500, .top = 480, .width = 800, .height = 285}};
  ui::Label lblPos{this, "lblPos", {.left = 120, .top = 150, .width = 1300, .height = 255, .caption = "lblPos"}};
  ui::Label lblANZ{this, "lblANZ", {.left = 120, .top = 510, .width = 1300, .height = 255, .caption = "lblAnz"}};
  ui::CommandButton cmdCancel{
      this, "cmdCancel", {.left = 1800, .top = 960, .width = 1200, .height = 375, .caption = "lblCancel"}};
};
