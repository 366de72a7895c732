#pragma once
// The type-ahead of a RAL colour list (an image combo whose entries carry
// the RAL number as their tag and the colour name as their text): digits
// typed within 1.5 seconds of each other build up a number of at most
// four digits and select the first colour, from the selected one on, whose
// number begins with it; any other key selects the next colour whose name
// begins with that letter.
#include <string>

namespace ui {
class ImageCombo;
}

struct RalTypeAheadState {
  std::string digits = "0";  // the digits typed so far
  double keyTime = 0;        // seconds since midnight of the last digit
  int lastIndex = 0;         // the 1-based entry the last key reached
};

// Runs before the key reaches the list; the key itself is not changed.
void RalTypeAhead(ui::ImageCombo& combo, RalTypeAheadState& state, int KeyAscii);
