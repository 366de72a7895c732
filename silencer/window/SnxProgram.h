#pragma once
// Makes the silencer program the program of this process: the layout of
// its position list, its windows for the shared library and the engine,
// and how the start-up opens the main window.
namespace snx {
void InstallSilencerProgram();
}  // namespace snx
