#pragma once
// The program's help file (gHelpFile) opened at a numbered topic: a file
// whose name ends in "HLP" (any case) with WinHelp, any other (a compiled
// HTML help file) with HTML Help. Nothing is reported: a missing file or
// topic is left to the help viewer.
#include <cstdint>

void HelpContext(std::int32_t& topic);
