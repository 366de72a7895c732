/*
 * Opens and closes the program's help file, choosing the viewer by the ending of its name. The
 * calls that open help first ask HelpFilePresent, so a missing file brings a message instead of a
 * viewer.
 */
#include "foundation/Hilfe.h"

#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/SPRACHEN.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/vbruntime.h"

namespace {

// Upper or lower case makes no difference. An empty name does not match and so counts as HTML
// Help.
bool IsWinHelpFile() { return vb::UCase(vb::Right(gHelpFile, 3)) == "HLP"; }

constexpr int kWinHelpContextPopup = 8;

}  // namespace

void ReportHelpFailure(const std::string& file, int shellResult) {
  // The copy in the temporary folder means nothing to the person.
  const std::string shown = os::MapPath(HelpFileAsInstalled(file));
  if (shellResult == os::kShellFileNotFound)
    ShowInfo(vb::Replace(LngText("ErrFnF"), "%s", shown));
  else
    ShowInfo(vb::Replace(LngText("ErrNoProg"), "%s", shown));
}

bool HelpFilePresent() {
  // An empty name counts as missing too, without asking the file system.
  if (!gHelpFile.empty() && os::FileExists(gHelpFile)) return true;
  ShowInfo(vb::Replace(LngText("ErrFnF"), "%s", os::MapPath(HelpFileAsInstalled(gHelpFile))));
  return false;
}

void HelpTopic(int helpId) {
  if (!HelpFilePresent()) return;
  if (IsWinHelpFile())
    ui::WinHelp(gHelpFile, kWinHelpContextPopup, std::to_string(helpId));
  else
    ui::HtmlHelp(gHelpFile, ui::HH_HELP_CONTEXT);
}

void HelpIndex() {
  if (!HelpFilePresent()) return;
  if (IsWinHelpFile())
    ui::WinHelp(gHelpFile, ui::HELP_KEY, "");
  else
    ui::HtmlHelp(gHelpFile, ui::HH_DISPLAY_INDEX);
}

void HelpContents() {
  if (!HelpFilePresent()) return;
  if (IsWinHelpFile())
    ui::WinHelp(gHelpFile, ui::HELP_CONTENTS, "");
  else
    ui::HtmlHelp(gHelpFile, ui::HH_DISPLAY_TOC);
}

void HelpClose() {
  // HelpFilePresent is not asked here, because it would show its message while help is only being
  // closed.
  if (IsWinHelpFile())
    ui::WinHelp(gHelpFile, ui::HELP_QUIT, "");
  else
    ui::HtmlHelp(gHelpFile, ui::HH_CLOSE_ALL);
}
