#pragma once
// The start of ARX_DIM: which start it is (project, re-pricing run, none)
// and the preparation of the process before the main window opens.
#include <functional>
#include <string>

#include "foundation/ProgramStart.h"

// The application title (the classic App.Title); the main window's load
// puts the project path into it.
extern std::string gAppTitle;

// The process entry: `arguments` is the command line behind the program
// name, as the classic Command$ gives it. A start as automation server
// returns at once. The result is the exit code of a run without a window:
// for a re-pricing run that of RunRepricing (UpdatePrices.h), so that
// scripts and the launcher can tell a run that failed; 0 otherwise.
int Main(const std::string& arguments, bool startedAsServer = false);
// Prepares the process for gProjectFile and opens the main window.
void StartProgram();

// How StartProgram opens the main window (set by the program; the core
// does not know the window's class).
void SetMainWindowOpener(std::function<void()> open);

// The batch re-pricing of this program's positions in gProjectFile.
void UpdatePrices();
