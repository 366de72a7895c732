// The stroke font: glyph parsing, transformation and drawing, one code for
// every program's variant.
#include "foundation/StrokeFont.h"

#include <cmath>
#include <cstdlib>

#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

StrokeFontTables StrokeFont;
TransformedGlyph CurrentGlyph;

namespace stroke {

namespace {

// The π the drawings were laid out with: device points come out as they
// always did.
constexpr double kPi = 3.141592653585;
constexpr int kLastPoint = 2000;
constexpr int kLastCode = 255;

}  // namespace

void LoadStrokeFont(StrokeFontTables& font, const Variant& variant) {
  font.GlyphStart.fill(0);
  font.GlyphPointCount = 0;
  const std::string file = os::AppPath() + "/STD.VGF";
  // One view of the glyph section for all codes: each code's line read as
  // IniGetValue reads it, without finding the file and section again.
  IniSectionView glyphs;
  IniReadSection("SIMP", file, glyphs);
  for (int k = variant.FirstCode; k <= variant.LastCode && k <= kLastCode; ++k) {
    std::string value(glyphs.Get(std::to_string(k)));
    ParseGlyph(font, variant, value);
    font.GlyphStart[static_cast<size_t>(k + 1)] = font.GlyphPointCount;
  }
}

namespace {

// CInt(Val(...)) of the text from `at`. The font's points are short whole
// numbers, each followed by ";" or ",": those are read here directly, as
// Val reads them; anything else goes the general way.
std::int16_t PointValue(const std::string& s, size_t at) {
  size_t p = at;
  const bool negative = p < s.size() && s[p] == '-';
  if (negative) ++p;
  int value = 0, digits = 0;
  while (p < s.size() && digits < 5 && s[p] >= '0' && s[p] <= '9') {
    value = value * 10 + (s[p++] - '0');
    ++digits;
  }
  if (digits > 0 && p < s.size() && (s[p] == ';' || s[p] == ',')) {
    if (negative) value = -value;
    if (value >= -32768 && value <= 32767) return static_cast<std::int16_t>(value);
  }
  return vb::CInt(vb::Val(std::string_view(s).substr(at)));
}

}  // namespace

bool ParseGlyph(StrokeFontTables& font, const Variant& variant, std::string& s) {
  // The points are read from `at` on; what was read leaves the text once,
  // when the glyph ends or the reading fails.
  size_t at = 0;
  const auto consumed = [&s, &at] { s.erase(0, at); };
  // Moves past the next `delimiter`; false when there is none.
  const auto past = [&s, &at](char delimiter) {
    const size_t found = s.find(delimiter, at);
    if (found == std::string::npos) return false;
    at = found + 1;
    return true;
  };
  try {
    for (;;) {
      const int n = font.GlyphPointCount;
      // A full table: an error, or the rest of the font is read and dropped.
      const bool room = n <= kLastPoint;
      if (!room && variant.LimitsRaise) vb::Raise(vb::errSubscript);
      const std::int16_t x = PointValue(s, at);
      if (room) font.GlyphPointX[static_cast<size_t>(n)] = x;
      if (!past(';')) {
        consumed();
        return false;
      }
      const std::int16_t y = PointValue(s, at);
      if (room) font.GlyphPointY[static_cast<size_t>(n)] = y;
      if (!past(',')) {
        consumed();
        return false;
      }
      if (room) ++font.GlyphPointCount;
      if (at == s.size()) {
        consumed();
        return true;
      }
    }
  } catch (...) {
    consumed();
    throw;
  }
}

void TransformGlyph(const StrokeFontTables& font, const Variant& variant, TransformedGlyph& g,
                    std::int16_t code, std::int16_t angle, double& x, double& y,
                    std::int16_t size) {
  const double a = angle * kPi / 180;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double f = size / variant.UnitsPerSize;
  const bool known = code >= 0 && code <= kLastCode;
  if (!known && variant.LimitsRaise) vb::Raise(vb::errSubscript);
  g.PointCount = 0;
  if (known) {
    const int first = font.GlyphStart[static_cast<size_t>(code)];
    const int next = font.GlyphStart[static_cast<size_t>(code + 1)];
    for (int j = first; j < next; ++j) {
      if (g.PointCount >= variant.MaxGlyphPoints) {
        if (variant.LimitsRaise) vb::Raise(vb::errSubscript);
        break;
      }
      const auto px = font.GlyphPointX[static_cast<size_t>(j)];
      const double X = std::abs(px);
      const double Y = std::abs(font.GlyphPointY[static_cast<size_t>(j)]) - 128.0;
      const auto i = static_cast<size_t>(g.PointCount);
      g.GlyphPenDown[i] = px >= 0;
      g.GlyphDeviceX[i] = f * (c * X + s * Y) + x;
      g.GlyphDeviceY[i] = f * (c * Y - s * X) + y;
      ++g.PointCount;
    }
  }
  x = x + size * c / variant.AdvanceDivisor;
  y = y - size * s / variant.AdvanceDivisor;
}

void DrawGlyph(gfx::Surface& target, const TransformedGlyph& g) {
  const int n = g.PointCount;
  if (n <= 0) return;
  const std::int32_t colour = target.ForeColor();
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

void DrawStrokeText(gfx::Surface& target, const StrokeFontTables& font, const Variant& variant,
                    TransformedGlyph& glyph, const std::string& text, double x, double y,
                    std::int16_t size, std::int16_t angle) {
  for (const unsigned char code : codec::Utf8ToCp1252(text)) {
    TransformGlyph(font, variant, glyph, static_cast<std::int16_t>(code), angle, x, y, size);
    DrawGlyph(target, glyph);
  }
}

}  // namespace stroke

void LoadStrokeFont() { stroke::LoadStrokeFont(StrokeFont, kSketchFont); }

void LoadStrokeFont(const stroke::Variant& codes) { stroke::LoadStrokeFont(StrokeFont, codes); }

void ParseGlyph(std::string& text) { stroke::ParseGlyph(StrokeFont, kSketchFont, text); }

void TransformGlyph(std::int16_t code, std::int16_t angle, double& x, double& y,
                    std::int16_t size) {
  stroke::TransformGlyph(StrokeFont, kSketchFont, CurrentGlyph, code, angle, x, y, size);
}

void DrawGlyph(gfx::Surface& target) { stroke::DrawGlyph(target, CurrentGlyph); }

void DrawStrokeText(gfx::Surface& target, const std::string& text, std::int16_t x,
                    std::int16_t y, std::int16_t size, std::int16_t angle) {
  stroke::DrawStrokeText(target, StrokeFont, kSketchFont, CurrentGlyph, text, x, y, size, angle);
}
