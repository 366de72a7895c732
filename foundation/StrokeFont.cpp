// The stroke font: glyph parsing, transformation and drawing.
#include "foundation/StrokeFont.h"

#include <cmath>
#include <cstdlib>

#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "platform/vbruntime.h"

StrokeFontTables StrokeFont;
TransformedGlyph CurrentGlyph;

namespace {

constexpr double kPi = 3.141592653585;
constexpr int kMaxPoints = 2001;
constexpr int kMaxGlyphPoints = 31;

}  // namespace

void LoadStrokeFont() {
  StrokeFont.GlyphStart.fill(0);
  StrokeFont.GlyphPointCount = 0;
  const std::string file = os::AppPath() + "/STD.VGF";
  for (int k = 1; k <= 126; ++k) {
    std::string value = IniGetValue("SIMP", std::to_string(k), "", 0, file);
    ParseGlyph(value);
    StrokeFont.GlyphStart[static_cast<size_t>(k + 1)] = StrokeFont.GlyphPointCount;
  }
}

void ParseGlyph(std::string& s) {
  auto& f = StrokeFont;
  do {
    const std::int16_t x = vb::CInt(vb::Val(s));
    const size_t semicolon = s.find(';');
    if (semicolon == std::string::npos) break;
    s.erase(0, semicolon + 1);
    const std::int16_t y = vb::CInt(vb::Val(s));
    const size_t comma = s.find(',');
    if (comma == std::string::npos) break;
    s.erase(0, comma + 1);
    if (f.GlyphPointCount < kMaxPoints) {
      f.GlyphPointX[static_cast<size_t>(f.GlyphPointCount)] = x;
      f.GlyphPointY[static_cast<size_t>(f.GlyphPointCount)] = y;
      ++f.GlyphPointCount;
    }
  } while (!s.empty());
}

void TransformGlyph(std::int16_t code, std::int16_t angle, double& x, double& y,
                    std::int16_t size) {
  const double a = angle * kPi / 180;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double f = size / 1280.0;
  CurrentGlyph.PointCount = 0;
  if (code >= 0 && code < 128) {
    const int first = StrokeFont.GlyphStart[static_cast<size_t>(code)];
    const int next = StrokeFont.GlyphStart[static_cast<size_t>(code + 1)];
    for (int j = first; j < next && CurrentGlyph.PointCount < kMaxGlyphPoints; ++j) {
      const double X = std::abs(StrokeFont.GlyphPointX[static_cast<size_t>(j)]);
      const double Y = std::abs(StrokeFont.GlyphPointY[static_cast<size_t>(j)]) - 128.0;
      const auto i = static_cast<size_t>(CurrentGlyph.PointCount);
      CurrentGlyph.GlyphPenDown[i] = StrokeFont.GlyphPointX[static_cast<size_t>(j)] >= 0;
      CurrentGlyph.GlyphDeviceX[i] = f * (c * X + s * Y) + x;
      CurrentGlyph.GlyphDeviceY[i] = f * (c * Y - s * X) + y;
      ++CurrentGlyph.PointCount;
    }
  }
  x = x + size * c / 12;
  y = y - size * s / 12;
}

void DrawGlyph(gfx::Surface& target) {
  const int n = CurrentGlyph.PointCount;
  if (n == 0) return;
  const std::int32_t colour = target.ForeColor();
  const auto& g = CurrentGlyph;
  for (int i = 0; i <= n - 2; ++i) {
    const auto a = static_cast<size_t>(i), b = static_cast<size_t>(i + 1);
    if (g.GlyphPenDown[b]) {
      target.Line(g.GlyphDeviceX[a], g.GlyphDeviceY[a], g.GlyphDeviceX[b], g.GlyphDeviceY[b],
                  colour);
    } else {
      target.PSet(g.GlyphDeviceX[a], g.GlyphDeviceY[a], colour);
    }
  }
  const auto last = static_cast<size_t>(n - 1);
  target.PSet(g.GlyphDeviceX[last], g.GlyphDeviceY[last], colour);
}

void DrawStrokeText(gfx::Surface& target, const std::string& text, std::int16_t x,
                    std::int16_t y, std::int16_t size, std::int16_t angle) {
  double px = x, py = y;
  const int n = vb::Len(text);
  for (int i = 1; i <= n; ++i) {
    const int code = vb::Asc(vb::Mid(text, i, 1));
    TransformGlyph(static_cast<std::int16_t>(code), angle, px, py, size);
    DrawGlyph(target);
  }
}
