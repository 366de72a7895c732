// VTMONLUPD: the online update. The launcher starts it without arguments;
// its one window compares, downloads and replaces the installed files.
#include <csignal>
#include <memory>
#include <string>

#include "foundation/ProgramMain.h"
#include "platform/automation.h"
#include "platform/clipboard.h"
#include "platform/forms.h"
#include "update/ONLUPD.h"

namespace {

// The update serves no calls of its own. An automation start shows its
// window as the normal start does; the instance a client makes is only
// its hold on the program, which lets a test harness work the window from
// outside (VTM_AUTOMATION_WINDOW_INPUT).
struct clsInterOp {};

// The close request of the program's start (SIGTERM, SIGINT), passed on to
// the window too, which stops a transfer on its way.
using Handler = void (*)(int);
Handler gPrevious[2] = {nullptr, nullptr};

void OnCloseRequest(int sig) {
  NoteCloseRequest();
  const Handler previous = gPrevious[sig == SIGTERM ? 0 : 1];
  if (previous != nullptr && previous != SIG_DFL && previous != SIG_IGN) previous(sig);
}

void WatchCloseRequests() {
  static bool done = false;
  if (done) return;
  done = true;
  gPrevious[0] = std::signal(SIGTERM, OnCloseRequest);
  gPrevious[1] = std::signal(SIGINT, OnCloseRequest);
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "VTMONLUPD",
                         .automationClass =
                             [] {
                               automation::ClassBuilder<clsInterOp> b("VTMONLUPD", "clsInterOp");
                               b.Creates([](const automation::EventSink&) { return std::make_shared<clsInterOp>(); });
                               return b.Build();
                             },
                         .install = InstallUpdateProgram,
                         .startAsServer =
                             [] {
                               WatchCloseRequests();
                               ui::Default<ONLUPD>().Show();
                             },
                         .start =
                             [](const std::string& arguments) {
                               // A re-pricing start finds nothing to re-price:
                               // it answers the hand-shake and ends.
                               if (arguments.rfind("-pu ", 0) == 0) {
                                 if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
                                 return 0;
                               }
                               WatchCloseRequests();
                               ui::Default<ONLUPD>().Show();
                               return 0;
                             },
                         .opensWindow = [](const std::string& arguments) { return arguments.rfind("-pu ", 0) != 0; },
                         .mainWindow = []() -> ui::Form* { return ui::LoadedDefault<ONLUPD>(); },
                         // Cancel ends the program, also when it was started for a client.
                         .serverEndsWithMainWindow = true});
}
