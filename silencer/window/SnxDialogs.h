#pragma once
// The three dialogs of the silencer program beside its main window: the
// inlet requirement (the fan in front of the silencer and the level
// permitted behind it), the levels behind the chosen silencer, and the
// user's options with the fan list. The first two are created on first use
// and afterwards only hidden and shown; the options dialog lives while it
// is open.
#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "silencer/engine/InputsString.h"

namespace snx {

// Energy sum of level texts, one decimal; "" when none of them is filled
// (a text that is no number counts as 0 dB).
std::string LevelSumText(const std::array<std::string, 8>& levels);
// The typing rule of a level field: Backspace passes, one point, digits;
// a fourth digit behind three that read 100 or more gets a point first.
void LevelKeyPress(ui::TextBox& box, int& KeyAscii);
// The dialogs' keys: a comma becomes a point; the arrow keys move the
// focus like Tab and Shift+Tab.
void DialogKeyPress(int& KeyAscii);
void DialogArrowKey(ui::Form& form, int& KeyCode, int Shift);

// The inlet requirement.
class frmAnforderung : public ui::Form {
 public:
  frmAnforderung();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;

  void cmdOK_Click();
  void cmdCancel_Click();
  void Text1_Change(int Index);
  void Text2_Change(int Index);
  void txtLW_Change() { UpdateOkButton(); }
  void EstimateTotal();
  void EstimateSpectrum();
  void cmdCOPYFAN_Click();
  void Combo1_Click();
  void cmdCOPYOTHER_Click();
  void cmdNew_Click();
  void UpdateOkButton();
  void ApplyRequirementState();

  // Volume flow of the fan last copied into the level rows (0: none).
  std::int32_t CopiedVolumeFlow = 0;

  ui::SSTab SSTab1{this, "SSTab1", {.left = 120, .top = 120, .width = 8160, .height = 2640}};
  ui::ControlArray<ui::Label> lblCap{this, "lblCap"};
  ui::TextBox txtVol{this, "txtVol"};
  ui::TextBox txtdP{this, "txtdP"};
  ui::TextBox txtUPM{this, "txtUPM"};
  ui::ComboBox Combo2{this, "Combo2"};
  ui::Label Label8{this, "Label8"};
  ui::ControlArray<ui::Label> lblRel{this, "lblRel"};
  ui::ControlArray<ui::Label> lblFAN{this, "lblFAN"};
  ui::CommandButton cmdCOPYFAN{this, "cmdCOPYFAN"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::CommandButton cmdNew{this, "cmdNew"};
  ui::ControlArray<ui::Label> lblAbs{this, "lblAbs"};
  ui::CommandButton cmdCOPYOTHER{this, "cmdCOPYOTHER"};
  ui::ControlArray<ui::TextBox> Text2{this, "Text2"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::TextBox txtLW{this, "txtLW"};
  ui::CommandButton cmdOK{this, "cmdOK"};
  ui::CommandButton cmdCancel{this, "cmdCancel"};

 private:
  int aCaption_ = -1, aUnit_ = -1;
};

// The octave levels in front of and behind the chosen silencer.
class frmErgebnis : public ui::Form {
 public:
  frmErgebnis();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;

  // The A-weighted flow-noise level of the silencer; setting it shows it
  // and its octave levels.
  double LWA() const { return lwa_; }
  void SetLWA(double v);
  std::array<double, 8> FlowNoiseOctaves{};

  void Text1_Change(int Index);
  void Text2_Change(int Index);
  void Label3_Change(int Index);
  void Command1_Click();
  void lblCancel_Click() { Hide(); }

  // Levels in front (Text2 unweighted, Text1 A-weighted, index 8 the
  // totals), the insertion loss (Label3 0-7), behind the silencer (Label3
  // 9-17 A-weighted, 18-26 unweighted), with its flow noise (Label4 0-8
  // A-weighted, 9-17 unweighted) and the flow noise itself (lblLw, lblLWA).
  ui::ControlArray<ui::Label> lblCap{this, "lblCap"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::ControlArray<ui::TextBox> Text2{this, "Text2"};
  ui::ControlArray<ui::Label> Label3{this, "Label3"};
  ui::ControlArray<ui::Label> Label4{this, "Label4"};
  ui::ControlArray<ui::Label> lblLw{this, "lblLw"};
  ui::Label lblLWA{this, "lblLWA"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton lblCancel{this, "lblCancel"};

 private:
  void RecomputeBand(int i);
  void FrontChange(ui::ControlArray<ui::TextBox>& row, ui::ControlArray<ui::TextBox>& other, int i, double sign);
  double lwa_ = 0;
  int aCaption_ = -1;
};

// The user's settings and fan list.
class frmOptions : public ui::Form {
 public:
  frmOptions();
  void Form_Load() override;
  void Form_Deactivate() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;

  void tbsOptions_Click();
  void Option1_Click(int Index);
  void Option2_Click(int Index);
  void Option3_Click(int Index);
  void cmdAllF_Click();
  void cmdLikeDos_Click();
  void cmdStdval_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void FillFanCombo();
  void Combo1_Click();
  void cmdCopy_Click();
  void cmdDelFAN_Click();
  void Command1_Click();
  void cmdRstFan_Click();
  void Text1_Change(int Index);
  void Text1_KeyPress(int Index, int& KeyAscii);

  ui::TabStrip tbsOptions{this, "tbsOptions", {.left = 120, .top = 120, .width = 7920, .height = 4500}};
  ui::ControlArray<ui::PictureBox> picOptions{this, "picOptions"};
  ui::ControlArray<ui::Label> lblCap{this, "lblCap"};
  ui::ListBox List1{this, "List1"};
  ui::CommandButton cmdAllF{this, "cmdAllF"};
  ui::CommandButton cmdLikeDos{this, "cmdLikeDos"};
  ui::CommandButton cmdStdval{this, "cmdStdval"};
  ui::ControlArray<ui::Frame> fraOpt{this, "fraOpt"};
  ui::ControlArray<ui::OptionButton> Option1{this, "Option1"};
  ui::ControlArray<ui::OptionButton> Option2{this, "Option2"};
  ui::ControlArray<ui::OptionButton> Option3{this, "Option3"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::ControlArray<ui::Label> Label3{this, "Label3"};
  ui::CommandButton cmdDelFAN{this, "cmdDelFAN"};
  ui::CommandButton cmdCopy{this, "cmdCopy"};
  ui::TextBox txtFAN{this, "txtFAN"};
  ui::TextBox txtVol{this, "txtVol"};
  ui::TextBox txtdP{this, "txtdP"};
  ui::TextBox txtUPM{this, "txtUPM"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton cmdRstFan{this, "cmdRstFan"};
  ui::CommandButton cmdOK{this, "cmdOK"};
  ui::CommandButton cmdCancel{this, "cmdCancel"};
};

// The requirement line of what the requirement dialog holds.
RequirementLine CurrentRequirementLine();

// The fan list section of the settings file.
inline constexpr const char* kFanListSection = "AbsFANS";

}  // namespace snx
