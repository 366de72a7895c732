/*
 * Holds the front end in use and passes message boxes, frame queries and the message loop on to
 * it. When none is set, a console front end steps in, and the base class supplies the answers of a
 * run without a person. At startup one of the two start functions reads the environment and tries
 * a visual front end, either a registered one or one from a module, so registration has to come
 * first. Both share one choosing step and differ in what a failure means. Requests to close the
 * program are kept apart, in a flag that is set in one place and polled in another.
 */
#include "platform/frontend.h"
#include "platform/frontend_start.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/console.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/module.h"
#include "platform/os.h"
#include "platform/timers.h"
#include "platform/vberror.h"

namespace ui {
namespace {

// Replaces only the message box and inherits the unattended answers of FrontEnd for the rest.
class ConsoleFrontEnd : public FrontEnd {
 public:
  int MsgBox(const std::string& prompt, int style, const std::string& title) override {
    const int answer = DefaultAnswer(style);
    // The line goes out in its pieces: a batch run reports hundreds of
    // boxes, and making each line as a text of its own first cost more
    // than the rest of the box.
    char number[16];
    const auto made = std::to_chars(number, number + sizeof number, answer);
    // to_chars writes no closing zero, so the length comes from the end pointer it returned.
    con::Err({"[", title, "] ", prompt, " -> ", std::string_view(number, static_cast<size_t>(made.ptr - number)), "\n"});
    return answer;
  }
};

ConsoleFrontEnd& Console() {
  static ConsoleFrontEnd console;
  return console;
}

// Not owned. Null selects the console front end.
FrontEnd* g_current = nullptr;
std::function<void()> g_doEvents;
VisualFrontEndFactory g_visualFactory = nullptr;

// An unset variable and an empty one look the same to the callers.
std::string EnvOr(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

}  // namespace

// The low three bits select the row of buttons and the default-button bits the column. vbYesNo
// with vbDefaultButton2 takes row 4, column 1: vbNo. Rows with fewer than three buttons repeat
// their last one, so a column too high still gives a button the box has. The values 6 and 7 have
// no row and answer vbOK.
int DefaultAnswer(int style) {
  const int buttons = style & 7;
  const int which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
  static const int kButtons[6][3] = {
      {vbOK, vbOK, vbOK},
      {vbOK, vbCancel, vbCancel},
      {vbAbort, vbRetry, vbIgnore},
      {vbYes, vbNo, vbCancel},
      {vbYes, vbNo, vbNo},
      {vbRetry, vbCancel, vbCancel},
  };
  if (buttons > 5) return vbOK;
  return kButtons[buttons][which];
}

// ---- What a run without a person answers ------------------------------------

InputBoxAnswer FrontEnd::InputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText) {
  con::Err("[" + title + "] " + prompt + " -> \"" + defaultText + "\"\n");
  return {true, defaultText};
}

FileDialogAnswer FrontEnd::FileDialog(const FileDialogRequest& request) {
  con::Err(std::string("[") + (request.kind == FileDialogRequest::Save ? "save" : "open") +
           " dialog] nobody to choose a file: cancelled\n");
  return {};
}

PrinterDialogAnswer FrontEnd::PrinterDialog(const PrinterDialogRequest&) {
  con::Err("[printer dialog] nobody to confirm: cancelled\n");
  return {};
}

// Follows the ShellExecute convention, where results up to 32 are errors.
bool FrontEnd::Help(const HelpRequest& request) { return os::ShellOpen(request.file) > 32; }

void FrontEnd::RunModal(Form& form) {
  // Lets pending events run first, since the form may close itself through them and then needs
  // nothing more.
  ui::ProcessEvents();
  if (!form.IsLoaded() || !form.Visible()) return;
  con::Err("[" + form.Name() + "] modal window without a person: closed\n");
  // Prefers the form's own Cancel handler, so its cleanup runs as it would for a person. The
  // handler may hide or unload the form, or do neither, hence the second check below.
  if (CommandButton* cancel = form.CancelButton(); cancel && cancel->IsEnabledInContext())
    cancel->Click();
  if (form.IsLoaded() && form.Visible()) form.Hide();
}

Menu* FrontEnd::PopupMenu(Form&, Menu&) { return nullptr; }

void FrontEnd::RunLoop(const std::function<bool()>& running) { RunMessageLoop(running); }

std::optional<os::ScreenRect> FrontEnd::FrameOnScreen(const Form& form) {
  if (!form.Visible()) return std::nullopt;
  constexpr double kTwipsPerPixel = 15;
  // The casts cut off fractions: 1000 twips are 66.7 pixels and become 66.
  return os::ScreenRect{static_cast<int>(form.Left() / kTwipsPerPixel), static_cast<int>(form.Top() / kTwipsPerPixel),
                        static_cast<int>(form.Width() / kTwipsPerPixel),
                        static_cast<int>(form.Height() / kTwipsPerPixel)};
}

// ---- The front end in use --------------------------------------------------------

FrontEnd& Current() { return g_current ? *g_current : Console(); }
// Keeps only the pointer, so the front end must outlive its use or be replaced first. Null goes
// back to the console.
void SetCurrent(FrontEnd* fe) { g_current = fe; }

int MsgBox(const std::string& prompt, int style, const std::string& title) {
  return Current().MsgBox(prompt, style, title);
}

int MsgBox(const std::string& prompt, int style, const std::string& title, const std::string& helpFile,
           std::int32_t context) {
  return Current().MsgBoxHelp(prompt, style | vbMsgBoxHelpButton, title, helpFile, context);
}

int MsgBoxOwned(std::int32_t ownerHwnd, const std::string& prompt, int style, const std::string& title) {
  return Current().MsgBoxOwned(ownerHwnd, prompt, style, title);
}

std::optional<os::ScreenRect> FrameOnScreen(const Form& form) { return Current().FrameOnScreen(form); }

void DoEvents() {
  // Does nothing until a handler has been set.
  if (g_doEvents) g_doEvents();
}
void SetDoEventsHandler(std::function<void()> handler) { g_doEvents = std::move(handler); }

void Beep() { Current().Beep(); }

void RegisterVisualFrontEnd(VisualFrontEndFactory make) { g_visualFactory = make; }

namespace {

// Empty means that nothing went wrong, which is how both start functions read it.
std::string g_visualProblem;

// The displays of the environment as a line names them.
std::string DisplayNames() {
  // With both variables set the result reads like "wayland-0" (WAYLAND_DISPLAY) or ":0" (DISPLAY).
  std::string names;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const std::string value = EnvOr(variable);
    if (value.empty()) continue;
    if (!names.empty()) names += " or ";
    names += "\"" + value + "\" (" + variable + ")";
  }
  return names;
}

// The front end the environment asks for; g_visualProblem says why a
// visual one that was asked for did not start.
bool ChooseFrontEnd(int& argc, char** argv) {
  g_visualProblem.clear();
  // headless wins over any display, and qt asks for windows even without one. Other values leave
  // the decision to the display variables.
  const std::string forced = EnvOr("VTM_FRONTEND");
  bool visual = !EnvOr("DISPLAY").empty() || !EnvOr("WAYLAND_DISPLAY").empty();
  if (forced == "headless") visual = false;
  if (forced == "qt") visual = true;
  VisualFrontEndFactory make = g_visualFactory;
  // The module is opened only when windows are wanted and no factory was registered.
  if (visual && !make) {
    std::string error;
    if (auto* module = static_cast<const VisualFrontEndModule*>(
            os::OpenModule("qt", VisualFrontEndModule::kVersion, &error, os::ModuleBinding::kAsUsed)))
      make = module->make;
    else
      g_visualProblem = "no visual front end (" + error + ")";
    if (!make) visual = false;
  }
  if (visual) {
    // A null result means that the front end could not start. The code below then records the
    // reason and falls back to the console.
    if (FrontEnd* fe = make(argc, argv)) {
      SetCurrent(fe);
      return true;
    }
    const std::string names = DisplayNames();
    g_visualProblem = names.empty() ? "the visual front end could not start" : "cannot open the display " + names;
  }
  SetCurrent(nullptr);
  return false;
}

}  // namespace

