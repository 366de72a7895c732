#include "foundation/Hilfe.h"

#include "foundation/ProgramContext.h"
#include "platform/help.h"
#include "platform/vbruntime.h"

namespace {

bool IsWinHelpFile() { return vb::UCase(vb::Right(gHelpFile, 3)) == "HLP"; }

}  // namespace

void HelpIndex() {
  if (IsWinHelpFile())
    ui::WinHelp(gHelpFile, ui::HELP_KEY, "");
  else
    ui::HtmlHelp(gHelpFile, ui::HH_DISPLAY_INDEX);
}

void HelpContents() {
  if (IsWinHelpFile())
    ui::WinHelp(gHelpFile, ui::HELP_CONTENTS, "");
  else
    ui::HtmlHelp(gHelpFile, ui::HH_DISPLAY_TOC);
}

void HelpClose() {
  if (IsWinHelpFile())
    ui::WinHelp(gHelpFile, ui::HELP_QUIT, "");
  else
    ui::HtmlHelp(gHelpFile, ui::HH_CLOSE_ALL);
}
