#pragma once
// The store-as-position window of the silencer program: the position
// number and the quantity of the position about to be stored. The store
// itself comes with the position store; here the window takes the main
// window's position and quantity fields and gives them back on cancel.
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

namespace snx {

class TOPOSLIS : public ui::Form {
 public:
  TOPOSLIS();
  void Form_Load() override;
  // Takes the main window's quantity (field 18) and position number (19).
  void Form_Activate() override;
  void cmdCancel_Click();
  // Removes a position of any program with its text section and the
  // section its key PART2 names; raises PositionChanged with "D". The
  // caller writes the file back.
  void Delete_Position(const std::string& section);
  // A position was inserted ("I"), updated ("U") or deleted ("D").
  std::function<void(const std::string& change, const std::string& section)> PositionChanged;

  ui::Label lblPos{this, "lblPos", {.left = 120, .top = 150, .width = 1300, .height = 255, .caption = "shoPos"}};
  ui::TextBox txtPos{this, "txtPos", {.left = 1500, .top = 120, .width = 2400, .height = 285}};
  ui::Label lblNum{this, "lblNum", {.left = 120, .top = 510, .width = 1300, .height = 255, .caption = "shoNum"}};
  ui::TextBox txtANZ{this, "txtANZ", {.left = 1500, .top = 480, .width = 800, .height = 285}};
  ui::CommandButton cmdCancel{
      this, "cmdCancel", {.left = 2640, .top = 960, .width = 1260, .height = 375, .caption = "lblCancel"}};
};

}  // namespace snx
