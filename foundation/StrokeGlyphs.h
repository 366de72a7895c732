#pragma once
// The stroke font of the technical sketches: glyphs of straight strokes,
// read once from STD.VGF in the program folder, drawn scaled and rotated
// the same way on a picture box and on the printer.
//
// STD.VGF is an INI-syntax file: section [SIMP], key = character code in
// decimal, value = the glyph's points "x;y," one after another. A negative
// x lifts the pen on the way to that point; the sign of y is ignored. The
// point (0, 128) of a glyph lies at the pen position, y = 128 is the
// baseline.
//
// Every program of the suite reads and draws the font with the one code
// below. The programs differ in which codes they read, how many font units
// make one text size, how far the pen moves per character, how many points
// a glyph may have and whether the table limits are errors: a
// `stroke::Variant` says which. A program with a font of its own keeps its
// own tables and variant and calls the `stroke::` functions; the shared
// sketches' font is in foundation/StrokeFont.h.
#include <array>
#include <cstdint>
#include <string>

#include "platform/surface.h"

// The glyph tables. The points of code k are GlyphStart(k) ..
// GlyphStart(k + 1) - 1 (none when the two are equal); codes 0..255 have an
// entry, so the table holds every 8-bit code and its end.
struct StrokeFontTables {
  std::array<std::int16_t, 257> GlyphStart{};
  std::array<std::int16_t, 2001> GlyphPointX{};  // negative: reached with the pen up
  std::array<std::int16_t, 2001> GlyphPointY{};  // the sign is ignored
  std::int16_t GlyphPointCount = 0;              // points stored
};

// The last character transformed, in device units of the target; room for
// the largest glyph any variant allows.
struct TransformedGlyph {
  std::array<double, 41> GlyphDeviceX{};
  std::array<double, 41> GlyphDeviceY{};
  std::array<bool, 41> GlyphPenDown{};
  std::int16_t PointCount = 0;
};

namespace stroke {

struct Variant {
  // The keys read from [SIMP]; every other code has no points.
  std::int16_t FirstCode = 1;
  std::int16_t LastCode = 126;
  // Font units that make one text size: with 1280 the 128 units of a cell
  // are a tenth of the size, with 128 the size is the cell height.
  double UnitsPerSize = 1280;
  // The pen moves size / AdvanceDivisor along the text per character.
  double AdvanceDivisor = 12;
  // Points a glyph may have when it is drawn.
  std::int16_t MaxGlyphPoints = 31;
  // The limits as errors: more than 2001 points in the font, a glyph of
  // more than MaxGlyphPoints points or a code outside 0..255 raise 9.
  // Otherwise the points beyond the tables are dropped and such a code
  // has no points.
  bool LimitsRaise = false;
};

// Reads [SIMP] of STD.VGF in the program folder into `font`: codes
// FirstCode..LastCode through the INI engine, a missing file or key giving
// an empty glyph. GlyphStart(LastCode + 2) and above stay 0.
void LoadStrokeFont(StrokeFontTables& font, const Variant& variant);
// Appends the points of one glyph value to `font`; the value is consumed
// up to where reading stopped. Each coordinate is the number at the start
// of the remaining text, rounded halves to even (outside 16 bits raises
// 6); a point counts only with its ";" and its ",". True when the value
// was used up right after a point's ",", false when a separator was
// missing.
bool ParseGlyph(StrokeFontTables& font, const Variant& variant, std::string& value);
// Transforms the glyph of `code` for the pen position (x, y), rotated
// counter-clockwise by `angle` degrees, `size` device units per
// UnitsPerSize font units, into `glyph`, and advances the pen by
// size / AdvanceDivisor along the text direction.
void TransformGlyph(const StrokeFontTables& font, const Variant& variant, TransformedGlyph& glyph,
                    std::int16_t code, std::int16_t angle, double& x, double& y,
                    std::int16_t size);
// Draws the transformed glyph in the target's ForeColor and pen: lines
// between pen-down points, a dot at the end of each stroke and at the last
// point.
void DrawGlyph(gfx::Surface& target, const TransformedGlyph& glyph);
// Draws a text (UTF-8, each character taken as its Windows-1252 code) whose
// first character has its point (0, 128) at (x, y).
void DrawStrokeText(gfx::Surface& target, const StrokeFontTables& font, const Variant& variant,
                    TransformedGlyph& glyph, const std::string& text, double x, double y,
                    std::int16_t size, std::int16_t angle);

}  // namespace stroke

