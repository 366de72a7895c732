#pragma once
// Everything that needs a person goes through one front end. The headless
// front end answers from a script (tests) or takes each box's default
// button and reports it on standard error (a run without a display); the
// visual front end shows real windows. The forms model extends this
// interface with input boxes, common dialogs, modal loops and timers.
#include <functional>
#include <string>

namespace ui {

// Message box buttons, icons and default button, as the classic flags.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// The answer a box gives when nobody is asked: its default button.
int DefaultAnswer(int style);

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
};

// The front end in use (the headless console front end unless replaced).
FrontEnd& Current();
// Installs a front end (not owned); nullptr restores the console front end.
void SetCurrent(FrontEnd* fe);

// Shows a message box through the current front end.
int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = "");

// Processes pending window events: posted events and due timers. The
// forms model installs the processing; until then it does nothing.
void DoEvents();
void SetDoEventsHandler(std::function<void()> handler);

}  // namespace ui
