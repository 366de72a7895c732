// TNDTEXT: the tender text tool.
#include <memory>
#include <string>

#include "foundation/ProgramMain.h"
#include "platform/automation.h"
#include "platform/forms.h"
#include "tendertext/window/frmTndText.h"

namespace {

// The automation class of the tool; its method is described where the
// position text of the automation class is built.
automation::ClassDescription TndClass() {
  automation::ClassDescription d;
  d.program = "TNDTEXT";
  d.className = "clsInterop";
  d.create = [](const automation::EventSink&) { return std::shared_ptr<void>(); };
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgramMain(argc, argv,
                        {.name = "TNDTEXT",
                         .automationClass = TndClass,
                         .install = InstallTenderTextProgram,
                         // An automation start returns at once: no window.
                         .startAsServer = [] {},
                         .start =
                             [](const std::string& arguments) {
                               if (TndStart(arguments)) ui::Default<frmTndText>().Show();
                               return 0;
                             },
                         .mainWindow = []() -> ui::Form* { return ui::LoadedDefault<frmTndText>(); }});
}
