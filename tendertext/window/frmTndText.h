#pragma once
// The one window of the tender text tool: six output buttons, the sort
// switch and the position filter. It never lists the positions: every
// button reads the project file afresh and writes one output.
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

// The command line the program was started with (its start routine sets it).
extern std::string gTndCommandLine;

class frmTndText : public ui::Form {
 public:
  frmTndText();
  void Form_Load() override;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Check1_Click();
  void txtfilter_KeyPress(int& KeyAscii);

  // The project file: the command line from its fifth character on.
  std::string Projekt;
  // The file chosen in the last save dialog.
  std::string OutputPath;

  ui::Frame Frame1{this, "Frame1", {.left = 120, .top = 60, .width = 6015, .height = 5475}};
  ui::CommandButton Command1{this, "Command1",
                             {.container = &Frame1, .left = 120, .top = 240, .width = 2820, .height = 495,
                              .caption = "cmdDATA4"}};
  ui::CommandButton Command2{this, "Command2",
                             {.container = &Frame1, .left = 3075, .top = 240, .width = 2820, .height = 495,
                              .caption = "cmdDATA5"}};
  ui::CommandButton Command3{this, "Command3",
                             {.container = &Frame1, .left = 120, .top = 840, .width = 2820, .height = 495,
                              .caption = "cmdGAEB90"}};
  ui::CommandButton Command6{this, "Command6",
                             {.container = &Frame1, .left = 3075, .top = 840, .width = 2820, .height = 495,
                              .caption = "cmdGAEB1"}};
  ui::CommandButton Command4{this, "Command4",
                             {.container = &Frame1, .left = 120, .top = 1440, .width = 2820, .height = 495,
                              .caption = "cmdPRINT"}};
  ui::CommandButton Command5{this, "Command5",
                             {.container = &Frame1, .left = 3075, .top = 1440, .width = 2820, .height = 495,
                              .caption = "cmdTABTX"}};
  ui::CheckBox Check1{this, "Check1",
                      {.container = &Frame1, .left = 120, .top = 2100, .width = 5775, .height = 285,
                       .caption = "chkSORTP"}};
  ui::Label Label2{this, "Label2",
                   {.container = &Frame1, .left = 120, .top = 2550, .width = 1815, .height = 255,
                    .caption = "lblPOSFI"}};
  ui::TextBox txtfilter{this, "txtfilter",
                        {.container = &Frame1, .left = 1980, .top = 2505, .width = 3915, .height = 330,
                         .toolTipText = "tltPOSFI", .font = gfx::Font{.name = "Courier New", .size = 10}}};
  ui::Label Label1{this, "Label1",
                   {.container = &Frame1, .left = 120, .top = 2955, .width = 5775, .height = 525,
                    .caption = "lblHelpPF"}};
  // Where the last print went: the window has no status bar, and a print
  // that ends without a word leaves the person guessing. Nine lines: the
  // heading, a folder long enough to take two, the file's name and what
  // the file could not hold as the project has it (positions without
  // tender text, an alternative without base, the currency assumed).
  ui::Label lblStatus{this, "lblStatus",
                      {.container = &Frame1, .left = 120, .top = 3525, .width = 5775, .height = 1860}};
  ui::CommonDialog CommonDialog1{this, "CommonDialog1"};

 private:
  // The save dialog of an export button: the chosen file, or false when
  // the person cancelled.
  bool AskForFile(const std::string& filter, const std::string& initialName, bool folderMayBeNew = false);
  // Runs an output with its button off; an error is told with its reason
  // and the file (false then).
  bool RunOutput(ui::CommandButton& button, const std::string& failureText, const std::string& file,
                 const std::function<void()>& output);
  // The two DATANORM buttons and the two GAEB buttons.
  void Datanorm(ui::CommandButton& button, const std::string& filter, const std::string& folder,
                void (*write)(const std::string&, const std::string&));
  void Gaeb(ui::CommandButton& button, const std::string& extension,
            void (*write)(const std::string&, const std::string&));
  // The status line names a file written: its folder and its name on
  // lines of their own (a path has no blank to wrap at).
  void SayWritten(const std::string& heading, const std::string& path);
  // Before every output: the filter read (blanks separate as commas do) and
  // checked, and at least one position to give out. False, after a box
  // that says why, when nothing is to be printed or written.
  bool TakeFilterAndPositions();
};

// The start routine: true when the window is to be shown on an existing
// project ("-vy <project>"). Any other start answers the launcher's
// re-pricing hand-shake (a clipboard holding "*" is cleared) and ends with
// `exitCode`: a start it does not understand or a project not found is
// named on standard error, as the dimensioning programs name it.
bool TndStart(const std::string& commandLine, int& exitCode);
bool TndStart(const std::string& commandLine);

// Makes the tender text tool the current program of the suite.
void InstallTenderTextProgram();
