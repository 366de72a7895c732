// The program's coordinate functions, font loader, glyph transform, stroke
// text and dimension line. π and its multiples are the constants the
// drawings were laid out with, so device points come out as they always
// did.
#include "firedamper/installation/ZEICHNEN.h"

#include <cmath>

#include "foundation/ZEICHNEN.h"
#include "platform/vbruntime.h"

namespace fdx::ZEICHNEN {

StrokeFontTables StrokeFont;

namespace {

constexpr double kTwoPi = 6.28318530717;
constexpr double k15Degrees = 0.26179938779875;

void DeviceLine(gfx::Surface& target, double x1, double y1, double x2, double y2) {
  target.Line(DrawX(x1), DrawY(y1), DrawX(x2), DrawY(y2), target.ForeColor());
}

}  // namespace

std::int32_t DrawX(double x) {
  return vb::CLng(vb::Checked((x - ViewTransform.WorldMinX) * ViewTransform.ScaleX +
                              ViewTransform.DeviceLeft));
}

std::int32_t DrawY(double y) {
  return vb::CLng(vb::Checked((y - ViewTransform.WorldMinY) * ViewTransform.ScaleY +
                              ViewTransform.DeviceTop));
}

std::int32_t DrawLen(double length) {
  return vb::CLng(vb::Checked(ViewTransform.ScaleX * length));
}

void LoadStrokeFont() { stroke::LoadStrokeFont(StrokeFont, kFont); }

void ParseGlyph(std::string& value) { stroke::ParseGlyph(StrokeFont, kFont, value); }

void TransformGlyph(std::int16_t code, std::int16_t angle, double& x, double& y,
                    std::int16_t size) {
  stroke::TransformGlyph(StrokeFont, kFont, CurrentGlyph, code, angle, x, y, size);
}

void DrawStrokeText(gfx::Surface& target, const std::string& text, std::int32_t x,
                    std::int32_t y, std::int32_t size, std::int16_t angle) {
  // The size goes to 16 bits with the first character: above 32767 is an
  // overflow.
  if (text.empty()) return;
  stroke::DrawStrokeText(target, StrokeFont, kFont, CurrentGlyph, text, x, y, vb::CInt(size),
                         angle);
}

void DrawDimension(gfx::Surface& target, DimensionLine& dimension, double d) {
  double x1 = dimension.X1, y1 = dimension.Y1, x2 = dimension.X2, y2 = dimension.Y2;
  // Given right to left, a horizontal dimension would keep the direction
  // of one given left to right while its line pieces crossed the centre and
  // its arrows pointed outward: draw it as that dimension instead.
  if (y2 == y1 && x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double L = std::sqrt(dx * dx + dy * dy);
  if (L < 0.01) return;

  double a0;
  if (std::fabs(dy) < std::fabs(dx)) {
    a0 = std::atan(std::fabs(dy / dx));
  } else {
    a0 = kPi / 2 - std::atan(std::fabs(dx / dy));
  }
  double a = a0;
  if (dy > 0) {
    a = dx > 0 ? kTwoPi - a0 : a0 + kPi;
  } else if (dy < 0) {
    a = dx < 0 ? kPi - a0 : a0;
  }
  const double ca = std::cos(a), sa = std::sin(a);

  const double mx = (x1 + x2) / 2;
  const double my = (y1 + y2) / 2;
  const int n = vb::Len(dimension.DimText);

  // The figure's centre: the middle, or beyond one end when the line has
  // no room for it between the arrow heads (the line runs along
  // (ca, -sa) from start to end).
  const bool inside = ::DimensionLabelFitsInside(L, n, d, true);
  double cx = mx, cy = my;
  if (!inside) {
    const double out = ::OutsideLabelOffset(n, d);
    if (dimension.OutsideBeforeStart) {
      cx = x1 - out * ca, cy = y1 + out * sa;
    } else {
      cx = x2 + out * ca, cy = y2 - out * sa;
    }
  }

  const double h = (n - 0.25) * d / 1.2;
  const double u = h * ca;
  const double v = h * sa;
  const double w = ViewTransform.ScaleY > 0 ? d * ca - v : v - d * ca;
  DrawStrokeText(target, dimension.DimText, DrawX(cx - u - d * sa), DrawY(cy + w),
                 DrawLen(20 * d), vb::CInt(-a * 180 / kPi));

  if (inside) {
    const double g = ::DimensionGap(n, d);
    DeviceLine(target, x1, y1, mx - g * ca, my + g * sa);
    DeviceLine(target, x2, y2, mx + g * ca, my - g * sa);
  } else {
    DeviceLine(target, x1, y1, x2, y2);
  }

  const double e = (d + 0.005) * sa;
  const double k = (d + 0.005) * ca;
  DeviceLine(target, x1 + e, y1 + k, x1 - e, y1 - k);
  DeviceLine(target, x2 + e, y2 + k, x2 - e, y2 - k);

  for (const double b : {a + k15Degrees, a - k15Degrees}) {
    const double p = d * std::cos(b);
    const double q = -d * std::sin(b);
    DeviceLine(target, x1, y1, x1 + p, y1 + q);
    DeviceLine(target, x2, y2, x2 - p, y2 - q);
  }
}

}  // namespace fdx::ZEICHNEN
