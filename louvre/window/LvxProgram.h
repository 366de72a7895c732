#pragma once
// Makes the louvre program with its main window the program of this
// process: the program context of the start-up, the windows the shared
// library reaches, how the start opens the main window, and the state the
// window's parts share.
#include <cstdint>
#include <string>

namespace ui {
class Form;
}

namespace lvx {

// True while the inputs or the limits differ from those of the last
// calculation, so that the next one starts from an empty result grid.
extern bool gInputsChanged;

// The input box Text1(i) that last had the focus; the grids send the focus
// back there.
extern std::int32_t gLastInputIndex;

// The section of the position loaded last into the main window ("" for
// none); a stored position was loaded; it has not been left since.
extern std::string gLoadedSection;
extern bool gPositionLoaded;
extern bool gLoadedPositionUnchanged;

// The main window when it is loaded, else nullptr.
ui::Form* LoadedMainWindow();

// InstallLouvreProgram, then the main window as the program's window: the
// start opens it, the position list and the store reach it.
void InstallLouvreWindows();
// The program's entry through the shared start of the louvre family: the
// exit code of a re-pricing run, 1 when the program could not start.
int LvxMain(const std::string& arguments, bool startedAsServer = false);
// Forgets the main window (the end of a test).
void UninstallLouvreWindows();

}  // namespace lvx
