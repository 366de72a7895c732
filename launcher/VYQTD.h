#pragma once
// The window of one open project, a child of the launcher's main window:
// a grid of picture buttons. Button 0 opens the project data dialog; every
// further button stands for a program of the suite's program list and
// starts it on the project, when the project's format version lies in the
// range the program accepts. Closing the window closes the programs
// started from it.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"

class VYQTD : public ui::Form {
 public:
  VYQTD();
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Command1_Click(int Index);
  // Closes every program started from this window.
  void CloseAllPrograms();
  // The names of the programs started from this window that still run.
  std::vector<std::string> RunningPrograms() const;

  // The project of this window, taken from the main window when it loads.
  std::string WindowProject;
  // Program file of each button; entry 0 is the launcher's own.
  std::vector<std::string> ProgramExe;
  // The section of the suite settings that holds the program list used.
  std::string ProgramListSection;

  // The buttons; element 0 fills the window, the others are loaded for
  // the programs. A program button's Tag holds the task id of the program
  // started from it.
  ui::ControlArray<ui::CommandButton> Command1{this, "Command1"};
  // Hidden boxes on which each button's picture is put together.
  ui::ControlArray<ui::PictureBox> Picture1{this, "Picture1"};

 private:
  void ProjectDataClick();
  void ProgramClick(int k);
  bool VersionAccepted(int k) const;
  void DrawIcons(int k, const std::string& programFile);
};

// Rows and columns of a window of b buttons: one row up to four, else the
// rows (2 and up) whose columns waste the fewest places, at least two.
struct ButtonGrid {
  int rows;
  int cols;
  bool operator==(const ButtonGrid&) const = default;
};
ButtonGrid ButtonGridOf(int b);
