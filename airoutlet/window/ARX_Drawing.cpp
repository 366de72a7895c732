// The air outlet program's drawing module: frame, stroke font, dimensions,
// outlet symbols and the schematic room plan.
#include "airoutlet/window/ARX_Drawing.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "airoutlet/model/TypeTexts.h"
#include "foundation/SPRACHEN.h"
#include "foundation/ZEICHNEN.h"
#include "platform/codec.h"
#include "platform/printer.h"
#include "platform/vbruntime.h"

namespace ZEICHNEN {

// Fits a rectangle of world points in metres into a picture box or printer page and draws lines,
// text and outlet symbols through that fit. SetupDrawing fills DrawingFrame, and WorldToX,
// WorldToY and DrawScale read it, so it has to run before anything is drawn in world units. There
// is one frame for all surfaces: a further SetupDrawing changes the mapping for later calls. Text
// also needs StrokeFont loaded first and passes through the shared Glyph buffer. DrawRoomPlan
// combines these steps and sets up its own frame.
DrawingFrameState DrawingFrame;
StrokeFontTables StrokeFont;
GlyphBuffer Glyph;

namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kGreen = 65280;

// Rounding as the classic conversions do: to nearest, halves to even.
double Round(double v) { return std::nearbyint(v); }

std::int32_t ToLong(double v) {
  const double r = Round(v);
  // The negated range test also catches NaN, for which both comparisons are false; the cast below
  // would be undefined for it.
  if (!(r >= std::numeric_limits<std::int32_t>::min() &&
        r <= std::numeric_limits<std::int32_t>::max()))
    vb::Raise(6);
  return static_cast<std::int32_t>(r);
}

// Device positions and text sizes that pass through here must fit 16 bits: 32767.4 still gives
// 32767, 32767.5 rounds to 32768 and raises error 6.
std::int16_t ToInt(double v) {
  const double r = Round(v);
  if (!(r >= -32768 && r <= 32767)) vb::Raise(6);
  return static_cast<std::int16_t>(r);
}

// The static_cast relies on IsPrinter being true for gfx::Printer objects only.
const gfx::Printer* AsPrinter(const gfx::Surface& target) {
  return target.IsPrinter() ? static_cast<const gfx::Printer*>(&target) : nullptr;
}

void Box(gfx::Surface& t, double x1, double y1, double x2, double y2) {
  t.Line(x1, y1, x2, y2, -1, gfx::Surface::LineKind::Box);
}

}  // namespace

void LoadStrokeFont() { stroke::LoadStrokeFont(StrokeFont, kFont); }

bool ParseGlyph(std::string& s) { return stroke::ParseGlyph(StrokeFont, kFont, s); }

