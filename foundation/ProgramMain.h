#pragma once
// The process entry every dimensioning program shares: registering its
// automation class with the session bus (--register), serving the class
// when the bus starts it for a client, a re-pricing run without a display,
// the close request of another program (SIGTERM, SIGINT) and the message
// loop for as long as the main window is loaded.
#include <functional>
#include <string>

#include "platform/automation.h"

namespace ui {
class Form;
}

struct ProgramMain {
  // The program's name in messages on standard error ("FDXDIM").
  std::string name;
  // The program's automation class.
  std::function<automation::ClassDescription()> automationClass;
  // Makes the program the current one of the suite (its settings, texts
  // and entry points), after the front end started.
  std::function<void()> install;
  // The start-up of an automation start, which returns at once.
  std::function<void()> startAsServer;
  // The start-up on the command line's arguments; its exit code ends the
  // program when no main window is loaded afterwards. A vb::Error it
  // raises is reported and ends the program with 1.
  std::function<int(const std::string& arguments)> start;
  // Whether a start on these arguments shows the main window, and so needs
  // a display (by default StartOpensWindow, the rule of the dimensioning
  // programs, whose other starts show nothing and run without the
  // display). A start that shows its window without a display to show it
  // on ends with 1 and says so; one that this rule of the program finds
  // without a window (a print with its boxes) uses a display where there
  // is one. A re-pricing run never uses one.
  std::function<bool(const std::string& arguments)> opensWindow = nullptr;
  // The start-up reads the command line as the visual front end leaves it
  // (without the options the front end took for itself) rather than as
  // the process was given it.
  bool argumentsAfterFrontEnd = false;
  // A start-up that fails (exit code not 0) ends the program even when it
  // left the main window loaded.
  bool failedStartEnds = false;
  // The loaded main window, or nullptr.
  std::function<ui::Form*()> mainWindow;
  // An automation start whose main window was shown ends when that window
  // unloads (its instances released), as the normal start ends with it.
  bool serverEndsWithMainWindow = false;
  // Where set: without a display, VTM_PRINT_WINDOW=1 writes this text of
  // the main window to standard output and ends the program, a look at the
  // headless model from a terminal.
  std::function<std::string(ui::Form&)> windowText = nullptr;
};

// The program's main: returns its exit code.
int RunProgramMain(int argc, char** argv, const ProgramMain& program);
