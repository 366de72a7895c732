// FitView, the world-to-device mapping and dimension lines. The constants
// of π are the ones the sketches were laid out with (not the full double
// value), so device points come out the same.
#include "foundation/ZEICHNEN.h"

#include <algorithm>
#include <cmath>

#include "foundation/StrokeFont.h"
#include "platform/vbruntime.h"

// Scales a sketch from world units to a surface's device units and draws dimension lines through
// that scale. A fit stores the margins, world extents and one common scale in this shared state,
// which the mapping functions read. Dimensions are worked out in world units and mapped only as
// their strokes are issued, so a fit has to come first, and a fit for another target changes where
// later drawing lands.
ViewTransformState ViewTransform;

namespace {

constexpr double kPi = 3.141592653585;
constexpr double kTwoPi = 6.28318530717;
constexpr double k15Degrees = 0.26179938779875;

void DeviceLine(gfx::Surface& target, double x1, double y1, double x2, double y2) {
  target.Line(WorldToX(x1), WorldToY(y1), WorldToX(x2), WorldToY(y2), target.ForeColor());
}

}  // namespace

void FitView(gfx::Surface& target, const std::vector<WorldPoint>& points) {
  auto& v = ViewTransform;
  if (target.IsPrinter()) {
    v.DeviceLeft = vb::CLng(target.ScaleWidth() / 15);
    v.DeviceRight = vb::CLng(target.ScaleWidth() - v.DeviceLeft);
    v.DeviceTop = 0;
    v.DeviceBottom = vb::CLng(target.ScaleHeight() - 2 * target.TextHeight("W"));
  } else {
    v.DeviceLeft = 180;
    v.DeviceRight = vb::CLng(target.ScaleWidth() - 180);
    v.DeviceTop = 180;
    v.DeviceBottom = vb::CLng(target.ScaleHeight() - 180);
  }
  // Must precede points[0]. The device rectangle is already overwritten here, so a caller that
  // catches the error is left with new margins and the old scales.
  if (points.empty()) vb::Raise(vb::errSubscript);
  v.WorldMinX = v.WorldMaxX = points[0].x;
  v.WorldMinY = v.WorldMaxY = points[0].y;
  for (size_t i = 1; i < points.size(); ++i) {
    v.WorldMinX = std::min(v.WorldMinX, points[i].x);
    v.WorldMaxX = std::max(v.WorldMaxX, points[i].x);
    v.WorldMinY = std::min(v.WorldMinY, points[i].y);
    v.WorldMaxY = std::max(v.WorldMaxY, points[i].y);
  }
  v.ScaleX = vb::Div(v.DeviceRight - v.DeviceLeft, v.WorldMaxX - v.WorldMinX);
  v.ScaleY = vb::Div(v.DeviceBottom - v.DeviceTop, v.WorldMaxY - v.WorldMinY);
  if (v.ScaleX > v.ScaleY) {
    // The ratio needs both scales, so ScaleX is levelled last. DeviceRight holds the shrunken
    // extent until the left edge is known: 2820 * 22.8 / 26.4 gives 2435, left becomes (3060 + 180
    // - 2435) / 2 = 402, and right ends at 2837.
    v.DeviceRight = vb::CLng(v.DeviceRight * v.ScaleY / v.ScaleX);
    v.DeviceLeft = vb::CLng((target.Width() + v.DeviceLeft - v.DeviceRight) / 2);
    v.DeviceRight = v.DeviceRight + v.DeviceLeft;
    v.ScaleX = v.ScaleY;
  } else {
    v.DeviceBottom = vb::CLng(v.DeviceBottom * v.ScaleX / v.ScaleY);
    v.DeviceTop = vb::CLng((target.Height() + v.DeviceTop - v.DeviceBottom) / 2);
    v.DeviceBottom = v.DeviceBottom + v.DeviceTop;
    v.ScaleY = v.ScaleX;
  }
}

void FitViewBelow(gfx::Surface& target, const std::vector<WorldPoint>& points, double top) {
  FitView(target, points);
  if (!target.IsPrinter()) return;
  auto& v = ViewTransform;
  const double bottom = vb::CLng(target.ScaleHeight() - 2 * target.TextHeight("W"));
  const double height = v.DeviceBottom - v.DeviceTop;
  if (height <= 0) return;
  top = std::max(0.0, top);
  // With a height of 1000, top 400 and bottom 900 the factor is 0.5. It never enlarges, and a top
  // at or below the bottom margin gives 0, collapsing the drawing to a point.
  const double shrink = std::clamp((bottom - top) / height, 0.0, 1.0);
  const double centre = (v.DeviceLeft + v.DeviceRight) / 2.0;
  const double width = (v.DeviceRight - v.DeviceLeft) * shrink;
  v.ScaleX *= shrink;
  v.ScaleY *= shrink;
  v.DeviceLeft = vb::CLng(centre - width / 2);
  v.DeviceRight = vb::CLng(centre + width / 2);
  v.DeviceTop = vb::CLng(top);
  v.DeviceBottom = vb::CLng(top + height * shrink);
}

