#pragma once
// The fire damper program's own drawing module: world-to-device mapping on
// the library's view (FitView), the program's stroke font with codes 1 to
// 255, stroke texts at any whole-degree angle and dimension lines with
// ticks, arrow heads and a centred text. The wall designer's picture and
// its printed sheet draw everything through it. It differs from the
// library's sketch module in its font range and its dimension geometry, so
// it keeps its own namespace; FitView, the view record and DrawGlyph with
// its transformed-glyph tables are the library's, shared unchanged, and the
// font is the suite's one stroke font with this program's variant.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/StrokeFont.h"
#include "foundation/ZEICHNEN.h"
#include "platform/surface.h"

namespace fdx::ZEICHNEN {

// The font of this program: the suite's stroke font read with codes
// 1..255, 1280 font units per text size, an advance of size / 12 and at
// most 31 points per glyph, into its own tables; a glyph is transformed
// into the library's transformed-glyph tables (::CurrentGlyph). The limits
// are errors (subscript, 9).
using ::StrokeFontTables;
inline constexpr stroke::Variant kFont{.FirstCode = 1,
                                       .LastCode = 255,
                                       .UnitsPerSize = 1280,
                                       .AdvanceDivisor = 12,
                                       .MaxGlyphPoints = 31,
                                       .LimitsRaise = true};
extern StrokeFontTables StrokeFont;

// The record a caller fills for DrawDimension: the two ends in world units
// and the text.
struct DimensionLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::string DimText;
  // A figure with no room between the arrow heads stands beyond the end
  // (X2, Y2), or with this set beyond the start.
  bool OutsideBeforeStart = false;
};

inline constexpr double kPi = 3.141592653585;

// World to device, on the view of the last FitView (::ViewTransform); each
// result rounds half to even, a result outside 32 bits raises 6.
std::int32_t DrawX(double x);
std::int32_t DrawY(double y);
std::int32_t DrawLen(double length);  // measured with the x scale

// Reads the glyphs of codes 1..255 from [SIMP] of STD.VGF in the program
// folder. A missing file or key gives an empty glyph; more than 2001 points
// raise 9, a coordinate outside 16 bits raises 6.
void LoadStrokeFont();
// Appends the points "x;y," of one glyph value; the value is consumed. A
// point counts only with both its ";" and its ",".
void ParseGlyph(std::string& value);
// Transforms the glyph of `code` for the pen at (x, y), `size` device
// units per 1280 font units, turned counter-clockwise by `angle` degrees,
// into the library's transformed-glyph tables (::CurrentGlyph) that
// DrawGlyph draws, and advances the pen by size / 12. A code outside
// 0..255 or a glyph of more than 31 points raises 9.
void TransformGlyph(std::int16_t code, std::int16_t angle, double& x, double& y,
                    std::int16_t size);
// Draws a text (UTF-8, taken as Windows-1252 codes) from the pen point of
// its first character. A size above 32767 raises 6.
void DrawStrokeText(gfx::Surface& target, const std::string& text, std::int32_t x,
                    std::int32_t y, std::int32_t size, std::int16_t angle);
// Draws a dimension from (X1, Y1) to (X2, Y2): the line with a gap for the
// text, ticks at both ends and arrow heads of length d at 15 degrees; d is
// also the text unit. Shorter than 0.01 draws nothing. A horizontal
// dimension given right to left is drawn as the same one left to right.
void DrawDimension(gfx::Surface& target, DimensionLine& dimension, double d);

}  // namespace fdx::ZEICHNEN
