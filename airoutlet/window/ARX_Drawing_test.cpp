// The drawing module on recorded surfaces: frame fitting, glyphs, dimension
// directions, pens, outlet symbols and the schematic room plan.
#include "airoutlet/window/ARX_Drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "airoutlet/model/TypeTexts.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"

using namespace ZEICHNEN;
using Kind = gfx::DrawOp::Kind;

namespace {

int CountKind(const gfx::Surface& s, Kind k) {
  return static_cast<int>(std::count_if(s.Ops().begin(), s.Ops().end(),
                                        [&](const gfx::DrawOp& o) { return o.kind == k; }));
}

// A frame of 1 device unit per millimetre with the origin at device (0, 0).
void UnitFrame(double scale = 1000) {
  DrawingFrame = {};
  DrawingFrame.ScaleX = DrawingFrame.ScaleY = scale;
}

// A font whose glyph of code k is the single stroke from (0, 128) to (10, 128):
// a short line along the text direction.
void DashFont() {
  StrokeFont = {};
  std::int16_t n = 0;
  for (int k = 0; k <= 255; ++k) {
    StrokeFont.GlyphStart[static_cast<size_t>(k)] = n;
    if (k >= 33 && k <= 254) {
      StrokeFont.GlyphPointX[static_cast<size_t>(n)] = 0;
      StrokeFont.GlyphPointY[static_cast<size_t>(n++)] = 128;
      StrokeFont.GlyphPointX[static_cast<size_t>(n)] = 10;
      StrokeFont.GlyphPointY[static_cast<size_t>(n++)] = 128;
    }
  }
  StrokeFont.GlyphStart[256] = n;
  StrokeFont.GlyphPointCount = n;
}

gfx::Surface Box5000x3000() {
  gfx::Surface s;
  s.SetDeviceSize(5000, 3000);
  s.SetOuterSize(5060, 3060);
  return s;
}

}  // namespace

