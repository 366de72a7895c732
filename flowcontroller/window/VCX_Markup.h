#pragma once
// Column captions that a grid cell cannot show as text (fonts, subscripts,
// superscripts, colours) drawn as a picture: the caption text carries
// bracket tags, fields separated by ":":
//   [F:name:size:BIUS]  font (an empty name or size keeps it; the letters
//                       switch bold, italic, underline, strikethrough)
//   [PS] [PR]           save and restore the drawing position
//   [P:x:y]             the drawing position in pixels
//   [S:SUB] [S:SUP] [S] sub- and superscript and their end
//   [C:hex]             the text colour, blue-green-red as the window system
// Any other tag is dropped.
#include <cstdint>
#include <string>

#include "platform/controls_picture.h"

namespace vcx {

// Draws `text` into the scratch box `scratch` (twips, cleared to
// `backColour` first; its font is not reset, so a text without a font tag
// draws with what the last call left), sizes `target` to the drawn extent
// and gives it the drawing as its picture.
void DruckeMarkup(ui::PictureBox& scratch, ui::PictureBox& target, std::string text, std::int32_t backColour);

}  // namespace vcx