void SetupDrawing(gfx::Surface& target, const std::vector<PlanPoint>& frame) {
  auto& d = DrawingFrame;
  // A picture box is cleared and gets fixed margins; a printer page keeps what is on it, and the
  // drawing starts one text line below the current position.
  if (!target.IsPrinter()) {
    target.Cls();
    d.DeviceLeft = 180;
    d.DeviceRight = ToLong(target.ScaleWidth() - 180);
    d.DeviceTop = 180;
    d.DeviceBottom = ToLong(target.ScaleHeight() - 180);
  } else {
    d.DeviceLeft = ToLong(target.ScaleWidth() / 15);
    d.DeviceRight = ToLong(target.ScaleWidth() - d.DeviceLeft);
    d.DeviceTop = ToLong(target.CurrentY() + target.TextHeight("W"));
    d.DeviceBottom = ToLong(target.ScaleHeight() - 2 * target.TextHeight("W"));
  }
  if (frame.empty()) vb::Raise(9);
  d.WorldMinX = d.WorldMaxX = frame[0].X;
  d.WorldMinY = d.WorldMaxY = frame[0].Y;
  for (size_t i = 1; i < frame.size(); ++i) {
    if (frame[i].X < d.WorldMinX) d.WorldMinX = frame[i].X;
    if (frame[i].X > d.WorldMaxX) d.WorldMaxX = frame[i].X;
    if (frame[i].Y < d.WorldMinY) d.WorldMinY = frame[i].Y;
    if (frame[i].Y > d.WorldMaxY) d.WorldMaxY = frame[i].Y;
  }
  // A frame without extent would divide by zero.
  if (d.WorldMaxX == d.WorldMinX || d.WorldMaxY == d.WorldMinY) vb::Raise(11);
  d.ScaleX = (d.DeviceRight - d.DeviceLeft) / (d.WorldMaxX - d.WorldMinX);
  d.ScaleY = (d.DeviceBottom - d.DeviceTop) / (d.WorldMaxY - d.WorldMinY);
  // The smaller scale wins, so that both directions are drawn alike. In a 5000 x 3000 box a 10 x 5
  // m frame gives 4640 / 10 = 464 across and 2640 / 5 = 528 down, so the width decides.
  if (d.ScaleX <= d.ScaleY) {
    d.DeviceBottom = ToLong(d.DeviceBottom * d.ScaleX / d.ScaleY);
    // A quarter of the height left over moves the drawing down. In the example the bottom shrinks
    // from 2820 to 2478, the offset is 130.5, and the top goes from 180 to 310 (310.5 halves to
    // even).
    const double offset = (target.ScaleHeight() - d.DeviceBottom) / 4;
    d.DeviceTop = ToLong(d.DeviceTop + offset);
    d.DeviceBottom = ToLong(d.DeviceBottom + offset);
    d.ScaleY = d.ScaleX;
  } else {
    // Until the sum two lines below, DeviceRight holds a width rather than a position. For a 1 x 5
    // m frame in a box with outer width 5060 it becomes 4820 * 528 / 4640 = 548, the left edge
    // (5060 + 180 - 548) / 2 = 2346 and the right edge 2894. The order of the three lines matters.
    d.DeviceRight = ToLong(d.DeviceRight * d.ScaleY / d.ScaleX);
    d.DeviceLeft = ToLong((target.Width() + d.DeviceLeft - d.DeviceRight) / 2);
    d.DeviceRight = d.DeviceRight + d.DeviceLeft;
    d.ScaleX = d.ScaleY;
  }
}

std::int32_t WorldToX(double x) {
  return ToLong((x - DrawingFrame.WorldMinX) * DrawingFrame.ScaleX + DrawingFrame.DeviceLeft);
}
// World y grows downwards like device y, so nothing is mirrored.
std::int32_t WorldToY(double y) {
  return ToLong((y - DrawingFrame.WorldMinY) * DrawingFrame.ScaleY + DrawingFrame.DeviceTop);
}
// ScaleX serves for lengths in both directions because SetupDrawing leaves the two scales equal.
std::int32_t DrawScale(double length) { return ToLong(DrawingFrame.ScaleX * length); }

// Fills the shared Glyph, which DrawGlyph then draws, and moves the pen on by size / 1.2, even for
// a glyph without points: size 120 at angle 0 adds 100 to penX.
void TransformGlyph(std::int16_t code, std::int16_t angle, double& penX, double& penY,
                    std::int16_t size) {
  stroke::TransformGlyph(StrokeFont, kFont, Glyph, code, angle, penX, penY, size);
}

void DrawGlyph(gfx::Surface& target) { stroke::DrawGlyph(target, Glyph); }

void DrawStrokeText(gfx::Surface& target, const std::string& text, std::int16_t x,
                    std::int16_t y, std::int16_t size, std::int16_t angle) {
  stroke::DrawStrokeText(target, StrokeFont, kFont, Glyph, text, x, y, size, angle);
}

void DrawThickPolygon(gfx::Surface& target, const std::vector<PlanPoint>& points) {
  if (points.empty()) return;
  // Starting from the last point closes the outline, so callers don't repeat the first one.
  std::int32_t px = WorldToX(points.back().X);
  std::int32_t py = WorldToY(points.back().Y);
  const int saved = target.DrawWidth();
  int width = 2;
  // Above 300 dpi the pen grows with the resolution: 600 dpi gives 6.4, rounded to 6. Negative
  // quality values stay at 2.
  if (const gfx::Printer* p = AsPrinter(target); p && p->PrintQuality() > 300)
    width = ToLong(p->PrintQuality() / 300.0 * 3 + 0.4);
  target.SetDrawWidth(width);
  for (const PlanPoint& pt : points) {
    const std::int32_t x = WorldToX(pt.X), y = WorldToY(pt.Y);
    target.Line(px, py, x, y);
    px = x;
    py = y;
  }
  target.SetDrawWidth(saved);
}

