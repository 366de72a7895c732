#include "launcher/VYQTD.h"

#include "launcher/MDIForm1.h"
#include "platform/frontend.h"
#include "platform/vberror.h"

VYQTD::VYQTD() : Form("VYQTD", {.width = 4800, .height = 3600, .mdiChild = true}) {}

void VYQTD::Form_Load() {
  MDIForm1& main = ui::Default<MDIForm1>();
  WindowProject = main.CurrentProject;
  SetCaption(WindowProject);
}

void VYQTD::Form_Unload(int&) {
  MDIForm1& main = ui::Default<MDIForm1>();
  if (main.Visible()) {
    try {
      ui::AppActivate(main.Caption());
    } catch (const vb::Error&) {
    }
  }
  ui::DoEvents();
  main.UpdateMenus(1);
  CloseAllPrograms();
}

void VYQTD::CloseAllPrograms() {
  // This window starts no program yet, so there is none to close.
}
