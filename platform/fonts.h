#pragma once
// Fonts and text metrics shared by the forms model, picture boxes and the
// printer. Metrics come from the real font files through cairo and
// fontconfig (Liberation faces stand in for the classic Windows faces), so
// widths computed from text come out as a window or a print shows them.
#include <string>
#include <string_view>

namespace gfx {

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool operator==(const Font&) const = default;
};

// Width of a one-line text in twips (1/1440 inch; 15 twips per screen pixel).
double TextWidthTwips(const Font& font, std::string_view utf8);
// Height of a line of the font in twips (ascent + descent + leading);
// a text of several lines (CR LF or LF) measures as that many lines.
double TextHeightTwips(const Font& font, std::string_view utf8 = "W");

}  // namespace gfx
