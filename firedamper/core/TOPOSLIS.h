#pragma once
// The store window of the fire damper program: takes the result row chosen
// in the main window into the project file as an FDXD position of one of
// the four kinds (N normal, A alternative with quantity, a alternative,
// E possibly), with number and quantity, and for the two-part type 30 the
// length of its first part. It also deletes positions for the position
// list. One instance for the whole run; the automation class hears its
// changes.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"

namespace fdx {

class TOPOSLIS : public ui::Form {
 public:
  TOPOSLIS();
  void Form_Load() override;
  void Form_Activate() override;

  void txtPos_Change();
  void txtANZ_Change();
  void txtPos_KeyPress(int& KeyAscii);
  void Slider1_Change();
  void cmdNorm_Click();
  void cmdAltM_Click();
  void cmdAltO_Click();
  void cmdMay_Click();
  void cmdCancel_Click();

  // Deletes the section, its text section and the section its PART2 names,
  // and reports "D". The caller flushes the project file.
  void Delete_Position(const std::string& Section);

  // (Section, Kind): "I" a new section, "U" a section replaced, "D" deleted.
  std::function<void(std::string& Section, std::string& Kind)> PositionChanged;

  ui::Label lblPos{this, "lblPos", {.left = 120, .top = 150, .width = 1300, .height = 255, .caption = "lblPos"}};
  ui::TextBox txtPos{this, "txtPos", {.left = 1500, .top = 120, .width = 1500, .height = 285}};
  ui::Label lblLast{this, "lblLast", {.left = 3120, .top = 150, .width = 2400, .height = 255}};
  ui::Label lblNum{this, "lblNum", {.left = 120, .top = 510, .width = 1300, .height = 255, .caption = "shoNum"}};
  ui::TextBox txtANZ{this, "txtANZ", {.left = 1500, .top = 480, .width = 800, .height = 285}};
  ui::Frame fraL1{this, "fraL1", {.left = 120, .top = 840, .width = 5220, .height = 780, .caption = "lblSplitL1",
                                  .visible = false}};
  ui::Slider Slider1{this, "Slider1", {.container = &fraL1, .left = 120, .top = 240, .width = 4980, .height = 300}};
  ui::Label lblMin{this, "lblMin", {.container = &fraL1, .left = 120, .top = 540, .width = 900, .height = 210}};
  ui::Label lblAct{this, "lblAct", {.container = &fraL1, .left = 1140, .top = 540, .width = 2940, .height = 210}};
  ui::Label lblMax{this, "lblMax", {.container = &fraL1, .left = 4200, .top = 540, .width = 900, .height = 210}};
  ui::CommandButton cmdNorm{this, "cmdNorm",
                            {.left = 120, .top = 1740, .width = 1260, .height = 375, .caption = "lblNorm",
                             .toolTipText = "tltNorm"}};
  ui::CommandButton cmdAltM{this, "cmdAltM",
                            {.left = 1440, .top = 1740, .width = 1260, .height = 375, .caption = "lblBeauf",
                             .toolTipText = "tltBeauf"}};
  ui::CommandButton cmdAltO{this, "cmdAltO",
                            {.left = 2760, .top = 1740, .width = 1260, .height = 375, .caption = "lblAlt",
                             .toolTipText = "tltAlt"}};
  ui::CommandButton cmdMay{this, "cmdMay",
                           {.left = 4080, .top = 1740, .width = 1260, .height = 375, .caption = "lblMay",
                            .toolTipText = "tltMay"}};
  ui::CommandButton cmdCancel{
      this, "cmdCancel", {.left = 4080, .top = 2220, .width = 1260, .height = 375, .caption = "lblCancel"}};

  // The user changed the number since the window was activated.
  std::int16_t NumberTyped = 0;

 private:
  void PositionSpeichern(const std::string& Kind, bool GaebCheck);
  void ShowLengthSplit();
  // The kind buttons are usable only for a store that would be written:
  // a free number, a quantity above 0, and a number unless the project
  // numbers freely.
  void EnableKindButtons();
  // Hides the window and gives the main window back its focus; a written
  // row is shown in bold there.
  void Finish(bool written);
};

}  // namespace fdx
