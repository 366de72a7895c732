#pragma once
// Everything that needs a person goes through one front end. The headless
// front end answers from a script (tests) or takes each box's default
// button and reports it on standard error (a run without a display); the
// visual front end shows real windows: message and input boxes, the
// common dialogs, modal loops of forms and popup menus.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os.h"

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
  // A Help button beside the others; with a help file and a context it
  // opens that topic and leaves the box open.
  vbMsgBoxHelpButton = 16384,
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

class Form;
class Menu;
class Control;

// What a file dialog is asked to show.
struct FileDialogRequest {
  enum Kind { Open, Save };
  Kind kind = Open;
  std::string title;
  std::string fileName;  // proposed name
  std::string filter;    // "Description|pattern|..."
  int filterIndex = 1;
  std::string initDir;
  std::string defaultExt;
  int flags = 0;
};
struct FileDialogAnswer {
  bool ok = false;  // false: cancelled
  std::string fileName;
  int filterIndex = 1;
};

struct PrinterDialogRequest {
  int flags = 0;
  int copies = 1;
  int fromPage = 0, toPage = 0, minPage = 0, maxPage = 0;
};
struct PrinterDialogAnswer {
  bool ok = false;  // false: cancelled
  int copies = 1;
  int fromPage = 0, toPage = 0;
  std::string printerName;  // "" keeps the current printer
};

// A call of a help viewer at a topic: viewer "WinHelp" or "HtmlHelp", the
// help file, the viewer's command and the topic number.
struct HelpRequest {
  std::string viewer;
  std::string file;
  int command = 0;
  int topic = 0;
};

struct InputBoxAnswer {
  bool ok = false;  // false: cancelled
  std::string text;
};

// Everything that needs a person. The methods beside MsgBox answer as a
// run without a person would (written to standard error): input boxes with
// their default text, file and printer dialogs with Cancel, a modal form by
// closing it with its cancel button (or by hiding it), a popup menu with
// no choice.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
  // A message box owned by the window with this handle: modal to that
  // window, also when it is a dialog and not the active window. A front
  // end without owned boxes shows it as MsgBox does.
  virtual int MsgBoxOwned(std::int32_t ownerHwnd, const std::string& prompt, int style,
                          const std::string& title) {
    (void)ownerHwnd;
    return MsgBox(prompt, style, title);
  }
  // A message box that carries a help file and a context id: its Help
  // button opens that topic (HtmlHelpContext) and the box stays open. A
  // front end without a Help button shows it as MsgBox does.
  virtual int MsgBoxHelp(const std::string& prompt, int style, const std::string& title,
                         const std::string& helpFile, std::int32_t context) {
    (void)helpFile, (void)context;
    return MsgBox(prompt, style, title);
  }
  virtual InputBoxAnswer InputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText);
  virtual FileDialogAnswer FileDialog(const FileDialogRequest& request);
  virtual PrinterDialogAnswer PrinterDialog(const PrinterDialogRequest& request);
  // Runs the modal loop of a form that has just been shown modally; it
  // returns when the form hides or unloads (the model then ends the loop
  // anyway).
  virtual void RunModal(Form& form);
  // The item the person picks from a popup menu (nullptr: none).
  virtual Menu* PopupMenu(Form& form, Menu& menu);
  // Shows the help file at a topic. There is no viewer of the classic help
  // formats here: the file is opened with the desktop's viewer for its
  // kind, which cannot be told the topic. False when it cannot be opened.
  virtual bool Help(const HelpRequest& request);
  // A visual front end processes its own window events here (DoEvents).
  virtual void ProcessEvents() {}
  // A property of a form (control == nullptr) or control changed.
  virtual void Changed(Form& form, Control* control, std::string_view property) {
    (void)form, (void)control, (void)property;
  }
  virtual void Beep() {}
  // Where a shown form's window stands on the screen, with its frame: the
  // front end's screen, or for one without a screen the form's own
  // geometry in pixels. None for a form that is not shown.
  virtual std::optional<os::ScreenRect> FrameOnScreen(const Form& form);
  // The program's event loop: runs until `running` says no more. The
  // headless front end polls the model's message loop; a visual one runs
  // its own loop, which processes the model's events as well.
  virtual void RunLoop(const std::function<bool()>& running);
};

// The front end in use (the headless console front end unless replaced).
FrontEnd& Current();
// Installs a front end (not owned); nullptr restores the console front end.
void SetCurrent(FrontEnd* fe);

// Shows a message box through the current front end.
int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = "");
// A message box with a Help button for the topic `context` of the help
// file (FrontEnd::MsgBoxHelp); without a help file the button opens nothing.
int MsgBox(const std::string& prompt, int style, const std::string& title, const std::string& helpFile,
           std::int32_t context);
// Shows a message box owned by a window (FrontEnd::MsgBoxOwned).
int MsgBoxOwned(std::int32_t ownerHwnd, const std::string& prompt, int style = vbOKOnly,
                const std::string& title = "");

// Where a form's window stands on the screen (FrontEnd::FrameOnScreen).
std::optional<os::ScreenRect> FrameOnScreen(const Form& form);

// Processes pending window events: posted events and due timers. The
// forms model installs the processing; until then it does nothing.
void DoEvents();
// The classic Beep: a sound for a refused key.
void Beep();
void SetDoEventsHandler(std::function<void()> handler);

// ---- Choosing the front end at program start ---------------------------------

// How a visual front end is made: a program may register its own; else it
// comes from the module "qt" (platform/qt/start/). The factory may fail and return nullptr (no display to
// connect to); the front end it returns lives to the end of the program.
using VisualFrontEndFactory = FrontEnd* (*)(int& argc, char** argv);
void RegisterVisualFrontEnd(VisualFrontEndFactory make);
// The interface of the visual front end module "qt" (platform/module.h).
struct VisualFrontEndModule {
  static constexpr int kVersion = 1;
  VisualFrontEndFactory make;
};
// Called once by every program's main: installs the visual front end when
// a display is there ($DISPLAY or $WAYLAND_DISPLAY), the headless one
// otherwise. The visual front end is the registered one, else the module
// "qt", opened only now: a headless run never maps Qt. VTM_FRONTEND=headless
// or VTM_FRONTEND=qt forces the choice (qt also without a display, for
// Qt's offscreen platform). Returns true when the visual front end runs.
bool StartFrontEnd(int& argc, char** argv);
// The program's event loop through the front end in use (FrontEnd::RunLoop).
void RunLoop(const std::function<bool()>& running);

// A request from outside to end the program (the session's log-out sends
// SIGTERM): RequestProgramClose may be called from a signal handler. While
// one is pending, message boxes and modal windows end as closed without a
// button, so that the program's own loop gets back control and closes its
// main window as its close box would; that loop takes the request.
void RequestProgramClose();
bool ProgramCloseRequested();
bool TakeProgramCloseRequest();

}  // namespace ui