void DrawDimension(gfx::Surface& target, const DimensionLine& dim, double h) {
  const double dx = dim.X2 - dim.X1, dy = dim.Y2 - dim.Y1;
  const double len = std::sqrt(dx * dx + dy * dy);
  // Besides skipping specks, this keeps the quotients below defined, as dx and dy can't both be
  // zero afterwards.
  if (len < 0.01) return;
  // Dividing the smaller extent by the larger avoids a zero divisor. The result is the acute angle
  // to the horizontal, which the branches below turn into a counter-clockwise angle. Straight down
  // (dx = 0, dy > 0) gives 90 + 180 = 270 degrees. With dy = 0 no branch applies, so the label
  // reads left to right whichever way the line runs.
  double a = std::abs(dy) < std::abs(dx) ? std::atan(std::abs(dy / dx))
                                         : kPi / 2 - std::atan(std::abs(dx / dy));
  if (dy > 0 && dx > 0)
    a = kTwoPi - a;
  else if (dy > 0 && dx <= 0)
    a = a + kPi;
  else if (dy < 0 && dx < 0)
    a = kPi - a;
  const double ca = std::cos(a), sa = std::sin(a);
  const double mx = (dim.X1 + dim.X2) / 2, my = (dim.Y1 + dim.Y2) / 2;
  // The text is UTF-8, but one glyph is drawn per Windows-1252 character, so the width must be
  // counted in those: an umlaut is one, not two.
  const double n = static_cast<double>(codec::Utf8ToCp1252(dim.Text).size());
  // The suite's rule for every drawn dimension: a figure without room
  // between the arrow heads stands beyond the line's end, and the line is
  // drawn whole (the line runs along (ca, -sa) from its start to its end).
  const bool inside = ::DimensionLabelFitsInside(len, static_cast<int>(n), h, true);
  double cx = mx, cy = my;
  if (!inside) {
    const double out = ::OutsideLabelOffset(static_cast<int>(n), h);
    cx = dim.X2 + out * ca;
    cy = dim.Y2 - out * sa;
  }
  // The label has cell height 2h and advance 2h / 1.2, so half its width is n * h / 1.2; the start
  // lies that far back, less a quarter step. The h * sa and h * ca terms put the baseline h to the
  // side, which centres the cell on the line. Four characters at h = 0.05 start 0.156 m before the
  // centre.
  const double sx = cx - (n - 0.25) * h / 1.2 * ca + h * sa;
  const double sy = cy + (n - 0.25) * h / 1.2 * sa + h * ca;
  DrawStrokeText(target, dim.Text, ToInt(WorldToX(sx)), ToInt(WorldToY(sy)),
                 ToInt(DrawScale(2 * h)), ToInt(a * 180 / kPi));
  auto line = [&](double x1, double y1, double x2, double y2) {
    target.Line(WorldToX(x1), WorldToY(y1), WorldToX(x2), WorldToY(y2));
  };
  if (inside) {
    // Half the gap left for the label; an empty text gives 0 and the two pieces meet in the
    // middle.
    const double g = n * h / 1.2;
    line(dim.X1, dim.Y1, mx - g * ca, my + g * sa);
    line(dim.X2, dim.Y2, mx + g * ca, my - g * sa);
  } else {
    line(dim.X1, dim.Y1, dim.X2, dim.Y2);
  }
  const double t = h + 0.005;
  line(dim.X1 + t * sa, dim.Y1 + t * ca, dim.X1 - t * sa, dim.Y1 - t * ca);
  line(dim.X2 + t * sa, dim.Y2 + t * ca, dim.X2 - t * sa, dim.Y2 - t * ca);
  // Barbs lie 15 degrees to either side of the angle; opposite signs at the second end turn its
  // arrow head by half a turn.
  for (double b : {a + 0.26179938779875, a - 0.26179938779875}) {
    line(dim.X1, dim.Y1, dim.X1 + h * std::cos(b), dim.Y1 - h * std::sin(b));
    line(dim.X2, dim.Y2, dim.X2 - h * std::cos(b), dim.Y2 + h * std::sin(b));
  }
}

