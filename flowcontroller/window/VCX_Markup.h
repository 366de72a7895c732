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
#include <vector>

#include "platform/controls_picture.h"

namespace vcx {

// Draws `text` into the scratch box `scratch` (twips, cleared to
// `backColour` first; its font is not reset, so a text without a font tag
// draws with what the last call left), sizes `target` to the drawn extent
// and gives it the drawing as its picture.
void DruckeMarkup(ui::PictureBox& scratch, ui::PictureBox& target, std::string text, std::int32_t backColour);

// DruckeMarkup for a window that draws the same captions more than once
// (the header pictures of two grids): a caption drawn before from the same
// start (text, background, font and colour of the scratch box; a caption
// whose first tag sets the font size does not depend on the size and
// style it starts with) gives that drawing's picture and leaves both boxes
// as that drawing left them, without being drawn again.
class MarkupPictures {
 public:
  void Draw(ui::PictureBox& scratch, ui::PictureBox& target, const std::string& text, std::int32_t backColour);

 private:
  struct Drawn {
    std::string text;
    std::int32_t backColour = 0;
    bool ownFont = false;
    // The scratch box's font and colour before.
    gfx::Font font;
    std::int32_t fore = 0;
    double width = 0, height = 0;
    gfx::Surface after;
    gfx::Picture picture;
    bool SameStart(const std::string& caption, std::int32_t back, const gfx::Surface& s) const;
  };
  std::vector<Drawn> drawn_;
};

}  // namespace vcx
