#pragma once
// Calls of the program's help file (gHelpFile, set by the start-up). A
// file whose name ends in "HLP" goes to the WinHelp viewer, any other to
// HTML Help. Results are not checked.

void HelpIndex();
void HelpContents();
void HelpClose();
