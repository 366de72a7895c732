#pragma once
// The start of FDXDIM: which start it is (project, re-pricing run, none)
// and the preparation of the process before the main window opens.
#include <functional>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"

// The sortable columns of the result grid, one token per column.
inline constexpr const char* kSortTokens = "X Typ Bm Hm Lm Af dP Lw v0 va Vol AD kg p1";

// The process entry: `arguments` is the command line behind the program
// name. A start as automation server returns at once. The result is the
// exit code of a run without a window (a re-pricing run that failed gives
// 1); 0 otherwise.
int Main(const std::string& arguments, bool startedAsServer = false);
// Prepares the process for gProjectFile and opens the main window. A
// run-time error on the way is shown (number and text) and ends the start
// without a window; the result is false then.
bool StartProgram();

// How StartProgram opens the main window (set by the program).
void SetMainWindowOpener(std::function<void()> open);

// The batch re-pricing of this program's positions in gProjectFile
// (FDX_Reprice.cpp); the exit code of the run: 0 all priced, 1 nothing
// changed (no project, no price list, no write), 2 written with positions
// left without a new price (each reported on standard error).
int UpdatePrices();
