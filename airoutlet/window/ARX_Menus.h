#pragma once
// The help commands of the air outlet program beside the contents and the
// index: the help viewer's search page and its help on using help. Both
// act on the program's help file (gHelpFile) and ignore the result.

void HelpSearch();
// Only the WinHelp viewer has help on help; with an HTML help file this
// does nothing.
void HelpOnHelp();