std::int32_t WorldToX(double x) {
  return vb::CLng((x - ViewTransform.WorldMinX) * ViewTransform.ScaleX + ViewTransform.DeviceLeft);
}

std::int32_t WorldToY(double y) {
  return vb::CLng((y - ViewTransform.WorldMinY) * ViewTransform.ScaleY + ViewTransform.DeviceTop);
}

// A length takes no offset, and ScaleX alone suffices because a fit leaves both scales equal.
std::int32_t WorldToLength(double length) { return vb::CLng(ViewTransform.ScaleX * length); }

double DimensionGap(int n, double h) { return n > 0 ? n * h / 1.2 + 0.75 * h : 0; }

// For n = 2 and h = 10 the gap is 24.17 a side, so an arrowed line needs at least 58.33.
bool DimensionLabelFitsInside(double L, int n, double h, bool withArrows) {
  return L >= 2 * DimensionGap(n, h) + (withArrows ? h : 0);
}

void DrawDimension(gfx::Surface& target, const DimensionLine& line, double h) {
  const double dx = line.X2 - line.X1;
  const double dy = line.Y2 - line.Y1;
  const double L = std::sqrt(dx * dx + dy * dy);
  if (L < 0.01) return;

  double b;
  // Dividing by the larger difference keeps the divisor away from zero, also for vertical lines.
  if (std::fabs(dy) < std::fabs(dx)) {
    b = std::atan(std::fabs(dy / dx));
  } else {
    b = kPi / 2 - std::atan(std::fabs(dx / dy));
  }
  double theta;
  // Device y grows downwards while theta turns anticlockwise, hence the direction (c, -s). For dx
  // = 300, dy = 400, b is 53.13 degrees and theta 306.87, giving c = 0.6 and s = -0.8.
  if (dx > 0 && dy > 0) theta = kTwoPi - b;
  else if (dx <= 0 && dy > 0) theta = b + kPi;
  else if (dx < 0 && dy < 0) theta = kPi - b;
  else theta = b;  // dx >= 0 and dy <= 0, or dx < 0 and dy = 0
  const double c = std::cos(theta), s = std::sin(theta);

  const double mx = (line.X1 + line.X2) / 2;
  const double my = (line.Y1 + line.Y2) / 2;
  const int n = vb::Len(line.Text);

  // The label's centre: the midpoint, or beyond one end when the line
  // has no room for it (the line runs along (c, -s) from start to end).
  const bool inside = DimensionLabelFitsInside(L, n, h, L > 75);
  double cx = mx, cy = my;
  if (!inside) {
    const double out = OutsideLabelOffset(n, h);
    if (line.OutsideBeforeStart) {
      cx = line.X1 - c * out, cy = line.Y1 + s * out;
    } else {
      cx = line.X2 + c * out, cy = line.Y2 - s * out;
    }
  }

  // Label, centred on its centre, h beside the line.
  const double hx = (n - 0.25) * c * h / 1.2;
  const double hy = (n - 0.25) * s * h / 1.2;
  // The pen starts (n - 0.25) * h / 1.2 before the centre: 14.58 for two characters at h = 10.
  DrawStrokeText(target, line.Text, vb::CInt(WorldToX(cx - hx + s * h)),
                 vb::CInt(WorldToY(cy + hy + c * h)), vb::CInt(WorldToLength(20 * h)),
                 vb::CInt(theta * 180 / kPi));

  // The line, with a gap for a label inside it.
  if (inside) {
    const double gx = DimensionGap(n, h) * c;
    const double gy = DimensionGap(n, h) * s;
    // Each half runs from its end towards the middle; an empty label has gap 0, so they meet at
    // the midpoint.
    DeviceLine(target, line.X1, line.Y1, mx - gx, my + gy);
    DeviceLine(target, line.X2, line.Y2, mx + gx, my - gy);
  } else {
    DeviceLine(target, line.X1, line.Y1, line.X2, line.Y2);
  }

  // End ticks across the line.
  const double t = h + 0.005;
  // (s, c) is perpendicular to (c, -s), so the tick crosses the line at any angle.
  DeviceLine(target, line.X1 + s * t, line.Y1 + c * t, line.X1 - s * t, line.Y1 - c * t);
  DeviceLine(target, line.X2 + s * t, line.Y2 + c * t, line.X2 - s * t, line.Y2 - c * t);

  // Arrow heads, only on dimensions long enough to hold them.
  if (L > 75) {
    for (const double a : {theta + k15Degrees, theta - k15Degrees}) {
      const double vx = std::cos(a) * h, vy = -std::sin(a) * h;
      // The end point subtracts the vector its start adds, which makes the two heads mirror each
      // other.
      DeviceLine(target, line.X1, line.Y1, line.X1 + vx, line.Y1 + vy);
      DeviceLine(target, line.X2, line.Y2, line.X2 - vx, line.Y2 - vy);
    }
  }
}
