// The program's coordinate functions, font loader, glyph transform, stroke
// text and dimension line. π and its multiples are the constants the
// drawings were laid out with, so device points come out as they always
// did.
#include "firedamper/installation/ZEICHNEN.h"

#include <cmath>

#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/vbruntime.h"

namespace fdx::ZEICHNEN {

StrokeFontTables StrokeFont;

namespace {

constexpr double kTwoPi = 6.28318530717;
constexpr double k15Degrees = 0.26179938779875;
constexpr int kLastPoint = 2000;
constexpr int kLastGlyphPoint = 30;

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

void LoadStrokeFont() {
  StrokeFont.GlyphStart.fill(0);
  StrokeFont.GlyphPointCount = 0;
  const std::string file = os::AppPath() + "/STD.VGF";
  for (int code = 1; code <= 255; ++code) {
    std::string value = IniGetValue("SIMP", std::to_string(code), "", 0, file);
    ParseGlyph(value);
    StrokeFont.GlyphStart[static_cast<size_t>(code + 1)] = StrokeFont.GlyphPointCount;
  }
}

void ParseGlyph(std::string& value) {
  auto& f = StrokeFont;
  for (;;) {
    const int n = f.GlyphPointCount;
    if (n > kLastPoint) vb::Raise(vb::errSubscript);
    f.GlyphPointX[static_cast<size_t>(n)] = vb::CInt(vb::Val(value));
    const size_t semicolon = value.find(';');
    if (semicolon == std::string::npos) return;
    value.erase(0, semicolon + 1);
    f.GlyphPointY[static_cast<size_t>(n)] = vb::CInt(vb::Val(value));
    const size_t comma = value.find(',');
    if (comma == std::string::npos) return;
    value.erase(0, comma + 1);
    ++f.GlyphPointCount;
    if (value.empty()) return;
  }
}

void TransformGlyph(std::int16_t code, std::int16_t angle, double& x, double& y,
                    std::int16_t size) {
  const double r = angle * kPi / 180;
  const double c = std::cos(r);
  const double s = std::sin(r);
  const double f = size / 1280.0;
  if (code < 0 || code > 255) vb::Raise(vb::errSubscript);
  auto& g = CurrentGlyph;
  g.PointCount = 0;
  const int first = StrokeFont.GlyphStart[static_cast<size_t>(code)];
  const int next = StrokeFont.GlyphStart[static_cast<size_t>(code + 1)];
  for (int j = first; j < next; ++j) {
    const int i = g.PointCount;
    if (i > kLastGlyphPoint) vb::Raise(vb::errSubscript);
    const auto px = StrokeFont.GlyphPointX[static_cast<size_t>(j)];
    const double X = std::abs(px);
    const double Y = std::abs(StrokeFont.GlyphPointY[static_cast<size_t>(j)]) - 128.0;
    g.GlyphPenDown[static_cast<size_t>(i)] = px >= 0;
    g.GlyphDeviceX[static_cast<size_t>(i)] = f * (X * c + Y * s) + x;
    g.GlyphDeviceY[static_cast<size_t>(i)] = f * (Y * c - X * s) + y;
    ++g.PointCount;
  }
  x = x + size * c / 12;
  y = y - size * s / 12;
}

void DrawStrokeText(gfx::Surface& target, const std::string& text, std::int32_t x,
                    std::int32_t y, std::int32_t size, std::int16_t angle) {
  double px = x, py = y;
  const std::string codes = codec::Utf8ToCp1252(text);
  for (const char ch : codes) {
    const auto code = static_cast<std::int16_t>(static_cast<unsigned char>(ch));
    TransformGlyph(code, angle, px, py, vb::CInt(size));
    DrawGlyph(target);
  }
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

  const double h = (n - 0.25) * d / 1.2;
  const double u = h * ca;
  const double v = h * sa;
  const double w = ViewTransform.ScaleY > 0 ? d * ca - v : v - d * ca;
  DrawStrokeText(target, dimension.DimText, DrawX(mx - u - d * sa), DrawY(my + w),
                 DrawLen(20 * d), vb::CInt(-a * 180 / kPi));

  const double g = n * d / 1.2;
  DeviceLine(target, x1, y1, mx - g * ca, my + g * sa);
  DeviceLine(target, x2, y2, mx + g * ca, my - g * sa);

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
