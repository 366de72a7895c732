#pragma once
// Scaled technical sketches drawn with the same code into a picture box or
// onto the printer: FitView fits a set of world points into the target,
// WorldToX/WorldToY/WorldToLength map world values to the target's units,
// DrawDimension draws a dimension line with ticks, arrows and a label in
// the stroke font.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

// The mapping of the last FitView, shared by every drawing call until the
// next one. All 0 before the first FitView.
struct ViewTransformState {
  double WorldMinX = 0, WorldMaxX = 0, WorldMinY = 0, WorldMaxY = 0;
  std::int32_t DeviceLeft = 0, DeviceRight = 0, DeviceTop = 0, DeviceBottom = 0;
  double ScaleX = 0, ScaleY = 0;  // device units per world unit
};
extern ViewTransformState ViewTransform;

struct WorldPoint {
  double x = 0;
  double y = 0;
};

struct DimensionLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // end points in world units
  std::string Text;                       // the label
  // A label with no room in its line stands beyond the end (X2, Y2), or
  // with this set beyond the start, where no neighbour's line is.
  bool OutsideBeforeStart = false;
};

// Fits the points (at least one) into the target's drawing area with one
// scale for both axes. Points without extent in x or in y raise error 11,
// as the classic division by zero does.
void FitView(gfx::Surface& target, const std::vector<WorldPoint>& points);
// FitView for a drawing under what a printed page already holds: on the
// printer the drawing stands from `top` (the target's units) down, made
// smaller where the room down to the bottom margin does not hold it and
// centred across. FitView alone centres a drawing whose width decides the
// scale on the whole page, up into the text above it. On a screen target
// this is FitView.
void FitViewBelow(gfx::Surface& target, const std::vector<WorldPoint>& points, double top);
std::int32_t WorldToX(double x);
std::int32_t WorldToY(double y);
std::int32_t WorldToLength(double length);
// Half the gap a dimension line leaves round its label of n characters h
// high: the label's advance and, either side, room of more than a quarter
// of its height (the glyphs do not fill their advance evenly), so
// that a short figure does not read as struck through by the line's ends.
double DimensionGap(int n, double h);
// Whether a dimension of length L has room for its label of n characters
// h high in the gap of its line and, with arrows, for an arrow head (h
// long) either side that reaches at most half its length into the gap.
// Without the room the label stands outside the line, beyond one of its
// ends, clear of the tick there, and the line is drawn whole.
bool DimensionLabelFitsInside(double L, int n, double h, bool withArrows);
// The along-line distance from the end of a dimension to the centre of a
// label standing outside it: the label's gap, so it keeps the room it has
// inside a line from the tick.
inline double OutsideLabelOffset(int n, double h) { return DimensionGap(n, h); }
// Draws the dimension; h (world units) sets the label size (glyphs 2 h
// high), its distance from the line and the length of ticks and arrows.
// A label without room between the arrow heads stands outside the line
// (see DimensionLabelFitsInside), which is then drawn whole.
void DrawDimension(gfx::Surface& target, const DimensionLine& line, double h);
