#pragma once
// The stroke font of the shared sketches: the suite's stroke font
// (foundation/StrokeGlyphs.h) on the tables StrokeFont and CurrentGlyph,
// read with codes 1..126 and drawn with 1280 font units per text size, an
// advance of size / 12 and at most 31 points per glyph; points beyond the
// tables are dropped.
#include <cstdint>
#include <string>

#include "foundation/StrokeGlyphs.h"
#include "platform/surface.h"

// The font of the shared sketches: codes 1..126, 1280 units per size, an
// advance of size / 12, at most 31 points per glyph; limits drop points.
inline constexpr stroke::Variant kSketchFont{};

extern StrokeFontTables StrokeFont;
extern TransformedGlyph CurrentGlyph;

// The shared sketches' codes widened to every 8-bit code of the file, for
// a program whose labels hold umlauts, "ß" or "°" (the sketches' texts are
// Windows-1252); drawn as kSketchFont.
inline constexpr stroke::Variant kSketchFontAllCodes{.LastCode = 255};

// The shared sketches' font on StrokeFont and CurrentGlyph with kSketchFont.
void LoadStrokeFont();
// StrokeFont read with the codes FirstCode..LastCode of `codes`.
void LoadStrokeFont(const stroke::Variant& codes);
void ParseGlyph(std::string& text);
void TransformGlyph(std::int16_t code, std::int16_t angle, double& x, double& y,
                    std::int16_t size);
void DrawGlyph(gfx::Surface& target);
void DrawStrokeText(gfx::Surface& target, const std::string& text, std::int16_t x,
                    std::int16_t y, std::int16_t size, std::int16_t angle);
