#pragma once
// The store window of the volume flow controller program: stores the
// result row chosen in the main window as a priced position of one of the
// four kinds, with an optional factory setting (a mode and its setpoints)
// that goes into the order code, and the companion section of a combined
// silencer; deletes positions for the position list.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/StoreWindowForm.h"
#include "platform/controls_common.h"

namespace vcx {

class TOPOSLIS : public StoreWindowForm {
 public:
  TOPOSLIS();
  void Form_Load() override;

  // A position was inserted ("I"), updated ("U") or deleted ("D"):
  // the section's name and the letter.
  std::function<void(const std::string& Position, const std::string& typ)> PositionChanged;

  // The setting string of key Einstellung: empty without a factory
  // setting, else the mode's code and one field per setpoint slot.
  std::string EinstellungSichern();
  // The factory setting of CurrentSection back into the controls.
  void RestoreEinstellung();
  void FillSettingModes();
  void cmbMode_Click();
  void chkSettings_Click();
  // The slider of slot i moved (by the person or the program).
  void Slider1_Change(int Index);
  void Slider1_LostFocus(int Index);
  void FillSignalList(int p);
  // A slider value on the step grid from the slider's lower bound (a half
  // step to the even count), never above the upper bound; a step of 1 or
  // less keeps the value.
  static std::int32_t SnapToStep(std::int32_t value, std::int32_t low, std::int32_t high, std::int32_t step);
  void Combo1_Click(int Index);

  ui::CheckBox chkSettings;
  ui::Frame fraSettings;
  ui::Label lblMode;
  ui::ComboBox cmbMode;
  ui::ControlArray<ui::Slider> Slider1{this, "Slider1"};
  ui::ControlArray<ui::ComboBox> Combo1{this, "Combo1"};
  ui::ControlArray<ui::Label> lblName{this, "lblName"};
  ui::ControlArray<ui::Label> lblMin{this, "lblMin"};
  ui::ControlArray<ui::Label> lblMax{this, "lblMax"};
  ui::ControlArray<ui::Label> lblAct{this, "lblAct"};

  // Index of the chosen mode of the type; the mode of each list entry.
  std::int32_t SettingMode = 0;
  std::vector<std::int32_t> ModeOfItem;
  std::array<std::int32_t, 6> SetpointValue{};
  std::array<std::int32_t, 4> SetpointLow{};
  std::array<std::int32_t, 4> SetpointHigh{};

  // The kind buttons' store, public for the automation class.
  void Store(const std::string& kind, bool askDuplicate) { PositionSpeichern(kind, askDuplicate); }

 protected:
  ui::TextBox& MainNumberBox() override;
  ui::TextBox& MainQuantityBox() override;
  std::string LoadedSection() override;
  void TakeLastNumber() override;
  void Activated() override;
  void PositionSpeichern(const std::string& kind, bool askDuplicate) override;
  void MarkStoredRow() override;
  void RaisePositionChanged(const std::string& change, const std::string& section) override;

 private:
  // The setting part of the order code ("-" without a factory setting).
  std::string OrderSettingPart();
  // The box ticked for a type and drive that offer a factory setting.
  bool SettingChosen();
  void SetSlider(int slot, std::int32_t value);
  // Shows the controls of the slots mode m uses and hides the others (m
  // below 0: every slot hidden).
  void ShowSlots(std::int32_t m);
  bool sliderBusy_ = false;
};

}  // namespace vcx
