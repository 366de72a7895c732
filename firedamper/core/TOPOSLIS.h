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

#include "foundation/StoreWindowForm.h"
#include "platform/controls.h"
#include "platform/controls_common.h"

namespace fdx {

class TOPOSLIS : public StoreWindowForm {
 public:
  TOPOSLIS();

  void Slider1_Change();

  // (Section, Kind): "I" a new section, "U" a section replaced, "D" deleted.
  std::function<void(std::string& Section, std::string& Kind)> PositionChanged;

  ui::Frame fraL1{this, "fraL1", {.left = 120, .top = 840, .width = 5220, .height = 780, .caption = "lblSplitL1",
                                  .visible = false}};
  ui::Slider Slider1{this, "Slider1", {.container = &fraL1, .left = 120, .top = 240, .width = 4980, .height = 300}};
  ui::Label lblMin{this, "lblMin", {.container = &fraL1, .left = 120, .top = 540, .width = 900, .height = 210}};
  ui::Label lblAct{this, "lblAct", {.container = &fraL1, .left = 1140, .top = 540, .width = 2940, .height = 210}};
  ui::Label lblMax{this, "lblMax", {.container = &fraL1, .left = 4200, .top = 540, .width = 900, .height = 210}};

  // The user changed the number since the window was activated.
  std::int16_t& NumberTyped = PosNrEdited;

 protected:
  ui::TextBox& MainNumberBox() override;
  ui::TextBox& MainQuantityBox() override;
  std::string LoadedSection() override;
  // The length split of the two-part type 30.
  void Activated() override;
  // The main window's number box takes the last number too.
  void TakeLastNumber() override;
  void PositionSpeichern(const std::string& Kind, bool GaebCheck) override;
  void MarkStoredRow() override;
  void RaisePositionChanged(const std::string& change, const std::string& section) override;

 private:
  void ShowLengthSplit();
};

// Sets the damper up for the size of the result row chosen in the main
// window (a calculation leaves it at the size evaluated last): the order
// key and the band levels of a store or a print are that row's.
void SetUpChosenSize();

}  // namespace fdx
