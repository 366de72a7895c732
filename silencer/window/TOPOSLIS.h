#pragma once
// The store-as-position window of the silencer program: takes the result
// row chosen in the main window into the project file as a priced
// position of one of the four kinds, and deletes positions for the
// position list.
#include <cstdint>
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
  void Form_Deactivate() override;
  void txtPos_Change();
  void txtPos_KeyPress(int& KeyAscii);
  void cmdCancel_Click();
  // Removes a position of any program with its text section and the
  // section its key PART2 names; raises PositionChanged with "D". The
  // caller writes the file back.
  void Delete_Position(const std::string& section);
  // A position was inserted ("I"), updated ("U") or deleted ("D").
  std::function<void(const std::string& change, const std::string& section)> PositionChanged;

  ui::Label lblPos{this, "lblPos", {.left = 120, .top = 150, .width = 1300, .height = 255, .caption = "shoPos"}};
  ui::TextBox txtPos{this, "txtPos", {.left = 1500, .top = 120, .width = 1500, .height = 285}};
  ui::Label lblLast{this, "lblLast", {.left = 3120, .top = 150, .width = 2400, .height = 255}};
  ui::Label lblNum{this, "lblNum", {.left = 120, .top = 510, .width = 1300, .height = 255, .caption = "shoNum"}};
  ui::TextBox txtANZ{this, "txtANZ", {.left = 1500, .top = 480, .width = 800, .height = 285}};
  ui::CommandButton cmdNorm{this, "cmdNorm",
                            {.left = 120, .top = 960, .width = 1260, .height = 375, .caption = "lblNorm",
                             .toolTipText = "tltNorm"}};
  ui::CommandButton cmdAltM{this, "cmdAltM",
                            {.left = 1440, .top = 960, .width = 1260, .height = 375, .caption = "lblBeauf",
                             .toolTipText = "tltBeauf"}};
  ui::CommandButton cmdAltO{this, "cmdAltO",
                            {.left = 2760, .top = 960, .width = 1260, .height = 375, .caption = "lblAlt",
                             .toolTipText = "tltAlt"}};
  ui::CommandButton cmdMay{this, "cmdMay",
                           {.left = 4080, .top = 960, .width = 1260, .height = 375, .caption = "lblMay",
                            .toolTipText = "tltMay"}};
  ui::CommandButton cmdCancel{
      this, "cmdCancel", {.left = 4080, .top = 1440, .width = 1260, .height = 375, .caption = "lblCancel"}};

  // The number was edited since the window was last activated.
  std::int16_t PosNrEdited = 0;

 private:
  void PositionSpeichern(const std::string& kind, bool checkNumberTaken);
  std::int16_t PosNrStatus();
  void EnableKindButtons();
  void Finish();
};

}  // namespace snx
