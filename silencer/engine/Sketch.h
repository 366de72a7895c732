#pragma once
// The 3-D line sketch of a silencer: points in millimetres (x across the
// width, y along the air path from the front face, z upward) projected
// with the y axis at 30 degrees and half scale, optionally in perspective
// with a horizontal eye offset (the two passes of a red-green stereo
// sketch), fitted into a picture box or onto the printed page, with hidden
// lines removed by a floating horizon per device column: whatever is drawn
// first hides what lies behind it.
//
// The mapping to the target lives in the library's ViewTransform, so the
// library's WorldToX and WorldToLength and its stroke font serve this
// sketch as they stand; its y axis points up, so WorldToY, FitView and
// DrawDimension are this sketch's own.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/StrokeFont.h"
#include "foundation/ZEICHNEN.h"
#include "platform/surface.h"

namespace snx::sketch {

struct Point3D {
  double x = 0, y = 0, z = 0;
};

// The two ends in projected world coordinates and the label.
struct DimensionRecord {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::string Text;
  // A label with no room in its line stands beyond the end (X2, Y2), or
  // with this set beyond the start, where the neighbour's line is not.
  bool OutsideBeforeStart = false;
};

// A dimension of the sketch between two points of the silencer: its label
// size (mm), its label and a shorter one for a line without room for the
// label ("" none). A label that has no room in its line stands outside it.
struct SketchDimension {
  Point3D From, To;
  double Size = 40;
  std::string Text;
  std::string ShortText;
  bool OutsideBeforeStart = false;
};

// A box round a label's strokes in projected world units, its corners in
// the order they go round.
struct LabelCorners {
  double X[4] = {0, 0, 0, 0};
  double Y[4] = {0, 0, 0, 0};
};

// What the sketch keeps beside the library's ViewTransform (xmin .. scaleY
// are ViewTransform's fields). One per program.
struct SketchViewState {
  std::int32_t PerspectiveDistance = 0;  // mm
  bool PerspectiveOn = false;
  std::int32_t EyeOffset = 0;  // mm: 0, or -400 and +400 for the stereo passes
  bool StereoMode = false;     // set once at start-up from the user setting
  // Per device column 0..W: the smallest and the largest device y drawn.
  std::vector<std::int32_t> HorizonTop;
  std::vector<std::int32_t> HorizonBottom;
};
extern SketchViewState SketchView;

void ProjectPoint(const Point3D& p, double& px, double& py);
using ::WorldToLength;
using ::WorldToX;
std::int32_t WorldToY(double py);

// A fresh horizon for the target's size: the first thing drawn in any
// column is visible.
void InitHorizon(const gfx::Surface& target);
// Fits the projected points into the target (on the printer below what is
// printed already) and starts a fresh horizon. The labels of the
// dimensions that stand outside their lines are fitted in too, so that
// none runs off the picture or up into the text above the sketch; the
// perspective follows the points alone.
void FitView(gfx::Surface& target, const std::vector<Point3D>& points,
             const std::vector<SketchDimension>& dimensions = {});
// The dimension projected as the sketch stands, with its text, or its
// short text when the text has no room in the line (the shared rule of
// DimensionLabelFitsInside).
DimensionRecord ProjectDimension(const SketchDimension& d);
// Whether the dimension's label stands in the gap of its line.
bool LabelFitsInside(const DimensionRecord& d, double size);
// The box round the label's strokes where DrawDimension puts them: its
// advance along the line and the glyphs' height with their descenders
// across it.
LabelCorners LabelBox(const DimensionRecord& d, double size);
// Tests and raises the horizon of column x; a column outside the target
// is hidden.
bool UpdateHorizon(std::int32_t x, std::int32_t y);
// Tests without raising; a point on the horizon counts as hidden.
bool IsPointVisible(const Point3D& p);
void DrawHiddenLine2D(gfx::Surface& target, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
void DrawHiddenSpan(gfx::Surface& target, std::int32_t x, std::int32_t ya, std::int32_t yb);
void DrawLine3D(gfx::Surface& target, const Point3D& a, const Point3D& b);
// Paints the face in the plane x = a.x between a and b (b.x unused) so that
// what is drawn later behind it stays hidden.
void DrawFace(gfx::Surface& target, const Point3D& a, const Point3D& b);
// A dimension line with ticks, arrow heads (longer than 75 only) and its
// label in the stroke font; not hidden. size in mm sets the label. A label
// without room in the line's gap stands outside, the line drawn whole.
void DrawDimension(gfx::Surface& target, const DimensionRecord& d, double size);

}  // namespace snx::sketch
