#pragma once
// The air outlet program's own drawing module: a frame that fits world
// points (metres) into a picture box or the printer page, its stroke font
// (cell 128 high, advance Size / 1.2), dimension lines, dotted lines, thick
// polygons, outlet symbols and the schematic room plan. It differs from the
// library's sketch drawing in its fitting, font and pens, so it lives in its
// own namespace.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/StrokeGlyphs.h"
#include "platform/surface.h"

namespace ZEICHNEN {

struct DrawingFrameState {
  double WorldMinX = 0, WorldMaxX = 0, WorldMinY = 0, WorldMaxY = 0;
  std::int32_t DeviceLeft = 0, DeviceRight = 0, DeviceTop = 0, DeviceBottom = 0;
  double ScaleX = 0, ScaleY = 0;  // device units per metre
};
extern DrawingFrameState DrawingFrame;

// The program's font: the suite's stroke font (foundation/StrokeFont) read
// with codes 33..254, the size being the cell height (128 font units) and
// the advance Size / 1.2, at most 41 points per glyph. Points beyond the
// tables are dropped; code 255 and every code without a key have no
// points.
using ::StrokeFontTables;
using GlyphBuffer = ::TransformedGlyph;  // GlyphDeviceX, GlyphDeviceY, GlyphPenDown, PointCount
inline constexpr stroke::Variant kFont{.FirstCode = 33,
                                       .LastCode = 254,
                                       .UnitsPerSize = 128,
                                       .AdvanceDivisor = 1.2,
                                       .MaxGlyphPoints = 41,
                                       .LimitsRaise = false};
extern StrokeFontTables StrokeFont;
extern GlyphBuffer Glyph;

struct PlanPoint {
  double X = 0, Y = 0;
};

struct DimensionLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::string Text;
};

struct PlanOutlet {
  std::int16_t TypeId = 0;  // 0: no outlet
  std::int16_t VariantIndex = 0;
  std::int16_t SizeIndex = 0;
  double X = 0, Y = 0;  // centre, metres
};

inline constexpr double kPi = 3.141592653585;
inline constexpr double kTwoPi = 6.28318530717;

// Reads [SIMP] of STD.VGF in the program folder; missing parts give empty
// glyphs.
void LoadStrokeFont();
// Appends the points of one glyph value; false when a separator is missing
// (the points before it stay). Points past the tables' 2001 are dropped.
bool ParseGlyph(std::string& text);

void SetupDrawing(gfx::Surface& target, const std::vector<PlanPoint>& frame);
std::int32_t WorldToX(double x);
std::int32_t WorldToY(double y);
std::int32_t DrawScale(double length);

void TransformGlyph(std::int16_t code, std::int16_t angle, double& penX, double& penY,
                    std::int16_t size);
void DrawGlyph(gfx::Surface& target);
// Text from (x, y) on the baseline, cell height `size`, `angle` degrees
// counter-clockwise. Characters are taken as Windows-1252 codes.
void DrawStrokeText(gfx::Surface& target, const std::string& text, std::int16_t x,
                    std::int16_t y, std::int16_t size, std::int16_t angle);
void DrawThickPolygon(gfx::Surface& target, const std::vector<PlanPoint>& points);
void DrawDimension(gfx::Surface& target, const DimensionLine& dim, double textSize);
void DrawDashedLine(gfx::Surface& target, double x1, double y1, double x2, double y2);

// One symbol per outlet through the current frame.
void DrawOutletSymbol(gfx::Surface& target, const std::vector<PlanOutlet>& outlets,
                      std::int16_t fixedSize, bool roundFront);
// The schematic plan of two or four outlets with the layout dimensions;
// the dimension of `highlightColumn` is red.
void DrawRoomPlan(gfx::Surface& target, std::int32_t highlightColumn, double roomLength,
                  double roomWidth, std::int16_t fixedSize, bool roundFront, std::int16_t typeId,
                  bool singleRow);

}  // namespace ZEICHNEN
