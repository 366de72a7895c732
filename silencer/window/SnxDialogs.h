#pragma once
// The three dialogs of the silencer program that the main window opens,
// hides and unloads: the requirement dialog, the result-level dialog and
// the options dialog. Their inputs come with their own parts of the
// program; here each is a window that the main window shows without
// blocking and that its buttons close again.
#include "platform/controls.h"
#include "platform/forms.h"

namespace snx {

// A dialog window with OK and Cancel that hide it.
class SnxDialog : public ui::Form {
 public:
  SnxDialog(const std::string& name, const std::string& captionKey);
  void Form_Load() override;
  void cmdOK_Click() { Hide(); }
  void cmdCancel_Click() { Hide(); }

  ui::CommandButton cmdOK{this, "cmdOK", {.left = 120, .top = 1080, .width = 1260, .height = 375, .caption = "lblOK"}};
  ui::CommandButton cmdCancel{
      this, "cmdCancel", {.left = 1500, .top = 1080, .width = 1260, .height = 375, .caption = "lblCancel"}};
};

// The inlet requirement: the fan and the level permitted behind the silencer.
class frmAnforderung : public SnxDialog {
 public:
  frmAnforderung() : SnxDialog("frmAnforderung", "lblPeglIn") {}
};

// The octave levels behind the chosen silencer.
class frmErgebnis : public SnxDialog {
 public:
  frmErgebnis();

  // The level rows the data sheet reads: levels in front (Text2
  // unweighted, Text1 A-weighted, index 8 the totals), behind the
  // silencer (Label3), with its flow noise (Label4) and the flow noise
  // itself (lblLw, lblLWA).
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::ControlArray<ui::TextBox> Text2{this, "Text2"};
  ui::ControlArray<ui::Label> Label3{this, "Label3"};
  ui::ControlArray<ui::Label> Label4{this, "Label4"};
  ui::ControlArray<ui::Label> lblLw{this, "lblLw"};
  ui::Label lblLWA{this, "lblLWA"};
};

// The program's calculation and display settings.
class frmOptions : public SnxDialog {
 public:
  frmOptions() : SnxDialog("frmOptions", "mnuOptions") {}
};

}  // namespace snx
