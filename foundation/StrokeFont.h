#pragma once
// The stroke font of the technical sketches: glyphs of straight strokes,
// read once from STD.VGF in the program folder, drawn scaled and rotated
// the same way on a picture box and on the printer.
//
// STD.VGF is an INI-syntax file: section [SIMP], key = character code
// "1".."126", value = the glyph's points "x;y," one after another. A
// negative x lifts the pen on the way to that point; the point (0, 128) of
// a glyph lies at the pen position, 128 units are a tenth of the size.
#include <array>
#include <cstdint>
#include <string>

#include "platform/surface.h"

// The glyph tables, filled once by LoadStrokeFont. Points beyond the
// 2001 the tables hold are dropped (the shipped font stays within them).
struct StrokeFontTables {
  std::array<std::int16_t, 129> GlyphStart{};
  std::array<std::int16_t, 2001> GlyphPointX{};
  std::array<std::int16_t, 2001> GlyphPointY{};
  std::int16_t GlyphPointCount = 0;
};
extern StrokeFontTables StrokeFont;

// The last character transformed, in device units of the target. A glyph
// has at most 31 points; points behind these are not drawn.
struct TransformedGlyph {
  std::array<double, 31> GlyphDeviceX{};
  std::array<double, 31> GlyphDeviceY{};
  std::array<bool, 31> GlyphPenDown{};
  std::int16_t PointCount = 0;
};
extern TransformedGlyph CurrentGlyph;

// Reads the glyphs of codes 1..126 from STD.VGF in the program folder
// through the INI engine; a missing key gives an empty glyph.
void LoadStrokeFont();
// Appends the points of one glyph value to the point tables; `text` is
// consumed.
void ParseGlyph(std::string& text);
// Transforms the glyph of `code` for the pen position (x, y), rotated
// counter-clockwise by `angle` degrees, `size` device units per ten glyph
// heights of 128; advances the pen by size / 12 along the text direction.
// Codes without a glyph (0, 127 and above) give no points.
void TransformGlyph(std::int16_t code, std::int16_t angle, double& x, double& y,
                    std::int16_t size);
// Draws the transformed glyph in the target's ForeColor.
void DrawGlyph(gfx::Surface& target);
// Draws a text whose first character has its point (0, 128) at (x, y).
void DrawStrokeText(gfx::Surface& target, const std::string& text, std::int16_t x,
                    std::int16_t y, std::int16_t size, std::int16_t angle);
