#pragma once
// The RAL Classic colours the programs offer for air outlets and louvres:
// screen colour, RAL number and name in the user's language, and the sample
// field that shows a colour with its number.
#include <array>
#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace ui {
class ImageList;
class PictureBox;
}  // namespace ui

struct RalColour {
  std::int32_t Colour = 0;  // red + 256 green + 65536 blue
  std::int16_t Number = 0;  // the RAL number, e.g. 1000
  std::string Name;
};

// The 188 colours in ascending order of number; entry 0 has Number 0 until
// LoadRalTable filled the table.
extern std::array<RalColour, 188> RalTable;

// The built-in register: 188 entries "BBGGRR" + 4-digit number + German
// name, separated by "|".
extern const char* const kRalRegister;

// Fills RalTable; a name comes from the language key "RAL" + number when
// the language file has it, else the German name of the register.
void LoadRalTable();
// Paints the picture box in the colour of entry `index` (0..187, else
// error 9) and prints its number centred in white or black.
void ShowRalColour(gfx::Surface& box, std::int32_t index);
// Adds the 188 swatches to `list` at 1..188 (keys "RAL0".."RAL187"), each
// as ShowRalColour paints it on `box`; the box is left showing the last,
// as after painting them one by one. A swatch is painted when it is first
// looked at: a colour list that is never opened paints none.
void AddRalSwatches(ui::ImageList& list, ui::PictureBox& box);
