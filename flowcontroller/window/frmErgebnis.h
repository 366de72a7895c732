#pragma once
// The octave-band window of the volume flow controller program: the sound
// power of the size chosen in the main window band by band (63 Hz to
// 8 kHz), the sound the user adds from upstream, their sum and, with a
// combined silencer, its insertion loss, the level behind it, its own flow
// noise and the final level. The window only adds and subtracts the
// spectra it is given.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "flowcontroller/model/ControllerState.h"
#include "platform/controls.h"
#include "platform/forms.h"

namespace vcx {

class frmErgebnis : public ui::Form {
 public:
  frmErgebnis();

  void Form_Load() override;
  void Form_Deactivate() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;

  // The controller's in-duct spectrum, the silencer's insertion loss and
  // its flow noise (both all zero without a silencer); shown and kept for
  // the sums.
  void ShowLevels(const OctaveLevels& oktVCX, const OctaveLevels& DE, const OctaveLevels& oktSNX);
  // Empties every level shown; the spectra stay for a later input change.
  void ClearLevels();
  // Shows or hides the silencer rows and fits the window's height.
  void SilencerVisible(bool visible);

  void Text1_Change(int Index);
  void Text2_Change(int Index);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text2_KeyPress(int Index, int& KeyAscii);
  void cmdCancel_Click() { Hide(); }

  // Upstream levels: Text1 A-weighted, Text2 unweighted (index 8 the
  // totals). Levels by row: lblLw 9-16 the controller, 17 its A total;
  // Label4 18-25 upstream with controller, 26 and 27 its totals. In the
  // silencer frame: Label3 0-7 the insertion loss, 18-25 behind the
  // silencer with 26 (unweighted) and 17 (A); lblLw 0-7 the silencer's flow
  // noise with 8 (A); Label4 9-16 the final level with 17 (unweighted) and
  // 8 (A).
  ui::ControlArray<ui::Label> lblCap{this, "lblCap"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::ControlArray<ui::TextBox> Text2{this, "Text2"};
  ui::ControlArray<ui::Label> lblLw{this, "lblLw"};
  ui::ControlArray<ui::Label> Label4{this, "Label4"};
  ui::Frame FrameSNX{this, "FrameSNX"};
  ui::ControlArray<ui::Label> Label3{this, "Label3"};
  ui::CommandButton cmdCancel{this, "cmdCancel"};

  // Whether the window holds spectra of a size (a first ShowLevels ran).
  bool HasSpectra() const { return hasSpectra_; }

 private:
  void NeuBerechnen();
  void LevelKeyPress(ui::TextBox& box, int& KeyAscii);
  bool IsActive(const ui::TextBox& box) const;

  OctaveLevels upstreamA_{};
  OctaveLevels upstreamLin_{};
  OctaveLevels oktVCX_{};
  OctaveLevels DE_{};
  OctaveLevels oktSNX_{};
  bool hasSpectra_ = false;
  std::vector<std::pair<int, std::string>> units_;
};

}  // namespace vcx
