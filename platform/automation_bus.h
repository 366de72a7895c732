#pragma once
// The automation server on the user's D-Bus session bus: serves one
// described class (automation.h) under the program's well-known name.
//
//   /clsInterOp     de.veltram.Automation  Create() -> o: a new instance
//   /clsInterOp/N   de.veltram.ARX_DIM.clsInterOp: the class's methods,
//                   properties and events (signals, sent to the instance's
//                   client only)
//                   de.veltram.Automation  Release(): ends the instance
//
// Only the client that created an instance may use it; a client that
// leaves the bus releases its instances. One client at a time: while a
// client holds an instance, another client's Create is refused with
// de.veltram.Error, "0: PROGRAM serves another client; ..." (the program's
// windows and project are one, shared by every instance). Calls are served inside the
// program's own message loop, between window events, one after another
// (never while another call runs): the server installs itself in front
// of the program's front end. A method that raises a runtime error
// answers with the error de.veltram.Error, "number: text".
//
// With VTM_AUTOMATION_WINDOW_INPUT=1 in its environment and no visual
// front end the server also
// lets its clients work the windows as a person would (a test harness
// drives the program's windows from outside, as a person at the screen
// would), on /window, interface de.veltram.Window:
//   FindControl(s form, s control, i index) -> i handle (0: none); an
//     empty control: the window's own handle
//   Click(i handle): a click on the control, run from the message loop
//   Caption(i handle) -> s: the caption of a label, button, check or
//     option button or frame, or a window's title, as it stands now
//   AnswerFileDialog(b ok, s fileName): the next file dialog the program
//     shows is answered so (ok false: cancelled), as the person at the
//     screen answers it; answers pushed beforehand are used in order
//   FileDialogs() -> a(ssss): every file dialog shown so far: "open" or
//     "save", its title, the file name it proposed, its filter
//   AnswerMsgBox(i answer): the same for the next message box (the
//     classic answer: 1 OK ... 7 No)
//   MessageBoxes() -> a(sis): every message box shown so far: prompt,
//     style, title
// A box or dialog that no client answered is answered as in a run without
// a person (its default button, a cancelled dialog). A modal window waits
// for such input instead of closing at once. Off by default: a client can
// otherwise reach only what the class itself does.
//
// A program's normal start (its window on a project) serves none of this.
// Only a test harness that asks for it twice, with
// VTM_AUTOMATION_WINDOW_INPUT=1 and VTM_FRONTEND=headless (no screen a
// person could be at), gets the same server beside the window
// (ServeWindowInputOfHarness): the program takes its name on the user's
// session bus, a client's instance is its hold on the window, and the
// program still lives for its window, not for its instances.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/automation.h"

namespace automation {

class Server {
 public:
  // Connects to the session bus and takes the program's name. `visual`:
  // the program runs a visual front end (its loop serves the bus through
  // the front end's event processing). Throws std::runtime_error with the
  // reason when there is no usable session bus or the name is taken.
  Server(ClassDescription description, bool visual);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // True while the process lives for the class: an instance is held, or
  // none was ever made and the start is less than `idleMs` ago (a start
  // whose client never came ends by itself). False after the bus went.
  bool Alive() const;
  // Instances held now.
  int Instances() const;
  // Releases every instance (the program ends).
  void ReleaseAll();

  // How long a start without any instance waits for its first client.
  static constexpr int kIdleMs = 30000;

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The server lives in the module "bus" (platform/bus/), opened only for an
// automation start, so that other runs never map the bus libraries.
struct BusModule {
  static constexpr int kVersion = 2;
  int (*serve)(const ClassDescription& description, bool visual,
               const std::function<void()>& prepare, const std::function<bool()>& stop);
  std::shared_ptr<void> (*serveWindowStart)(const ClassDescription& description, bool visual);
};

// The program's part of an automation start: serves the class until the
// last instance is released (or the close request `stop` says so), running
// the program's message loop. `prepare` runs once the name is taken (the
// program's start-up, which returns at once). Returns the exit code.
int RunServer(const ClassDescription& description, bool visual, const std::function<void()>& prepare,
              const std::function<bool()>& stop);

// True when the environment asks for the window input of a test harness
// in a program's normal start (VTM_AUTOMATION_WINDOW_INPUT=1 and
// VTM_FRONTEND=headless).
bool HarnessAsksForWindowInput();
// A program's normal start with its window shown: when the harness asks
// for it, serves the class and the window input on the session bus
// (installed in front of the program's front end) for as long as the
// returned object lives; nullptr otherwise (nothing opened), or when the
// bus cannot serve it (the reason on standard error, the program goes on
// without it).
std::shared_ptr<void> ServeWindowInputOfHarness(const ClassDescription& description);

}  // namespace automation