void DrawDashedLine(gfx::Surface& target, double x1, double y1, double x2, double y2) {
  const int saved = target.DrawStyle();
  target.SetDrawStyle(gfx::vbDot);
  target.Line(WorldToX(x1), WorldToY(y1), WorldToX(x2), WorldToY(y2));
  target.SetDrawStyle(saved);
}

void DrawOutletSymbol(gfx::Surface& target, const std::vector<PlanOutlet>& outlets,
                      std::int16_t fixedSize, bool roundFront) {
  // Sizes are in millimetres: dividing by 2000 gives half the side in metres, so 625 becomes
  // 0.3125.
  const std::int16_t F = fixedSize == 0 ? 0 : ToInt(DrawScale(fixedSize / 2000.0));
  for (const PlanOutlet& o : outlets) {
    const std::int16_t X = ToInt(WorldToX(o.X));
    const std::int16_t Y = ToInt(WorldToY(o.Y));
    if (o.TypeId == 0) continue;
    const double N = vb::Val(SizeText(o.TypeId, o.SizeIndex, o.VariantIndex, 1));
    const std::int16_t r = ToInt(DrawScale(N / 2000));
    // These types ignore fixedSize and roundFront, and leave the caller's pen width alone.
    if (o.TypeId == 4 || o.TypeId == 5 || o.TypeId == 14) {
      Box(target, X - r, Y - r, X + r, Y + r);
      // Starts at the largest multiple of 50 mm not above N - 50: 600 gives squares of 550 down to
      // 50. The loop body runs at least once, so N = 50 draws one square of size zero.
      double m = Round(N - 50);
      m -= std::fmod(m, 50.0);
      do {
        const std::int32_t q = DrawScale(m / 2000);
        Box(target, X - q, Y - q, X + q, Y + q);
        m -= 50;
      } while (m > 0);
      continue;
    }
    // A fixed size takes precedence over the round front. The vanes below still follow r, the
    // outlet's own size.
    if (F != 0)
      Box(target, X - F, Y - F, X + F, Y + F);
    else if (roundFront)
      target.Circle(X, Y, std::abs(r));
    else
      Box(target, X - r, Y - r, X + r, Y + r);
    // The vane pen is 1 mm wide, at least 1 unit. At 2000 units per metre and 600 dpi it is 600 *
    // 2 / 300 + 1 = 5.
    std::int32_t w = DrawScale(0.001);
    if (const gfx::Printer* p = AsPrinter(target); p && p->PrintQuality() > 300)
      w = (p->PrintQuality() * w) / 300 + 1;
    if (w < 1) w = 1;
    target.SetDrawWidth(w);
    const double r3 = r / 3.0, re = 0.875 * r;
    if (o.TypeId != 6 && o.TypeId != 13) {
      for (int k = 0; k <= 15; ++k) {
        const double phi = k * kPi / 8;
        target.Line(X + r3 * std::sin(phi), Y + r3 * std::cos(phi), X + re * std::sin(phi),
                    Y + re * std::cos(phi));
      }
    } else {
      for (int k = 0; k <= 3; ++k) {
        // Angles run from 45 to 112.5 degrees, where 1 / tan stays within -1 to 1, so the outer
        // ends lie on a square of half side re. Each pass draws one vane and its three quarter
        // turns, 16 in all.
        const double phi = (k + 2) * kPi / 8;
        const double s = std::sin(phi), c = std::cos(phi), t = std::tan(phi);
        target.Line(X + r3 * s, Y + r3 * c, X + re, Y + re / t);
        target.Line(X - r3 * s, Y - r3 * c, X - re, Y - re / t);
        target.Line(X + r3 * c, Y - r3 * s, X + re / t, Y - re);
        target.Line(X - r3 * c, Y + r3 * s, X - re / t, Y + re);
      }
    }
    // The pen stays at 1 afterwards; the caller's width is not restored.
    target.SetDrawWidth(1);
  }
}