// A failed visual start is only reported here, and the program runs on without windows.
bool StartFrontEnd(int& argc, char** argv) {
  const bool visual = ChooseFrontEnd(argc, argv);
  if (!g_visualProblem.empty()) con::Err(os::ExeName() + ": " + g_visualProblem + ": running without windows\n");
  return visual;
}

// For programs that need their windows: false means do not go on. A headless run that was asked
// for returns true with visual false, so the caller must look at both.
bool StartWindowFrontEnd(int& argc, char** argv, bool& visual) {
  const std::string forced = EnvOr("VTM_FRONTEND");
  visual = false;
  if (forced != "headless" && forced != "qt" && EnvOr("DISPLAY").empty() && EnvOr("WAYLAND_DISPLAY").empty()) {
    con::Err(os::ExeName() +
             ": no display to show the windows on (DISPLAY and WAYLAND_DISPLAY are not set; "
             "VTM_FRONTEND=headless runs the program without windows)\n");
    return false;
  }
  // A window measures its texts before it shows, through the drawing
  // module, which is opened here before the front end starts its threads:
  // mapping libraries into a process whose threads run on other processors
  // costs each of those processors a flush of its address cache. Where it
  // cannot be opened, the first text measured says why.
  try {
    gfx::Drawing();
  } catch (const vb::Error&) {
  }
  visual = ChooseFrontEnd(argc, argv);
  if (g_visualProblem.empty()) return true;
  con::Err(os::ExeName() + ": " + g_visualProblem + "\n");
  return false;
}

void RunLoop(const std::function<bool()>& running) { Current().RunLoop(running); }

namespace {
// volatile sig_atomic_t is the type that a signal handler may write.
volatile std::sig_atomic_t g_closeRequest = 0;
}  // namespace

void RequestProgramClose() { g_closeRequest = 1; }
bool ProgramCloseRequested() { return g_closeRequest != 0; }
// Reads and clears the request, so each one is acted on once, while ProgramCloseRequested only
// looks.
bool TakeProgramCloseRequest() {
  if (g_closeRequest == 0) return false;
  g_closeRequest = 0;
  return true;
}

}  // namespace ui
