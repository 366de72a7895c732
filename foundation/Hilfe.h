#pragma once
// Calls of the program's help file (gHelpFile, set by the start-up). A
// file whose name ends in "HLP" goes to the WinHelp viewer, any other to
// HTML Help. A help file that is not there is reported as a missing
// document is ("ErrFnF" with its path), one that nothing on the desktop
// shows as a document without a program ("ErrNoProg").
#include <string>

void HelpIndex();
void HelpContents();
void HelpClose();
// The topic of a What's This help id (the click after What's This mode).
void HelpTopic(int helpId);
// False, after telling the user, when the help file is not there.
bool HelpFilePresent();
// What a help call that opened nothing says (ui::SetHelpFailureHandler):
// "ErrFnF" for a missing file, "ErrNoProg" when no viewer shows it, each
// with the file's path.
void ReportHelpFailure(const std::string& file, int shellResult);
