#pragma once
// Display colours of the size matrix states: the text and background
// colour of each state in two sets, read from the program settings file
// so that users (or an administrator, through section DEFAULT) can change
// them. The program's main window picks a cell's colour from these tables;
// the legend window (frmLGND) shows them.
#include <array>
#include <cstdint>
#include <string>

// Colours (red + 256 * green + 65536 * blue), index set * 5 + state; set 0
// or 1, state 0 to 4.
extern std::array<std::int32_t, 10> CellForeColour;
extern std::array<std::int32_t, 10> CellBackColour;

// Fills both tables from the program settings file (gProgramIni): keys
// FG<state><set> and BG<state><set> with "red,green,blue", the user's
// section over section DEFAULT over the built-in default.
void LoadColours();

// The colour of a "red,green,blue" text: each number read from the start
// of its piece (0 when there is none), rounded, and kept within 0..255.
std::int32_t ParseColourValue(const std::string& value);

// The language key of a state's legend caption ("lblstOK" ...).
const char* StateCaptionKey(int state);