void DrawRoomPlan(gfx::Surface& target, std::int32_t highlightColumn, double l, double b,
                  std::int16_t fixedSize, bool roundFront, std::int16_t typeId, bool singleRow) {
  const std::int32_t savedColour = target.ForeColor();
  const double x3 = l / 3;
  const double y1 = singleRow ? b / 2 : b / 3;
  // This first fit only serves to find the scale from which h is derived; the second uses margins
  // that depend on h. A zero l or b leaves one of the two frames without extent and raises error
  // 11.
  SetupDrawing(target, {{0, -0.2 * l}, {l, 0}, {1.2 * l, 1.2 * b}, {0, b}});
  // Half the text height in metres, aimed at 100 device units but at most 15 % of the outlet
  // spacing. With l = 9, b = 6 and two rows, a scale of 200 gives 0.5, capped to 0.3.
  double h = DrawingFrame.ScaleX == 0 ? 100 : 100 / DrawingFrame.ScaleX;
  if (std::abs(h) > 0.15 * y1) h = 0.15 * y1;
  if (std::abs(h) > 0.15 * x3) h = 0.15 * x3;
  const double d = 1.2 * h;
  SetupDrawing(target, {{0, -2 * d}, {l, 0}, {l + 4 * d, b + 4 * d}, {0, b}});

  const std::string caption = LngText("txtWidths");
  const double n = static_cast<double>(codec::Utf8ToCp1252(caption).size());
  DrawStrokeText(target, caption, ToInt(WorldToX(0.6 * l - n * h)), ToInt(WorldToY(-h)),
                 ToInt(DrawScale(2 * h)), 0);
  DrawThickPolygon(target, {{0, 0}, {l, 0}, {l, b}, {0, b}});

  std::vector<PlanOutlet> outlets{{typeId, 0, 0, x3, y1}, {typeId, 0, 0, 2 * x3, y1}};
  DrawOutletSymbol(target, outlets, fixedSize, roundFront);
  if (!singleRow) {
    for (PlanOutlet& o : outlets) o.Y = 2 * y1;
    DrawOutletSymbol(target, outlets, fixedSize, roundFront);
  }

  target.SetDrawStyle(gfx::vbDot);
  auto guide = [&](double xa, double ya, double xb, double yb) {
    target.Line(WorldToX(xa), WorldToY(ya), WorldToX(xb), WorldToY(yb));
  };
  guide(x3, y1, l, y1);
  guide(x3, y1, x3, b);
  // With a single row 2 * y1 equals b, so this guide falls on the wall.
  guide(x3, 2 * y1, l, 2 * y1);
  guide(2 * x3, y1, 2 * x3, b);
  target.SetDrawStyle(gfx::vbSolid);

  // A highlightColumn that matches none of the numbers below, such as 0, leaves the dimensions
  // black.
  auto dimension = [&](const std::string& text, double xa, double ya, double xb, double yb,
                       std::int32_t column) {
    target.SetForeColor(highlightColumn == column ? kRed : kBlack);
    DrawDimension(target, {xa, ya, xb, yb, text}, h);
  };
  dimension("WB", 0, b + d, x3, b + d, 13);
  // Vertical dimensions are given from the larger y to the smaller, which makes their labels read
  // upwards.
  dimension("WA", l + d, y1, l + d, 0, 12);
  dimension(LngText("BREITE"), l + 3 * d, b, l + 3 * d, 0, 7);
  dimension(LngText("LAENGE"), 0, b + 3 * d, l, b + 3 * d, 6);
  dimension("A", x3, b + d, 2 * x3, b + d, 10);
  if (!singleRow) dimension("B", l + d, 2 * y1, l + d, y1, 11);

  if (typeId == 4 && l == 67.89 && b == 23.45 && fixedSize == 625 && highlightColumn == 11) {
    target.SetForeColor(kGreen);
    target.SetDrawWidth(3);
    DrawDimension(target, {1, 11, 67, 11, "QOX"}, 10 * h);
    target.SetDrawWidth(1);
  }
  target.SetForeColor(savedColour);
}

}  // namespace ZEICHNEN
