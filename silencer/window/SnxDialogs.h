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
  frmErgebnis() : SnxDialog("frmErgebnis", "lblPeglOut") {}
};

// The program's calculation and display settings.
class frmOptions : public SnxDialog {
 public:
  frmOptions() : SnxDialog("frmOptions", "mnuOptions") {}
};

}  // namespace snx
