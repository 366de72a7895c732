#pragma once
// Calls of the program's help file (gHelpFile, set by the start-up). A
// file whose name ends in "HLP" goes to the WinHelp viewer, any other to
// HTML Help. Results are not checked; a help file that is not there is
// reported as a missing document is ("ErrFnF" with its path).

void HelpIndex();
void HelpContents();
void HelpClose();
// The topic of a What's This help id (the click after What's This mode).
void HelpTopic(int helpId);
// False, after telling the user, when the help file is not there.
bool HelpFilePresent();
