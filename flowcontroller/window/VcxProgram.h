#pragma once
// Makes the volume flow controller program the program of this process:
// the layout of its position list for the shared library, how the start-up
// opens the main window, and the state its windows share.
#include <cstdint>
#include <functional>
#include <string>

#include "flowcontroller/model/PositionRecord.h"

namespace ui {
class Form;
}

namespace vcx {

// True (-1) while the inputs or the limits differ from those of the last
// calculation, so that the next one starts from an empty result grid.
extern std::int16_t gInputsChanged;

// The input box Text1(i) that last had the focus; the grids' keypad plus
// sends the focus back there.
extern std::int16_t LastInputField;

// The position state (CurrentEinga2, CurrentSection, PositionLoaded,
// EditingStoredPosition, SelectedResultSize) is the position record's.

// The main window when it is loaded, else nullptr (set by the main window's
// part of the program; until then there is none).
ui::Form* LoadedMainWindow();
void SetMainWindowProvider(std::function<ui::Form*()> loaded);

void InstallFlowControllerProgram();

}  // namespace vcx
