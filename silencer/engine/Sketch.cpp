// Projection, fit, floating horizon and dimension lines of the silencer
// sketch. The constants of π are those the sketch was laid out with.
#include "silencer/engine/Sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace snx::sketch {

// Turns points of the silencer into device pixels and draws them so that nearer parts hide those
// behind. FitView comes first: it sets the scale and offsets in ViewTransform, the perspective
// distance in SketchView and a fresh horizon. DrawLine3D and DrawFace then walk the device
// columns, draw what lies outside the band between HorizonTop and HorizonBottom and widen that
// band, so callers must draw from front to back. Dimensions bypass the horizon; measuring and
// drawing them share Place, so the room FitView reserves matches the label drawn.
SketchViewState SketchView;

namespace {

constexpr double kCos30Half = 0.4330127018922195;  // the y axis: 30 degrees, half scale
constexpr double kPi = 3.141592653585;
constexpr double kTwoPi = 6.28318530717;
constexpr double k15Degrees = 0.26179938779875;

std::int32_t Nearest(double v) { return vb::CLng(v); }

int Sign(std::int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The last column of the horizon (W).
std::int32_t LastColumn() { return static_cast<std::int32_t>(SketchView.HorizonTop.size()) - 1; }

// Before InitHorizon the vectors are empty and the last column is -1, so no column passes.
bool InColumns(std::int32_t x) { return x >= 0 && x <= LastColumn(); }

void Device(const Point3D& p, std::int32_t& x, std::int32_t& y) {
  double px = 0, py = 0;
  ProjectPoint(p, px, py);
  x = WorldToX(px);
  y = WorldToY(py);
}

// Takes world coordinates and neither tests nor raises the horizon, which is why dimension lines
// show across the silencer.
void StraightLine(gfx::Surface& target, double x1, double y1, double x2, double y2) {
  target.Line(WorldToX(x1), WorldToY(y1), WorldToX(x2), WorldToY(y2), target.ForeColor());
}

}  // namespace

void ProjectPoint(const Point3D& p, double& px, double& py) {
  // Depth y shrinks x and z by (D - y) / D: with D = 10000, a point 1000 deep keeps 90 %.
  // EyeOffset moves the centre of that shrinking to x = -E and cancels out at y = 0, so the front
  // face stays put in both stereo passes.
  if (SketchView.PerspectiveOn) {
    const double D = SketchView.PerspectiveDistance;
    const double E = SketchView.EyeOffset;
    px = vb::Div((p.x + E) * (D - p.y), D) - E + kCos30Half * p.y;
    py = vb::Div((D - p.y) * p.z, D) + 0.25 * p.y;
  } else {
    px = p.x + kCos30Half * p.y;
    py = p.z + 0.25 * p.y;
  }
}

std::int32_t WorldToY(double py) {
  // WorldMinY is added, not subtracted: FitView stores it and DeviceTop in a form that suits this
  // sum, so the two belong together.
  return Nearest((py + ViewTransform.WorldMinY) * ViewTransform.ScaleY + ViewTransform.DeviceTop);
}

void InitHorizon(const gfx::Surface& target) {
  const std::int32_t W = std::max<std::int32_t>(0, vb::CLng(target.ScaleWidth()));
  const std::int32_t H = vb::CLng(target.ScaleHeight());
  // The band starts inside out, top at H and bottom at 0, so the first y in a column passes both
  // tests. W + 1 entries make column W itself valid.
  SketchView.HorizonTop.assign(static_cast<size_t>(W) + 1, H);
  SketchView.HorizonBottom.assign(static_cast<size_t>(W) + 1, 0);
}

void FitView(gfx::Surface& target, const std::vector<Point3D>& points,
             const std::vector<SketchDimension>& dimensions) {
  InitHorizon(target);
  SketchViewState& s = SketchView;
  ViewTransformState& v = ViewTransform;
  // The extents are measured in parallel projection because the perspective distance is derived
  // from their width. With no points the extents of the previous fit remain.
  s.PerspectiveOn = false;
  for (size_t i = 0; i < points.size(); ++i) {
    double px = 0, py = 0;
    ProjectPoint(points[i], px, py);
    if (i == 0) {
      v.WorldMinX = v.WorldMaxX = px;
      v.WorldMinY = v.WorldMaxY = py;
      continue;
    }
    v.WorldMinX = std::min(v.WorldMinX, px);
    v.WorldMaxX = std::max(v.WorldMaxX, px);
    v.WorldMinY = std::min(v.WorldMinY, py);
    v.WorldMaxY = std::max(v.WorldMaxY, py);
  }
  s.PerspectiveDistance = Nearest(10 * (v.WorldMaxX - v.WorldMinX));
  // Must be on before the labels are measured, since they are drawn in perspective too.
  s.PerspectiveOn = true;
  // A label beyond its line's end reaches past the silencer: the view
  // holds it too (lengths in world units need no scale).
  for (const SketchDimension& dimension : dimensions) {
    const DimensionRecord d = ProjectDimension(dimension);
    if (LabelFitsInside(d, dimension.Size)) continue;
    const LabelCorners box = LabelBox(d, dimension.Size);
    for (int k = 0; k < 4; ++k) {
      v.WorldMinX = std::min(v.WorldMinX, box.X[k]);
      v.WorldMaxX = std::max(v.WorldMaxX, box.X[k]);
      v.WorldMinY = std::min(v.WorldMinY, box.Y[k]);
      v.WorldMaxY = std::max(v.WorldMaxY, box.Y[k]);
    }
  }
  const double SW = target.ScaleWidth(), SH = target.ScaleHeight();
  double left, right, top, bottom;
  if (target.IsPrinter()) {
    // Below what is printed already: the lower the text ends, the smaller
    // the sketch.
    v.WorldMaxY = vb::Div((v.WorldMaxY - v.WorldMinY) * SH, SH - target.CurrentY());
    left = vb::IntDiv(SW, 10);
    right = vb::IntDiv(15 * SW, 16);
    top = 0;
    bottom = SH;
  } else {
    left = 12;
    right = SW - 12;
    top = 12;
    bottom = SH - 12;
  }
  const double sx = vb::Div(right - left, v.WorldMaxX - v.WorldMinX);
  const double sy = vb::Div(bottom - top, v.WorldMaxY - v.WorldMinY);
  double scale;
  if (sx > sy) {
    // The height limits the scale: centred across.
    scale = sy;
    const double narrowed = Nearest(right * sy / sx);
    left = Nearest((SW + left - narrowed) / 2);
    right = narrowed + left;
    // WorldToY adds WorldMinY, so this offset cancels it: the highest point lands on device y 12.
    top = Nearest((v.WorldMaxY + v.WorldMinY) * scale + 12);
  } else {
    // The width limits the scale: centred up and down.
    scale = sx;
    const double lowered = Nearest(bottom * sx / sy);
    // DeviceTop here is where the lowest world point lands. With SH = 424 and sx half of sy,
    // bottom is 412 and lowered 206, so the sketch stands on 309.
    top = vb::IntDiv(bottom + lowered, 2);
    bottom = lowered;
    // Negated so that the sum in WorldToY becomes py minus the minimum; from here on the field no
    // longer holds the minimum.
    v.WorldMinY = -v.WorldMinY;
  }
  v.DeviceLeft = Nearest(left);
  v.DeviceRight = Nearest(right);
  v.DeviceTop = Nearest(top);
  v.DeviceBottom = Nearest(bottom);
  v.ScaleX = scale;
  // Device y grows downwards, world y upwards.
  v.ScaleY = -scale;
}

bool UpdateHorizon(std::int32_t x, std::int32_t y) {
  if (!InColumns(x)) return false;
  const size_t i = static_cast<size_t>(x);
  bool visible = false;
  // Both tests include the horizon itself, so an edge drawn again along it still shows. They are
  // independent: the first point of a column sets both limits.
  if (y >= SketchView.HorizonBottom[i]) {
    SketchView.HorizonBottom[i] = y;
    visible = true;
  }
  if (y <= SketchView.HorizonTop[i]) {
    SketchView.HorizonTop[i] = y;
    visible = true;
  }
  return visible;
}

bool IsPointVisible(const Point3D& p) {
  double px = 0, py = 0;
  ProjectPoint(p, px, py);
  const std::int32_t x = WorldToX(px);
  if (!InColumns(x)) return false;
  const std::int32_t y = WorldToY(py);
  const size_t i = static_cast<size_t>(x);
  return y > SketchView.HorizonBottom[i] || y < SketchView.HorizonTop[i];
}

void DrawHiddenLine2D(gfx::Surface& target, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  const std::int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = Sign(x1 - x0), sy = Sign(y1 - y0);
  const bool alongX = dx > dy;
  const std::int32_t major = alongX ? dx : dy, minor = alongX ? dy : dx;
  std::int32_t x = x0, y = y0;
  // Starting at half of the threshold 2 * major rounds the minor axis to the nearest pixel and
  // brings it to its end with the major one, so the loop tests the major axis alone. For dx = 4,
  // dy = 2 the y steps come at x = 2 and 4.
  std::int32_t error = major;
  bool open = false;
  std::int32_t runX = 0, runY = 0;
  auto close = [&] {
    // Marks the end even when the run is a single point. A run that meets the horizon is drawn up
    // to the first hidden point.
    target.PSet(x, y, target.ForeColor());
    target.Line(runX, runY, x, y, target.ForeColor());
    open = false;
  };
  auto visit = [&] {
    if (UpdateHorizon(x, y)) {
      if (!open) {
        open = true;
        runX = x;
        runY = y;
      }
    } else if (open) {
      close();
    }
  };
  visit();
  while (alongX ? x != x1 : y != y1) {
    if (alongX) {
      x += sx;
    } else {
      y += sy;
    }
    error += 2 * minor;
    if (error > 2 * major) {
      error -= 2 * major;
      if (alongX) {
        y += sy;
      } else {
        x += sx;
      }
    }
    visit();
  }
  if (open) close();
}

void DrawHiddenSpan(gfx::Surface& target, std::int32_t x, std::int32_t ya, std::int32_t yb) {
  const std::int32_t lo = std::min(ya, yb), hi = std::max(ya, yb);
  if (!InColumns(x)) return;
  const size_t i = static_cast<size_t>(x);
  const std::int32_t pen = target.ForeColor();
  // Only the parts outside the band are drawn. With a band of 40 to 60, a span from 30 to 80 gives
  // 60 to 80 here and 30 to 40 below, and the band becomes 30 to 80.
  if (hi >= SketchView.HorizonBottom[i]) {
    if (lo < SketchView.HorizonBottom[i])
      target.Line(x, SketchView.HorizonBottom[i], x, hi, pen);
    else
      target.Line(x, lo, x, hi, pen);
    SketchView.HorizonBottom[i] = hi;
  }
  if (lo <= SketchView.HorizonTop[i]) {
    if (hi > SketchView.HorizonTop[i])
      target.Line(x, lo, x, SketchView.HorizonTop[i], pen);
    else
      target.Line(x, lo, x, hi, pen);
    SketchView.HorizonTop[i] = lo;
  }
}

void DrawLine3D(gfx::Surface& target, const Point3D& a, const Point3D& b) {
  std::int32_t xa, ya, xb, yb;
  Device(a, xa, ya);
  Device(b, xb, yb);
  // A vertical line needs the span. Point by point from y = 100 upwards over a band ending at 50,
  // the first point would push the band to 100 and hide 99 to 51.
  if (xa != xb)
    DrawHiddenLine2D(target, xa, ya, xb, yb);
  else
    DrawHiddenSpan(target, xa, ya, yb);
}

void DrawFace(gfx::Surface& target, const Point3D& a, const Point3D& b) {
  std::int32_t x0, y0, x1, y1, x2, y2, x3, y3;
  // The projected x does not depend on z, so both corners at one depth share a column and x2 and
  // x3 are not needed.
  Device({a.x, a.y, a.z}, x0, y0);
  Device({a.x, b.y, a.z}, x1, y1);
  Device({a.x, a.y, b.z}, x2, y2);
  Device({a.x, b.y, b.z}, x3, y3);
  (void)x2;
  (void)x3;
  const std::int32_t d = std::abs(x1 - x0);
  const int step = Sign(x1 - x0);
  const std::int32_t lowerDelta = std::abs(y1 - y0), upperDelta = std::abs(y3 - y2);
  const int lowerStep = Sign(y1 - y0), upperStep = Sign(y3 - y2);
  std::int32_t column = x0, lower = y0, upper = y2;
  // Two edge walks run in step over the columns, each moving at most one pixel per column, so an
  // edge reaches its corner only if it rises no more than it runs across. With d = 0 a single span
  // is drawn.
  std::int32_t lowerError = d, upperError = d;
  for (;;) {
    DrawHiddenSpan(target, column, lower, upper);
    if (column == x1) break;
    column += step;
    lowerError += 2 * lowerDelta;
    if (lowerError > 2 * d) {
      lowerError -= 2 * d;
      lower += lowerStep;
    }
    upperError += 2 * upperDelta;
    if (upperError > 2 * d) {
      upperError -= 2 * d;
      upper += upperStep;
    }
  }
}

namespace {

// Where a dimension's parts go: its angle a (the line runs along (c, -s)
// from the start to the end), its middle and its label's centre, the
// line's middle or beyond one end when the label has no room in it.
struct DimensionPlace {
  double length = 0, a = 0, c = 1, s = 0, n = 0;
  double Mx = 0, My = 0, Cx = 0, Cy = 0;
  bool inside = true;
};

DimensionPlace Place(const DimensionRecord& d, double A) {
  DimensionPlace p;
  const double dx = d.X2 - d.X1, dy = d.Y2 - d.Y1;
  p.length = std::sqrt(dx * dx + dy * dy);
  p.n = vb::Len(d.Text);
  p.Mx = p.Cx = (d.X1 + d.X2) / 2;
  p.My = p.Cy = (d.Y1 + d.Y2) / 2;
  // Too short to have a direction: the label counts as inside, FitView reserves nothing for it and
  // DrawDimension draws nothing.
  if (p.length < 0.01) return p;
  // Dividing by the larger difference keeps the quotient at 1 or below and avoids a zero divisor.
  // For dx = 30, dy = -40 this gives 53.13 degrees, so c = 0.6 and s = 0.8.
  const double a0 =
      std::fabs(dy) < std::fabs(dx) ? std::atan(std::fabs(dy / dx)) : kPi / 2 - std::atan(std::fabs(dx / dy));
  p.a = a0;
  if (dy > 0 && dx > 0)
    p.a = kTwoPi - a0;
  else if (dy > 0 && dx <= 0)
    p.a = a0 + kPi;
  else if (dy < 0 && dx < 0)
    p.a = kPi - a0;
  p.c = std::cos(p.a), p.s = std::sin(p.a);
  // The limit of 75 is also the one above which DrawDimension adds arrow heads; keep the two
  // alike.
  p.inside = ::DimensionLabelFitsInside(p.length, static_cast<int>(p.n), A, p.length > 75);
  if (!p.inside) {
    const double out = ::OutsideLabelOffset(static_cast<int>(p.n), A);
    if (d.OutsideBeforeStart) {
      p.Cx = d.X1 - p.c * out, p.Cy = d.Y1 + p.s * out;
    } else {
      p.Cx = d.X2 + p.c * out, p.Cy = d.Y2 - p.s * out;
    }
  }
  return p;
}

}  // namespace

bool LabelFitsInside(const DimensionRecord& d, double size) { return Place(d, size).inside; }

DimensionRecord ProjectDimension(const SketchDimension& dimension) {
  DimensionRecord d;
  ProjectPoint(dimension.From, d.X1, d.Y1);
  ProjectPoint(dimension.To, d.X2, d.Y2);
  d.Text = dimension.Text;
  d.OutsideBeforeStart = dimension.OutsideBeforeStart;
  // Room depends on the projected length, so call this after FitView and again when EyeOffset
  // changes.
  if (!dimension.ShortText.empty() && !LabelFitsInside(d, dimension.Size)) d.Text = dimension.ShortText;
  return d;
}

LabelCorners LabelBox(const DimensionRecord& d, double size) {
  const DimensionPlace p = Place(d, size);
  const double A = size;
  // The glyphs (2 A high over a baseline A below the centre, descenders
  // half as deep again) advance 5 A / 3 a character from a start that
  // centres them; their strokes stay within the advance.
  const double along = p.n * A / 1.2;
  const double below = 1.5 * A, above = A;
  // Along the line (c, -s); across it, towards the glyphs' tops, (s, c).
  const double u[2] = {p.c, -p.s}, w[2] = {p.s, p.c};
  const double ends[4][2] = {{-along, -below}, {along, -below}, {along, above}, {-along, above}};
  LabelCorners box;
  for (int k = 0; k < 4; ++k) {
    box.X[k] = p.Cx + ends[k][0] * u[0] + ends[k][1] * w[0];
    box.Y[k] = p.Cy + ends[k][0] * u[1] + ends[k][1] * w[1];
  }
  return box;
}

void DrawDimension(gfx::Surface& target, const DimensionRecord& d, double size) {
  const double A = size;
  const DimensionPlace p = Place(d, A);
  const double length = p.length;
  if (length < 0.01) return;
  const double a = p.a, n = p.n, c = p.c, s = p.s;
  const double Mx = p.Mx, My = p.My, Cx = p.Cx, Cy = p.Cy;
  const bool inside = p.inside;
  // The stroke font takes 16-bit device values: a label beyond them
  // overflows (error 6), as the classic conversion does.
  DrawStrokeText(target, d.Text, vb::CInt(WorldToX(Cx - c * (n - 0.25) * A / 1.2 - A * s)),
                 vb::CInt(WorldToY(Cy + s * (n - 0.25) * A / 1.2 - A * c)), vb::CInt(WorldToLength(20 * A)),
                 vb::CInt(-a * 180 / kPi));

  if (inside) {
    // G is left free on both sides of the middle, so the line is drawn as two pieces from its
    // ends.
    const double G = ::DimensionGap(static_cast<int>(n), A);
    StraightLine(target, d.X1, d.Y1, Mx - c * G, My + s * G);
    StraightLine(target, d.X2, d.Y2, Mx + c * G, My - s * G);
  } else {
    StraightLine(target, d.X1, d.Y1, d.X2, d.Y2);
  }

  // The ticks run across the line, along (s, c), and reach t to either side.
  const double t = A + 0.005;
  StraightLine(target, d.X1 + s * t, d.Y1 + c * t, d.X1 - s * t, d.Y1 - c * t);
  StraightLine(target, d.X2 + s * t, d.Y2 + c * t, d.X2 - s * t, d.Y2 - c * t);

  if (length > 75) {
    // The barbs have length A and lean 15 degrees off the line, pointing inwards from both ends.
    for (const double barb : {a + k15Degrees, a - k15Degrees}) {
      const double bx = A * std::cos(barb), by = -A * std::sin(barb);
      StraightLine(target, d.X1, d.Y1, d.X1 + bx, d.Y1 + by);
      StraightLine(target, d.X2, d.Y2, d.X2 - bx, d.Y2 - by);
    }
  }
}

}  // namespace snx::sketch