TEST(ArxDrawingTest, SetupDrawingFitsTheWidthWithTheQuarterShiftAndHalvesToEven) {
  gfx::Surface s = Box5000x3000();
  s.Line(0, 0, 10, 10);
  SetupDrawing(s, {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
  EXPECT_EQ(s.Ops().size(), 0u) << "a picture box is cleared";
  EXPECT_EQ(DrawingFrame.DeviceLeft, 180);
  EXPECT_EQ(DrawingFrame.DeviceTop, 310);
  EXPECT_EQ(DrawingFrame.DeviceBottom, 2608);
  EXPECT_DOUBLE_EQ(DrawingFrame.ScaleX, 464);
  EXPECT_DOUBLE_EQ(DrawingFrame.ScaleY, 464);
  EXPECT_EQ(WorldToX(10), 180 + 4640);
  EXPECT_EQ(WorldToY(5), 310 + 2320);
  EXPECT_EQ(DrawScale(0.5), 232);
}

TEST(ArxDrawingTest, SetupDrawingFitsTheHeightCentredWithTheOuterWidth) {
  gfx::Surface s = Box5000x3000();
  SetupDrawing(s, {{0, 0}, {1, 0}, {1, 5}, {0, 5}});
  // 4820 * 528 / 4640 = 548.48; left = (5060 + 180 - 548) / 2.
  EXPECT_EQ(DrawingFrame.DeviceLeft, 2346);
  EXPECT_EQ(DrawingFrame.DeviceRight, 548 + 2346);
  EXPECT_DOUBLE_EQ(DrawingFrame.ScaleX, 528);
  EXPECT_EQ(WorldToX(0), 2346);
  EXPECT_EQ(WorldToY(0), 180);
}

TEST(ArxDrawingTest, SetupDrawingOnThePrinterStartsBelowTheCurrentLine) {
  gfx::Printer p("PDF", "");
  p.SetCurrentY(1000);
  const double th = p.TextHeight("W");
  SetupDrawing(p, {{0, 0}, {10, 0}, {10, 1}, {0, 1}});
  EXPECT_EQ(DrawingFrame.DeviceLeft, std::lround(p.ScaleWidth() / 15));
  EXPECT_GE(DrawingFrame.DeviceTop, std::lround(1000 + th));
}

TEST(ArxDrawingTest, ParseGlyphReadsPointsUpToTheFirstMissingSeparator) {
  struct Case {
    std::string text;
    bool result;
    int points;
  } cases[] = {
      {"10;20,-30;20,", true, 2},
      {"10;20,30;20", false, 1},
      {"10.6;-20.4,", true, 1},
      {"10", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    StrokeFont = {};
    std::string t = c.text;
    EXPECT_EQ(ParseGlyph(t), c.result) << c.text;
    EXPECT_EQ(StrokeFont.GlyphPointCount, c.points) << c.text;
  }
  StrokeFont = {};
  std::string t = "10.6;-20.4,";
  ParseGlyph(t);
  EXPECT_EQ(StrokeFont.GlyphPointX[0], 11);
  EXPECT_EQ(StrokeFont.GlyphPointY[0], -20);
}

TEST(ArxDrawingTest, APenUpPointGivesTwoDotsAndALeadingBlankOneAdvance) {
  StrokeFont = {};
  std::string t = "10;20,-30;20,";
  ParseGlyph(t);
  for (int k = 'A' + 1; k <= 256; ++k) StrokeFont.GlyphStart[static_cast<size_t>(k)] = 2;
  gfx::Surface s = Box5000x3000();
  DrawStrokeText(s, " A", 1000, 2000, 128, 0);
  ASSERT_EQ(s.Ops().size(), 2u);
  const double adv = 128 / 1.2;
  for (const gfx::DrawOp& o : s.Ops()) EXPECT_EQ(o.kind, Kind::Point);
  EXPECT_NEAR(s.Ops()[0].x1, 1000 + adv + 10, 1e-9);
  EXPECT_NEAR(s.Ops()[0].y1, 2000 - 108, 1e-9);
  EXPECT_NEAR(s.Ops()[1].x1, 1000 + adv + 30, 1e-9);
}

TEST(ArxDrawingTest, LoadStrokeFontReadsTheShippedFontAndCode255IsEmpty) {
  // Without a program folder holding STD.VGF every glyph is empty.
  LoadStrokeFont();
  EXPECT_EQ(StrokeFont.GlyphStart[256], StrokeFont.GlyphStart[255]);
  double x = 0, y = 0;
  TransformGlyph(255, 0, x, y, 120);
  EXPECT_EQ(Glyph.PointCount, 0);
  EXPECT_DOUBLE_EQ(x, 100);
}

// The direction of the first label stroke tells the label's angle.
TEST(ArxDrawingTest, DimensionLabelsReadLeftToRightAndVerticalsByTheirDirection) {
  DashFont();
  struct Case {
    double x1, y1, x2, y2;
    double ux, uy;  // direction of the label on the device
  } cases[] = {
      {0, 0, 1, 0, 1, 0},   // left to right
      {1, 0, 0, 0, 1, 0},   // right to left still reads left to right
      {0, 0, 0, 1, 0, 1},   // downwards: top to bottom
      {0, 1, 0, 0, 0, -1},  // upwards: bottom to top
  };
  for (const Case& c : cases) {
    UnitFrame();
    gfx::Surface s = Box5000x3000();
    DrawDimension(s, {c.x1, c.y1, c.x2, c.y2, "X"}, 0.05);
    const gfx::DrawOp& g = s.Ops().at(0);  // the glyph's stroke comes first
    ASSERT_EQ(g.kind, Kind::Line);
    const double dx = g.x2 - g.x1, dy = g.y2 - g.y1, len = std::hypot(dx, dy);
    EXPECT_NEAR(dx / len, c.ux, 1e-6) << c.x1 << c.y1 << c.x2 << c.y2;
    EXPECT_NEAR(dy / len, c.uy, 1e-6) << c.x1 << c.y1 << c.x2 << c.y2;
    // Stroke, dot, then two line pieces, two ticks and four barbs.
    EXPECT_EQ(CountKind(s, Kind::Line), 1 + 8);
  }
}

TEST(ArxDrawingTest, DimensionPiecesTicksAndArrowTips) {
  StrokeFont = {};
  UnitFrame();
  gfx::Surface s = Box5000x3000();
  DrawDimension(s, {0, 0, 1, 0, ""}, 0.05);
  ASSERT_EQ(s.Ops().size(), 8u);
  // With an empty label the pieces meet at the middle.
  EXPECT_EQ(s.Ops()[0].x2, 500);
  EXPECT_EQ(s.Ops()[1].x1, 1000);
  EXPECT_EQ(s.Ops()[1].x2, 500);
  // Ticks of h + 5 mm on each side.
  EXPECT_EQ(s.Ops()[2].y1, 55);
  EXPECT_EQ(s.Ops()[2].y2, -55);
  // Barbs start on the end points and open inwards.
  for (size_t i = 4; i < 8; ++i) {
    const gfx::DrawOp& b = s.Ops()[i];
    EXPECT_TRUE(b.x1 == 0 || b.x1 == 1000);
    EXPECT_LT(std::abs(b.x2 - 500), 500);
  }
}

// A figure without room between the arrow heads stands beyond the line's
// end, clear of its tick, and the line is drawn whole; with room it stands
// in the line's gap. h = 0.05 m: "1,25" needs 2 x (4 x 0.05 / 1.2 + 0.0375)
// + 0.05 = 0.458 m.
TEST(ArxDrawingTest, AFigureWithoutRoomInItsLineStandsBeyondTheLineWhichIsDrawnWhole) {
  DashFont();
  struct Case {
    double length;
    bool inside;
  } cases[] = {{0.2, false}, {0.45, false}, {0.46, true}, {1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    UnitFrame();
    gfx::Surface s = Box5000x3000();
    DrawDimension(s, {0, 0, c.length, 0, "1,25"}, 0.05);
    // Four glyph strokes, the line's pieces, two ticks and four barbs.
    ASSERT_EQ(CountKind(s, Kind::Line), 4 + (c.inside ? 2 : 1) + 6);
    const double end = c.length * 1000;
    // The glyph strokes are the ones h beside the line.
    double left = 1e9, right = -1e9;
    bool whole = false;
    for (const gfx::DrawOp& o : s.Ops()) {
      if (o.kind != Kind::Line) continue;
      if (std::min(o.x1, o.x2) == 0 && std::max(o.x1, o.x2) == end && o.y1 == 0 && o.y2 == 0) whole = true;
      if (o.y1 == 50 && o.y2 == 50) {
        left = std::min({left, o.x1, o.x2});
        right = std::max({right, o.x1, o.x2});
      }
    }
    ASSERT_LT(left, right);
    EXPECT_EQ(whole, !c.inside);
    if (c.inside) {
      EXPECT_GT(left, 0);
      EXPECT_LT(right, end);
      EXPECT_NEAR((left + right) / 2, end / 2, 60);
    } else {
      EXPECT_GT(left, end);  // beyond the line's end and its tick
    }
  }
}

TEST(ArxDrawingTest, ATooShortDimensionDrawsNothing) {
  DashFont();
  UnitFrame();
  gfx::Surface s = Box5000x3000();
  DrawDimension(s, {0, 0, 0.005, 0, "WA"}, 0.05);
  EXPECT_TRUE(s.Ops().empty());
}

TEST(ArxDrawingTest, ThickPolygonPenWidthsAndClosing) {
  struct Case {
    bool printer;
    int quality;
    int width;
  } cases[] = {{false, 0, 2}, {true, 600, 6}, {true, 300, 2}, {true, -3, 2}};
  for (const Case& c : cases) {
    UnitFrame();
    gfx::Printer p("PDF", "");
    gfx::Surface box = Box5000x3000();
    gfx::Surface& s = c.printer ? static_cast<gfx::Surface&>(p) : box;
    if (c.printer) p.SetPrintQuality(c.quality);
    s.SetDrawWidth(3);
    DrawThickPolygon(s, {{0, 0}, {1, 0}, {1, 1}});
    ASSERT_EQ(s.Ops().size(), 3u);
    for (const gfx::DrawOp& o : s.Ops()) EXPECT_EQ(o.pen.drawWidth, c.width) << c.quality;
    EXPECT_EQ(s.Ops()[0].x1, 1000);  // from the last point: closed
    EXPECT_EQ(s.Ops()[0].y1, 1000);
    EXPECT_EQ(s.DrawWidth(), 3);
  }
}

TEST(ArxDrawingTest, DashedLineIsDottedAndRestoresTheStyle) {
  UnitFrame();
  gfx::Surface s = Box5000x3000();
  s.SetDrawStyle(gfx::vbDash);
  DrawDashedLine(s, 0, 0, 1, 1);
  ASSERT_EQ(s.Ops().size(), 1u);
  EXPECT_EQ(s.Ops()[0].pen.drawStyle, gfx::vbDot);
  EXPECT_EQ(s.DrawStyle(), gfx::vbDash);
}

namespace {
std::int16_t SizeIndexOf(std::int16_t type, double nominal) {
  for (std::int16_t i = 0; i < 60; ++i)
    if (vb::Val(SizeText(type, i, 0, 1)) == nominal) return i;
  return -1;
}
}  // namespace

TEST(ArxDrawingTest, SquarePatternOutletHasOutlineAndSquaresEvery50mm) {
  const std::int16_t size = SizeIndexOf(4, 600);
  ASSERT_GE(size, 0) << "type 4 has a size of 600 mm";
  UnitFrame();
  gfx::Surface s = Box5000x3000();
  s.SetDrawWidth(4);
  DrawOutletSymbol(s, {{4, 0, size, 2, 1}}, 0, true);
  ASSERT_EQ(s.Ops().size(), 12u);
  for (const gfx::DrawOp& o : s.Ops()) EXPECT_EQ(o.kind, Kind::Box);
  for (size_t i = 0; i < 12; ++i) {
    const double half = 300 - 25.0 * static_cast<double>(i);  // 600, 550, ... 50 mm
    EXPECT_EQ(s.Ops()[i].x1, 2000 - half);
    EXPECT_EQ(s.Ops()[i].y2, 1000 + half);
  }
  EXPECT_EQ(s.DrawWidth(), 4) << "the square pattern keeps the pen";
}

TEST(ArxDrawingTest, VaneOutletWithFixedSizeAndNoOutletRecord) {
  const std::string caption = SizeText(3, 0, 0, 1);
  const double n = vb::Val(caption);
  ASSERT_GT(n, 0) << caption;
  UnitFrame();
  gfx::Surface s = Box5000x3000();
  s.SetDrawWidth(4);
  DrawOutletSymbol(s, {{0, 0, 0, 1, 1}}, 625, false);
  EXPECT_TRUE(s.Ops().empty());
  EXPECT_EQ(s.DrawWidth(), 4);

  DrawOutletSymbol(s, {{3, 0, 0, 1, 1}}, 625, false);
  ASSERT_EQ(s.Ops().size(), 17u);
  EXPECT_EQ(s.Ops()[0].kind, Kind::Box);
  EXPECT_EQ(s.Ops()[0].x1, 1000 - 312);  // 312.5 halves to even
  const double r = std::nearbyint(n / 2);
  for (size_t i = 1; i < 17; ++i) {
    const gfx::DrawOp& v = s.Ops()[i];
    EXPECT_EQ(v.pen.drawWidth, 1);  // DrawScale(1 mm) = 1
    EXPECT_NEAR(std::hypot(v.x1 - 1000, v.y1 - 1000), r / 3, 1e-6);
    EXPECT_NEAR(std::hypot(v.x2 - 1000, v.y2 - 1000), 0.875 * r, 1e-6);
  }
  EXPECT_EQ(s.DrawWidth(), 1);
}

TEST(ArxDrawingTest, SquareVanesEndOnTheSquareAndPrinterPenIsWider) {
  UnitFrame(2000);  // 1 mm = 2 device units
  gfx::Printer p("PDF", "");
  p.SetPrintQuality(600);
  DrawOutletSymbol(p, {{6, 0, 0, 1, 1}}, 0, true);
  ASSERT_EQ(p.Ops().size(), 17u);
  EXPECT_EQ(p.Ops()[0].kind, Kind::Circle);
  const double r = p.Ops()[0].radius;
  for (size_t i = 1; i < 17; ++i) {
    const gfx::DrawOp& v = p.Ops()[i];
    EXPECT_EQ(v.pen.drawWidth, 5);
    const double ex = std::abs(v.x2 - 2000), ey = std::abs(v.y2 - 2000);
    EXPECT_NEAR(std::max(ex, ey), 0.875 * r, 1e-6);
  }
}
